#pragma once
// TInfoPanel: the caption/value table that the document info item of an edit
// view shows. Subclasses fill the rows, each at the y they choose; headers are
// drawn in the caption font, caption/value rows in the text font, and the
// line spacing of the two fonts is what the subclasses space their rows by.
#include <vector>

#include "base/wide_string.h"

class TEvent;
struct TGuiFontDef;

enum TInfoPanelRowKind : int { irkHeader = 0, irkRow = 1 };

struct TInfoPanelRow {
    int kind;              // TInfoPanelRowKind
    TWideString caption;
    TWideString value;     // empty for a header
    int y;                 // from the panel's top
};

class TInfoPanel {
public:
    TInfoPanel() = default;
    TInfoPanel(const TInfoPanel&) = delete;
    TInfoPanel& operator=(const TInfoPanel&) = delete;

    // Hook of theme changes; the fonts are taken afresh at every rebuild.
    virtual void onThemeApplied();
    virtual ~TInfoPanel() = default;
    // Whether a change of the current step changes the panel's content.
    virtual bool onStepChanged(TEvent* event);

    // Takes the fonts, forgets the rows and lets the subclass fill them from
    // y = 0; answers the total height.
    int rebuildRows();

    // Appends a header (caption font) or a caption and value row (text font)
    // at y; both answer the height the row takes.
    int addHeader(int y, const TWideString& caption);
    int addRow(int y, const TWideString& caption, const TWideString& value);
    // The line spacing of the caption font and of the text font; 0 before the
    // fonts were taken.
    int getCaptionLineSpacing() const;
    int getTextLineSpacing() const;

    const std::vector<TInfoPanelRow>& getRows() const { return rows; }

protected:
    // Takes the caption and text fonts of the theme.
    virtual void prepFonts();
    // Adds the rows from y on and advances y past them; the base panel has none.
    virtual void fillRows(int& y);

    const TGuiFontDef* captionFont = nullptr;   // not owned
    const TGuiFontDef* textFont = nullptr;      // not owned

private:
    std::vector<TInfoPanelRow> rows;
};
