#pragma once
// TVNKSpringCapMetaLine: SPRING_CAP, a part at the start or the end of a
// spring,
//   ... [part=name.dat] [inlineRef=false]
#include "flex/cap_props.h"
#include "flex/vnk_cap_meta_line.h"

class TVNKSpringCapMetaLine : public TVNKCapMetaLine {
public:
    TVNKSpringCapMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    void getProps(TSpringCapProps& out) const;
    // Writes the values and marks the line changed.
    void setProps(const TSpringCapProps& props);

    bool getInlineRef() const override;

    bool inlineRef = false;

protected:
    void ioOwnParams(TIniKeyList& list, bool load, int decimals) override;
};
