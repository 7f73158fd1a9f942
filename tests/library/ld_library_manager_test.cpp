// The library manager's open files: reference resolution, placeholders, paths,
// concurrent resolution, closing and reloading, outside changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/file_change_notice.h"
#include "base/event_hub.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_event.h"
#include "library/ld_file_change_handler.h"
#include "library/ld_thread_manager.h"
#include "library/ldraw_color.h"
#include "location_fixture.h"

namespace {

using vornik::test::LocationFixture;
using vornik::test::widePath;
using vornik::test::writeText;

class OpenFiles : public LocationFixture {
protected:
    void SetUp() override
    {
        LocationFixture::SetUp();
        writeText(dir / "lib" / "parts" / "3001.dat", "0 Brick  2 x  4\r\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 s\\3001s01.dat\r\n");
        writeText(dir / "lib" / "parts" / "s" / "3001s01.dat", "0 ~Brick  2 x  4 without Front Face\r\n");
        writeText(dir / "lib" / "p" / "4-4cyli.dat", "0 Cylinder 1.0\r\n");
        useLines({"off -> " + (dir / "lib").string() + "/"});
    }

    TLDSubFile* resolve(const char* name) { return manager.getRefSubFile(TWideString(name), nullptr, nullptr); }
    // Completes the loads the calling thread ran (no worker is started here).
    void settle() { manager.processJobResults(); }
};

TEST_F(OpenFiles, EachNameIsReadOnceWhateverItsSpelling)
{
    TLDSubFile* sub = resolve("S\\3001S01.DAT");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(resolve("s/3001s01.dat"), sub);
    EXPECT_EQ(resolve("s\\3001s01.dat"), sub);
    EXPECT_EQ(sub->file->libName.toUTF8(), "s\\3001s01.dat");

    TLDSubFile* brick = resolve("3001.DAT");
    settle();
    EXPECT_EQ(brick->state, sfReady);   // nothing to prepare yet
    // The brick's own reference to the sub-part found the open file.
    EXPECT_EQ(brick->getLine(1)->getRefSubFile(), sub);
    EXPECT_EQ(manager.openFiles.count(), 2);
}

TEST_F(OpenFiles, MissingNamesShareOnePlaceholderAndOneWarning)
{
    TLDSubFile* missing = resolve("NoSuch.dat");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->state, sfMissing);
    EXPECT_EQ(resolve("nosuch.DAT"), missing);
    EXPECT_EQ(resolve("NOSUCH.dat"), missing);
    EXPECT_EQ(logCount("Could not locate \"NoSuch.dat\"."), 1);
    EXPECT_EQ(logCount("Could not locate"), 1);
    EXPECT_EQ(manager.openFiles.count(), 0);   // placeholders are not open files

    // Without createMissing, or asked not to create, nothing is made.
    EXPECT_EQ(manager.getRefSubFile(TWideString("other.dat"), nullptr, nullptr, false), nullptr);
    EXPECT_EQ(manager.getSubFile(TWideString("3001.dat"), TWideString(), nullptr, nullptr, true, true), nullptr);
    EXPECT_EQ(manager.openFiles.count(), 0);
}

TEST_F(OpenFiles, SubModelsOfTheSameDocumentComeFirst)
{
    TLDFile model(widePath(dir / "car.mpd"), TWideString(), lkNormal, skModel, true);
    model.isMPD = true;
    TLDSubFile* main = model.subFiles[0];
    TLDSubFile* own = model.addSubFile(TWideString("3001.dat"));
    TWideString found;
    EXPECT_EQ(manager.getRefSubFile(TWideString("3001.DAT"), main, &found), own);
    EXPECT_EQ(found.toUTF8(), "3001.dat");
    EXPECT_EQ(manager.openFiles.count(), 0);
}

