// The filtered part bin group options dialog through the gateway: what it
// opens with (a refusing group shows a fresh record), what "Accept" hands the
// group, an "Accept" that the group refuses or takes with problems (the
// dialog stays open, a message for the problems), the "Current" button with
// and without the working part among the group's items, and a real filter
// group edited end to end: its file is rewritten and its content rebuilt.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/bins/part_bin_display_filter.h"
#include "app/dialogs/bins/part_bin_group_props.h"
#include "app/dialogs/bins/part_bin_group_props_target.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "bins/part_bin_filter_group.h"
#include "bins/part_bin_manager.h"
#include "bins/part_bin_rule_list.h"
#include "bins/part_bin_vocabulary.h"
#include "library/ld_inventory.h"
#include "library/ld_inventory_entry.h"
#include "library/ld_library_manager.h"
#include "support/byte_files.h"
#include "support/modal_driver.h"
#include "support/scoped_global.h"
#include "support/test_data.h"
#include "support/toolkit_app.h"
#include "support/window_shot.h"

namespace {

using vornik::test::TScopedGlobal;

// Plain strings in a vector can be compared in one expectation, and a mismatch prints the whole
// list.
std::vector<std::string> propsLines(const TWideStringList& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); i++) out.push_back(list[i].toUTF8());
    return out;
}

// A group that records what the dialog hands it and answers as told.
class TRecordingGroup : public TPartBinGroupPropsTarget {
public:
    // When not at rest the group returns false and leaves props untouched, so the dialog is left
    // with the record it passed in. Otherwise it fills in fixed values, the same on every call:
    // what an earlier accept stored does not show up when the dialog opens again.
    bool getProps(TPartBinGroupProps& props) override
    {
        if (!atRest) return false;
        props.caption = TWideString("Bricks");
        props.description = TWideString("All bricks");
        props.picture = TWideString("bricks.png");
        props.mascot = TWideString("3001.dat");
        props.sortOn = pbskDescription;
        props.sortDesc = true;
        props.sortCaseInSens = true;
        props.id = 12;
        props.sourceInv = pbsiTemplates;
        props.rules.add(TWideString("include category brick"));
        props.rules.add(TWideString("exclude flags alias"));
        props.overrides.values[pbinCol] = pboForceFalse;
        return true;
    }
    // The two results are separate. False means refused and nothing is stored; true with problems
    // set means that the properties were stored but something went wrong. The dialog stays open in
    // both cases, but only the second brings a message.
    bool applyProps(const TPartBinGroupProps& props, bool& problems) override
    {
        problems = false;
        // Counted before the refusal, so applied is the number of attempts, not of successes.
        applied++;
        if (!atRest) return false;
        caption = props.caption.toUTF8();
        problems = caption == problemCaption;
        description = props.description.toUTF8();
        mascot = props.mascot.toUTF8();
        sortOn = props.sortOn;
        sortDesc = props.sortDesc;
        id = props.id;
        sourceInv = props.sourceInv;
        rules = propsLines(props.rules);
        for (int which = 0; which < pbinCount; which++) overrides[which] = props.overrides.values[which];
        return true;
    }
    // False means that there is no working part at all, and both output arguments are left as they
    // were.
    bool findWorkPart(TWideString& refName, bool& isItem) override
    {
        if (workPart.empty()) return false;
        refName = TWideString(workPart, true);
        isItem = workPartIsItem;
        return true;
    }

    bool atRest = true;
    std::string problemCaption;   // applying this caption reports problems
    std::string workPart;
    bool workPartIsItem = false;
    // From here on the fields hold what applyProps received. The numbers that start at -1 keep
    // that value until a first successful apply.
    int applied = 0;
    std::string caption, description, mascot;
    int sortOn = -1;
    bool sortDesc = false;
    int id = -1;
    int sourceInv = -1;
    std::vector<std::string> rules;
    int overrides[pbinCount] = {};
};

