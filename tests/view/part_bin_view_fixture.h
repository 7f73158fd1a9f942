#pragma once
// What the part bin tests that draw share: an offscreen GL context beside the
// session panel's managers, and a part bin made from group files written into
// its shelf "shelf", whose root group a window over the canvas shows.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/resource_manager.h"
#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_group.h"
#include "bins/part_bin_manager.h"
#include "bins/part_bin_view.h"
#include "bins/part_bin_view_state.h"
#include "support/gl_test_context.h"
#include "view/ses_panel_fixture.h"

namespace vornik::test {

class PartBinViewFixture : public SesPanelFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gl.isValid()) << gl.error();
        ASSERT_EQ(glewInit(), GLEW_OK);
        SesPanelFixture::SetUp();
    }
    void TearDown() override
    {
        view.reset();
        usePartBin.reset();
        bins.reset();
        SesPanelFixture::TearDown();
    }

    // The group files (name without ".pbg", text) written into the shelf,
    // and the bin made anew from them, its "root" group shown.
    void openShelf(const std::vector<std::pair<std::string, std::string>>& groups)
    {
        std::filesystem::create_directories(dir / "bins" / "shelf");
        std::filesystem::create_directories(dir / "config");
        for (const auto& [name, text] : groups) writeBytes(dir / "bins" / "shelf" / (name + ".pbg"), text);
        view.reset();
        usePartBin.reset();
        bins = std::make_unique<TPartBinManager>();
        usePartBin = std::make_unique<TScopedGlobal<TPartBinManager>>(partBinMan, bins.get());
        bins->setFolders(TWideString((dir / "bins").string() + "/", true),
                         TWideString((dir / "config").string() + "/", true));
        bins->load();
        bool loaded = false;
        root = bins->loadGroupFile(TWideString("root"), TWideString("shelf"), loaded, false, false);
        ASSERT_NE(root, nullptr);
        view = std::make_unique<TPartBinView>(true);
        view->localRect = view->rect = TRect(0, 0, canvasWidth, canvasHeight);
        view->currentView().pushGroup(root);
    }
    TPartBinCellList& level() { return *view->currentView().shownLevel(); }

    TGLTestContext gl{canvasWidth, canvasHeight};
    TResourceManager resources;
    TScopedGlobal<TResourceManager> useResources{resMan, &resources};
    std::unique_ptr<TPartBinManager> bins;
    std::unique_ptr<TScopedGlobal<TPartBinManager>> usePartBin;
    std::unique_ptr<TPartBinView> view;
    TPartBinGroup* root = nullptr;
};

}  // namespace vornik::test
