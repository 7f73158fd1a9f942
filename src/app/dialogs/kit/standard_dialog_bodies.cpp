/*
 * Answers the standard boxes from a script or shows them through the toolkit. Each function asks
 * activeScriptedAnswers first and toolkitCanShow only without a script, so a scripted run builds
 * no toolkit window. The input, file and folder functions share scriptedValue, while the message
 * and confirm boxes read the button themselves. Only the save function loops, until its name test
 * accepts or the dialog is cancelled.
 */
#include "app/dialogs/kit/standard_dialog_bodies.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include <memory>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/shell/main_frame.h"
#include "app/shell/save_name_test.h"
#include "base/path_utils.h"

namespace {

// Gives the same codes as confirmCodeOfId, so callers of showConfirm see no difference between a
// scripted and a real answer. The words must match exactly; anything else becomes caOther.
int confirmCodeOfButton(const std::string& button)
{
    if (button == "yes") return caYes;
    if (button == "no") return caNo;
    if (button == "cancel") return caCancel;
    if (button == "ok") return caOk;
    return caOther;
}

int confirmCodeOfId(int id)
{
    switch (id) {
    case wxID_YES:
        return caYes;
    case wxID_NO:
        return caNo;
    case wxID_CANCEL:
        return caCancel;
    case wxID_OK:
        return caOk;
    default:
        return caOther;
    }
}

// The value of an "ok" answer into out; false for any other answer. preset
// is what the dialog would open with.
bool scriptedValue(TScriptedAnswers& script, const char* kind, const TWideString& title, const TWideString& text,
                   const TWideString& preset, TWideString& out)
{
    TScriptedAnswer answer;
    // take comes first, so the question is recorded and an entry used up even when the button
    // turns out not to be "ok"; out then keeps its old content.
    if (!script.take(kind, title, text, answer, preset) || answer.button != "ok") return false;
    out = TWideString(answer.value, true);
    return true;
}

// A chosen name without an extension gets the default one.
void addDefaultExt(TWideString& path, const TWideString& defExt)
{
    // Only the file name is tested, so a dot in a folder name does not count as an extension. The
    // name house becomes house.ldr with either "ldr" or ".ldr" as the default, while house.dat
    // stays as it is.
    if (defExt.isEmpty() || !extractFileExt(extractFileName(path)).isEmpty()) return;
    if (!defExt.startsWith(".")) path += TWideString(".");
    path += defExt;
}

}  // namespace

bool showMessageBox(const TWideString& message, const TWideString& title, bool withCancel)
{
    if (TScriptedAnswers* script = activeScriptedAnswers()) {
        TScriptedAnswer answer;
        return script->take("message", title, message, answer) && answer.button == "ok";
    }
    if (!toolkitCanShow("message")) return false;
    wxMessageDialog box(mainFrame, str2wx(message), str2wx(title), wxOK | wxCENTRE | (withCancel ? wxCANCEL : 0));
    return box.ShowModal() == wxID_OK;
}

int showConfirm(const TWideString& title, const TWideString& message, bool withCancel)
{
    if (TScriptedAnswers* script = activeScriptedAnswers()) {
        TScriptedAnswer answer;
        // Without a usable answer the result is the mildest one the caller offered: caCancel if
        // there was a cancel button, else caNo, and never caYes. The same holds below when no
        // toolkit runs.
        if (!script->take("confirm", title, message, answer)) return withCancel ? caCancel : caNo;
        return confirmCodeOfButton(answer.button);
    }
    if (!toolkitCanShow("confirm")) return withCancel ? caCancel : caNo;
    wxMessageDialog box(mainFrame, str2wx(message), str2wx(title),
                        wxYES_NO | wxCENTRE | wxICON_QUESTION | (withCancel ? wxCANCEL : 0));
    return confirmCodeOfId(box.ShowModal());
}

