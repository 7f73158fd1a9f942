// TEnvManager: the dialog gateway, its standard dialogs, notices and the
// modal lock.
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <cstdio>
#include <memory>

#include "app/dialogs/kit/choice_dlg.h"
#include "app/dialogs/kit/list_dlg.h"
#include "app/dialogs/kit/modal_scope.h"
#include "app/dialogs/kit/notice_dlg.h"
#include "app/dialogs/kit/progress_dlg.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/standard_dialog_bodies.h"
#include "app/dialogs/kit/text_view_dlg.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/dialogs/library/file_reload_dlg.h"
#include "app/dialogs/export/collada_export_dlg.h"
#include "app/dialogs/export/gltf_export_dlg.h"
#include "app/dialogs/export/opengl_export_dlg.h"
#include "app/dialogs/export/povray_export_dlg.h"
#include "app/gl/gl_canvas.h"
#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "app/shell/notices.h"
#include "app/shell/save_name_test.h"
#include "base/file_utils.h"
#include "base/logger.h"
#include "base/path_utils.h"
#include "base/text_helpers.h"

namespace {

TWideString orDefault(const TWideString& title, const char* fallback)
{
    return title.isEmpty() ? TWideString(fallback) : title;
}

}  // namespace

bool TSaveNameTest::accept(const TWideString& path)
{
    return envMan && envMan->checkSaveFileName(path);
}

void TEnvManager::enterModal()
{
    // No drag may outlive the dialog: its button release goes to the dialog.
    endDragsForModal();
    modalCount++;
}

void TEnvManager::endModal()
{
    if (modalCount <= 0) {
        logOutOfSync("TEnvManager::endModal");
        return;
    }
    if (--modalCount == 0) leaveModal();
}

void TEnvManager::leaveModal()
{
    refresh(-1);
    if (!glCanvas) return;
    // Buttons pressed or released while the dialog had the pointer are not
    // the canvas's.
    glCanvas->clearHeldButtons();
    glCanvas->SetFocus();
}

bool TEnvManager::runMessage(const TWideString& text, const TWideString& title, bool withCancel)
{
    TModalScope lock(*this);
    return showMessageBox(text, orDefault(title, "Message"), withCancel);
}

int TEnvManager::runConfirm(const TWideString& title, const TWideString& text, int withCancel, bool* shiftHeld)
{
    TModalScope lock(*this);
    const int answer = showConfirm(orDefault(title, "Confirm"), text, withCancel == 1);
    if (shiftHeld) *shiftHeld = wxTheApp && !activeScriptedAnswers() && wxGetKeyState(WXK_SHIFT);
    return answer;
}

bool TEnvManager::runInput(TWideString& text, const TWideString& message, const TWideString& title)
{
    if (!mainFrame) return false;
    TModalScope lock(*this);
    return showTextInput(mainFrame, message, orDefault(title, "Input"), text);
}

bool TEnvManager::runInput(double& value, const TWideString& message, const TWideString& title)
{
    constexpr int presetDecimals = 3;
    TWideString text(value, presetDecimals, true, true);
    if (!runInput(text, message, title)) return false;
    value = text.toDouble(0.0);
    return true;
}

bool TEnvManager::runInput(int& value, const TWideString& message, const TWideString& title)
{
    TWideString text(value);
    if (!runInput(text, message, title)) return false;
    value = text.toInt(0);
    return true;
}

int TEnvManager::runChoice(const TWideString& title, const TWideString& message, const TWideStringList& options,
                           const TWideStringList* descriptions, int preset)
{
    TModalScope lock(*this);
    return TChoiceDlg::execute(mainFrame, orDefault(title, "Choice"), message, options, descriptions, preset);
}

void TEnvManager::showFileReadError(const TWideString& path)
{
    runMessage(TWideString(strFormat("Could not open or read from file \"%s\".", path.toUTF8().c_str()), true));
}

void TEnvManager::showFileWriteError(const TWideString& path)
{
    runMessage(TWideString(strFormat("Could not open or write to file \"%s\".", path.toUTF8().c_str()), true));
}

void TEnvManager::showStartupMessage(const TWideString& text)
{
    if (TScriptedAnswers* script = activeScriptedAnswers()) {
        TScriptedAnswer answer;
        script->take("startup", TWideString("Message"), text, answer);
        return;
    }
    if (!wxTheApp) {
        // Nothing can show a box: the text must still reach the user.
        std::fprintf(stderr, "%s\n", text.toUTF8().c_str());
        return;
    }
    wxMessageBox(str2wx(text), wxGetTranslation("Message"), wxOK, nullptr);
}

