// The file change monitor over real folders: counted watches, what outside
// changes are offered to the owners of files, one reload dialog for the
// changes they claimed, and the cases that put a batch off or drop a change.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/shell/env_manager.h"
#include "app/shell/file_monitor.h"
#include "app/shell/file_watcher.h"
#include "base/env_man_event.h"
#include "base/event_hub.h"
#include "base/event_listener.h"
#include "base/file_change_notice.h"
#include "library/ld_event.h"
#include "script/ani_manager.h"
#include "script/animation.h"
#include "support/activation_counter.h"
#include "support/scoped_global.h"
#include "support/scoped_log.h"
#include "support/test_data.h"
#include "support/toolkit_environment.h"

namespace fs = std::filesystem;

namespace {

using vornik::test::TActivationCounter;
using vornik::test::TScopedGlobal;

TWideString watchedPath(const fs::path& path) { return TWideString(path.string(), true); }
// The closing slash marks the text as a folder; watchedPath gives a file's path without one.
TWideString watchedFolderText(const fs::path& folder) { return TWideString(folder.string() + "/", true); }

// The stream is a temporary that is closed at the end of the statement, so the whole text is on
// disk before the caller's next step. Opening it empties a file that already exists.
void writeWatchedFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// A claimed change; it counts how often it was processed.
class TRecordingHandler : public TFileChangeHandler {
public:
    // The handler keeps a reference to the owner's list, so the owner must still exist when the
    // handler is processed.
    TRecordingHandler(int kind, const TWideString& path, TLDFile* file, std::vector<std::string>& processed)
        : TFileChangeHandler(kind, path), file(file), processed(processed)
    {
    }
    void process() override { processed.push_back(path.toUTF8()); }
    // A handler without a file matches no list, so closing files leaves it pending.
    bool refersToAny(const TGrowArray<TLDFile*>& files) const override { return file && files.indexOf(file) >= 0; }

    // Serves as an identity only: it is compared with the files in a list and never dereferenced.
    TLDFile* file;
    std::vector<std::string>& processed;
};

// An owner of files: hears every offered change and claims those of its files.
class TFileOwner : public TEventListener {
public:
    TFileOwner()
    {
        hubSubscribe(this, hubChannelFileChangeOffered);
        hubSubscribe(this, hubChannelFileChangeScheduled);
    }
    // Serves both subscribed channels, which is why the cast comes before the channel is looked
    // at. An offer is recorded whether or not it is claimed, so the offered list also shows
    // changes that nobody took.
    void onEvent(TEvent* event) override
    {
        auto* notice = static_cast<TFileChangeNotice*>(event);
        if (event->channel == hubChannelFileChangeScheduled) {
            scheduled.push_back(notice->scheduled->path.toUTF8());
            return;
        }
        offered.push_back(std::to_string(notice->changeValue) + " " + fs::path(notice->path.toUTF8()).filename().string());
        // A claim needs the full path to be equal. The handler takes the fileTag of this moment,
        // so a later change of the tag does not reach handlers already made.
        for (const std::string& owned : files) {
            if (notice->path.toUTF8() == owned) {
                notice->addHandler(std::make_unique<TRecordingHandler>(notice->changeValue, notice->path, fileTag,
                                                                       processed),
                                   true);
            }
        }
    }