// The program ends while workers still load a model: each loaded file makes
// its workers resolve the next reference of a long chain, and the manager is
// deleted at once. Its destructor must stop the workers while they can still
// reach the thread manager, before it lets go of it.
TEST_F(OpenFiles, DeletingTheManagerWhileWorkersFollowReferences)
{
    constexpr int chainLength = 3000;
    for (int i = 0; i < chainLength; i++) {
        writeText(dir / "lib" / "parts" / ("chain" + std::to_string(i) + ".dat"),
                  "0 Chain\r\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 chain" + std::to_string(i + 1) + ".dat\r\n");
    }
    auto dying = std::make_unique<TLDLibraryManager>();
    vornik::test::TScopedGlobal<TLDLibraryManager> useDying{libMan, dying.get()};
    auto entry = std::make_unique<TLDSearchPath>();
    entry->parseLine(TWideString("off -> " + (dir / "lib").string() + "/", true));
    dying->searchPaths.add(std::move(entry));
    dying->initLocations(logMainContext);
    dying->defThreadCount = 4;
    dying->threadManager->start();
    ASSERT_NE(dying->openFilePath(widePath(dir / "lib" / "parts" / "chain0.dat"), false), nullptr);
    dying.reset();
    EXPECT_FALSE(logHas("Error"));
}

// A file's lines sit in pages of the manager that loaded it; a file kept
// past that manager's end (as a test keeps one) still reads and frees them.
TEST_F(OpenFiles, LinesOfAFileOutliveTheManagerThatLoadedIt)
{
    constexpr int lineCount = 500;
    std::string text = "0 Long\r\n";
    for (int i = 0; i < lineCount; i++) text += "2 24 0 0 0 " + std::to_string(i) + " 1 1\r\n";
    writeText(dir / "long.ldr", text);
    auto kept = std::make_unique<TLDFile>(widePath(dir / "long.ldr"), TWideString(), lkNormal, skModel, false);
    {
        auto loader = std::make_unique<TLDLibraryManager>();
        const vornik::test::TScopedGlobal<TLDLibraryManager> useLoader{libMan, loader.get()};
        ASSERT_TRUE(kept->load());
        EXPECT_GT(loader->linePages->pagesInUse(), 0u);
        EXPECT_EQ(manager.linePages->pagesInUse(), 0u);
    }
    ASSERT_EQ(kept->lines.count, lineCount + 1);
    TWideString last;
    kept->lines[lineCount]->getLineText(last, true, false);
    EXPECT_EQ(last.toUTF8(), "2 24 0 0 0 " + std::to_string(lineCount - 1) + " 1 1");
    kept.reset();
}

TEST_F(OpenFiles, PathsOpenOnceInsideAndOutsideTheLibrary)
{
    // A path inside a root is the reference of its relative name.
    TLDSubFile* byPath = manager.openFilePath(widePath(dir / "lib" / "parts" / "3001.dat"), false);
    EXPECT_EQ(byPath, resolve("3001.dat"));

    writeText(dir / "models" / "house.ldr", "0 House\r\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n");
    const TWideString house = widePath(dir / "models" / "house.ldr");
    TLDSubFile* model = manager.openFilePath(house, false);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(manager.openFilePath(house, false), model);
    settle();
    EXPECT_EQ(model->getLine(1)->getRefSubFile(), byPath);

    EXPECT_EQ(manager.openFilePath(widePath(dir / "models" / "gone.ldr"), false), nullptr);
    TLDSubFile* placeholder = manager.openFilePath(widePath(dir / "models" / "gone.ldr"), true);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->state, sfMissing);
}

TEST_F(OpenFiles, ConcurrentResolutionMakesOneFilePerName)
{
    // 2,000 names over eight threads: 30% of them shared by every thread.
    for (int i = 0; i < 1460; i++) writeText(dir / "lib" / "parts" / ("u" + std::to_string(i) + ".dat"), "0 U\r\n");
    for (int i = 0; i < 540; i++) writeText(dir / "lib" / "parts" / ("c" + std::to_string(i) + ".dat"), "0 C\r\n");
    manager.defThreadCount = 8;
    manager.threadManager->start();
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; t++) {
        threads.emplace_back([this, t] {
            for (int i = 0; i < 540; i++) resolve(("C" + std::to_string((i + t * 67) % 540) + ".DAT").c_str());
            for (int i = t; i < 1460; i += 8) resolve(("u" + std::to_string(i) + ".dat").c_str());
        });
    }
    for (std::thread& thread : threads) thread.join();
    manager.threadManager->waitForFileLoads();
    manager.processJobResults();

    std::set<std::string> names;
    for (TLDFile* file : manager.openFiles) {
        names.insert(file->libName.toUTF8());
        EXPECT_TRUE(file->loaded);
        EXPECT_EQ(file->subFiles[0]->state, sfReady);
    }
    EXPECT_EQ(manager.openFiles.count(), 2000);
    EXPECT_EQ(names.size(), 2000u);
    // Every load ran once: one load section starts per file.
    int loads = 0;
    std::istringstream log(logText());
    for (std::string line; std::getline(log, line);) {
        if (line.find("LDraw file load") != std::string::npos && line.find("Starting") != std::string::npos) loads++;
    }
    EXPECT_EQ(loads, 2000);
}

