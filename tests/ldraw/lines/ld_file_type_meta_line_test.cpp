/*
 * Checks how a file type line is parsed into a TLDFileTypeInfo record and written back from it.
 * Most tests parse a text, look at the record and then compare the text from written(), so that
 * parser and writer are held to each other. The record has two numberings: type, and displayKind,
 * which updateDisplayKind() derives from type and orgForm and which applyDisplayKind() turns back
 * into them. orgForm tells the !LDRAW_ORG form from the older OFFICIAL/UNOFFICIAL form, and the
 * same type gets a different display kind in each.
 */
#include <gtest/gtest.h>

#include "ldraw/lines/ld_file_type_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "parse_log_capture.h"
#include "source_row_recorder.h"

namespace {

using namespace vornik::test;

// TEST_F takes the suite name from the class, so the shared fixture gets a name of its own here
// without adding anything.
class FileTypeMetaTest : public ParseTest {};

// Leaves the text untrimmed, so that a test can see a leading blank; OrgFormRoundTrip trims its
// own copy instead.
std::string qualifiers(const TLDFileTypeInfo& info)
{
    TWideString out;
    info.getQualifiersText(out, false);
    return out.toUTF8();
}

// Real file type lines of the library and odd forms: parse, write, parse again.
TEST_F(FileTypeMetaTest, OrgFormRoundTrip)
{
    // type and displayKind are separate numberings: a Part is type 1 but display kind 6 in this
    // form. written is kept apart from source because some rows are normalised.
    struct Case {
        const char* source;
        int type;
        bool official;
        int updateKind;
        const char* updateText;
        const char* qualifiers;
        int displayKind;
        const char* written;
    };
    // Rows whose text changes on writing: unofficial_subpart gets its capitals, LDRAW_ORG and
    // LDRAWORG both become !LDRAW_ORG, LCAD in front of Helper goes, and words after the update
    // date are dropped. UPDATE without a date is accepted and leaves updateText empty. Types 12
    // and 14 have no display kind of their own and share 15. A type without the Unofficial_ prefix
    // counts as official, even with no UPDATE or ORIGINAL behind it.
    const Case cases[] = {
        {"0 !LDRAW_ORG Part UPDATE 2004-03", 1, true, ukUpdate, "2004-03", "", 6,
         "0 !LDRAW_ORG Part UPDATE 2004-03"},
        {"0 !LDRAW_ORG Primitive UPDATE 2012-01", 3, true, ukUpdate, "2012-01", "", 8,
         "0 !LDRAW_ORG Primitive UPDATE 2012-01"},
        {"0 !LDRAW_ORG Subpart ORIGINAL", 2, true, ukOriginal, "", "", 7, "0 !LDRAW_ORG Subpart ORIGINAL"},
        {"0 !LDRAW_ORG 8_Primitive UPDATE 2016-01", 4, true, ukUpdate, "2016-01", "", 9,
         "0 !LDRAW_ORG 8_Primitive UPDATE 2016-01"},
        {"0 !LDRAW_ORG Part Alias UPDATE 2020-02", 1, true, ukUpdate, "2020-02", "Alias", 6,
         "0 !LDRAW_ORG Part Alias UPDATE 2020-02"},
        {"0 !LDRAW_ORG Shortcut Physical_Colour UPDATE 2003-02", 6, true, ukUpdate, "2003-02", "Physical_Colour", 11,
         "0 !LDRAW_ORG Shortcut Physical_Colour UPDATE 2003-02"},
        {"0 !LDRAW_ORG Part Flexible_Section ORIGINAL 1.0", 1, true, ukOriginal, "1.0", "Flexible_Section", 6,
         "0 !LDRAW_ORG Part Flexible_Section ORIGINAL 1.0"},
        {"0 !LDRAW_ORG Unofficial_Part", 1, false, ukNone, "", "", 6, "0 !LDRAW_ORG Unofficial_Part"},
        {"0 !LDRAW_ORG unofficial_subpart", 2, false, ukNone, "", "", 7, "0 !LDRAW_ORG Unofficial_Subpart"},
        {"0 LDRAW_ORG Model", 7, true, ukNone, "", "", 12, "0 !LDRAW_ORG Model"},
        {"0 LDRAWORG Configuration", 8, true, ukNone, "", "", 13, "0 !LDRAW_ORG Configuration"},
        {"0 !LDRAW_ORG Hi-Res Primitive", 14, true, ukNone, "", "", 15, "0 !LDRAW_ORG Hi-Res Primitive"},
        {"0 !LDRAW_ORG LCAD Helper", 9, true, ukNone, "", "", 14, "0 !LDRAW_ORG Helper"},
        {"0 !LDRAW_ORG Element", 12, true, ukNone, "", "", 15, "0 !LDRAW_ORG Element"},
        {"0 !LDRAW_ORG Part UPDATE", 1, true, ukUpdate, "", "", 6, "0 !LDRAW_ORG Part UPDATE"},
        {"0 !LDRAW_ORG Part UPDATE 2004-03 extra words", 1, true, ukUpdate, "2004-03", "", 6,
         "0 !LDRAW_ORG Part UPDATE 2004-03"},
        // known qualifiers in table order, unknown words behind them in file order
        {"0 !LDRAW_ORG Part Zeta Flexible_Section alias Beta Physical_Colour", 1, true, ukNone, "",
         "Physical_Colour Alias Flexible_Section Zeta Beta", 6,
         "0 !LDRAW_ORG Part Physical_Colour Alias Flexible_Section Zeta Beta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // Parsing has to work without a log: the row with Zeta and Beta has warnings to give and
        // no place to put them.
        auto line = parsed<TLDFileTypeMetaLine>(c.source, 2, nullptr);
        const TLDFileTypeInfo& info = line->info;
        EXPECT_EQ(line->state, lsActive);
        // Reading an odd form does not count as a change: "0 LDRAW_ORG Model" stays csClean
        // although written() gives it with !LDRAW_ORG.
        EXPECT_EQ(line->changeState, csClean);
        EXPECT_TRUE(info.orgForm);
        EXPECT_EQ(info.type, c.type);
        EXPECT_EQ(info.official, c.official);
        EXPECT_EQ(info.updateKind, c.updateKind);
        EXPECT_EQ(utf8(info.updateText), c.updateText);
        TWideString quals;
        info.getQualifiersText(quals, false);
        // The qualifier text can start with a blank, as RecordSetAssignAndEquals shows, while the
        // table holds just the words.
        quals.trim();
        EXPECT_EQ(utf8(quals), c.qualifiers);
        EXPECT_EQ(info.displayKind, c.displayKind);
        EXPECT_EQ(written(*line), c.written);

        // The written text must be stable: parsed again it gives the same text and an equal
        // record. For the Zeta row this means that qualifiers already put in order keep that
        // order.
        auto again = parsed<TLDFileTypeMetaLine>(c.written, 2, nullptr);
        EXPECT_EQ(written(*again), c.written);
        EXPECT_EQ(again->info.type, c.type);
        EXPECT_TRUE(again->info.equals(info));
    }
}

TEST_F(FileTypeMetaTest, UnknownQualifiersAreReportedPerWord)
{
    // Each unknown word gets its own warning, in file order, but the words are stored together in
    // one text. The line stays active, since unknown qualifiers are kept and written back.
    auto line = parsed<TLDFileTypeMetaLine>("0 !LDRAW_ORG Part Zeta Beta", 2, &log);
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0].level, logLevelWarning);
    EXPECT_EQ(log.entries[0].text, "Unknown qualifiers: \"Zeta\" will only preserve value.");
    EXPECT_EQ(log.entries[1].text, "Unknown qualifiers: \"Beta\" will only preserve value.");
    EXPECT_EQ(utf8(*line->info.extraQualifiers), "Zeta Beta");
    EXPECT_EQ(line->state, lsActive);
}

