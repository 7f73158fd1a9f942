#include "app/dialogs/prefs/export_options_dlg.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <limits>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/dialogs/prefs/export_dlg_record.h"
#include "app/shell/env_manager.h"
#include "app/shell/save_name_test.h"
#include "app/shell/window_icon.h"

namespace {

constexpr int dlgBorder = 5;
constexpr int nameFieldWidth = 360;
constexpr int fieldColumns = 3;

// The controls of the dialog; the size or the scale fields exist only for
// the records that have them.
struct TExportFields {
    wxTextCtrl* fileName = nullptr;
    wxTextCtrl* width = nullptr;
    wxTextCtrl* height = nullptr;
    wxTextCtrl* scale = nullptr;
    wxStaticText* problem = nullptr;
};

// The name chosen with "Browse..." is checked as every name to save to, but
// the export asks itself before it replaces a file, however it was named.
class TExportNameTest : public TSaveNameTest {
public:
    bool accept(const TWideString& path) override { return envMan && envMan->checkSaveFileName(path, false); }
};

// A whole number, or 0 (a size no record keeps) when the text is none.
int sizeOf(const wxTextCtrl* field)
{
    long value = 0;
    wxString text = field->GetValue();
    text.Trim(true).Trim(false);
    if (!text.ToLong(&value) || value < 0 || value > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(value);
}

// A number with a dot or, as a user of a comma locale types it, a comma;
// not a number when the text is none.
double scaleOf(const wxTextCtrl* field)
{
    wxString text = field->GetValue();
    text.Trim(true).Trim(false);
    text.Replace(",", ".");
    double value = 0.0;
    return text.ToCDouble(&value) ? value : std::numeric_limits<double>::quiet_NaN();
}

wxTextCtrl* addField(wxDialog& dialog, wxSizer& grid, const char* label, const char* name, const wxString& value)
{
    grid.Add(new wxStaticText(&dialog, wxID_ANY, wxGetTranslation(label)), 0, wxALIGN_CENTER_VERTICAL);
    auto* field = new wxTextCtrl(&dialog, wxID_ANY, value, wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, name);
    grid.Add(field, 1, wxEXPAND);
    grid.AddSpacer(0);
    return field;
}

// The file name row: the field and the button that asks for a name with the
// save dialog, starting from the one typed.
void addFileRow(wxDialog& dialog, wxSizer& grid, TExportFields& fields, const TExportDlgRecord& options)
{
    grid.Add(new wxStaticText(&dialog, wxID_ANY, wxGetTranslation("File name")), 0, wxALIGN_CENTER_VERTICAL);
    fields.fileName = new wxTextCtrl(&dialog, wxID_ANY, str2wx(options.exportFileName()), wxDefaultPosition,
                                     wxSize(nameFieldWidth, -1), 0, wxDefaultValidator, "fileName");
    grid.Add(fields.fileName, 1, wxEXPAND);
    auto* browse = new wxButton(&dialog, wxID_ANY, wxGetTranslation("Browse..."), wxDefaultPosition,
                                wxDefaultSize, 0, wxDefaultValidator, "browse");
    grid.Add(browse, 0);
    const TWideString extension(options.fileExtension());
    wxTextCtrl* nameField = fields.fileName;
    browse->Bind(wxEVT_BUTTON, [nameField, extension](wxCommandEvent&) {
        TWideString path = wx2str(nameField->GetValue());
        TExportNameTest test;
        if (envMan && envMan->runFileSaveDlg(TWideString("Export to file"), extension, path, &test)) {
            nameField->ChangeValue(str2wx(path));
        }
    });
}

// The problem with the values shown, empty when the record keeps them all;
// with none the record gets them.
wxString takeValues(const TExportFields& fields, TExportDlgRecord& options)
{
    const TWideString name = wx2str(fields.fileName->GetValue());
    TWideString trimmed = name;
    trimmed.trim();
    if (name.isEmpty()) return wxGetTranslation("Please name the file to export to.");
    if (trimmed != name) return wxGetTranslation("File names should not have leading and/or trailing white-space.");
    if (fields.width && !options.takePictureSize(sizeOf(fields.width), sizeOf(fields.height))) {
        return wxString::Format(wxGetTranslation("Width and height must be whole numbers from 1 to %d."),
                                options.maxPictureSize());
    }
    if (fields.scale && !options.takeSceneScale(scaleOf(fields.scale))) {
        return wxGetTranslation("The scale must be a number above 0.");
    }
    options.setExportFileName(name);
    return wxString();
}

void addKindFields(wxDialog& dialog, wxSizer& grid, TExportFields& fields, const TExportDlgRecord& options)
{
    int width = 0;
    int height = 0;
    double scale = 0.0;
    if (options.getPictureSize(width, height)) {
        fields.width = addField(dialog, grid, "Width", "width", wxString::Format("%d", width));
        fields.height = addField(dialog, grid, "Height", "height", wxString::Format("%d", height));
    } else if (options.getSceneScale(scale)) {
        fields.scale = addField(dialog, grid, "Scale (file units per LDraw unit)", "scale",
                                wxString::FromCDouble(scale));
    }
}

}  // namespace

bool TExportOptionsDlg::execute(wxWindow* parent, TExportDlgRecord& options)
{
    if (!toolkitCanShow("dialog")) return false;
    wxDialog dialog(parent, wxID_ANY, wxGetTranslation(options.dialogName()), wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "exportOptions");
    auto* grid = new wxFlexGridSizer(fieldColumns, dlgBorder, dlgBorder);
    grid->AddGrowableCol(1);
    TExportFields fields;
    addFileRow(dialog, *grid, fields, options);
    addKindFields(dialog, *grid, fields, options);
    fields.problem = new wxStaticText(&dialog, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "problem");

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 1, wxALL | wxEXPAND, dlgBorder);
    column->Add(fields.problem, 0, wxLEFT | wxRIGHT | wxEXPAND, dlgBorder);
    column->Add(dialog.CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxEXPAND, dlgBorder);
    bool accepted = false;
    dialog.Bind(
        wxEVT_BUTTON,
        [&](wxCommandEvent&) {
            const wxString problem = takeValues(fields, options);
            fields.problem->SetLabel(problem);
            accepted = problem.empty();
            if (!accepted) dialog.Layout();
            else if (dialog.IsModal()) dialog.EndModal(wxID_OK);
        },
        wxID_OK);
    dialog.SetSizerAndFit(column);
    setWindowIcon(&dialog);
    dialog.Centre(wxBOTH);
    auto* ok = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK));
    return runPagedDialog(dialog, options.dialogName(), options.exportFileName(), ok, accepted);
}
