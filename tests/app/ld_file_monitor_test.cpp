// The library's files on the file monitor: a loaded file's folder is watched
// until the file goes, and another program's save of an open model, also
// one written to a temporary file renamed over it, reaches the reload
// question once.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/shell/env_manager.h"
#include "app/shell/file_monitor.h"
#include "base/env_man_event.h"
#include "base/event_hub.h"
#include "base/file_change_notice.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "library/location_fixture.h"
#include "support/scoped_global.h"

namespace fs = std::filesystem;

namespace {

using vornik::test::wideFolder;
using vornik::test::widePath;

// Keeps every change the user is asked about; the user keeps them all.
class TReloadRecorder : public TEnvManager {
public:
    bool runFileReloadDlg(const std::vector<TFileChangeHandler*>& pending) override
    {
        std::vector<std::string> rows;
        for (const TFileChangeHandler* handler : pending) rows.push_back(handler->path.toUTF8());
        asked.push_back(rows);
        return true;
    }
    std::vector<std::vector<std::string>> asked;
};

// Saved by another program a while after it was loaded.
void saveOutside(const fs::path& path, const std::string& text)
{
    vornik::test::writeText(path, text);
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(10));
}

class LibraryFileMonitor : public vornik::test::LocationFixture {
protected:
    void SetUp() override
    {
        LocationFixture::SetUp();
        vornik::test::writeText(dir / "lib" / "parts" / "3001.dat", "0 Brick  2 x  4\r\n");
        useLines({"off -> " + (dir / "lib").string() + "/"});
        for (int channel : {hubChannelIdleTick, hubChannelFileChangeOffered}) hub.subscribe(&manager, channel);
        env.init(TWideStringList());
        ASSERT_TRUE(env.fileMonitor);
    }
    void post(int channel)
    {
        TEnvManEvent event(channel, 0);
        hub.post(&event);
    }

    TEventHub hub;
    vornik::test::TScopedGlobal<TEventHub> useHub{eventHub, &hub};
    TReloadRecorder env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
};

TEST_F(LibraryFileMonitor, AnOutsideSaveOfAnOpenModelIsOfferedForReloadOnce)
{
    const fs::path models = dir / "models";
    const fs::path house = models / "house.ldr";
    vornik::test::writeText(house, "0 House\r\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n");
    TLDSubFile* model = manager.openFilePath(widePath(house), false);
    ASSERT_NE(model, nullptr);
    manager.processJobResults();
    ASSERT_NE(model->getLine(1)->getRefSubFile(), nullptr);
    manager.processJobResults();
    TFileMonitor& monitor = *env.fileMonitor;
    EXPECT_EQ(monitor.watchCount(wideFolder(models)), 1);
    EXPECT_EQ(monitor.watchCount(wideFolder(dir / "lib" / "parts")), 1) << "a part read from a library folder";

    // An editor that writes a temporary file and renames it over the model.
    saveOutside(models / "house.ldr.tmp", "0 House, changed\r\n");
    fs::rename(models / "house.ldr.tmp", house);
    post(hubChannelIdleTick);
    ASSERT_TRUE(monitor.hasPending());
    // A second save before the user is back adds nothing.
    saveOutside(house, "0 House, changed again\r\n");
    post(hubChannelIdleTick);
    EXPECT_EQ(monitor.pending.count, 1);

    post(hubChannelAppActivated);
    EXPECT_EQ(env.asked, (std::vector<std::vector<std::string>>{{house.string()}}));
    EXPECT_TRUE(logHas("Processing \"" + house.string() + "\"."));
    EXPECT_FALSE(monitor.hasPending());
    // Not in an editing session, the file was closed rather than read again;
    // with it went its watch, while the part still holds its own.
    EXPECT_EQ(monitor.watchCount(wideFolder(models)), 0);
}

}  // namespace
