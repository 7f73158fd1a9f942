#include "flex/path_point_action.h"

#include "app/shell/hot_key.h"

namespace {

const char* const actionNames[pathPointActionCount] = {"pathPoint_horInc", "pathPoint_horDec", "pathPoint_verInc",
                                                       "pathPoint_verDec"};
const char* const actionHints[pathPointActionCount] = {
    "Horizontal control point size increase.",
    "Horizontal control point size decrease.",
    "Vertical control point size increase.",
    "Vertical control point size decrease.",
};
const char* const actionKeys[pathPointActionCount] = {"RIGHT", "LEFT", "UP", "DOWN"};

}  // namespace

bool TPathPointAction::execute(int)
{
    return list.target && list.target->stepControlPoint(index);
}

void TPathPointAction::getName(TWideString& out) const { out = TWideString(actionNames[index]); }
int TPathPointAction::getDefHotKey() const { return str2HotKey(TWideString(actionKeys[index])); }
void TPathPointAction::getCaption(TWideString& out) const { out = TWideString("?"); }
void TPathPointAction::getHint(TWideString& out) const { out = TWideString(actionHints[index]); }
void TPathPointAction::getCategory(TWideString& out) const { out = TWideString("Control points"); }
bool TPathPointAction::isEnabled() const { return list.target != nullptr; }

TPathPointActionList::TPathPointActionList() : TActionList(true, true)
{
    for (int i = 0; i < pathPointActionCount; i++) add(new TPathPointAction(*this, i));
}

int TPathPointActionList::getHotKeyGroup() const { return hkgPathPoint; }
