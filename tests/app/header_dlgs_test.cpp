// The header dialogs on scripted answers that work their named controls and
// press "Accept": what the "Edit header" pages open with, an edit of every
// page written into the sub-file, the History page's places and buttons, the
// name repairs and the refusal of a name another sub-file has, the defaults
// that "Use as def" keeps even when discarded, and the data header dialog's
// sizes, embedding, rename and save.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/dialogs/library/data_header_dlg.h"
#include "app/dialogs/library/file_header_dlg.h"
#include "app/dialogs/library/header_dlg_record.h"
#include "app/dialogs/library/header_history_page.h"
#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "base/date_time.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/documents/sub_file_header_props.h"
#include "ldraw/lines/history_list.h"
#include "library/ld_inventory.h"
#include "library/ld_inventory_entry.h"
#include "script/script_manager.h"
#include "support/byte_files.h"
#include "support/scoped_global.h"
#include "support/toolkit_app.h"

namespace {

using vornik::test::savedLines;
using vornik::test::widePath;
using Lines = std::vector<std::string>;

// The history stands out of date order, 2020 before 2019, so kept order can be told from sorted
// order. There is a single line beginning with 1, which the pasted line break test counts.
const Lines headerModel = {"0 Bricks",
                           "0 Name: bricks.ldr",
                           "0 Author: Tester [tess]",
                           "0 !LDRAW_ORG Model",
                           "0 !LICENSE Own licence",
                           "0 BFC CERTIFY CW",
                           "0 !KEYWORDS red, wall",
                           "0 !HISTORY 2020-01-01 [tess] first",
                           "0 !HISTORY 2019-05-05 {guest} older, kept after",
                           "0 !HELP Put it on a plate",
                           "1 4 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat"};

// Gives three sub-files: main.ldr at index 0, wheel.ldr at 1 and the data file pic.png at 2. The
// data line's 12 characters stand for the eight bytes that the save test expects.
const Lines twoModels = {"0 FILE main.ldr",  "0 Main",           "1 4 0 0 0 1 0 0 0 1 0 0 0 1 wheel.ldr",
                         "0 FILE wheel.ldr", "0 Wheel",          "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                         "0 !DATA pic.png",  "0 !: iVBORw0KGgo="};

// Looks for the name from root downwards. Null means either that no such window exists or that it
// is of another class, and textOf uses this to try one class after the other.
template <class T>
T* named(wxWindow* root, const char* name)
{
    return dynamic_cast<T*>(wxWindow::FindWindowByName(name, root));
}

// Reads a plain text field or a combo box alike. For any other name it returns a marker that no
// expectation equals, so the failure names the field instead of crashing on null.
std::string textOf(wxWindow* root, const char* name)
{
    if (auto* field = named<wxTextCtrl>(root, name)) return field->GetValue().utf8_string();
    if (auto* combo = named<wxComboBox>(root, name)) return combo->GetValue().utf8_string();
    return std::string("<no field ") + name + ">";
}

// The whole line has to match, blanks included.
bool has(const Lines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A test loads a file, points the record at one of its sub-files with use, and then either runs a
// dialog on queued answers or works the controls of a dialog it built itself. Changes reach the
// sub-file through the record's apply callback, which the fixture counts.
class HeaderDialogs : public vornik::test::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // The frame needs a started toolkit. Without a display the test fails here, and frame is
        // still null, which TearDown can delete without harm.
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        frame = new TMainFrame(nullptr);
    }
    void TearDown() override
    {
        // Deleting the frame also deletes the dialogs and pages still hanging on it, so this has
        // to come before the document fixture is taken down.
        delete frame;
        DocumentFixture::TearDown();
    }

    // The record of the sub-file: apply writes into it, the defaults are
    // kept each time they are stored.
    void use(TLDSubFile* subFile)
    {
        // The callbacks read record.subFile when they are called, so a later use for another
        // sub-file redirects them. The counters and the defaults are not reset here; a test that
        // runs several dialogs has to allow for that.
        record.subFile = subFile;
        record.apply = [this](const TSubFileHeaderProps& props) {
            // Counted before the change is tried, so the number tells how often a dialog applied
            // and not how often this succeeded.
            applied++;
            return record.subFile->applyHeaderProps(&props, false);
        };
        record.storeDefaults = [this] {
            stored++;
            storedAuthor = record.defaults.author.toUTF8();
            storedLicense = record.defaults.license.toUTF8();
        };
    }

    bool runHeader(const std::string& answers)
    {
        // The answers must be queued before the dialog starts, because it takes them while it
        // runs. The result is true after "Accept" and false after a discard.
        script.addText(answers);
        return env.runFileHeaderDlg(record);
    }
    bool runData(const std::string& answers)
    {
        script.addText(answers);
        return env.runDataHeaderDlg(record);
    }

    // A dialog built and loaded as the command builds it, not run.
    TFileHeaderDlg* loaded()
    {
        // The frame owns the dialog; a test may call Destroy earlier. Loading comes before
        // updateControls because the state of the controls depends on what was loaded: with no
        // history, for example, historyRemove is off.
        auto* dialog = new TFileHeaderDlg(frame, record);
        dialog->loadHeader();
        dialog->updateControls(false);
        return dialog;
    }

    TMainFrame* frame = nullptr;
    // Declared before the object that puts it into envMan, so the global is given back before the
    // manager is destroyed. The scripted answers below keep the same order.
    TEnvManager env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TScriptedAnswers script;
    vornik::test::TScopedGlobal<TScriptedAnswers> useScript{scriptedAnswers, &script};
    THeaderDlgRecord record;
    // These four record what the callbacks saw: how often each one ran, and the author and licence
    // at the latest storing of the defaults.
    int applied = 0;
    int stored = 0;
    std::string storedAuthor;
    std::string storedLicense;
};

// A type the library no longer uses is named in the choice it shows in.
TEST_F(HeaderDialogs, AnObsoleteTypeIsShownByItsName)
{
    TLDFile* file = loadText("old.dat", {"0 Old brick", "0 Name: old.dat", "0 !LDRAW_ORG Element",
                                         "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    use(file->subFiles[0]);
    // Not destroyed in this test; it goes with its parent frame in TearDown.
    TFileHeaderDlg* dialog = loaded();
    EXPECT_EQ(named<wxChoice>(dialog, "type")->GetStringSelection(), "LDraw.org Element (ABSOLETE)");
}

TEST_F(HeaderDialogs, TheHeaderOpensOnItsPagesAsTheFileHasIt)
{
    TLDFile* file = loadText("bricks.ldr", headerModel);
    use(file->subFiles[0]);
    // The licence box lists the licences of the defaults only. The file's "Own licence" is shown
    // as the box's text but adds no entry, so the count below is 1.
    record.defaults.licenses.add(TWideString("CC BY 4.0"));
    // The show choice comes from the defaults and not from the file.
    record.defaults.showKind = hdsNone;
    TFileHeaderDlg* dialog = loaded();
    // A single model: its file name is the file's and cannot be changed here.
    EXPECT_EQ(textOf(dialog, "fileName"), "bricks.ldr");
    EXPECT_FALSE(named<wxTextCtrl>(dialog, "fileName")->IsEnabled());
    EXPECT_EQ(textOf(dialog, "nameTag"), "bricks.ldr");
    EXPECT_EQ(textOf(dialog, "description"), "Bricks");
    // The header line "Tester [tess]" is taken apart: the name goes to author and the bracketed
    // part to user. Square brackets also tick userIsLDraw; a user in braces would be one without
    // that mark.
    EXPECT_EQ(textOf(dialog, "author"), "Tester");
    EXPECT_EQ(textOf(dialog, "user"), "tess");
    EXPECT_TRUE(named<wxCheckBox>(dialog, "userIsLDraw")->GetValue());
    EXPECT_EQ(textOf(dialog, "license"), "Own licence");
    EXPECT_EQ(named<wxComboBox>(dialog, "license")->GetCount(), 1u);
    EXPECT_EQ(named<wxChoice>(dialog, "bfc")->GetStringSelection(), "Certify CW");
    EXPECT_EQ(named<wxChoice>(dialog, "showKind")->GetStringSelection(), "No auto show");
    // A model offers no part kinds.
    auto* type = named<wxChoice>(dialog, "type");
    ASSERT_EQ(type->GetCount(), 3u);
    EXPECT_EQ(type->GetString(0), "Not specified");
    EXPECT_EQ(type->GetString(1), "Generic Model");
    EXPECT_EQ(type->GetString(2), "LDraw.org Model");
    EXPECT_EQ(type->GetStringSelection(), "LDraw.org Model");
    auto* keywords = named<wxListBox>(dialog, "keywordList");
    // The line "red, wall" is split at its comma, and the blank after it does not become part of
    // the keyword.
    ASSERT_EQ(keywords->GetCount(), 2u);
    EXPECT_EQ(keywords->GetString(1), "wall");
    EXPECT_FALSE(named<wxButton>(dialog, "keywordAdd")->IsEnabled());
    // Blanks alone are no keyword; one with blanks around it is added as
    // typed, again and again.
    ASSERT_TRUE(setScriptedControl(dialog, "keyword", "   "));
    // False, as the button stays off while the field holds nothing but blanks.
    EXPECT_FALSE(setScriptedControl(dialog, "keywordAdd", "1"));
    ASSERT_TRUE(setScriptedControl(dialog, "keyword", " tower "));
    ASSERT_TRUE(setScriptedControl(dialog, "keywordAdd", "1"));
    ASSERT_TRUE(setScriptedControl(dialog, "keywordAdd", "1"));
    // Two from the file and " tower " twice: a keyword already in the list is added again.
    ASSERT_EQ(keywords->GetCount(), 4u);
    EXPECT_EQ(keywords->GetString(3), " tower ");
    // Off because no row is chosen. The test of "Accept" chooses row 0 first and can then remove
    // it.
    EXPECT_FALSE(named<wxButton>(dialog, "keywordRemove")->IsEnabled());
    ASSERT_TRUE(setScriptedControl(dialog, "keywordClear", "1"));
    EXPECT_EQ(keywords->GetCount(), 0u);
    EXPECT_EQ(textOf(dialog, "help"), "Put it on a plate");
    // History rows keep the file's order; the first is current.
    auto* rows = named<wxListCtrl>(dialog, "historyList");
    ASSERT_EQ(rows->GetItemCount(), 2);
    // Braces mark a user who is not an LDraw one, as written in the file.
    EXPECT_EQ(rows->GetItemText(1, 1), "{guest}");
    EXPECT_EQ(textOf(dialog, "historyText"), "first");
    EXPECT_EQ(textOf(dialog, "historyUser"), "tess");
    EXPECT_FALSE(named<wxStaticText>(dialog, "uniqueNote")->IsShown());
    dialog->Destroy();

    // A new file without a name shows the placeholder, and a synced name tag
    // stays empty.
    TLDFile* fresh = newFile(dir / "", skModel);
    use(fresh->subFiles[0]);
    // Set on the sub-file before the dialog loads, since loading is what takes it over.
    record.subFile->syncNameLine = true;
    dialog = loaded();
    EXPECT_EQ(textOf(dialog, "fileName"), "[New file]");
    EXPECT_EQ(textOf(dialog, "nameTag"), "");
    EXPECT_FALSE(named<wxTextCtrl>(dialog, "nameTag")->IsEnabled());
    EXPECT_FALSE(named<wxButton>(dialog, "historyRemove")->IsEnabled());
    EXPECT_FALSE(named<wxTextCtrl>(dialog, "historyDate")->IsEnabled());
    // The new file gets the longer choice of 16 types, where the loaded model was offered 3.
    EXPECT_EQ(named<wxChoice>(dialog, "type")->GetCount(), 16u);
    dialog->Destroy();
}

TEST_F(HeaderDialogs, AcceptWritesWhatWasTypedOnEveryPage)
{
    TLDFile* file = loadText("bricks.ldr", headerModel);
    use(file->subFiles[0]);
    // Both defaults are set so that "Accept" has nothing to ask about them. The author is used as
    // well: the history row added below is credited to "Someone", in braces.
    record.defaults.author = TWideString("Someone");
    record.defaults.license = TWideString("CC");
    const std::string today = timeToStr(std::time(nullptr), isoDateFormat);
    // Controls are worked from left to right, so a page is opened before its fields are set.
    // Choosing row 0 and removing it takes "red" away, which leaves "wall" for the new keyword to
    // follow. A backslash and n in an answer stand for a line break, so the help text becomes two
    // lines.
    ASSERT_TRUE(
        runHeader("dialog accept description=\"Castle  wall \" author=\" Ann Builder\" license=CC-BY "
                  "pages=Tags bfc=\"Certify CCW\" keywordList=0 keywordRemove=1 keyword=\" tower\" keywordAdd=1 "
                  "theme=\" Castle \" command=-l3 pages=Help help=\"Stack it\\nThen paint it\" "
                  "pages=History historyAdd=1 historyText=\"Added a wall\" pages=Scripting\n"))
        << logText();
    EXPECT_EQ(applied, 1);
    const Lines saved = savedLines(*file);
    ASSERT_FALSE(saved.empty());
    // Blanks at the end are cut, the double blank inside stays.
    EXPECT_EQ(saved[0], "0 Castle  wall");
    // The user "[tess]" and the LDRAW_ORG line were not touched in the dialog and have to come
    // through unchanged. Author, theme and keyword were typed with a leading blank, which is gone
    // in the file.
    for (const std::string& line :
         {std::string("0 Author: Ann Builder [tess]"), std::string("0 !LDRAW_ORG Model"),
          std::string("0 !LICENSE CC-BY"), std::string("0 BFC CERTIFY CCW"), std::string("0 !KEYWORDS wall, tower"),
          std::string("0 !THEME Castle"), std::string("0 !CMDLINE -l3"), std::string("0 !HELP Stack it"),
          std::string("0 !HELP Then paint it"), std::string("0 !HISTORY 2019-05-05 {guest} older, kept after"),
          "0 !HISTORY " + today + " {Someone} Added a wall"}) {
        EXPECT_TRUE(has(saved, line)) << line;
    }
    // The new entry goes after the rows of earlier dates.
    const auto added = std::find(saved.begin(), saved.end(), "0 !HISTORY " + today + " {Someone} Added a wall");
    const auto older = std::find(saved.begin(), saved.end(), "0 !HISTORY 2019-05-05 {guest} older, kept after");
    EXPECT_LT(older, added);
    // An accepted theme, trimmed, joins the library's known theme names.
    EXPECT_TRUE(libMan->themeNames.indexOf(TWideString("Castle")) >= 0);
    // asked lists the dialogs shown in their order. A single entry means that no notice or message
    // came up besides the dialog itself.
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0].title, "Edit header");
    EXPECT_EQ(script.asked[0].value, "bricks.ldr");
    EXPECT_EQ(script.failures, 0);
}

TEST_F(HeaderDialogs, APastedLineBreakStaysInsideItsHeaderLine)
{
    TLDFile* file = loadText("bricks.ldr", headerModel);
    use(file->subFiles[0]);
    // Written as it is, the text after the break would become a line of its own that places a
    // part.
    ASSERT_TRUE(runHeader("dialog accept description=\"Wall\\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\"\n"));
    const Lines saved = savedLines(*file);
    // rfind with position 0 tests for the beginning only; what the break was turned into is left
    // open.
    EXPECT_EQ(saved[0].rfind("0 Wall", 0), 0u) << saved[0];
    // Only the part line the model had from the start may begin with 1. The unchanged number of
    // lines below confirms that nothing was split off.
    EXPECT_EQ(std::count_if(saved.begin(), saved.end(), [](const std::string& line) { return line[0] == '1'; }), 1);
    EXPECT_EQ(saved.size(), headerModel.size());
}

TEST_F(HeaderDialogs, DiscardChangesNothingButKeepsWhatUseAsDefSet)
{
    TLDFile* file = loadText("bricks.ldr", headerModel);
    use(file->subFiles[0]);
    const Lines before = savedLines(*file);
    // Each "Use as def" button stores the defaults at the moment it is pressed, which makes two
    // storings here, while the discard drops the rest. The stored author is already trimmed.
    EXPECT_FALSE(
        runHeader("dialog discard author=\" Ann \" authorAsDef=1 license=Mine licenseAsDef=1 "
                  "description=Gone\n"));
    EXPECT_EQ(savedLines(*file), before);
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(stored, 2);
    EXPECT_EQ(storedAuthor, "Ann");
    EXPECT_EQ(storedLicense, "Mine");
    // A licence made the default also joins the list offered in the licence box.
    EXPECT_TRUE(record.defaults.licenses.indexOf(TWideString("Mine")) >= 0);
}

TEST_F(HeaderDialogs, AcceptOffersTheAuthorAndLicenceAsDefaultsOnlyWhenNoneIsSet)
{
    struct TCase {
        const char* author;
        const char* defaultAuthor;
        bool asked;
    };
    // The first row has no default author, so the typed one is offered. In the second row there is
    // none either, but that author name is not offered. In the third a default exists and is left
    // alone.
    for (const TCase& c : {TCase{"Ann", "", true}, TCase{"VORNIK", "", false}, TCase{"Ann", "Bob", false}}) {
        SCOPED_TRACE(c.author);
        // Each round applies once, so the counter gives the files different names: m0.ldr, m1.ldr
        // and m2.ldr.
        TLDFile* file = loadText(std::string("m") + std::to_string(applied) + ".ldr", {"0 Model", "0 Author: Old"});
        use(file->subFiles[0]);
        record.defaults.author = TWideString(c.defaultAuthor);
        // With a licence default in place, the only notice that can be expected is the one about
        // the author.
        record.defaults.license = TWideString("Set");
        // The list grows with each dialog, so the notice of the first round would otherwise be
        // found again in the later ones.
        script.asked.clear();
        ASSERT_TRUE(
            runHeader(std::string("dialog accept author=") + c.author + "\n" + (c.asked ? "notice yes\n" : "")));
        const bool asked = std::any_of(script.asked.begin(), script.asked.end(),
                                       [](const TAskedDialog& shown) { return shown.kind == "notice"; });
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(record.defaults.author.toUTF8(), c.asked ? std::string(c.author) : std::string(c.defaultAuthor));
        EXPECT_EQ(script.failures, 0);
    }
}

TEST_F(HeaderDialogs, TheTagsPageGathersCategoriesAndKeywordsAtItsFirstVisitOnly)
{
    // One part in each inventory.
    for (int index = 0; index < 2; index++) {
        // One entry goes into each of the two inventories, so a box with two values shows that
        // both were read.
        TLDInventory* inventory = libMan->getInventory(index);
        ASSERT_NE(inventory, nullptr);
        auto* entry = new TLDInventoryEntry();
        entry->category = TWideString(index == 0 ? "Brick" : "Animal");
        entry->keywords.add(TWideString(index == 0 ? "wall" : "horse"));
        inventory->entries.add(TWideString(index == 0 ? "/p/brick.dat" : "/t/horse.ldr"), 0, entry);
    }
    TLDFile* file = loadText("bricks.ldr", headerModel);
    use(file->subFiles[0]);
    TFileHeaderDlg* dialog = loaded();
    auto* category = named<wxComboBox>(dialog, "category");
    auto* keyword = named<wxComboBox>(dialog, "keyword");
    // Opening a page other than Tags gathers nothing, and the box is still empty.
    ASSERT_TRUE(setScriptedControl(dialog, "pages", "Help"));
    EXPECT_EQ(category->GetCount(), 0u);
    // Gathering again at the second visit to Tags would double the boxes to four entries. The
    // visit to History in between makes the last one a real change of page.
    for (const char* visit : {"Tags", "History", "Tags"}) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(setScriptedControl(dialog, "pages", visit));
        ASSERT_EQ(category->GetCount(), 2u);
        // Sorted, the field's own text left as it was.
        EXPECT_EQ(category->GetString(0), "Animal");
        // Filling the box must not put an entry into its text, or accepting would give the file a
        // category that nobody chose.
        EXPECT_EQ(category->GetValue(), "");
        EXPECT_EQ(keyword->GetCount(), 2u);
    }
    dialog->Destroy();
}

