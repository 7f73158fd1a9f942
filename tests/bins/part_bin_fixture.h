#pragma once
// A part bin manager over a part bin folder and a configuration folder of a
// temporary folder, with an enabled log whose text the test reads and a hub
// that records the part bin's notifications.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/event_hub.h"
#include "base/event_listener.h"
#include "bins/part_bin_event.h"
#include "bins/part_bin_manager.h"
#include "support/byte_files.h"
#include "support/scoped_global.h"
#include "support/scoped_log.h"
#include "support/test_data.h"

namespace vornik::test {

// Records the channels of the part bin's notifications in posting order.
class TPartBinChannelLog : public TEventListener {
public:
    void listen()
    {
        for (int channel = hubChannelPartBinSyncBegins; channel <= hubChannelPartBinGroupContent; channel++) {
            hubSubscribe(this, channel);
        }
    }
    void onEvent(TEvent* event) override { channels.push_back(event->channel); }
    std::vector<int> channels;
};

class PartBinFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(dir / "bins");
        std::filesystem::create_directories(dir / "config");
        ASSERT_TRUE(log.open(TWideString((dir / "log.txt").string(), true)));
        channels.listen();
    }

    // A manager over the folders, loaded.
    TPartBinManager& start()
    {
        manager = std::make_unique<TPartBinManager>();
        usePartBin = std::make_unique<TScopedGlobal<TPartBinManager>>(partBinMan, manager.get());
        manager->setFolders(folder("bins"), folder("config"));
        manager->load();
        return *manager;
    }
    // Saves and destroys the manager, as shutdown does.
    void stop()
    {
        manager->save();
        usePartBin.reset();
        manager.reset();
    }

    TWideString folder(const std::string& name) const { return TWideString((dir / name).string() + "/", true); }
    void writeText(const std::filesystem::path& relative, const std::string& text) const
    {
        std::filesystem::create_directories((dir / relative).parent_path());
        std::ofstream(dir / relative, std::ios::binary) << text;
    }
    std::string readText(const std::filesystem::path& relative) const { return readBytes(dir / relative); }
    bool exists(const std::filesystem::path& relative) const { return std::filesystem::exists(dir / relative); }
    std::string logText() const { return readBytes(dir / "log.txt"); }
    bool logHas(const std::string& text) const { return logText().find(text) != std::string::npos; }

    TempDir dir;
    TEventHub hub;
    TScopedGlobal<TEventHub> useHub{eventHub, &hub};
    TPartBinChannelLog channels;
    TScopedLog log;
    std::unique_ptr<TPartBinManager> manager;
    std::unique_ptr<TScopedGlobal<TPartBinManager>> usePartBin;
};

}  // namespace vornik::test
