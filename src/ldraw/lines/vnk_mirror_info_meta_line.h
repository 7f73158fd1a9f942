#pragma once
// TVNKMirrorInfoMetaLine: the MIRROR_INFO meta of a part (or of its shadow
// entry): how the part mirrors, as a TMirrorInfo record.
//   0 !VORNIK MIRROR_INFO [baseFlip=Y] [counterPart=3001.dat] [posCor=0 4 0] ...
// Values equal to their defaults are not written.
#include "ldraw/lines/mirror_info.h"
#include "ldraw/lines/vornik_meta_line.h"

class TVNKMirrorInfoMetaLine;

// Makes the undoable step that gives the meta the record. The steps are the
// editor's, which registers the maker once at start-up; without one the meta
// offers no step.
using TMirrorInfoStepMaker = TMutationList* (*)(TEditManagerSession* session, TVNKMirrorInfoMetaLine* meta,
                                                const TMirrorInfo& record);
void registerMirrorInfoStepMaker(TMirrorInfoStepMaker maker);

class TVNKMirrorInfoMetaLine : public TVornikMetaLine {
public:
    TVNKMirrorInfoMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    // Takes over the record's values, marks the line changed and, when the
    // inheritable flag changed, tells the sub-file.
    void setInfo(const TMirrorInfo& record);

    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    bool isMirrorInfo() const override;
    // The undoable step that makes the work part's part this meta's static
    // counterpart; null when the work part has no part or one of an unrelated
    // file, or when no step maker is registered.
    TMutationList* mirrorInfoFor(TLDLine* workPart, TEditManagerSession* session) override;
    bool createPropertyPanel(TEditManagerSession* session) override;
    TWideString getMetaKeyword() const override;
    int ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile) override;

    TMirrorInfo info;   // its subFile stays null
};
