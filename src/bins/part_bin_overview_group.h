#pragma once
// TPartBinOverviewGroup: the parts the models being edited use, as its usage
// rules accept them. With showColors or showCounts it lists the counted uses
// of the current session's model (one item per part and colour with
// showColors, else one per part, each with its number of uses); otherwise
// the sub-files of every session's model and what they use. Its items are
// never read from or written to its file: they are rebuilt at their next read
// after every notification that may change them, and only counted as changed
// while no part bin window shows the group.
#include "base/event_listener.h"
#include "bins/part_bin_basic_group.h"
#include "bins/part_bin_edit_usage.h"
#include "bins/part_bin_rule_list.h"

class TMutationListEvent;
class TLDSubFile;

class TPartBinOverviewGroup : public TPartBinBasicGroup, public TEventListener, public TPartBinUsageOwner {
public:
    TPartBinOverviewGroup(const TWideString& name, const TWideString& binName);

    // The basic options, "showColors", "showCounts" and the "rules" lines.
    bool optionsIO(TPartBinGroupFile& file, bool load, TLogContext* log) override;
    bool loadsItems() const override { return false; }
    bool savesItems() const override { return false; }
    bool isSaved() const override { return false; }
    bool checksSources() const override { return false; }
    bool resortsLoadedItems() const override { return false; }
    bool trustsSavedOrder() const override { return false; }
    void refreshContent() override;
    void groupsReloaded(bool starting) override;
    bool tracksSession() const override { return true; }
    void onEvent(TEvent* event) override;

    bool countsUses() const override { return showColors || showCounts; }
    TPartBinUsageSource* usageSource() const override;

    bool showColors = false;    // one item per part and colour
    bool showCounts = false;    // items carry the number of uses
    // What the "current" rules look at, which decides the notifications
    // that rebuild the group.
    bool usesSession = false;
    bool usesStep = false;
    bool usesTree = false;
    bool usesFullTree = false;
    TPartBinRuleList rules;

private:
    // Runs the rules over one use; an accepted one becomes an item, or adds
    // its count to the item of the same part (and colour with showColors).
    void offer(TLDSubFile* subFile, int colorCode, int count);
    // The rules' flags, from the "current" rules read.
    void noteRuleScopes();
    // Whether some part bin window shows the group as its current level.
    bool isShown() const;
    // What an undo step does to the items: rebuild them, or only tell the
    // windows (nothing else changed), or nothing.
    void onStep(const TMutationListEvent& event);
    void rebuildLater();
    void announce();

    mutable TPartBinEditUsage usage;
};
