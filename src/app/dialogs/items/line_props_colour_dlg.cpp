/*
 * Edits a colour definition through a TLDrawColourDef that is filled from the line, shown in the
 * controls and, after an accepted run, overwritten from them and committed. The private exchange
 * method lists the pairs of control and member once for both directions. validateValues keeps out
 * what the numeric members cannot take before exchange stores anything.
 */
#include "app/dialogs/items/line_props_colour_dlg.h"

#include <wx/choice.h>
#include <wx/textctrl.h>

#include <climits>

#include "app/dialogs/kit/dlg_control_io.h"
#include "app/dialogs/kit/dlg_field_check.h"
#include "app/dialogs/kit/dlg_number_io.h"
#include "ldraw/lines/ld_colour_meta_line.h"

namespace {

// An item's position is the value stored as the finish, so \"Rubber\" stands for 3; reordering the
// names would change the meaning of existing lines. finishCount must match the list.
const char* const finishNames[] = {"None", "Chrome", "Pearl", "Rubber", "MatteMetal", "Metal", "Material"};
constexpr int finishCount = 7;
constexpr int colourNameWidth = 300;
constexpr int codeWidth = 80;
constexpr int rgbWidth = 100;
// Wide enough for "#FF" in the usual themes.
constexpr int byteWidth = 60;
constexpr int rgbDigits = 6;
// Six hexadecimal digits, two per channel: #FFFFFF is 16777215, and 16777216 is refused.
constexpr long long largestRgb = 0xFFFFFF;
constexpr long long largestByte = 0xFF;

}  // namespace

TColourPropsDlg::TColourPropsDlg(wxWindow* parent, TLDColourMetaLine* colour, TEditManagerSession* session)
    : TLinePropsDlg(parent, TWideString("Colour properties"), colour, session)
{
    nameText = addTextRow(0, 1, "Name", "name", "Color name", colourNameWidth);
    codeText = addTextRow(0, 2, "Code", "code", ".", codeWidth);
    valueText = addTextRow(0, 3, "Value", "value", "Color main RGB value.", rgbWidth);
    edgeText = addTextRow(0, 4, "Edge", "edge", "Color edge color RGB value.", rgbWidth);
    alphaText = addTextRow(0, 5, "Alpha", "alpha", "Color alpha value.", byteWidth);
    luminanceText = addTextRow(0, 6, "Luminance", "luminance", "Color luminance value.", byteWidth);
    addLabel(0, 7, "Finish");
    finishChoice = addEnumChoiceRow(finishNames, finishCount, 1, 7, "finish", "Color finish.");
    paramsText = addTextRow(0, 8, "Parameters", "params", "Material parameters.", fillCell);
}

// store false shows def in the controls, true reads the controls into def. A new member needs its
// line here and, if its text can be wrong, a check in validateValues.
void TColourPropsDlg::exchange(TLDrawColourDef& def, bool store)
{
    textFieldIO(nameText, def.name, store);
    uintTextIO(codeText, def.code, store);
    uintTextIO(valueText, def.value, store, true, rgbDigits);
    uintTextIO(edgeText, def.edge, store, true, rgbDigits);
    // Alpha and luminance are single bytes in hexadecimal, so 255 shows as #FF.
    byteTextIO(alphaText, def.alpha, store, true);
    byteTextIO(luminanceText, def.luminance, store, true);
    choiceDataIO(finishChoice, def.finish, store);
    textFieldIO(paramsText, def.materialText, store);
}

void TColourPropsDlg::loadValues()
{
    TLDrawColourDef def;
    static_cast<TLDColourMetaLine*>(line)->getColourDef(def);
    exchange(def, false);
}

void TColourPropsDlg::setInitialFocus() { nameText->SetFocus(); }

bool TColourPropsDlg::validateValues()
{
    TFieldCheck check;
    check.oneWord(nameText, "Name");
    check.whole(codeText, "Code", 0, UINT_MAX);
    check.whole(valueText, "Value", 0, largestRgb);
    check.whole(edgeText, "Edge", 0, largestRgb);
    check.whole(alphaText, "Alpha", 0, largestByte);
    check.whole(luminanceText, "Luminance", 0, largestByte);
    check.oneLine(paramsText, "Parameters");
    return !check.refused();
}

void TColourPropsDlg::applyValues()
{
    auto* colour = static_cast<TLDColourMetaLine*>(line);
    // The material kind is the line's; the dialog edits its parameter text.
    TLDrawColourDef def;
    // The definition must be filled from the line before exchange overwrites the edited members.
    // The other way round, the line's old values would replace the user's input.
    colour->getColourDef(def);
    exchange(def, true);
    commitStep(def);
}