// Runs the dialog against the recording group. The frame is made in SetUp and deleted in TearDown,
// while the member globals are still in place.
class GroupPropsDlg : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        frame = new TMainFrame(nullptr);
        mainFrame = frame;
    }
    void TearDown() override
    {
        mainFrame = nullptr;
        delete frame;
    }
    // Takes the interface, not the recording group, and returns true when the dialog closed by an
    // accept that the target took without problems.
    bool run(TPartBinGroupPropsTarget& target, const std::string& answers)
    {
        EXPECT_TRUE(script.addText(answers));
        TScopedGlobal<TScriptedAnswers> useScript(scriptedAnswers, &script);
        return env.runPartBinGroupPropsDlg(target);
    }
    // Kinds in the order in which the dialogs were asked, so one comparison checks both how many
    // there were and how they followed each other.
    std::vector<std::string> askedKinds() const
    {
        std::vector<std::string> kinds;
        for (const TAskedDialog& asked : script.asked) kinds.push_back(asked.kind);
        return kinds;
    }

    TMainFrame* frame = nullptr;
    TEnvManager env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TScriptedAnswers script;
    TRecordingGroup group;
};

template <class T>
T* propsControl(wxDialog& dialog, const char* name)
{
    auto* control = dynamic_cast<T*>(wxWindow::FindWindowByName(name, &dialog));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

TEST_F(GroupPropsDlg, OpensWithTheGroupsPropertiesAndADiscardHandsNothingOver)
{
    vornik::test::TModalDriver driver([&](wxDialog& dialog) {
        vornik::test::saveWindowShot(dialog, "part-bin-group-props.png");
        EXPECT_EQ(dialog.GetTitle().utf8_string(), "Filtered partBin group options");
        EXPECT_EQ(propsControl<wxTextCtrl>(dialog, "caption")->GetValue().utf8_string(), "Bricks");
        EXPECT_EQ(propsControl<wxTextCtrl>(dialog, "description")->GetValue().utf8_string(), "All bricks");
        EXPECT_EQ(propsControl<wxTextCtrl>(dialog, "picture")->GetValue().utf8_string(), "bricks.png");
        EXPECT_EQ(propsControl<wxTextCtrl>(dialog, "mascot")->GetValue().utf8_string(), "3001.dat");
        EXPECT_EQ(propsControl<wxChoice>(dialog, "sortOn")->GetStringSelection().utf8_string(), "description");
        EXPECT_TRUE(propsControl<wxCheckBox>(dialog, "sortDesc")->GetValue());
        EXPECT_TRUE(propsControl<wxCheckBox>(dialog, "sortCaseInSens")->GetValue());
        EXPECT_EQ(propsControl<wxSpinCtrl>(dialog, "id")->GetValue(), 12);
        EXPECT_EQ(propsControl<wxSpinCtrl>(dialog, "id")->GetMax(), 100000);
        EXPECT_EQ(propsControl<wxChoice>(dialog, "sourceInv")->GetStringSelection().utf8_string(), "templates");
        EXPECT_EQ(propsControl<wxChoice>(dialog, "inclCol")->GetStringSelection().utf8_string(), "forceFalse");
        EXPECT_EQ(propsControl<wxChoice>(dialog, "inclHid")->GetStringSelection().utf8_string(), "none");
        // The three choices are none, forceFalse and forceTrue.
        EXPECT_EQ(propsControl<wxChoice>(dialog, "inclOff")->GetCount(), 3u);
        // One rule per line, with no line break after the last.
        EXPECT_EQ(propsControl<wxTextCtrl>(dialog, "rules")->GetValue().utf8_string(),
                  "include category brick\nexclude flags alias");
    });
    // No answer script is installed here; the driver's callback looks at the real dialog.
    EXPECT_FALSE(env.runPartBinGroupPropsDlg(group));
    EXPECT_TRUE(driver.found);
    // Not even an attempt was made to apply, since a refused one would count too.
    EXPECT_EQ(group.applied, 0);
    EXPECT_EQ(env.modalCount, 0);
}

TEST_F(GroupPropsDlg, AcceptHandsTheControlsToTheGroup)
{
    // The doubled backslashes leave a backslash and an n in the script text, which the script
    // turns into line breaks. The rules box thus holds five lines: a rule, an empty one, one of
    // two spaces, a second rule and an empty end.
    EXPECT_TRUE(run(group, "dialog accept caption=Plates description=\"Flat ones\" sortOn=name sortDesc=0 id=42 "
                           "sourceInv=parts inclHid=forceTrue inclCol=none "
                           "rules=\"include category plate\\n\\n  \\nexclude partName 3024.dat\\n\"\n"));
    EXPECT_EQ(group.applied, 1);
    EXPECT_EQ(group.caption, "Plates");
    EXPECT_EQ(group.description, "Flat ones");
    // The answers do not name the mascot, so it comes back as the dialog opened with it. Controls
    // that nobody touched are handed over as well.
    EXPECT_EQ(group.mascot, "3001.dat");
    EXPECT_EQ(group.sortOn, pbskName);
    EXPECT_FALSE(group.sortDesc);
    EXPECT_EQ(group.id, 42);
    EXPECT_EQ(group.sourceInv, pbsiParts);
    // blank lines hold no rule
    EXPECT_EQ(group.rules, (std::vector<std::string>{"include category plate", "exclude partName 3024.dat"}));
    EXPECT_EQ(group.overrides[pbinHid], pboForceTrue);
    // The group opened with pboForceFalse for this switch, so this shows that an override can be
    // taken away again.
    EXPECT_EQ(group.overrides[pbinCol], pboNone);
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0].title, "Filtered partBin group options");
    // Describes the opening state, hence the old caption and the group's two rules.
    EXPECT_EQ(script.asked[0].value, "caption=\"Bricks\" sortOn=description sourceInv=templates rules=2");
    EXPECT_EQ(script.failures, 0);
}