    std::vector<std::string> files;       // full paths this owner claims
    TLDFile* fileTag = nullptr;           // what its handlers refer to
    std::vector<std::string> offered;     // "<kind> <name>" of every offer
    std::vector<std::string> scheduled;   // paths announced as pending
    // Filled by the handlers through their reference, in the order in which they are processed.
    std::vector<std::string> processed;
};

// Gives each test its own hub, script, environment and folder. The order of the members matters:
// the paths are built from dir, and the environment, declared after the hub, the log and the
// folder, is destroyed before them.
class FileMonitorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The log lies beside the models folder and not in it, so writing log lines makes no
        // changes in the folder that the tests watch.
        ASSERT_TRUE(log.open(watchedPath(dir / "log.txt")));
        fs::create_directories(models);
        // Both files exist before a watch is set, so a later write to one of them is reported as a
        // save and not as a new file.
        writeWatchedFile(car, "0 car\n");
        writeWatchedFile(house, "0 house\n");
    }

    // The idle tick, which reads what the kernel reported.
    void idle()
    {
        TEvent tick(hubChannelIdleTick);
        hub.post(&tick);
    }
    void activate()
    {
        TEnvManEvent activated(hubChannelAppActivated, 5);
        hub.post(&activated);
    }
    // Log lines that hold the text (a section's name stands inside its lines).
    int logCount(const std::string& text) const
    {
        // The file is read from its start on each call, so the result covers the whole test so
        // far. It counts lines, not occurrences: a line holding the text twice adds one.
        std::ifstream in(dir / "log.txt");
        int count = 0;
        for (std::string line; std::getline(in, line);) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    std::vector<std::string> askedKinds() const
    {
        std::vector<std::string> kinds;
        for (const TAskedDialog& asked : script.asked) kinds.push_back(asked.kind);
        return kinds;
    }
    TWideString folderOfModels() const { return watchedFolderText(models); }
    // A monitor watching the models folder, the way start-up makes one.
    TFileMonitor& startMonitor()
    {
        // The environment makes and keeps the monitor, so the reference returned is good only as
        // long as env holds it. Watches asked for earlier are set during this call.
        env.init(TWideStringList());
        EXPECT_TRUE(env.fileMonitor);
        return *env.fileMonitor;
    }

    vornik::test::TempDir dir;
    const fs::path models = dir / "models";
    const fs::path car = models / "car.ldr";
    const fs::path house = models / "house.ldr";
    vornik::test::TScopedLog log;
    TEventHub hub;
    TScopedGlobal<TEventHub> useHub{eventHub, &hub};
    TScriptedAnswers script;
    TScopedGlobal<TScriptedAnswers> useScript{scriptedAnswers, &script};
    TEnvManager env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
};

TEST_F(FileMonitorTest, WatchesAreCountedPerFolder)
{
    TFileMonitor& monitor = startMonitor();
    const TWideString folder = watchedFolderText(models);
    // Two owners register files of one folder; a file's path stands for its folder.
    EXPECT_TRUE(monitor.watch(folder, true, true));
    EXPECT_TRUE(monitor.watch(watchedPath(car), true, true));
    EXPECT_EQ(monitor.watchCount(folder), 2);
    ASSERT_TRUE(monitor.watcher);
    // The monitor counts requests while the watcher counts folders: two requests for one folder
    // make 2 here and 1 there. The watcher lets the folder go only when the monitor's count falls
    // to 0.
    EXPECT_EQ(monitor.watcher->watchCount(), 1);
    EXPECT_TRUE(monitor.watch(watchedPath(car), false, true));
    EXPECT_EQ(monitor.watchCount(folder), 1);
    EXPECT_EQ(monitor.watcher->watchCount(), 1) << "the other owner still needs the folder";
    EXPECT_TRUE(monitor.watch(folder, false, true));
    EXPECT_EQ(monitor.watchCount(folder), 0);
    EXPECT_EQ(monitor.watcher->watchCount(), 0);
    // Two removals were asked for, but only the one that ended the watch logs this line.
    EXPECT_EQ(logCount("Removing \"" + folder.toUTF8() + "\" from file change watch list. | Starting"), 1);

    struct Case {
        const char* name;
        TWideString path;
        bool add;
        bool logMissing;
        // A running total, since logCount reads the whole log: the empty path leaves it at 0, the
        // warned case raises it to 1, and the quiet case and the refused removal keep it there.
        int warnings;   // lines about the missing folder
    };
    const std::string missing = (dir / "gone").string() + "/";
    const Case refused[] = {
        {"empty path", TWideString(), true, true, 0},
        {"missing folder, warned", TWideString(missing, true), true, true, 1},
        {"missing folder, quiet", TWideString(missing, true), true, false, 1},
        {"removing what is not watched", folder, false, true, 1},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(monitor.watch(c.path, c.add, c.logMissing));
        EXPECT_EQ(logCount("\"" + missing + "\" does not exist, will not add it to the file change watch list."),
                  c.warnings);
    }
}

TEST_F(FileMonitorTest, FoldersAskedForBeforeTheMonitorExistsAreWatchedOnceItDoes)
{
    env.watchPath(watchedFolderText(models), true, true);
    env.watchPath(watchedPath(house), true, true);
    env.watchPath(watchedFolderText(models), false, true);   // a removal is not queued
    // Requests are queued one by one and not merged by folder: the folder itself and the path of a
    // file in it make two entries, which become a count of 2 for that folder once the monitor
    // starts.
    EXPECT_EQ(env.pendingWatches.count(), 2);
    TFileMonitor& monitor = startMonitor();
    EXPECT_TRUE(env.pendingWatches.isEmpty());
    EXPECT_EQ(monitor.watchCount(watchedFolderText(models)), 2);
    EXPECT_EQ(logCount("Processing pending file monitor requests. | Starting"), 1);

    TFileOwner owner;
    // Shows that a watch taken from the queue reports real changes, beyond being counted.
    writeWatchedFile(car, "0 car changed\n");
    idle();
    EXPECT_EQ(owner.offered, (std::vector<std::string>{"1 car.ldr"}));
}

