/*
 * Keeps the placement and the centre as model space values, together with a text for each field in
 * each display mode, all in the one array slots. An edit enters through a take function, which
 * compares it with the shown texts, stores it, updates the model space value and rewrites the
 * other modes, so that changing the mode only selects another base. Paste and reset go through the
 * take functions too, while normalize enters at applyOrientation. The conversions need the grid
 * and its inverse, so load has to come first.
 */
#include "app/dialogs/items/pos_ori_texts.h"

#include "app/dialogs/items/item_props_record.h"
#include "app/dialogs/items/pos_ori_menu.h"
#include "app/dialogs/items/pos_ori_menu_request.h"
#include "app/dialogs/kit/dialog_field_text.h"
#include "base/wide_string_list.h"

namespace {

// The matrix entry of each orientation field, row by row: the a ... i of an
// LDraw reference line.
constexpr std::array<int, 9> fieldEntries = {0, 4, 8, 1, 5, 9, 2, 6, 10};
constexpr std::array<int, 3> positionEntries = {12, 13, 14};
constexpr size_t posTextCount = 3;
constexpr size_t oriTextCount = 9;
// The diagonal of the orientation among its nine texts.
constexpr std::array<size_t, 3> diagonalTexts = {0, 4, 8};

TVec3d positionOf(const TMatrix& m) { return TVec3d(m.m[12], m.m[13], m.m[14]); }

// The orientation part of a followed by b's.
TMatrix oriProduct(const TMatrix& a, const TMatrix& b)
{
    TMatrix aOri;
    a.getOri(aOri);
    TMatrix product;
    product.setMul(aOri, b);
    TMatrix result;
    // Only the orientation of the product is kept, so a position carried by b drops out.
    result.setOri(product);
    return result;
}

}  // namespace

void TPosOriTexts::load(const TMatrix& placement, const TVec3d& centre, const TMatrix& gridPlacement,
                        int fieldDecimals)
{
    posOri = placement;
    customCenter = centre;
    grid = gridPlacement;
    gridInverse = gridPlacement;
    gridInverse.invert();
    decimals = fieldDecimals;
    // Formatting comes last because it reads the placement, the centre, the inverse grid and the
    // decimals set above. The display flags are left to the caller.
    formatPlacement();
    formatCentre(true, true, true);
}

TVec3d TPosOriTexts::toGrid(const TVec3d& pos) const
{
    TVec3d local = pos;
    local.transform(gridInverse);
    return local;
}

TVec3d TPosOriTexts::fromGrid(const TVec3d& pos) const
{
    TVec3d world = pos;
    world.transform(grid);
    return world;
}

void TPosOriTexts::writePos(int base, const TVec3d& value)
{
    TVectorFields texts;
    writeVectorFields(texts, value, decimals);
    for (size_t i = 0; i < posTextCount; i++) slots[size_t(base) + i] = texts[i];
}

void TPosOriTexts::writeOri(int base, const TMatrix& value)
{
    for (size_t i = 0; i < oriTextCount; i++) {
        slots[size_t(base) + i] = numberFieldText(value.m[fieldEntries[i]], decimals);
    }
}

void TPosOriTexts::formatPlacement()
{
    writePos(slAbsPos, positionOf(posOri));
    writeOri(slAbsOri, posOri);
    writePos(slRelPos, toGrid(positionOf(posOri)));
    writeOri(slRelOri, oriProduct(posOri, gridInverse));
}

void TPosOriTexts::formatCentre(bool absolute, bool gridRelative, bool part)
{
    if (absolute) writePos(slAbsCentre, customCenter);
    if (gridRelative) writePos(slRelCentre, toGrid(customCenter));
    if (part) {
        // Part space is the inverse of the whole placement, so these texts go stale whenever the
        // part moves or turns. For an unrotated part at (10, 0, 0), a centre at (12, 0, 0) reads
        // 2, 0, 0.
        TMatrix toPart = posOri;
        toPart.invert();
        TVec3d inPart = customCenter;
        inPart.transform(toPart);
        writePos(slPartCentre, inPart);
    }
}

template <size_t n>
bool TPosOriTexts::differs(const std::array<TWideString, n>& texts, int base) const
{
    for (size_t i = 0; i < n; i++) {
        // Texts are compared, not values: "1.0" typed over "1" counts as an edit.
        if (texts[i].compare(slots[size_t(base) + i]) != 0) return true;
    }
    return false;
}

template <size_t n>
std::array<double, n> TPosOriTexts::storeTexts(const std::array<TWideString, n>& texts, int base)
{
    std::array<double, n> values{};
    for (size_t i = 0; i < n; i++) {
        values[i] = numberFieldValue(texts[i]);
        // What is no number, and -0, reads and shows as 0.
        slots[size_t(base) + i] = values[i] == 0.0 ? TWideString("0") : texts[i];
    }
    return values;
}

bool TPosOriTexts::takePosition(const TPosFieldTexts& texts)
{
    const int base = posBase();
    if (!differs(texts, base)) return false;
    // One edited text is enough for all three to be read back, so the other two coordinates take
    // the value of their texts as well.
    const std::array<double, 3> values = storeTexts(texts, base);
    const TVec3d typed(values[0], values[1], values[2]);
    const TVec3d world = relative ? fromGrid(typed) : typed;
    posOri.m[positionEntries[0]] = world.x;
    posOri.m[positionEntries[1]] = world.y;
    posOri.m[positionEntries[2]] = world.z;
    // Only the mode not on display is formatted anew; the shown one keeps the user's typing from
    // storeTexts.
    if (relative) {
        writePos(slAbsPos, world);
    } else {
        writePos(slRelPos, toGrid(world));
    }
    if (customChecked) {
        // The centre stays where it is; seen from the part it moved.
        formatCentre(false, false, true);
    } else {
        // Without a centre of its own the selection turns about the part.
        customCenter = world;
        formatCentre(true, true, true);
    }
    return true;
}

