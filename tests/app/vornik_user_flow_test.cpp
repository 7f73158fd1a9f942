// The whole program tried as a new user tries it: the real vornik started
// with a scratch home on the test display, driven by real pointer and key
// input and followed through its log and its window's pixels. A first start
// without settings shows the start menu and writes the settings at exit; the
// AT-ST model loads against the real library and its front orthographic view
// has LeoCAD's silhouette; a part clicked in the edit view is marked in the
// source window, moves by the arrow key, undo and redo take it back and
// forth, and the saved file differs in that line only and still reads in
// LeoCAD with every piece; a copied part pasted lands where it is clicked,
// and undo takes back only the newest change, a paste still floating or
// placed; the File menu's Open brings a second model into a second session
// whose close asks about its changes, leaving asks about a new model by the
// name its tab shows and saves it under the name it is then given, and the
// first Open starts in the documents folder, a later one beside the model
// opened last; a file opens
// unchanged unless a notice told what its load corrected; a second start
// hands its file to the running copy; the window's title and the log name
// the project's version. Every run ends by the window's close: no process
// stays, no sanitizer speaks, and the log ends with its closing line. With
// VORNIK_SCREENSHOT_DIR set the runs leave pictures of the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/byte_files.h"
#include "support/clean_end.h"
#include "support/edit_area_mask.h"
#include "support/edit_area_picture.h"
#include "support/leocad_picture.h"
#include "support/leocad_reader.h"
#include "support/model_silhouette.h"
#include "support/prepared_inventory.h"
#include "support/program_menu.h"
#include "support/program_menu.h"
#include "support/program_run.h"
#include "support/running_program.h"
#include "support/silhouette.h"
#include "support/source_window_log.h"
#include "support/test_data.h"
#include "support/text_count.h"
#include "support/text_lines.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

const char* const atstModel = "10174-1-ImperialAT-ST-UCS.mpd";
const char* const carModel = "car.mpd";

// The source window takes the top of the left column, the edit area the
// rest of the window right of it.
const char* const layoutWithSource = "mainLayout=[ver 275 [hor 250 [srcWin] [partBin]] [editArea]]\n";
// A key for the front view, which has none of its own.
const char* const frontViewKeys = "[editWinHotKeys]\neditWin_viewAngleFront=F06\n";

// The silhouettes of the front view, ours and LeoCAD's, overlap at least this much.
constexpr double minimumOverlap = 0.95;
constexpr int leoCadPictureSize = 512;
// The File menu's rows, separators counted, and the Open row among them.
constexpr int fileMenuRows = 22;
constexpr int openRow = 2;
// A large model loads and draws for long under the sanitizers and software OpenGL.
constexpr auto modelWait = std::chrono::minutes(3);
constexpr auto inputPause = std::chrono::milliseconds(300);

// The words of a part reference line before its file name: type, colour,
// the position and the matrix.
constexpr size_t refLineWords = 15;
constexpr size_t firstPosWord = 2;
constexpr size_t posWords = 3;

// The car's roof plate and its height.
const char* const roofLine = "1 0 0 -96 0 1 0 0 0 1 0 0 0 1 4213.dat";
constexpr double roofHeight = -96.0;
// A spot of the edit area left of the fitted car, relative to the area.
constexpr int pasteSpotX = 120;
constexpr int pasteSpotY = 300;
// The options asked by a copy, taken as they stand, and by two pastes, which
// drop the main line's position so that the pasted part stands at the work
// position.
const char* const copyPasteAnswers = "dialog accept\ndialog accept 7=yes\ndialog accept 7=yes\n";
const char* const packedCarModel = "car-packed.mpd";
const char* const unsavedQuestion = "File has unsaved changes, do you want to save it before closing.";
// A model that needs no correction, with a marker.
const char* const markedModel =
    "0 Marked\r\n0 Name: marked.ldr\r\n0 Author: Tester\r\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
    "0 !VORNIK MARKER [posOri=0 -24 0 1 0 0 0 1 0 0 0 1] [lengths=30 30 30 30 30 30] [isTemp=false]\r\n";
