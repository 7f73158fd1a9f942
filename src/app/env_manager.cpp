/*
 * Gives the virtual runners their do-nothing defaults, so callers can go through envMan without a
 * GUI shell. Arguments are left untouched, which means an output such as a folder or choice counts
 * only after a true answer.
 */
#include "app/env_manager.h"

#include "app/progress_dlg.h"

// Starts out null, so callers test it before use, as the include dialog does before its message.
TEnvManager* envMan = nullptr;

void TEnvManager::watchPath(const TWideString&, bool, bool) {}
void TEnvManager::refresh(int) {}
void TEnvManager::runMessage(const TWideString&, const TWideString&) {}
// 0 is none of the named answers, so a caller comparing with answerYes takes the question as not
// confirmed.
int TEnvManager::runConfirm(const TWideString&, const TWideString&) { return 0; }
bool TEnvManager::runFolderDialog(const TWideString&, const TWideString&, TWideString&) { return false; }
bool TEnvManager::runChoiceDialog(const TWideString&, const TWideString&, const TWideStringList&, int&)
{
    return false;
}
bool TEnvManager::runShadowCleanupDlg(TShadowCleanupOptions&) { return false; }
// False even when not modal, and pick is not called.
bool TEnvManager::showMessageList(const TWideStringList&, const TWideString&, bool, const std::function<void(void*)>&)
{
    return false;
}
// Even the base hands out a real object, so the caller can report progress without a null test,
// and has to delete it.
TProgressDlg* TEnvManager::createProgressDlg() { return new TProgressDlg(); }
void TEnvManager::runTextView(const TWideStringList&, const TWideString&) {}
// From here on the property runners ignore the line and the session; false tells the caller that
// nothing was edited.
bool TEnvManager::runMetaPropsDlg(TLDLine*, TEditManagerSession*, const TWideString&) { return false; }
bool TEnvManager::runThemePropsDlg(TLDLine*, TEditManagerSession*) { return false; }
bool TEnvManager::runCategoryPropsDlg(TLDLine*, TEditManagerSession*) { return false; }
bool TEnvManager::runAuthorPropsDlg(TLDLine*, TEditManagerSession*) { return false; }
bool TEnvManager::runLicensePropsDlg(TLDLine*, TEditManagerSession*) { return false; }
bool TEnvManager::runHistoryPropsDlg(TLDLine*, TEditManagerSession*) { return false; }
bool TEnvManager::runPreviewPropsDlg(TLDLine*, TEditManagerSession*) { return false; }
bool TEnvManager::runKeywordsPropsDlg(TLDLine*, TEditManagerSession*) { return false; }
bool TEnvManager::runStepPropsDlg(TLDLine*, TEditManagerSession*) { return false; }
bool TEnvManager::runCommentPropsDlg(TLDLine*, TEditManagerSession*) { return false; }
bool TEnvManager::runBufExchgPropsDlg(TLDLine*, TEditManagerSession*) { return false; }
bool TEnvManager::runColourPropsDlg(TLDLine*, TEditManagerSession*) { return false; }
bool TEnvManager::runAvatarPropsDlg(TLDLine*, TEditManagerSession*) { return false; }
bool TEnvManager::runGeoLinePropsDlg(TLDLine*, TEditManagerSession*) { return false; }
bool TEnvManager::runRefPropsDlg(TLDLine*, TEditManagerSession*) { return false; }
bool TEnvManager::runTexMapPropsDlg(TLDLine*, TEditManagerSession*) { return false; }
bool TEnvManager::runMirrorInfoPropsDlg(TLDLine*, TEditManagerSession*) { return false; }
bool TEnvManager::runHintsPropsDlg(TLDLine*, TEditManagerSession*) { return false; }
bool TEnvManager::runMarkerPropsDlg(TLDLine*, TEditManagerSession*) { return false; }
