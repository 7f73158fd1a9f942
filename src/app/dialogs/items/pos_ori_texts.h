#pragma once
// TPosOriTexts: what the "Position and orientation" panel shows, kept apart
// from its controls: the text of every field in every display mode, the
// placement and the selection centre they describe, and the editing grid the
// relative mode is shown in. The panel hands over the texts of a group of
// fields when the user leaves them and shows the texts of the mode chosen.
//
// The texts of the mode on display keep what the user typed (a zero becomes
// "0"); the others are formatted with the owner's decimals. A text that is
// no number counts as 0.
#include <array>

#include "base/matrix.h"
#include "base/vec3d.h"
#include "base/wide_string.h"

struct TPosOriMenuRequest;

using TPosFieldTexts = std::array<TWideString, 3>;
using TOriFieldTexts = std::array<TWideString, 9>;

class TPosOriTexts {
public:
    // The first text of each group of fields, by display mode.
    enum TSlot : int {
        slAbsPos = 0,
        slAbsOri = 3,
        slRelPos = 12,
        slRelOri = 15,
        slAbsCentre = 24,
        slRelCentre = 27,
        slPartCentre = 30,
        slCount = 33
    };

    // The placement (model space), the selection centre (model space), the
    // editing grid's placement and the decimals of written texts.
    void load(const TMatrix& placement, const TVec3d& centre, const TMatrix& grid, int decimals);
    // Whether the grid sits exactly at the model's origin and axes, where
    // both modes show the same.
    bool gridIsIdentity() const { return grid.isIdentity(false); }

    // The texts shown in the position, orientation and centre fields in the
    // current mode (orientation row by row: a b c / d e f / g h i).
    TPosFieldTexts shownPosition() const { return slotGroup<3>(posBase()); }
    TOriFieldTexts shownOrientation() const { return slotGroup<9>(oriBase()); }
    TPosFieldTexts shownCentre() const { return slotGroup<3>(centreBase()); }

    // Take over the fields' texts when one of them differs from the shown
    // one; false (and nothing changes) when none does.
    bool takePosition(const TPosFieldTexts& texts);
    bool takeOrientation(const TOriFieldTexts& texts);
    bool takeCentre(const TPosFieldTexts& texts);
    // The custom centre was unticked: it goes back to the selection's own.
    void resetCentre(const TVec3d& centre);

    // The clipboard menu's commands on the shown texts: the copied text, the
    // orientation normalized, and a paste of the clipboard's text (empty when
    // it holds none) or a reset, true when it changed anything.
    TWideString copyText(const TPosOriMenuRequest& request) const;
    void normalize();
    bool pasteOrReset(const TPosOriMenuRequest& request, const TWideString& clipboardText);

    // The warning for the orientation: empty for a proper rotation.
    TWideString warningText() const;
    // The centre to apply: null when it is not custom or lies within 1e-4
    // of the placement's position.
    const TVec3d* getCustomCenter() const;

    const TMatrix& placement() const { return posOri; }
    const TVec3d& centre() const { return customCenter; }
    const TWideString& slot(int index) const { return slots[size_t(index)]; }

    // The display mode: relative to the grid, the centre in part space, and
    // whether the custom centre is ticked.
    bool relative = false;
    bool partSpace = false;
    bool customChecked = false;

private:
    int posBase() const { return relative ? slRelPos : slAbsPos; }
    int oriBase() const { return relative ? slRelOri : slAbsOri; }
    int centreBase() const { return relative ? slRelCentre : (partSpace ? slPartCentre : slAbsCentre); }
    template <size_t n>
    std::array<TWideString, n> slotGroup(int base) const
    {
        std::array<TWideString, n> texts;
        for (size_t i = 0; i < n; i++) texts[i] = slots[size_t(base) + i];
        return texts;
    }
    template <size_t n>
    bool differs(const std::array<TWideString, n>& texts, int base) const;
    // Stores the texts at base (zeros as "0") and gives their values.
    template <size_t n>
    std::array<double, n> storeTexts(const std::array<TWideString, n>& texts, int base);

    // The orientation shown in the current mode becomes the placement's.
    void applyOrientation(const TMatrix& shown);
    void formatPlacement();
    void formatCentre(bool absolute, bool gridRelative, bool part);
    void writePos(int base, const TVec3d& value);
    void writeOri(int base, const TMatrix& value);
    TVec3d toGrid(const TVec3d& pos) const;
    TVec3d fromGrid(const TVec3d& pos) const;

    std::array<TWideString, slCount> slots;
    TMatrix posOri;
    TVec3d customCenter;
    TMatrix grid;
    TMatrix gridInverse;
    int decimals = 0;
};
