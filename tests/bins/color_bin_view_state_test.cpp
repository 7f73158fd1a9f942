// The group path of a colour bin tab: which pages a path text opens, on a
// root with several bins and on one with a single bin, and the text the
// opened pages give back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bins/color_bin_group.h"
#include "bins/color_bin_view_state.h"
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

}  // namespace
