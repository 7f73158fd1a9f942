// A window's level of a search group, whose group holds every part and
// template of the inventories once the workers built it: it shows no cell
// while its filter text is empty, and then the cells the text finds.
#include <memory>
#include <string>

#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_group.h"
#include "bins/part_bin_view.h"
#include "bins/part_bin_view_filter.h"
#include "bins/part_bin_view_state.h"
#include "bins/part_bin_vocabulary.h"
#include "library/ld_inventory.h"
#include "library/ld_inventory_entry.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"
#include "part_bin_fixture.h"

namespace vornik::test {
namespace {

// Fills two inventories, lets the manager's background sync work through them and checks which
// cells a search group's level shows as its filter text changes. The entries and group files must
// be in place before `start()`; the loop then drives workers and job results until the manager is
// ready. Only then is the group loaded and pushed onto a view, from which `shownNames()` reads the
// level back as one string.
class SearchLevel : public PartBinFixture {
protected:
    void TearDown() override
    {
        // The view goes before the manager whose groups it shows, and the workers stop before the
        // manager is reset, as the background sync runs on them.
        view.reset();
        library.threadManager->stop();
        usePartBin.reset();
        manager.reset();
    }
    void addEntry(int inventoryIndex, const char* name, const char* description)
    {
        TLDInventory* inventory = library.getInventory(inventoryIndex);
        auto* entry = new TLDInventoryEntry(inventory);
        entry->state = iesCurrent;
        entry->path = TWideString("/lib/") + TWideString(name);
        entry->name = TWideString(name);
        entry->description = TWideString(description);
        inventory->entries.add(entry->path, 0, entry);
    }
    // The names of the items whose cells the level shows, in order.
    std::string shownNames()
    {
        TPartBinCellList& level = *view->currentView().shownLevel();
        // An update that reports false gives the same empty string as a level without visible
        // cells. A space follows every name, so the expected texts end in one.
        std::string names;
        if (!level.update()) return names;
        for (int i = 0; i < level.visibleCount(); i++) names += level.cellAt(i)->item->getNameText().toUTF8() + " ";
        return names;
    }

    TLDLibraryManager library;
    TScopedGlobal<TLDLibraryManager> useLibrary{libMan, &library};
    std::unique_ptr<TPartBinView> view;
};

TEST_F(SearchLevel, ShowsNoCellUntilItsFilterTextFindsSome)
{
    addEntry(pbsiParts, "3001.dat", "Brick  2 x  4");
    addEntry(pbsiParts, "3002.dat", "Brick  2 x  3");
    addEntry(pbsiParts, "3024.dat", "Plate  1 x  1");
    addEntry(pbsiTemplates, "hose.ldr", "Flexible hose");
    writeText("bins/shelf/root.pbg", "[options]\nkind=basic\n\n\n<items>\nall\n3001.dat\n");
    writeText("bins/shelf/all.pbg", "[options]\nkind=search\nsortOn=name\n");
    start();
    library.threadManager->start();
    manager->startBackgroundSync();
    // Applying results can leave more to do, so one pass may not be enough. The cap turns a sync
    // that never settles into a failed assertion instead of an endless loop.
    for (int round = 0; round < 100000 && !(manager->ready && manager->syncState == pbssIdle); round++) {
        library.threadManager->waitUntilIdle();
        library.processJobResults();
    }
    ASSERT_TRUE(manager->ready);
    bool loaded = false;
    TPartBinGroup* search = manager->loadGroupFile(TWideString("all"), TWideString("shelf"), loaded, false, false);
    ASSERT_NE(search, nullptr);
    // Three parts and one template: the group is full before any text is set, so an empty level
    // below comes from the filter.
    ASSERT_EQ(search->itemCount(), 4);

    view = std::make_unique<TPartBinView>(true);
    view->currentView().pushGroup(search);
    TPartBinViewFilter& filter = *view->currentView().shownLevel()->filter;
    struct Case {
        const char* text;
        const char* shown;
    };
    // "brick" occurs in no name, only in two descriptions and there with a capital, so the search
    // covers descriptions and ignores case.
    const Case cases[] = {
        {"", ""},
        {"brick", "3001.dat 3002.dat "},
        {"hose", "hose.ldr "},
        {"nothing of the kind", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        filter.setText(TWideString(c.text));
        EXPECT_EQ(shownNames(), c.shown);
    }

    // a group of another kind shows its cells without a text
    bool rootLoaded = false;
    TPartBinGroup* root = manager->loadGroupFile(TWideString("root"), TWideString("shelf"), rootLoaded, false, false);
    ASSERT_NE(root, nullptr);
    view->currentView().setDepth(0);
    view->currentView().pushGroup(root);
    // The search group is itself an item of root, so its name "all" comes first, in the order of
    // the file.
    EXPECT_EQ(shownNames(), "all 3001.dat ");
}

}  // namespace
}  // namespace vornik::test
