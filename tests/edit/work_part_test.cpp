// The work part descriptor and what follows the selection: which part or line
// kind a line names, private copies that outlive their line's file, the list of
// distinct parts, insertion points, and the work part, work colour and the
// used parts announced from a session's selection.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/event_hub.h"
#include "base/ini_file.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/insert_pos.h"
#include "edit/work_part.h"
#include "edit/work_part_list.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_line_factory.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"
#include "session_event_recorder.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::TScopedGlobal;
using vornik::test::TSessionEventRecorder;

constexpr int kindRef = 1;
constexpr int kindComment = 7;
constexpr int kindStep = 13;

class WorkPartTest : public ::testing::Test {
protected:
    WorkPartTest()
    {
        model = newFile();
        part = newFile()->subFiles[0];
        otherPart = newFile()->subFiles[0];
    }
    TLDFile* newFile()
    {
        files.push_back(std::make_unique<TLDFile>(TWideString(), TWideString(), lkNormal, skModel, true));
        return files.back().get();
    }
    TLDLine* add(int kind) { return addScratchLine(model, kind); }
    // A reference line of the model to the sub-file, in the colour.
    TLDLine* refTo(TLDSubFile* target, int colour = 4)
    {
        TLDSubFile* subFile = model->subFiles[0];
        TWideString rest;
        TLDLine* line = createLineFromText(model, subFile, TWideString("1 16 0 0 0 1 0 0 0 1 0 0 0 1 x.dat"), rest);
        line->parseText(rest, false, nullptr);
        EXPECT_GE(subFile->addLine(line, -1, false), 0);
        line->setRefSubFile(target);
        line->setColour(library.getColor(colour, true), true);
        return line;
    }

    std::vector<std::unique_ptr<TLDFile>> files;
    TLDLibraryManager library;
    TScopedGlobal<TLDLibraryManager> useLibrary{libMan, &library};
    TEventHub hub;
    TScopedGlobal<TEventHub> useHub{eventHub, &hub};
    TEditManager manager;
    TScopedGlobal<TEditManager> useManager{editMan, &manager};
    TSessionEventRecorder events;
    TLDFile* model = nullptr;
    TLDSubFile* part = nullptr;
    TLDSubFile* otherPart = nullptr;
};

