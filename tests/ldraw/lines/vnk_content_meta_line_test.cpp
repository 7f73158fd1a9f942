// The metas of generated content: CONTENT (what kind of content a handler
// generates) and GENERATED (the block the handler wrote).
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/program_version.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/vnk_content_meta_line.h"
#include "ldraw/lines/vnk_generated_meta_line.h"
#include "library/ld_event.h"
#include "line_test_doubles.h"
#include "parse_log_capture.h"

namespace {

using namespace vornik::test;

// Runs CONTENT and GENERATED lines through factory and parser and compares their fields, their
// state, the log and their text. Two texts matter: saved() still equals the source after a load,
// while written() gives the line built anew from its fields. The remaining tests build lines
// directly, inside a document where its location, its content handler or its change flags play a
// part, and with null pointers where they do not. Most checks are driven by tables of cases.
class ContentMetaTest : public ParseTest {
protected:
    // Factory and parser, as a file load runs them.
    template <class T>
    std::unique_ptr<T> load(const char* text, TLDSubFile* subFile = nullptr)
    {
        // The factory picks the class from the keyword and leaves the parameters in rest, which
        // the parser then reads, so the two calls must stay in this order.
        TWideString rest;
        // The file is taken from the sub-file, so the two cannot disagree; without a sub-file both
        // are null.
        TLDLine* line = createLineFromText(subFile ? subFile->file : nullptr, subFile, TWideString(text), rest);
        line->parseText(rest, false, &log);
        auto* typed = dynamic_cast<T*>(line);
        EXPECT_NE(typed, nullptr) << text;
        // When the class is wrong, the caller gets null and could not free the line, so it is
        // deleted here.
        if (!typed) delete line;
        return std::unique_ptr<T>(typed);
    }
    static std::string saved(const TLDLine& line)
    {
        TWideString out;
        // With these flags a freshly loaded line returns the text it was read from, including its
        // spelling and the order of its parameters.
        line.getLineText(out, true, false);
        return out.toUTF8();
    }
};

// Expected for a CONTENT line that does not become active. It is compared as a whole, with the
// "1:" in front.
constexpr const char* notSupported =
    "1:Not fully supported version of meta detected, it will be ignored. Upgrading to the latest Vornik version "
    "might fix this.";

TEST_F(ContentMetaTest, ContentParameters)
{
    struct Case {
        const char* source;
        int state;
        int type, addFallBack, quality;
        const char* written;
    };
    // The parameters may come in any order but are written as type, addFallBack, quality and then
    // the unknown keys. The second case reads quality first and writes it last. An active line
    // spells out its defaults, as the first case shows, while an inactive one gets none added.
    const Case cases[] = {
        // keys of the path or spring content stay behind the three
        {"0 !VORNIK CONTENT [type=spring] [looped=true]", lsActive, ckSpring, cfbDefault, cqNotSet,
         "0 !VORNIK CONTENT [type=spring] [addFallBack=default] [quality=notSet] [looped=true]"},
        {"0 !VORNIK CONTENT [quality=HQ] [addFallBack=remove] [type=path]", lsActive, ckPath, cfbRemove, cqHigh,
         "0 !VORNIK CONTENT [type=path] [addFallBack=remove] [quality=HQ]"},
        // names are matched case-sensitively; an unknown one reads as the default
        {"0 !VORNIK CONTENT [type=path] [quality=hq] [addFallBack=sometimes]", lsActive, ckPath, cfbDefault,
         cqNotSet, "0 !VORNIK CONTENT [type=path] [addFallBack=default] [quality=notSet]"},
        // without a known type the line stays inactive and keeps its text
        {"0 !VORNIK CONTENT [addFallBack=never]", lsUnusable, ckNone, cfbNever, cqNotSet,
         "0 !VORNIK CONTENT [addFallBack=never]"},
        {"0 !VORNIK CONTENT [type=PATH]", lsUnusable, ckNone, cfbDefault, cqNotSet, "0 !VORNIK CONTENT [type=PATH]"},
        // an empty value is never written
        {"0 !VORNIK CONTENT [type=]", lsUnusable, ckNone, cfbDefault, cqNotSet, "0 !VORNIK CONTENT "},
        {"0 !VORNIK CONTENT", lsUnusable, ckNone, cfbDefault, cqNotSet, "0 !VORNIK CONTENT "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // onlyMessage() looks at the log as it stands, so a message left by the case before would
        // be taken for this one's.
        log.entries.clear();
        auto line = load<TVNKContentMetaLine>(c.source);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->metaId, miContent);
        EXPECT_EQ(line->state, c.state);
        // State and message belong together: an active line logs nothing, an inactive one exactly
        // this message.
        EXPECT_EQ(onlyMessage(), c.state == lsActive ? "" : notSupported);
        EXPECT_EQ(line->type, c.type);
        EXPECT_EQ(line->addFallBack, c.addFallBack);
        EXPECT_EQ(line->quality, c.quality);
        // Holds for inactive lines too, so loading and saving does not change a line the program
        // cannot use.
        EXPECT_EQ(saved(*line), c.source);
        EXPECT_EQ(written(*line), c.written);
    }
}

TEST_F(ContentMetaTest, ContentAndGeneratedAreNoItems)
{
    TVNKContentMetaLine content(nullptr, TWideString(), nullptr);
    TVNKGeneratedMetaLine generated(nullptr, TWideString(), nullptr);
    struct Case {
        // Points to the two objects on the stack above; the table owns nothing.
        TLDLine* line;
        const char* description;
    };
    for (const Case& c : {Case{&content, "Vornik content meta."}, Case{&generated, "Vornik generated meta."}}) {
        SCOPED_TRACE(c.description);
        TWideString description;
        c.line->getDescription(description);
        EXPECT_EQ(utf8(description), c.description);
        EXPECT_EQ(c.line->getItemKind(), ikNone);
        // The result is null for both classes, so there is nothing to free.
        EXPECT_EQ(c.line->createNew(ikNone, nullptr, nullptr, -1), nullptr);
        EXPECT_FALSE(c.line->isAllowedInShadow());
        EXPECT_FALSE(c.line->isSelectable());
    }
    // The same values that a CONTENT line without parameters reads as.
    EXPECT_EQ(content.type, ckNone);
    EXPECT_EQ(content.addFallBack, cfbDefault);
    EXPECT_EQ(content.quality, cqNotSet);
    EXPECT_TRUE(generated.master.isEmpty());
}

TEST_F(ContentMetaTest, FallBackLinesExceptForTemplatesByDefault)
{
    constexpr int plainFolder = 0, defaultTemplates = 6, userTemplates = 7;
    struct Case {
        int addFallBack;
        int location;
        bool uses;
    };
    // Only the default depends on the location: true in the plain folder, false in both template
    // folders. The other values decide alone, so cfbAlways holds even for user templates and
    // cfbNever fails even in the plain folder. cfbRemove counts as using the lines.
    const Case cases[] = {
        {cfbDefault, plainFolder, true},   {cfbDefault, defaultTemplates, false},
        {cfbDefault, userTemplates, false}, {cfbNever, plainFolder, false},
        {cfbAlways, userTemplates, true},  {cfbRemove, defaultTemplates, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.addFallBack << " in location " << c.location);
        TTestDocument doc;
        // The answer depends on the file's location, so it has to be set before the line is asked.
        doc.file.locationKind = c.location;
        auto* line = doc.add(new TVNKContentMetaLine(&doc.file, TWideString(), doc.subFile));
        line->addFallBack = c.addFallBack;
        EXPECT_EQ(line->usesFallBack(), c.uses);
    }
    // A line outside any document asks no file.
    TVNKContentMetaLine loose(nullptr, TWideString(), nullptr);
    // A new line has cfbDefault, and without a file that gives the same answer as the plain
    // folder.
    EXPECT_TRUE(loose.usesFallBack());
}

TEST_F(ContentMetaTest, GeneratedWritesTheCurrentGeneratorFirst)
{
    struct Case {
        const char* source;
        const char* master;
        std::string written;
    };
    // Put together at run time, so the expectation follows the program's title and version.
    const std::string current = "0 !VORNIK GENERATED [generator=" + vornik::programTitle() + "]";
    // A generator that was read is not written back. In the second case "Vornik 1.0" gives way to
    // the current title, which moves to the front; master follows, and the unknown key "later" is
    // kept at the end.
    const Case cases[] = {
        {"0 !vornik generated [generator=x]", "", current},
        {"0 !VORNIK GENERATED [master=Base] [generator=Vornik 1.0] [later=1]", "Base",
         current + " [master=Base] [later=1]"},
        {"0 !VORNIK GENERATED", "", current},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        auto line = load<TVNKGeneratedMetaLine>(c.source);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->metaId, miGenerated);
        EXPECT_EQ(line->state, lsActive);
        EXPECT_EQ(utf8(line->master), c.master);
        // The stored generator stays until the line is written from its fields.
        EXPECT_EQ(saved(*line), c.source);
        EXPECT_EQ(written(*line), c.written);
    }
    // No case clears the log, so this one check covers the whole table.
    EXPECT_TRUE(log.entries.empty());
}

