#pragma once
// Colour bin tests: a colour bin manager as the process-wide one over a
// temporary installation (its colour bin folder and configuration folder),
// with the library's colour table from LDConfig files written on the spot,
// and the colour bin notifications recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell/app_environment.h"
#include "base/option_event.h"
#include "bins/color_bin_color_item.h"
#include "bins/color_bin_event.h"
#include "bins/color_bin_group.h"
#include "bins/color_bin_manager.h"
#include "bins/color_bin_named_link_item.h"
#include "bins/color_bin_vocabulary.h"
#include "library/ldconfig_fixture.h"
#include "support/scoped_global.h"

namespace vornik::test {

// The colour bin events heard: channel, action and the code they name.
class TColorBinRecorder : public TEventListener {
public:
    struct THeard {
        int channel;
        int action;
        int code;
        TColorBinGroup* group;
    };
    void onEvent(TEvent* event) override
    {
        if (event->getGroup() != colorBinEventGroup) {
            heard.push_back({event->channel, -1, -1, nullptr});
            return;
        }
        const auto* change = static_cast<const TColorBinEvent*>(event);
        heard.push_back({change->channel, change->action, change->useRec ? change->useRec->code : change->colorCode,
                         change->group});
    }
    int count(int channel) const
    {
        int n = 0;
        for (const THeard& h : heard) n += h.channel == channel ? 1 : 0;
        return n;
    }
    std::vector<THeard> heard;
};

inline std::string readFileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ColorBinFixture : public LDConfigFixture {
protected:
    void SetUp() override
    {
        LDConfigFixture::SetUp();
        environment.userFolders[ufColorBin] = wideFolder(binDir());
        environment.cfgDir = wideFolder(cfgDir());
        std::filesystem::create_directories(binDir());
        std::filesystem::create_directories(cfgDir());
        for (int channel = hubChannelColorFavorites; channel <= hubChannelColorBinActiveView; channel++) {
            hub.subscribe(&binEvents, channel);
        }
        hub.subscribe(&binEvents, hubChannelCommonOption);
    }

    std::filesystem::path binDir() const { return dir / "colorBin"; }
    std::filesystem::path cfgDir() const { return dir / "cfg"; }
    // Writes a file below the colour bin folder.
    void writeBinFile(const std::string& relative, const std::string& text) const
    {
        writeText(binDir() / relative, text);
    }
    std::string binFile(const std::string& relative) const { return readFileText(binDir() / relative); }

    // The colour table of the one LDConfig file.
    void useColours(const std::string& text)
    {
        useFiles({{"LDConfig.ldr", text}});
        gatherAndApply();
    }

    // The codes a group lists, in order.
    static std::vector<unsigned> codesOf(const TColorBinGroup* group)
    {
        std::vector<unsigned> codes;
        if (!group) return codes;
        for (const TColorBinItem* item : group->items) {
            if (item->itemKind == cbikColor) codes.push_back(static_cast<const TColorBinColorItem*>(item)->code);
        }
        return codes;
    }
    // The lines written for a group's entries.
    static std::vector<std::string> linesOf(const TColorBinGroup* group)
    {
        std::vector<std::string> lines;
        for (const TColorBinItem* item : group->items) lines.push_back(item->getNameText().toUTF8());
        return lines;
    }
    TColorBinGroup* group(const std::string& name, const std::string& bin) const
    {
        for (TColorBinGroup* g : bins.groups) {
            const std::string binName = g->bin ? static_cast<TColorBinNamedLinkItem*>(g->bin)->name.toUTF8() : "";
            if (g->name.toUTF8() == name && binName == bin) return g;
        }
        return nullptr;
    }

    TAppEnvironment environment{TWideString("/opt/vornik/")};
    TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
    TColorBinRecorder binEvents;
    TColorBinManager bins;
    TScopedGlobal<TColorBinManager> useBins{colorBinMan, &bins};
};

// "[options]" with the kind, caption and further lines, as a group file.
inline std::string groupText(const std::string& kind, const std::string& more = std::string())
{
    return "[options]\nkind=" + kind + "\ncaption=" + kind + " group\n" + more;
}

}  // namespace vornik::test
