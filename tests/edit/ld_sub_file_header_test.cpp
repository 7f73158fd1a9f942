// A sub-file's header: read into texts and the property record, written back
// from the record in the canonical order, reordered, and the header meta
// lines kept in step with lists (keywords, help, history).
#include <gtest/gtest.h>

#include <memory>

#include "ldraw/documents/document_fixture.h"
#include "edit/edit_manager.h"
#include "ldraw/documents/sub_file_header_props.h"
#include "ldraw/lines/history_entry.h"
#include "ldraw/lines/ld_file_type_info.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::savedLines;
using Lines = std::vector<std::string>;

// Every field of the record set, as the header dialog hands it over.
void fillRecord(TSubFileHeaderProps& props)
{
    // The two blanks in a row are deliberate: the description must come through writing and
    // reading without being squeezed.
    props.description = TWideString("Brick  2 x 4");
    props.name = TWideString("3001.dat");
    props.author = TWideString("James Jessiman");
    props.user = TWideString("jj");
    // Author and user share one line, written as the real name followed by the user in square
    // brackets.
    props.userIsLDraw = true;
    props.fileType.parse(TWideString("Part UPDATE 2004-03"), nullptr);
    props.license = TWideString("Licensed under CC BY 4.0 : see CAreadme.txt");
    props.help.add(TWideString("first help"));
    props.help.add(TWideString("second help"));
    // The values used in these tests are 0 for no BFC line, 1 for NOCERTIFY, 2 for CERTIFY CCW and
    // 3 for CERTIFY CW.
    props.bfcCertify = 2;
    props.theme = TWideString("Town");
    props.category = TWideString("Brick");
    props.keywords.add(TWideString("Bricks"));
    props.keywords.add(TWideString("Basic"));
    props.cmdLine = TWideString("-c1");
    // The last argument picks the brackets around the name: true writes [PTadmin], false on the
    // next entry writes {Fred}. One entry of each kind covers both forms.
    props.history.add(std::make_unique<THistoryEntry>(TWideString("2002-05-07"), TWideString("PTadmin"),
                                                      TWideString("Official Update 2002-02"), true));
    props.history.add(
        std::make_unique<THistoryEntry>(TWideString("2004-03-01"), TWideString("Fred"), TWideString("Tidied"), false));
}

// The lines fillRecord's values must produce, in canonical order. Lists differ in form: each help
// text and history entry has its own line, while the keywords share one. There are no empty lines,
// and another test uses the length as a line count.
const Lines fullHeader = {
    "0 Brick  2 x 4",
    "0 Name: 3001.dat",
    "0 Author: James Jessiman [jj]",
    "0 !LDRAW_ORG Part UPDATE 2004-03",
    "0 !LICENSE Licensed under CC BY 4.0 : see CAreadme.txt",
    "0 !HELP first help",
    "0 !HELP second help",
    "0 BFC CERTIFY CCW",
    "0 !THEME Town",
    "0 !CATEGORY Brick",
    "0 !KEYWORDS Bricks, Basic",
    "0 !CMDLINE -c1",
    "0 !HISTORY 2002-05-07 [PTadmin] Official Update 2002-02",
    "0 !HISTORY 2004-03-01 {Fred} Tidied",
};

// Most tests load or create a small file, change it through a record or a setter and compare the
// text that would be saved. Line states are checked separately, because a removed line keeps its
// index in the sub-file while dropping out of that text.
class HeaderTest : public vornik::test::DocumentFixture {
protected:
    // The record applied as the header editor applies it.
    bool apply(TLDSubFile* subFile, const TSubFileHeaderProps& props)
    {
        return subFile->applyHeaderProps(&props, false);
    }
};

