// The part bin drawn frame after frame while the library's workers still read
// the parts of its cells, as at the program's start: a part a worker reads
// is left to it (under ThreadSanitizer a read of it is a reported race), and
// every cell shows its part, with its help label, once the part is there.
#include <gtest/gtest.h>

#include <string>

#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_part_cell.h"
#include "support/gl_test_context.h"
#include "support/test_library.h"
#include "view/part_bin_view_fixture.h"
#include "view/ses_panel_gl.h"

namespace vornik::test {
namespace {

// Enough parts, each long enough, that the first frames meet them being read.
constexpr int partCount = 24;
constexpr int quadsPerPart = 400;
constexpr int maxFrames = 20000;
// Small enough cells that every part's cell is on the screen.
constexpr int cellsPerLine = 6;

std::string partName(int i) { return "p" + std::to_string(i) + ".dat"; }

std::string partText(int i)
{
    std::string text = "0 Part " + std::to_string(i) + "\n0 Name: " + partName(i) +
                       "\n0 !LDRAW_ORG Part UPDATE 2004-01\n0 !HELP Goes on last\n";
    for (int q = 0; q < quadsPerPart; q++) {
        const std::string y = std::to_string(-q);
        text += "4 16 -20 " + y + " -10 20 " + y + " -10 20 " + y + " 10 -20 " + y + " 10\n";
    }
    return text;
}

class PartBinCellsLoading : public PartBinViewFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PartBinViewFixture::SetUp());
        std::string items;
        for (int i = 0; i < partCount; i++) {
            library.add("parts/" + partName(i), partText(i));
            items += partName(i) + "\n";
        }
        library.install(manager);
        manager.defThreadCount = 2;
        manager.threadManager->start();
        ASSERT_NO_FATAL_FAILURE(openShelf({{"root", "[options]\nkind=basic\n\n\n<items>\n" + items}}));
    }
    void TearDown() override
    {
        manager.threadManager->stop();
        PartBinViewFixture::TearDown();
    }

    // How many of the shown cells have their part drawn with its help label.
    int shownWhole()
    {
        int whole = 0;
        for (int i = 0; i < level().visibleCount(); i++) {
            auto* cell = static_cast<TPartBinPartCell*>(level().cellAt(i));
            whole += cell->hasGLResources() && cell->helpRect.has_value();
        }
        return whole;
    }

    TTestLibrary library;
};

TEST_F(PartBinCellsLoading, CellsDrawnWhileTheirPartsAreReadShowThemOnceTheyAreThere)
{
    // Each frame as the window draws its shown level: the previews, then the
    // labels over them.
    TPartBinCellList& shown = level();
    view->zoom = cellsPerLine;
    view->calcLayout();
    int frames = 0;
    int visible = 0;
    for (; frames < maxFrames; frames++) {
        manager.processJobResults();
        ASSERT_TRUE(shown.update());
        bool another = false;
        shown.render3D(false, another);
        beginSesPanelPaint(TRect(0, 0, canvasWidth, canvasHeight));
        shown.paint2D(false, partBinNoHit);
        visible = shown.visibleCount();
        if (visible > 0 && shownWhole() == visible && !another) break;
    }
    ASSERT_GT(visible, 0);
    EXPECT_EQ(shownWhole(), visible) << "after " << frames << " frames";
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

}  // namespace
}  // namespace vornik::test
