/*
 * Lists the editing sessions that have a sub-file, one row each, sorted by label. The constructor
 * hands the base menu two sets of channels, one that calls for new rows and one that only needs
 * the present rows shown anew. Each build drops all rows and reads the sessions again.
 */
#include "menu/session_list_menu.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/hub_channel.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/ld_sub_file.h"
#include "menu/menu_vocabulary.h"
#include "menu/session_menu_item.h"

namespace {

// Sessions opened, closed or renamed rebuild; a new current session recolours.
const std::vector<int> sessionRebuildOn = {hubChannelMainSubFileChanged, hubChannelSubFileDeleted,
                                          hubChannelHeaderChanged, hubChannelSessionCreated, hubChannelSessionClosed};
const std::vector<int> sessionRelayoutOn = {hubChannelCurSessionChanged};

}  // namespace

TSessionListMenu::TSessionListMenu(TMenuItem* parent)
    : TDynamicMenu(miNone, parent, sessionRebuildOn, sessionRelayoutOn, defaultMenuMaxRows)
{
}

void TSessionListMenu::build()
{
    // Cleared before the manager is checked, so without one the list ends up empty rather than
    // stale.
    clearChildren(0);
    if (!editMan) return;
    // Each label is fetched once, so a row shows the same text it was sorted by.
    std::vector<std::pair<TWideString, TLDSubFile*>> rows;
    for (TEditManagerSession* session : editMan->sessions) {
        if (!session || !session->subFile) continue;
        rows.emplace_back(session->subFile->getListLabel(false, false), session->subFile);
    }
    // Sessions with equal labels keep their order in the edit manager.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first.compareNatural(b.first) < 0; });
    for (const auto& [label, subFile] : rows) addChild(std::make_unique<TSessionMenuItem>(subFile, label, this));
}

TWideString TSessionListMenu::getCaption() const { return TWideString("Change current session"); }
TWideString TSessionListMenu::getHint() const { return TWideString("Switch to a different subfile session."); }
