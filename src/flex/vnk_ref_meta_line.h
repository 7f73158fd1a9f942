#pragma once
// TVNKRefMetaLine: the base of the flexible parts' metas that name an LDraw
// part (the caps' "part", a path skin's "donPart") and give it a colour. The
// name resolves like the name of a reference line; colours 16 and 24 stand for
// the colour the flexible part is drawn in.
#include "ldraw/lines/ld_sub_file_ref.h"
#include "ldraw/lines/vornik_meta_line.h"

class TVNKRefMetaLine : public TVornikMetaLine {
public:
    TVNKRefMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId);

    bool hasColour() const override;
    TLDrawColor* getColour() const override;
    void setColour(TLDrawColor* colour, bool quiet) override;

    void handleNotification(TEvent* event) override;
    bool isRef() const override;
    TLDSubFile* getRefSubFile() const override;
    void setRefSubFile(TLDSubFile* subFile) override;
    void getRefNameText(const TWideString& name) override;
    TWideString getRefName() const override;
    void setRefName(TLogContext* log) override;
    void setRefNameQuiet(const TWideString& name) override;
    void resolveRef() override;

    int colourCode = 16;
    TLDSubFileRef part{this};

protected:
    // Reads or writes the part name under the key; the name is brought up to
    // date with the linked sub-file before it is written.
    void ioPartName(TIniKeyList& list, bool load, const char* key);
};