TEST_F(FileMonitorTest, WithMonitoringSwitchedOffNothingIsQueuedOrWatched)
{
    // Must be set before watchPath and init, as both go by it: the first then queues nothing and
    // the second makes no monitor.
    env.useFileMon = false;
    env.watchPath(watchedFolderText(models), true, true);
    EXPECT_TRUE(env.pendingWatches.isEmpty());
    env.init(TWideStringList());
    EXPECT_FALSE(env.fileMonitor);
    EXPECT_EQ(logCount("File monitoring is disabled."), 1);
}

TEST_F(FileMonitorTest, OutsideChangesAreOfferedByKindAndARenameNamesTheNewFile)
{
    TFileMonitor& monitor = startMonitor();
    ASSERT_TRUE(monitor.watch(watchedFolderText(models), true, true));
    TFileOwner owner;
    // Written and read before the table starts, so that the rename case sees the rename alone and
    // not the creation of its source.
    writeWatchedFile(models / "draft.tmp", "0 draft\n");
    idle();
    struct Case {
        const char* name;
        std::function<void()> outsideChange;
        std::vector<std::string> offered;
    };
    // The number before the name is the kind of change: 0 for a created file, 1 for a save, 2 for
    // a rename, 3 for changed permissions. A new file with text gives two offers, its creation and
    // then its save. The cases build on each other: chmod leaves the car read-only, so the save of
    // the car has to come earlier.
    const Case cases[] = {
        {"a save", [&] { writeWatchedFile(car, "0 car 2\n"); }, {"1 car.ldr"}},
        {"a new file", [&] { writeWatchedFile(models / "new.ldr", "0 new\n"); }, {"0 new.ldr", "1 new.ldr"}},
        {"a rename reports the new name", [&] { fs::rename(models / "draft.tmp", models / "boat.ldr"); },
         {"2 boat.ldr"}},
        {"a deletion is not reported", [&] { fs::remove(house); }, {}},
        {"new permissions", [&] { chmod(car.c_str(), S_IRUSR); }, {"3 car.ldr"}},
        {"a file of another folder", [&] { writeWatchedFile(dir / "elsewhere.ldr", "0 x\n"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        owner.offered.clear();
        c.outsideChange();
        idle();
        EXPECT_EQ(owner.offered, c.offered);
    }
    EXPECT_FALSE(monitor.hasPending()) << "nobody claimed anything";
    // The table alone lists five offers that nobody claims: one save, two for the new file, one
    // rename and one change of permissions. What the draft caused before the table may add to
    // them, hence a lower bound.
    EXPECT_GE(logCount("Event is not relevant, ignoring."), 5);
    EXPECT_EQ(logCount("Notify (rename) for \"" + (models / "boat.ldr").string() + "\"."), 1);
}

TEST_F(FileMonitorTest, AnOutsideEditOfAnOpenModelIsOfferedInOneReloadDialog)
{
    TFileMonitor& monitor = startMonitor();
    // The watch is asked for with the car's path but covers its folder, which is why the save of
    // the house is noticed too.
    ASSERT_TRUE(monitor.watch(watchedPath(car), true, true));
    TFileOwner owner;
    owner.files = {car.string(), house.string()};
    // Two saves of the car and one of the house before the user comes back.
    writeWatchedFile(car, "0 car 2\n");
    // Reading the first save here makes it pending before the second one happens. The second then
    // meets a change of the same kind and path and is skipped, so the car is announced once.
    idle();
    writeWatchedFile(car, "0 car 3\n");
    writeWatchedFile(house, "0 house 2\n");
    idle();
    EXPECT_EQ(owner.scheduled, (std::vector<std::string>{car.string(), house.string()}));
    EXPECT_EQ(logCount("A similar event is already scheduled, skipping."), 1);
    EXPECT_TRUE(script.asked.empty()) << "nothing is asked before the application is active again";

    // The flags follow the order in which the dialog lists the files: 1 processes the car, 0
    // ignores the house. An ignored change is dropped and not kept for the next activation, so
    // nothing is pending afterwards.
    ASSERT_TRUE(script.addText("reload accept 1 0\n"));
    activate();
    EXPECT_EQ(askedKinds(), (std::vector<std::string>{"reload"}));
    EXPECT_EQ(script.asked[0].text,
              "\"car.ldr\" in \"" + models.string() + "/\"; \"house.ldr\" in \"" + models.string() + "/\"");
    EXPECT_EQ(owner.processed, (std::vector<std::string>{car.string()}));
    EXPECT_EQ(logCount("2 files pending"), 1);
    EXPECT_EQ(logCount("Ignoring \"" + house.string() + "\" per client's request."), 1);
    EXPECT_FALSE(monitor.hasPending());

    // The next activation finds nothing and asks nothing.
    activate();
    EXPECT_EQ(script.asked.size(), 1U);
    EXPECT_EQ(logCount("Nothing to do."), 1);
    EXPECT_EQ(script.failures, 0);
}

// The toolkit reports the application's activation only once it is idle, and
// drops a leave and a return that both came while the program was busy: a
// window of the program that gets back the focus it lost offers the changes
// made meanwhile. A move between the program's own windows is no return, and
// a return with nothing changed announces nothing.
TEST_F(FileMonitorTest, ChangesAreOfferedWhenTheFocusCameBackBeforeTheToolkitWasIdle)
{
    TFileMonitor& monitor = startMonitor();
    ASSERT_TRUE(monitor.watch(watchedFolderText(models), true, true));
    TFileOwner owner;
    owner.files = {car.string()};
    TActivationCounter activations;
    // The two integers stand for windows. Only their addresses are used, to tell one window from
    // the other.
    int frame = 0;
    int dialog = 0;
    struct Notice {
        const void* window;  // nullptr for the application's own notice
        bool active;
    };
    // In the third and fourth cases the toolkit's own notice and the window's both report the same
    // return, and it must be announced once, whichever comes first. In the last case the focus
    // goes to the dialog and returns from it directly to the frame, so the program was never left
    // and the saved car is not asked about.
    const struct {
        const char* name;
        bool changed;  // the car is saved after the first notice
        std::vector<Notice> notices;
        int announced;
    } cases[] = {
        {"left and back before idle", true, {{&frame, false}, {&frame, true}}, 1},
        {"nothing changed meanwhile", false, {{&frame, false}, {&frame, true}}, 0},
        {"left, reported, back", true, {{&frame, false}, {nullptr, false}, {&frame, true}, {nullptr, true}}, 1},
        {"the canvas saw the return first",
         true,
         {{&frame, false}, {nullptr, false}, {nullptr, true}, {&frame, true}, {nullptr, true}},
         1},
        {"to a dialog of the program and back",
         true,
         {{&frame, false}, {&dialog, true}, {&dialog, false}, {&frame, true}},
         0},
    };
    int saves = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        activations.count = 0;
        script.asked.clear();
        // Queued for every case, also for those that should open no dialog, so that an unexpected
        // dialog gets an answer and shows up in the count of questions. What is left over is
        // cleared at the end of the case.
        ASSERT_TRUE(script.addText("reload accept 1\n"));
        for (size_t i = 0; i < c.notices.size(); i++) {
            if (c.notices[i].window) {
                env.setTopWindowActive(c.notices[i].window, c.notices[i].active);
            } else {
                env.setAppActive(c.notices[i].active);
            }
            // The save falls after the first notice, when the frame has already lost the focus,
            // and before any notice of a return.
            if (i == 0 && c.changed) writeWatchedFile(car, "0 car " + std::to_string(++saves) + "\n");
        }
        // Pumped before the counts are read, so that an announcement waiting in the hub's queue is
        // counted as well.
        hub.pump();
        EXPECT_EQ(activations.count, c.announced);
        // One dialog if the return was announced and the car was saved, otherwise none.
        EXPECT_EQ(script.asked.size(), static_cast<size_t>(c.announced && c.changed));
        EXPECT_TRUE(env.appActive);
        script.queue.clear();
        monitor.clearPending();
        // What the kernel reported and no return read is not left for the next case.
        monitor.poll();
        // Polling offers the change to the owner, which still claims the car, so the pending list
        // has to be emptied a second time.
        monitor.clearPending();
    }
}

TEST_F(FileMonitorTest, ABatchWaitsForAPlayingAnimation)
{
    TFileMonitor& monitor = startMonitor();
    ASSERT_TRUE(monitor.watch(watchedFolderText(models), true, true));
    TFileOwner owner;
    owner.files = {car.string()};
    writeWatchedFile(car, "0 car 2\n");
    idle();
    ASSERT_TRUE(monitor.hasPending());

    TAniManager animations;
    TAnimation playing(false);
    // An animation counts as playing here through the current animation and the mode together;
    // setting the mode to stopped further down is enough to release the batch.
    animations.current = &playing;
    animations.mode = apmPlaying;
    activate();
    activate();
    idle();
    // Two activations and an idle tick all find the animation playing, yet the delay is logged
    // once.
    EXPECT_EQ(logCount("Animation and or scripts are active, processing will start after those are done."), 1);
    EXPECT_TRUE(script.asked.empty());

    animations.mode = apmStopped;
    ASSERT_TRUE(script.addText("reload accept\n"));
    // No new activation is needed: the batch was put off by an earlier one, and the first idle
    // tick after the animation stopped takes it up. The deferred flag is cleared with it, so later
    // ticks do not open the dialog again.
    idle();
    EXPECT_EQ(askedKinds(), (std::vector<std::string>{"reload"}));
    EXPECT_EQ(owner.processed, (std::vector<std::string>{car.string()}));
    EXPECT_FALSE(monitor.deferred);
    idle();
    EXPECT_EQ(script.asked.size(), 1U) << "once done, idle ticks ask nothing";
}

TEST_F(FileMonitorTest, ClosingTheProgramPutsPendingChangesToTheUserFirst)
{
    TFileMonitor& monitor = startMonitor();
    ASSERT_TRUE(monitor.watch(folderOfModels(), true, true));
    TFileOwner owner;
    owner.files = {car.string()};
    EXPECT_TRUE(env.queryClose()) << "nothing pending, nothing asked";
    writeWatchedFile(car, "0 car 2\n");
    idle();
    ASSERT_TRUE(script.addText("reload accept\n"));
    // The question is put and the accepted change processed inside queryClose, before it returns
    // true.
    EXPECT_TRUE(env.queryClose());
    EXPECT_EQ(askedKinds(), (std::vector<std::string>{"reload"}));
    EXPECT_EQ(owner.processed, (std::vector<std::string>{car.string()}));

    // While an animation plays the changes cannot be settled: the frame stays.
    writeWatchedFile(car, "0 car 3\n");
    idle();
    // Created only now, so the two queries above run with no animation playing.
    TAniManager animations;
    TAnimation playing(false);
    animations.current = &playing;
    animations.mode = apmPlaying;
    // The refusal keeps the change pending and opens no dialog; the count of questions stays at
    // the one from before.
    EXPECT_FALSE(env.queryClose());
    EXPECT_TRUE(monitor.hasPending());
    EXPECT_EQ(script.asked.size(), 1U);
}

TEST_F(FileMonitorTest, PendingChangesLeaveWithTheirFilesOrTheirPath)
{
    TFileMonitor& monitor = startMonitor();
    ASSERT_TRUE(monitor.watch(watchedFolderText(models), true, true));
    TFileOwner owner;
    owner.files = {car.string(), house.string()};
    // Stands for the document the handlers belong to; never read.
    auto* carFile = reinterpret_cast<TLDFile*>(&owner);
    owner.fileTag = carFile;
    writeWatchedFile(car, "0 car 2\n");
    idle();
    // The idle tick above has already made the car's handler with the tag. Clearing it now gives
    // the house a handler without a file, which closing a file cannot remove.
    owner.fileTag = nullptr;
    writeWatchedFile(house, "0 house 2\n");
    idle();
    ASSERT_EQ(monitor.pending.count, 2);

    TGrowArray<TLDFile*> closing;
    closing.add(carFile);
    TLDEvent closed(hubChannelFilesClosing, nullptr, nullptr);
    // The event points to the local list, which must live until the post has returned.
    closed.fileList = &closing;
    hub.post(&closed);
    ASSERT_EQ(monitor.pending.count, 1) << "only the handler that belongs to the closed file goes";
    EXPECT_EQ(monitor.pending[0]->path.toUTF8(), house.string());

    monitor.dropPending(watchedPath(models / "HOUSE.ldr"));
    EXPECT_EQ(monitor.pending.count, 1) << "the path must match exactly";
    monitor.dropPending(watchedPath(house));
    EXPECT_FALSE(monitor.hasPending());

    // A change dropped, or gone with its file, is claimed anew when reported again.
    writeWatchedFile(house, "0 house 3\n");
    writeWatchedFile(car, "0 car 3\n");
    idle();
    EXPECT_EQ(monitor.pending.count, 2);
    // Covers the whole test: had a removed change still counted as scheduled, the second save of
    // the car or the house would have been skipped and logged here.
    EXPECT_EQ(logCount("A similar event is already scheduled, skipping."), 0);
}

}  // namespace
