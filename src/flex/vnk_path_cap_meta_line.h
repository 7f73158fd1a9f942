#pragma once
// TVNKPathCapMetaLine: PATH_CAP, a part at the start or the end of a path,
//   ... [part=name.dat] [extraLen=4mm] [inlineRef=false]
// extraLen adds to the length the path reports; with inlineRef the part's
// own references are copied into the generated lines.
#include "flex/cap_props.h"
#include "flex/vnk_cap_meta_line.h"

class TVNKPathCapMetaLine : public TVNKCapMetaLine {
public:
    TVNKPathCapMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    void getProps(TPathCapProps& out) const;
    // Writes the values and, when asked, marks the line changed.
    void setProps(const TPathCapProps& props, bool mark);

    TLength extraLen{TLength::mm, 0};
    bool getInlineRef() const override;
    // Its coordinates, then the path's length.
    void writeInfoText(TInfoLineSink& panel) override;

    bool inlineRef = false;

protected:
    void ioOwnParams(TIniKeyList& list, bool load, int decimals) override;
};