TEST_F(HeaderDialogs, NamesAreRepairedAndANameAnotherSubFileHasIsRefused)
{
    TLDFile* file = loadText("two.mpd", twoModels);
    ASSERT_EQ(file->subFiles.count, 3);
    use(file->subFiles[0]);
    TFileHeaderDlg* dialog = loaded();
    auto* note = named<wxStaticText>(dialog, "uniqueNote");
    auto* showKind = named<wxChoice>(dialog, "showKind");
    struct TCase {
        const char* typed;
        const char* shown;
        bool unique;
    };
    // A slash becomes an underscore and a name without an extension gets .ldr. Only the extension
    // is put in lower case: "Car.LDR" keeps its capital C. Names are compared without regard to
    // case, so "WHEEL.ldr" clashes with wheel.ldr, and data files count too, as pic.png shows. The
    // sub-file's own name is no clash.
    for (const TCase& c : {TCase{"a/b", "a_b.ldr", true}, TCase{"Car.LDR", "Car.ldr", true},
                           TCase{"end.", "end.ldr", true}, TCase{"WHEEL.ldr", "WHEEL.ldr", false},
                           TCase{"pic.PNG", "pic.png", false}, TCase{"main.ldr", "main.ldr", true}}) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(setScriptedControl(dialog, "fileName", c.typed));
        EXPECT_EQ(textOf(dialog, "fileName"), c.shown);
        // The note and the show choice take turns: exactly one of them is visible, depending on
        // whether the name is free.
        EXPECT_EQ(note->IsShown(), !c.unique);
        EXPECT_EQ(showKind->IsShown(), c.unique);
    }
    // Unsynced, the name tag is the user's own, only its file name characters
    // replaced; synced again it follows the file name at once.
    ASSERT_TRUE(setScriptedControl(dialog, "syncName", "0"));
    ASSERT_TRUE(setScriptedControl(dialog, "nameTag", "x:y"));
    // The colon is replaced, but no extension is added, unlike in the file name field.
    EXPECT_EQ(textOf(dialog, "nameTag"), "x_y");
    ASSERT_TRUE(setScriptedControl(dialog, "syncName", "1"));
    // main.ldr is the last name the loop above typed into the file name field.
    EXPECT_EQ(textOf(dialog, "nameTag"), "main.ldr");
    EXPECT_FALSE(named<wxTextCtrl>(dialog, "nameTag")->IsEnabled());
    dialog->Destroy();

    // A part sub-file's name gets the part extension.
    TLDFile* parts =
        loadText("parts.mpd", {"0 FILE main.ldr", "0 Main", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 brick.dat", "0 FILE brick.dat",
                               "0 Brick", "0 !LDRAW_ORG Unofficial_Part", "3 16 0 0 0 1 0 0 0 1 0"});
    ASSERT_EQ(parts->subFiles.count, 2);
    // The record now points into another file; the dialog built next reads it from there.
    use(parts->subFiles[1]);
    dialog = loaded();
    ASSERT_TRUE(setScriptedControl(dialog, "fileName", "a/b"));
    EXPECT_EQ(textOf(dialog, "fileName"), "a_b.dat");
    dialog->Destroy();

    // "Accept" on a taken name says so and stays open; the corrected name is taken.
    use(file->subFiles[0]);
    const Lines before = savedLines(*file);
    // Three answers in order: the refused "Accept", the message it brings up, and the second
    // "Accept" of the dialog that stayed open. "body" is completed to body.ldr.
    ASSERT_TRUE(runHeader("dialog accept fileName=wheel.LDR\nmessage ok\ndialog accept fileName=body\n"));
    ASSERT_GE(script.asked.size(), 2u);
    EXPECT_EQ(script.asked[1].kind, "message");
    EXPECT_EQ(script.asked[1].text, "subFile name must be unique");
    // The refused attempt never reached the sub-file; only the second one was applied.
    EXPECT_EQ(applied, 1);
    const Lines after = savedLines(*file);
    EXPECT_EQ(after[0], "0 FILE body.ldr");
    EXPECT_NE(after, before);
    EXPECT_EQ(script.failures, 0);
}

