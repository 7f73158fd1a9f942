// The vocabulary tables: lookups by name, the meta keyword mapping and the
// location-to-origin mapping.
#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "ldraw/lines/ld_vocabulary.h"

namespace {

// Looks each word up and turns the id back into text, so one row checks both directions. The
// written form depends on the id alone and not on how the word was typed.
TEST(LDVocabulary, KeywordLookupIgnoresCaseAndWritesTableSpelling)
{
    // Punctuation is part of a keyword: "name:" gives kwName but "name" gives kwNameUpper, and
    // "ldraw_org" without its bang has an id of its own. "unknown" is itself an entry and gives
    // kwUnknown, so that id alone does not tell a hit from a miss.
    struct Case {
        const char* word;
        int id;
        const char* written;
    } cases[] = {
        {"Name:", kwName, "Name:"}, {"NAME:", kwName, "Name:"}, {"name:", kwName, "Name:"},
        {"name", kwNameUpper, "NAME"}, {"author:", kwAuthor, "Author:"},
        {"!vornik", kwVornik, "!VORNIK"}, {"step", kwStep, "STEP"}, {"!:", kwDataChunk, "!:"},
        {"un-official", kwUnDashOfficial, "UN-OFFICIAL"}, {"fabric", kwFabric, "FABRIC"},
        {"unknown", kwUnknown, "UNKNOWN"}, {"NOSUCHWORD", kwUnknown, "UNKNOWN"}, {"", kwUnknown, "UNKNOWN"},
        {"!LDRAW_ORG", kwLDrawOrg, "!LDRAW_ORG"}, {"ldraw_org", kwLDrawOrgNoBang, "LDRAW_ORG"},
        // Near misses: a keyword's start, a keyword with more behind it.
        {"ste", kwUnknown, "UNKNOWN"}, {"STEPS", kwUnknown, "UNKNOWN"}, {"!", kwUnknown, "UNKNOWN"},
    };
    for (const Case& c : cases) {
        const int id = keywordIdOf(TWideString(c.word));
        EXPECT_EQ(id, c.id) << c.word;
        EXPECT_EQ(keywordText(id), TWideString(c.written)) << c.word;
    }
    // No keyword and an id out of range both give empty text, not the word UNKNOWN.
    EXPECT_TRUE(keywordText(kwNone).isEmpty());
    EXPECT_TRUE(keywordText(-1).isEmpty());
}

// Every keyword of the table, in any case, finds the first place the table
// holds it, and a character beyond ASCII in its place matches no keyword.
TEST(LDVocabulary, EveryKeywordFindsItsFirstPlace)
{
    for (int i = 0; i < ldKeywordCount; i++) {
        const char* keyword = ldKeywords[i];
        // Empty places are skipped. This also guards the call of back() below, which needs at
        // least one character.
        if (!keyword || !*keyword) continue;
        // The expected place is found by a plain scan, independent of the lookup under test. If no
        // earlier entry matches, it stays i.
        int first = i;
        for (int j = 0; j < i; j++) {
            if (ldKeywords[j] && TWideString(ldKeywords[j]).compare(keyword, true) == 0) {
                first = j;
                break;
            }
        }
        std::string lower(keyword);
        // The cast to unsigned char is needed because tolower is undefined for negative values
        // other than EOF, and plain char may be signed.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(keywordIdOf(TWideString(keyword)), first) << keyword;
        EXPECT_EQ(keywordIdOf(TWideString(lower.c_str())), first) << lower;
        TWideString changed(keyword);
        changed.text.back() = L'\u00e9';
        EXPECT_EQ(keywordIdOf(changed), kwUnknown) << keyword;
    }
}

TEST(LDVocabulary, MetaKeywordIds)
{
    // Several metas can share a keyword, as both BFC rows and both !VORNIK rows show, so the
    // mapping cannot be turned round to get the meta id from the keyword.
    struct Case {
        int metaId;
        const char* keyword;   // null: no keyword
    } cases[] = {
        {miUnknown, nullptr}, {miComment, nullptr}, {miStep, "STEP"}, {miClear, "CLEAR"},
        {miPause, "PAUSE"}, {miSave, "SAVE"}, {miFileType, "LDRAWORG"}, {miName, "Name:"},
        {miAuthor, "Author:"}, {miColour, "!COLOUR"}, {miDataChunk, "!:"}, {miBfcCertify, "BFC"},
        {miBfcInvertNext, "BFC"}, {miVornikUnknown, "!VORNIK"}, {miGroupObj, "!VORNIK"},
        {miMLCad, "MLCAD"}, {miMLCadGroup, "GROUP"}, {miMLCadUnused, "MLCAD"}, {miLPub, "LPUB"},
    };
    for (const Case& c : cases) {
        const int id = metaKeywordIdOf(c.metaId);
        if (c.keyword) {
            EXPECT_EQ(keywordText(id), TWideString(c.keyword)) << c.metaId;
        } else {
            EXPECT_EQ(id, kwNone) << c.metaId;
        }
    }
    // Just outside the valid range on both sides: one below the first id and one past the last.
    EXPECT_EQ(metaKeywordIdOf(-1), kwNone);
    EXPECT_EQ(metaKeywordIdOf(metaIdCount), kwNone);
}

TEST(LDVocabulary, EmptyEntriesAndNamedLookups)
{
    // The third argument is what a failed lookup returns. An empty word is a real hit when the
    // table has an empty entry, here at index 0, and only a table without one gives the fallback.
    EXPECT_EQ(lookupName(TWideString(), ldFileTypeNames, -1), 0);
    EXPECT_EQ(lookupName(TWideString(), rotStepKindNames, -1), 0);
    EXPECT_EQ(lookupName(TWideString(), contentKindNames, -1), 0);
    EXPECT_EQ(lookupName(TWideString(), mirrorAxisNames, -1), -1);   // no empty entry
    EXPECT_EQ(lookupName(TWideString("rel"), rotStepKindNames, -1), 2);
    // The last argument switches off ignoring case, so the same word that gave 2 above is no
    // longer found.
    EXPECT_EQ(lookupName(TWideString("rel"), rotStepKindNames, -1, false), -1);
    EXPECT_EQ(lookupName(TWideString("hi-res primitive"), ldFileTypeNames, -1), 14);
    EXPECT_EQ(lookupName(TWideString("matteMetal"), colourFilterMaterialNames, 14), 7);
    // A miss returns whatever fallback the caller chose, here 14 and not -1.
    EXPECT_EQ(lookupName(TWideString("plasticx"), colourFilterMaterialNames, 14), 14);
}

// A name that occurs twice in a table (ignoring case) could never be read back
// as its second index; every entry is plain ASCII.
TEST(LDVocabulary, CodeTablesHaveDistinctAsciiNames)
{
    // The count travels with the pointer, because the size of an array is lost once it is stored
    // as a pointer.
    struct Table {
        const char* name;
        const char* const* entries;
        int count;
    };
// A macro and not a function, since it needs the table's name as text for the failure message as
// well as the array itself for std::size.
#define TABLE(t) Table{#t, t, static_cast<int>(std::size(t))}
    const Table tables[] = {
        TABLE(ldKeywords), TABLE(ldFileTypeNames), TABLE(ldFileQualifierNames), TABLE(ldUpdateKindNames),
        TABLE(colourFinishNames), TABLE(avatarPropertyNames), TABLE(texMapVariantNames),
        TABLE(texMapProjectionNames), TABLE(rotStepKindNames), TABLE(contentKindNames),
        TABLE(contentFallBackNames), TABLE(contentQualityNames), TABLE(mirrorAxisNames),
        TABLE(mirrorCorrectionNames), TABLE(hintTriStateNames), TABLE(snapShapeKindNames),
        TABLE(snapGenderNames), TABLE(snapSectionShapeNames), TABLE(snapCapsNames), TABLE(snapScaleNames),
        TABLE(snapMirrorNames), TABLE(snapBoundingNames), TABLE(snapMatchNames), TABLE(snapPlacementNames),
        TABLE(libraryOriginNames), TABLE(libraryLocationNames), TABLE(libraryStorageNames),
        TABLE(partBinSourceNames), TABLE(copyPasteAnswerNames), TABLE(transparencyMethodNames),
        TABLE(edgeDrawNames), TABLE(antiAliasNames), TABLE(conEdgeMethodNames),
        TABLE(selectionIndicationNames), TABLE(vertexProcessingNames), TABLE(sourceTextFormatNames),
        TABLE(cleanupSubFileDelNames), TABLE(shadowHeaderFormatNames), TABLE(colourFilterMaterialNames),
    };
#undef TABLE
    for (const Table& t : tables) {
        for (int i = 0; i < t.count; i++) {
            // Entries are read without a null check, so a table listed here must have text, even
            // if empty, in every place.
            for (const char* c = t.entries[i]; *c; c++) {
                // Without the cast, a byte above 127 would be negative where char is signed and
                // would pass the test.
                EXPECT_LT(static_cast<unsigned char>(*c), 128) << t.name << " " << i;
            }
            // If index 5 repeated the name at index 2, looking it up would give 2 and the
            // comparison with 5 would fail.
            EXPECT_EQ(lookupName(TWideString(t.entries[i]), t.entries, t.count, -1), i) << t.name << " " << i;
        }
    }
}

TEST(LDVocabulary, LocationToOrigin)
{
    // The position is the location and the value its origin: location 3 gives 2, location 5 gives
    // 0. Origin 4 is also the answer for a location below the range, as the check after the loop
    // shows.
    const int expected[] = {4, 1, 1, 2, 2, 0, 4, 4, 3, 4};
    for (int location = 0; location < 10; location++) {
        EXPECT_EQ(locationToOrigin(location), expected[location]) << location;
    }
    EXPECT_EQ(locationToOrigin(-1), 4);
}

}  // namespace