TEST_F(FileTypeMetaTest, UnknownTypeMakesTheLineUnusable)
{
    // Four ways to miss a type: an unknown word, no word at all, Hi-Res with something other than
    // Primitive behind it, and the Unofficial_ prefix with nothing after it.
    for (const char* source : {"0 !LDRAW_ORG Brick", "0 !LDRAW_ORG", "0 !LDRAW_ORG Hi-Res Part",
                               "0 !LDRAW_ORG Unofficial_"}) {
        SCOPED_TRACE(source);
        // The log is shared by all sources of the loop, so entries of the one before would spoil
        // the check for a single message.
        log.entries.clear();
        auto line = parsed<TLDFileTypeMetaLine>(source, 2, &log);
        EXPECT_EQ(line->state, lsUnusable);
        EXPECT_EQ(onlyMessage(), "1:Unknown/malformed filetype, ignoring.");
        TWideString out;
        line->getLineText(out, true, false);
        EXPECT_EQ(utf8(out), source);   // saved exactly as read
        std::unique_ptr<TLDLine> copy(line->cloneByText(nullptr, nullptr));
        copy->getLineText(out, true, false);
        EXPECT_EQ(utf8(out), source);   // and copied so
    }
    // An unusable line can be repaired: setFileType() gives it a proper record, and Brick no
    // longer shows in the written text. Display kind 6 stands for type 1 in the !LDRAW_ORG form.
    auto line = parsed<TLDFileTypeMetaLine>("0 LDRAW_ORG Brick", 2, nullptr);
    TLDFileTypeInfo record;
    record.applyDisplayKind(6, true, 0);
    line->setFileType(record);
    EXPECT_EQ(written(*line), "0 !LDRAW_ORG Part");
}

