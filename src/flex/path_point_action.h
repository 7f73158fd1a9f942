#pragma once
// TPathPointAction: the four keys that size a hot path point's control
// points (ids 68000 + index): the horizontal and the vertical size up and
// down. They act on the target of their list, the path point handle under the
// pointer, and are enabled only while there is one.
#include "app/shell/action_list.h"
#include "app/shell/text_table_action.h"

constexpr int pathPointActionBase = 68000;
constexpr int pathPointActionCount = 4;

enum TPathPointActionIndex : int { ppaHorInc = 0, ppaHorDec = 1, ppaVerInc = 2, ppaVerDec = 3 };

// What the keys change: a path point handle offers the steps.
class TPathPointActionTarget {
public:
    virtual ~TPathPointActionTarget() = default;
    // Runs the step of the action (TPathPointActionIndex); whether it changed anything.
    virtual bool stepControlPoint(int action) = 0;
};

class TPathPointActionList;

class TPathPointAction : public TTextTableAction {
public:
    TPathPointAction(TPathPointActionList& list, int command);

    bool execute(int step) override;
    bool isEnabled() const override;

private:
    TPathPointActionList& list;
};

// The four actions under the hot key group "path point interaction"; the
// hot path point hands a key press to the list with itself as the target.
class TPathPointActionList : public TActionList {
public:
    TPathPointActionList();
    int getHotKeyGroup() const override;

    TPathPointActionTarget* target = nullptr;  // not owned
};