// A model with a group definition after its header, where none may stand.
const char* const lateGroupModel =
    "0 Grouped\r\n0 Name: grouped.ldr\r\n0 Author: Tester\r\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
    "0 !VORNIK GROUP_DEF [topLevel=true] [LID=1] [GID=A]\r\n";

// The edit area's silhouette once the program shows a model.
TMask settledMask(const TRunningProgram& program) { return settledModelMask(program, modelWait); }

// Where a click meets the model's topmost part: down the edit area's middle
// column to the first pixel that is set, and four pixels further in. False
// when the column is empty.
bool topOfMiddleColumn(const TMask& shown, int& x, int& y)
{
    const int column = shown.width / 2;
    for (int row = 0; row + 4 < shown.height; row++) {
        if (shown.at(column, row) && shown.at(column, row + 4)) {
            x = editAreaLeft + column;
            y = editAreaTop + row + 4;
            return true;
        }
    }
    return false;
}

// How a saved text differs from the one before: the one line that differs
// (before and after); empty when none or more than one line differ.
struct TLineChange {
    std::string before;
    std::string after;
    bool single = false;
};

TLineChange lineChange(const std::string& before, const std::string& after)
{
    const std::vector<std::string> a = linesOf(before);
    const std::vector<std::string> b = linesOf(after);
    TLineChange change;
    if (a.size() != b.size()) return change;
    int differing = 0;
    for (size_t i = 0; i < a.size(); i++) {
        if (a[i] == b[i]) continue;
        differing++;
        change.before = a[i];
        change.after = b[i];
    }
    change.single = differing == 1;
    return change;
}

// Whether two reference lines differ only in their position.
bool onlyPositionDiffers(const std::string& before, const std::string& after)
{
    const std::vector<std::string> a = wordsOf(before);
    const std::vector<std::string> b = wordsOf(after);
    if (a.size() < refLineWords || a.size() != b.size() || a[0] != "1") return false;
    bool moved = false;
    for (size_t w = 0; w < a.size(); w++) {
        const bool position = w >= firstPosWord && w < firstPosWord + posWords;
        if (a[w] != b[w] && !position) return false;
        moved = moved || a[w] != b[w];
    }
    return moved;
}

// The reference lines whose file name holds a "/".
int slashedReferences(const std::string& text)
{
    int count = 0;
    for (const std::string& line : linesOf(text)) {
        const std::vector<std::string> words = wordsOf(line);
        if (words.size() >= refLineWords && words[0] == "1" && words.back().find('/') != std::string::npos) count++;
    }
    return count;
}

class VornikUserFlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* root = std::getenv("VORNIK_TEST_DATA");
        if (root && *root) data = root;
        fs::create_directories(home.path() / "models");
    }

    void TearDown() override
    {
        if (program && !program->ended) endCleanly();
    }

    // Settings that name the real library, dock the source window and give
    // the front view a key.
    void writeSettings()
    {
        fs::create_directories(home.path() / ".vornik");
        std::ofstream(home.path() / ".vornik" / "main.cfg")
            << "[envMan]\n" << layoutWithSource << "<LDrawPaths>\noff->" << library().string() << "\n";
        seedPreparedInventory(home.path() / ".vornik", library());
        std::ofstream(home.path() / ".vornik" / "main.hkc") << frontViewKeys;
    }

    // The program with the arguments, started in the models folder.
    void start(const std::vector<std::string>& arguments, const std::string& answers = std::string())
    {
        fs::path answersFile = "/dev/null";
        if (!answers.empty()) {
            answersFile = home.path() / "answers.txt";
            std::ofstream(answersFile) << answers;
        }
        program = std::make_unique<TRunningProgram>(home.path(), arguments, answersFile);
        ASSERT_NE(program->waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
    }

    // A copy of the real model in the scratch home, which the program may save.
    fs::path copyModel(const char* name)
    {
        const fs::path copy = home.path() / "models" / name;
        fs::copy_file(data / "models" / name, copy);
        return copy;
    }

    fs::path library() const { return data / "ldraw" / "complete.zip"; }

    bool loaded(const fs::path& model) const
    {
        return waitFor([&] { return program->logHas("LDraw file load | " + model.string() + " | Done"); },
                       modelWait);
    }

    // A key with the pointer where it is, then a pause for the program to take it.
    static bool key(const std::string& name)
    {
        const bool done = xdotool("key " + name);
        std::this_thread::sleep_for(inputPause);
        return done;
    }

    // Ctrl+W, again until the program takes it (taken tells when it has).
    // Close is greyed while the library's workers have a job in progress,
    // the part bin preparing its cells after a start for one, and its key
    // then does nothing: a user presses it again once that work is done.
    static bool closeByKey(const std::function<bool()>& taken)
    {
        constexpr auto answerWait = std::chrono::seconds(10);
        return waitFor([&] { return key("ctrl+w") && waitFor(taken, answerWait); });
    }

    bool click(int x, int y)
    {
        const bool moved = program->pointer(x, y);
        // The canvas hands moves over on its input timer, presses at once.
        std::this_thread::sleep_for(inputPause);
        return moved && program->pointer(x, y, "click 1");
    }

    // Saves with Ctrl+S and waits until the file reads as expected (or, with
    // no expectation, differs from before); the text it then has.
    std::string save(const fs::path& model, const std::string& before, const std::string& expected = std::string())
    {
        if (!key("ctrl+s")) return before;
        std::string text = before;
        waitFor([&] {
            text = readBytes(model);
            return expected.empty() ? text != before : text == expected;
        });
        return text;
    }

    // Closes the window as a window manager does and finds nothing of the run
    // left over.
    void endCleanly() { closeCleanly(*program); }

    fs::path data;
    TempDir home;
    std::unique_ptr<TRunningProgram> program;
};