TEST_F(HeaderTest, ANewFileGetsTheRecordInCanonicalOrderAndReadsItBack)
{
    TSubFileHeaderProps props;
    fillRecord(props);
    auto* file = new TLDFile(vornik::test::widePath(dir / "3001.dat"), TWideString(), lkNormal, skPart, true, false, &props);
    // The file is built directly with its record instead of through a loading helper, so it has to
    // be entered in the fixture's list by hand.
    files.push_back(file);
    EXPECT_EQ(savedLines(*file), fullHeader);
    EXPECT_TRUE(events.entries.empty());   // nothing is announced for a sub-file nobody knows yet

    // Reading into a fresh record shows that each value can be recovered from the text alone, with
    // nothing carried over from props.
    TSubFileHeaderProps read;
    read.readFrom(file->subFiles[0], false);
    EXPECT_EQ(read.description, props.description);
    EXPECT_EQ(read.name, props.name);
    EXPECT_EQ(read.author, props.author);
    EXPECT_EQ(read.user, props.user);
    EXPECT_TRUE(read.userIsLDraw);
    EXPECT_TRUE(read.fileType.equals(props.fileType));
    EXPECT_EQ(read.license, props.license);
    EXPECT_TRUE(read.help.sameAs(props.help, false, false));
    EXPECT_EQ(read.bfcCertify, 2);
    EXPECT_EQ(read.theme, props.theme);
    EXPECT_EQ(read.category, props.category);
    EXPECT_TRUE(read.keywords.sameAs(props.keywords, false, false));
    EXPECT_EQ(read.cmdLine, props.cmdLine);
    EXPECT_TRUE(read.history.equals(props.history));

    // The record read back, applied again, changes no text.
    ASSERT_TRUE(apply(file->subFiles[0], read));
    EXPECT_EQ(savedLines(*file), fullHeader);
    // Applying a record to an existing sub-file is announced once, even when the text comes out
    // the same.
    EXPECT_EQ(events.channels(), std::vector<int>{21});
}

