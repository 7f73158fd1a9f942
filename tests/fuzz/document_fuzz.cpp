// libFuzzer target for the document loader: the input is a whole file, opened
// through the library manager from a models folder beside a tiny parts
// library, so that the MPD split, the processing of every sub-file, the
// references (to other blocks, to library parts, to the file itself) and the
// circular reference check all run. The loaded document is then walked the
// way the views ask for it: dependencies, bounding boxes, statistics, steps,
// used parts and the header answers.
//
// Besides the sanitizers' findings the target stops on two faults: a line of
// a sub-file's slice that does not know its sub-file and place, and a saved
// text that does not settle: the first save may repair the file, but loading
// what it wrote and saving again must give the same lines.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/event_hub.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_model_stats.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"
#include "library/ld_thread_manager.h"
#include "fuzz_support.h"
#include "support/line_classes.h"

namespace {

// Long inputs only slow the search down; the chains they allow are deep
// enough for every walk.
constexpr size_t maxInputSize = 16384;
constexpr int allSteps = -1;
constexpr int firstStep = 1;

const char* const loaderName = "document loader";

// A part with a sub-part and a primitive, a part that uses it, and a model
// file beside the one under test.
const fuzzing::TLibraryFile libraryFiles[] = {
    {"ldraw/parts/3001.dat",
     "0 Brick  2 x  4\r\n0 Name: 3001.dat\r\n0 !LDRAW_ORG Part UPDATE 2004-03\r\n0 BFC CERTIFY CCW\r\n"
     "1 16 0 0 0 1 0 0 0 1 0 0 0 1 s\\3001s01.dat\r\n1 16 10 4 0 1 0 0 0 1 0 0 0 1 4-4edge.dat\r\n"
     "4 16 -40 0 -20 40 0 -20 40 24 -20 -40 24 -20\r\n2 24 -40 0 -20 40 0 -20\r\n"},
    {"ldraw/parts/s/3001s01.dat",
     "0 ~Brick  2 x  4 without Front Face\r\n0 Name: s\\3001s01.dat\r\n0 !LDRAW_ORG Subpart UPDATE 2004-03\r\n"
     "3 16 -40 0 20 40 0 20 40 24 20\r\n5 24 40 0 20 40 24 20 -40 0 20 40 0 -20\r\n"},
    {"ldraw/p/4-4edge.dat",
     "0 Circle 1.0\r\n0 Name: 4-4edge.dat\r\n0 !LDRAW_ORG Primitive UPDATE 2002-01\r\n"
     "2 24 1 0 0 0 0 1\r\n2 24 0 0 1 -1 0 0\r\n2 24 -1 0 0 0 0 -1\r\n2 24 0 0 -1 1 0 0\r\n"},
    {"ldraw/parts/3002.dat",
     "0 Brick  2 x  3\r\n0 Name: 3002.dat\r\n0 !LDRAW_ORG Part UPDATE 2004-03\r\n"
     "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n0 !KEYWORDS chain\r\n"},
    {"models/sub.ldr", "0 Sub model\r\n1 1 0 -24 0 1 0 0 0 1 0 0 0 1 3002.dat\r\n0 STEP\r\n"},
};

const std::filesystem::path& libraryRoot()
{
    static const std::filesystem::path root = fuzzing::writeLibrary(libraryFiles);
    return root;
}

// A library manager of its own for one load: files stay open until it ends,
// so each load starts from the same state. No worker is started, so loads
// run on this thread, in a fixed order.
class TScopedLibrary {
public:
    TScopedLibrary()
    {
        eventHub = &hub;
        libMan = &manager;
        auto entry = std::make_unique<TLDSearchPath>();
        entry->parseLine(fuzzing::widePath("off -> " + (libraryRoot() / "ldraw").string() + "/"));
        manager.searchPaths.add(std::move(entry));
        manager.initLocations(nullptr);
    }
    ~TScopedLibrary()
    {
        libMan = nullptr;
        eventHub = nullptr;
    }
    TScopedLibrary(const TScopedLibrary&) = delete;
    TScopedLibrary& operator=(const TScopedLibrary&) = delete;

    TLDFile* open(const std::filesystem::path& path)
    {
        TLDSubFile* main = manager.openFilePath(fuzzing::widePath(path), false);
        manager.threadManager->waitForFileLoads();
        manager.processJobResults();
        return main ? main->file : nullptr;
    }

private:
    // Declared first: the manager's files stop listening to the hub when it ends.
    TEventHub hub;
    TLDLibraryManager manager;
};

// The file's lines written as the program saves them (UTF-8, CR LF, a byte
// order mark only where the first line needs one), read back as bytes.
std::string savedText(const TLDFile& file, const std::filesystem::path& path)
{
    TWideStringList list;
    file.collectSaveLines(list, false);
    if (!list.saveToFile(fuzzing::widePath(path), "\r\n")) fuzzing::fail(loaderName, "the file could not be saved");
    return fuzzing::readBytes(path);
}

void checkSlices(const TLDFile& file)
{
    for (TLDSubFile* subFile : file.subFiles) {
        if (subFile->firstLine < 0 || subFile->lineCount < 0 || subFile->firstLine + subFile->lineCount > file.lines.count) {
            if (subFile->lineCount > 0) fuzzing::fail(loaderName, "sub-file slice outside the lines");
            continue;
        }
        for (int i = 0; i < subFile->lineCount; i++) {
            const TLDLine* line = subFile->getLine(i);
            if (line->subFile != subFile || line->index != i) fuzzing::fail(loaderName, "line does not know its place");
        }
    }
}

// What the views and panels ask of a loaded document.
void walk(TLDFile& file)
{
    for (TLDSubFile* subFile : file.subFiles) {
        subFile->checkDependencies();
        TBoundingBox box;
        subFile->calcBoundingBox(box, nullptr);
        TLDModelStats stats;
        subFile->getStatistics(stats, true, allSteps);
        subFile->getStatistics(stats, false, firstStep);
        TGrowArray<TLDSubFile*> parts;
        subFile->collectUsedParts(parts, true, allSteps, true, 0, true);
        int first = 0;
        int count = 0;
        subFile->getStepRange(firstStep, first, count, nullptr);
        subFile->getDescription();
    }
}

}  // namespace

// The snap and group metas are built only once registered, as at start-up.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vornik::test::registerLineClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > maxInputSize) return 0;
    fuzzing::openQuietLog();
    const std::filesystem::path path = libraryRoot() / "models" / "fuzz.mpd";
    fuzzing::writeBytes(path, data, size);

    std::string firstText;
    {
        TScopedLibrary library;
        TLDFile* file = library.open(path);
        if (!file) fuzzing::fail(loaderName, "a file on disk did not open");
        checkSlices(*file);
        walk(*file);
        firstText = savedText(*file, path);
    }
    TScopedLibrary library;
    TLDFile* again = library.open(path);
    if (!again) fuzzing::fail(loaderName, "the saved file did not open");
    // Both texts are saved at the same point: once the views have asked their
    // questions, whose dependency check cuts circular references.
    walk(*again);
    const std::string secondText = savedText(*again, path);
    if (secondText != firstText) fuzzing::fail(loaderName, "saved text does not settle", firstText, secondText);
    return 0;
}