// Works the History page alone, placed straight on the frame without the header dialog around it.
// Tests fill it with loadDates, work its controls by name, and check the list rows or what store
// writes back.
class HistoryPage : public HeaderDialogs {
protected:
    void SetUp() override
    {
        HeaderDialogs::SetUp();
        // Set before the page is built with them. Rows added on the page are credited to this user
        // and shown as "[me]".
        defaults.user = TWideString("me");
        defaults.userIsLDraw = true;
        page = new THeaderHistoryPage(frame, defaults);
    }
    // The rows as "date|user|text".
    std::vector<std::string> rows() const
    {
        // Read from the list control itself, so this is what the user sees, brackets included, and
        // not the entries that store would give.
        auto* list = named<wxListCtrl>(page, "historyList");
        std::vector<std::string> out;
        for (int row = 0; row < list->GetItemCount(); row++) {
            out.push_back(
                (list->GetItemText(row, 0) + "|" + list->GetItemText(row, 1) + "|" + list->GetItemText(row, 2))
                    .utf8_string());
        }
        return out;
    }
    // The name must exist on the page, as the pointer is not checked. A control whose parent is
    // disabled also counts as disabled.
    bool enabled(const char* name) const { return named<wxWindow>(page, name)->IsEnabled(); }
    void loadDates(const std::vector<const char*>& dates)
    {
        // The date is used as the entry's text as well, so a row can be recognised after it has
        // moved.
        THistoryList history;
        for (const char* date : dates) {
            history.add(std::make_unique<THistoryEntry>(TWideString(date), TWideString("a"), TWideString(date), true));
        }
        page->load(history);
    }

