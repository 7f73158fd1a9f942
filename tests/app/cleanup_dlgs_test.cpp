// The clean-up dialogs worked through scripted answers that set their
// controls and press their buttons: the OMR prefix splits into set number
// and name and is rebuilt from them; the file clean-up refuses options that
// ask for nothing, detects the sub-files' shared prefix, applies the OMR
// preset only when its prefix dialog is accepted and keeps the caller's
// options on "Discard"; the templates dialog saves, loads, renames, deletes
// and makes default in the library at once; the shadow clean-up refuses a
// run without checks and one over all files while files are unsaved.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/library/omr_prefix_dlg.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/file_cleanup_template.h"
#include "ldraw/documents/memory_document.h"
#include "ldraw/documents/shadow_cleanup_options.h"
#include "library/ld_library_manager.h"
#include "support/main_frame_test.h"
#include "support/scoped_global.h"

namespace {

class CleanupDialogs : public vornik::test::MainFrameTest {
protected:
    void answer(const std::string& answers)
    {
        // What an earlier step left is dropped first, so that the queue, the asked dialogs and the
        // failure count describe the coming run alone.
        script.queue.clear();
        script.asked.clear();
        script.failures = 0;
        // A failed ASSERT only leaves this helper. Callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE so that the test stops as well.
        ASSERT_TRUE(script.addText(answers)) << answers;
    }
    // The texts of the message boxes and questions shown, in order.
    std::vector<std::string> told() const
    {
        std::vector<std::string> texts;
        for (const TAskedDialog& asked : script.asked) {
            // Input boxes and dialogs are passed over, so the questions for a template name do not
            // show up in the expected lists.
            if (asked.kind == "message" || asked.kind == "confirm") texts.push_back(asked.text);
        }
        return texts;
    }
    const TAskedDialog* askedDialog(const char* title) const
    {
        for (const TAskedDialog& asked : script.asked) {
            // The first match wins. The pointer leads into script.asked, so it must not be used
            // after the next call of answer(), which clears that list.
            if (asked.kind == "dialog" && asked.title == title) return &asked;
        }
        return nullptr;
    }
    std::vector<std::string> templateNames() const
    {
        std::vector<std::string> names;
        // Gives the library's own order, which is the order of storing, and not the sorted one
        // shown in the templates dialog.
        for (int i = 0; i < library.cleanUpTemplates.count(); i++) names.push_back(library.cleanUpTemplates[i].toUTF8());
        return names;
    }

