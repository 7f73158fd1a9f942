/*
 * Builds a list of bin items from the parts in use and decides for each notification whether that
 * list still holds. Reading the options derives the flags that onEvent and onStep test.
 * refreshContent feeds every use to offer, which runs the rules and then adds an item or merges
 * the use into one. The handlers leave the items alone: they mark the content stale or raise
 * changeCount, and while the mark stands further notifications are ignored.
 */
#include "bins/part_bin_overview_group.h"

#include "app/gl/gl_win.h"
#include "app/shell/env_manager.h"
#include "app/shell/session_host.h"
#include "base/event.h"
#include "base/event_hub.h"
#include "base/ini_key_list.h"
#include "base/wide_string_list.h"
#include "bins/part_bin_bom_item.h"
#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_group_file.h"
#include "bins/part_bin_rule_current.h"
#include "bins/part_bin_rule_usage.h"
#include "bins/part_bin_view.h"
#include "bins/part_bin_view_state.h"
#include "bins/part_bin_vocabulary.h"
#include "edit/edit_manager.h"
#include "edit/mutation_list.h"
#include "edit/mutation_list_event.h"
#include "edit/session_event.h"
#include "ldraw/documents/part_usage_list.h"
#include "ldraw/documents/sub_file_event.h"
#include "library/ld_event.h"

namespace {

// The notifications besides the undo steps, in the order of subscription.
constexpr int overviewChannels[] = {hubChannelMainSubFileChanged, hubChannelSubFileDeleted,
                                    hubChannelCurSessionChanged, hubChannelSessionCreated,
                                    hubChannelSessionClosed, hubChannelSessionReady,
                                    hubChannelSessionStep, hubChannelRenderDataChanged};

}  // namespace

TPartBinOverviewGroup::TPartBinOverviewGroup(const TWideString& name, const TWideString& binName)
    : TPartBinBasicGroup(name, binName, pbgkOverview), rules(frcUsage, this)
{
    for (int channel : overviewChannels) hubSubscribe(this, channel);
    // Undo steps come as a whole event group instead of single channels, which is why onEvent
    // checks getGroup before it looks at the channel.
    hubSubscribeGroup(this, mutationListEventGroup);
}

// usage is mutable so that this const method can hand it out as a writable source; without an edit
// manager there is none.
TPartBinUsageSource* TPartBinOverviewGroup::usageSource() const { return editMan ? &usage : nullptr; }

bool TPartBinOverviewGroup::optionsIO(TPartBinGroupFile& file, bool load, TLogContext* log)
{
    TPartBinBasicGroup::optionsIO(file, load, log);
    TIniKeyList& keys = file.options();
    keys.boolIO(load, TWideString("showColors"), showColors, false);
    keys.boolIO(load, TWideString("showCounts"), showCounts, false);
    TWideStringList& lines = file.lines("rules");
    if (!load) {
        lines.clear();
        rules.writeLines(lines);
        return true;
    }
    rules.readLines(lines, log);
    // Has to follow readLines, as the flags are taken from the rules just read. Flags left from
    // earlier rules would make onEvent skip notifications the new rules depend on.
    noteRuleScopes();
    rules.warnOfUncountedRules(countsUses(), log);
    return true;
}

// All flags are cleared first and then only raised, so one matching rule is enough. A current rule
// with scope frsTop and area fraStep sets usesSession and usesStep but not usesTree; rules of
// another class set nothing.
void TPartBinOverviewGroup::noteRuleScopes()
{
    usesSession = usesStep = usesTree = usesFullTree = false;
    for (const TPartBinFilterRule* rule : rules.rules) {
        const auto* current = dynamic_cast<const TPartBinCurrentRule*>(rule);
        if (!current) continue;
        usesTree = usesTree || current->scope != frsTop;
        usesFullTree = usesFullTree || current->scope == frsFullTree;
        usesStep = usesStep || current->area == fraStep;
        usesSession = true;
    }
}

void TPartBinOverviewGroup::refreshContent()
{
    items.clear();
    // What is offered is what the bill of materials counts, whatever tree
    // the rules look at: the whole tree would offer the primitives and
    // sub-parts inside every part too, which the model does not use as parts.
    if (countsUses()) {
        const TPartUsageList* uses = TPartBinEditUsage::countedList(fraSession, frsBomTree);
        for (int i = 0; uses && i < uses->count(); i++) {
            const TPartUsage& use = (*uses)[i];
            offer(use.subFile, TPartBinEditUsage::colorCodeOf(use.colour), use.count);
        }
    } else {
        const TGrowArray<TLDSubFile*>* used = TPartBinEditUsage::allSessionsParts();
        // The count of 0 passes through offer unchanged, because a rule's report can only lower a
        // count that is above it.
        for (int i = 0; used && i < used->count; i++) offer((*used)[i], int(partBinNoColorCode), 0);
    }
    // Counted even when nothing was offered, since the clearing above may have emptied the list.
    changeCount++;
    sortItems(false);
}