    THeaderDlgDefaults defaults;
    THeaderHistoryPage* page = nullptr;
};

TEST_F(HistoryPage, AnEmptyHistoryOffersOnlyAddAndAddedRowsOfOneDayStayInOrder)
{
    loadDates({});
    // -1 stands for no current row.
    EXPECT_EQ(page->currentRow(), -1);
    EXPECT_TRUE(enabled("historyAdd"));
    for (const char* name : {"historyRemove", "historyUp", "historyDown", "historyDate", "historyText"}) {
        EXPECT_FALSE(enabled(name)) << name;
    }
    const std::string today = timeToStr(std::time(nullptr), isoDateFormat);
    // Adding makes the new row current, so the text set next goes into it. The second row of the
    // same day is placed after the first.
    ASSERT_TRUE(setScriptedControl(page, "historyAdd", "1"));
    ASSERT_TRUE(setScriptedControl(page, "historyText", "one"));
    ASSERT_TRUE(setScriptedControl(page, "historyAdd", "1"));
    ASSERT_TRUE(setScriptedControl(page, "historyText", "two"));
    EXPECT_EQ(rows(), (std::vector<std::string>{today + "|[me]|one", today + "|[me]|two"}));
    EXPECT_EQ(page->currentRow(), 1);
    // Both of one day: the second moves up.
    EXPECT_TRUE(enabled("historyUp"));
    // The current row is the last one and cannot go further down.
    EXPECT_FALSE(enabled("historyDown"));
    ASSERT_TRUE(setScriptedControl(page, "historyUp", "1"));
    EXPECT_EQ(rows(), (std::vector<std::string>{today + "|[me]|two", today + "|[me]|one"}));
    // The moved row stays current, so its index goes from 1 to 0 and the two buttons swap their
    // states.
    EXPECT_EQ(page->currentRow(), 0);
    EXPECT_FALSE(enabled("historyUp"));
    EXPECT_TRUE(enabled("historyDown"));
}