TEST_F(HeaderTest, HeaderEditsWriteTheCanonicalOrder)
{
    // A header as hand editing leaves it: every line in the wrong place and
    // runs of empty lines.
    TLDFile* file = loadText("messy.ldr", {"0 !HISTORY 2002-05-07 [PTadmin] Official Update 2002-02",
                                           "0 !KEYWORDS Bricks, Basic", "0 Brick  2 x 4", "", "", "",
                                           "0 !CATEGORY Brick", "0 Author: James Jessiman [jj]", "0 BFC CERTIFY CCW",
                                           "0 Name: 3001.dat", "0 !LICENSE Licensed under CC BY 4.0 : see CAreadme.txt",
                                           "", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    TLDSubFile* main = file->subFiles[0];
    TSubFileHeaderProps props;
    // The record is filled from the file first and then changed in one field. A record left blank
    // elsewhere would remove the lines of its empty fields.
    props.readFrom(main, false);
    props.theme = TWideString("Town");
    // Asks for the existing lines to be moved into canonical order as well, not merely for the
    // missing theme line to be written.
    props.forceLineOrder = true;
    ASSERT_TRUE(apply(main, props));
    // Empty lines separate the blocks: title to license, BFC, theme with category, keywords,
    // history. The input has four empty lines and the result has four, one in each gap between
    // blocks. None stands between the history and the first reference.
    EXPECT_EQ(savedLines(*file), (Lines{"0 Brick  2 x 4", "0 Name: 3001.dat", "0 Author: James Jessiman [jj]",
                                        "0 !LICENSE Licensed under CC BY 4.0 : see CAreadme.txt", "",
                                        "0 BFC CERTIFY CCW", "", "0 !THEME Town", "0 !CATEGORY Brick", "",
                                        "0 !KEYWORDS Bricks, Basic", "",
                                        "0 !HISTORY 2002-05-07 [PTadmin] Official Update 2002-02",
                                        "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"}));
    EXPECT_TRUE(file->mainChanged);

    // Saved and loaded again, the order stays.
    ASSERT_TRUE(file->save(false, nullptr, nullptr));
    TLDFile* again = load(dir / "messy.ldr");
    EXPECT_EQ(savedLines(*again), savedLines(*file));
    // The return value is true although the order was already right, so it does not tell whether
    // anything moved. The changed flag on the next line does.
    EXPECT_TRUE(again->subFiles[0]->reorderHeaderLines());
    EXPECT_FALSE(again->mainChanged);   // nothing had to move
}

TEST_F(HeaderTest, ReorderKeepsOneOfSeveralEmptyLinesBetweenGroups)
{
    TLDFile* file = loadText("gaps.dat", {"0 Part", "0 !LICENSE Redistributable", "", "", "", "0 BFC CERTIFY CCW",
                                          "3 16 0 0 0 1 0 0 0 1 0"});
    TLDSubFile* main = file->subFiles[0];
    ASSERT_TRUE(main->reorderHeaderLines());
    // The surplus empty lines end up behind the header, removed.
    EXPECT_EQ(main->getLine(2)->state, lsActive);
    EXPECT_EQ(main->getLine(3)->getMetaId(), miBfcCertify);
    EXPECT_EQ(main->getLine(4)->state, lsRemoved);
    EXPECT_EQ(main->getLine(5)->state, lsRemoved);
    EXPECT_EQ(savedLines(*file), (Lines{"0 Part", "0 !LICENSE Redistributable", "", "0 BFC CERTIFY CCW",
                                        "3 16 0 0 0 1 0 0 0 1 0"}));
    TLDFile* bare = loadText("bare.ldr", {"1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    // A file that starts with a reference has no header lines to order, and here the result is
    // false.
    EXPECT_FALSE(bare->subFiles[0]->reorderHeaderLines());
}

TEST_F(HeaderTest, ApplyingTheSameRecordTwice)
{
    TLDFile* file = loadText("twice.ldr", {"0 Model", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    TLDSubFile* main = file->subFiles[0];
    TSubFileHeaderProps props;
    fillRecord(props);
    ASSERT_TRUE(apply(main, props));
    // Saving settles the change states left by the first application, so the loop below sees the
    // effect of the second one alone.
    ASSERT_TRUE(file->save(false, nullptr, nullptr));
    const Lines first = savedLines(*file);

    ASSERT_TRUE(apply(main, props));
    EXPECT_EQ(savedLines(*file), first);
    // Theme, category and BFC lines are written anew, the rest is untouched.
    for (int i = 0; i < main->lineCount; i++) {
        const int metaId = main->getLine(i)->getMetaId();
        // These three kinds count as changed even when their text is the same, so a change state
        // here does not prove a difference in the saved file.
        const bool rewritten = metaId == miTheme || metaId == miCategory || metaId == miBfcCertify;
        EXPECT_EQ(main->getLine(i)->changeState, rewritten ? csChanged : csClean) << i;
    }
    // One announcement per application, the second included, although it altered no text.
    EXPECT_EQ(events.channels(), (std::vector<int>{21, 21}));
}

TEST_F(HeaderTest, EmptiedValuesRemoveTheirLines)
{
    TLDFile* file = newFile(dir / "empty.ldr", skModel);
    TLDSubFile* main = file->subFiles[0];
    TSubFileHeaderProps props;
    fillRecord(props);
    ASSERT_TRUE(apply(main, props));
    // Every text and list in this record is empty, which means removal and not "leave as it is".
    TSubFileHeaderProps empty;
    empty.fileName = main->name;
    ASSERT_TRUE(apply(main, empty));
    // Removed lines stay for undo; nothing of them is written.
    EXPECT_EQ(main->lineCount, static_cast<int>(fullHeader.size()));
    EXPECT_EQ(savedLines(*file), Lines{});

    // A record with a user and no real name makes an "Author:" line that its
    // own setter removes at once.
    TLDFile* other = newFile(dir / "user.ldr", skModel);
    TSubFileHeaderProps userOnly;
    userOnly.user = TWideString("someone");
    ASSERT_TRUE(apply(other->subFiles[0], userOnly));
    // The line was made and then removed, so it counts here although it would not be written.
    ASSERT_EQ(other->subFiles[0]->lineCount, 1);
    EXPECT_EQ(other->subFiles[0]->getLine(0)->getMetaId(), miAuthor);
    EXPECT_EQ(other->subFiles[0]->getLine(0)->state, lsRemoved);
}

TEST_F(HeaderTest, NameLineFollowsTheSubFileName)
{
    TLDFile* file = newFile(dir / "synced.ldr", skModel);
    TLDSubFile* main = file->subFiles[0];
    TSubFileHeaderProps props;
    // With sync on, the record's own name stays empty and the text of the line comes from the
    // sub-file's name.
    props.syncName = true;
    ASSERT_TRUE(apply(main, props));
    EXPECT_TRUE(main->syncNameLine);
    EXPECT_EQ(savedLines(*file), Lines{"0 Name: synced.ldr"});
    // A name of its own ends the sync.
    props.syncName = false;
    props.name = TWideString("other.ldr");
    ASSERT_TRUE(apply(main, props));
    EXPECT_FALSE(main->syncNameLine);
    EXPECT_EQ(main->getNameLineText(), TWideString("other.ldr"));
}

TEST_F(HeaderTest, BfcCertification)
{
    TLDFile* file = newFile(dir / "bfc.dat", skPart);
    TLDSubFile* main = file->subFiles[0];
    // Nothing but the certification is set, so the BFC line is the whole saved text in each case.
    TSubFileHeaderProps props;
    struct TCase {
        int certify;
        Lines written;
    };
    // The cases run on the same file and build on one another. The 0 comes last so that there is a
    // CERTIFY CW line for it to remove; on a fresh file it would prove nothing.
    for (const TCase& c : {TCase{1, {"0 BFC NOCERTIFY"}}, TCase{3, {"0 BFC CERTIFY CW"}}, TCase{0, {}}}) {
        props.bfcCertify = c.certify;
        ASSERT_TRUE(apply(main, props));
        EXPECT_EQ(savedLines(*file), c.written) << c.certify;
        EXPECT_EQ(main->getBfcCertify(), c.certify);
    }
}

TEST_F(HeaderTest, CategoryFromTheDescription)
{
    struct TCase {
        const char* description;
        const char* category;
    };
    // Without a category line the category is the first word of the description once leading marks
    // and blanks are skipped. "~|Brick  2 x 4 without Centre Stud" loses "~|" and gives "Brick",
    // and "  ~  " has nothing left and gives an empty text.
    const TCase cases[] = {
        {"~|Brick  2 x 4 without Centre Stud", "Brick"},
        {"~Moved to 3001", "Moved"},
        {"=Plate  1 x 2", "Plate"},
        {"_Technic Beam Blue", "Technic"},
        {"  ~  ", ""},
    };
    for (const TCase& c : cases) {
        TLDFile* file = loadText("cat.dat", {std::string("0 ") + c.description});
        TLDSubFile* main = file->subFiles[0];
        EXPECT_EQ(main->getCategory(false).toUTF8(), c.category) << c.description;
        // With true the description is not consulted, so a file without a category line yields an
        // empty text.
        EXPECT_TRUE(main->getCategory(true).isEmpty());
    }
    TLDFile* file = loadText("explicit.dat", {"0 ~Moved to 3001", "0 !CATEGORY Plate"});
    // The explicit line wins: the description alone would have given "Moved".
    EXPECT_EQ(file->subFiles[0]->getCategory(false), TWideString("Plate"));
}

TEST_F(HeaderTest, ListLabelsAndStateTexts)
{
    // An empty path makes a file that has no place on disk yet, which the labels show as "[New
    // file]".
    TLDFile* unsaved = newFile(std::filesystem::path(), skModel);
    unsaved->makeMPD();
    TLDSubFile* second = unsaved->addNewMPDSubFileCore(skModel, TWideString("part"), true, nullptr, false);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(unsaved->subFiles[0]->getListLabel(false, false), TWideString("[New file]?main.ldr"));
    // The first argument adds the "{M}" mark, and it appears on the main sub-file and not on the
    // second one.
    EXPECT_EQ(unsaved->subFiles[0]->getListLabel(true, false), TWideString("[New file]?main.ldr {M}"));
    EXPECT_EQ(second->getListLabel(true, false), TWideString("[New file]?part.ldr"));

    TLDFile* file = loadText("label.ldr", {"0 A model"});
    TLDSubFile* main = file->subFiles[0];
    // With both arguments set, a file that has a name on disk is shown by its description, with
    // the file name in brackets.
    EXPECT_EQ(main->getListLabel(true, true), TWideString("A model (label.ldr)"));
    TWideString state;
    main->getStateText(nullptr, state);
    EXPECT_EQ(state, TWideString("A model (label.ldr)"));
    // The states are set by hand, as no real failure or running load is needed for the text. A
    // failed read is appended to the label, while loading replaces the label altogether.
    main->state = sfReadFail;
    main->getStateText(nullptr, state);
    EXPECT_EQ(state, TWideString("A model (label.ldr) (READFAIL)"));
    main->state = sfLoading;
    main->getStateText(nullptr, state);
    EXPECT_EQ(state, TWideString("File is still loading, please wait..."));
}

TEST_F(HeaderTest, CreditText)
{
    TWideStringList credits;
    TLDFile* anonymous = loadText("anon.ldr", {"0 Nothing known"});
    // The result is the number of credit lines. Missing author and license are spelled out as
    // unknown, but missing history gets no heading, which leaves two lines.
    EXPECT_EQ(anonymous->subFiles[0]->getCreditText(credits, true), 2);
    EXPECT_EQ(credits[0], TWideString("Author: Unknown"));
    EXPECT_EQ(credits[1], TWideString("License: Unknown"));

    TLDFile* file = loadText("credit.ldr", {"0 Known", "0 Author: A Person", "0 !LICENSE Free",
                                            "0 !HISTORY 2002-05-07 [PTadmin] Official Update 2002-02"});
    // The list from the first call is passed again and its lines start at 0 once more. The four
    // are author, license, the heading and one history entry, indented by a blank.
    EXPECT_EQ(file->subFiles[0]->getCreditText(credits, true), 4);
    EXPECT_EQ(credits[0], TWideString("Author: A Person"));
    EXPECT_EQ(credits[1], TWideString("License: Free"));
    EXPECT_EQ(credits[2], TWideString("History:"));
    EXPECT_EQ(credits[3], TWideString(" 2002-05-07 [PTadmin] Official Update 2002-02"));
}

TEST_F(HeaderTest, MovedLinesGetAHistoryLine)
{
    TEditManager editing;
    // The name written into the new history line comes from this configuration, so the global edit
    // manager has to be in place during the call.
    editing.shadowHeaderCfg.author = TWideString("Mover");
    auto useEditing = std::make_unique<vornik::test::TScopedGlobal<TEditManager>>(editMan, &editing);
    TLDFile* file = loadText("moved.mpd", {"0 FILE main.ldr", "0 Main", "0 FILE part.dat", "0 Part",
                                           "0 !HISTORY 2020-01-01 [someone] made", "3 16 0 0 0 1 0 0 0 1 0"});
    TLDSubFile* part = file->subFiles[1];
    TGrowArray<TLDLine*> added;
    // Starts at 1 to leave out the FILE line. The three lines gathered are the title, the history
    // line and the triangle.
    for (int i = 1; i < part->lineCount; i++) added.add(part->getLine(i));
    int count = added.count;
    // count goes in as the number of moved lines and comes back one higher, as the new history
    // line is put into the array as well as into the sub-file.
    part->addMovedToHistory(added, count);
    useEditing.reset();
    ASSERT_EQ(count, 4);
    // The new line follows the existing history line: index 2 in the array and 3 in the sub-file,
    // which still counts its FILE line. The triangle shifts from 3 to 4.
    EXPECT_EQ(added[2]->getMetaId(), miHistory);
    EXPECT_EQ(added[2], part->getLine(3));
    // Index 5 of the whole saved file: two lines of main.ldr, then FILE, title and old history of
    // part.dat come before it.
    const std::string text = savedLines(*file)[5];
    EXPECT_EQ(text.substr(0, 11), "0 !HISTORY ");
    // The new entry's date is left out of the comparison, so the test checks the start of the line
    // and what follows the date.
    EXPECT_NE(text.find(" {Mover} Moved to part.dat"), std::string::npos) << text;

    // Without a history line among them nothing is added.
    TGrowArray<TLDLine*> none;
    // The triangle alone. The sub-file does have history lines, but what matters is whether the
    // moved lines include one.
    none.add(part->getLine(4));
    count = 1;
    part->addMovedToHistory(none, count);
    EXPECT_EQ(count, 1);
}

TEST_F(HeaderTest, WhichSubFilesMayBeInlined)
{
    // The model and refs.dat hold nothing but references and can be inlined. shape.dat has a
    // triangle of its own, which rules it out. The matrix in refs.dat is a quarter turn with
    // determinant 1 and is accepted; the one in mirrored.dat has determinant -1 and is not.
    TLDFile* file = loadText("inline.mpd", {
        "0 FILE model.ldr", "0 Model", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 shape.dat",
        "0 FILE shape.dat", "0 Shape", "0 !LDRAW_ORG Unofficial_Part", "3 16 0 0 0 1 0 0 0 1 0",
        "0 FILE refs.dat", "0 Refs", "0 !LDRAW_ORG Unofficial_Part", "1 16 0 0 0 0 0 1 0 1 0 -1 0 0 shape.dat",
        "0 FILE mirrored.dat", "0 Mirrored", "0 !LDRAW_ORG Unofficial_Part",
        "1 16 0 0 0 -1 0 0 0 1 0 0 0 1 shape.dat"});
    struct TCase {
        const char* name;
        bool inlinable;
    };
    for (const TCase& c : {TCase{"model.ldr", true}, TCase{"shape.dat", false}, TCase{"refs.dat", true},
                           TCase{"mirrored.dat", false}}) {
        TWideString name(c.name);
        TLDSubFile* subFile = file->findSubFile(name);
        ASSERT_NE(subFile, nullptr) << c.name;
        EXPECT_EQ(subFile->isInlinable(), c.inlinable) << c.name;
    }
}

// ---- Header meta line upkeep ----

TEST_F(HeaderTest, KeywordsRewriteEveryKeywordsLine)
{
    TLDFile* file = loadText("kw.dat", {"0 Part", "0 !KEYWORDS a, b", "0 !KEYWORDS c", "3 16 0 0 0 1 0 0 0 1 0"});
    TLDSubFile* main = file->subFiles[0];
    TWideStringList keywords;
    keywords.add(TWideString("b"));
    // Written in upper case to show that the keyword keeps its case in the line while the search
    // list holds it in lower case.
    keywords.add(TWideString("C"));
    main->setKeywords(keywords);
    // No keyword comes back from the second line, none twice.
    TWideStringList current;
    TWideStringList search;
    main->getKeywords(&current, &search, true);
    EXPECT_TRUE(current.sameAs(keywords, false, false));
    EXPECT_EQ(search[1], TWideString("c"));
    // The first keywords line takes the whole new list and the second is removed. If the second
    // were left alone, "c" would come back beside "C".
    EXPECT_EQ(savedLines(*file), (Lines{"0 Part", "0 !KEYWORDS b, C", "3 16 0 0 0 1 0 0 0 1 0"}));

    // An empty list leaves no bare keywords line behind. Both lines keep their index and are in
    // removed state.
    main->setKeywords(TWideStringList());
    EXPECT_EQ(main->getLine(1)->state, lsRemoved);
    EXPECT_EQ(main->getLine(2)->state, lsRemoved);

    // Without a keywords line one is made behind the category.
    TLDFile* other = loadText("kw2.dat", {"0 Part", "0 !CATEGORY Brick", "0 !HISTORY 2002-05-07 [a] b"});
    other->subFiles[0]->setKeywords(keywords);
    EXPECT_EQ(savedLines(*other),
              (Lines{"0 Part", "0 !CATEGORY Brick", "0 !KEYWORDS b, C", "0 !HISTORY 2002-05-07 [a] b"}));
}

TEST_F(HeaderTest, HelpLinesFollowTheList)
{
    TLDFile* file = loadText("help.dat", {"0 Part", "0 Name: help.dat", "0 Author: Someone", "0 !LICENSE Free",
                                          "0 BFC CERTIFY CCW"});
    TLDSubFile* main = file->subFiles[0];
    TWideStringList texts;
    for (const char* text : {"one", "two", "three"}) texts.add(TWideString(text));
    // With no help line to start from, the three are inserted between license and BFC line, in the
    // order of the list.
    main->setHelpLines(texts);
    EXPECT_EQ(savedLines(*file), (Lines{"0 Part", "0 Name: help.dat", "0 Author: Someone", "0 !LICENSE Free",
                                        "0 !HELP one", "0 !HELP two", "0 !HELP three", "0 BFC CERTIFY CCW"}));
    TWideStringList shorter;
    shorter.add(TWideString("only"));
    // Going from three texts to one rewrites the line at index 4 and removes those at 5 and 6,
    // which stay in the sub-file under the same indexes.
    main->setHelpLines(shorter);
    EXPECT_EQ(savedLines(*file), (Lines{"0 Part", "0 Name: help.dat", "0 Author: Someone", "0 !LICENSE Free",
                                        "0 !HELP only", "0 BFC CERTIFY CCW"}));
    EXPECT_EQ(main->getLine(5)->state, lsRemoved);
    EXPECT_EQ(main->getLine(6)->state, lsRemoved);
}

TEST_F(HeaderTest, HistoryGoesBehindTheNearestEarlierHeaderLine)
{
    TLDFile* file =
        loadText("hist.ldr", {"0 Model", "0 !CATEGORY Vehicle", "", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    THistoryList history;
    history.add(
        std::make_unique<THistoryEntry>(TWideString("2020-01-02"), TWideString("me"), TWideString("made"), true));
    // There are no keywords or command line to follow, so the category is the closest preceding
    // kind present. The entry goes directly behind it, in front of the empty line that ends the
    // header.
    file->subFiles[0]->setHistory(history);
    EXPECT_EQ(savedLines(*file), (Lines{"0 Model", "0 !CATEGORY Vehicle", "0 !HISTORY 2020-01-02 [me] made", "",
                                        "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"}));
}

TEST_F(HeaderTest, ScriptLineFollowsTheScript)
{
    TLDFile* file = loadText("anim.ldr", {"0 Model", "0 !HISTORY 2020-01-02 [me] made", "",
                                          "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    TLDSubFile* main = file->subFiles[0];
    // The script lies below the file's own folder, so the line stores the relative path
    // scripts/spin.lua, while getScriptFile gives back the full path.
    const TWideString script = file->folder + TWideString("scripts/spin.lua");
    EXPECT_TRUE(main->setScript(script, false));
    EXPECT_EQ(main->getScriptFile(), script);
    EXPECT_EQ(savedLines(*file), (Lines{"0 Model", "0 !HISTORY 2020-01-02 [me] made",
                                        "0 !VORNIK SCRIPT [source=scripts/spin.lua]", "",
                                        "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"}));
    // The same script again changes nothing; an empty one removes the line.
    TLDLine* line = main->getScriptLine();
    EXPECT_TRUE(main->setScript(script, false));
    // The same pointer shows that the line was kept and not replaced. The call still returns true,
    // so true means the script is in place, not that something changed.
    EXPECT_EQ(main->getScriptLine(), line);
    EXPECT_TRUE(main->setScript(TWideString(), false));
    EXPECT_EQ(line->state, lsRemoved);
    EXPECT_TRUE(main->getScriptFile().isEmpty());
    EXPECT_FALSE(main->setScript(TWideString(), false));  // nothing left to remove

    // Data blocks take no script.
    TLDFile* mpd = loadText("data.mpd", {"0 FILE main.ldr", "0 Model", "0 !DATA tex.png", "0 !: iVBORw0KGgo="});
    // The !DATA line opens a sub-file of its own, which makes two although there is a single FILE
    // line.
    ASSERT_EQ(mpd->subFiles.count, 2);
    EXPECT_FALSE(mpd->subFiles[1]->setScript(script, false));
}

TEST_F(HeaderTest, EmptyLineUpkeep)
{
    TLDFile* file = loadText("empty.ldr", {"0 Model", "", "", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    TLDSubFile* main = file->subFiles[0];
    // Index 1 already holds an empty line, so nothing is added and the result is false.
    EXPECT_FALSE(main->ensureEmptyLineAt(1));
    // One empty line is wanted at index 1 and two are there. With the last argument true the
    // surplus one at index 2 is removed.
    EXPECT_TRUE(main->ensureEmptyLines(1, 1, true));
    EXPECT_EQ(main->getLine(1)->state, lsActive);
    EXPECT_EQ(main->getLine(2)->state, lsRemoved);
    // Two empty lines are wanted at index 0, where the title stands, so both are inserted and the
    // title moves to index 2. The line removed before does not show in the saved text.
    EXPECT_TRUE(main->ensureEmptyLines(0, 2, false));
    EXPECT_EQ(savedLines(*file), (Lines{"", "", "0 Model", "", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"}));
    EXPECT_TRUE(main->ensureTrailingEmptyLine());
    // The first call added the line, so the second finds one at the end and returns false.
    // Repeated calls do not pile up empty lines.
    EXPECT_FALSE(main->ensureTrailingEmptyLine());
    EXPECT_EQ(savedLines(*file).back(), "");
}

}  // namespace