TEST_F(FileTypeMetaTest, OlderForm)
{
    struct Case {
        int first;
        int typeWord;
        int type;
        bool official;
        int displayKind;
        const char* written;
    };
    // kwUnofficial and kwUnDashOfficial give the same status, and both are written as UNOFFICIAL.
    // A part has display kind 2 here, against 6 in the !LDRAW_ORG form.
    const Case cases[] = {
        {kwOfficial, kwPart, 1, true, 2, "0 OFFICIAL PART"},
        {kwUnofficial, kwPart, 1, false, 2, "0 UNOFFICIAL PART"},
        {kwUnDashOfficial, kwModel, 7, false, 3, "0 UNOFFICIAL MODEL"},
        {kwOfficial, kwPrimitive, 3, true, 1, "0 OFFICIAL PRIMITIVE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        TLDFileTypeMetaLine line(nullptr, TWideString(c.written), nullptr);
        // In this form the two keywords carry the whole record, so it is filled before parseText()
        // runs. The rest of the line is empty, and parseText() must still leave the line active
        // and log nothing.
        line.info.initFromKeywords(c.first, c.typeWord);
        TWideString rest;
        line.parseText(rest, false, &log);
        EXPECT_EQ(line.state, lsActive);
        EXPECT_FALSE(line.info.orgForm);
        EXPECT_EQ(line.info.type, c.type);
        EXPECT_EQ(line.info.official, c.official);
        EXPECT_EQ(line.info.displayKind, c.displayKind);
        EXPECT_EQ(written(line), c.written);
        TSourceRowRecorder block;
        line.writeSourceText(block, 0);
        EXPECT_EQ(utf8(block.plainText()), c.written);
    }
    EXPECT_TRUE(log.entries.empty());

    // Generic shortcut and helper records are written in the older form too.
    TLDFileTypeMetaLine line(nullptr, TWideString(), nullptr);
    TLDFileTypeInfo record;
    // The second argument becomes the official flag. The record is used again for kind 5 below, so
    // each call has to overwrite what the call before it set.
    EXPECT_TRUE(record.applyDisplayKind(4, false, 0));
    line.setFileType(record);
    EXPECT_EQ(written(line), "0 UNOFFICIAL SHORTCUT");
    EXPECT_TRUE(record.applyDisplayKind(5, true, 0));
    line.setFileType(record);
    EXPECT_EQ(written(line), "0 OFFICIAL HELPER");
    EXPECT_EQ(line.changeState, csChanged);
}

TEST_F(FileTypeMetaTest, NewLineAndDescription)
{
    TLDFileTypeMetaLine prototype(nullptr, TWideString(), nullptr);
    std::unique_ptr<TLDLine> line(prototype.createNew(ikFileType, nullptr, nullptr, -1));
    // A new line has no type and is not official, so just the prefix is written. Read back, this
    // text makes an unusable line, yet its record must equal the default one.
    EXPECT_EQ(written(*line), "0 !LDRAW_ORG Unofficial_");
    EXPECT_EQ(line->getItemKind(), ikFileType);
    // The default record equals what its own line reads back as.
    auto again = parsed<TLDFileTypeMetaLine>("0 !LDRAW_ORG Unofficial_", 2, nullptr);
    EXPECT_TRUE(again->info.equals(static_cast<TLDFileTypeMetaLine*>(line.get())->info));
    TWideString description;
    line->getDescription(description);
    EXPECT_EQ(utf8(description), "LDraw.org file type meta.");
}

TEST_F(FileTypeMetaTest, DisplayKinds)
{
    TLDFileTypeInfo info;
    // One record serves all kinds in turn, so a type or form left over from the kind before would
    // show up as a wrong derived kind.
    for (int kind = 1; kind <= 14; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(info.applyDisplayKind(kind, true, 0));
        info.updateDisplayKind();
        EXPECT_EQ(info.displayKind, kind);   // derived back to the chosen kind
    }
    // Kind 15 covers several types, among them 11, 12 and 14, so the third argument has to name
    // the type. For kinds 1 to 14 the kind alone decides and 0 is passed.
    EXPECT_TRUE(info.applyDisplayKind(15, true, 11));
    EXPECT_EQ(info.type, 11);
    info.updateDisplayKind();
    EXPECT_EQ(info.displayKind, 15);
    // Valid kinds run from 1 to 15; the values just outside are refused through the return value.
    EXPECT_FALSE(info.applyDisplayKind(0, true, 0));
    EXPECT_FALSE(info.applyDisplayKind(16, true, 0));

    // Display kind 0 means that none fits. Types 2, 4 and 8 have kinds 7, 9 and 13 in the
    // !LDRAW_ORG form but none in the older one, so orgForm has to be part of the choice. Type 16
    // gives 15 even in the older form.
    const struct {
        int type;
        bool orgForm;
        int displayKind;
    } derived[] = {{0, true, 0}, {17, true, 0}, {2, false, 0}, {4, false, 0}, {8, false, 0}, {16, false, 15}};
    for (const auto& d : derived) {
        info.type = d.type;
        info.orgForm = d.orgForm;
        info.updateDisplayKind();
        EXPECT_EQ(info.displayKind, d.displayKind) << d.type;
    }
}

TEST_F(FileTypeMetaTest, ExcludedDisplayKinds)
{
    // Fields other than type keep their defaults, so the lists below show the effect of the type
    // alone.
    auto excluded = [](int type) {
        TLDFileTypeInfo info;
        info.type = type;
        TGrowArray<int> out;
        info.getExcludedDisplayKinds(out);
        return std::vector<int>(out.begin(), out.end());
    };
    EXPECT_EQ(excluded(0), std::vector<int>{});
    // Kinds not listed stay open to the user of the record: a part may become anything but a model
    // (3 or 12, one for each form), a configuration (13) or kind 15.
    EXPECT_EQ(excluded(1), (std::vector<int>{3, 12, 13, 15}));
    // A model leaves only its own two kinds, 3 and 12, and a configuration below leaves only 13.
    EXPECT_EQ(excluded(7), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15}));
    EXPECT_EQ(excluded(8), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15}));
    // Types 11 and 12 both display as 15 but differ here: 11 leaves 3, 12 and 15, while 12
    // excludes just 3, 12 and 13.
    EXPECT_EQ(excluded(11), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14}));
    EXPECT_EQ(excluded(12), (std::vector<int>{3, 12, 13}));
}