TEST_F(HistoryPage, ARedatedRowMovesToItsDatesPlaceAndStaysCurrent)
{
    // Loaded out of date order, the rows keep it.
    loadDates({"2020-03", "2020-01", "2020-05"});
    EXPECT_EQ(rows()[0], "2020-03|[a]|2020-03");
    EXPECT_FALSE(enabled("historyDown"));  // another date below
    // Each round starts from what the one before left. Row 0 dated 2020-04 goes between 2020-01
    // and 2020-05, to place 1. That row dated 2019 goes to the top, and dated 2021 it goes to the
    // end, at place 2. Dates without a day, or with a year alone, are placed as well.
    struct TCase {
        int row;
        const char* date;
        int at;
    };
    // Between two rows, before all, after all.
    for (const TCase& c : {TCase{0, "2020-04", 1}, TCase{1, "2019", 0}, TCase{0, "2021", 2}}) {
        SCOPED_TRACE(c.date);
        ASSERT_TRUE(setScriptedControl(page, "historyList", std::to_string(c.row)));
        ASSERT_TRUE(setScriptedControl(page, "historyDate", c.date));
        EXPECT_EQ(page->currentRow(), c.at);
        // The separator is part of the comparison, so "2019" cannot be satisfied by a longer date
        // that begins the same way.
        EXPECT_EQ(rows()[c.at].substr(0, std::string(c.date).size() + 1), std::string(c.date) + "|");
    }
    THistoryList back;
    page->store(back);
    ASSERT_EQ(back.count(), 3);
    // The order stored is the one on the page after the three moves: 2020-01, 2020-05, 2021.
    EXPECT_EQ(back[0].date.toUTF8(), "2020-01");
    EXPECT_EQ(back[2].date.toUTF8(), "2021");
}