bool TEnvManager::runFileOpenDlg(const TWideString& message, const TWideString& startFolder,
                                 const TWideString& filter, TWideString& path)
{
    TModalScope lock(*this);
    return showFileOpenDialog(message, startFolder, filter, path);
}

bool TEnvManager::runFileSaveDlg(const TWideString& message, const TWideString& defExt, TWideString& path,
                                 TSaveNameTest* test)
{
    TModalScope lock(*this);
    std::unique_ptr<TSaveNameTest> defaultTest;
    if (!test) {
        defaultTest = std::make_unique<TSaveNameTest>();
        test = defaultTest.get();
    }
    return showFileSaveDialog(message, defExt, path, test);
}

bool TEnvManager::runFolderDlg(const TWideString& message, const TWideString& startFolder, TWideString& folder)
{
    TModalScope lock(*this);
    return showFolderDialog(message, startFolder, folder);
}

bool TEnvManager::runNagMsg(int id)
{
    bool answer = false;
    if (appEnv && appEnv->getNagAnswer(id, answer)) return answer;
    if (id == nagMsgNone) return true;
    if (id < 0 || id > nagMsgNone) {
        logOutOfSync("TEnvManager::runNagMsg");
        return false;
    }
    TModalScope lock(*this);
    bool dontAsk = false;
    answer = TNoticeDlg::execute(mainFrame, TWideString(nagMsgTexts[id]), TWideString(), TWideString("Notice"),
                                 nagMsgKinds[id], dontAsk);
    // A note has nothing to refuse: however it was closed, the action goes on,
    // as it does once the note is switched off.
    if (nagMsgKinds[id] == nmkNote) answer = true;
    // The answer is kept whatever it was: a notice switched off with Cancel
    // must go on cancelling, never proceed unasked.
    if (appEnv) appEnv->storeNagAnswer(id, answer, dontAsk);
    return answer;
}

bool TEnvManager::checkFileName(const TWideString& name)
{
    TWideString trimmed = name;
    trimmed.trim();
    if (trimmed == name) return true;
    runMessage(TWideString("File names should not have leading and/or trailing white-space."));
    return false;
}

bool TEnvManager::checkSaveFileName(const TWideString& name, bool askOverwrite)
{
    // A file saved under such a name could not be opened again: the command
    // line and drops refuse it by the same test.
    if (hasControlChars(name)) {
        runMessage(TWideString("File names must not contain control characters."));
        return false;
    }
    // The blanks that matter are those around the file's own name, which
    // the full path hides behind its folder.
    if (!checkFileName(name) || !checkFileName(extractFileName(name))) return false;
    if (name.isEmpty()) return false;
    if (!askOverwrite || !fileExists(name.toUTF8())) return true;
    return runConfirm(TWideString("Confirm"), TWideString("File exists, overwrite?")) == answerYes;
}

bool TEnvManager::runListDlg(const TWideStringList& messages, const TWideString& title, bool modal,
                             const std::function<void(void*)>& pick)
{
    TModalScope lock(*this);
    return TListDlg::run(mainFrame, title, messages, modal, pick);
}

bool TEnvManager::runFileReloadDlg(const std::vector<TFileChangeHandler*>& pending)
{
    TModalScope lock(*this);
    return TFileReloadDlg::execute(mainFrame, pending);
}

TProgressDlg* TEnvManager::createProgressDlg() { return new TProgressDlg(); }

void TEnvManager::runTextViewDlg(const TWideStringList& lines, const TWideString& caption)
{
    TModalScope lock(*this);
    // The viewer stays open beside the main window.
    TTextViewDlg::execute(mainFrame, lines, caption, false);
}

bool TEnvManager::runOpenGLExportDlg(TOpenGLExportDlgRecord& options)
{
    TModalScope lock(*this);
    return TOpenGLExportDlg::execute(mainFrame, options);
}

bool TEnvManager::runPovRayExportDlg(TPovRayExportDlgRecord& options, TExportDlgView* view)
{
    TModalScope lock(*this);
    return TPovRayExportDlg::execute(mainFrame, options, view);
}

bool TEnvManager::runColladaExportDlg(TTemplateExportDlgRecord& options)
{
    TModalScope lock(*this);
    return TColladaExportDlg::execute(mainFrame, options);
}

bool TEnvManager::runGlTfExportDlg(TGlTfExportDlgRecord& options)
{
    TModalScope lock(*this);
    return TGlTfExportDlg::execute(mainFrame, options);
}
