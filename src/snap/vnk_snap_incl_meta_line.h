#pragma once
// TVNKSnapInclMetaLine: SNAP_INCL, which takes over the snap metas of another
// file (usually a file of the shadow library):
//   0 !VORNIK SNAP_INCL [ref=stud-group.dat] ...
// The "ref" name resolves like the name of a reference line; it has neither
// "ID" nor "group", and the included metas may be repeated on a grid.
#include "ldraw/lines/ld_sub_file_ref.h"
#include "snap/snap_grid.h"
#include "snap/vnk_snap_shape_meta_line.h"

class TVNKSnapInclMetaLine : public TVNKSnapShapeMetaLine {
public:
    TVNKSnapInclMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    // "ref", "pos", "ori", "grid"; reading stores the name, resolving it is
    // left to setRefName.
    int ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile) override;
    std::unique_ptr<TSnapMetaProps> createProps(bool fromLine) const override;
    // The reference name (looked up again only when it differs) and the grid.
    bool applyProps(const TSnapMetaProps& props) override;
    // The snap metas written in the target, at every cell of the grid; an
    // include that leads back to itself adds nothing the second time.
    void addToSnapInfo(TSnapInfoList& list, const TMatrix& parent) override;
    // Stores a name that differs (case-sensitively) from the present one and
    // resolves it without messages; the sub-file prepares its snap
    // information again.
    void setRefText(const TWideString& name);
    bool hasIdParam() const override;
    bool hasGroupParam() const override;
    void handleNotification(TEvent* event) override;
    bool isIncludable() const override;
    bool isRef() const override;
    bool isRefResolvable() const override;
    TLDSubFile* getRefSubFile() const override;
    void setRefSubFile(TLDSubFile* subFile) override;
    void getRefNameText(const TWideString& name) override;
    TWideString getRefName() const override;
    // Resolves the name; one found in another spelling is corrected (with a
    // warning to the log). An empty name links nothing.
    void setRefName(TLogContext* log) override;
    void setRefNameQuiet(const TWideString& name) override;
    void resolveRef() override;

    // ---- walks over the included metas (snap_incl_display.cpp) ----
    bool render(TLDRenderWalk* helper, const TMatrix& posOri, TLDrawColor* colour) override;
    bool collectSnapInfo(TBoundingBox& box, TLinePath* path, const TMatrix* posOri, bool exact) override;
    bool pick(TPickRay& ray, TLDRenderWalk* helper) override;
    bool pickSnapInfo(TPickRay& ray, TLDRenderWalk* helper) override;
    bool hitTestRegion(TPickRegion& region, TLDRenderWalk* helper, const TMatrix* posOri) override;
    bool getBoundingBox(TBoundingBox*& box) override;
    bool buildLocalBounds(TBoundingBox& box) const override;

    mutable bool expanding = false;   // set while a walk is inside the target (include cycles)
    TLDSubFileRef ref{this};   // the name as written and the included sub-file
    TSnapGrid grid;            // repetitions of the included metas
};