TEST_F(HistoryPage, TheUserColumnShowsTheBracketsAndReadsBackThePlainName)
{
    loadDates({"2020"});
    struct TCase {
        const char* typed;
        const char* ldraw;
        const char* shown;
        const char* readBack;
        bool isLDraw;
    };
    // Name and mark are kept apart, and the brackets are added for display only. Brackets typed by
    // the user belong to the name, so "[bob]" without the mark shows as "{[bob]}" and reads back
    // unchanged.
    for (const TCase& c : {TCase{"bob", "1", "[bob]", "bob", true}, TCase{"bob", "0", "{bob}", "bob", false},
                           TCase{"[bob]", "0", "{[bob]}", "[bob]", false}}) {
        SCOPED_TRACE(c.shown);
        ASSERT_TRUE(setScriptedControl(page, "historyUser", c.typed));
        ASSERT_TRUE(setScriptedControl(page, "historyIsLDraw", c.ldraw));
        EXPECT_EQ(rows()[0], std::string("2020|") + c.shown + "|2020");
        THistoryList back;
        page->store(back);
        EXPECT_EQ(back[0].userName.toUTF8(), c.readBack);
        EXPECT_EQ(back[0].userIsLDraw, c.isLDraw);
    }
    // Blanks typed around the date and text are shown and go on reading back.
    ASSERT_TRUE(setScriptedControl(page, "historyText", " spaced "));
    THistoryList back;
    page->store(back);
    EXPECT_EQ(back[0].text.toUTF8(), "spaced");
}