// Files renamed and saved under new names while eight workers load files
// that refer to them: every write of a name is made under the lock the
// lookups hold (this test runs under ThreadSanitizer too), and each file is
// found under its last path afterwards.
TEST_F(OpenFiles, RenamesAndSavesUnderNewNamesWhileWorkersResolve)
{
    constexpr int targetCount = 8;
    constexpr int userCount = 300;
    constexpr int rounds = 20;
    auto targetPath = [this](int target, int round) {
        const std::string suffix = round < 0 ? "" : "-" + std::to_string(round);
        return dir / "models" / ("t" + std::to_string(target) + suffix + ".ldr");
    };
    std::vector<TLDFile*> targets;
    for (int i = 0; i < targetCount; i++) {
        writeText(targetPath(i, -1), "0 Target\r\n2 24 0 0 0 1 1 1\r\n");
        TLDSubFile* main = manager.openFilePath(widePath(targetPath(i, -1)), false);
        ASSERT_NE(main, nullptr);
        targets.push_back(main->file);
    }
    settle();
    // Each user refers to every target by its first name and by one it gets later.
    for (int u = 0; u < userCount; u++) {
        std::string text = "0 User\r\n";
        for (int i = 0; i < targetCount; i++) {
            text += "1 4 0 0 0 1 0 0 0 1 0 0 0 1 " + targetPath(i, -1).filename().string() + "\r\n";
            text += "1 4 0 0 0 1 0 0 0 1 0 0 0 1 " + targetPath(i, u % rounds).filename().string() + "\r\n";
        }
        writeText(dir / "models" / ("u" + std::to_string(u) + ".ldr"), text);
    }

    manager.defThreadCount = 8;
    manager.threadManager->start();
    for (int u = 0; u < userCount; u++) {
        ASSERT_NE(manager.openFilePath(widePath(dir / "models" / ("u" + std::to_string(u) + ".ldr")), false), nullptr);
    }
    for (int round = 0; round < rounds; round++) {
        for (int i = 0; i < targetCount; i++) {
            // Every other round is a "save as": renamed with notice, then written.
            const bool saveAs = round % 2 == 1;
            targets[i]->setPath(widePath(targetPath(i, round)), saveAs);
            if (saveAs) {
                EXPECT_TRUE(targets[i]->save(false, nullptr, nullptr));
            }
        }
    }
    manager.threadManager->waitForFileLoads();
    settle();

    for (int i = 0; i < targetCount; i++) {
        const TWideString last = widePath(targetPath(i, rounds - 1));
        EXPECT_EQ(manager.findOpenFileByPath(last), targets[i]);
        EXPECT_EQ(manager.openFilePath(last, false), targets[i]->subFiles[0]);
        EXPECT_TRUE(std::filesystem::exists(targetPath(i, rounds - 1)));
    }
}