// Renaming a sub-file or the document may change what generated content refers
// to: the handler must regenerate and the document needs saving.
TEST_F(ContentMetaTest, GeneratedFollowsRenamesThroughItsContentHandler)
{
    struct Case {
        int channel;
        bool withHandler;
        bool reacts;
    };
    // Both renames react if the sub-file has a handler. A deletion does not, and neither does a
    // rename without a handler.
    const Case cases[] = {
        {hubChannelSubFileRenamed, true, true},
        {hubChannelFileRenamed, true, true},
        {hubChannelSubFileDeleted, true, false},
        {hubChannelSubFileRenamed, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "channel " << c.channel << (c.withHandler ? "" : " without handler"));
        TTestDocument doc;
        auto made = std::make_unique<TContentHandler>(doc.subFile);
        TContentHandler& handler = *made;
        // The handler is made in every case but handed over only in some. Otherwise made keeps it,
        // so the reference stays valid and its flag can be checked either way.
        if (c.withHandler) doc.subFile->contentHandler = std::move(made);
        auto* line = doc.add(new TVNKGeneratedMetaLine(&doc.file, TWideString(), doc.subFile));
        TLDEvent event(c.channel, &doc.file, doc.subFile);
        line->handleNotification(&event);
        // The three flags move together: either the handler has to generate again and the file
        // needs saving, or nothing is touched.
        EXPECT_EQ(handler.fallBackDirty, c.reacts);
        EXPECT_EQ(doc.file.mainChanged, c.reacts);
        EXPECT_EQ(doc.file.needsSave, c.reacts);
    }
}

}  // namespace