TEST_F(VornikUserFlow, AFirstStartShowsTheStartMenuAndWritesTheSettingsAtExit)
{
    const fs::path settings = home.path() / ".vornik";
    ASSERT_FALSE(fs::exists(settings / "main.cfg"));
    ASSERT_NO_FATAL_FAILURE(start({}));
    EXPECT_TRUE(waitFor([&] { return program->logHas("Start menu shown."); })) << program->log();
    program->screenshot("user_flow_first_start.png");
    endCleanly();
    for (const char* file : {"main.cfg", "main.hkc"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(fs::is_regular_file(settings / file));
        EXPECT_GT(readBytes(settings / file).size(), 0u);
    }
}

TEST_F(VornikUserFlow, TheAtStsFrontOrthographicViewHasLeoCadsSilhouette)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const std::string why = leoCadUnavailable();
    if (!why.empty()) GTEST_SKIP() << why;
    writeSettings();
    const fs::path model = data / "models" / atstModel;
    ASSERT_NO_FATAL_FAILURE(start({model.string()}));
    ASSERT_TRUE(loaded(model)) << program->log();
    ASSERT_GT(setCount(settledMask(*program)), 0u) << "the edit area shows no model";

    // Orthographic, from the front, the whole model fitted into the view.
    ASSERT_TRUE(key("v"));
    ASSERT_TRUE(key("F6"));
    ASSERT_TRUE(key("z"));
    // One wheel notch back leaves room around the model, clear of the
    // session's label at the top of the view.
    ASSERT_TRUE(program->pointer(editAreaLeft + 100, editAreaTop + 100, "click 5"));
    const TMask ours = withoutLines(settledMask(*program));
    program->screenshot("user_flow_atst_front.png");

    const fs::path picture = home.path() / "leocad_front.png";
    const std::string size = std::to_string(leoCadPictureSize);
    ASSERT_TRUE(runLeoCad(home.path(), library(),
                          "-w " + size + " -h " + size + " --viewpoint front --orthographic -i", picture, model))
        << readBytes(home.path() / "leocad.log");
    TMask theirs;
    ASSERT_TRUE(readLeoCadPicture(picture, theirs));
    const double iou = overlap(normalised(ours), normalised(theirs));
    EXPECT_GE(iou, minimumOverlap);
    std::printf("front view silhouette IoU with LeoCAD %.3f\n", iou);
    endCleanly();
}

