// The processing of a sub-file after load: every rule with its message and
// level (BFC certification, INVERTNEXT, auto-corrected quads, header lines,
// !DATA blocks, texture geometry, group definitions and their numbering,
// description prefixes), the render mode and level a sub-file ends with, and
// the operations built on the result (sessions for added sub-files, the
// header's group definitions).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/log_file_section.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/group_def_list.h"
#include "edit/sub_file_group_metas.h"
#include "edit/vnk_group_def_meta_line.h"
#include "edit/vnk_group_nxt_meta_line.h"
#include "edit/vnk_group_obj_meta_line.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_bfc_meta_line.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_mlcad_meta_line.h"
#include "ldraw/lines/ld_polygon_line.h"
#include "ldraw/lines/ld_ref_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/documents/load_log.h"
#include "support/scoped_global.h"
#include "ldraw/documents/sample_lines.h"

namespace {

using vornik::test::brickRef;
using vornik::test::tri;
using vornik::test::loadMessages;
using vornik::test::TLoadMessage;

// The helpers here cast without a check, so the index passed to getLine must hit a line of that
// very kind. These indices count from 0 within the sub-file, while the line numbers in the
// messages count from 1: "error@3" speaks of getLine(2).
int windingOf(TLDLine* line) { return static_cast<TLDPolygonLine*>(line)->winding; }
TLDRefLine* refLine(TLDLine* line) { return static_cast<TLDRefLine*>(line); }
// Null means that the statement found no reference to act on. The cases test the link as well as
// its effect, as a statement that was ignored and one that was applied can otherwise look alike.
TLDLine* invertTarget(TLDLine* line) { return static_cast<TLDBFCMetaLine*>(line)->target; }
TLDLine* groupTarget(TLDLine* line) { return static_cast<TLDMLCadMetaLine*>(line)->target; }

// Runs one text through a real load from disk and keeps what the load logged. A test may call
// process several times; the messages are then those of the latest call, so they have to be
// compared before the next one.
class ProcessingTest : public vornik::test::DocumentFixture {
protected:
    // Loads the lines as a file and keeps the messages of that load.
    TLDSubFile* process(const std::vector<std::string>& lines, int locationKind = lkNormal)
    {
        // The file has the same name in each call, so a later call writes over the earlier text.
        // The name matters to the rules too: the case with "0 Name: case.ldr" depends on it.
        vornik::test::writeBytes(dir / "case.ldr", vornik::test::crlfText(lines));
        // The log grows with each load. Its length is taken before the file object exists, so that
        // cutting the text there leaves the messages of this load and none of an earlier one.
        const size_t before = logText().size();
        auto* file = new TLDFile(vornik::test::widePath(dir / "case.ldr"), TWideString(), locationKind, skUnknown,
                                 false);
        files.push_back(file);
        file->load();
        file->finishLoad();
        messages = loadMessages(logText().substr(before));
        // For an MPD text this is the first block. Tests that need another block reach it through
        // file->subFiles or find its messages by the sub-file's name.
        return file->subFiles[0];
    }

    // The messages of the last load up to the level, as "level@line: text".
    std::vector<std::string> upTo(int level) const
    {
        std::vector<std::string> out;
        for (const TLoadMessage& message : messages) {
            // A lower level is a more severe one, so upTo(logLevelProgress) keeps errors, warnings
            // and progress notes and drops info. The order of the log is kept, and the expected
            // lists depend on it.
            if (message.level <= level) out.push_back(message.brief());
        }
        return out;
    }