TEST_F(HistoryPage, RemovingMakesTheNeighbourCurrent)
{
    loadDates({"2020-01", "2020-02", "2020-03"});
    ASSERT_TRUE(setScriptedControl(page, "historyList", "1"));
    ASSERT_TRUE(setScriptedControl(page, "historyRemove", "1"));
    // The index stays at 1, where the row of 2020-03 has moved up. After the last row is removed
    // the one above becomes current, and after the only row there is none, which empties the
    // fields and turns them off.
    EXPECT_EQ(page->currentRow(), 1);
    EXPECT_EQ(named<wxTextCtrl>(page, "historyDate")->GetValue(), "2020-03");
    ASSERT_TRUE(setScriptedControl(page, "historyRemove", "1"));  // the last row
    EXPECT_EQ(page->currentRow(), 0);
    EXPECT_EQ(named<wxTextCtrl>(page, "historyDate")->GetValue(), "2020-01");
    ASSERT_TRUE(setScriptedControl(page, "historyRemove", "1"));  // the only row
    EXPECT_EQ(page->currentRow(), -1);
    EXPECT_EQ(named<wxTextCtrl>(page, "historyDate")->GetValue(), "");
    EXPECT_FALSE(enabled("historyDate"));
    EXPECT_FALSE(enabled("historyRemove"));
}

TEST_F(HeaderDialogs, TheDataHeaderShowsSizesEmbedsALoadedFileAndRenames)
{
    TLDFile* file = loadText("two.mpd", twoModels);
    TLDSubFile* data = file->subFiles[2];
    ASSERT_TRUE(data->isData);
    use(data);
    const std::string hundred = (dir / "hundred.png").string();
    // The content is plain text under a .png name and is embedded all the same, so the picture
    // itself is not examined here.
    vornik::test::writeBytes(dir / "hundred.png", std::string(100, 'x'));
    // A name taken by another sub-file is refused, the loaded file waiting;
    // then a free name with a slash.
    ASSERT_TRUE(runData("dialog accept load=1 fileName=wheel.ldr\nopen ok " + hundred +
                        "\nmessage ok\ndialog accept fileName=tex/pic.png\n"));
    EXPECT_EQ(script.asked[0].value, "pic.png");
    EXPECT_EQ(applied, 1);
    const Lines saved = savedLines(*file);
    // Data names may contain a folder: the typed slash is kept as a separator and written as a
    // backslash, where a model's name would get an underscore.
    EXPECT_TRUE(has(saved, "0 !DATA tex\\pic.png"));
    // Three bytes are encoded as four characters. 100 bytes are 33 full groups, 132 characters,
    // and one byte over that takes two more, which gives 134 without counting any padding.
    int bytes = 0;
    int characters = 0;
    data->getDecodedDataSize(bytes, characters);
    EXPECT_EQ(bytes, 100);
    EXPECT_EQ(characters, 134);

    // Reopened: the embedded content's sizes; "Load" shows the chosen
    // file's sizes and turns "Save" off.
    auto* dialog = new TDataHeaderDlg(frame, record);
    dialog->setSession();
    auto* info = named<wxStaticText>(dialog, "dataInfo");
    EXPECT_EQ(info->GetLabel(), "File size: 100 Bytes, encoded data size: 134 Bytes");
    struct TCase {
        int size;
        const char* shown;
    };
    // 99 bytes are 33 full groups, so exactly 132 characters. 3000 bytes become 4000 characters;
    // divided by 1024 these show as 2.93 and 3.91 KiB, while sizes below that are shown in bytes.
    for (const TCase& c : {TCase{99, "File size: 99 Bytes, encoded data size: 132 Bytes"},
                           TCase{3000, "File size: 2.93 KiB, encoded data size: 3.91 KiB"}}) {
        const std::filesystem::path chosen = dir / ("f" + std::to_string(c.size) + ".png");
        vornik::test::writeBytes(chosen, std::string(c.size, 'y'));
        // The file dialog opens while "load" is being pressed, so its answer has to be queued
        // before.
        script.addText("open ok " + chosen.string() + "\n");
        ASSERT_TRUE(setScriptedControl(dialog, "load", "1"));
        EXPECT_EQ(info->GetLabel(), c.shown);
    }
    EXPECT_FALSE(named<wxButton>(dialog, "save")->IsEnabled());
    dialog->Destroy();

    // A chosen file that is not there is not taken: the message, and the
    // content stays.
    applied = 0;
    // Emptied so that the indexes count from this run: the header dialog, the file dialog, then
    // the message.
    script.asked.clear();
    const std::string gone = (dir / "gone.png").string();
    ASSERT_TRUE(runData("dialog accept load=1\nopen ok " + gone + "\nmessage ok\n"));
    ASSERT_EQ(script.asked.size(), 3u);
    EXPECT_EQ(script.asked[2].text, "Could not open or read from file \"" + gone + "\".");
    // Still the 100 bytes embedded by the first run. The dialog was accepted and applied, but
    // without new content.
    data->getDecodedDataSize(bytes, characters);
    EXPECT_EQ(bytes, 100);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(script.failures, 0);
}

