#include "app/dialogs/items/sel_centre_input.h"

void TSelCentreInput::load(const TVec3d& gridPos, int fieldDecimals)
{
    decimals = fieldDecimals;
    mainPartSpace = false;
    showPos(gridPos, true);
}

void TSelCentreInput::showPos(const TVec3d& position, bool gridLocal)
{
    TVec3d shown = position;
    if (mainPartSpace && convertMainItemPoint) {
        shown = convertMainItemPoint(position, false, gridLocal);
    } else if (!mainPartSpace && !gridLocal && worldToGrid) {
        shown = worldToGrid(position);
    }
    writeVectorFields(fields, shown, decimals);
}

void TSelCentreInput::setMainPartSpace(bool on)
{
    if (on == mainPartSpace) return;
    mainPartSpace = on;
    if (!convertMainItemPoint) return;
    writeVectorFields(fields, convertMainItemPoint(readVectorFields(fields), !on, true), decimals);
}

void TSelCentreInput::use(int source)
{
    switch (source) {
    case usSelectionCentre:
        if (!hasSelectionCentre) return;
        showPos(selectionCentre, false);
        useCustom = true;
        return;
    case usMainOrigin:
        if (!hasMain) return;
        showPos(mainOrigin, true);
        useCustom = false;
        return;
    case usMainCentre:
        if (!hasMain) return;
        showPos(mainCentre, false);
        useCustom = true;
        return;
    default: return;
    }
}