bool TPosOriTexts::takeOrientation(const TOriFieldTexts& texts)
{
    const int base = oriBase();
    if (!differs(texts, base)) return false;
    const std::array<double, 9> values = storeTexts(texts, base);
    TMatrix typed;
    for (size_t i = 0; i < fieldEntries.size(); i++) typed.m[fieldEntries[i]] = values[i];
    applyOrientation(typed);
    return true;
}

void TPosOriTexts::applyOrientation(const TMatrix& shown)
{
    if (relative) {
        // Multiplying by grid leads from the shown orientation to model space, and by gridInverse
        // back again in the other branch.
        const TMatrix world = oriProduct(shown, grid);
        writeOri(slAbsOri, world);
        posOri.setOri(world);
    } else {
        posOri.setOri(shown);
        writeOri(slRelOri, oriProduct(posOri, gridInverse));
    }
    // Turning the part leaves the centre's model and grid coordinates alone; only its view from
    // the part changes.
    formatCentre(false, false, true);
}

bool TPosOriTexts::takeCentre(const TPosFieldTexts& texts)
{
    const int base = centreBase();
    if (!differs(texts, base)) return false;
    const std::array<double, 3> values = storeTexts(texts, base);
    TVec3d typed(values[0], values[1], values[2]);
    // The modes are tested in the order centreBase uses, so partSpace has no effect while relative
    // is set. Each branch reformats the two modes that are not on display.
    if (relative) {
        customCenter = fromGrid(typed);
        formatCentre(true, false, true);
    } else if (partSpace) {
        typed.transform(posOri);
        customCenter = typed;
        formatCentre(true, true, false);
    } else {
        customCenter = typed;
        formatCentre(false, true, true);
    }
    return true;
}

void TPosOriTexts::resetCentre(const TVec3d& centre)
{
    customCenter = centre;
    formatCentre(true, true, true);
}

TWideString TPosOriTexts::copyText(const TPosOriMenuRequest& request) const
{
    TWideStringList texts;
    // A request made by init never uses both the position and the centre; -1 stands for the
    // orientation alone.
    const int valueBase = request.usesPos ? posBase() : (request.usesCentre ? centreBase() : -1);
    if (valueBase >= 0) {
        for (size_t i = 0; i < posTextCount; i++) texts.add(slots[size_t(valueBase) + i]);
    }
    // The item with its orientation gives twelve words, the value's three first, which is the
    // order pasteOrReset expects.
    if (request.usesOri) {
        for (size_t i = 0; i < oriTextCount; i++) texts.add(slots[size_t(oriBase()) + i]);
    }
    TWideString joined;
    texts.join(joined, TWideString(" "));
    return joined;
}

void TPosOriTexts::normalize()
{
    TPosOriMenuRequest request;
    request.init(pmkNormalize);
    TMatrix shown;
    for (size_t i = 0; i < fieldEntries.size(); i++) {
        shown.m[fieldEntries[i]] = numberFieldValue(slots[size_t(oriBase()) + i]);
    }
    TPosOriMenu::applyNormalize(shown, request);
    // Writes the mode on display, while applyOrientation below covers the placement and the other
    // mode.
    writeOri(oriBase(), shown);
    // The placement takes the exact rotation, not its rounded texts.
    applyOrientation(shown);
}

bool TPosOriTexts::pasteOrReset(const TPosOriMenuRequest& request, const TWideString& clipboardText)
{
    TWideStringList texts;
    // Empty words between blanks are dropped.
    if (request.paste) texts.split(clipboardText, TWideString(" "), true);
    const bool hasValue = request.usesPos || request.usesCentre;
    const int needed = (hasValue ? int(posTextCount) : 0) + (request.usesOri ? int(oriTextCount) : 0);
    int appended = 0;
    // Pasting "1 2 3" for the item with its orientation needs 12 words, so 9 are appended and the
    // orientation becomes the identity. With "1 2", 10 are appended and it stays all zeros. Words
    // beyond the needed count are ignored.
    for (; texts.count() < needed; appended++) texts.add(TWideString("0"));
    const size_t oriStart = hasValue ? posTextCount : 0;
    // A missing orientation, or a reset, is the identity; a text that was
    // too short for the value in front of it leaves zeros.
    if (request.usesOri && (appended == int(oriTextCount) || request.reset)) {
        for (size_t at : diagonalTexts) texts[int(oriStart + at)] = TWideString("1");
    }
    TPosFieldTexts value;
    for (size_t i = 0; i < posTextCount && hasValue; i++) value[i] = texts[int(i)];
    TOriFieldTexts ori;
    for (size_t i = 0; i < oriTextCount && request.usesOri; i++) ori[i] = texts[int(oriStart + i)];
    bool changed = false;
    if (request.usesPos) changed = takePosition(value) || changed;
    // The orientation is taken before the centre, because a centre pasted in part space is
    // converted with the placement as it then stands.
    if (request.usesOri) changed = takeOrientation(ori) || changed;
    // A centre that is not custom takes nothing.
    if (request.usesCentre && customChecked) changed = takeCentre(value) || changed;
    return changed;
}

TWideString TPosOriTexts::warningText() const
{
    TWideString text;
    if (posOri.checkOri(text)) return TWideString();
    return text;
}

const TVec3d* TPosOriTexts::getCustomCenter() const
{
    // The pointer leads to the member itself, so it is valid only as long as this object and
    // follows later edits.
    return customChecked && isCentreOfItsOwn(customCenter, posOri) ? &customCenter : nullptr;
}
