#include "app/dialogs/items/props_dlg_registration.h"

#include "app/shell/env_manager.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/props_dlg_registry.h"

namespace {

// One runner per dialog of the environment manager.
template <bool (TEnvManager::*run)(TLDLine*, TEditManagerSession*)>
bool runOnEnv(TLDLine* line, TEditManagerSession* session)
{
    return envMan && (envMan->*run)(line, session);
}

bool runMetaOnEnv(TLDLine* line, TEditManagerSession* session, const TWideString& title)
{
    return envMan && envMan->runMetaPropsDlg(line, session, title);
}

void showMessageOnEnv(const TWideString& text)
{
    if (envMan) envMan->runMessage(text, TWideString());
}

struct TKindDialog {
    TLDItemKind kind;
    TPropsDlgRunner runner;
};

// Kinds of one class share its dialog (the four geometry lines, the history
// remarks, both steps, both buffer exchanges, both markers); of the TEXMAP
// methods only those that take a texture have one; the snap metas share
// the launcher that picks the dialog of their kind, the flexible part metas
// theirs.
constexpr TKindDialog kindDialogs[] = {
    {ikTheme, runOnEnv<&TEnvManager::runThemePropsDlg>},
    {ikCategory, runOnEnv<&TEnvManager::runCategoryPropsDlg>},
    {ikAuthor, runOnEnv<&TEnvManager::runAuthorPropsDlg>},
    {ikLicense, runOnEnv<&TEnvManager::runLicensePropsDlg>},
    {ikHistoryComment, runOnEnv<&TEnvManager::runHistoryPropsDlg>},
    {ikHistoryInitialOfficial, runOnEnv<&TEnvManager::runHistoryPropsDlg>},
    {ikHistoryInitialUnofficial, runOnEnv<&TEnvManager::runHistoryPropsDlg>},
    {ikHistoryMadeOfficial, runOnEnv<&TEnvManager::runHistoryPropsDlg>},
    {ikPreview, runOnEnv<&TEnvManager::runPreviewPropsDlg>},
    {ikKeywords, runOnEnv<&TEnvManager::runKeywordsPropsDlg>},
    {ikStep, runOnEnv<&TEnvManager::runStepPropsDlg>},
    {ikRotStep, runOnEnv<&TEnvManager::runStepPropsDlg>},
    {ikComment, runOnEnv<&TEnvManager::runCommentPropsDlg>},
    {ikBufExchgStore, runOnEnv<&TEnvManager::runBufExchgPropsDlg>},
    {ikBufExchgRetrieve, runOnEnv<&TEnvManager::runBufExchgPropsDlg>},
    {ikColour, runOnEnv<&TEnvManager::runColourPropsDlg>},
    {ikAvatar, runOnEnv<&TEnvManager::runAvatarPropsDlg>},
    {ikEdge, runOnEnv<&TEnvManager::runGeometryLinePropsDlg>},
    {ikTriangle, runOnEnv<&TEnvManager::runGeometryLinePropsDlg>},
    {ikQuad, runOnEnv<&TEnvManager::runGeometryLinePropsDlg>},
    {ikConLine, runOnEnv<&TEnvManager::runGeometryLinePropsDlg>},
    {ikRef, runOnEnv<&TEnvManager::runRefPropsDlg>},
    {ikTexMapStart, runOnEnv<&TEnvManager::runTexMapPropsDlg>},
    {ikTexMapNext, runOnEnv<&TEnvManager::runTexMapPropsDlg>},
    {ikMirrorInfo, runOnEnv<&TEnvManager::runMirrorInfoPropsDlg>},
    {ikHints, runOnEnv<&TEnvManager::runHintsPropsDlg>},
    {ikMarker, runOnEnv<&TEnvManager::runMarkerPropsDlg>},
    {ikMarkerTemp, runOnEnv<&TEnvManager::runMarkerPropsDlg>},
    {ikSnapCyl, runOnEnv<&TEnvManager::runSnapMetaPropsDlg>},
    {ikSnapClp, runOnEnv<&TEnvManager::runSnapMetaPropsDlg>},
    {ikSnapFgr, runOnEnv<&TEnvManager::runSnapMetaPropsDlg>},
    {ikSnapGen, runOnEnv<&TEnvManager::runSnapMetaPropsDlg>},
    {ikSnapIncl, runOnEnv<&TEnvManager::runSnapMetaPropsDlg>},
    {ikSnapClear, runOnEnv<&TEnvManager::runSnapMetaPropsDlg>},
    {ikPathPoint, runOnEnv<&TEnvManager::runFlexMetaPropsDlg>},
    {ikPathPointAlt, runOnEnv<&TEnvManager::runFlexMetaPropsDlg>},
    {ikPathSkin, runOnEnv<&TEnvManager::runFlexMetaPropsDlg>},
    {ikPathAnchor, runOnEnv<&TEnvManager::runFlexMetaPropsDlg>},
    {ikSpringPoint, runOnEnv<&TEnvManager::runFlexMetaPropsDlg>},
    {ikSpringAnchor, runOnEnv<&TEnvManager::runFlexMetaPropsDlg>},
    {ikSpringSection, runOnEnv<&TEnvManager::runFlexMetaPropsDlg>},
};

}  // namespace

void registerPropsDlgs()
{
    for (const TKindDialog& dialog : kindDialogs) registerPropsDlg(dialog.kind, dialog.runner);
    registerMetaPropsDlg(runMetaOnEnv);
    registerLineMessage(showMessageOnEnv);
}
