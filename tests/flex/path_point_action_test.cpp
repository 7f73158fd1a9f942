// The path point keys: their names, hints and default keys, and that they act
// only on the hot path point their list is handed.
#include <gtest/gtest.h>

#include <vector>

#include "app/shell/hot_key.h"
#include "app/shell/input_event.h"
#include "flex/path_point_action.h"

namespace {

class TRecordingTarget : public TPathPointActionTarget {
public:
    bool stepControlPoint(int action) override
    {
        steps.push_back(action);
        return true;
    }
    std::vector<int> steps;
};

TEST(PathPointActions, ArrowKeysSizeTheControlPointsOfTheHotPointOnly)
{
    TPathPointActionList list;
    list.resetHotKeys();
    EXPECT_EQ(list.getHotKeyGroupName().toUTF8(), "pathPointKeys");
    ASSERT_EQ(list.count(), pathPointActionCount);
    // The codes the hot key file stores for the unmodified arrows.
    const int keys[pathPointActionCount] = {384, 376, 360, 368};
    const char* const names[pathPointActionCount] = {"pathPoint_horInc", "pathPoint_horDec", "pathPoint_verInc",
                                                     "pathPoint_verDec"};
    for (int i = 0; i < pathPointActionCount; i++) {
        TAction* action = list[i];
        EXPECT_EQ(action->getId(), 68000 + i);
        EXPECT_EQ(action->hotKey, keys[i]) << i;
        TWideString text;
        action->getName(text);
        EXPECT_EQ(text.toUTF8(), names[i]);
        action->getCategory(text);
        EXPECT_EQ(text.toUTF8(), "Control points");
        EXPECT_FALSE(action->isEnabled()) << "no hot point yet";
    }
    TWideString hint;
    list[ppaVerDec]->getHint(hint);
    EXPECT_EQ(hint.toUTF8(), "Vertical control point size decrease.");

    TInputEvent press;
    press.hotKey = keys[ppaHorDec];
    list.handleHotKey(press);
    EXPECT_FALSE(press.handled);

    TRecordingTarget point;
    list.target = &point;
    press.hotKey = keys[ppaVerInc];
    list.handleHotKey(press);
    EXPECT_TRUE(press.handled);
    EXPECT_EQ(point.steps, std::vector<int>{ppaVerInc});
}

}  // namespace
