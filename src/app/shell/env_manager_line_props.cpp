// envMan's launchers of the line property dialogs: one per line kind with
// editable properties, each constructing its kind's page over the main frame
// under the modal lock.
#include "app/shell/env_manager.h"

#include <memory>

#include "app/dialogs/items/line_props_author_dlg.h"
#include "app/dialogs/items/line_props_avatar_dlg.h"
#include "app/dialogs/items/line_props_buf_exchg_dlg.h"
#include "app/dialogs/items/line_props_colour_dlg.h"
#include "app/dialogs/items/line_props_dlg.h"
#include "app/dialogs/items/line_props_geo_dlg.h"
#include "app/dialogs/items/line_props_hints_dlg.h"
#include "app/dialogs/items/line_props_history_dlg.h"
#include "app/dialogs/items/line_props_mirror_info_dlg.h"
#include "app/dialogs/items/line_props_preview_dlg.h"
#include "app/dialogs/items/line_props_step_dlg.h"
#include "app/dialogs/items/line_props_tex_map_dlg.h"
#include "app/dialogs/items/line_props_text_dlg.h"
#include "app/dialogs/kit/modal_scope.h"
#include "app/shell/main_frame.h"
#include "base/logger.h"
#include "ldraw/lines/ld_author_meta_line.h"
#include "ldraw/lines/ld_avatar_meta_line.h"
#include "ldraw/lines/ld_buf_exchg_meta_line.h"
#include "ldraw/lines/ld_colour_meta_line.h"
#include "ldraw/lines/ld_comment_line.h"
#include "ldraw/lines/ld_geo_line.h"
#include "ldraw/lines/ld_history_meta_line.h"
#include "ldraw/lines/ld_keywords_meta_line.h"
#include "ldraw/lines/ld_preview_meta_line.h"
#include "ldraw/lines/ld_step_meta_line.h"
#include "ldraw/lines/ld_tex_map_meta_line.h"
#include "ldraw/lines/ld_text_meta_line.h"
#include "ldraw/lines/vnk_hints_meta_line.h"
#include "ldraw/lines/vnk_mirror_info_meta_line.h"

// Opens the property dialog that fits a line, for one line kind per launcher. A launcher first
// checks the line's class with a dynamic_cast, then asks canShowLineProps for a session and a main
// frame, and last hands runLinePropsDlg a small factory for its dialog. That shared runner holds
// the modal lock, builds the dialog, runs it and destroys it. False comes back both when a
// launcher declines and when the dialog's own run gives false, so callers cannot tell the two
// apart.
bool TEnvManager::canShowLineProps(const TLDLine* line, const TEditManagerSession* session) const
{
    // A missing line or session is declined silently; only the missing main frame is logged.
    if (!line || !session) return false;
    if (mainFrame) return true;
    logText(nullptr, logLevelWarning, "No main window to show the line property dialog on.");
    return false;
}

// Takes a factory instead of a dialog so that construction happens under the lock. The callers
// have checked mainFrame through canShowLineProps before it is passed on as the parent.
bool TEnvManager::runLinePropsDlg(const std::function<TLinePropsDlg*(wxWindow*)>& make)
{
    // Declared before the dialog, so it is released after it: locals go in reverse order, and
    // Destroy is called while the lock still holds.
    TModalScope modal(*this);
    // Destroyed on leaving, as a dialog run modally on the stack would be.
    const auto dialog = std::unique_ptr<TLinePropsDlg, void (*)(TLinePropsDlg*)>(
        make(mainFrame), [](TLinePropsDlg* shown) { shown->Destroy(); });
    // The result is taken before the dialog is destroyed on leaving the scope.
    return dialog->runModal();
}

bool TEnvManager::runStepPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    // The cast gives null for a null line as well as for a line of another class. Either way the
    // launcher returns before canShowLineProps, so nothing is logged.
    auto* step = dynamic_cast<TLDStepMetaLine*>(line);
    if (!step || !canShowLineProps(line, session)) return false;
    // Capturing by reference is enough, because runLinePropsDlg calls the factory before it
    // returns and does not keep it.
    return runLinePropsDlg([&](wxWindow* parent) { return new TStepPropsDlg(parent, step, session); });
}

// Category, theme, license and general meta lines all pass the same class check. The launcher
// called decides the caption and the tpk value, so the caller must know which kind of line it has.
bool TEnvManager::runCategoryPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    // The cast is only a test here: the text dialog takes the line itself, so the typed pointer is
    // not kept.
    if (!dynamic_cast<TLDTextMetaLine*>(line) || !canShowLineProps(line, session)) return false;
    return runLinePropsDlg(
        [&](wxWindow* parent) { return new TTextPropsDlg(parent, TWideString("Category line properties"), tpkCategory, line, session); });
}

bool TEnvManager::runKeywordsPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    // Keywords have a class of their own, so a plain text meta line is declined here although both
    // kinds use the same dialog class.
    if (!dynamic_cast<TLDKeywordsMetaLine*>(line) || !canShowLineProps(line, session)) return false;
    return runLinePropsDlg(
        [&](wxWindow* parent) { return new TTextPropsDlg(parent, TWideString("Keywords line properties"), tpkKeywords, line, session); });
}