// A block of an open MPD file is found by its full path, under the file's
// current name only, and not once the file is closed; a path open nowhere
// is found nowhere.
TEST_F(OpenFiles, MpdBlocksAreFoundByTheirFullPathUnderTheFilesCurrentName)
{
    writeText(dir / "models" / "house.mpd",
              "0 FILE house.ldr\r\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 wall.ldr\r\n0 FILE wall.ldr\r\n2 24 0 0 0 1 1 1\r\n");
    TLDSubFile* model = manager.openFilePath(widePath(dir / "models" / "house.mpd"), false);
    ASSERT_NE(model, nullptr);
    settle();
    TLDFile* file = model->file;
    ASSERT_EQ(file->subFiles.count, 2);
    TLDSubFile* wall = file->subFiles[1];
    auto find = [this](const std::filesystem::path& path, const char* block) {
        std::lock_guard lock(manager.openFiles.mutex);
        return manager.openFiles.findSubFile(widePath(path) + TWideString(block));
    };
    EXPECT_EQ(find(dir / "models" / "house.mpd", "?wall.ldr"), wall);
    EXPECT_EQ(find(dir / "models" / "house.mpd", "?roof.ldr"), nullptr);
    EXPECT_EQ(find(dir / "models" / "elsewhere.ldr", ""), nullptr);

    file->setPath(widePath(dir / "models" / "home.mpd"), false);
    EXPECT_EQ(find(dir / "models" / "house.mpd", "?wall.ldr"), nullptr);
    EXPECT_EQ(find(dir / "models" / "home.mpd", "?wall.ldr"), wall);

    EXPECT_TRUE(manager.closeFile(file));
    EXPECT_EQ(find(dir / "models" / "home.mpd", "?wall.ldr"), nullptr);
}

TEST_F(OpenFiles, ClosingAPartDetachesItsUsersWhichOpenItAgain)
{
    writeText(dir / "models" / "house.ldr", "0 House\r\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n");
    TLDSubFile* model = manager.openFilePath(widePath(dir / "models" / "house.ldr"), false);
    settle();
    TLDSubFile* brick = model->getLine(1)->getRefSubFile();
    ASSERT_NE(brick, nullptr);
    settle();

    TLDFile* brickFile = brick->file;
    EXPECT_TRUE(manager.closeFile(brickFile));
    EXPECT_TRUE(logHas("Schedule reloading of file(s) still used by 1 dependencies..."));
    // The reference is live again, on a new file of the same name.
    TLDSubFile* again = model->getLine(1)->getRefSubFile();
    ASSERT_NE(again, nullptr);
    settle();
    EXPECT_EQ(again->file->libName.toUTF8(), "3001.dat");
    EXPECT_EQ(again->state, sfReady);

    EXPECT_FALSE(manager.closeFiles(TGrowArray<TLDFile*>()));
    TLDFile stranger(TWideString("x.dat"), skPart);
    EXPECT_FALSE(manager.closeFile(&stranger));
}

TEST_F(OpenFiles, OutsideChangesAreClaimedOnlyForChangedOpenFiles)
{
    writeText(dir / "models" / "house.ldr", "0 House\r\n");
    const TWideString house = widePath(dir / "models" / "house.ldr");
    TLDSubFile* model = manager.openFilePath(house, false);
    settle();

    TFileChangeNotice unchanged(house, 1);
    manager.onEvent(&unchanged);
    EXPECT_TRUE(unchanged.handlers.isEmpty());

    model->file->fileStamp.modTime -= 10;   // as if the disk had another copy
    TFileChangeNotice changed(house, 1);
    manager.onEvent(&changed);
    ASSERT_EQ(changed.handlers.count, 1);
    EXPECT_TRUE(changed.askUser);
    TGrowArray<TLDFile*> files;
    files.add(model->file);
    EXPECT_TRUE(changed.handlers[0]->refersToAny(files));

    TFileChangeNotice stranger(widePath(dir / "models" / "other.ldr"), 1);
    manager.onEvent(&stranger);
    EXPECT_TRUE(stranger.handlers.isEmpty());

    changed.handlers[0]->process();
    EXPECT_FALSE(manager.scheduleReload(model->file));   // already queued once
    ASSERT_EQ(manager.reloadQueue.count, 1);
    // Not in a session: closed, not reopened.
    manager.reloadScheduledFiles();
    EXPECT_TRUE(manager.reloadQueue.isEmpty());
    EXPECT_EQ(manager.openFiles.count(), 0);
}

TEST(LDLibraryManager, InheritedColourIsTheRecordOfCode16)
{
    TLDLibraryManager manager;
    TLDrawColor* inherited = manager.getInheritedColor();
    ASSERT_NE(inherited, nullptr);
    EXPECT_EQ(inherited->code, 16u);
    EXPECT_EQ(manager.getInheritedColor(), inherited);
}

}  // namespace
