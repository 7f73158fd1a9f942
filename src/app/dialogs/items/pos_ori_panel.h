#pragma once
// TPosOriPanel: the "Position and orientation" panel of the item property
// dialogs: the main item's position in three fields and its orientation in a
// three by three grid, rows as an LDraw line writes them (a b c / d e f /
// g h i), shown in model space ("absolute") or relative to the session's
// editing grid ("relative"). A red warning beside the position says when the
// orientation mirrors or scales. Below, the check box "customCenter" gives
// the selection a custom centre typed into centerX, centerY and centerZ, in
// model space or in the part's own space ("modelSpace", "partSpace").
// A right click on the panel opens the clipboard menu of the position, the
// orientation and the centre.
//
// The controls carry those names (and posX, posY, posZ, oriA ... oriI), so
// that a scripted answer can work them as a user would. What a group of
// fields holds is taken over when the focus leaves it, when the mode changes
// and when the owner reads the panel.
#include <array>

#include <wx/panel.h>

#include "app/dialogs/items/pos_ori_menu.h"
#include "app/dialogs/items/pos_ori_menu_listener.h"
#include "app/dialogs/items/pos_ori_texts.h"
#include "base/matrix.h"
#include "base/vec3d.h"

struct TItemPropsRecord;
class wxCheckBox;
class wxFocusEvent;
class wxRadioButton;
class wxSizer;
class wxStaticText;
class wxTextCtrl;

class TPosOriPanel : public wxPanel, public TPosOriMenuListener {
public:
    explicit TPosOriPanel(wxWindow* parent);

    // Shows the record's placement with its decimals, the selection's
    // centre (ticked when it is custom) and the mode: absolute when the
    // grid sits at the model's origin and axes, else relative. Without
    // allowCustomCentre the centre stays the selection's own.
    void loadData(const TItemPropsRecord& record);
    // Take over what the fields of a group hold (the user left them); true
    // when anything was edited.
    bool readPosition();
    bool readOrientation();
    bool readCenter();
    // Takes over every group's edits in the mode shown; the owner's "Accept".
    void readAll();

    // The edited placement in model space.
    const TMatrix& posOri() const { return texts.placement(); }
    // The custom centre to apply: null when unticked or at the position.
    const TVec3d* getCustomCenter() const { return texts.getCustomCenter(); }
    // Whether a custom centre is ticked, and the centre in model space.
    bool customCentreTicked() const { return texts.customChecked; }
    const TVec3d& centre() const { return texts.centre(); }
    // The warning shown for the orientation; empty (and hidden) for a
    // proper rotation.
    wxString warningText() const;

    void onPosOriMenu(const TPosOriMenuRequest& request) override;
    // Chooses the item of the clipboard menu with the caption, as the user
    // does after a right click on the panel; false when there is none.
    bool chooseMenuItem(const wxString& caption);

private:
    void onFieldLeft(wxFocusEvent& event);
    void onModeChanged(wxCommandEvent& event);
    void onCustomToggled(wxCommandEvent& event);
    // The fields show the texts of the mode chosen.
    void exchangeTexts();
    void updateDeterminantWarning();
    void updateCenterEnabling();
    template <size_t n>
    std::array<TWideString, n> fieldTexts(const std::array<wxTextCtrl*, n>& fields) const;

    TPosOriMenu menu;
    TPosOriTexts texts;
    wxRadioButton* absolute = nullptr;
    wxRadioButton* relative = nullptr;
    wxStaticText* warning = nullptr;
    wxSizer* positionHeading = nullptr;
    std::array<wxTextCtrl*, 3> position{};
    std::array<wxTextCtrl*, 9> orientation{};
    wxCheckBox* customCentre = nullptr;
    wxRadioButton* modelSpace = nullptr;
    wxRadioButton* partSpace = nullptr;
    std::array<wxTextCtrl*, 3> centreFields{};
    std::array<wxStaticText*, 3> centreLabels{};
    TVec3d selectionCentre;
    // Above zero while the panel writes into its own controls.
    int updating = 0;
    bool loaded = false;
    bool allowCustomCentre = true;
};