TEST_F(HeaderDialogs, TheDataHeaderSavesTheEmbeddedContent)
{
    TLDFile* file = loadText("two.mpd", twoModels);
    use(file->subFiles[2]);
    const std::string target = (dir / "out.png").string();
    // Saving takes place when the button is pressed, so the file is written even though the dialog
    // is then discarded and nothing is applied.
    ASSERT_FALSE(runData("dialog discard save=1\nsave ok " + target + "\n"));
    EXPECT_EQ(vornik::test::readBytes(dir / "out.png"), std::string("\x89PNG\r\n\x1a\n", 8));
    ASSERT_GE(script.asked.size(), 2u);
    // Proposed: the model's folder and the name typed in the field.
    EXPECT_EQ(script.asked[1].value, (dir / "pic.png").string());
    EXPECT_EQ(applied, 0);
}

}  // namespace

// The Scripting page's two buttons: ".." takes the script the user locates,
// "Templates" makes the model's script beside it from the template the user
// picks (asking before it overwrites one), and Accept names it in the header.
class HeaderScriptRow : public HeaderDialogs {
protected:
    void SetUp() override
    {
        // The base comes first, then the script manager and the object that makes it the global
        // one. Both are held by pointers so that they can be made here and given up in TearDown at
        // a chosen moment.
        HeaderDialogs::SetUp();
        scripts = std::make_unique<TScriptManager>();
        useScripts = std::make_unique<vornik::test::TScopedGlobal<TScriptManager>>(scriptMan, scripts.get());
        // The template lies in a "templates" folder inside a user's own folder below scripts, and
        // that is where the dialog has to find it.
        std::filesystem::create_directories(dir / "scripts" / "mine" / "templates");
        vornik::test::writeBytes(dir / "scripts" / "mine" / "templates" / "hello.lua", "print('hello')\n");
        environment.userFolders[ufScripts] = widePath((dir / "scripts").string() + "/");
    }
    void TearDown() override
    {
        // The global is given back before the manager it points to is destroyed, and both go
        // before the base takes down the frame and the documents.
        useScripts.reset();
        scripts.reset();
        HeaderDialogs::TearDown();
    }
    std::string scriptLine(const TLDFile& file)
    {
        // Returns the first script line of the saved text. Without one the marker is returned, so
        // a failed comparison shows plainly that the header names no script.
        for (const std::string& line : savedLines(file)) {
            if (line.rfind("0 !VORNIK SCRIPT", 0) == 0) return line;
        }
        return "<none>";
    }

    // Declared before the object that puts it into appEnv, so it outlives its use as the global
    // one.
    TAppEnvironment environment{TWideString("/nowhere/")};
    vornik::test::TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
    std::unique_ptr<TScriptManager> scripts;
    std::unique_ptr<vornik::test::TScopedGlobal<TScriptManager>> useScripts;
};

TEST_F(HeaderScriptRow, TheLocatedScriptIsNamedInTheHeader)
{
    TLDFile* file = loadText("bricks.ldr", headerModel);
    use(file->subFiles[0]);
    // The script file is never created: locating only takes over the path. The header names it
    // relative to the model's folder, so dir/tools/spin.lua becomes tools/spin.lua.
    const std::string located = (dir / "tools" / "spin.lua").string();
    ASSERT_TRUE(runHeader("dialog accept pages=Scripting locateScript=1\nopen ok " + located + "\n")) << logText();
    EXPECT_EQ(scriptLine(*file), "0 !VORNIK SCRIPT [source=tools/spin.lua]");
}

TEST_F(HeaderScriptRow, ATemplateBecomesTheModelsScriptBesideIt)
{
    TLDFile* file = loadText("bricks.ldr", headerModel);
    use(file->subFiles[0]);
    // Entry 0 of the choice is hello.lua, the template written in SetUp. Its copy takes the
    // model's name, so bricks.ldr gets bricks.lua in the same folder.
    ASSERT_TRUE(runHeader("dialog accept pages=Scripting scriptTemplates=1\nchoice select 0\n")) << logText();
    EXPECT_EQ(vornik::test::readBytes(dir / "bricks.lua"), "print('hello')\n");
    EXPECT_EQ(scriptLine(*file), "0 !VORNIK SCRIPT [source=bricks.lua]");

    // Again, the user declining to overwrite the script made before: it stays.
    vornik::test::writeBytes(dir / "bricks.lua", "print('mine')\n");
    // The confirmation comes up only now that the target exists. Declining it keeps the old
    // script, yet the header dialog itself is still accepted.
    ASSERT_TRUE(runHeader("dialog accept pages=Scripting scriptTemplates=1\nchoice select 0\nconfirm no\n")) << logText();
    EXPECT_EQ(vornik::test::readBytes(dir / "bricks.lua"), "print('mine')\n");
}
