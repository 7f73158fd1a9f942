#pragma once
// TPosOriPanel: the "Position and orientation" panel of the item property
// dialogs: the main item's position in three fields and its orientation in a
// three by three grid, rows as an LDraw line writes them (a b c / d e f /
// g h i). The fields are named posX, posY, posZ and oriA ... oriI, so that a
// scripted answer can type into them as a user would. A red warning beside
// the position says when the orientation mirrors or scales. Below, the check
// box "customCenter" gives the selection a custom centre typed into centerX,
// centerY and centerZ.
#include <array>

#include <wx/panel.h>

#include "base/matrix.h"
#include "base/vec3d.h"

class wxCheckBox;
class wxStaticText;
class wxTextCtrl;

class TPosOriPanel : public wxPanel {
public:
    explicit TPosOriPanel(wxWindow* parent);

    // Shows the placement with the given decimals, and the selection's
    // centre, ticked when it is custom; without allowCustomCentre the centre
    // controls stay disabled.
    void loadData(const TMatrix& placement, int decimals, const TVec3d& centre, bool customCentre,
                  bool allowCustomCentre);
    // The placement the fields hold; a field whose text is no number reads
    // as 0, the entries that have no field come from the loaded placement.
    TMatrix readPlacement() const;
    // The warning shown for the orientation the fields hold; empty for a
    // proper rotation, when the warning is hidden.
    wxString warningText() const;
    // Whether a custom centre is ticked; out gets the centre the fields hold.
    bool readCustomCentre(TVec3d& out) const;

private:
    void updateWarning();
    void showCentre(const TVec3d& centre);
    void updateCentreEnabling();

    wxStaticText* warning = nullptr;
    std::array<wxTextCtrl*, 3> position{};
    std::array<wxTextCtrl*, 9> orientation{};
    wxCheckBox* customCentre = nullptr;
    std::array<wxTextCtrl*, 3> centreFields{};
    TMatrix loaded;
    TVec3d loadedCentre;
    int decimals = 0;
    bool allowCustomCentre = true;
};
