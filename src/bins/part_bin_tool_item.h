#pragma once
// TPartBinToolItem: one line kind that the user inserts as a new line. Its
// template is the edit manager's prototype line of the kind, asked for
// whenever it is needed rather than kept.
#include "bins/part_bin_item.h"

class TGLTexture;
class TLDLine;

class TPartBinToolItem : public TPartBinItem {
public:
    TPartBinToolItem(TPartBinGroup* owner, int lineKind);

    bool setName(const TWideString&) override { return true; }
    TWideString getName() const override { return TWideString(); }
    TWideString getNameText() const override;
    void getExportRow(int& count, unsigned& colorCode, TWideString& outName, TWideString& description) override;

    // The edit manager's template line of the kind; null without one.
    TLDLine* templateLine() const;
    // A tools group keeps only items whose kind has a template line.
    bool isValid() const { return templateLine() != nullptr; }
    // The template's own description.
    void getListLabel(TWideString& out) const;
    // The GUI template's picture of the kind, else its default item picture,
    // else a placeholder; the render manager's. Null without render manager.
    TGLTexture* getIconTexture() const;

    const int lineKind;
};
