#pragma once
// Colour configuration tests: the library manager and log of a location
// fixture, an event hub whose library notifications are recorded, colour
// files written on the spot, and idle ticks run by hand. Without started
// workers every load runs at once; its result waits for processJobResults.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/event.h"
#include "base/event_hub.h"
#include "base/event_listener.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"
#include "location_fixture.h"
#include "support/scoped_global.h"

namespace vornik::test {

// The channels of the notifications it hears, in posting order.
class TChannelRecorder : public TEventListener {
public:
    void onEvent(TEvent* event) override { channels.push_back(event->channel); }
    std::vector<int> channels;
};

// A file written for a test: its path relative to the test folder and its text.
using TFileSpec = std::pair<std::string, std::string>;

class LDConfigFixture : public vornik::test::LocationFixture {
protected:
    void SetUp() override
    {
        LocationFixture::SetUp();
        for (int channel : {hubChannelLDConfigApplied, hubChannelMaterialList, hubChannelAvatarList}) {
            hub.subscribe(&recorder, channel);
        }
    }
    void writeFiles(const std::vector<TFileSpec>& files)
    {
        for (const TFileSpec& file : files) vornik::test::writeText(dir / file.first, file.second);
    }
    std::string pathOf(const std::string& name) const { return (dir / name).string(); }

    // The files, written, become the LDConfig entries by their full paths.
    void useFiles(const std::vector<TFileSpec>& files)
    {
        writeFiles(files);
        manager.ldConfigEntries.clear();
        for (const TFileSpec& file : files) manager.ldConfigEntries.add(TWideString(pathOf(file.first), true));
    }

    void idle()
    {
        TEvent tick(hubChannelIdleTick);
        manager.onEvent(&tick);
    }
    // Gathers on one tick, completes the loads and applies on the next.
    void gatherAndApply()
    {
        idle();
        manager.processJobResults();
        idle();
    }
    // The entries changed: the next ticks gather and apply them.
    void regather()
    {
        manager.ldConfigSubFiles.reset();
        gatherAndApply();
    }

    // The record of the code, without creating one.
    TLDrawColor* color(unsigned code) { return manager.getColor(static_cast<int>(code), false); }
    std::string nameOf(unsigned code)
    {
        TLDrawColor* record = color(code);
        return record ? record->name.toUTF8() : std::string("<none>");
    }

    TEventHub hub;
    TChannelRecorder recorder;
    vornik::test::TScopedGlobal<TEventHub> useHub{eventHub, &hub};
};

// "0 !COLOUR name CODE code VALUE #value EDGE #333333", with a line end.
inline std::string colourLine(const std::string& name, unsigned code, const std::string& value,
                              const std::string& options = std::string())
{
    return "0 !COLOUR " + name + " CODE " + std::to_string(code) + " VALUE #" + value + " EDGE #333333" +
           (options.empty() ? "" : " " + options) + "\n";
}

}  // namespace vornik::test
