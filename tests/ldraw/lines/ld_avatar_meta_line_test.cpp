/*
 * Checks avatar lines, which hold a category, an optional description and a part with its
 * orientation as named properties. Lines with known properties are parsed, compared field by
 * field, written in a fixed order and parsed again. Lines with an unknown property become
 * read-only, and the tests follow their text through saving, writing, copying and clearing. The
 * last tests cover replacing the whole property record, creating a line from a prototype and the
 * coloured source row, which differs slightly from the written form.
 */
#include <gtest/gtest.h>

#include "base/matrix.h"
#include "ldraw/lines/ld_avatar_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "line_test_doubles.h"
#include "parse_log_capture.h"
#include "source_row_recorder.h"

namespace {

using namespace vornik::test;

class AvatarMetaTest : public ParseTest {};

const char* const noCategory = "0:Avatar property category is not set, ignoring line.";
const char* const noPart = "0:Avatar property part is not set, ignoring line.";

// The word appears in the message as spelled in the line. Parsing stops there, so properties
// behind it are not read.
std::string unknownProperty(const char* word)
{
    return std::string("1:Unknown avatar property \"") + word +
           "\", will not parse remainder of line and it will be used read-only. Depending on the order of "
           "properties this might invalidate the whole line.";
}

// Two kinds occur below: a matrix that is not orthogonal and one with a negative determinant.
// Either one is only reported; the line stays active and keeps its numbers.
std::string impure(const char* kind)
{
    return std::string("1:Avatar part rotation is not pure (") + kind +
           "), parts rendered with it might have unexpected glitches.";
}

TEST_F(AvatarMetaTest, AvatarLinesReadWriteAndReadBack)
{
    struct Case {
        const char* text;
        const char* category;
        const char* description;
        const char* part;
        // The nine numbers in the order in which they stand after PART.
        double ori[9];
        // Properties are written as CATEGORY, DESCRIPTION, PART whatever order they were read in,
        // and an empty description is left out.
        const char* writtenForm;
        std::vector<std::string> messages;
    };
    // In the row with x, y and z, these are the second, seventh and ninth numbers, so the identity
    // supplies 0, 0 and 1. Its middle 0.5 alone is enough for the non orthogonal message. The row
    // starting with -1 has determinant -1 * 1 * 1 = -1 and gets the other message. Quotes inside a
    // text are escaped in the line and plain in the field.
    const Case cases[] = {
        {"0 !AVATAR CATEGORY \"Minifig\" DESCRIPTION \"Torso\" PART 1 0 0 0 1 0 0 0 1 \"973.dat\"", "Minifig",
         "Torso", "973.dat", {1, 0, 0, 0, 1, 0, 0, 0, 1},
         "0 !AVATAR CATEGORY \"Minifig\" DESCRIPTION \"Torso\" PART 1 0 0 0 1 0 0 0 1 \"973.dat\"", {}},
        // Any order of the properties, any case of their names.
        {"0 !AVATAR part 0 0 1 0 1 0 -1 0 0 \"3626bp01.dat\" category \"Heads\"", "Heads", "", "3626bp01.dat",
         {0, 0, 1, 0, 1, 0, -1, 0, 0}, "0 !AVATAR CATEGORY \"Heads\" PART 0 0 1 0 1 0 -1 0 0 \"3626bp01.dat\"", {}},
        // Unreadable numbers keep the identity's value at their place.
        {"0 !AVATAR CATEGORY \"A b\" PART 1 x 0 0 0.5 0 y 0 z \"p.dat\"", "A b", "", "p.dat",
         {1, 0, 0, 0, 0.5, 0, 0, 0, 1},
         "0 !AVATAR CATEGORY \"A b\" PART 1 0 0 0 0.5 0 0 0 1 \"p.dat\"",
         {impure("Matrix is non orthogonal")}},
        {"0 !AVATAR CATEGORY \"Say \\\"hi\\\"\" PART -1 0 0 0 1 0 0 0 1 \"x.dat\"", "Say \"hi\"", "", "x.dat",
         {-1, 0, 0, 0, 1, 0, 0, 0, 1}, "0 !AVATAR CATEGORY \"Say \\\"hi\\\"\" PART -1 0 0 0 1 0 0 0 1 \"x.dat\"",
         {impure("Determinant is negative")}},
        {"0 !AVATAR CATEGORY \"C\" PART 1 0 0 0 0.333333333333 0 0 0 1 \"x.dat\"", "C", "", "x.dat",
         {1, 0, 0, 0, 0.333333333333, 0, 0, 0, 1},
         "0 !AVATAR CATEGORY \"C\" PART 1 0 0 0 0.33333333 0 0 0 1 \"x.dat\"", {impure("Matrix is non orthogonal")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The whole list of messages is compared below, so entries of the previous row must be
        // gone.
        log.entries.clear();
        auto line = parsed<TLDAvatarMetaLine>(c.text, 2, &log);
        EXPECT_EQ(line->state, lsActive);
        EXPECT_FALSE(line->unknownParams);
        EXPECT_EQ(messages(log), c.messages);
        EXPECT_EQ(utf8(line->props.category), c.category);
        EXPECT_EQ(utf8(line->props.description), c.description);
        EXPECT_EQ(utf8(line->props.part), c.part);
        // Going through set fills the elements outside the nine numbers as well, so the loop can
        // compare all sixteen.
        TMatrix expected;
        expected.set(0, 0, 0, c.ori[0], c.ori[1], c.ori[2], c.ori[3], c.ori[4], c.ori[5], c.ori[6], c.ori[7],
                     c.ori[8]);
        // The field keeps 0.333333333333 as read; it is shortened to 0.33333333 only when written.
        for (int i = 0; i < 16; i++) EXPECT_DOUBLE_EQ(line->props.orientation[i], expected[i]) << i;
        EXPECT_EQ(written(*line), c.writtenForm);
        TWideString description;
        line->getDescription(description);
        EXPECT_EQ(utf8(description), "Avatar meta.");

        // Only the text is compared on the second pass, because a shortened number no longer
        // equals the one first read.
        auto again = parsed<TLDAvatarMetaLine>(c.writtenForm, 2, nullptr);
        EXPECT_EQ(again->state, lsActive);
        EXPECT_EQ(written(*again), c.writtenForm);
    }
}

TEST_F(AvatarMetaTest, IncompleteOrUnknownPropertiesKeepTheLineAsRead)
{
    struct Case {
        const char* text;
        int state;
        // Independent of the state: an unknown property makes the line read-only, but it is
        // malformed only if category or part had not been read by then.
        bool unknown;
        std::vector<std::string> messages;
        const char* description;
    };
    // Position decides the outcome. With COLOUR in front, neither category nor part is reached and
    // both are reported missing; with COLOUR at the end both are already known and the line stays
    // active. In the row with PART 1 0 0, the file name is taken as the fourth orientation word,
    // which leaves nothing for the part.
    const Case cases[] = {
        {"0 !AVATAR CATEGORY \"Minifig\"", lsMalformed, false, {noPart}, "Avatar meta."},
        {"0 !AVATAR", lsMalformed, false, {noCategory, noPart}, "Avatar meta."},
        // Nine words are the orientation, whatever they are.
        {"0 !AVATAR CATEGORY \"A\" PART 1 0 0 \"p.dat\"", lsMalformed, false, {noPart}, "Avatar meta."},
        {"0 !AVATAR COLOUR 4 CATEGORY \"Minifig\" PART 1 0 0 0 1 0 0 0 1 \"973.dat\"", lsMalformed, true,
         {unknownProperty("COLOUR"), noCategory, noPart}, "Avatar meta with unknown parameter(s)."},
        {"0 !AVATAR CATEGORY \"Minifig\" PART 1 0 0 0 1 0 0 0 1 \"973.dat\" COLOUR 4", lsActive, true,
         {unknownProperty("COLOUR")}, "Avatar meta with unknown parameter(s)."},
        // A bare word where a quoted text belongs reads as empty text and is then
        // taken for the next property name.
        {"0 !AVATAR CATEGORY Minifig PART 1 0 0 0 1 0 0 0 1 \"973.dat\"", lsMalformed, true,
         {unknownProperty("Minifig"), noCategory, noPart}, "Avatar meta with unknown parameter(s)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        log.entries.clear();
        auto line = parsed<TLDAvatarMetaLine>(c.text, 2, &log);
        EXPECT_EQ(line->state, c.state);
        EXPECT_EQ(line->unknownParams, c.unknown);
        EXPECT_EQ(messages(log), c.messages);
        TWideString description;
        line->getDescription(description);
        EXPECT_EQ(utf8(description), c.description);
        // Every row, malformed or read-only, must be saved exactly as it was read.
        TWideString saved;
        line->getSaveText(saved);
        EXPECT_EQ(utf8(saved), c.text);
        if (c.unknown) {
            // Read-only: written from its fields, or copied, it is still the text as read.
            EXPECT_EQ(written(*line), c.text);
            // The copy belongs to the caller. It must be an avatar line again, not just some line
            // carrying the same text.
            std::unique_ptr<TLDLine> copy(line->cloneByText(nullptr, nullptr));
            ASSERT_NE(dynamic_cast<TLDAvatarMetaLine*>(copy.get()), nullptr);
            copy->getSaveText(saved);
            EXPECT_EQ(utf8(saved), c.text);
            // Clearing the stored text normally makes a line be saved from its fields. For a
            // read-only line that would lose the words behind the unknown property, so the
            // original text has to survive.
            line->clearText();
            line->getSaveText(saved);
            EXPECT_EQ(utf8(saved), c.text);
        }
    }
}

TEST_F(AvatarMetaTest, SetPropsTakesTheRecordOrRefusesALineBreak)
{
    TTestDocument doc;
    auto* line = doc.add(new TLDAvatarMetaLine(&doc.file, TWideString("0 !AVATAR"), doc.subFile));
    TLDAvatarProps props;
    // Blanks around the texts are trimmed by setProps, as the saved form shows, while the blank
    // inside the part name stays.
    props.category = TWideString("  Heads ");
    props.description = TWideString(" Smile ");
    props.part = TWideString("3626 p01.dat");
    props.orientation.set(0, 0, 0, 0, 0, 1, 0, 1, 0, -1, 0, 0);
    EXPECT_TRUE(line->setProps(props));
    EXPECT_EQ(line->changeState, csChanged);
    EXPECT_TRUE(doc.file.needsSave);
    TWideString saved;
    line->getSaveText(saved);
    EXPECT_EQ(utf8(saved), "0 !AVATAR CATEGORY \"Heads\" DESCRIPTION \"Smile\" PART 0 0 1 0 1 0 -1 0 0 \"3626 p01.dat\"");

    // Puts a line break into one text field at a time, since it would split the saved line in two.
    // Each round starts from a fresh copy of the good record, so exactly one field is at fault.
    for (TWideString TLDAvatarProps::*field :
         {&TLDAvatarProps::category, &TLDAvatarProps::description, &TLDAvatarProps::part}) {
        TLDAvatarProps bad = props;
        bad.*field = TWideString("two\nlines");
        // The refusal is reported to the root log, not to the fixture's parse log; clearing it
        // makes the count of one hold for each round.
        rootLog->entries.clear();
        EXPECT_FALSE(line->setProps(bad));
        EXPECT_EQ(rootLog->entries.size(), 1u);
    }
    // The earlier record is still complete, so a refused call must not take over some of the
    // fields.
    line->getSaveText(saved);
    EXPECT_EQ(utf8(saved), "0 !AVATAR CATEGORY \"Heads\" DESCRIPTION \"Smile\" PART 0 0 1 0 1 0 -1 0 0 \"3626 p01.dat\"");
}

TEST_F(AvatarMetaTest, KindAndNewLine)
{
    // The prototype belongs to no document and serves only to call createNew; the new line is
    // owned by the caller.
    TLDAvatarMetaLine prototype(nullptr, TWideString(), nullptr);
    std::unique_ptr<TLDLine> line(prototype.createNew(ikAvatar, nullptr, nullptr, -1));
    auto* avatar = dynamic_cast<TLDAvatarMetaLine*>(line.get());
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->metaId, miAvatar);
    EXPECT_EQ(avatar->getItemKind(), ikAvatar);
    EXPECT_FALSE(avatar->unknownParams);
    EXPECT_TRUE(avatar->props.orientation.isIdentity(false));
    EXPECT_TRUE(avatar->props.category.isEmpty());
}

TEST_F(AvatarMetaTest, SourceRowAlwaysShowsTheDescriptionToken)
{
    // An empty description is shown as DESCRIPTION "" in the source row, although the written form
    // leaves it out.
    auto line = parsed<TLDAvatarMetaLine>("0 !AVATAR CATEGORY \"Heads\" PART 1 0 0 0 1 0 0 0 1 \"3626.dat\"", 2,
                                          nullptr);
    TSourceRowRecorder block;
    line->writeSourceText(block, 0);
    EXPECT_EQ(utf8(block.plainText()),
              "0 !AVATAR CATEGORY \"Heads\" DESCRIPTION \"\" PART 1 0 0 0 1 0 0 0 1 \"3626.dat\"");
    std::vector<std::string> colours;
    for (const TSourceRun& run : block.runs) colours.push_back(run.colour);
    // Nine runs: line type and keyword, then a name and a value for each of the three properties,
    // with the orientation as an extra run between PART and its file name.
    const std::vector<std::string> expected = {
        "LDrawHL_lineType", "LDrawHL_metaKW", "LDrawHL_metaParam", "LDrawHL_metaValue", "LDrawHL_metaParam",
        "LDrawHL_metaValue", "LDrawHL_metaParam", "LDrawHL_ori", "LDrawHL_metaValue"};
    EXPECT_EQ(colours, expected);

    // NEW is unknown, so this line is read-only. Its row shows the remaining words as read,
    // without the outer blanks, and ends in a plain text colour instead of being split into
    // properties.
    auto readOnly = parsed<TLDAvatarMetaLine>("0  !AVATAR  NEW 1 CATEGORY \"x\"  ", 2, nullptr);
    TSourceRowRecorder readOnlyBlock;
    readOnly->writeSourceText(readOnlyBlock, 0);
    EXPECT_EQ(utf8(readOnlyBlock.plainText()), "0 !AVATAR NEW 1 CATEGORY \"x\"");
    EXPECT_EQ(readOnlyBlock.runs.back().colour, "LDrawHL_metaText");
}

}  // namespace
