#include "app/dialogs/library/data_header_dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdint>

#include "app/dialogs/kit/dialog_build.h"
#include "app/dialogs/kit/dialog_sizing.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/dialogs/library/header_dlg_record.h"
#include "app/shell/env_manager.h"
#include "app/shell/window_icon.h"
#include "base/file_utils.h"
#include "base/path_utils.h"
#include "base/text_helpers.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/sub_file_header_props.h"

namespace {

constexpr int dataBorder = 5;
const int dataCellFlags = wxALL | wxALIGN_CENTER_VERTICAL;
constexpr int sizeDecimals = 2;
constexpr char dataFilter[] = "MPD Data embedded data files|*.png|All files|*.*";
constexpr char dataUniqueNameText[] = "subFile name must be unique";

// Base64 characters of the bytes, padding not counted.
int64_t encodedSize(int64_t bytes)
{
    const int64_t rest = bytes % 3;
    return bytes / 3 * 4 + (rest ? rest + 1 : 0);
}

TWideString sizeLine(int64_t bytes, int64_t encoded)
{
    const wxString text = wxString::Format(wxGetTranslation("File size: %s, encoded data size: %s"),
                                           str2wx(byteSizeToStr(int32_t(bytes), sizeDecimals)),
                                           str2wx(byteSizeToStr(int32_t(encoded), sizeDecimals)));
    return wx2str(text);
}

}  // namespace

bool TDataHeaderDlg::execute(wxWindow* parent, THeaderDlgRecord& record)
{
    // Without the toolkit no dialog can be built, scripted or not.
    if (!record.subFile || !toolkitCanShow("dialog")) return false;
    TOwnedDialog<TDataHeaderDlg> dialog(new TDataHeaderDlg(parent, record));
    dialog->setSession();
    return runPagedDialog(*dialog, title(), record.subFile->name, dialog->acceptButton, dialog->accepted);
}

TDataHeaderDlg::TDataHeaderDlg(wxWindow* parent, THeaderDlgRecord& record)
    : wxDialog(parent, wxID_ANY, wxGetTranslation(title()), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "dataHeader"),
      record(record)
{
    auto* root = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(this, wxID_ANY, wxGetTranslation("Filename")), 0, dataCellFlags, dataBorder);
    fileNameCtrl =
        new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "fileName");
    fileNameCtrl->SetToolTip(wxGetTranslation("Internal filename."));
    grid->Add(fileNameCtrl, 1, wxALL | wxEXPAND, dataBorder);
    grid->Add(new wxStaticText(this, wxID_ANY, wxGetTranslation("Data")), 0, dataCellFlags, dataBorder);
    auto* dataRow = new wxBoxSizer(wxHORIZONTAL);
    dataInfoText = new wxStaticText(this, wxID_ANY, "???", wxDefaultPosition, wxDefaultSize, 0, "dataInfo");
    dataRow->Add(dataInfoText, 1, dataCellFlags, dataBorder);
    auto* load = makeNamedButton(this, wxID_ANY, "Load", "load", "Load file to embed.");
    saveButton = makeNamedButton(this, wxID_ANY, "Save", "save", "Save current embeded data to external file.");
    dataRow->Add(load, 0, dataCellFlags, dataBorder);
    dataRow->Add(saveButton, 0, dataCellFlags, dataBorder);
    grid->Add(dataRow, 1, wxEXPAND);
    root->Add(grid, 1, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    acceptButton = makeNamedButton(this, wxID_ANY, "Accept", "accept", "Apply changes and close");
    acceptButton->SetDefault();
    buttons->Add(acceptButton, 0, wxALL, dataBorder);
    buttons->Add(makeNamedButton(this, wxID_CANCEL, "Cancel", "cancel", "Close without saving changes"), 0, wxALL,
                 dataBorder);
    root->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL);
    SetSizerAndFit(root);
    load->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onLoad(); });
    saveButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onSave(); });
    acceptButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onAccept(); });
    refitOnEachShow(*this);
    setWindowIcon(this);
}

void TDataHeaderDlg::setSession()
{
    fileNameCtrl->ChangeValue(str2wx(record.subFile->name));
    updateDataInfo(false);
}

TWideString TDataHeaderDlg::modelFolder() const
{
    const TLDFile* file = record.subFile->file;
    return file ? file->folder : TWideString();
}

bool TDataHeaderDlg::updateDataInfo(bool chosen)
{
    int64_t bytes = 0;
    int64_t encoded = 0;
    if (!chosen) {
        int decoded = 0;
        int characters = 0;
        record.subFile->getDecodedDataSize(decoded, characters);
        bytes = decoded;
        encoded = characters;
    } else if (!newDataPath.isEmpty()) {
        if (!fileExists(newDataPath.toUTF8())) {
            if (envMan) envMan->showFileReadError(newDataPath);
            return false;
        }
        bytes = getFileSize(newDataPath.toUTF8());
        encoded = encodedSize(bytes);
    }
    dataInfoText->SetLabel(str2wx(sizeLine(bytes, encoded)));
    Layout();
    return true;
}

void TDataHeaderDlg::onLoad()
{
    if (!envMan) return;
    const TWideString start = newDataPath.isEmpty() ? modelFolder() : extractFileDir(newDataPath, true);
    if (!envMan->runFileOpenDlg(TWideString("Select the file you that to embed in this data subfile."), start,
                                TWideString(dataFilter), newDataPath)) {
        return;
    }
    if (!updateDataInfo(true)) return;
    newDataPending = true;
    // What "Save" would write is about to be replaced.
    saveButton->Disable();
}

void TDataHeaderDlg::onSave()
{
    if (!envMan) return;
    TWideString path = modelFolder() + extractFileName(wx2str(fileNameCtrl->GetValue()));
    if (!envMan->runFileSaveDlg(TWideString("Save embedded data to file."), TWideString(), path)) return;
    if (!record.subFile->saveDataToFile(path)) envMan->showFileWriteError(path);
}

void TDataHeaderDlg::onAccept()
{
    TSubFileHeaderProps props;
    props.fileName = wx2str(fileNameCtrl->GetValue());
    TWideString stored = props.fileName;
    stored.replaceChar(L'/', L'\\');
    if (!record.subFile->isSubFileNameFree(stored)) {
        if (envMan) envMan->runMessage(TWideString(dataUniqueNameText), TWideString("Message"));
        return;
    }
    if (newDataPending && !record.subFile->setDataFromFile(newDataPath)) {
        if (envMan) envMan->showFileReadError(newDataPath);
        return;
    }
    if (!record.apply || !record.apply(props)) return;
    accepted = true;
    if (IsModal()) EndModal(wxID_OK);
}
