// envMan's launchers of the line property dialogs: one per line kind with
// editable properties, each a caption and the page of its kind over the
// common launcher.
#include "app/shell/env_manager.h"

#include <memory>

#include "app/dialogs/items/line_props_dlg.h"
#include "app/dialogs/kit/modal_scope.h"
#include "app/shell/main_frame.h"
#include "base/logger.h"
#include "ldraw/lines/ld_geo_line.h"

bool TEnvManager::runLinePropsDlg(TLDLine* line, TEditManagerSession* session, const TWideString& caption,
                                  const char* pageTitle)
{
    if (!line) return false;
    if (!mainFrame) {
        logText(nullptr, logLevelWarning, "No main window to show the line property dialog on.");
        return false;
    }
    TModalScope modal(*this);
    // Destroyed on leaving, as a dialog run modally on the stack would be.
    auto dialog = std::unique_ptr<TLinePropsDlg, void (*)(TLinePropsDlg*)>(
        new TLinePropsDlg(mainFrame, caption, line, session), [](TLinePropsDlg* shown) { shown->Destroy(); });
    dialog->buildKindPage(pageTitle);
    return dialog->runModal();
}

bool TEnvManager::runStepPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    return runLinePropsDlg(line, session, TWideString("Step properties"), "Step");
}

bool TEnvManager::runCategoryPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    return runLinePropsDlg(line, session, TWideString("Category line properties"), "Category");
}

bool TEnvManager::runKeywordsPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    return runLinePropsDlg(line, session, TWideString("Keywords line properties"), "Keywords");
}

bool TEnvManager::runCommentPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    return runLinePropsDlg(line, session, TWideString("Comment line properties"), "Comment");
}

bool TEnvManager::runColourPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    return runLinePropsDlg(line, session, TWideString("Colour properties"), "Colour");
}

bool TEnvManager::runHistoryPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    return runLinePropsDlg(line, session, TWideString("History line properties"), "History");
}

bool TEnvManager::runTexMapPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    return runLinePropsDlg(line, session, TWideString("Texture map properties"), "Texture map");
}

bool TEnvManager::runMirrorInfoPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    return runLinePropsDlg(line, session, TWideString("Mirror info properties"), "Mirror info");
}

bool TEnvManager::runAvatarPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    return runLinePropsDlg(line, session, TWideString("Avatar properties"), "Avatar");
}

bool TEnvManager::runThemePropsDlg(TLDLine* line, TEditManagerSession* session)
{
    return runLinePropsDlg(line, session, TWideString("Theme line properties"), "Theme");
}

bool TEnvManager::runHintsPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    return runLinePropsDlg(line, session, TWideString("Hints properties"), "Hints");
}

bool TEnvManager::runMetaPropsDlg(TLDLine* line, TEditManagerSession* session, const TWideString& title)
{
    return runLinePropsDlg(line, session, title, "Value");
}

bool TEnvManager::runBufExchgPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    return runLinePropsDlg(line, session, TWideString("Buffer exchange properties"), "Buffer exchange");
}

bool TEnvManager::runAuthorPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    return runLinePropsDlg(line, session, TWideString("Author line properties"), "Author");
}

bool TEnvManager::runLicensePropsDlg(TLDLine* line, TEditManagerSession* session)
{
    return runLinePropsDlg(line, session, TWideString("License line properties"), "License");
}

bool TEnvManager::runPreviewPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    return runLinePropsDlg(line, session, TWideString("Preivew properties"), "Preview");
}

// The caption names the line's type ("Conditional line properties").
bool TEnvManager::runGeometryLinePropsDlg(TLDLine* line, TEditManagerSession* session)
{
    TWideString typeName;
    if (const auto* geometry = dynamic_cast<const TLDGeoLine*>(line)) geometry->getTypeName(typeName);
    return runLinePropsDlg(line, session, typeName + TWideString(" properties"), "Geometry");
}