TEST_F(VornikUserFlow, AClickedPartIsMarkedMovedUndoneRedoneAndSavedInItsLineAlone)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    writeSettings();
    const fs::path model = copyModel(atstModel);
    const std::string original = readBytes(model);
    ASSERT_NO_FATAL_FAILURE(start({model.string()}));
    ASSERT_TRUE(loaded(model)) << program->log();
    const TMask shown = settledMask(*program);

    // A click at the top of the model's middle column, where a part is.
    int partX = -1;
    int partY = -1;
    ASSERT_TRUE(topOfMiddleColumn(shown, partX, partY)) << "no part in the middle of the edit area";
    ASSERT_TRUE(click(partX, partY));
    ASSERT_TRUE(waitFor([&] { return program->logHas("Selection now holds 1 items."); })) << program->log();
    ASSERT_TRUE(waitFor([&] { return !markedRowText(program->log()).empty(); })) << program->log();
    const std::string marked = markedRowText(program->log());
    program->screenshot("user_flow_atst_selected.png");

    // From the front the right arrow moves the selection along X by one
    // grid step, in the pin's move mode.
    ASSERT_TRUE(key("F6"));
    ASSERT_TRUE(key("m"));
    ASSERT_TRUE(key("Right"));
    const std::string moved = save(model, original);
    const TLineChange change = lineChange(original, moved);
    ASSERT_TRUE(change.single) << "the move did not change one line";
    EXPECT_EQ(change.before, marked) << "the source window marked another line than the one that moved";
    EXPECT_TRUE(onlyPositionDiffers(change.before, change.after)) << change.before << "\n" << change.after;

    ASSERT_TRUE(key("ctrl+z"));
    EXPECT_EQ(save(model, moved, original), original) << "undo did not put the part back";
    ASSERT_TRUE(key("ctrl+shift+z"));
    EXPECT_EQ(save(model, original, moved), moved) << "redo did not move it again";
    endCleanly();

    const std::string why = leoCadUnavailable();
    if (!why.empty()) GTEST_SKIP() << why;
    const fs::path before = home.path() / "original.mpd";
    std::ofstream(before) << original;
    const int pieces = leoCadPieceCount(home.path(), library(), before);
    EXPECT_GT(pieces, 0);
    EXPECT_EQ(leoCadPieceCount(home.path(), library(), model), pieces);
}

TEST_F(VornikUserFlow, APasteLandsWhereItIsClickedAndUndoTakesBackOnlyTheNewestChange)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    writeSettings();
    const fs::path model = copyModel(carModel);
    const std::string original = readBytes(model);
    ASSERT_NO_FATAL_FAILURE(start({model.string()}, copyPasteAnswers));
    ASSERT_TRUE(loaded(model)) << program->log();
    const TMask shown = settledMask(*program);

    // The roof plate is the model's top: the first part down the middle column.
    int roofX = -1;
    int roofY = -1;
    ASSERT_TRUE(topOfMiddleColumn(shown, roofX, roofY)) << "no part in the middle of the edit area";
    ASSERT_TRUE(click(roofX, roofY));
    ASSERT_TRUE(waitFor([&] { return markedRowText(program->log()) == roofLine; })) << program->log();

    // Copied, deleted, pasted: the undo takes the floating paste away and
    // leaves the deletion.
    std::vector<std::string> withoutRoof = linesOf(original);
    withoutRoof.erase(std::find(withoutRoof.begin(), withoutRoof.end(), roofLine));
    std::string deleted;
    for (const std::string& line : withoutRoof) deleted += line + "\r\n";
    for (const char* name : {"ctrl+c", "Delete", "ctrl+v", "ctrl+z"}) ASSERT_TRUE(key(name));
    EXPECT_EQ(save(model, original, deleted), deleted) << "undo did not take the paste away alone";

    // Pasted again and clicked beside the model: the copy stands there, in
    // the plane of the work position (the roof's height), as one more line.
    ASSERT_TRUE(key("ctrl+v"));
    ASSERT_TRUE(click(editAreaLeft + pasteSpotX, editAreaTop + pasteSpotY));
    const std::string pasted = save(model, deleted);
    const std::vector<std::string> pastedLines = linesOf(pasted);
    ASSERT_EQ(pastedLines.size(), withoutRoof.size() + 1) << pasted;
    std::string added;
    for (const std::string& line : pastedLines) {
        if (std::find(withoutRoof.begin(), withoutRoof.end(), line) == withoutRoof.end()) added = line;
    }
    const std::vector<std::string> words = wordsOf(added);
    ASSERT_EQ(words.size(), refLineWords) << added;
    EXPECT_EQ(words.back(), "4213.dat") << added;
    EXPECT_EQ(std::stod(words[firstPosWord + 1]), roofHeight) << added;
    EXPECT_TRUE(std::stod(words[firstPosWord]) != 0.0 || std::stod(words[firstPosWord + 2]) != 0.0)
        << "the paste stayed at the origin: " << added;

    // One undo takes the placed paste back, the next one the deletion.
    ASSERT_TRUE(key("ctrl+z"));
    EXPECT_EQ(save(model, pasted, deleted), deleted) << "undo did not take the placed paste back";
    ASSERT_TRUE(key("ctrl+z"));
    EXPECT_EQ(save(model, deleted, original), original) << "the second undo did not bring the roof back";
    endCleanly();
}

