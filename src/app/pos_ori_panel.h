#pragma once
// TPosOriPanel: the "Position and orientation" panel of the item property
// dialogs: the main item's position in three fields and its orientation in a
// three by three grid, rows as an LDraw line writes them (a b c / d e f /
// g h i). The fields are named posX, posY, posZ and oriA ... oriI, so that a
// scripted answer can type into them as a user would. A red warning beside
// the position says when the orientation mirrors or scales.
#include <array>

#include <wx/panel.h>

#include "base/matrix.h"

class wxStaticText;
class wxTextCtrl;

class TPosOriPanel : public wxPanel {
public:
    explicit TPosOriPanel(wxWindow* parent);

    // Shows the placement with the given decimals.
    void loadData(const TMatrix& placement, int decimals);
    // The placement the fields hold; a field whose text is no number reads
    // as 0, the entries that have no field come from the loaded placement.
    TMatrix readPlacement() const;
    // The warning shown for the orientation the fields hold; empty for a
    // proper rotation, when the warning is hidden.
    wxString warningText() const;

private:
    void updateWarning();

    wxStaticText* warning = nullptr;
    std::array<wxTextCtrl*, 3> position{};
    std::array<wxTextCtrl*, 9> orientation{};
    TMatrix loaded;
};
