// The part bin drawn frame after frame while the library's workers still read
// the parts of its cells, as at the program's start: a part a worker reads
// is left to it (under ThreadSanitizer a read of it is a reported race), and
// every cell shows its part, with its help label, once the part is there.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/shell/resource_manager.h"
#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_group.h"
#include "bins/part_bin_manager.h"
#include "bins/part_bin_part_cell.h"
#include "bins/part_bin_view.h"
#include "bins/part_bin_view_state.h"
#include "support/gl_test_context.h"
#include "support/test_library.h"
#include "view/ses_panel_fixture.h"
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

class PartBinCellsLoading : public SesPanelFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gl.isValid()) << gl.error();
        ASSERT_EQ(glewInit(), GLEW_OK);
        SesPanelFixture::SetUp();
        std::string items;
        for (int i = 0; i < partCount; i++) {
            library.add("parts/" + partName(i), partText(i));
            items += partName(i) + "\n";
        }
        library.install(manager);
        manager.defThreadCount = 2;
        manager.threadManager->start();
        std::filesystem::create_directories(dir / "bins" / "shelf");
        std::filesystem::create_directories(dir / "config");
        writeBytes(dir / "bins" / "shelf" / "root.pbg", "[options]\nkind=basic\n\n\n<items>\n" + items);
        bins = std::make_unique<TPartBinManager>();
        usePartBin = std::make_unique<TScopedGlobal<TPartBinManager>>(partBinMan, bins.get());
        bins->setFolders(TWideString((dir / "bins").string() + "/", true),
                         TWideString((dir / "config").string() + "/", true));
        bins->load();
        bool loaded = false;
        TPartBinGroup* root = bins->loadGroupFile(TWideString("root"), TWideString("shelf"), loaded, false, false);
        ASSERT_NE(root, nullptr);
        view = std::make_unique<TPartBinView>(true);
        view->localRect = view->rect = TRect(0, 0, canvasWidth, canvasHeight);
        view->currentView().pushGroup(root);
    }
    void TearDown() override
    {
        manager.threadManager->stop();
        view.reset();
        usePartBin.reset();
        bins.reset();
        SesPanelFixture::TearDown();
    }

    // How many of the shown cells have their part drawn with its help label.
    int shownWhole()
    {
        TPartBinCellList& level = *view->currentView().shownLevel();
        int whole = 0;
        for (int i = 0; i < level.visibleCount(); i++) {
            auto* cell = static_cast<TPartBinPartCell*>(level.cellAt(i));
            whole += cell->hasGLResources() && cell->helpRect.has_value();
        }
        return whole;
    }

    TGLTestContext gl{canvasWidth, canvasHeight};
    TResourceManager resources;
    TScopedGlobal<TResourceManager> useResources{resMan, &resources};
    TTestLibrary library;
    std::unique_ptr<TPartBinManager> bins;
    std::unique_ptr<TScopedGlobal<TPartBinManager>> usePartBin;
    std::unique_ptr<TPartBinView> view;
};

TEST_F(PartBinCellsLoading, CellsDrawnWhileTheirPartsAreReadShowThemOnceTheyAreThere)
{
    // Each frame as the window draws its shown level: the previews, then the
    // labels over them.
    TPartBinCellList& level = *view->currentView().shownLevel();
    view->zoom = cellsPerLine;
    view->calcLayout();
    int frames = 0;
    int visible = 0;
    for (; frames < maxFrames; frames++) {
        manager.processJobResults();
        ASSERT_TRUE(level.update());
        bool another = false;
        level.render3D(false, another);
        beginSesPanelPaint(TRect(0, 0, canvasWidth, canvasHeight));
        level.paint2D(false, partBinNoHit);
        visible = level.visibleCount();
        if (visible > 0 && shownWhole() == visible && !another) break;
    }
    ASSERT_GT(visible, 0);
    EXPECT_EQ(shownWhole(), visible) << "after " << frames << " frames";
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

}  // namespace
}  // namespace vornik::test