void TPartBinOverviewGroup::offer(TLDSubFile* subFile, int colorCode, int count)
{
    // With no rules the group stays empty instead of taking every part.
    if (rules.count() == 0) return;
    // A rule the evaluation passes over reports nothing.
    for (TPartBinFilterRule* rule : rules.rules) static_cast<TPartBinUsageRule*>(rule)->count = 0;
    const TPartBinUsageCandidate use{subFile, colorCode};
    if (!rules.evaluate(TPartBinRuleCandidate(use))) return;
    // The smallest positive report caps the count. With reports 0, 3 and 2, a use counted 5 times
    // enters as 2, while one counted once stays at 1.
    int reported = 0;
    for (const TPartBinFilterRule* rule : rules.rules) {
        // The cast is unchecked, so this list may hold nothing but TPartBinUsageRule objects.
        const int ruleCount = static_cast<const TPartBinUsageRule*>(rule)->count;
        if (ruleCount > 0 && (reported == 0 || ruleCount < reported)) reported = ruleCount;
    }
    if (reported > 0 && reported < count) count = reported;
    const unsigned itemCode = showColors ? unsigned(colorCode) : partBinNoColorCode;
    // Without colours the uses of a part in every colour add up in one item.
    for (TPartBinItem* item : items) {
        auto* bom = static_cast<TPartBinBomItem*>(item);
        if (countsUses() && bom->cachedSubFile() == subFile && bom->colorCode == itemCode) {
            bom->count += count;
            return;
        }
    }
    items.add(std::make_unique<TPartBinBomItem>(this, subFile, itemCode, count));
    changeCount++;
}

void TPartBinOverviewGroup::groupsReloaded(bool)
{
    contentStale = true;
    changeCount++;
}

// Only the last level of each window's current tab counts; a group in another tab, or on an
// earlier level of the path, is treated as hidden.
bool TPartBinOverviewGroup::isShown() const
{
    if (!envMan) return false;
    for (const auto& win : envMan->winList) {
        if (win->getWinKind() != wkPartBin) continue;
        // The tab's last level, as it stands: dropping the levels of removed
        // groups here could delete listeners of the notification under way.
        const TPartBinViewState& tab = static_cast<TPartBinView*>(win.get())->currentView();
        if (!tab.levels.empty() && tab.levels.back()->group() == this) return true;
    }
    return false;
}

// Sets the stale mark before posting, so the notifications that follow return early in onEvent
// until the mark is cleared.
void TPartBinOverviewGroup::rebuildLater()
{
    contentStale = true;
    changeCount += 2;
    postChanged();
}

// The items stay valid here, so the stale mark is left alone and later notifications are still
// examined.
void TPartBinOverviewGroup::announce()
{
    changeCount++;
    postChanged();
}

// Needs a step that is set; an event without one changes nothing. Steps that change part usage are
// sorted out first, the others reach the windows through announce or matter only to rules that
// look at the step.
void TPartBinOverviewGroup::onStep(const TMutationListEvent& event)
{
    const TMutationList* step = event.step;
    if (!step) return;
    const int channel = event.channel;
    if (step->changesPartUsage()) {
        // A new colour leaves the parts as they are unless they show colours.
        if (channel == hubChannelChangeColour && !showColors) {
            announce();
        } else {
            rebuildLater();
        }
    } else if (channel == hubChannelChangePlacement || channel == hubChannelChangeColour ||
               channel == hubChannelChangeScriptBatch) {
        announce();
    } else if (usesStep && step->stepFlag) {
        rebuildLater();
    }
}

void TPartBinOverviewGroup::onEvent(TEvent* event)
{
    if (contentStale) return;
    // A hidden group is marked stale by any notification, even one the switch below would pass
    // over, and posts nothing. The rule flags therefore count only while it is shown.
    if (!isShown()) {
        changeCount++;
        contentStale = true;
        return;
    }
    // Must come before the switch: the cast to TMutationListEvent is valid for this event group
    // only.
    if (event->getGroup() == mutationListEventGroup) {
        onStep(*static_cast<TMutationListEvent*>(event));
        return;
    }
    switch (event->channel) {
    case hubChannelRenderDataChanged:
        if (usesSession || usesTree) rebuildLater();
        break;
    case hubChannelSessionStep:
        if (usesStep) rebuildLater();
        break;
    // The remaining subscribed channels, such as a closed session or a deleted sub-file, rebuild
    // the group whatever its rules look at.
    default:
        rebuildLater();
        break;
    }
}