TEST_F(GroupPropsDlg, ARefusedAcceptStaysOpenSilentlyAndProblemsAreToldWhileItStaysOpen)
{
    // the part bin busy at the first try, at rest at the second
    group.atRest = false;
    // The refused accept does not close the dialog, so it asks for an answer a second time and
    // needs the discard line. No message comes between the two, as the list of kinds shows.
    EXPECT_FALSE(run(group, "dialog accept caption=One\ndialog discard\n"));
    EXPECT_EQ(group.applied, 1);
    EXPECT_EQ(askedKinds(), (std::vector<std::string>{"dialog", "dialog"}));
    // a refusing group shows a fresh record
    EXPECT_EQ(script.asked[0].value, "caption=\"\" sortOn=none sourceInv=parts rules=0");

    // problems with the first caption: told, and the corrected one closes it
    script.asked.clear();
    group.atRest = true;
    group.problemCaption = "Two";
    // The message has to be answered before the dialog takes its next answer, so the three lines
    // stand in that order.
    EXPECT_TRUE(run(group, "dialog accept caption=Two\nmessage ok\ndialog accept caption=Three\n"));
    // One attempt from the first run and two from this one: "Two", stored with problems, then
    // "Three", stored without.
    EXPECT_EQ(group.applied, 3);
    EXPECT_EQ(group.caption, "Three");
    ASSERT_EQ(askedKinds(), (std::vector<std::string>{"dialog", "message", "dialog"}));
    EXPECT_EQ(script.asked[1].title, "Message");
    EXPECT_EQ(script.asked[1].text,
              "There were warnings and or errors while applying the new properties, please check the log for "
              "details.");

    // a discard after problems keeps what was applied
    EXPECT_FALSE(run(group, "dialog accept caption=Two\nmessage ok\ndialog discard\n"));
    // The run returned false although the group had changed: the result tells how the dialog was
    // closed, not whether anything was applied on the way.
    EXPECT_EQ(group.applied, 4);
    EXPECT_EQ(group.caption, "Two");
    EXPECT_EQ(script.failures, 0);
    EXPECT_EQ(env.modalCount, 0);
}