bool TEnvManager::runCommentPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    // A comment line must be of the comment class; the other text launchers check for different
    // classes.
    if (!dynamic_cast<TLDCommentLine*>(line) || !canShowLineProps(line, session)) return false;
    return runLinePropsDlg(
        [&](wxWindow* parent) { return new TTextPropsDlg(parent, TWideString("Comment line properties"), tpkComment, line, session); });
}

bool TEnvManager::runColourPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    // The typed pointer is kept because this dialog's constructor is given the colour line and not
    // the general one.
    auto* colour = dynamic_cast<TLDColourMetaLine*>(line);
    if (!colour || !canShowLineProps(line, session)) return false;
    return runLinePropsDlg([&](wxWindow* parent) { return new TColourPropsDlg(parent, colour, session); });
}

bool TEnvManager::runHistoryPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    auto* history = dynamic_cast<TLDHistoryMetaLine*>(line);
    if (!history || !canShowLineProps(line, session)) return false;
    return runLinePropsDlg([&](wxWindow* parent) { return new THistoryPropsDlg(parent, history, session); });
}

bool TEnvManager::runTexMapPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    // The class is checked before the main frame, so a line of another kind never causes the
    // warning about a missing window.
    auto* texMap = dynamic_cast<TLDTexMapMetaLine*>(line);
    if (!texMap || !canShowLineProps(line, session)) return false;
    return runLinePropsDlg([&](wxWindow* parent) { return new TTexMapPropsDlg(parent, texMap, session); });
}

bool TEnvManager::runMirrorInfoPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    auto* mirror = dynamic_cast<TVNKMirrorInfoMetaLine*>(line);
    if (!mirror || !canShowLineProps(line, session)) return false;
    return runLinePropsDlg([&](wxWindow* parent) { return new TMirrorInfoPropsDlg(parent, mirror, session); });
}

bool TEnvManager::runAvatarPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    auto* avatar = dynamic_cast<TLDAvatarMetaLine*>(line);
    if (!avatar || !canShowLineProps(line, session)) return false;
    return runLinePropsDlg([&](wxWindow* parent) { return new TAvatarPropsDlg(parent, avatar, session); });
}

bool TEnvManager::runThemePropsDlg(TLDLine* line, TEditManagerSession* session)
{
    // The same test as for a category line, so a category line passed here would be shown under
    // the theme caption.
    if (!dynamic_cast<TLDTextMetaLine*>(line) || !canShowLineProps(line, session)) return false;
    return runLinePropsDlg(
        [&](wxWindow* parent) { return new TTextPropsDlg(parent, TWideString("Theme line properties"), tpkTheme, line, session); });
}

bool TEnvManager::runHintsPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    auto* hints = dynamic_cast<TVNKHintsMetaLine*>(line);
    if (!hints || !canShowLineProps(line, session)) return false;
    return runLinePropsDlg([&](wxWindow* parent) { return new THintsPropsDlg(parent, hints, session); });
}

// The general form of the text launchers: the caller supplies the caption, and tpkValue replaces
// the kind that the others fix.
bool TEnvManager::runMetaPropsDlg(TLDLine* line, TEditManagerSession* session, const TWideString& title)
{
    if (!dynamic_cast<TLDTextMetaLine*>(line) || !canShowLineProps(line, session)) return false;
    // The title is captured by reference too and has to last only until the dialog is constructed,
    // which happens within this call.
    return runLinePropsDlg(
        [&](wxWindow* parent) { return new TTextPropsDlg(parent, title, tpkValue, line, session); });
}

bool TEnvManager::runBufExchgPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    auto* exchange = dynamic_cast<TLDBufExchgMetaLine*>(line);
    if (!exchange || !canShowLineProps(line, session)) return false;
    return runLinePropsDlg([&](wxWindow* parent) { return new TBufExchgPropsDlg(parent, exchange, session); });
}

bool TEnvManager::runAuthorPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    auto* author = dynamic_cast<TLDAuthorMetaLine*>(line);
    if (!author || !canShowLineProps(line, session)) return false;
    return runLinePropsDlg([&](wxWindow* parent) { return new TAuthorPropsDlg(parent, author, session); });
}

bool TEnvManager::runLicensePropsDlg(TLDLine* line, TEditManagerSession* session)
{
    // The check does not look for a license as such; a text meta line of another purpose passes
    // too.
    if (!dynamic_cast<TLDTextMetaLine*>(line) || !canShowLineProps(line, session)) return false;
    return runLinePropsDlg(
        [&](wxWindow* parent) { return new TTextPropsDlg(parent, TWideString("License line properties"), tpkLicense, line, session); });
}

bool TEnvManager::runPreviewPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    auto* preview = dynamic_cast<TLDPreviewMetaLine*>(line);
    if (!preview || !canShowLineProps(line, session)) return false;
    return runLinePropsDlg([&](wxWindow* parent) { return new TPreviewPropsDlg(parent, preview, session); });
}

// The caption names the line's type ("Conditional line properties").
bool TEnvManager::runGeometryLinePropsDlg(TLDLine* line, TEditManagerSession* session)
{
    // A cast to a base class succeeds for the classes derived from it, so this one launcher serves
    // each line type built on TLDGeoLine.
    auto* geometry = dynamic_cast<TLDGeoLine*>(line);
    if (!geometry || !canShowLineProps(line, session)) return false;
    // No caption is passed, unlike with the text dialogs; the dialog has the line itself to take
    // it from.
    return runLinePropsDlg([&](wxWindow* parent) { return new TGeoLinePropsDlg(parent, geometry, session); });
}