    TEnvManager env;
    // Members are destroyed in reverse order, so each of these scopes ends before the object it
    // points to is gone.
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TScriptedAnswers script;
    vornik::test::TScopedGlobal<TScriptedAnswers> useScript{scriptedAnswers, &script};
    TLDLibraryManager library;
    vornik::test::TScopedGlobal<TLDLibraryManager> useLibrary{libMan, &library};
    TWideStringList licenses;
};

TEST_F(CleanupDialogs, TheOmrPrefixSplitsIntoItsFieldsAndIsRebuiltFromThem)
{
    // The first " - " divides number from name and later ones belong to the name, so "1234-1 -
    // Part one - Part two - " gives "1234-1" and "Part one - Part two". A text with a single
    // field, such as " Police ", is taken as the name.
    struct Case {
        const char* prefix;
        const char* answers;
        const char* shown;
        bool accepted;
        const char* result;
    } cases[] = {
        {"1234-1 - Police station - ", "dialog accept\n", "setNumber=\"1234-1\" setName=\"Police station\"", true,
         "1234-1 - Police station - "},
        {" Police ", "dialog accept\n", "setNumber=\"\" setName=\"Police\"", true, "Police - "},
        {"", "dialog accept\n", "setNumber=\"\" setName=\"\"", true, ""},
        {"", "dialog accept setNumber=1234-1\n", "setNumber=\"\" setName=\"\"", true, "1234-1 - "},
        {"", "dialog accept setName=Town\n", "setNumber=\"\" setName=\"\"", true, "Town - "},
        {"1234-1 - Part one - Part two - ", "dialog accept\n", "setNumber=\"1234-1\" setName=\"Part one - Part two\"",
         true, "1234-1 - Part one - Part two - "},
        {"1234-1 - Police -", "dialog accept\n", "setNumber=\"1234-1\" setName=\"Police\"", true, "1234-1 - Police - "},
        {"", "dialog accept setNumber=\" 99 \" setName=\" Dock \"\n", "setNumber=\"\" setName=\"\"", true,
         "99 - Dock - "},
        {"1234-1 - Police - ", "dialog discard setName=Other\n", "setNumber=\"1234-1\" setName=\"Police\"", false,
         "1234-1 - Police - "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        ASSERT_NO_FATAL_FAILURE(answer(c.answers));
        // The prefix goes in and comes out through the same variable. Accepting writes the rebuilt
        // text, so " Police " returns as "Police - "; discarding leaves it alone, even after a
        // field was changed.
        TWideString prefix(c.prefix);
        EXPECT_EQ(TOmrPrefixDlg::execute(mainFrame, prefix), c.accepted);
        EXPECT_EQ(prefix.toUTF8(), c.result);
        ASSERT_EQ(script.asked.size(), 1u);
        // The value is recorded as the dialog opens, before the answer sets any control. That is
        // why the row with setName=Town still expects an empty name.
        EXPECT_EQ(script.asked[0].value, c.shown);
        EXPECT_EQ(script.failures, 0);
    }
}

TEST_F(CleanupDialogs, AcceptRefusesOptionsThatAskForNothing)
{
    // Controls are set from left to right. In the last row clear=1 comes after sfDel=2 and takes
    // away both that choice and the licence the options came with, so nothing is left to do.
    struct Case {
        const char* what;
        const char* answers;
        bool accepted;
    } cases[] = {
        {"only the flags that count for nothing",
         "dialog accept license= userIsLDraw=1 forceAuthor=1\nmessage ok\ndialog discard\n", false},
        {"only a licence", "dialog accept license=\"CC BY 4.0\"\n", true},
        {"only removing every embedded part", "dialog accept sfDel=3\n", true},
        {"a cleared dialog", "dialog accept sfDel=2 clear=1\nmessage ok\ndialog discard\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(answer(c.answers));
        TFileCleanupTemplate options;
        // The options start with a licence, which counts as something to do. The first row
        // therefore has to empty it with "license=" before Accept can be refused.
        options.license = TWideString("kept");
        options.froceLicense = true;
        const TWideString licenseBefore = options.license;
        // A refused Accept shows its message and keeps the dialog open, so the refused rows need a
        // further answer to close it. Only that discard makes the call return false.
        EXPECT_EQ(env.runFileCleanupDlg(options, licenses), c.accepted);
        const std::vector<std::string> refusal = {"Nothing to do given the current options."};
        EXPECT_EQ(told(), c.accepted ? std::vector<std::string>{} : refusal);
        // An empty queue shows that the dialog really asked again after the refusal and took the
        // closing answer.
        EXPECT_TRUE(script.queue.empty());
        // A discarded dialog leaves the caller's options as they were.
        if (!c.accepted) EXPECT_EQ(options.license.toUTF8(), licenseBefore.toUTF8());
    }
}

TEST_F(CleanupDialogs, DetectAndTheOmrPresetWorkOnTheFileBeingCleaned)
{
    // Both names begin with "1234-1 - Police - " and differ from the next letter on, "C" against
    // "S", so this is the prefix that detection must find.
    auto file = vornik::test::buildDocument({{"0 FILE 1234-1 - Police - Car.ldr", "0 Car"},
                                             {"0 FILE 1234-1 - Police - Station.ldr", "0 Station"}});
    auto single = vornik::test::buildDocument({{"0 Single"}}, "/models/single.ldr");
    // In the single-file row detection also empties the "x" entered before it, and sfDel=1 leaves
    // Accept something to do. When the set name is changed, only the prefix to add follows it,
    // while the one to remove stays as detected. In the last row "old" is read as the set name, so
    // number 77 gives "77 - old - ".
    struct Case {
        const char* what;
        TLDFile* target;
        const char* answers;
        const char* prefixDel;
        const char* prefixAdd;
        bool embedUnOffParts;
    } cases[] = {
        {"detect finds the shared beginning, trailing blank and all", file.get(), "dialog accept detect=1\n",
         "1234-1 - Police - ", "", false},
        {"detect on a single sub-file finds nothing", single.get(), "dialog accept removePrefix=x detect=1 sfDel=1\n",
         "", "", false},
        {"the preset with its prefix dialog accepted", file.get(), "dialog accept omrSettings=1\ndialog accept\n",
         "1234-1 - Police - ", "1234-1 - Police - ", true},
        {"the set name changed in the prefix dialog", file.get(),
         "dialog accept omrSettings=1\ndialog accept setName=Harbour\n", "1234-1 - Police - ", "1234-1 - Harbour - ",
         true},
        {"the prefix dialog discarded keeps what was shown", file.get(),
         "dialog accept omrSettings=1 sfDel=2\ndialog discard\n", "", "", false},
        {"OMR .. edits the add prefix", file.get(), "dialog accept addPrefix=old omrPrefix=1\ndialog accept setNumber=77\n",
         "", "77 - old - ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(answer(c.answers));
        TFileCleanupTemplate options;
        options.file = c.target;
        EXPECT_TRUE(env.runFileCleanupDlg(options, licenses));
        EXPECT_EQ(options.prefixDel.toUTF8(), c.prefixDel);
        EXPECT_EQ(options.prefixAdd.toUTF8(), c.prefixAdd);
        EXPECT_EQ(options.embedUnOffParts, c.embedUnOffParts);
        // Accepting fills the caller's options from the dialog, and the file to clean must come
        // through that unchanged.
        EXPECT_EQ(options.file, c.target);
        EXPECT_EQ(script.failures, 0);
    }
    // The prefix dialog of the preset opens on the detected set.
    ASSERT_NO_FATAL_FAILURE(answer("dialog accept omrSettings=1\ndialog discard\nmessage ok\ndialog discard\n"));
    TFileCleanupTemplate options;
    options.file = file.get();
    // Four answers are used: the main dialog, the prefix dialog, the refusal and the closing
    // discard. The refusal comes because the discarded prefix dialog left the preset unapplied and
    // so nothing to do.
    EXPECT_FALSE(env.runFileCleanupDlg(options, licenses));
    const TAskedDialog* omr = askedDialog("OMR File prefix");
    ASSERT_NE(omr, nullptr);
    EXPECT_EQ(omr->value, "setNumber=\"1234-1\" setName=\"Police\"");
}

TEST_F(CleanupDialogs, TemplatesAreKeptInTheLibraryAndLoadedIntoTheDialog)
{
    auto file = vornik::test::buildDocument({{"0 FILE a.ldr", "0 A"}, {"0 FILE b.ldr", "0 B"}});
    TFileCleanupTemplate options;
    options.file = file.get();

    // No template: only the new entry, nothing to rename or delete, and
    // "Default" clears the default.
    ASSERT_NO_FATAL_FAILURE(answer("dialog discard templates=1 templates=1 templates=1\ndialog discard rename=1\n"
                                   "dialog discard delete=1\ndialog discard default=1\nmessage ok\n"));
    // Each templates=1 opens the templates dialog once and takes one further line, so a single run
    // of the clean-up dialog covers all three attempts.
    EXPECT_FALSE(env.runFileCleanupDlg(options, licenses));
    const TAskedDialog* templates = askedDialog("File cleanup option templates");
    ASSERT_NE(templates, nullptr);
    EXPECT_EQ(templates->value, "[New template]");
    // The two failures are rename=1 and delete=1, which cannot be worked on the new entry.
    // default=1 works even there and leads to the message below.
    EXPECT_EQ(script.failures, 2);
    EXPECT_EQ(told(), std::vector<std::string>{"Clear settings will be used as the default settings."});

    // Saved under a name; a name taken in other case is asked again.
    library.storeCleanUpTemplate(TWideString("b"), TFileCleanupTemplate());
    ASSERT_NO_FATAL_FAILURE(answer("dialog discard author=Me templates=1\ndialog discard save=1\ninput ok B\n"
                                   "message ok\ninput ok A\nmessage ok\n"));
    // The name "B" is refused because "b" is already stored, so the same save asks a second time
    // and takes "A".
    EXPECT_FALSE(env.runFileCleanupDlg(options, licenses));
    EXPECT_EQ(told(), (std::vector<std::string>{"Name must be unique.",
                                                "Current settings have been saved into the \"A\" template."}));
    EXPECT_EQ(templateNames(), (std::vector<std::string>{"b", "A"}));
    // Index 1, because "A" was stored after "b".
    const auto* saved = static_cast<const TFileCleanupTemplate*>(library.cleanUpTemplates.getObject(1));
    EXPECT_EQ(saved->author.toUTF8(), "Me");
    // A template stays in the library after the clean-up, so it must not hold on to the file that
    // was open when it was saved.
    EXPECT_EQ(saved->file, nullptr);
    // Discarded, the caller's options are untouched.
    EXPECT_TRUE(options.author.isEmpty());

    // Sorted by character code; renamed to its own name in other case;
    // made default; loaded back, the file stays the one being cleaned.
    library.storeCleanUpTemplate(TWideString("ab"), TFileCleanupTemplate());
    ASSERT_NO_FATAL_FAILURE(answer("dialog accept templates=1\ndialog accept template=b rename=1 default=1 template=A\n"
                                   "input ok B\nmessage ok\n"));
    // The inner answer picks "b", renames it through the input box, makes it the default and then
    // picks "A". Accepting loads the template last picked, so "A" and not the default fills the
    // clean-up dialog.
    EXPECT_TRUE(env.runFileCleanupDlg(options, licenses));
    templates = askedDialog("File cleanup option templates");
    ASSERT_NE(templates, nullptr);
    // Recorded at opening, so the last entry still reads "b" although this run renames it. The
    // capital "A" comes before "ab" by its character code.
    EXPECT_EQ(templates->value, "[New template] | A | ab | b");
    // Renaming keeps the entry in its place: "B" is still first, where "b" was stored.
    EXPECT_EQ(templateNames(), (std::vector<std::string>{"B", "A", "ab"}));
    EXPECT_EQ(told(), std::vector<std::string>{"Template \"B\" settings will be used as the default settings."});
    // Compared by address: the default is the library's own entry and not a copy of it.
    EXPECT_EQ(library.getDefaultCleanUpTemplate(), library.cleanUpTemplates.getObject(0));
    EXPECT_EQ(options.author.toUTF8(), "Me");
    // The saved template holds a null file, so loading it must not overwrite the file in the
    // dialog's options.
    EXPECT_EQ(options.file, file.get());

    // Deleting the default leaves none.
    ASSERT_NO_FATAL_FAILURE(answer("dialog discard templates=1\ndialog discard template=B delete=1\nconfirm yes\n"));
    EXPECT_FALSE(env.runFileCleanupDlg(options, licenses));
    EXPECT_EQ(told(), std::vector<std::string>{"Delete template \"B\"?"});
    // The deletion stands although both dialogs were discarded, because the library is changed
    // directly and not through the options.
    EXPECT_EQ(templateNames(), (std::vector<std::string>{"A", "ab"}));
    EXPECT_EQ(library.getDefaultCleanUpTemplate(), nullptr);
}

TEST_F(CleanupDialogs, TheShadowCleanUpNeedsAChecksAndNoUnsavedFilesForAllFiles)
{
    // Switches every check in this list off. The three options set before it in the second row say
    // how to run, not what to check, so they do not save the run from being refused.
    const char* const noChecks =
        "forceFormat=0 forceDescr=0 checkDescr=0 checkAuthor=0 checkLicense=0 checkHistory=0 checkMoved=0 "
        "checkUseful=0 checkLibrary=0 checkContent=0";
    const std::string unsaved = "There are open files with changes, please save them first or enable 'Loaded files'.";
    struct Case {
        const char* what;
        bool unsavedChanges;
        std::string answers;
        bool started;
        std::vector<std::string> told;
        bool loadedOnly;
    } cases[] = {
        {"the defaults start at once", false, "dialog accept\n", true, {}, false},
        {"no check refused, whatever the options", false,
         std::string("dialog accept officialOnly=1 saveChanged=1 updateContributing=1 ") + noChecks +
             "\nmessage ok\ndialog discard\n",
         false, {"Please select one or more checks to perform."}, false},
        {"unsaved files: told before, all files refused, loaded files start", true,
         "message ok\ndialog accept\nmessage ok\ndialog accept loadedFiles=1 updateContributing=1\n", true,
         {unsaved, unsaved}, true},
        {"close keeps the defaults", false, "dialog discard saveChanged=1\n", false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(answer(c.answers));
        TShadowCleanupOptions options;
        EXPECT_EQ(env.runShadowCleanupDlg(options, c.unsavedChanges), c.started);
        // In the third row the same text is expected twice: once before the dialog opens and once
        // when Accept is pressed for all files. The next Accept, with loadedFiles=1, goes through
        // without a message.
        EXPECT_EQ(told(), c.told);
        EXPECT_EQ(options.loadedOnly, c.loadedOnly);
        // Holds for each row: the two that set saveChanged=1 end in a discard, so the caller's
        // options never receive it, and the others do not touch it.
        EXPECT_EQ(options.saveChanged, false);
        EXPECT_TRUE(script.queue.empty());
        EXPECT_EQ(script.failures, 0);
    }
}

}  // namespace