TEST_F(GroupPropsDlg, CurrentTakesTheWorkingPartAskingFirstWhenTheGroupDoesNotHoldIt)
{
    struct Case {
        const char* workPart;
        bool isItem;
        // This also decides how many dialogs the case expects: null means the main dialog alone,
        // otherwise the question comes second.
        const char* confirm;   // the answer to the question, null when none is asked
        const char* mascot;
    };
    // In order: no working part, so the button changes nothing; a part that the group holds, taken
    // without a question; a part it does not hold, taken after "yes"; and the same with "no",
    // which keeps the mascot. Each case opens with 3001.dat again because getProps returns fixed
    // values.
    const Case cases[] = {
        {"", false, nullptr, "3001.dat"},
        {"3002.dat", true, nullptr, "3002.dat"},
        {"s\\3003s01.dat", false, "yes", "s\\3003s01.dat"},
        {"3004.dat", false, "no", "3001.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.workPart);
        group.workPart = c.workPart;
        group.workPartIsItem = c.isItem;
        // The log outlives each run, so without this the sizes and indexes below would count the
        // dialogs of earlier cases.
        script.asked.clear();
        std::string answers = "dialog accept current=1\n";
        // The question comes up while the dialog line is being carried out, when the button is
        // pressed, so its answer follows that line.
        if (c.confirm) answers += std::string("confirm ") + c.confirm + "\n";
        EXPECT_TRUE(run(group, answers));
        EXPECT_EQ(group.mascot, c.mascot);
        if (c.confirm) {
            ASSERT_EQ(script.asked.size(), 2u);
            EXPECT_EQ(script.asked[1].kind, "confirm");
            EXPECT_EQ(script.asked[1].title, "Confirm");
            EXPECT_EQ(script.asked[1].text,
                      "The current working part is not an item in the current part bin group, use it anyway?");
        } else {
            EXPECT_EQ(script.asked.size(), 1u);
        }
    }
    // "Discard" after "Current" leaves the group's mascot as it was
    group.workPart = "3005.dat";
    group.workPartIsItem = true;
    // The last case left 3001.dat here. Once emptied, the field can only be filled by this run, so
    // a value handed over in spite of the discard would show.
    group.mascot.clear();
    EXPECT_FALSE(run(group, "dialog discard current=1\n"));
    EXPECT_TRUE(group.mascot.empty());
    EXPECT_EQ(script.failures, 0);
}

// A real filter group of a part bin at rest, edited through its own edit
// operation as the part bin window's edit command runs it.
class FilterGroupEdit : public GroupPropsDlg {
protected:
    // Builds a small bin on disk and loads it through the real manager. The root group lists
    // bricks as its item, and bricks is a filter group whose rule takes everything but whose
    // stored items name only 3001.dat.
    void SetUp() override
    {
        GroupPropsDlg::SetUp();
        std::filesystem::create_directories(dir / "bins" / "shelf");
        std::filesystem::create_directories(dir / "config");
        write("bins/shelf/root.pbg", "[options]\nkind=basic\n\n\n<items>\nbricks\n");
        // The file has no description line, which matters later: the test expects the caption to
        // take its place.
        write("bins/shelf/bricks.pbg", "[options]\nkind=filter\ncaption=Bricks\n\n\n<rules>\ninclude all\n\n\n"
                                       "<items>\n3001.dat\n");
        // Three parts, so that a rule naming two of them has one to leave out.
        for (const char* name : {"3001.dat", "3002.dat", "3024.dat"}) addPart(name);
        manager.setFolders(TWideString((dir / "bins").string() + "/", true),
                           TWideString((dir / "config").string() + "/", true));
        manager.load();
        bool loaded = false;
        // Null either when the group could not be loaded or when it is of another kind. The
        // assertion below stops the test before anyone uses it.
        filterGroup = dynamic_cast<TPartBinFilterGroup*>(
            manager.loadGroupFile(TWideString("bricks"), TWideString("shelf"), loaded, false, false));
        ASSERT_NE(filterGroup, nullptr);
    }
    void write(const char* relative, const std::string& text) const
    {
        // Binary mode keeps the line breaks as given on every platform. The temporary stream
        // closes at the end of the statement, so the text is on disk before the manager reads it.
        std::ofstream(dir / relative, std::ios::binary) << text;
    }
    // Puts an entry into the parts inventory by hand, so no library has to be scanned. The entry
    // is filed under its full path, while the rules and the group file use the bare name.
    void addPart(const char* name)
    {
        TLDInventory* parts = library.getInventory(pbsiParts);
        auto* entry = new TLDInventoryEntry(parts);
        entry->state = iesCurrent;
        entry->path = TWideString("/lib/parts/") + TWideString(name);
        entry->name = TWideString(name);
        parts->entries.add(entry->path, 0, entry);
    }

    // The order matters: the folder comes first and is destroyed last, and each global is put back
    // before the object it points at goes away.
    vornik::test::TempDir dir;
    TLDLibraryManager library;
    TScopedGlobal<TLDLibraryManager> useLibrary{libMan, &library};
    TPartBinManager manager;
    TScopedGlobal<TPartBinManager> usePartBin{partBinMan, &manager};
    // Comes from the manager and is not deleted here.
    TPartBinFilterGroup* filterGroup = nullptr;
};

TEST_F(FilterGroupEdit, AcceptRewritesTheGroupsFileAndContent)
{
    EXPECT_TRUE(filterGroup->isEditable());
    // before the first synchronisation the dialog does not open
    EXPECT_FALSE(filterGroup->edit());
    // The false result came from the group itself, which stopped before any dialog was asked.
    EXPECT_TRUE(script.asked.empty());

    // These two fields are set directly to put the part bin at rest; no synchronisation is run.
    manager.ready = true;
    manager.syncState = pbssIdle;
    EXPECT_TRUE(script.addText("dialog accept caption=\"Two bricks\" sortOn=name "
                               "rules=\"include partName 3001.dat,3002.dat\"\n"));
    {
        // The group opens the dialog itself from edit, so the fixture's run cannot be used and the
        // script is installed here by hand.
        TScopedGlobal<TScriptedAnswers> useScript(scriptedAnswers, &script);
        EXPECT_TRUE(filterGroup->edit());
    }
    ASSERT_EQ(script.asked.size(), 1u);
    // The one rule is the file's "include all".
    EXPECT_EQ(script.asked[0].value, "caption=\"Bricks\" sortOn=none sourceInv=parts rules=1");
    EXPECT_EQ(filterGroup->caption.toUTF8(), "Two bricks");
    EXPECT_EQ(filterGroup->description.toUTF8(), "Bricks");   // the caption stood in and is stored now
    // The new rule names 3001.dat and 3002.dat, so 3024.dat stays out. The file held only one item
    // before, so a count of two shows that the content was built anew and not merely kept.
    ASSERT_EQ(filterGroup->itemCount(), 2);
    const std::string written = vornik::test::readBytes(dir / "bins/shelf/bricks.pbg");
    // Searching for both lines as one string also checks that the description follows the caption
    // directly.
    EXPECT_NE(written.find("caption=Two bricks\ndescription=Bricks\n"), std::string::npos) << written;
    EXPECT_NE(written.find("<rules>\ninclude partName 3001.dat,3002.dat\n"), std::string::npos) << written;
    // The stored item list is rewritten along with the rules, so the file matches the content in
    // memory.
    EXPECT_NE(written.find("<items>\n3001.dat\n3002.dat\n"), std::string::npos) << written;
    EXPECT_EQ(script.failures, 0);
    EXPECT_EQ(env.modalCount, 0);
}

}  // namespace
