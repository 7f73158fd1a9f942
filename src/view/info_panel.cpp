/*
 * Keeps a table of rows, each with its own y, that is thrown away and filled afresh by every
 * rebuild.
 */
#include "view/info_panel.h"

#include "app/theme/gui_theme.h"

namespace {
int lineSpacingOf(const TGuiFontDef* font) { return font ? font->lineHeight() : 0; }
}  // namespace

void TInfoPanel::onThemeApplied() {}

bool TInfoPanel::onStepChanged(TEvent*) { return false; }

int TInfoPanel::rebuildRows()
{
    // The fonts come first, because the rows are spaced by their line heights.
    prepFonts();
    rows.clear();
    // fillRows moves this running y, and its end value is the total. A header of 20 and two rows
    // of 15 lie at 0, 20 and 35 and give 50.
    int height = 0;
    fillRows(height);
    return height;
}

// A row is as high as a line of its font.
int TInfoPanel::addHeader(int y, const TWideString& caption)
{
    rows.push_back({irkHeader, caption, TWideString(), y});
    return getCaptionLineSpacing();
}

int TInfoPanel::addRow(int y, const TWideString& caption, const TWideString& value)
{
    rows.push_back({irkRow, caption, value, y});
    return getTextLineSpacing();
}

int TInfoPanel::getCaptionLineSpacing() const { return lineSpacingOf(captionFont); }

int TInfoPanel::getTextLineSpacing() const { return lineSpacingOf(textFont); }

void TInfoPanel::prepFonts()
{
    const TGuiFonts& fonts = currentGuiFonts();
    captionFont = &fonts.docInfoPanel_cap;
    textFont = &fonts.docInfoPanel_text;
}

void TInfoPanel::fillRows(int&) {}
