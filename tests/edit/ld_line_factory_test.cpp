// The line factory: the class, meta id and rest of every line form, and the
// default lines by item kind.
#include <gtest/gtest.h>

#include "edit/vnk_group_def_meta_line.h"
#include "edit/vnk_group_nxt_meta_line.h"
#include "edit/vnk_group_obj_meta_line.h"
#include "flex/vnk_cap_meta_line.h"
#include "flex/vnk_path_length_meta_line.h"
#include "flex/vnk_path_point_meta_line.h"
#include "ldraw/lines/l_simple_meta_line.h"
#include "ldraw/lines/ld_author_meta_line.h"
#include "ldraw/lines/ld_avatar_meta_line.h"
#include "ldraw/lines/ld_bfc_meta_line.h"
#include "ldraw/lines/ld_buf_exchg_meta_line.h"
#include "ldraw/lines/ld_cmd_line_meta_line.h"
#include "ldraw/lines/ld_colour_meta_line.h"
#include "ldraw/lines/ld_comment_line.h"
#include "ldraw/lines/ld_con_line.h"
#include "ldraw/lines/ld_data_chunk_meta_line.h"
#include "ldraw/lines/ld_edge_line.h"
#include "ldraw/lines/ld_empty_line.h"
#include "ldraw/lines/ld_file_meta_line.h"
#include "ldraw/lines/ld_file_type_meta_line.h"
#include "ldraw/lines/ld_help_meta_line.h"
#include "ldraw/lines/ld_history_meta_line.h"
#include "ldraw/lines/ld_keywords_meta_line.h"
#include "ldraw/lines/ld_license_meta_line.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/ld_lpub_meta_line.h"
#include "ldraw/lines/ld_mlcad_meta_line.h"
#include "ldraw/lines/ld_name_meta_line.h"
#include "ldraw/lines/ld_part_category_meta_line.h"
#include "ldraw/lines/ld_preview_meta_line.h"
#include "ldraw/lines/ld_quad_line.h"
#include "ldraw/lines/ld_ref_line.h"
#include "ldraw/lines/ld_step_meta_line.h"
#include "ldraw/lines/ld_synth_meta_line.h"
#include "ldraw/lines/ld_tex_map_meta_line.h"
#include "ldraw/lines/ld_theme_meta_line.h"
#include "ldraw/lines/ld_triangle_line.h"
#include "ldraw/lines/ld_unknown_meta_line.h"
#include "ldraw/lines/ld_unsupported_meta_line.h"
#include "ldraw/lines/line_test_doubles.h"
#include "ldraw/lines/vnk_meta_registry.h"
#include "ldraw/lines/vnk_unknown_meta_line.h"
#include "snap/vnk_snap_clear_meta_line.h"
#include "snap/vnk_snap_incl_meta_line.h"
#include "snap/vnk_snap_shape_meta_line.h"

using namespace vornik::test;

