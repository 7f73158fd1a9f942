/*
 * Edits the settings of an OpenGL picture export in a dialog of text fields, check boxes and
 * choices. The constructor builds the rows and fills the choices, and controlsIO is the one place
 * where values pass between the controls and the caller's record, in the direction its store flag
 * gives. A right click opens a menu whose item puts the theme's background colour into the colour
 * field, from where it reaches the record like typed text.
 */
#include "app/dialogs/export/opengl_export_dlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/dialogs/export/export_dlg_fields.h"
#include "app/dialogs/export/export_name_tables.h"
#include "app/dialogs/export/opengl_export_dlg_record.h"
#include "app/dialogs/kit/dlg_choice_list.h"
#include "app/dialogs/kit/dlg_control_io.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/theme/gui_theme.h"
#include "base/vec4f.h"
#include "ldraw/lines/ld_vocabulary.h"

namespace {

// Has to match the record's anti-alias kinds, aaNone to aaEdges, which run from 0 to 2 without a
// gap.
constexpr int antiAliasKindCount = 3;
constexpr float channelScale = 255.0f;
// One id for the whole program run: the menu item and its handler find each other by it, so both
// must use this constant.
const int useEditorBgId = wxNewId();

constexpr int openGLSmallButton = 25;

}  // namespace

TOpenGLExportDlg::TOpenGLExportDlg(wxWindow*, TOpenGLExportDlgRecord* options)
    : TExportDlgFrame(nullptr, title(), options), options(options)
{
    wxFlexGridSizer* grid = makeGrid();
    width = makeText(this, "width", "Picture width in pixels");
    height = makeText(this, "height", "Pixture height in pixels");
    auto* size = new wxBoxSizer(wxHORIZONTAL);
    size->Add(width, 1, wxALL | wxALIGN_CENTER_VERTICAL, cellBorder);
    size->Add(new wxStaticText(this, wxID_ANY, "x"), 0, wxALL | wxALIGN_CENTER_VERTICAL, cellBorder);
    size->Add(height, 1, wxALL | wxALIGN_CENTER_VERTICAL, cellBorder);
    addRow(this, grid, "Size", size);

    bgColor = makeText(this, "bgColor", "Hexadicmal RGB value for background color");
    transparent = makeCheck(this, "Transparent", "transparent", "Use background as transparent color");
    auto* background = new wxBoxSizer(wxHORIZONTAL);
    background->Add(bgColor, 1, wxALL | wxALIGN_CENTER_VERTICAL, cellBorder);
    background->Add(transparent, 1, wxALL | wxALIGN_CENTER_VERTICAL, cellBorder);
    addRow(this, grid, "Background", background);

    renEdges = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator,
                            "renEdges");
    renEdges->SetToolTip(wxGetTranslation("Controls rendering of the edge lines"));
    addRow(this, grid, "Edges", renEdges);
    aaKind = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator,
                          "aaKind");
    aaKind->SetToolTip(wxGetTranslation("Controls the anti-alias type to use."));
    addRow(this, grid, "Anti-alias", aaKind);
    addDestinationRows(this, grid, standardLook(openGLSmallButton));

    // The items are put in once, here, so that controlsIO only has to select one or read the
    // selected one.
    fillEnumChoice(renEdges, options->renEdges, edgeModeDisplayNames, edgeModeCount);
    fillEnumChoice(aaKind, options->aaKind, antiAliasDisplayNames, antiAliasKindCount);
    initFrame(options->forAnimation);
    layOutGrid(grid, "Generate the png file(s).");

    popup.Append(useEditorBgId, wxGetTranslation("Use editor background color"));
    Bind(wxEVT_RIGHT_DOWN, &TOpenGLExportDlg::onRightDown, this);
    // The popup menu sends its command to the window that opened it, so the handler is bound on
    // the dialog and limited to this item's id.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { useEditorBgColor(); }, useEditorBgId);
}

void TOpenGLExportDlg::controlsIO(bool store)
{
    intFieldIO(width, options->width, store);
    intFieldIO(height, options->height, store);
    rgbFieldIO(bgColor, options->bgColor, store);
    checkBoxIO(transparent, options->transparent, store);
    choiceDataIO(renEdges, options->renEdges, store);
    choiceDataIO(aaKind, options->aaKind, store);
    destinationIO(store);
}

void TOpenGLExportDlg::useEditorBgColor()
{
    const TVec4f& background = currentGuiColors().editor_BG;
    // Truncates instead of rounding: 0.5 becomes 127, and 1.0 becomes 255. The packing below
    // relies on components from 0 to 1, each filling one byte, so (1.0, 0.5, 0.0) gives 0xFF7F00.
    const auto channel = [](float value) { return static_cast<unsigned>(static_cast<int>(value * channelScale)); };
    unsigned rgb = (channel(background.x) << 16) | (channel(background.y) << 8) | channel(background.z);
    // With store false only the text changes. The record gets the colour when controlsIO next
    // stores, so until then the user can still type over it.
    rgbFieldIO(bgColor, rgb, false);
}

// Only a press on the dialog's own surface: the controls keep their own menus.
void TOpenGLExportDlg::onRightDown(wxMouseEvent& event) { PopupMenu(&popup, event.GetPosition()); }

bool TOpenGLExportDlg::execute(wxWindow* parent, TOpenGLExportDlgRecord& options)
{
    if (!toolkitCanShow("dialog")) return false;
    TOpenGLExportDlg dialog(parent, &options);
    return dialog.run();
}