TEST_F(VornikUserFlow, TheFileMenusOpenMakesASecondSessionWhoseCloseAsksAboutItsChanges)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    writeSettings();
    const fs::path first = copyModel(carModel);
    const fs::path second = copyModel("889-1-RadarTruck.mpd");
    const std::string secondText = readBytes(second);
    ASSERT_NO_FATAL_FAILURE(start({first.string()}, "open ok " + second.string() + "\nconfirm no\n"));
    ASSERT_TRUE(loaded(first)) << program->log();

    const TOpenedMenu file = openFileMenu(*program);
    ASSERT_GT(file.width, 0) << program->describeScreen() << program->log();
    ASSERT_TRUE(click(file.x + rowX, file.rowY(fileMenuRows, openRow)));
    ASSERT_TRUE(loaded(second)) << program->log();
    EXPECT_TRUE(program->logHas("Scripted answer \"ok " + second.string() + "\"")) << program->log();
    // The second model's session is the one shown.
    const std::string secondRows = "rows of \"889 - Rader Truck.ldr\"";
    EXPECT_TRUE(waitFor([&] { return program->logHas(secondRows); })) << program->log();
    // Its parts load after the model itself; until they are in, the move
    // below has nothing to move.
    ASSERT_GT(setCount(settledMask(*program)), 0u) << "the edit area shows no model";

    // A change, then the close: the question comes, "no" leaves the file as
    // it was. Keys go to the view under the pointer.
    ASSERT_TRUE(program->pointer(editAreaLeft + 100, editAreaTop + 100));
    ASSERT_TRUE(key("ctrl+a"));
    ASSERT_TRUE(waitFor([&] { return program->logHas("Selection now holds"); })) << program->log();
    for (const char* name : {"F6", "m", "Right"}) ASSERT_TRUE(key(name));
    EXPECT_TRUE(closeByKey([&] { return program->logHas(unsavedQuestion); })) << program->log();
    EXPECT_TRUE(waitFor([&] { return program->logHas("Scripted answer \"no \""); })) << program->log();
    EXPECT_EQ(readBytes(second), secondText);
    endCleanly();
}

// A model opened and closed again without an edit: the name of a model of
// the test data or the text of one written for the test, and the line of the
// notice that tells what its load corrected (none: it needed no correction)
// with the count in front of it.
struct TOpeningCase {
    const char* label;
    const char* model;
    const char* text;
    const char* notice;
    int count;   // perSlashedReference: one for every reference that names its file with "/"
};

constexpr int perSlashedReference = -1;

void PrintTo(const TOpeningCase& c, std::ostream* out) { *out << c.label; }

class VornikOpening : public VornikUserFlow, public ::testing::WithParamInterface<TOpeningCase> {};