    std::vector<TLoadMessage> messages;
};

struct RuleCase {
    const char* name;
    std::vector<std::string> lines;
    // Progress notes are part of the comparison as well: the renumbering of local group ids is
    // expected here as "progress@0".
    std::vector<std::string> problems;   // errors and warnings, in order
    // Looks at the processed lines after the messages were compared. It may be null when the
    // messages tell all there is to test, as in the case of the colour and avatar lines.
    std::function<void(TLDSubFile*)> check;
};

// Every line below the "0 !LDRAW_ORG Part" header line, so that the files
// have a type and only the rule under test speaks.
const char* const partHeader = "0 !LDRAW_ORG Part";

// In these cases winding 1 stands for counter-clockwise and 2 for clockwise. Uncertified geometry
// gets 1 too, so a 1 alone does not prove that a certification was accepted; bfcStatus has to be
// read with it.
const std::vector<RuleCase> bfcCases = {
    {"certification after render content",
     {partHeader, tri, "0 BFC CERTIFY CCW", tri},
     {"error@3: BFCCertify token after render content, ignoring."},
     [](TLDSubFile* sf) {
         EXPECT_EQ(sf->bfcStatus, bfcNone);
         EXPECT_EQ(windingOf(sf->getLine(1)), 1);
         EXPECT_EQ(windingOf(sf->getLine(3)), 1);
     }},
    {"NOCERTIFY after CERTIFY disables culling and later statements",
     {partHeader, "0 BFC CERTIFY CCW", "0 BFC NOCERTIFY", "0 BFC INVERTNEXT", brickRef},
     {"warning@3: NOCERTIFY is not supported after a preceding CERTIFY, bfc will be disabled for this file.",
      "warning@4: BFC token encountered among render data, while NOCERTIFY was present in the header, ignoring."},
     [](TLDSubFile* sf) {
         EXPECT_EQ(sf->bfcStatus, bfcNone);
         EXPECT_FALSE(refLine(sf->getLine(4))->inverted);
     }},
    {"INVERTNEXT reaches the reference over an empty line",
     {partHeader, "0 BFC CERTIFY CW", "0 BFC INVERTNEXT", "", brickRef, brickRef},
     {},
     [](TLDSubFile* sf) {
         // The empty line at index 3 does not use up the pending INVERTNEXT. The first reference
         // behind it does, so the second one at index 5 stays as it is: the statement works for a
         // single line.
         EXPECT_EQ(sf->bfcStatus, bfcCw);
         EXPECT_TRUE(refLine(sf->getLine(4))->inverted);
         EXPECT_FALSE(refLine(sf->getLine(4))->counterClockwise);
         EXPECT_FALSE(refLine(sf->getLine(5))->inverted);
         EXPECT_EQ(invertTarget(sf->getLine(2)), sf->getLine(4));
     }},
    {"INVERTNEXT followed by a comment inverts nothing",
     {partHeader, "0 BFC CERTIFY CCW", "0 BFC INVERTNEXT", "0 // remark", brickRef},
     {"error@4: Expected type 1 line after INVERTNEXT, inversion ignored."},
     [](TLDSubFile* sf) {
         EXPECT_FALSE(refLine(sf->getLine(4))->inverted);
         EXPECT_EQ(invertTarget(sf->getLine(2)), nullptr);
     }},
    {"a second INVERTNEXT is ignored",
     {partHeader, "0 BFC CERTIFY CCW", "0 BFC INVERTNEXT", "0 BFC INVERTNEXT", brickRef},
     {"warning@4: Duplicate INVERTNEXT token, ignored."},
     [](TLDSubFile* sf) {
         // Two statements do not cancel each other out: the reference is inverted once, and the
         // first statement keeps the link. With group tokens it is the other way round, there the
         // later one gets the line.
         EXPECT_TRUE(refLine(sf->getLine(4))->inverted);
         EXPECT_EQ(invertTarget(sf->getLine(2)), sf->getLine(4));
         EXPECT_EQ(invertTarget(sf->getLine(3)), nullptr);
     }},
    {"BFC statements before a certification",
     {partHeader, "0 BFC INVERTNEXT", brickRef, "0 BFC CW", tri},
     {"warning@2: First BFC related token must be CERTIFY, ignoring.",
      "warning@4: BFC token encountered among render data, while no BFC information was present in the header, "
      "ignoring."},
     [](TLDSubFile* sf) {
         EXPECT_FALSE(refLine(sf->getLine(2))->inverted);
         // The CW statement stands right before this triangle but was ignored, so the winding is
         // the default 1 and not 2.
         EXPECT_EQ(windingOf(sf->getLine(4)), 1);
     }},
    {"windings follow CW, CCW and CLIP statements",
     {partHeader, "0 BFC CERTIFY CW", tri, "0 BFC CCW", tri, "0 BFC CLIP CW", tri, "0 BFC CLIP", tri},
     {},
     [](TLDSubFile* sf) {
         EXPECT_EQ(sf->bfcStatus, bfcCw);
         EXPECT_EQ(windingOf(sf->getLine(2)), 2);
         EXPECT_EQ(windingOf(sf->getLine(4)), 1);
         EXPECT_EQ(windingOf(sf->getLine(6)), 2);
         EXPECT_EQ(windingOf(sf->getLine(8)), 2);
     }},
    {"NOCLIP switches culling off",
     {partHeader, "0 BFC CERTIFY CCW", "0 BFC NOCLIP", tri, "0 BFC NOCLIP"},
     {"warning@3: CLIP OFF not supported, culling disabled for whole part."},
     [](TLDSubFile* sf) { EXPECT_EQ(sf->bfcStatus, bfcNone); }},
    {"an auto-corrected quad switches culling off",
     {partHeader, "0 BFC CERTIFY CCW", tri, "4 16 0 0 0 1 1 0 1 0 0 0 1 0"},
     {"warning@4: Twisted quad detected, corrected to \"0 0 0 1 0 0 1 1 0 0 1 0\".",
      "error@4: Auto corrected quad prevents reliable culling, culling disabled for whole part."},
     [](TLDSubFile* sf) {
         EXPECT_EQ(sf->bfcStatus, bfcNone);
         EXPECT_EQ(windingOf(sf->getLine(3)), 1);
     }},
};

// Each MLCAD line gives this warning in addition to what its rule reports, so it stands in each
// list below. It has to be defined above the table that joins it into its texts, because objects
// at namespace scope are initialised in the order of the file.
const std::string mlcadNote = "MLCAD meta recognized but not yet fully supported.";

// A group token waits for a type 1 line in the same way as INVERTNEXT does: empty lines are
// skipped, any other line between them ends the wait. The keyword is read in either case, as "btg"
// in the second case shows.
const std::vector<RuleCase> groupTokenCases = {
    {"a group token names the type 1 line behind it",
     {partHeader, "0 MLCAD BTG Wheels", "", brickRef, brickRef},
     {"warning@2: " + mlcadNote},
     [](TLDSubFile* sf) { EXPECT_EQ(groupTarget(sf->getLine(1)), sf->getLine(3)); }},
    {"a second token replaces the first",
     {partHeader, "0 MLCAD BTG A", "0 MLCAD btg B", brickRef},
     {"warning@2: " + mlcadNote, "warning@3: " + mlcadNote, "warning@3: Duplicate GROUP token, ignored."},
     [](TLDSubFile* sf) {
         // The waiting token A gives way to B, which takes the reference. The null target is what
         // tells that A is out of use.
         EXPECT_EQ(groupTarget(sf->getLine(1)), nullptr);
         EXPECT_EQ(groupTarget(sf->getLine(2)), sf->getLine(3));
     }},
    {"a comment breaks the chain",
     {partHeader, "0 MLCAD BTG A", "0 // remark", brickRef},
     {"warning@2: " + mlcadNote, "error@3: Expected type 1 line after GROUP, group ignored."},
     [](TLDSubFile* sf) { EXPECT_EQ(groupTarget(sf->getLine(1)), nullptr); }},
    {"another MLCAD meta breaks it too",
     {partHeader, "0 MLCAD BTG A", "0 MLCAD SKIP_BEGIN", brickRef},
     {"warning@2: " + mlcadNote, "warning@3: " + mlcadNote,
      "error@3: Expected type 1 line after GROUP, group ignored."},
     [](TLDSubFile* sf) { EXPECT_EQ(groupTarget(sf->getLine(1)), nullptr); }},
    {"INVERTNEXT and a group token share their type 1 line",
     {partHeader, "0 BFC CERTIFY CCW", "0 BFC INVERTNEXT", "0 MLCAD BTG A", brickRef},
     {"warning@4: " + mlcadNote},
     [](TLDSubFile* sf) {
         // Both statements may wait at the same time. The group token does not break the wait of
         // the INVERTNEXT, and the one reference at index 4 ends both.
         EXPECT_TRUE(refLine(sf->getLine(4))->inverted);
         EXPECT_EQ(invertTarget(sf->getLine(2)), sf->getLine(4));
         EXPECT_EQ(groupTarget(sf->getLine(3)), sf->getLine(4));
     }},
};

const std::vector<RuleCase> headerCases = {
    {"names and authors in the unofficial form, repeated header lines",
     {"0 Brick", "0 NAME brick.dat", "0 Name: other.dat", "0 AUTHOR A", "0 Author: B", "0 !LICENSE x",
      "0 !LICENSE y", "0 !PREVIEW 16 0 0 0 1 0 0 0 1 0 0 0 1", "0 !PREVIEW 16 0 0 0 1 0 0 0 1 0 0 0 1",
      "0 !PREVIEW 16 0 0 0 1 0 0 0 1 0 0 0 1", partHeader, tri},
     {"warning@2: The header name meta has the unofficial format, new format will be used upon first save.",
      "warning@4: The header author has the unofficial format, new format will be used upon first save.",
      "warning@5: Multiple author meta's in subfile only the first will be used for header updates.",
      "warning@7: Multiple license meta's in subfile only the first will be used for header updates.",
      "warning@9: Multiple !PREVIEW meta lines in subfile, only the first will be used."},
     [](TLDSubFile* sf) {
         EXPECT_TRUE(sf->file->mainChanged);   // the official forms are written on the next save
         EXPECT_FALSE(sf->syncNameLine);
     }},
    {"colour and avatar lines are noted once",
     {partHeader, "0 !COLOUR Black CODE 0 VALUE #05131D EDGE #595959",
      "0 !COLOUR Blue CODE 1 VALUE #0055BF EDGE #333333",
      "0 !AVATAR CATEGORY \"Minifig\" DESCRIPTION \"Torso\" PART 1 0 0 0 1 0 0 0 1 \"973.dat\"", tri},
     {"warning@2: Please note !COLOUR lines are only used while processing the selected LDConfig files.",
      "warning@4: Please note !AVATAR lines are only used while processing the selected LDConfig files."},
     nullptr},
    {"a data block ignores every line but data chunks",
     {"0 !DATA image.png", "0 // remark", brickRef},
     {"warning@2: Normal LDraw content inside !DATA section will be ignored.",
      "warning@3: Normal LDraw content inside !DATA section will be ignored."},
     [](TLDSubFile* sf) {
         // A data block has no type line, yet the unknown file type is not reported for it. The
         // reference at index 2 is ignored like the remark and does not make the sub-file a model.
         EXPECT_TRUE(sf->isData);
         EXPECT_EQ(sf->renderMode, rmData);
         EXPECT_EQ(sf->getLine(1)->state, lsIgnored);
         EXPECT_EQ(sf->getLine(2)->state, lsIgnored);
     }},
    {"texture geometry outside a texture block",
     {partHeader, "0 !: 3 16 0 0 0 1 0 0 0 1 0", tri},
     {"warning@2: Unexpected TEXMAP \"!:\" geometry, ignoring."},
     [](TLDSubFile* sf) { EXPECT_EQ(sf->getLine(1)->state, lsIgnored); }},
    {"a Name line equal to the sub-file's name keeps them in step",
     {"0 Model", "0 Name: case.ldr", brickRef},
     {"warning@0: Filetype is unknown, will try to guess it."},
     [](TLDSubFile* sf) { EXPECT_TRUE(sf->syncNameLine); }},
};

// A GROUP_DEF gives a group its local id (LID) and global id (GID); a GROUP_NXT lists local ids
// for the reference behind it. Local ids are thus joined across lines, and whatever changes or
// drops a definition has to be followed in the lists that name it.
const std::vector<RuleCase> groupCases = {
    {"high local ids are renumbered and the memberships follow",
     {"0 Model", "0 !VORNIK GROUP_DEF [topLevel=true] [LID=7] [GID=A]",
      "0 !VORNIK GROUP_DEF [topLevel=true] [LID=9] [GID=B]", "0 !LDRAW_ORG Model",
      "0 !VORNIK GROUP_NXT [ids=7] [nrs=1]", brickRef, "0 !VORNIK GROUP_NXT [ids=9,7] [nrs=-1,2]", brickRef},
     {"progress@0: Renumbering local group IDs, as they seem to be unnecessarily high valued."},
     [](TLDSubFile* sf) {
         // The new ids follow the order of the definitions, counted from 0: 7 becomes 0 and 9
         // becomes 1.
         auto* first = static_cast<TVNKGroupDefMetaLine*>(sf->getLine(1));
         auto* second = static_cast<TVNKGroupDefMetaLine*>(sf->getLine(2));
         EXPECT_EQ(first->localId, 0);
         EXPECT_EQ(second->localId, 1);
         auto* nxt = static_cast<TVNKGroupNxtMetaLine*>(sf->getLine(6));
         ASSERT_EQ(nxt->ids.count, 2);
         // The list 9,7 turns into 1,0. Its order has to stay, as the numbers in nrs belong to the
         // ids by position: -1 goes with the former 9 and 2 with the former 7.
         EXPECT_EQ(nxt->ids[0], 1);
         EXPECT_EQ(nxt->ids[1], 0);
         EXPECT_EQ(sf->getLine(5)->getGroupNxtMeta(), sf->getLine(4));
         // The new ids so far exist in memory alone. The line and the file must both be marked as
         // changed, or a save could leave the old numbers standing.
         EXPECT_EQ(nxt->changeState, csChanged);
         EXPECT_TRUE(sf->file->mainChanged);
         TWideString text;
         first->getLineText(text, true, false);
         // The centre was not in the text that was read. It is written with its zero default for a
         // top level definition, while the missing name is left out.
         EXPECT_EQ(text, TWideString("0 !VORNIK GROUP_DEF [topLevel=true] [LID=0] [GID=A] [center=0 0 0]"));
         nxt->getLineText(text, true, false);
         EXPECT_EQ(text, TWideString("0 !VORNIK GROUP_NXT [ids=1,0] [nrs=-1,2]"));
     }},
    {"low local ids stay",
     {"0 Model", "0 !VORNIK GROUP_DEF [topLevel=true] [LID=1] [GID=A]",
      "0 !VORNIK GROUP_DEF [topLevel=true] [LID=2] [GID=B]", "0 !LDRAW_ORG Model",
      "0 !VORNIK GROUP_NXT [ids=1,2] [nrs=1,1]", brickRef},
     {},
     [](TLDSubFile* sf) {
         // Ids 1 and 2 do not start at 0 either, but they are low enough to be left alone. The
         // file then has to stay unchanged, so that just opening it does not ask for a save.
         EXPECT_EQ(static_cast<TVNKGroupDefMetaLine*>(sf->getLine(2))->localId, 2);
         EXPECT_FALSE(sf->file->mainChanged);
     }},
    {"unknown ids are dropped, a meta without ids goes",
     {"0 Model", "0 !VORNIK GROUP_DEF [topLevel=true] [LID=1] [GID=A]", "0 !LDRAW_ORG Model",
      "0 !VORNIK GROUP_NXT [ids=3,1] [nrs=1,1]", brickRef, "0 !VORNIK GROUP_NXT [ids=4] [nrs=1]", brickRef},
     {"warning@4: Unknown group referenced, the reference will be removed.",
      "warning@6: Unknown group referenced, the reference will be removed.",
      "warning@6: Group meta references zero groups, the reference will be removed."},
     [](TLDSubFile* sf) {
         auto* kept = static_cast<TVNKGroupNxtMetaLine*>(sf->getLine(3));
         ASSERT_EQ(kept->ids.count, 1);
         EXPECT_EQ(kept->ids[0], 1);
         EXPECT_EQ(sf->getLine(4)->getGroupNxtMeta(), kept);
         EXPECT_EQ(sf->getLine(5)->state, lsRemoved);
         EXPECT_EQ(sf->getLine(6)->getGroupNxtMeta(), nullptr);
     }},
    {"definitions without members go unless they are top level",
     {"0 Model", "0 !VORNIK GROUP_DEF [topLevel=false] [LID=1] [GID=A]",
      "0 !VORNIK GROUP_DEF [topLevel=true] [LID=2] [GID=B]", "0 !LDRAW_ORG Model", brickRef},
     {"warning@2: GROUP_DEF with lid 1 has no members inside this subfile, dropping the definition."},
     [](TLDSubFile* sf) {
         // Neither definition has a member. The one with local id 1 is removed for that reason,
         // while topLevel=true alone is enough to keep the one with local id 2.
         EXPECT_EQ(sf->getLine(1)->state, lsRemoved);
         EXPECT_EQ(sf->getLine(2)->state, lsActive);
     }},
    {"definitions belong in the header, once per id",
     {"0 Model", "0 !VORNIK GROUP_DEF [topLevel=true] [LID=1] [GID=A]",
      "0 !VORNIK GROUP_DEF [topLevel=true] [LID=1] [GID=B]", "0 !VORNIK GROUP_DEF [topLevel=true] [LID=2] [GID=A]",
      "0 !LDRAW_ORG Model", brickRef, "0 !VORNIK GROUP_DEF [topLevel=true] [LID=5] [GID=C]"},
     {"warning@3: Duplicate GROUP_DEF meta encountered (localID=1), ignoring this one.",
      "warning@4: Duplicate GROUP_DEF meta encountered (globalID=A), ignoring this one.",
      "error@7: GROUP_DEF meta's are only allowed in the header, dropping this one."},
     [](TLDSubFile* sf) {
         EXPECT_EQ(sf->getLine(2)->state, lsIgnored);
         EXPECT_EQ(sf->getLine(3)->state, lsIgnored);
         EXPECT_EQ(sf->getLine(6)->state, lsRemoved);
     }},
    {"a GROUP_NXT waiting for its line is dropped by the next one",
     {"0 Model", "0 !VORNIK GROUP_DEF [topLevel=true] [LID=1] [GID=A]", "0 !LDRAW_ORG Model",
      "0 !VORNIK GROUP_NXT [ids=1] [nrs=1]", "0 !VORNIK GROUP_NXT [ids=1] [nrs=2]", brickRef},
     {"error@5: GROUP_NXT meta encountered while still processing the previous one, dropping the previous one."},
     [](TLDSubFile* sf) {
         // A reference takes one GROUP_NXT. When a second one arrives while the first still waits,
         // the later one gets the line, and the error is reported at that later line, 5.
         EXPECT_EQ(sf->getLine(3)->state, lsRemoved);
         EXPECT_EQ(sf->getLine(5)->getGroupNxtMeta(), sf->getLine(4));
     }},
    {"a GROUP_NXT in the header is resolved when the header ends",
     {"0 Model", "0 !VORNIK GROUP_NXT [ids=2] [nrs=1]", "0 !VORNIK GROUP_DEF [topLevel=true] [LID=1] [GID=A]",
      "0 !VORNIK GROUP_DEF [topLevel=true] [LID=2] [GID=B]", "0 !LDRAW_ORG Model", brickRef},
     {},
     [](TLDSubFile* sf) { EXPECT_EQ(sf->getLine(2)->getGroupNxtMeta(), sf->getLine(1)); }},
    {"a GROUP_NXT without a number per id is left out",
     {"0 Model", "0 !VORNIK GROUP_DEF [topLevel=true] [LID=1] [GID=A]", "0 !LDRAW_ORG Model",
      "0 !VORNIK GROUP_NXT [ids=1,2] [nrs=1]", brickRef},
     {"error@4: nr and id list must have same number of items, ignoring this line."},
     [](TLDSubFile* sf) {
         // Two ids with one number cannot be paired, so the line is refused as a whole and not cut
         // to the shorter list. The reference behind it gets no membership, although id 1 is
         // defined.
         EXPECT_EQ(sf->getLine(3)->state, lsMalformed);
         EXPECT_EQ(sf->getLine(4)->getGroupNxtMeta(), nullptr);
     }},
    {"GROUP_OBJ metas are resolved at the end",
     {"0 Model", "0 !VORNIK GROUP_DEF [topLevel=false] [LID=1] [GID=A]", "0 !LDRAW_ORG Model", brickRef,
      "0 !VORNIK GROUP_OBJ [ids=1,8] [nrs=1,1] [refName=pathStart]"},
     {"warning@5: Unknown group referenced, the reference will be removed."},
     [](TLDSubFile* sf) {
         EXPECT_EQ(sf->getLine(1)->state, lsActive);   // kept alive by the GROUP_OBJ member
         // Id 8 has no definition and is dropped, id 1 stays. This must be settled before
         // definitions without members are removed, since the definition is not a top level one
         // and has no other member.
         EXPECT_EQ(static_cast<TVNKGroupObjMetaLine*>(sf->getLine(4))->ids.count, 1);
     }},
};

// The first characters of the description can set a sub-file's status and level. In the cases with
// a warning the prefix still has its effect; the message tells that the !LDRAW_ORG line does not
// confirm it, except where geometry takes the status away.
const std::vector<RuleCase> prefixCases = {
    {"a moved part",
     {"0 ~Moved to 3002", "0 !LDRAW_ORG Part", brickRef},
     {},
     [](TLDSubFile* sf) {
         EXPECT_TRUE(sf->hasRedirectStatus);
         EXPECT_TRUE(sf->isPartLevel);
         EXPECT_TRUE(sf->hasTildePrefix);
         EXPECT_TRUE(sf->onlyReferences);
     }},
    {"geometry takes the redirection status away",
     {"0 ~Moved to 3002", "0 !LDRAW_ORG Part", brickRef, tri},
     {"warning@0: Subfile contains line(s) of type 2..5, this invalidates its 'redirection/coloured part/alias' "
      "('~Moved' / '_' / '=') status."},
     [](TLDSubFile* sf) {
         // The triangle ends the redirection, as such a sub-file may hold nothing but references.
         // The tilde is a separate flag read from the text of the description, so it remains.
         EXPECT_FALSE(sf->hasRedirectStatus);
         EXPECT_TRUE(sf->hasTildePrefix);
     }},
    {"alias prefix without a type qualifier",
     {"0 =Brick", "0 !LDRAW_ORG Part", brickRef},
     {"warning@0: Description prefix '=' marks subfile as an alias, but no such information was given in a "
      "!LDRAW_ORG meta."},
     [](TLDSubFile* sf) {
         EXPECT_TRUE(sf->hasRedirectStatus);
         EXPECT_TRUE(sf->isPartLevel);
     }},
    {"physical colour prefix after a tilde",
     {"0 ~_Brick", "0 !LDRAW_ORG Part", brickRef},
     {"warning@0: Description prefix '_' marks subfile as a physical colour part, but no such information was "
      "given in a !LDRAW_ORG meta."},
     [](TLDSubFile* sf) {
         // The tilde does not end the reading of prefixes: the character behind it is looked at as
         // well, so "~_" sets both flags.
         EXPECT_TRUE(sf->isPhysicalColour);
         EXPECT_TRUE(sf->hasTildePrefix);
     }},
    {"bar prefix",
     {"0 |Brick", "0 !LDRAW_ORG Model", brickRef},
     {},
     [](TLDSubFile* sf) {
         // The bar makes this a part level object although its header line says Model, so for the
         // level the prefix outweighs the type.
         EXPECT_TRUE(sf->hasBarPrefix);
         EXPECT_TRUE(sf->isPartLevel);
     }},
    {"the alias qualifier makes the prefix check unnecessary",
     {"0 =Brick", "0 !LDRAW_ORG Part Alias", brickRef},
     {},
     [](TLDSubFile* sf) {
         EXPECT_TRUE(sf->hasRedirectStatus);
         EXPECT_EQ(sf->renderMode, rmRefs);
     }},
    {"in an MPD block the comment after the FILE line is no description",
     {"0 FILE a.ldr", "0 =Brick", "0 !LDRAW_ORG Model", brickRef},
     {},
     [](TLDSubFile* sf) {
         // The same text "0 =Brick" gives the alias status when it is the first line of a file.
         // Here the FILE line comes first, so it sets neither the status nor the part level.
         EXPECT_FALSE(sf->hasRedirectStatus);
         EXPECT_FALSE(sf->isPartLevel);
     }},
};

// Joins the loading fixture with the parameter interface of GoogleTest, so that a TEST_P can use
// both process and GetParam. The tables share this one class and are told apart by the prefix of
// their instantiation.
class RuleTest : public ProcessingTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(RuleTest, AppliesTheRuleWithItsMessage)
{
    const RuleCase& c = GetParam();
    TLDSubFile* sf = process(c.lines);
    // This comes before the check, so a wrong message is reported even if an ASSERT in the check
    // then ends that function early.
    EXPECT_EQ(upTo(logLevelProgress), c.problems);
    if (c.check) c.check(sf);
}

// GoogleTest takes letters, digits and underscores in a parameter name, so other characters become
// underscores: "bar prefix" turns into "bar_prefix". Names within one table must still differ
// after that, as two equal test names are refused at start.
std::string caseName(const ::testing::TestParamInfo<RuleCase>& info)
{
    std::string name;
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold for characters outside ASCII.
    for (const char* p = info.param.name; *p; p++) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// The first argument becomes the front of the test name and must be unique for RuleTest, as in
// "Bfc/RuleTest.AppliesTheRuleWithItsMessage/NOCLIP_switches_culling_off". A new table needs such
// a line, or its cases do not run.
INSTANTIATE_TEST_SUITE_P(Bfc, RuleTest, ::testing::ValuesIn(bfcCases), caseName);
INSTANTIATE_TEST_SUITE_P(GroupTokens, RuleTest, ::testing::ValuesIn(groupTokenCases), caseName);
INSTANTIATE_TEST_SUITE_P(Header, RuleTest, ::testing::ValuesIn(headerCases), caseName);
INSTANTIATE_TEST_SUITE_P(Groups, RuleTest, ::testing::ValuesIn(groupCases), caseName);
INSTANTIATE_TEST_SUITE_P(Prefixes, RuleTest, ::testing::ValuesIn(prefixCases), caseName);

// The render mode and the part level are two separate results: the model with geometry gets a part
// mesh but stays at model level. The location counts as well, since references without a type make
// a model in a user file and a part level object in the library.
struct ModeCase {
    const char* name;
    std::vector<std::string> lines;
    int locationKind;
    int renderMode;
    bool partLevel;
    std::vector<std::string> messages;   // every message of the processing, info included
};

// The first entry of the matrix is -1, which mirrors the part along x. In the library this forces
// a mesh of its own, while in a user file the same line is still rendered by reference.
const char* const mirroredRef = "1 16 0 0 0 -1 0 0 0 1 0 0 0 1 3001.dat";
const char* const modelLevel = "info@0: Subfile is a model level object";
const char* const partLevel = "info@0: Subfile is a part level object";
const char* const needsPrep = "info@0: Subfile needs rendering preparation.";
const char* const byReference = "info@0: Subfile will be rendered by reference.";
const char* const unknownType = "warning@0: Filetype is unknown, will try to guess it.";

// The messages are listed in the order in which they are logged: first what was assumed about the
// type, then how the sub-file is rendered, last its level.
const ModeCase modeCases[] = {
    {"part", {"0 !LDRAW_ORG Part", tri}, lkNormal, rmPartMesh, true, {needsPrep, partLevel}},
    {"primitive", {"0 !LDRAW_ORG Primitive", tri}, lkNormal, rmSubPartMesh, true, {needsPrep, partLevel}},
    {"sub-part", {"0 !LDRAW_ORG Subpart", tri}, lkNormal, rmSubPartMesh, true, {needsPrep, partLevel}},
    {"shortcut", {"0 !LDRAW_ORG Shortcut", brickRef, brickRef}, lkNormal, rmPartMesh, true, {needsPrep, partLevel}},
    {"physical colour part",
     {"0 !LDRAW_ORG Part Physical_Colour", brickRef},
     lkNormal,
     rmRefs,
     true,
     {byReference, partLevel}},
    {"model", {"0 !LDRAW_ORG Model", brickRef}, lkNormal, rmRefs, false, {byReference, modelLevel}},
    {"model with geometry",
     {"0 !LDRAW_ORG Model", brickRef, tri},
     lkNormal,
     rmPartMesh,
     false,
     {"warning@0: Subfile is described as a model in the header, but it contains line(s) of type 2..5 or TEXMAP "
      "information, will treat it as a part.",
      modelLevel}},
    {"configuration",
     {"0 !LDRAW_ORG Configuration", brickRef},
     lkNormal,
     rmRefs,
     false,
     {"warning@0: Subfile is described as a configuration file, but it contains line(s) of type 2..5. The non cfg "
      "content might be ignored depending on usage.",
      "info@0: Subfile is a config (non gui) level object"}},
    {"cross-reference", {"0 !LDRAW_ORG Cross-reference", brickRef}, lkNormal, rmRefs, true, {byReference, partLevel}},
    {"no type, geometry",
     {tri},
     lkNormal,
     rmPartMesh,
     true,
     {unknownType, "info@0: Subfile contains line(s) of type 2..5 or TEXMAP info, will treat it like a part.",
      needsPrep, partLevel}},
    {"no type, references in a user file",
     {mirroredRef},
     lkNormal,
     rmRefs,
     false,
     {unknownType, "info@0: Subfile has only references, will treat it as a model.", byReference, modelLevel}},
    {"no type, references in the library",
     {brickRef},
     lkOffLibParts,
     rmRefs,
     true,
     {unknownType, byReference, partLevel}},
    {"no type, a mirrored reference in the library",
     {brickRef, mirroredRef},
     lkOffLibParts,
     rmPartMesh,
     true,
     {unknownType,
      "info@0: Subfile in library location has only references, but one or more of these apply scaling/mirroring "
      "transformations, will treat it as a part.",
      needsPrep, partLevel}},
    {"no type, empty",
     {"0 Nothing yet"},
     lkNormal,
     rmRefs,
     false,
     {unknownType, "info@0: Subfile seems to be empty, will treat it as a new model.", byReference, modelLevel}},
};

// A !TEXMAP statement line: only what the processing reads of it, its meta id
// and its statement as item kind.
class TTestTexMapLine : public TLDMetaLine {
public:
    // Takes the place of a line that was already loaded, so it sets the active state itself
    // instead of getting it from parsing. The meta id tells the processing that this is a TEXMAP
    // line, the kind which statement it is.
    TTestTexMapLine(TLDFile* file, TLDSubFile* subFile, int kind)
        : TLDMetaLine(file, TWideString(), subFile, miTexMap), kind(kind)
    {
        state = lsActive;
    }
    void parseLine(TWideString&, TLogContext*) override {}
    void writeLineText(TWideString& out, bool, bool) const override { out = TWideString("0 !TEXMAP"); }
    TLDLine* createNew(int, TLDFile*, TLDSubFile*, int) override { return nullptr; }
    int getItemKind() const override { return kind; }
    void getDescription(TWideString& out) const override { out = TWideString(); }
    const int kind;
};

// Records what the processing reports, as "level@line: text".
class TRecordingSection : public TLogFileSection {
public:
    // Stands in for the log section so that the problems can be compared without reading the log
    // file. Nothing is passed on to the base class, so these messages do not reach the log.
    TRecordingSection() : TLogFileSection("test", TWideString()) {}
    void write(int level, const char* text) override
    {
        // Indexed by the level, so the order of the names has to match the level constants. The
        // filter below lets errors and warnings through, which are the first two.
        static const char* const names[] = {"error", "warning", "progress", "info"};
        if (level <= logLevelWarning) {
            // Both numbers are added as the processing sets them while it walks the lines. The sum
            // counts from 1, as in the messages of a real load.
            entries.push_back(std::string(names[level]) + "@" + std::to_string(lineNo + lineOffset) + ": " + text);
        }
    }
    std::vector<std::string> entries;
};

// The problems count lines from 1 and the ignored list counts from 0, so one line shows up with
// two numbers: in the STEP case "warning@5" and index 4 are the same line.
struct TexMapCase {
    const char* name;
    std::vector<std::string> lines;   // "START", "NEXT", "FALLBACK" and "END" stand for the statements
    std::vector<std::string> problems;
    std::vector<int> ignored;         // slice indices of the lines left ignored
};

const char* const texTri = "0 !: 3 16 0 0 0 1 0 0 0 1 0";

const TexMapCase texMapCases[] = {
    {"a block with fall-back geometry", {partHeader, "START", texTri, "FALLBACK", tri, "END", tri}, {}, {}},
    {"STEP closes a block level",
     {partHeader, "START", texTri, "0 STEP", texTri},
     {"warning@5: Unexpected TEXMAP \"!:\" geometry, ignoring."},
     {4}},
    {"texture geometry in the fall-back part",
     {partHeader, "START", "FALLBACK", texTri, "END"},
     {"warning@4: Unexpected TEXMAP \"!:\" geometry, ignoring."},
     {3}},
    {"a NEXT applies to the geometry line that follows", {partHeader, "NEXT", "", tri, texTri},
     {"warning@5: Unexpected TEXMAP \"!:\" geometry, ignoring."}, {4}},
    {"a NEXT followed by a comment is dropped",
     {partHeader, "NEXT", "0 // remark", tri},
     {"warning@3: Expected TEXMAP NEXT follow up geometry, will ignore the NEXT statement."},
     {1}},
    {"statements that do not fit the block",
     {partHeader, "END", "FALLBACK", "NEXT", "NEXT", tri, "START", "FALLBACK", "START", "NEXT", "FALLBACK", "END"},
     {"warning@2: Unexpected TEXMAP END, ignoring.", "warning@3: Unexpected TEXMAP FALLBACK, ignoring.",
      "warning@5: Unexpected TEXMAP NEXT, ignoring.",
      "warning@5: Expected TEXMAP NEXT follow up geometry, will ignore the NEXT statement.",
      "warning@9: TEXMAP line variant not supported inside fall-back block, ignoring.",
      "warning@10: TEXMAP line variant not supported inside fall-back block, ignoring.",
      "warning@11: Unexpected TEXMAP FALLBACK, ignoring."},
     {1, 2, 3, 4, 8, 9, 10}},
    {"geometry kinds a block cannot take",
     {partHeader, "START", "0 !: 0 remark", texTri, "END"},
     {"warning@3: '!:' content's line type not supported inside texMap block, ignoring."},
     {2}},
};

TEST_F(ProcessingTest, TextureBlocksFollowTheirStatements)
{
    for (const TexMapCase& c : texMapCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> texts;
        for (const std::string& line : c.lines) {
            const bool statement = line == "START" || line == "NEXT" || line == "FALLBACK" || line == "END";
            // Each statement is written as a comment of one line, so the loaded sub-file has as
            // many lines as the case, in the same order. The loop below depends on that when it
            // uses one index for both.
            texts.push_back(statement ? "0 // " + line : line);
        }
        TLDSubFile* sf = process(texts);
        TLDFile* file = sf->file;
        // The load read the statements as comments; they become statements
        // and the lines that load ignored get their fresh state back.
        for (int i = 0; i < sf->lineCount; i++) {
            // The first load saw no statements, so it refused the texture geometry as lying
            // outside a block. Left in place, that state would be counted below as a result of the
            // second pass.
            if (sf->getLine(i)->state == lsIgnored) sf->getLine(i)->state = lsActive;
            const std::string& line = c.lines[i];
            const int kind = line == "START" ? ikTexMapStart
                             : line == "NEXT" ? ikTexMapNext
                             : line == "FALLBACK" ? ikTexMapFallback
                             : line == "END" ? ikTexMapEnd : 0;
            if (!kind) continue;
            // The slot is filled again at once, so the file's list does not keep a pointer to the
            // deleted line. The list covers the whole file, hence the offset by firstLine, while
            // the index set afterwards is the one within the sub-file.
            delete file->lines[sf->firstLine + i];
            file->lines[sf->firstLine + i] = new TTestTexMapLine(file, sf, kind);
            file->lines[sf->firstLine + i]->index = i;
        }
        TRecordingSection section;
        sf->processLines(&section, true);
        EXPECT_EQ(section.entries, c.problems);
        std::vector<int> ignored;
        for (int i = 0; i < sf->lineCount; i++) {
            if (sf->getLine(i)->state == lsIgnored) ignored.push_back(i);
        }
        EXPECT_EQ(ignored, c.ignored);
        // Holds for each case, even for the one whose sole statement is a NEXT that gets dropped:
        // the flag tells that such lines occur, not that one of them took effect.
        EXPECT_TRUE(sf->hasTexMap);
    }
}

TEST_F(ProcessingTest, RenderModeAndLevelFollowTypeAndContent)
{
    for (const ModeCase& c : modeCases) {
        SCOPED_TRACE(c.name);
        TLDSubFile* sf = process(c.lines, c.locationKind);
        EXPECT_EQ(sf->renderMode, c.renderMode);
        EXPECT_EQ(sf->isPartLevel, c.partLevel);
        EXPECT_EQ(upTo(logLevelInfo), c.messages);
        // A sub-file with a mesh of its own stops at sfLoaded, as the mesh still has to be
        // prepared. One rendered by reference needs no such step and is ready at once.
        const bool prepared = c.renderMode == rmPartMesh || c.renderMode == rmSubPartMesh;
        EXPECT_EQ(sf->state, prepared ? sfLoaded : sfReady);
    }
}

TEST_F(ProcessingTest, RunningThePassAgainGivesTheSameResult)
{
    TLDSubFile* sf = process({"0 ~Moved to 3002", "0 !LDRAW_ORG Part", "0 BFC CERTIFY CW", brickRef});
    const int mode = sf->renderMode;
    TLogFileSection section("again", TWideString());
    // The second pass runs over lines that already carry the results of the first. It has to reset
    // what it derives before it starts, or the CERTIFY could be taken for a repeated one and flags
    // could be left over.
    sf->processLines(&section, false);
    EXPECT_EQ(sf->renderMode, mode);
    EXPECT_EQ(sf->bfcStatus, bfcCw);
    EXPECT_TRUE(sf->hasRedirectStatus);
    EXPECT_TRUE(sf->onlyReferences);
}

TEST_F(ProcessingTest, MPDMessagesNameTheSubFileAndCountFileLines)
{
    process({"0 FILE a.ldr", "0 !LDRAW_ORG Model", brickRef, "0 FILE b.ldr", "0 !LDRAW_ORG Model", tri});
    bool found = false;
    for (const TLoadMessage& message : messages) {
        // rfind with position 0 tests whether the text begins with the phrase; it does not search
        // further on. Other messages of the load are skipped here.
        if (message.text.rfind("Subfile is described as a model", 0) != 0) continue;
        EXPECT_EQ(message.subName, "b.ldr");
        found = true;
    }
    // Without this the test would also pass when the message is not logged at all, because the
    // loop would then compare nothing.
    EXPECT_TRUE(found);

    process({"0 FILE a.ldr", "0 !LDRAW_ORG Part", tri, "0 FILE b.ldr", "0 !LDRAW_ORG Part", "0 BFC CERTIFY CCW",
             tri, "0 BFC CERTIFY CCW"});
    EXPECT_EQ(upTo(logLevelError), (std::vector<std::string>{}));
    process({"0 FILE a.ldr", "0 !LDRAW_ORG Part", tri, "0 FILE b.ldr", "0 !LDRAW_ORG Part", tri,
             "0 BFC CERTIFY CCW"});
    EXPECT_EQ(upTo(logLevelError),
              (std::vector<std::string>{"error@7: BFCCertify token after render content, ignoring."}));
}

// Puts an edit manager of its own behind the global editMan for each test. The manager has to be
// declared first: members are destroyed in reverse order, so the override goes before the object
// it points to.
class SessionTest : public ProcessingTest {
protected:
    TEditManager edit;
    vornik::test::TScopedGlobal<TEditManager> useEdit{editMan, &edit};
};

TEST_F(SessionTest, WhichSubFilesWantASession)
{
    EXPECT_TRUE(process({"0 Model", brickRef})->wantsOwnSession(false));
    EXPECT_FALSE(process({"0 !LDRAW_ORG Part", tri})->wantsOwnSession(false));
    // The same model text gets a session or not by its location alone: not in the library and not
    // among the templates, but in a normal place and in lkUsrSrc.
    EXPECT_FALSE(process({"0 Model", brickRef}, lkOffLibParts)->wantsOwnSession(false));
    EXPECT_FALSE(process({"0 Model", brickRef}, lkUsrTemplate)->wantsOwnSession(false));
    EXPECT_TRUE(process({"0 Model", brickRef}, lkUsrSrc)->wantsOwnSession(false));
    TLDSubFile* part = process({"0 FILE a.dat", "0 !LDRAW_ORG Part", tri, "0 FILE b.ldr", brickRef});
    EXPECT_TRUE(part->wantsOwnSession(false));   // any sub-file of an MPD document

    TLDSubFile* colours = process({"0 Model", brickRef});
    // The order of the next calls matters. With false the flag blocks the session and stays. With
    // true the answer is still no, but the flag is cleared on the way, so the next call finds an
    // ordinary model and says yes.
    colours->isLDConfig = true;
    EXPECT_FALSE(colours->wantsOwnSession(false));
    EXPECT_TRUE(colours->isLDConfig);
    EXPECT_FALSE(colours->wantsOwnSession(true));
    EXPECT_FALSE(colours->isLDConfig);
    EXPECT_TRUE(colours->wantsOwnSession(false));
}

TEST_F(SessionTest, AddedSubFilesAreProcessedSettledAndOpened)
{
    TLDSubFile* main = process({"0 FILE a.ldr", brickRef, "0 FILE b.dat", "0 !LDRAW_ORG Part", tri});
    TLDFile* file = main->file;
    TLDSubFile* part = file->subFiles[1];
    // Puts the second block back to the look of one that was just added and not yet processed, as
    // the load has already settled it. Mode and state must both be reset, or the expectations
    // below would hold without the call doing anything.
    part->renderMode = rmUnknown;
    part->state = sfLoading;
    TLogFileSection section("LDraw lines paste", TWideString());
    const size_t before = logText().size();
    file->processAddedSubFiles(file->subFiles.pointers(), 1, &section);
    EXPECT_EQ(part->renderMode, rmPartMesh);
    EXPECT_EQ(part->state, sfLoaded);
    // One session for two sub-files: the block that was there before gets none from this call.
    ASSERT_EQ(edit.sessions.count, 1);
    EXPECT_EQ(part->session, edit.sessions[0]);
    // Opening a session for an added sub-file does not make it the current one, so a paste does
    // not take the user away from what is being edited.
    EXPECT_EQ(edit.curSession, nullptr);
    EXPECT_NE(logText().find("Added 1 subfiles.", before), std::string::npos);
}

TEST_F(ProcessingTest, HeaderGroupDefinitions)
{
    TLDSubFile* sf = process({"0 Model", "0 !VORNIK GROUP_DEF [topLevel=true] [LID=0] [GID=A]",
                              "0 !VORNIK GROUP_DEF [topLevel=false] [LID=1] [GID=B]",
                              "0 !VORNIK GROUP_NXT [ids=0,1] [nrs=1,1]", brickRef});
    TGroupDefList list;
    // With false the list takes all definitions, with true just the top level ones. The list is
    // emptied first: the second call leaves one entry, not three.
    collectGroupDefs(sf, list, false);
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(list.indexOfLid(1), 1);
    // The global id is compared as a number. Its digits run from 0 to 9 and then from A, so "A" is
    // 10 and "B" is 11. The result is the position in the list, not the local id, even though both
    // are 1 here.
    EXPECT_EQ(list.indexOfGid(11), 1);   // "B" in base 62
    collectGroupDefs(sf, list, true);
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list[0], sf->getLine(1));

    // A top level definition keeps its name, centre and layers; the others
    // write only their ids.
    auto* definition = static_cast<TVNKGroupDefMetaLine*>(sf->getLine(1));
    // Layer n is kept as bit n - 1, so 2 and 5 give 2 + 16 = 18. The space before the 5 does no
    // harm, while "x" is no number and 40 lies outside the range; both are dropped and do not come
    // back when the line is written.
    TWideString rest("[topLevel=true] [LID=3] [GID=A] [name=Wheels] [center=1.5 2 -3] [layers=2, 5,x,40]");
    definition->parseText(rest, false, nullptr);
    EXPECT_EQ(definition->layers, (1u << 1) | (1u << 4));
    TWideString text;
    definition->writeLineText(text, true, true);
    EXPECT_EQ(text, TWideString("0 !VORNIK GROUP_DEF [topLevel=true] [LID=3] [GID=A] [name=Wheels] "
                                "[center=1.5 2 -3] [layers=2,5]"));
    // Name, centre and layers are still set in the object; the flag alone decides that they are
    // not written.
    definition->topLevel = false;
    definition->writeLineText(text, true, true);
    EXPECT_EQ(text, TWideString("0 !VORNIK GROUP_DEF [topLevel=false] [LID=3] [GID=A]"));

    TItemGroup group;
    // A group is found by the pointer its definition holds, not by an id. As long as no definition
    // points to it the result is null, which callers have to expect.
    EXPECT_EQ(findGroupDefOf(sf, &group), nullptr);
    static_cast<TVNKGroupDefMetaLine*>(sf->getLine(2))->group = &group;
    EXPECT_EQ(findGroupDefOf(sf, &group), sf->getLine(2));
}

}  // namespace
