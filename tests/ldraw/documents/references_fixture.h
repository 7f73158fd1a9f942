#pragma once
// A fixture for the tests of references between sub-files: documents built in
// memory or loaded from the temporary folder are also open files of the
// library manager, so that names resolve among them and the search for
// dependants finds them.
#include <string>
#include <vector>

#include "base/event_hub.h"
#include "base/log_main_context.h"
#include "document_fixture.h"
#include "memory_document.h"
#include "support/test_library.h"
#include "support/scoped_global.h"

namespace vornik::test {

// A type 1 line of colour 16 at the origin without rotation.
inline std::string refTo(const std::string& name) { return "1 16 0 0 0 1 0 0 0 1 0 0 0 1 " + name; }

class ReferencesFixture : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        hub.subscribe(&events, 26);
    }
    void TearDown() override
    {
        // The fixture deletes the files it made: it takes back those it lent
        // the manager.
        for (TLDFile* file : files) {
            std::lock_guard lock(manager.openFiles.mutex);
            manager.openFiles.take(file).release();
        }
        DocumentFixture::TearDown();
    }

    // A document built in memory, open in the library manager, with its
    // references resolved among its own sub-files and no change flags.
    TLDFile* open(const TBlocks& blocks, const char* path = "/models/doc.mpd")
    {
        TLDFile* file = buildDocument(blocks, path).release();
        return adopt(file);
    }

    // A file written to the temporary folder and loaded, open in the manager.
    TLDFile* openText(const std::string& name, const std::vector<std::string>& lines)
    {
        TLDFile* file = loadText(name, lines);
        vornik::test::addOpenFile(manager, std::unique_ptr<TLDFile>(file));
        return file;
    }

    TLDFile* adopt(TLDFile* file)
    {
        files.push_back(file);
        vornik::test::addOpenFile(manager, std::unique_ptr<TLDFile>(file));
        file->reresolveRefs(nullptr);
        file->mainChanged = false;
        file->needsSave = false;
        return file;
    }

    // How often the text stands in the log.
    int logCount(const std::string& text) const
    {
        const std::string log = logText();
        int count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) count++;
        return count;
    }

    TLogMainContext mainContext;
    vornik::test::TScopedGlobal<TLogMainContext> useMainContext{logMainContext, &mainContext};
};

}  // namespace vornik::test
