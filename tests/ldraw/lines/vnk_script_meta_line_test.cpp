// The SCRIPT meta: a script file named relative to the model's folder, kept
// absolute in memory, and the notification when it changes.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/event_hub.h"
#include "base/event_listener.h"
#include "base/script_event.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/vnk_script_meta_line.h"
#include "line_test_doubles.h"
#include "parse_log_capture.h"
#include "support/scoped_global.h"

namespace {

using namespace vornik::test;

// Records the script notifications.
class TScriptEventLog : public TEventListener {
public:
    void onEvent(TEvent* event) override
    {
        auto* script = dynamic_cast<TScriptEvent*>(event);
        // Leaves only this method, so an event of another class is reported as a failure and not
        // recorded.
        ASSERT_NE(script, nullptr);
        // The fields are copied out, so the entries do not depend on the event living on. Of env
        // only its absence is kept.
        events.push_back({script->channel, script->metaLine, script->env == nullptr, script->flag});
    }
    struct TEntry {
        int channel;
        TLDLine* line;
        bool noEnv;
        bool flag;
    };
    std::vector<TEntry> events;
};

// Places the document at /home/u/models/car.ldr and makes its own hub the global one, with the
// listener subscribed to the script group. Lines loaded here belong to the document, so the tests
// hold plain pointers to them.
class ScriptMetaTest : public ParseTest {
protected:
    void SetUp() override
    {
        ParseTest::SetUp();
        // Subscribed before a line is loaded, so an event sent while reading would be recorded as
        // well.
        hub.subscribeToClass(&listener, hubGroupScript);
        // Relative sources are resolved against this folder, so it has to be set before load()
        // runs.
        doc.file.folder = TWideString("/home/u/models/");
        doc.file.fileName = TWideString("car.ldr");
    }
    void TearDown() override
    {
        // The listener is declared after the hub and so is destroyed before it; without this the
        // hub would still know a listener that is gone.
        hub.unsubscribeAll(&listener);
        ParseTest::TearDown();
    }
    // Factory and parser, as a file load runs them, inside the document.
    TVNKScriptMetaLine* load(const char* text)
    {
        TWideString rest;
        TLDLine* line = createLineFromText(&doc.file, doc.subFile, TWideString(text), rest);
        line->parseText(rest, false, &log);
        // The document gets the line even if it has the wrong class, so nothing is lost when the
        // cast below gives null.
        doc.add(line);
        auto* script = dynamic_cast<TVNKScriptMetaLine*>(line);
        EXPECT_NE(script, nullptr) << text;
        return script;
    }