namespace {

// Feeds tables of texts and item kinds to createLineFromText, lineTypeOf and createLineOfKind,
// then checks the class, ids, flags and remaining text of what comes back. A class is tested
// through a dynamic_cast wrapped in a plain function, so each table row can carry its own check as
// a function pointer. The factory returns raw pointers, which the tests own and delete. Creating
// lines by kind also relies on registrations made elsewhere in the program, and the last test
// probes those two tables without changing them.
template <class T>
bool isA(const TLDLine* line)
{
    return dynamic_cast<const T*>(line) != nullptr;
}

using ClassTest = bool (*)(const TLDLine*);

// One row pairs an input text with the properties of the line made from it. The field rest is the
// part createLineFromText hands back through its last argument for further parsing, not the text
// stored in the line.
struct FactoryCase {
    const char* text;
    ClassTest isClass;
    const char* className;
    int lineType;
    int metaId;          // -1: not checked (set by the class's parser)
    const char* rest;
    bool texMapGeo;
};

// Expands to two initializers, the check function and the class name for the failure message. They
// fill isClass and className, so these two fields must stay next to each other in this order.
#define CLS(T) isA<T>, #T

// One blank after the type word is consumed: "3  16 a" leaves " 16 a". The integer reader stops at
// the first non-digit and knows hex prefixes, so "1abc" is type 1 and "#3" is type 3. Keywords
// match in either case. Behind "!:" extra blanks are skipped, and geometry needs a type number
// followed by a blank and more text; "4", "4,16" and a tab after the 3 all give data chunks. An
// official or unofficial line with an unknown or extra word stays a comment.
const FactoryCase factoryCases[] = {
    // no type number 0..5: empty-line objects
    {"", CLS(TLDEmptyLine), ltEmpty, 0, "", false},
    {"   ", CLS(TLDEmptyLine), ltEmpty, 0, "   ", false},
    {"7 foo", CLS(TLDEmptyLine), ltEmpty, 0, "foo", false},
    {"-1", CLS(TLDEmptyLine), ltEmpty, 0, "", false},
    {"x y z", CLS(TLDEmptyLine), ltEmpty, 0, "y z", false},
    {"abc", CLS(TLDEmptyLine), ltEmpty, 0, "", false},
    // geometry and reference lines; the type word is read by the integer reader
    {"1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", CLS(TLDRefLine), ltRef, 0,
     "16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", false},
    {"1abc 4 x", CLS(TLDRefLine), ltRef, 0, "4 x", false},
    {"2 24 0 0 0 1 1 1", CLS(TLDEdgeLine), ltEdge, 0, "24 0 0 0 1 1 1", false},
    {"#3 16 a", CLS(TLDTriangleLine), ltTriangle, 0, "16 a", false},
    {"3  16 a", CLS(TLDTriangleLine), ltTriangle, 0, " 16 a", false},
    {"4 16 0 0 0 1 0 0 1 1 0 0 1 0", CLS(TLDQuadLine), ltQuad, 0, "16 0 0 0 1 0 0 1 1 0 0 1 0", false},
    {"5 24 a b", CLS(TLDConLine), ltCondLine, 0, "24 a b", false},
    // comments
    {"0", CLS(TLDCommentLine), ltMeta, miComment, "", false},
    {"0 // remark", CLS(TLDCommentLine), ltMeta, miComment, "// remark", false},
    {"0 //remark", CLS(TLDCommentLine), ltMeta, miComment, "//remark", false},
    {"0 remark", CLS(TLDCommentLine), ltMeta, miComment, "remark", false},
    {"0 FOO bar", CLS(TLDCommentLine), ltMeta, miComment, "FOO bar", false},
    {"0 CERTIFY x", CLS(TLDCommentLine), ltMeta, miComment, "CERTIFY x", false},
    {"0 UNOFFICIAL PART extra", CLS(TLDCommentLine), ltMeta, miComment, "UNOFFICIAL PART extra", false},
    {"0 OFFICIAL", CLS(TLDCommentLine), ltMeta, miComment, "OFFICIAL", false},
    {"0 official element", CLS(TLDCommentLine), ltMeta, miComment, "official element", false},
    // unknown metas keep the keyword word in the rest
    {"0 !FOO bar", CLS(TLDUnknownMetaLine), ltMeta, miUnknown, "!FOO bar", false},
    {"0 !GLITTER x", CLS(TLDUnknownMetaLine), ltMeta, miUnknown, "!GLITTER x", false},
    // the standard metas
    {"0 step", CLS(TLDStepMetaLine), ltMeta, miStep, "", false},
    {"0 STEP", CLS(TLDStepMetaLine), ltMeta, miStep, "", false},
    {"0 ROTSTEP 0 90 0 ABS", CLS(TLDStepMetaLine), ltMeta, miStep, "0 90 0 ABS", false},
    {"0 CLEAR", CLS(TLSimpleMetaLine), ltMeta, miClear, "", false},
    {"0 PAUSE", CLS(TLSimpleMetaLine), ltMeta, miPause, "", false},
    {"0 SAVE", CLS(TLSimpleMetaLine), ltMeta, miSave, "", false},
    {"0 PRINT hello", CLS(TLDUnsupportedMetaLine), ltMeta, miPrint, "hello", false},
    {"0 WRITE hello", CLS(TLDUnsupportedMetaLine), ltMeta, miWrite, "hello", false},
    {"0 GROUP 2 wheels", CLS(TLDUnsupportedMetaLine), ltMeta, miMLCadGroup, "2 wheels", false},
    {"0 UNOFFICIAL PART", CLS(TLDFileTypeMetaLine), ltMeta, miFileType, "", false},
    {"0 un-official model", CLS(TLDFileTypeMetaLine), ltMeta, miFileType, "", false},
    {"0 OFFICIAL PRIMITIVE", CLS(TLDFileTypeMetaLine), ltMeta, miFileType, "", false},
    {"0 !LDRAW_ORG Part UPDATE 2004-01", CLS(TLDFileTypeMetaLine), ltMeta, miFileType, "Part UPDATE 2004-01", false},
    {"0 LDRAW_ORG Part", CLS(TLDFileTypeMetaLine), ltMeta, miFileType, "Part", false},
    {"0 LDRAWORG Part", CLS(TLDFileTypeMetaLine), ltMeta, miFileType, "Part", false},
    {"0 !THEME Town", CLS(TLDThemeMetaLine), ltMeta, miTheme, "Town", false},
    {"0 !CATEGORY Brick", CLS(TLDPartCategoryMetaLine), ltMeta, miCategory, "Brick", false},
    {"0 !KEYWORDS a, b", CLS(TLDKeywordsMetaLine), ltMeta, miKeywords, "a, b", false},
    {"0 !LICENSE text", CLS(TLDLicenseMetaLine), ltMeta, miLicense, "text", false},
    {"0 !HELP text", CLS(TLDHelpMetaLine), ltMeta, miHelp, "text", false},
    {"0 !CMDLINE -c4", CLS(TLDCmdLineMetaLine), ltMeta, miCmdLine, "-c4", false},
    {"0 !HISTORY 2002-08-31 [PTadmin] Official Update 2002-04", CLS(TLDHistoryMetaLine), ltMeta, miHistory,
     "2002-08-31 [PTadmin] Official Update 2002-04", false},
    {"0 FILE main.ldr", CLS(TLDFileMetaLine), ltMeta, miFile, "main.ldr", false},
    {"0 NOFILE", CLS(TLDFileMetaLine), ltMeta, miNoFile, "", false},
    {"0 !DATA tex.png", CLS(TLDFileMetaLine), ltMeta, miData, "tex.png", false},
    {"0 BFC CERTIFY CCW", CLS(TLDBFCMetaLine), ltMeta, -1, "CERTIFY CCW", false},
    {"0 Name: 3001.dat", CLS(TLDNameMetaLine), ltMeta, miName, "3001.dat", false},
    {"0 NAME 3001.dat", CLS(TLDNameMetaLine), ltMeta, miName, "3001.dat", false},
    {"0 Author: James Jessiman", CLS(TLDAuthorMetaLine), ltMeta, miAuthor, "James Jessiman", false},
    {"0 AUTHOR x", CLS(TLDAuthorMetaLine), ltMeta, miAuthor, "x", false},
    {"0 !COLOUR Black CODE 0", CLS(TLDColourMetaLine), ltMeta, miColour, "Black CODE 0", false},
    {"0 MLCAD HIDE 1 x", CLS(TLDMLCadMetaLine), ltMeta, miMLCad, "HIDE 1 x", false},
    {"0 BUFEXCHG A STORE", CLS(TLDBufExchgMetaLine), ltMeta, miBufExchg, "A STORE", false},
    {"0 SYNTH BEGIN", CLS(TLDSynthMetaLine), ltMeta, miSynth, "BEGIN", false},
    {"0 LPUB PLI BEGIN", CLS(TLDLPubMetaLine), ltMeta, miLPub, "PLI BEGIN", false},
    {"0 !AVATAR CATEGORY \"Brick\"", CLS(TLDAvatarMetaLine), ltMeta, miAvatar, "CATEGORY \"Brick\"", false},
    {"0 !PREVIEW 16 0 0 0", CLS(TLDPreviewMetaLine), ltMeta, miPreview, "16 0 0 0", false},
    // "!:": geometry inside a TEXMAP block, or a data chunk
    {"0 !: 4 16 0 0 0 1 0 0 1 1 0 0 1 0", CLS(TLDQuadLine), ltQuad, 0, "16 0 0 0 1 0 0 1 1 0 0 1 0", true},
    {"0 !:   3 16 a", CLS(TLDTriangleLine), ltTriangle, 0, "16 a", true},
    {"0 !: 4", CLS(TLDDataChunkMetaLine), ltMeta, miDataChunk, "4", false},
    {"0 !: 4,16", CLS(TLDDataChunkMetaLine), ltMeta, miDataChunk, "4,16", false},
    {"0 !: 3\t16", CLS(TLDDataChunkMetaLine), ltMeta, miDataChunk, "3\t16", false},
    {"0 !: SGVsbG8=", CLS(TLDDataChunkMetaLine), ltMeta, miDataChunk, "SGVsbG8=", false},
    {"0 !:", CLS(TLDDataChunkMetaLine), ltMeta, miDataChunk, "", false},
    {"0 !texmap start planar", CLS(TLDTexMapMetaLine), ltMeta, miTexMap, "start planar", false},
    // own metas: the known keyword is consumed; own metas whose classes this
    // version lacks, and unknown words, are kept from the keyword on
    {"0 !VORNIK GROUP_NXT [ids=1]", CLS(TVNKGroupNxtMetaLine), ltMeta, miGroupNxt, "[ids=1]", false},
    {"0 !VORNIK GROUP_DEF [LID=1]", CLS(TVNKGroupDefMetaLine), ltMeta, miGroupDef, "[LID=1]", false},
    {"0 !VORNIK GROUP_OBJ [ids=1]", CLS(TVNKGroupObjMetaLine), ltMeta, miGroupObj, "[ids=1]", false},
    {"0 !vornik group_nxt", CLS(TVNKGroupNxtMetaLine), ltMeta, miGroupNxt, "", false},
    {"0 !VORNIK FUTURE_META [x=1]", CLS(TVNKUnknownMetaLine), ltMeta, miVornikUnknown, "FUTURE_META [x=1]", false},
    // flexible part metas
    {"0 !VORNIK PATH_POINT [x=1]", CLS(TVNKPathPointMetaLine), ltMeta, miPathPoint, "[x=1]", false},
    {"0 !VORNIK PATH_LENGTH [x=1]", CLS(TVNKPathLengthMetaLine), ltMeta, miPathLength, "[x=1]", false},
    {"0 !VORNIK SPRING_CAP [group=end]", CLS(TVNKCapMetaLine), ltMeta, miSpringCap, "[group=end]", false},
    // snap metas: each keyword keeps its own meta kind (SNAP_SPH reads as SNAP_GEN)
    {"0 !VORNIK SNAP_CYL [gender=M]", CLS(TVNKSnapShapeMetaLine), ltMeta, miSnapCyl, "[gender=M]", false},
    {"0 !VORNIK SNAP_SPH [radius=4]", CLS(TVNKSnapShapeMetaLine), ltMeta, miSnapGen, "[radius=4]", false},
    {"0 !VORNIK SNAP_CLEAR", CLS(TVNKSnapClearMetaLine), ltMeta, miSnapClear, "", false},
    {"0 !VORNIK SNAP_INCL [ref=a.dat]", CLS(TVNKSnapInclMetaLine), ltMeta, miSnapIncl, "[ref=a.dat]", false},
    {"0 !VORNIK FOO x", CLS(TVNKUnknownMetaLine), ltMeta, miVornikUnknown, "FOO x", false},
};

TEST(LDLineFactory, ClassifiesEveryLineForm)
{
    TTestDocument doc;
    for (const FactoryCase& c : factoryCases) {
        // The preset value exposes a path that forgets to write rest. With an empty start, rows
        // that expect an empty rest would pass by accident.
        TWideString rest("stale");
        TLDLine* line = createLineFromText(&doc.file, doc.subFile, TWideString(c.text), rest);
        // The checks below dereference the line, so a null result must end the test at once.
        ASSERT_NE(line, nullptr) << c.text;
        EXPECT_TRUE(c.isClass(line)) << "'" << c.text << "' is not a " << c.className;
        EXPECT_EQ(line->lineType, c.lineType) << c.text;
        // The BFC row carries -1 because its meta id is settled later by the class's own parser.
        // The ids of the BFC kinds are checked in CreateLineOfKindForms.
        if (c.metaId >= 0) {
            EXPECT_EQ(line->getMetaId(), c.metaId) << c.text;
        }
        EXPECT_EQ(rest, TWideString(c.rest)) << c.text << " rest '" << rest.toUTF8() << "'";
        // texMapGeo is not a plain bool, so it is reduced to zero or non-zero before the
        // comparison.
        EXPECT_EQ(line->texMapGeo != 0, c.texMapGeo) << c.text;
        // The line keeps the complete input text, including the type word and keyword that were
        // cut from rest.
        EXPECT_EQ(line->text, TWideString(c.text)) << c.text;
        EXPECT_EQ(line->subFile, doc.subFile);
        EXPECT_EQ(line->file, &doc.file);
        // A line made with a sub-file starts out active. The next test shows the other case, where
        // no sub-file is given and the state is lsCreated.
        EXPECT_EQ(line->state, lsActive);
        // The factory does not add the line to the document, so the caller has to delete it.
        delete line;
    }
}

TEST(LDLineFactory, FlagsSetFromTheKeywordWord)
{
    TWideString rest;
    // Lines can be made without a file or sub-file. The lambda writes into the shared rest, whose
    // content this test does not look at.
    auto made = [&rest](const char* text) { return createLineFromText(nullptr, nullptr, TWideString(text), rest); };
    TLDLine* line = made("0 Name: x");
    // The static casts in this test rely on the keyword choosing the right class, which the table
    // test above verifies with dynamic_cast.
    EXPECT_TRUE(static_cast<TLDNameMetaLine*>(line)->colonForm);
    EXPECT_EQ(line->state, lsCreated);   // no sub-file
    delete line;
    line = made("0 NAME x");
    EXPECT_FALSE(static_cast<TLDNameMetaLine*>(line)->colonForm);
    delete line;
    line = made("0 author: x");
    EXPECT_TRUE(static_cast<TLDAuthorMetaLine*>(line)->colonForm);
    // The LDraw flag is already set when the factory returns, although the text holds only a bare
    // name.
    EXPECT_TRUE(static_cast<TLDAuthorMetaLine*>(line)->userIsLDraw);
    delete line;
    line = made("0 ROTSTEP 0 0 0");
    // STEP and ROTSTEP share one class and one meta id, so this flag is the only thing here that
    // tells them apart.
    EXPECT_TRUE(static_cast<TLDStepMetaLine*>(line)->isRotStep());
    delete line;
    line = made("0 STEP");
    EXPECT_FALSE(static_cast<TLDStepMetaLine*>(line)->isRotStep());
    delete line;
    line = made("0 BUFEXCHG");
    // Without an operand the line counts as a store, so this is the state before the rest has been
    // parsed.
    EXPECT_TRUE(static_cast<TLDBufExchgMetaLine*>(line)->store);
    delete line;
}

// The position is both input and output: it starts where reading begins and ends behind the word
// and one blank. In "  5 x" two blanks are skipped, the 5 is read at 2 and the result is 4. In
// "0x3 a" the hex number takes three characters, giving 4. For "6" the position becomes 2 although
// the text has length 1, so callers must compare it with the length before indexing.
TEST(LDLineFactory, LineTypeOfMovesBehindTheWord)
{
    struct Case {
        const char* text;
        int start;
        int type;
        int pos;
    } cases[] = {
        {"0 x", 0, ltMeta, 2}, {"  5 x", 0, ltCondLine, 4}, {"6", 0, ltEmpty, 2}, {"", 0, ltEmpty, 0},
        {"0 !: 3 x", 4, ltTriangle, 7}, {"0x3 a", 0, ltTriangle, 4},
    };
    for (const Case& c : cases) {
        // A copy is passed because the call overwrites the position.
        int pos = c.start;
        EXPECT_EQ(lineTypeOf(TWideString(c.text), pos), c.type) << c.text;
        EXPECT_EQ(pos, c.pos) << c.text;
    }
}

TEST(LDLineFactory, CreateLineOfKindMatchesTheItemKind)
{
    TTestDocument doc;
    // The loop includes one value below and one above the valid kinds, so both ends of the range
    // must be answered with null.
    for (int kind = -1; kind <= itemKindCount; kind++) {
        TLDLine* line = createLineOfKind(kind, doc.subFile);
        // The snap, path and spring metas included, through their folders' registrations.
        const bool neverByKind = kind <= 1 || kind == ikMLCad || kind == ikVornikUnknown || kind >= itemKindCount;
        if (neverByKind) {
            EXPECT_EQ(line, nullptr) << kind;
            // Deleting null does nothing, so this matters only when the expectation above has
            // failed and a line did come back.
            delete line;
            continue;
        }
        ASSERT_NE(line, nullptr) << kind;
        // Kind and line must agree in both directions, including kinds that share a class and
        // differ only in a flag or meta id.
        EXPECT_EQ(line->getItemKind(), kind) << kind;
        EXPECT_EQ(line->subFile, doc.subFile);
        // Only the sub-file was passed in, so the factory has to take the file from it.
        EXPECT_EQ(line->file, &doc.file);
        // Creation by kind sets up the object but writes no text for it yet.
        EXPECT_TRUE(line->text.isEmpty());
        delete line;
    }
}

TEST(LDLineFactory, CreateLineOfKindForms)
{
    TTestDocument doc;
    const struct {
        int kind;
        int metaId;
    } bfc[] = {{ikBfcCertify, miBfcCertify}, {ikBfcWinding, miBfcWinding}, {ikBfcClip, miBfcClip},
               {ikBfcInvertNext, miBfcInvertNext}};
    // The text table leaves the BFC meta id unchecked, so this is where each of the four kinds is
    // tied to its own id.
    for (const auto& c : bfc) {
        TLDLine* line = createLineOfKind(c.kind, doc.subFile);
        EXPECT_EQ(line->getMetaId(), c.metaId);
        delete line;
    }
    TLDLine* comment = createLineOfKind(ikComment, doc.subFile);
    // New comments use the slash form by default, and new name lines below use the form with a
    // colon.
    EXPECT_TRUE(static_cast<TLDCommentLine*>(comment)->slashStyle);
    delete comment;
    TLDLine* name = createLineOfKind(ikName, doc.subFile);
    EXPECT_TRUE(static_cast<TLDNameMetaLine*>(name)->colonForm);
    delete name;
    TLDLine* retrieve = createLineOfKind(ikBufExchgRetrieve, doc.subFile);
    // A bare BUFEXCHG line counts as a store, so the retrieve kind must clear the flag explicitly.
    EXPECT_FALSE(static_cast<TLDBufExchgMetaLine*>(retrieve)->store);
    delete retrieve;
}

// The table the snap and group folders fill: only own keywords with a
// constructor are taken; the program's registrations stay in place.
TEST(LDLineFactory, OwnMetaRegistryRefusesWhatItCannotHold)
{
    // A constructor that is known to be registered is used for the refused calls. The rejections
    // with -1 and kwNone can then be due only to the keyword.
    const TVornikMetaConstructor snapClear = registeredVornikMeta(kwSnapClear);
    ASSERT_NE(snapClear, nullptr);
    EXPECT_FALSE(registerVornikMeta(-1, snapClear));
    EXPECT_FALSE(registerVornikMeta(kwNone, snapClear));
    // A null constructor is refused even for a valid keyword, so it cannot be used to remove a
    // registration. The lookup that follows confirms that the earlier entry is still there.
    EXPECT_FALSE(registerVornikMeta(kwSnapClear, nullptr));
    EXPECT_EQ(registeredVornikMeta(kwSnapClear), snapClear);
    EXPECT_EQ(registeredVornikMeta(kwNone), nullptr);
    // An own keyword may have no constructor at all, and the lookup then returns null, so callers
    // must test the result before using it.
    EXPECT_EQ(registeredVornikMeta(kwShortcut), nullptr);
    // the same for the table by item kind
    const TVornikMetaOfKindConstructor cyl = registeredVornikMetaOfKind(ikSnapCyl);
    ASSERT_NE(cyl, nullptr);
    EXPECT_FALSE(registerVornikMetaOfKind(-1, cyl));
    // Valid kinds end one below itemKindCount, so the count itself is refused here and gives null
    // in the lookup below.
    EXPECT_FALSE(registerVornikMetaOfKind(itemKindCount, cyl));
    EXPECT_FALSE(registerVornikMetaOfKind(ikSnapCyl, nullptr));
    EXPECT_EQ(registeredVornikMetaOfKind(ikSnapCyl), cyl);
    EXPECT_EQ(registeredVornikMetaOfKind(itemKindCount), nullptr);
    // This null agrees with createLineOfKind, which makes no line for the unknown own meta kind
    // either.
    EXPECT_EQ(registeredVornikMetaOfKind(ikVornikUnknown), nullptr);
}

}  // namespace