TEST_F(WorkPartTest, ALineNamesItsPartOrItsKind)
{
    TLDLine* ref = refTo(part);
    TLDLine* step = add(kindStep);
    struct Case {
        const char* what;
        TLDLine* line;
        int kind;
        TLDSubFile* subFile;
        TLDLine* template_;
    } const cases[] = {
        {"a reference names its sub-file, not itself", ref, kindRef, part, nullptr},
        {"a meta line is its own template", step, kindStep, nullptr, step},
        {"nothing", nullptr, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TWorkPart descriptor;
        descriptor.setLine(c.line);
        EXPECT_EQ(descriptor.kind, c.kind);
        EXPECT_EQ(descriptor.subFile, c.subFile);
        EXPECT_EQ(descriptor.line, c.template_);
        EXPECT_TRUE(descriptor.matchesLine(c.line));
        EXPECT_EQ(descriptor.isPlaceable(), c.kind == kindRef);
    }
    TWorkPart ofPart;
    ofPart.setSubfile(part);
    TWorkPart ofOther;
    ofOther.setSubfile(otherPart);
    TWorkPart ofStep;
    ofStep.setLine(step);
    TWorkPart otherStep;
    otherStep.setLine(add(kindStep));
    TWorkPart none;
    EXPECT_TRUE(ofPart.matchesLine(ref));
    EXPECT_FALSE(ofOther.matchesLine(ref));
    EXPECT_FALSE(ofStep.matchesLine(ref));
    EXPECT_TRUE(ofStep.equals(&otherStep));   // line kinds match by kind alone
    EXPECT_FALSE(ofPart.equals(&ofOther));
    EXPECT_TRUE(none.equals(nullptr));
    EXPECT_FALSE(ofPart.equals(nullptr));
    EXPECT_TRUE(none.refersToSubfile(nullptr));
    EXPECT_TRUE(ofPart.refersToSubfile(part));
    EXPECT_EQ(ofStep.getMetaTemplate(), step);
    EXPECT_EQ(ofPart.getMetaTemplate(), nullptr);
    TWideString hint;
    EXPECT_TRUE(ofStep.getHint(hint, true));
    EXPECT_EQ(hint.toUTF8(), "invisible part selected, release it anywhere to add it.");
    EXPECT_TRUE(ofStep.getHint(hint, false));
    EXPECT_EQ(hint.toUTF8(), "invisible part selected, click anywhere to add it.");
    EXPECT_FALSE(ofPart.getHint(hint, true));
}

TEST_F(WorkPartTest, APrivateCopyOutlivesTheFileOfItsLine)
{
    TLDFile* templates = newFile();
    TWorkPart original;
    original.setLine(addScratchLine(templates, kindComment));
    TWorkPart copy;
    copy.assignPrivate(&original);
    ASSERT_NE(copy.line, nullptr);
    EXPECT_NE(copy.line, original.line);
    EXPECT_EQ(copy.line->getItemKind(), kindComment);
    files.pop_back();   // the templates file goes
    original.clear();
    EXPECT_EQ(copy.line->getItemKind(), kindComment);

    // Copies of a private descriptor are private too; a plain copy shares.
    TWorkPart second = copy;
    EXPECT_NE(second.line, copy.line);
    EXPECT_NE(second.privateDoc, nullptr);
    copy.setSubfile(part);
    EXPECT_EQ(copy.privateDoc, nullptr);
    EXPECT_EQ(copy.line, nullptr);
    TWorkPart shared;
    shared.assign(&copy);
    EXPECT_EQ(shared.subFile, part);
}

TEST_F(WorkPartTest, TheListHoldsEachPartAndKindOnce)
{
    TWorkPartList list;
    EXPECT_EQ(list.addUnique(refTo(part)), 0);
    EXPECT_EQ(list.addUnique(refTo(part, 1)), -1);
    EXPECT_EQ(list.addUnique(refTo(otherPart)), 1);
    EXPECT_EQ(list.addUnique(add(kindStep)), 2);
    EXPECT_EQ(list.addUnique(add(kindStep)), -1);
    EXPECT_EQ(list.addUnique(add(kindComment)), 3);
    EXPECT_EQ(list.count, 4);
}

TEST_F(WorkPartTest, InsertionPointsBeforeAfterAndInsideALine)
{
    TLDLine* first = add(kindComment);
    TLDLine* ref = refTo(part);
    addScratchLine(part->file, kindComment);
    addScratchLine(part->file, kindComment);
    struct Case {
        const char* what;
        TLDLine* line;
        int where;
        TLDSubFile* subFile;
        int index;
    } const cases[] = {
        {"after a line", first, 1, nullptr, first->index + 1},
        {"before a line", ref, -1, nullptr, ref->index},
        {"at the end of the referenced sub-file", ref, 0, part, part->lineCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TInsertPos position;
        auto* path = new TLinePath();
        path->add(c.line);
        position.setFromPath(path, c.where);
        EXPECT_EQ(position.subFile, c.subFile);
        EXPECT_EQ(position.lineIndex, c.index);
        TInsertPos copy(position);
        EXPECT_NE(copy.path.get(), position.path.get());
        EXPECT_TRUE(copy.path->equals(*position.path));
    }
    TInsertPos none;
    none.setFromPath(nullptr, 1);
    EXPECT_EQ(none.lineIndex, -1);
}

TEST_F(WorkPartTest, TheSelectionLeadsTheWorkPartAndColour)
{
    TEditManagerSession* session = manager.newSession(model->subFiles[0], false);
    TLDLine* red = refTo(part, 4);
    TLDLine* redAgain = refTo(part, 4);
    TLDLine* green = refTo(otherPart, 2);
    const auto select = [&](TLDLine* line) {
        TLinePath path;
        path.add(line);
        session->selection.selectItem(path, nullptr, false, 0, true);
        session->followSelection(true);
    };
    events.clear();
    select(red);
    EXPECT_EQ(manager.workPart.kind, kindRef);
    EXPECT_EQ(manager.workPart.subFile, part);
    EXPECT_EQ(manager.workColor, library.getColor(4, false));
    EXPECT_EQ(session->selParentSubFile, model->subFiles[0]);
    select(redAgain);   // the same part in the same colour: nothing new
    EXPECT_EQ(events.on(hubChannelWorkPart).size(), 1U);
    EXPECT_EQ(events.on(hubChannelWorkColor).size(), 1U);

    manager.workColorAdoptionSuspended = true;
    select(green);
    EXPECT_EQ(manager.workPart.subFile, otherPart);
    EXPECT_EQ(manager.workColor, library.getColor(4, false));
    EXPECT_EQ(events.on(hubChannelWorkPart).size(), 2U);
}

// A first start makes the editor, and reads its settings, before the library
// has read its colours: the work colour still stands, to be defined by them.
TEST_F(WorkPartTest, TheWorkColourStandsBeforeTheLibraryHasReadItsColours)
{
    ASSERT_NE(manager.workColor, nullptr);
    EXPECT_EQ(manager.workColor->code, 0U);
    manager.workColor = library.getColor(4, true);
    TIniFile settings;
    manager.settingsIO(settings, false, false);
    TLDLibraryManager fresh;
    TScopedGlobal<TLDLibraryManager> useFresh{libMan, &fresh};
    manager.settingsIO(settings, true, false);
    ASSERT_NE(manager.workColor, nullptr);
    EXPECT_EQ(manager.workColor, fresh.getColor(4, false));
    manager.workColor = nullptr;
}

TEST_F(WorkPartTest, PlacedLinesAnnounceEachColourOnce)
{
    TEditManagerSession* session = manager.newSession(model->subFiles[0], true);
    TGrowArray<TLDLine*> placed;
    placed.add(refTo(part, 4));
    placed.add(refTo(otherPart, 4));
    placed.add(refTo(part, 2));
    placed.add(add(kindStep));
    events.clear();
    session->reportPlacedLines(placed);
    EXPECT_EQ(events.on(hubChannelPartUsed).size(), 4U);
    EXPECT_EQ(events.on(hubChannelColorUsed).size(), 2U);
}

}  // namespace
