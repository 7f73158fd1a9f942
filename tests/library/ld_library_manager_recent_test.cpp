// The recent-file list: existing files only, newest first, each once, at most 25.
#include <gtest/gtest.h>

#include <fstream>

#include "base/event.h"
#include "base/event_hub.h"
#include "base/event_listener.h"
#include "library/ld_library_manager.h"
#include "support/test_data.h"
#include "support/scoped_global.h"

namespace {

class TCounter : public TEventListener {
public:
    // Counts deliveries without looking at the event, so the numbers below cover everything the
    // hub passes on under this subscription.
    void onEvent(TEvent*) override { posts++; }
    int posts = 0;
};

TEST(LDLibraryManagerRecentFiles, NewestFirstEachOnceAtMost25)
{
    // Locals are destroyed in reverse order, so the manager goes first, while the hub, the counter
    // and the folder still exist.
    vornik::test::TempDir dir;
    TEventHub hub;
    vornik::test::TScopedGlobal useHub(eventHub, &hub);
    TCounter counter;
    hub.subscribe(&counter, 24);
    TLDLibraryManager manager;
    auto path = [&](int i) { return TWideString((dir / ("m" + std::to_string(i) + ".ldr")).string(), true); };
    // One file more than the list holds: m0 drops off the end, which leaves m25 at index 0 and m1
    // at index 24.
    for (int i = 0; i < 26; i++) {
        std::ofstream(path(i).toUTF8()) << "0 Model\r\n";
        manager.addRecentFile(path(i));
    }
    ASSERT_EQ(manager.recentFiles.count(), 25);
    EXPECT_EQ(manager.recentFiles[0], path(25));
    EXPECT_EQ(manager.recentFiles[24], path(1));
    manager.addRecentFile(path(10));
    EXPECT_EQ(manager.recentFiles[0], path(10));
    EXPECT_EQ(manager.recentFiles.count(), 25);
    EXPECT_EQ(manager.recentFiles.indexOf(path(10), false), 0);
    // The 26 new files and the move of m10 to the front make 27, so a mere reordering is announced
    // too.
    EXPECT_EQ(counter.posts, 27);
    // A file that is not there is not remembered and announces nothing.
    manager.addRecentFile(TWideString((dir / "gone.ldr").string(), true));
    manager.addRecentFile(TWideString());
    EXPECT_EQ(manager.recentFiles[0], path(10));
    EXPECT_EQ(counter.posts, 27);
}

}  // namespace