    // The order of these members matters: useHub is last and is destroyed first, so eventHub no
    // longer refers to hub when hub goes.
    TEventHub hub;
    TScriptEventLog listener;
    TTestDocument doc;
    vornik::test::TScopedGlobal<TEventHub> useHub{eventHub, &hub};
};

TEST_F(ScriptMetaTest, SourceIsAbsoluteInMemoryAndRelativeInTheFile)
{
    struct Case {
        const char* source;
        const char* absolute;
        const char* written;
    };
    // From /home/u/models, "../lib/y.lua" climbs one level to /home/u/lib/y.lua. /home/z.lua
    // shares only /home with the model, which is two levels up, hence "../../z.lua". A leading
    // "./" is resolved away and not written again.
    const Case cases[] = {
        {"0 !VORNIK SCRIPT [source=scripts/x.lua]", "/home/u/models/scripts/x.lua",
         "0 !VORNIK SCRIPT [source=scripts/x.lua]"},
        {"0 !vornik script [source=./x.lua]", "/home/u/models/x.lua", "0 !VORNIK SCRIPT [source=x.lua]"},
        {"0 !VORNIK SCRIPT [source=../lib/y.lua] [later=1]", "/home/u/lib/y.lua",
         "0 !VORNIK SCRIPT [source=../lib/y.lua] [later=1]"},
        {"0 !VORNIK SCRIPT [source=/home/z.lua]", "/home/z.lua", "0 !VORNIK SCRIPT [source=../../z.lua]"},
        // sharing no folder with the model, the relative form would not read back
        {"0 !VORNIK SCRIPT [source=/opt/s/z.lua]", "/opt/s/z.lua", "0 !VORNIK SCRIPT [source=/opt/s/z.lua]"},
        // no source: the line ends with the blank behind the keyword
        {"0 !VORNIK SCRIPT", "", "0 !VORNIK SCRIPT "},
        {"0 !VORNIK SCRIPT [source=]", "", "0 !VORNIK SCRIPT "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        TVNKScriptMetaLine* line = load(c.source);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->metaId, miScript);
        EXPECT_EQ(line->state, lsActive);
        EXPECT_EQ(utf8(line->source), c.absolute);
        EXPECT_EQ(written(*line), c.written);
        // The written text reads back to the same absolute source.
        EXPECT_EQ(utf8(load(c.written)->source), c.absolute);
    }
    EXPECT_TRUE(log.entries.empty());
    EXPECT_TRUE(listener.events.empty());   // reading announces nothing
}

TEST_F(ScriptMetaTest, FileWithoutANameWritesTheAbsoluteSource)
{
    // Undoes the location from SetUp before loading, so there is no folder to write the source
    // relative to.
    doc.file.folder = TWideString();
    doc.file.fileName = TWideString();
    TVNKScriptMetaLine* line = load("0 !VORNIK SCRIPT [source=/home/u/x.lua]");
    EXPECT_EQ(written(*line), "0 !VORNIK SCRIPT [source=/home/u/x.lua]");
    // A line without any file gives its source as it is, too.
    TVNKScriptMetaLine loose(nullptr, TWideString(), nullptr);
    loose.source = TWideString("/a/b.lua");
    EXPECT_EQ(utf8(loose.getSourceText()), "/a/b.lua");
}

TEST_F(ScriptMetaTest, SetSourceMarksTheLineAndAnnouncesTheChange)
{
    TVNKScriptMetaLine* line = load("0 !VORNIK SCRIPT");
    const TWideString path("/home/u/models/s.lua");
    // The source was empty until now, so this is the change whose event carries a true flag.
    line->setSource(path, false);
    EXPECT_EQ(line->changeState, csChanged);
    EXPECT_TRUE(doc.file.mainChanged);
    EXPECT_EQ(written(*line), "0 !VORNIK SCRIPT [source=s.lua]");

    // The same path without force changes nothing; with force it is announced again.
    line->changeState = csClean;
    line->setSource(path, false);
    EXPECT_EQ(line->changeState, csClean);
    // Forced, so the line is marked and an event is sent although the path is the same.
    line->setSource(path, true);
    EXPECT_EQ(line->changeState, csChanged);
    line->setSource(TWideString("/home/u/models/S.lua"), false);   // case counts

    // Three events from four calls: the first path, the forced repeat and the path with the
    // capital S. The repeat without force sent none. The size is asserted because the loop indexes
    // a table of three.
    ASSERT_EQ(listener.events.size(), 3u);
    // The flag tells whether the line had no source before the change, which is true for the first
    // one only.
    const bool hadNoSource[] = {true, false, false};
    for (size_t i = 0; i < listener.events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(listener.events[i].channel, hubChannelScriptSourceChanged);
        EXPECT_EQ(listener.events[i].line, line);
        EXPECT_TRUE(listener.events[i].noEnv);
        EXPECT_EQ(listener.events[i].flag, hadNoSource[i]);
    }

    // Without a hub the source still changes.
    vornik::test::TScopedGlobal noHub(eventHub, nullptr);
    // An empty source is a change as well. With eventHub null nobody is told, so the count below
    // stays at three.
    line->setSource(TWideString(), false);
    EXPECT_TRUE(line->source.isEmpty());
    EXPECT_EQ(listener.events.size(), 3u);
}

TEST_F(ScriptMetaTest, MadeByKindAndDescribed)
{
    // A line made by kind is not added to the document; the caller owns it.
    std::unique_ptr<TLDLine> created(createLineOfKind(ikScript, doc.subFile));
    auto* script = dynamic_cast<TVNKScriptMetaLine*>(created.get());
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->getItemKind(), ikScript);
    // The line knows its sub-file although it is not among the document's lines.
    EXPECT_EQ(script->subFile, doc.subFile);
    EXPECT_TRUE(script->source.isEmpty());
    EXPECT_EQ(written(*script), "0 !VORNIK SCRIPT ");
    // createNew() hands over a separate line, so it needs an owner of its own.
    std::unique_ptr<TLDLine> again(script->createNew(ikScript, &doc.file, doc.subFile, 0));
    EXPECT_NE(dynamic_cast<TVNKScriptMetaLine*>(again.get()), nullptr);
    TWideString description;
    script->getDescription(description);
    EXPECT_EQ(utf8(description), "Vornik script meta.");
    EXPECT_TRUE(script->isSelectable());
    EXPECT_TRUE(script->isAllowedInShadow());
}

// A "]" in a path is written doubled, never turned into further parameters,
// and reads back as the path it was.
TEST_F(ScriptMetaTest, SourceWithABracketReadsBackAsItWas)
{
    TVNKScriptMetaLine* line = load("0 !VORNIK SCRIPT");
    // The file name is "a] [evil=1.lua". Its "]" is doubled to "a]] [evil=1.lua", and the single
    // "]" at the end closes the parameter.
    line->setSource(TWideString("/home/u/models/a] [evil=1.lua"), false);
    const std::string text = written(*line);
    EXPECT_EQ(text, "0 !VORNIK SCRIPT [source=a]] [evil=1.lua]");
    EXPECT_TRUE(rootLog->entries.empty());
    TVNKScriptMetaLine* again = load(text.c_str());
    EXPECT_EQ(again->source.toUTF8(), "/home/u/models/a] [evil=1.lua");
    // Were the bracket not doubled, the value would end after "a" and "evil" would be read as a
    // second parameter.
    EXPECT_EQ(again->params.count(), 1);
}

}  // namespace