TEST_F(FileTypeMetaTest, RecordSetAssignAndEquals)
{
    TLDFileTypeInfo a;
    // The first argument is a display kind, not a type: 6 becomes type 1 with orgForm set. The
    // first of the three flags after ukUpdate gives Alias.
    a.set(6, false, TWideString("2024-01"), ukUpdate, true, false, false, TWideString("Zeta"), 0);
    EXPECT_EQ(a.type, 1);
    EXPECT_TRUE(a.orgForm);
    // The order of the parts is fixed: type with its prefix, known qualifiers, extra words, then
    // the update.
    EXPECT_EQ(utf8(a.getText()), "Unofficial_Part Alias Zeta UPDATE 2024-01");
    EXPECT_EQ(qualifiers(a), "Alias Zeta");

    TLDFileTypeInfo b;
    b.assign(a);
    EXPECT_TRUE(b.equals(a));
    // Each difference is made on a fresh copy of a, so that equals() is tested for the update text
    // and the extra words one at a time.
    b.updateText = TWideString("2024-02");
    EXPECT_FALSE(b.equals(a));
    b.assign(a);
    b.extraQualifiers.reset();
    EXPECT_FALSE(b.equals(a));

    // An empty extra text leaves the optional without a value rather than holding an empty string.
    // The Alias and the update of the first set() must go as well, which the plain "Part" shows.
    a.set(6, true, TWideString(), ukNone, false, false, false, TWideString(), 0);
    EXPECT_FALSE(a.extraQualifiers.has_value());
    EXPECT_EQ(utf8(a.getText()), "Part");

    TLDFileTypeInfo onlyExtra;
    onlyExtra.extraQualifiers = TWideString("X");
    EXPECT_EQ(qualifiers(onlyExtra), " X");   // the extra words always get their blank
}

TEST_F(FileTypeMetaTest, SourceRow)
{
    auto line = parsed<TLDFileTypeMetaLine>("0 !LDRAW_ORG Part Alias UPDATE 2020-02", 2, nullptr);
    TSourceRowRecorder block;
    line->writeSourceText(block, 0);
    // Six runs stand for the six words of the line, so a qualifier, the update word and its date
    // can each be told apart by colour.
    std::vector<std::string> colours;
    for (const TSourceRun& run : block.runs) colours.push_back(run.colour);
    EXPECT_EQ(colours, (std::vector<std::string>{"LDrawHL_lineType", "LDrawHL_metaKW", "LDrawHL_metaValue",
                                                 "LDrawHL_metaComment", "LDrawHL_metaParam", "LDrawHL_metaValue"}));
    EXPECT_EQ(utf8(block.plainText()), "0 !LDRAW_ORG Part Alias UPDATE 2020-02");
}

}  // namespace