TEST_P(VornikOpening, AFileOpensUnchangedUnlessTheUserIsToldWhatItsLoadCorrected)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const TOpeningCase& c = GetParam();
    fs::path model = home.path() / "models" / c.model;
    if (c.text) {
        std::ofstream(model, std::ios::binary) << c.text;
    } else {
        model = copyModel(c.model);
    }
    const std::string before = readBytes(model);
    std::string notice;
    std::string answers;
    if (c.notice) {
        notice = std::to_string(c.count == perSlashedReference ? slashedReferences(before) : c.count) + " " +
                 c.notice;
        answers += "message ok\nconfirm no\n";
    }
    writeSettings();
    ASSERT_NO_FATAL_FAILURE(start({model.string()}, answers));
    ASSERT_TRUE(loaded(model)) << program->log();
    program->settledPicture([](const TWindowPicture&) { return true; }, modelWait);
    if (c.notice) {
        EXPECT_TRUE(waitFor([&] { return program->logHas(notice); })) << program->log();
        // The notice is dismissed before the close, as a user does: a key
        // that comes while it is up is the notice's, not the window's.
        EXPECT_TRUE(waitFor([&] { return program->logHas("Scripted answer \"ok \" to"); })) << program->log();
    }

    // Closed without an edit, the file asks to be saved only after the
    // notice; "no" leaves it as it was.
    ASSERT_TRUE(program->pointer(editAreaLeft + 100, editAreaTop + 100));
    const std::string closing = "Closing \"" + model.string() + "\".";
    if (!closeByKey([&] { return program->logHas(closing) || program->logHas(unsavedQuestion); }) ||
        !waitFor([&] { return program->logHas(closing); })) {
        // Where the key went, what the program does, and the end of its log.
        ADD_FAILURE() << "the file did not close: " << program->describeScreen();
        program->reportStall("the file did not close after Ctrl+W");
    }
    EXPECT_EQ(program->logHas(unsavedQuestion), c.notice != nullptr);
    EXPECT_EQ(readBytes(model), before);
    endCleanly();
}

INSTANTIATE_TEST_SUITE_P(
    Models, VornikOpening,
    ::testing::Values(
        // Every reference of a packed model names its sub-file with "/".
        TOpeningCase{"PackedCar", packedCarModel, nullptr, "reference file name(s) with wrong separators",
                     perSlashedReference},
        TOpeningCase{"Car", carModel, nullptr, nullptr, 0},
        TOpeningCase{"Marker", "marked.ldr", markedModel, nullptr, 0},
        // Loading drops a group definition that stands after the header.
        TOpeningCase{"LateGroupDefinition", "grouped.ldr", lateGroupModel,
                     "group meta line(s) out of place or without use dropped", 1}),
    [](const ::testing::TestParamInfo<TOpeningCase>& info) { return std::string(info.param.label); });

TEST_F(VornikUserFlow, LeavingAsksAboutANewModelByTheNameItsTabShowsAndSavesItUnderTheNameGiven)
{
    const fs::path model = home.path() / "new.ldr";
    // No library is looked for, the new model takes the header offered, and
    // leaving saves it under the name the save dialog is given.
    ASSERT_NO_FATAL_FAILURE(start({}, "folder cancel\ndialog accept\nconfirm yes\nsave ok " + model.string() + "\n"));
    ASSERT_TRUE(program->pointer(editAreaLeft + 100, editAreaTop + 100));
    ASSERT_TRUE(key("ctrl+n"));
    const std::string tab = "[New file]";
    ASSERT_TRUE(waitFor([&] { return program->logHas("Session tab bar shows \"" + tab + "\"."); })) << program->log();
    // A building step appended is a change to save.
    ASSERT_TRUE(key("ctrl+Insert"));
    ASSERT_TRUE(waitFor([&] { return program->logHas("Session panel label shows \"Step 2/2\"."); })) << program->log();
    endCleanly();
    const std::string asked = "to the confirm dialog \"Unsaved changes\" (Save the changes of \"" + tab + "\"?)";
    EXPECT_TRUE(program->logHas("Scripted answer \"yes \" " + asked)) << program->log();
    const std::vector<std::string> saved = linesOf(readBytes(model));
    EXPECT_NE(std::find(saved.begin(), saved.end(), "0 STEP"), saved.end()) << readBytes(model);
}

