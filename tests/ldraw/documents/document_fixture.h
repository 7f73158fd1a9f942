#pragma once
// A fixture for document tests that go through files on disk: a temporary
// folder, an enabled log whose text the test can read, a library manager,
// an event hub that records what is posted, and helpers that write, load and
// read LDraw files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/event_hub.h"
#include "base/event_listener.h"
#include "base/logger.h"
#include "base/wide_string.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"
#include "library/ld_thread_manager.h"
#include "support/byte_files.h"
#include "support/scoped_global.h"
#include "support/test_data.h"
#include "support/wide_path.h"

namespace vornik::test {

// A word read as a number (colour codes may be written in hexadecimal);
// false for any other word.
inline bool readNumber(const std::string& word, double& value)
{
    char* end = nullptr;
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
        value = static_cast<double>(std::strtoull(word.c_str() + 2, &end, 16));
    } else {
        value = std::strtod(word.c_str(), &end);
    }
    return !word.empty() && *end == '\0';
}

// Every document event posted, in order, with the sub-files it names.
class TEventRecorder : public TEventListener {
public:
    struct TEntry {
        int channel;
        TLDFile* file;
        TLDSubFile* subFile;
        TLDSubFile* otherSubFile;
    };
    void onEvent(TEvent* event) override
    {
        const auto* ld = dynamic_cast<const TLDEvent*>(event);
        if (ld) entries.push_back({event->channel, ld->file, ld->subFile, ld->otherSubFile});
    }
    std::vector<int> channels() const
    {
        std::vector<int> out;
        for (const TEntry& entry : entries) out.push_back(entry.channel);
        return out;
    }
    std::vector<TEntry> entries;
};

// The lines joined with CR LF, each one ended, as LDraw files are written.
inline std::string crlfText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The texts a save would write for the main content, in UTF-8.
inline std::vector<std::string> savedLines(const TLDFile& file)
{
    TWideStringList list;
    file.collectSaveLines(list, false);
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); i++) out.push_back(list[i].toUTF8());
    return out;
}

class DocumentFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int channel = 17; channel <= 24; channel++) hub.subscribe(&events, channel);
        new TLogger();
        ASSERT_TRUE(logger->open(widePath(dir / "log.txt")));
    }
    void TearDown() override
    {
        // Workers may still be preparing what the test opened; they log, so
        // they end before the log does.
        manager.threadManager->stop();
        for (TLDFile* file : files) delete file;
        deleteLogger();
    }

    // What the log holds so far.
    std::string logText() const { return readBytes(dir / "log.txt"); }

    // A file read from disk the way the library manager loads one.
    TLDFile* load(const std::filesystem::path& path)
    {
        auto* file = new TLDFile(widePath(path), TWideString(), lkNormal, skModel, false);
        files.push_back(file);
        file->load();
        file->finishLoad();
        return file;
    }

    // The lines written to a file of that name in the temporary folder, then loaded.
    TLDFile* loadText(const std::string& name, const std::vector<std::string>& lines)
    {
        writeBytes(dir / name, crlfText(lines));
        return load(dir / name);
    }

    // The library from search path lines ("off -> <path>" ...), with workers
    // that load what the opened files use.
    void useSearchPaths(const std::vector<std::string>& lines, int workers)
    {
        for (const std::string& line : lines) {
            auto entry = std::make_unique<TLDSearchPath>();
            entry->parseLine(TWideString(line, true));
            manager.searchPaths.add(std::move(entry));
        }
        manager.initLocations(nullptr);
        manager.defThreadCount = workers;
        manager.threadManager->start();
    }

    // Opens the file through the library manager and waits until it and
    // everything it uses are loaded; its main sub-file, null when it could
    // not be opened. The manager owns the file.
    TLDSubFile* openLoaded(const std::filesystem::path& path)
    {
        TLDSubFile* main = manager.openFilePath(widePath(path), false);
        manager.threadManager->waitForFileLoads();
        manager.processJobResults();
        return main;
    }

    // A new, unsaved file (owned by the fixture).
    TLDFile* newFile(const std::filesystem::path& path, int kind)
    {
        auto* file = new TLDFile(widePath(path), TWideString(), lkNormal, kind, true);
        files.push_back(file);
        return file;
    }

    vornik::test::TempDir dir;
    TLDLibraryManager manager;
    TEventHub hub;
    TEventRecorder events;
    std::vector<TLDFile*> files;
    vornik::test::TScopedGlobal<TLDLibraryManager> useManager{libMan, &manager};
    vornik::test::TScopedGlobal<TEventHub> useHub{eventHub, &hub};
};

}  // namespace vornik::test
