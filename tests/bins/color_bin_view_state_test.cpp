// The group path of a colour bin tab: which pages a path text opens, on a
// root with several bins and on one with a single bin, and the text the
// opened pages give back; through the window's layout state also the turn of
// a tab's wheel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ini_file.h"
#include "base/ini_key_list.h"
#include "base/ini_line_group.h"
#include "bins/color_bin_group.h"
#include "bins/color_bin_view.h"
#include "bins/color_bin_view_state.h"
#include "bins/color_bin_wheel_page.h"
#include "color_bin_fixture.h"

namespace {

using namespace vornik::test;

class ColorBinViewState : public ColorBinFixture {
protected:
    void makeBins(const std::vector<std::string>& names)
    {
        for (const std::string& bin : names) {
            writeBinFile(bin + "/root.cbg", groupText("menu", "\n\n<items>\nsolid\n"));
            writeBinFile(bin + "/solid.cbg", groupText("static"));
        }
        bins.load();
    }
    // The names of the groups the path opens, and the path the tab gives back.
    static std::vector<std::string> opened(TColorBinViewState& state, const std::string& path)
    {
        state.setPathText(TWideString(path.c_str()));
        std::vector<std::string> names;
        for (const auto& page : state.pages) names.push_back(page->group->name.toUTF8());
        return names;
    }
};

TEST_F(ColorBinViewState, PathsOnARootWithSeveralBins)
{
    makeBins({"alpha", "beta"});
    TColorBinViewState state(nullptr);
    const std::string root = bins.rootGroup->name.toUTF8();
    struct TCase {
        std::string path;
        std::vector<std::string> groups;
        std::string written;
    } cases[] = {
        {"?sysRoot?", {root}, "?sysRoot?"},
        {"beta:solid", {root, "root", "solid"}, "beta:solid"},
        {" beta : SOLID ", {root, "root", "solid"}, "beta:solid"},
        {"beta:missing:solid", {root, "root"}, "beta"},
        {"nothing", {root, "root"}, "alpha"},
        {"", {root, "root"}, "alpha"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(opened(state, c.path), c.groups) << c.path;
        EXPECT_EQ(state.getPathText().toUTF8(), c.written) << c.path;
    }
    EXPECT_EQ(state.top()->kind, cbpkList);
    opened(state, "beta:solid");
    EXPECT_EQ(state.top()->kind, cbpkWheel) << "a group of colours shows a wheel";
}

TEST_F(ColorBinViewState, PathsOnARootWithOneBin)
{
    makeBins({"beta"});
    TColorBinViewState state(nullptr);
    EXPECT_EQ(opened(state, "beta:solid"), (std::vector<std::string>{"root", "solid"}));
    EXPECT_EQ(state.getPathText().toUTF8(), "beta:solid");
    EXPECT_EQ(opened(state, "?sysRoot?"), (std::vector<std::string>{"root"})) << "the root is not shown for one bin";
    EXPECT_EQ(state.getPathText().toUTF8(), "beta");
}

TEST_F(ColorBinViewState, AWheelComesBackTurnedFromTheLayoutState)
{
    makeBins({"beta"});
    TColorBinView view(false);
    TIniFile file;
    TIniKeyList keys;
    keys.setValue(TWideString("wheelTurn0"), TWideString("100.5"));
    keys.setValue(TWideString("wheelTurn1"), TWideString("30"));
    auto* lines = static_cast<TIniLineGroup*>(
        file.getGroup(view.getConfigGroupName() + TWideString("viewStates"), TIniGroup::lineGroup));
    lines->lines.add(TWideString("beta:solid"));
    lines->lines.add(TWideString("beta"));
    view.layoutStateIO(file, keys, true);
    auto* wheel = dynamic_cast<TColorBinWheelPage*>(view.currentState().top());
    ASSERT_NE(wheel, nullptr);
    EXPECT_DOUBLE_EQ(wheel->rotation, 100.5);

    // A tab that shows a list keeps no turn, one not opened yet keeps what it read.
    wheel->setRotation(-20.0);
    TIniKeyList written;
    view.layoutStateIO(file, written, false);
    EXPECT_EQ(written.getValue(TWideString("wheelTurn0"), TWideString()).toUTF8(), "340");
    EXPECT_EQ(written.getValue(TWideString("wheelTurn1"), TWideString()).toUTF8(), "30");
    view.curView = 1;
    view.currentState();
    view.layoutStateIO(file, written, false);
    EXPECT_TRUE(written.getValue(TWideString("wheelTurn1"), TWideString()).isEmpty());
    EXPECT_TRUE(written.getValue(TWideString("wheelTurn2"), TWideString()).isEmpty());
}

}  // namespace
