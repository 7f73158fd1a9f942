/*
 * Checks !TEXMAP lines from raw text to written form, then the lookup of the texture they name.
 * Lines come from the factory followed by parseText, either free-standing through read() or inside
 * a small multi-part document through TMpdDocument::start(). Parsing only notes that the name is
 * still to be resolved; the first getter that needs the texture runs the lookup, which ends in a
 * data sub-file of the document, an image below the file's folder, or nothing. Parse messages go
 * to the log handed to parseText, while lookup messages go to rootLog, so the tests watch both.
 * The library manager is a global, and tests that need it install it through the fixture.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/ld_tex_map_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"
#include "line_test_doubles.h"
#include "parse_log_capture.h"
#include "source_row_recorder.h"
#include "support/scoped_global.h"

namespace {

using namespace vornik::test;

// A line as the loader makes it: factory, then the class's parser.
std::unique_ptr<TLDLine> read(const std::string& text, TLogContext* log, TLDFile* file = nullptr,
                              TLDSubFile* subFile = nullptr)
{
    // The factory picks the class and leaves the text still to be parsed in rest. parseText must
    // get that string and not the whole line, so the two calls belong together.
    TWideString rest;
    std::unique_ptr<TLDLine> line(createLineFromText(file, subFile, TWideString(text, true), rest));
    line->parseText(rest, false, log);
    return line;
}

// EXPECT_NE records a failed cast but lets the test go on, and null is still returned. A caller
// that must stop there needs its own ASSERT, as the table test has. The pointer is borrowed and
// lives only as long as the unique_ptr it came from.
TLDTexMapMetaLine* texMap(const std::unique_ptr<TLDLine>& line)
{
    auto* result = dynamic_cast<TLDTexMapMetaLine*>(line.get());
    EXPECT_NE(result, nullptr);
    return result;
}

// The parent folders are made first because ofstream creates no folders. The content is three
// letters and no real image, so a lookup that finds such a file can only have gone by its place
// and name.
void touch(const std::filesystem::path& path)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "png";
}

class TexMapMetaTest : public ParseTest {
protected:
    // useLibrary goes first because it was built on the raw pointer held by library; the other way
    // round, libMan could be left pointing at a deleted manager. In tests that never call
    // installLibrary() both pointers are null and the resets do nothing.
    void TearDown() override
    {
        useLibrary.reset();
        library.reset();
        ParseTest::TearDown();
    }
    // A library manager for the rest of the test.
    void installLibrary()
    {
        // The manager has to exist before the scoped global takes its address. Tests that read or
        // set members of libMan call this first.
        library = std::make_unique<TLDLibraryManager>();
        useLibrary = std::make_unique<vornik::test::TScopedGlobal<TLDLibraryManager>>(libMan, library.get());
    }

    // The order of these two matters: members are destroyed in reverse, so the scoped global ends
    // before its manager even if TearDown has not reset them.
    std::unique_ptr<TLDLibraryManager> library;
    std::unique_ptr<vornik::test::TScopedGlobal<TLDLibraryManager>> useLibrary;
};

TEST_F(TexMapMetaTest, LinesReadWriteAndReadBack)
{
    // writtenForm serves twice, as the expected output of the first read and as the source of the
    // second. A row therefore needs a form that no longer changes when it is read and written
    // again. messages holds the expected parse messages, each with a number and a colon in front
    // of its text.
    struct Case {
        const char* text;
        int method;
        int projection;
        int state;
        const char* texture;
        const char* glossMap;
        const char* extra;
        const char* writtenForm;
        std::vector<std::string> messages;
    };
    // Already in the writer's form, so the first row uses it both as source and as expected
    // output.
    const char* const planar = "0 !TEXMAP START PLANAR -20 0 10 20 0 10 -20 0 -10 sticker.png";
    // The projection decides how many numbers stand before the name: nine for PLANAR, ten for
    // CYLINDRICAL, eleven for SPHERICAL. Numbers are normalised on writing: .5 becomes 0.5, 1.250
    // becomes 1.25, and 0.123456789 is rounded to 0.12345679, eight decimals. Rows without a
    // projection word, such as FALLBACK and END, still report tpPlanar.
    const Case cases[] = {
        {planar, tmStart, tpPlanar, lsActive, "sticker.png", "", "", planar, {}},
        // Names of methods and projections in any case; numbers in the writer's form.
        {"0 !TEXMAP next planar .5 0 0 1 0 0 0 1.250 0 a.png", tmNext, tpPlanar, lsActive, "a.png", "", "",
         "0 !TEXMAP NEXT PLANAR 0.5 0 0 1 0 0 0 1.25 0 a.png", {}},
        {"0 !TEXMAP START PLANAR 0.123456789 0 0 1 0 0 0 1 0 a.png", tmStart, tpPlanar, lsActive, "a.png", "", "",
         "0 !TEXMAP START PLANAR 0.12345679 0 0 1 0 0 0 1 0 a.png", {}},
        {"0 !TEXMAP START CYLINDRICAL 0 0 0 0 -10 0 10 0 0 90 cyl.png", tmStart, tpCylindrical, lsActive,
         "cyl.png", "", "", "0 !TEXMAP START CYLINDRICAL 0 0 0 0 -10 0 10 0 0 90 cyl.png", {}},
        // A quoted name with a blank keeps its quotes when written; one without loses them.
        {"0 !TEXMAP START SPHERICAL 0 0 0 0 0 -10 10 0 0 180 90 \"my texture.png\"", tmStart, tpSpherical,
         lsActive, "my texture.png", "", "",
         "0 !TEXMAP START SPHERICAL 0 0 0 0 0 -10 10 0 0 180 90 \"my texture.png\"", {}},
        {"0 !TEXMAP START PLANAR 0 0 0 1 0 0 0 1 0 \"plain.png\"", tmStart, tpPlanar, lsActive, "plain.png", "",
         "", "0 !TEXMAP START PLANAR 0 0 0 1 0 0 0 1 0 plain.png", {}},
        {"0 !TEXMAP START PLANAR 0 0 0 1 0 0 0 1 0 \"tab\there.png\"", tmStart, tpPlanar, lsActive,
         "tab\there.png", "", "", "0 !TEXMAP START PLANAR 0 0 0 1 0 0 0 1 0 \"tab\there.png\"", {}},
        // GLOSSMAP names the gloss map; anything behind it is dropped.
        {"0 !TEXMAP START PLANAR 0 0 0 1 0 0 0 1 0 a.png glossmap \"gloss map.png\" rest", tmStart, tpPlanar,
         lsActive, "a.png", "gloss map.png", "",
         "0 !TEXMAP START PLANAR 0 0 0 1 0 0 0 1 0 a.png GLOSSMAP \"gloss map.png\"", {}},
        // Other words behind the name are kept and written back.
        {"0 !TEXMAP START PLANAR 0 0 0 1 0 0 0 1 0 a.png   more  words ", tmStart, tpPlanar, lsActive, "a.png", "",
         "more  words", "0 !TEXMAP START PLANAR 0 0 0 1 0 0 0 1 0 a.png more  words",
         {"1:Unexpected token \"more\", ignoring."}},
        {"0 !TEXMAP START PLANAR 0 0 0 1 0 0 0 1 0 \"\" x.png", tmStart, tpPlanar, lsActive, "", "", "x.png",
         "0 !TEXMAP START PLANAR 0 0 0 1 0 0 0 1 0 \"\" x.png", {"1:Unexpected token \"x.png\", ignoring."}},
        // Too few numbers: zeros, and no name.
        {"0 !TEXMAP START PLANAR 1 2", tmStart, tpPlanar, lsActive, "", "", "",
         "0 !TEXMAP START PLANAR 1 2 0 0 0 0 0 0 0", {}},
        {"0 !TEXMAP FALLBACK whatever", tmFallback, tpPlanar, lsActive, "", "", "", "0 !TEXMAP FALLBACK", {}},
        {"0 !TEXMAP end", tmEnd, tpPlanar, lsActive, "", "", "", "0 !TEXMAP END", {}},
        // Not accepted: written back as read.
        {"0 !TEXMAP START CUBIC 1 2 3 a.png", tmStart, tpUnknown, lsUnusable, "", "", "",
         "0 !TEXMAP START CUBIC 1 2 3 a.png",
         {"1:Unknown TEXMAP projection kind \"CUBIC\", will use fall-back if available."}},
        {"0 !TEXMAP BEGIN PLANAR", tmUnknown, tpPlanar, lsUnusable, "", "", "", "0 !TEXMAP BEGIN PLANAR",
         {"1:Unknown TEXMAP meta variant \"BEGIN\", ignoring line."}},
        {"0 !TEXMAP", tmUnknown, tpPlanar, lsUnusable, "", "", "", "0 !TEXMAP",
         {"1:Unknown TEXMAP meta variant \"\", ignoring line."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // All rows share one log, so messages of an earlier row would otherwise be counted against
        // this one.
        log.entries.clear();
        auto line = read(c.text, &log);
        TLDTexMapMetaLine* meta = texMap(line);
        // A fatal check, since the lines below dereference meta. It ends the whole test, not just
        // this row.
        ASSERT_NE(meta, nullptr);
        EXPECT_EQ(meta->method, c.method);
        EXPECT_EQ(meta->props.projection, c.projection);
        EXPECT_EQ(meta->state, c.state);
        EXPECT_EQ(utf8(meta->props.textureName), c.texture);
        EXPECT_EQ(utf8(meta->props.glossMapName), c.glossMap);
        EXPECT_EQ(utf8(meta->extraText), c.extra);
        EXPECT_EQ(messages(log.entries), c.messages);
        EXPECT_EQ(written(*meta), c.writtenForm);

        // The written text reads back to the same line, without new messages.
        log.entries.clear();
        auto again = read(c.writtenForm, &log);
        EXPECT_EQ(again->state, c.state);
        EXPECT_EQ(written(*again), c.writtenForm);
        // Counts are compared instead of asking for an empty log, because a kept extra word is
        // reported again on each read: "a.png more  words" gives one message the first time and
        // one the second.
        if (c.state == lsActive) {
            EXPECT_EQ(log.entries.size(), c.messages.size());
        }
    }
}

TEST_F(TexMapMetaTest, PointsAndAnglesAreRead)
{
    // The point coordinates all differ, so a shifted or swapped one shows up: 1 to 3 belong to
    // point1, 4 to 6 to point2, 7 to 9 to point3, and 45.5 and -30 are the angles. Exact
    // comparison works because each of these values has an exact binary form.
    auto line = read("0 !TEXMAP START SPHERICAL 1 2 3 4 5 6 7 8 9 45.5 -30 s.png", &log);
    // A reference into the line, so line has to stay alive while props is used.
    const TTexMapProps& props = texMap(line)->props;
    EXPECT_EQ(props.point1.x, 1);
    EXPECT_EQ(props.point1.z, 3);
    EXPECT_EQ(props.point2.y, 5);
    EXPECT_EQ(props.point3.x, 7);
    EXPECT_EQ(props.point3.z, 9);
    EXPECT_EQ(props.angleA, 45.5);
    EXPECT_EQ(props.angleB, -30);
}

TEST_F(TexMapMetaTest, KindsDescriptionsAndNewLines)
{
    TTestDocument doc;
    // One flag covers three answers: a line that takes a texture is a reference, can be resolved
    // and can be mirrored. START and NEXT do; FALLBACK, END and an unknown variant do not.
    const struct {
        const char* text;
        int kind;
        const char* description;
        bool takesTexture;
    } cases[] = {
        {"0 !TEXMAP START PLANAR 0 0 0 1 0 0 0 1 0 a.png", ikTexMapStart, "Texture map start meta.", true},
        {"0 !TEXMAP NEXT PLANAR 0 0 0 1 0 0 0 1 0 a.png", ikTexMapNext, "Texture map next meta.", true},
        {"0 !TEXMAP FALLBACK", ikTexMapFallback, "Texture map fallback meta.", false},
        {"0 !TEXMAP END", ikTexMapEnd, "Texture map end meta.", false},
        {"0 !TEXMAP WHAT", ikNone, "??", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Read with neither log nor file, which must work for the unknown variant too, although
        // that one has something to report.
        auto line = read(c.text, nullptr);
        TWideString description;
        line->getDescription(description);
        EXPECT_EQ(line->getItemKind(), c.kind);
        EXPECT_EQ(utf8(description), c.description);
        EXPECT_EQ(line->isRef(), c.takesTexture);
        EXPECT_EQ(line->isRefResolvable(), c.takesTexture);
        EXPECT_EQ(line->canMirror(), c.takesTexture);
        // A new line keeps the method of the line it is made from, whatever kind is asked.
        std::unique_ptr<TLDLine> made(line->createNew(ikTexMapStart, &doc.file, doc.subFile, -1));
        // For the END row this asks for ikTexMapStart and still gets ikTexMapEnd. Even the unknown
        // variant yields a line, of kind ikNone, and not null.
        EXPECT_EQ(made->getItemKind(), c.kind);
        // The source line was read without a sub-file, so this value can only come from the
        // argument of createNew.
        EXPECT_EQ(made->subFile, doc.subFile);
    }
}

TEST_F(TexMapMetaTest, OnlyPartsTakeTexMaps)
{
    TTestDocument doc;
    auto line = read("0 !TEXMAP END", nullptr);
    TWideString message;
    // The document's sub-file is not at part level yet. Raising isPartLevel below is the only
    // change between the refusal and the acceptance.
    EXPECT_FALSE(line->checkAllowedIn(doc.subFile, &message));
    EXPECT_EQ(utf8(message), "This kind of item is only allowed in parts.");
    doc.subFile->isPartLevel = true;
    // The message argument may be null when the caller wants only the answer.
    EXPECT_TRUE(line->checkAllowedIn(doc.subFile, nullptr));
}

// A multi-part document with a part, a "!DATA" sub-file and a model sub-file.
struct TMpdDocument {
    // The three pointers below come from this file and are not deleted here, so they are good only
    // as long as the document lives.
    TTestFile file{"doc.mpd"};
    TLDSubFile* part;
    TLDSubFile* data;
    TLDSubFile* model;
    TMpdDocument()
    {
        file.isMPD = true;
        part = file.mainNamed("textured.dat");
        part->isPartLevel = true;
        // Spelled with capitals on purpose: the tests ask for "sticker.png", which matches only if
        // case is ignored.
        data = file.addBlock("Sticker.PNG", "0 !DATA ");
        data->isData = true;
        // Both isData and the loaded state are needed before this sub-file can be linked. The
        // model block gets neither here and serves as the sub-file that must be refused.
        data->state = sfLoaded;
        model = file.addBlock("model.ldr");
    }
    // Builds a START PLANAR line that names the given texture and stores it in the document, so
    // the tests use the returned pointer without deleting it. The name goes in without quotes and
    // has to be a single word: a second word would be read as extra text.
    TLDTexMapMetaLine* start(const char* name, TLogContext* log)
    {
        TWideString text("0 !TEXMAP START PLANAR 0 0 0 1 0 0 0 1 0 ");
        text += TWideString(name, true);
        TWideString rest;
        TLDLine* line = createLineFromText(&file, nullptr, text, rest);
        line->parseText(rest, false, log);
        // Appended to the last sub-file: move it to the part's place in the tests' eyes.
        line->assignToSubFile(part, 0);
        file.lines.add(line);
        // A static cast is enough because the text built above is always a !TEXMAP line.
        return static_cast<TLDTexMapMetaLine*>(line);
    }
};

TEST_F(TexMapMetaTest, TextureNamesResolveToDataSubFilesOfTheDocument)
{
    TMpdDocument doc;
    // Reading resolves nothing: the document is not complete yet.
    TLDTexMapMetaLine* line = doc.start("sticker.png", &log);
    // The two fields are read directly, because getRefSubFile() would start the very lookup that
    // must not have happened yet.
    EXPECT_TRUE(line->resolvePending);
    EXPECT_EQ(line->texSubFile, nullptr);

    // The first use does, ignoring case.
    EXPECT_EQ(line->getRefSubFile(), doc.data);
    EXPECT_FALSE(line->resolvePending);
    // Filled beforehand to show that the output argument is left alone when the texture is a
    // sub-file and not an image on disk.
    TWideString path("untouched");
    EXPECT_FALSE(line->getMissingTexture(path));
    EXPECT_EQ(utf8(path), "untouched");
    EXPECT_FALSE(line->isTextureMissing());

    // A sub-file that holds no data is no texture.
    TLDTexMapMetaLine* wrong = doc.start("MODEL.ldr", &log);
    EXPECT_EQ(wrong->getRefSubFile(), nullptr);
    EXPECT_EQ(messages(rootLog->entries),
              std::vector<std::string>{"0:TEXMAP references non data subfile \"MODEL.ldr\"."});
    // A refused sub-file leaves the reference null, yet it does not count as a missing texture.
    EXPECT_FALSE(wrong->isTextureMissing());
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(TexMapMetaTest, TextureNamesResolveToImagesBelowTheFilesFolder)
{
    installLibrary();
    const std::filesystem::path parts = dir / "lib" / "parts";
    // Each image stands in one place only, so found.png and direct.png show that both the textures
    // folder and the file's own folder are searched. outside.png really exists one level above
    // parts: "textures/../../outside.png" would reach it, so that row fails because of the folder
    // limit and not for lack of a file.
    touch(parts / "textures" / "found.png");
    touch(parts / "direct.png");
    touch(parts / "textures" / "sub" / "deep.png");
    touch(dir / "lib" / "outside.png");
    TTestFile file;
    // This folder is the base for the image search. It is set before the first lookup and ends
    // with a slash.
    file.folder = TWideString(parts.string() + "/", true);

    // A backslash in a name counts as a folder separator, so sub\deep.png is found as
    // textures/sub/deep.png.
    const struct {
        const char* name;
        std::string path;   // empty: not found
    } cases[] = {
        {"found.png", (parts / "textures" / "found.png").string()},
        {"direct.png", (parts / "direct.png").string()},
        {"sub\\deep.png", (parts / "textures" / "sub" / "deep.png").string()},
        {"absent.png", ""},
        // Names never lead out of the folder.
        {"../outside.png", ""},
        {"textures/../../outside.png", ""},
        {"textures", ""},   // a folder is no image
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rootLog->entries.clear();
        std::string text = std::string("0 !TEXMAP START PLANAR 0 0 0 1 0 0 0 1 0 \"") + c.name + "\"";
        auto line = read(text, &log, &file);
        TWideString path;
        // Contrary to what its name suggests, getMissingTexture returns true when an image was
        // found, and then puts its full path into path. When nothing is found it returns false and
        // path stays empty.
        EXPECT_EQ(texMap(line)->getMissingTexture(path), !c.path.empty());
        EXPECT_EQ(utf8(path), c.path);
        // An image on disk is no sub-file, so the reference is null for found and absent names
        // alike.
        EXPECT_EQ(texMap(line)->getRefSubFile(), nullptr);
        // One message is expected for a failed name although two getters have run by now: the
        // first lookup settles the result and the second getter does not report again.
        const std::vector<std::string> expected =
            c.path.empty() ? std::vector<std::string>{std::string("0:Could not locate texture \"") + c.name + "\"."}
                           : std::vector<std::string>{};
        EXPECT_EQ(messages(rootLog->entries), expected);
    }

    // END and FALLBACK name no texture and resolve nothing.
    auto end = read("0 !TEXMAP END", &log, &file);
    TWideString path;
    EXPECT_FALSE(texMap(end)->getMissingTexture(path));
    EXPECT_EQ(end->getRefSubFile(), nullptr);
}

TEST_F(TexMapMetaTest, NameChangesAndLinkedSubFiles)
{
    TMpdDocument doc;
    TLDTexMapMetaLine* line = doc.start("other.png", &log);
    installLibrary();

    // Only loaded data sub-files can be linked.
    EXPECT_TRUE(line->canMirror(doc.data));
    EXPECT_FALSE(line->canMirror(doc.model));
    EXPECT_FALSE(line->canMirror(nullptr));
    // Lowered by hand, so that a raised flag further down can only come from setRefSubFile. The
    // refused model sub-file must leave both this flag and the change state alone.
    doc.part->pickCacheDirty = false;
    line->setRefSubFile(doc.model);
    EXPECT_EQ(line->changeState, csClean);
    EXPECT_FALSE(doc.part->pickCacheDirty);
    // Taken just before the accepted link. The check below asks for a higher count and not for an
    // exact step, so linking may announce more than one change.
    const int changes = libMan->changeCount;
    line->setRefSubFile(doc.data);
    EXPECT_EQ(line->getRefSubFile(), doc.data);
    EXPECT_EQ(utf8(line->props.textureName), "Sticker.PNG");   // the name follows the sub-file
    EXPECT_EQ(line->changeState, csChanged);
    EXPECT_EQ(written(*line), "0 !TEXMAP START PLANAR 0 0 0 1 0 0 0 1 0 Sticker.PNG");
    EXPECT_TRUE(doc.part->pickCacheDirty);   // the part's content changed
    EXPECT_GT(libMan->changeCount, changes);   // and the change was announced

    // A new name is resolved at once; the same name changes nothing.
    line->setRefNameQuiet(TWideString("Sticker.PNG"));
    EXPECT_EQ(line->getRefSubFile(), doc.data);
    // No sub-file and no image has this name. resolvePending is already false before a getter is
    // called, which shows that the lookup ran inside setRefNameQuiet.
    line->setRefNameQuiet(TWideString("gone.png"));
    EXPECT_FALSE(line->resolvePending);
    EXPECT_EQ(line->getRefSubFile(), nullptr);
    // rootLog is not cleared in this test, so a list with this single entry also shows that the
    // refused link, the accepted link and the repeated name reported nothing.
    EXPECT_EQ(messages(rootLog->entries), std::vector<std::string>{"0:Could not locate texture \"gone.png\"."});

    doc.data->state = sfLoading;   // not loaded
    EXPECT_FALSE(line->canMirror(doc.data));
    auto end = read("0 !TEXMAP END", nullptr);
    // Set back to loaded before the last check, so that the END line refuses because of its own
    // method and not because of the sub-file's state.
    doc.data->state = sfLoaded;
    EXPECT_FALSE(texMap(end)->canMirror(doc.data));
}

TEST_F(TexMapMetaTest, FollowsRenamingAndDeletionOfItsDataSubFile)
{
    TMpdDocument doc;
    TLDTexMapMetaLine* line = doc.start("sticker.png", &log);
    // This call also does the linking. Without it the line would still be unresolved and would
    // have no sub-file to match the events below against.
    ASSERT_EQ(line->getRefSubFile(), doc.data);

    // Events about other sub-files, and other events, change nothing.
    TLDEvent otherRename(hubChannelSubFileRenamed, &doc.file, doc.model);
    line->handleNotification(&otherRename);
    TLDEvent fileRename(hubChannelFileRenamed, &doc.file, nullptr);
    line->handleNotification(&fileRename);
    EXPECT_EQ(line->changeState, csClean);

    // The sub-file is renamed before the event is sent. The event is built from the file and the
    // sub-file and carries no name, so the line has to fetch "label.png" from the sub-file itself.
    doc.data->setMPDSubModelFileName(TWideString("label.png"));
    TLDEvent renamed(hubChannelSubFileRenamed, &doc.file, doc.data);
    line->handleNotification(&renamed);
    EXPECT_EQ(utf8(line->props.textureName), "label.png");
    EXPECT_EQ(line->getRefSubFile(), doc.data);
    EXPECT_EQ(line->changeState, csChanged);

    // Announced while the sub-file still stands in the document: it is dropped all the same.
    TLDEvent deleted(hubChannelSubFileDeleted, &doc.file, doc.data);
    line->handleNotification(&deleted);
    EXPECT_EQ(line->getRefSubFile(), nullptr);
    // Only the link is dropped. The name stays, so the line can still be written with its texture.
    EXPECT_EQ(utf8(line->props.textureName), "label.png");
}

TEST_F(TexMapMetaTest, CopiesInTheSameDocumentKeepTheResolution)
{
    TMpdDocument doc;
    TLDTexMapMetaLine* line = doc.start("sticker.png", &log);
    // Resolves the original first; the copy can only take over a result that is already there.
    ASSERT_EQ(line->getRefSubFile(), doc.data);
    std::unique_ptr<TLDLine> copy(line->duplicate(nullptr, nullptr, &doc.file, doc.part));
    auto* texCopy = dynamic_cast<TLDTexMapMetaLine*>(copy.get());
    ASSERT_NE(texCopy, nullptr);
    // The fields are checked directly, since a getter would resolve the copy and hide whether the
    // result was taken over.
    EXPECT_FALSE(texCopy->resolvePending);
    EXPECT_EQ(texCopy->texSubFile, doc.data);

    TTestDocument other;
    std::unique_ptr<TLDLine> elsewhere(line->duplicate(nullptr, nullptr, &other.file, other.subFile));
    // In another document the link must not be carried over: it would point at a sub-file of the
    // first one. The copy is pending again and looks the name up where it now stands, while its
    // text stays the same.
    EXPECT_TRUE(static_cast<TLDTexMapMetaLine*>(elsewhere.get())->resolvePending);
    EXPECT_EQ(written(*elsewhere), written(*line));
}

TEST_F(TexMapMetaTest, PropertiesFromTheDialog)
{
    TMpdDocument doc;
    TLDTexMapMetaLine* line = doc.start("old.png", &log);
    installLibrary();
    // angleB is left unset because a cylindrical map writes one angle: the expected text has nine
    // coordinates, then 180, then the name.
    TTexMapProps props;
    props.projection = tpCylindrical;
    props.textureName = TWideString("sticker.png");
    props.glossMapName = TWideString("shine map.png");
    props.point1 = {1, 2, 3};
    props.point2 = {0, -10, 0};
    props.point3 = {10, 0, 0};
    props.angleA = 180;
    EXPECT_TRUE(line->setProps(props));
    EXPECT_EQ(line->getRefSubFile(), doc.data);
    EXPECT_EQ(line->changeState, csChanged);
    EXPECT_EQ(written(*line),
              "0 !TEXMAP START CYLINDRICAL 1 2 3 0 -10 0 10 0 0 180 sticker.png GLOSSMAP \"shine map.png\"");

    // A name that cannot be written back as one token on one line is refused.
    for (const char* name : {"two\nlines.png", "say \"hi\".png", "\"quoted.png"}) {
        // Each round starts from the good values and spoils one name at a time. A newline would
        // end the line, a name with a blank needs quotes that its own quotes would close too
        // early, and a leading quote would be read as the start of a quoted name.
        TTexMapProps bad = props;
        bad.textureName = TWideString(name, true);
        EXPECT_FALSE(line->setProps(bad)) << name;
        bad.textureName = props.textureName;
        bad.glossMapName = TWideString(name, true);
        EXPECT_FALSE(line->setProps(bad)) << name;
    }
    // The refused calls must leave the line as the last accepted one made it.
    EXPECT_EQ(utf8(line->props.textureName), "sticker.png");
    TTexMapProps odd = props;
    odd.textureName = TWideString("it\"s.png");   // a quote inside a plain word reads back
    EXPECT_TRUE(line->setProps(odd));
    log.entries.clear();
    auto again = read(written(*line), &log);
    EXPECT_EQ(utf8(texMap(again)->props.textureName), "it\"s.png");

    auto end = read("0 !TEXMAP END", nullptr);
    // END takes no texture, so it refuses even the values that START has accepted, and its text
    // does not change.
    EXPECT_FALSE(texMap(end)->setProps(props));
    EXPECT_EQ(written(*end), "0 !TEXMAP END");
}

TEST_F(TexMapMetaTest, SourceRows)
{
    installLibrary();
    // Source rows round to this number of decimals, so 0.125 is shown as 0.13. It affects the
    // display, not the saved text, which keeps up to eight decimals.
    libMan->clipBoardDecCnt = 2;
    TTestDocument doc;
    auto line = read("0 !TEXMAP START PLANAR 0.125 0 0 1 0 0 0 1 0 \"a b.png\"", nullptr, &doc.file, doc.subFile);
    TSourceRowRecorder block;
    line->writeSourceRow(block, 0);
    // Fatal, because the next lines index the three runs.
    ASSERT_EQ(block.runs.size(), 3u);
    EXPECT_EQ(block.runs[0].colour, "LDrawHL_lineType");
    EXPECT_EQ(block.runs[1].colour, "LDrawHL_metaKW");
    EXPECT_EQ(block.runs[2].colour, "LDrawHL_metaValue");
    EXPECT_EQ(utf8(block.plainText()), "0 !TEXMAP START PLANAR 0.13 0 0 1 0 0 0 1 0 \"a b.png\"");

    // Geometry inside a block is shown behind its own prefix.
    auto quad = read("0 !: 4 16 0 0 0 1 0 0 1 1 0 0 1 0", nullptr, &doc.file, doc.subFile);
    TSourceRowRecorder quadBlock;
    quad->writeSourceRow(quadBlock, 0);
    // Runs 0 and 1 are read below, so the count is checked with a fatal assertion first.
    ASSERT_GT(quadBlock.runs.size(), 2u);
    EXPECT_EQ(utf8(quadBlock.runs[0].text), "0 !:");
    EXPECT_EQ(quadBlock.runs[0].colour, "ldrawHL_geoPrefix");
    EXPECT_EQ(utf8(quadBlock.runs[1].text), "4");
    TSourceRowRecorder full(3);
    quad->writeSourceRow(full, 0);
    EXPECT_EQ(full.runs.size(), 1u);   // the block was full after the prefix

    // A line that was not accepted shows what was read.
    auto unknown = read("0 !TEXMAP START CUBIC 1", nullptr);
    TSourceRowRecorder unknownBlock;
    unknown->writeSourceRow(unknownBlock, 0);
    EXPECT_EQ(utf8(unknownBlock.plainText()), "0 !TEXMAP START CUBIC 1");
}

}  // namespace