TEST_F(VornikUserFlow, TheOpenDialogStartsInTheDocumentsThenBesideTheModelOpenedLast)
{
    const fs::path documents = home.path() / "Documents";
    const fs::path model = home.path() / "models" / "box.ldr";
    fs::create_directories(documents);
    std::ofstream(model) << "0 Box\n0 Name: box.ldr\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n";
    // No library is looked for.
    ASSERT_NO_FATAL_FAILURE(start({}, "folder cancel\nopen ok " + model.string() + "\nopen cancel\n"));
    const struct {
        const char* name;
        fs::path folder;
    } rounds[] = {
        {"the first open starts in the documents", documents},
        {"the next one beside the model opened", model.parent_path()},
    };
    size_t round = 0;
    for (const auto& r : rounds) {
        SCOPED_TRACE(r.name);
        ++round;
        const TOpenedMenu file = openFileMenu(*program);
        ASSERT_GT(file.width, 0) << program->describeScreen() << program->log();
        ASSERT_TRUE(click(file.x + rowX, file.rowY(fileMenuRows, openRow)));
        const std::string asked = "to the open dialog \"Open file for editing\"";
        ASSERT_TRUE(waitFor([&] { return countOf(program->log(), asked) == round; })) << program->log();
        EXPECT_TRUE(program->logHas(asked + " (LDraw files|*.ldr;*.mpd;*.dat|All files|*.*), shown with \"" +
                                    r.folder.string() + "/\""))
            << program->log();
        if (round == 1) {
            ASSERT_TRUE(loaded(model)) << program->log();
        }
    }
    endCleanly();
}

TEST_F(VornikUserFlow, ASecondStartHandsItsFileToTheRunningCopyAndEnds)
{
    const fs::path first = home.path() / "models" / "first.ldr";
    const fs::path other = home.path() / "models" / "other.ldr";
    std::ofstream(first) << "0 First\n0 Name: first.ldr\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n";
    std::ofstream(other) << "0 Other\n0 Name: other.ldr\n1 1 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n";
    // Both copies meet in the runtime folder the second start is given.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string before = runtime ? runtime : "";
    setenv("XDG_RUNTIME_DIR", runtimeDirOf(home.path()).c_str(), 1);
    start({first.string()}, "folder cancel\n");
    if (runtime) {
        setenv("XDG_RUNTIME_DIR", before.c_str(), 1);
    } else {
        unsetenv("XDG_RUNTIME_DIR");
    }
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(loaded(first)) << program->log();

    const TProgramRun second = runProgram(VORNIK_PROGRAM, home.path(), "other.ldr", std::string(), other.parent_path());
    EXPECT_EQ(second.exitCode, 0) << "a hand-over that worked is a start that did its work\n" << second.errors;
    EXPECT_EQ(second.errors.find("Sanitizer"), std::string::npos) << second.errors;
    EXPECT_TRUE(waitFor([&] {
        return program->logHas("Another Vornik instance wants us to open \"" + other.string() + "\".");
    })) << program->log();
    EXPECT_TRUE(loaded(other)) << program->log();
    endCleanly();
}

TEST_F(VornikUserFlow, TheWindowTitleNamesTheFileAndTheProjectsVersionAndTheLogTheVersion)
{
    const fs::path model = home.path() / "models" / "first.ldr";
    std::ofstream(model) << "0 First\n0 Name: first.ldr\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n";
    start({model.string()}, "folder cancel\n");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(loaded(model)) << program->log();
    const std::string shown = std::string("Vornik ") + VORNIK_VERSION_TEXT;
    const auto title = [&] { return commandOutput("xdotool getwindowname " + std::to_string(program->window)); };
    // The current file with its folder, then the program's name and version.
    EXPECT_TRUE(waitFor([&] { return title() == model.string() + " - " + shown + "\n"; })) << title();
    EXPECT_TRUE(program->logHas("| Starting log for " + shown + " (LNX64).\n")) << program->log();

    // Preferences > GUI > "Show abs filename" switched off: the name alone.
    const TPrefsSubMenu gui = openPreferencesSubMenu(*program, guiPrefsRow, "GUI");
    ASSERT_GT(gui.menu.width, 0) << program->log();
    ASSERT_TRUE(program->pointer(gui.menu.x + rowX, gui.rowY(absFileNameRow), "click 1"));
    EXPECT_TRUE(waitFor([&] { return title() == "first.ldr - " + shown + "\n"; })) << title();
    endCleanly();
}

}  // namespace