bool showTextInput(wxWindow* parent, const TWideString& message, const TWideString& title, TWideString& text)
{
    if (TScriptedAnswers* script = activeScriptedAnswers()) {
        // text is both the preset and the result; take has recorded the preset before
        // scriptedValue writes the answer over it.
        return scriptedValue(*script, "input", title, message, text, text);
    }
    if (!toolkitCanShow("input")) return false;
    wxTextEntryDialog entry(parent, str2wx(message), str2wx(title), str2wx(text), wxOK | wxCANCEL | wxCENTRE);
    if (entry.ShowModal() != wxID_OK) return false;
    text = wx2str(entry.GetValue());
    return true;
}

bool showFileOpenDialog(const TWideString& message, const TWideString& startFolder, const TWideString& filter,
                        TWideString& path)
{
    if (TScriptedAnswers* script = activeScriptedAnswers()) {
        // The folder the dialog would open in is what a user sees first.
        return scriptedValue(*script, "open", message, filter, startFolder, path);
    }
    if (!toolkitCanShow("file open")) return false;
    // Only the name is proposed; the folder comes from startFolder, even when path has one of its
    // own.
    const TWideString defaultName = path.isEmpty() ? TWideString() : extractFileName(path);
    wxFileDialog dialog(mainFrame, str2wx(message), str2wx(startFolder), str2wx(defaultName), str2wx(filter),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition, wxDefaultSize, "wxFileDialog");
    if (dialog.ShowModal() != wxID_OK) return false;
    path = wx2str(dialog.GetPath());
    return true;
}

bool showFileSaveDialog(const TWideString& message, const TWideString& defExt, TWideString& path,
                        TSaveNameTest* test)
{
    TScriptedAnswers* script = activeScriptedAnswers();
    if (!script && !toolkitCanShow("file save")) return false;
    std::unique_ptr<wxFileDialog> dialog;
    if (!script) {
        // Built once and shown again after each refused name. wxFD_CHANGE_DIR makes the chosen
        // file's folder the working directory of the process, which affects relative paths used
        // later.
        dialog = std::make_unique<wxFileDialog>(mainFrame, str2wx(message), str2wx(extractFileDir(path, false)),
                                                str2wx(extractFileName(path)), wxString(),
                                                wxFD_SAVE | wxFD_CHANGE_DIR, wxDefaultPosition, wxDefaultSize,
                                                "wxFileDialog");
    }
    while (true) {
        TWideString chosen = path;
        if (script) {
            if (!scriptedValue(*script, "save", message, defExt, path, chosen)) return false;
        } else {
            if (dialog->ShowModal() != wxID_OK) return false;
            chosen = wx2str(dialog->GetPath());
        }
        // Done before the test, so that the test judges the full name that the caller will get.
        addDefaultExt(chosen, defExt);
        // Stored before the test, so a refused name is the preset of the next scripted question.
        // It also means that path holds the last name tried when the user then cancels and the
        // result is false.
        path = chosen;
        // Without a test the first chosen name is final.
        if (!test || test->accept(path)) return true;
        // Puts the refused name, with any added extension, back into the dialog for the user to
        // change; a scripted run has no dialog here.
        if (dialog) dialog->SetFilename(str2wx(extractFileName(path)));
    }
}

bool showFolderDialog(const TWideString& message, const TWideString& startFolder, TWideString& folder)
{
    TWideString chosen;
    if (TScriptedAnswers* script = activeScriptedAnswers()) {
        if (!scriptedValue(*script, "folder", message, TWideString(), startFolder, chosen)) return false;
    } else {
        if (!toolkitCanShow("folder")) return false;
        chosen = wx2str(wxDirSelector(str2wx(message), str2wx(startFolder),
                                      wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, wxDefaultPosition, nullptr));
    }
    // wxDirSelector returns an empty string when the user cancels, so this one test covers that
    // case and a scripted "folder ok" without a path. folder is written only after it and keeps
    // its value on a cancel.
    if (chosen.isEmpty()) return false;
    chosen.fixDir(true, true);
    folder = chosen;
    return true;
}
