// The document model: how files and their main sub-files come to exist and
// settle, sub-file names, the classification of sub-files, the change flags
// and the library's reaction to changed metas, the header line cache, the
// BUFEXCHG visibility and the walks done while loading.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>

#include "base/event_hub.h"
#include "base/event_listener.h"
#include "base/log_file_section.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/vnk_group_nxt_meta_line.h"
#include "flex/path.h"
#include "ldraw/documents/sub_file_event.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/ld_shadow_offset_meta_line.h"
#include "ldraw/lines/parse_log_capture.h"
#include "library/ld_avatar_list.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"
#include "ldraw/documents/memory_document.h"
#include "support/scoped_global.h"
#include "ldraw/documents/sample_lines.h"

namespace {

using vornik::test::tri;
using vornik::test::buildDocument;
using vornik::test::textsOf;
using Lines = std::vector<std::string>;

// Puts the shadow marker in front of the sub-file line at the index.
TLDLine* insertShadowMarker(TLDFile& file, TLDSubFile* subFile, int index)
{
    auto* marker = new TLDShadowOffsetMetaLine(&file, TWideString(), subFile);
    file.insertLine(marker, index, false);
    file.shadowMarker = marker;
    return marker;
}

// ---- how files come to exist ----

TEST(LDFile, NewFilesPlaceholdersAndFilesToLoad)
{
    // The last argument tells a new file from one that is still to be read. With true the file
    // counts as loaded, changed and due for saving at once; with false, as for toLoad below, its
    // sub-file waits in sfLoading.
    TLDFile fresh(TWideString("/models/new.ldr"), TWideString(), lkNormal, skPart, true);
    EXPECT_EQ(fresh.folder.toUTF8(), "/models/");
    EXPECT_EQ(fresh.fileName.toUTF8(), "new.ldr");
    EXPECT_TRUE(fresh.loaded && fresh.mainChanged && fresh.needsSave);
    ASSERT_EQ(fresh.subFiles.count, 1);
    TLDSubFile* main = fresh.subFiles[0];
    EXPECT_EQ(main->state, sfReady);
    EXPECT_EQ(main->renderMode, rmRefs);
    EXPECT_TRUE(main->isPartLevel);
    EXPECT_FALSE(main->isNew);   // it has a name
    // A file without lines has no first line, which is written as -1 because 0 would be a valid
    // index.
    EXPECT_EQ(main->firstLine, -1);
    EXPECT_EQ(main->name.toUTF8(), "new.ldr");
    EXPECT_EQ(main->fullName.toUTF8(), "/models/new.ldr");
    // Without a path there is no name, and that alone makes the main sub-file isNew. The temporary
    // file lives until the end of the statement, long enough to read its sub-file.
    EXPECT_TRUE(TLDFile(TWideString(), TWideString(), lkNormal, skModel, true).subFiles[0]->isNew);

    // A placeholder stands in for a name that has no file. It reports loaded and readOk although
    // nothing was read, so neither flag reveals it; the sfMissing state of its sub-file and
    // isPlaceholder do.
    TLDFile placeholder(TWideString("parts/nosuch.dat"), skUnknown);
    EXPECT_EQ(placeholder.fileName.toUTF8(), "parts/nosuch.dat");   // not split
    EXPECT_TRUE(placeholder.isPlaceholder && placeholder.loaded && placeholder.readOk);
    EXPECT_EQ(placeholder.subFiles[0]->state, sfMissing);
    EXPECT_EQ(placeholder.subFiles[0]->getSubstituteRenderData(), 2);

    // Path and library name are given separately. The library name is kept here because the
    // location is lkOffLibParts; the same kind of call with lkNormal, at the end of this test,
    // drops it.
    TLDFile toLoad(TWideString("/lib/parts/3001.dat"), TWideString("3001.dat"), lkOffLibParts, skModel, false);
    EXPECT_FALSE(toLoad.loaded);
    EXPECT_EQ(toLoad.libName.toUTF8(), "3001.dat");
    EXPECT_EQ(toLoad.subFiles[0]->state, sfLoading);
    EXPECT_TRUE(toLoad.isBusy());
    EXPECT_EQ(TLDFile(TWideString("/m/x.ldr"), TWideString("x.ldr"), lkNormal, skModel, false).libName.toUTF8(),
              "");   // only library locations keep a library name
}

TEST(LDFile, FinishedLoadsSettleTheStates)
{
    // Each row sets what a load leaves behind and lets finishLoad pick the state. A failed read
    // ends in sfReadFail although a mesh was asked for, a header-only file is ready because no
    // mesh will be prepared, and of the full loads only the two mesh modes stop at sfLoaded.
    struct Case {
        const char* name;
        bool readOk;
        bool headerOnly;
        int renderMode;
        int state;
    } cases[] = {
        {"read failure", false, false, rmPartMesh, sfReadFail},
        {"header only", true, true, rmPartMesh, sfReady},
        {"part mesh to prepare", true, false, rmPartMesh, sfLoaded},
        {"sub-part mesh to prepare", true, false, rmSubPartMesh, sfLoaded},
        {"drawn through references", true, false, rmRefs, sfReady},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLDFile file(TWideString("/m/x.dat"), TWideString(), lkNormal, skModel, false, c.headerOnly);
        // The read result and the render mode have to be set before finishLoad, which derives the
        // state from them in that one call.
        file.readOk = c.readOk;
        file.subFiles[0]->renderMode = c.renderMode;
        file.finishLoad();
        EXPECT_TRUE(file.loaded);
        EXPECT_EQ(file.subFiles[0]->state, c.state);
        // Not busy does not mean ready: sfLoaded, where the mesh is still to be prepared, and
        // sfReadFail count as not busy too.
        EXPECT_FALSE(file.isBusy());
    }

    TLDFile file(TWideString("/m/x.dat"), TWideString(), lkNormal, skModel, false);
    TLDSubFile* main = file.subFiles[0];
    // The state is set by hand, as no preparation runs in this test. setPrepResult then turns the
    // outcome into a state, and a later success replaces an earlier failure.
    main->state = sfPrepping;
    EXPECT_TRUE(file.isBusy());
    main->setPrepResult(false);
    EXPECT_EQ(main->state, sfPrepFailed);
    main->setPrepResult(true);
    EXPECT_EQ(main->state, sfReady);
    EXPECT_TRUE(main->prepOk);
}

TEST(LDSubFile, SubstituteMeshes)
{
    // The result is the number of a substitute mesh, or -1 when none is to be used. A ready
    // sub-file whose dependencies are not in order still gets substitute 1, the same as one that
    // is loaded or being prepared.
    struct Case {
        int state;
        bool dependenciesOk;
        int substitute;
    } cases[] = {{sfLoading, true, 0},   {sfLoaded, true, 1},   {sfPrepping, true, 1}, {sfPrepFailed, true, 4},
                 {sfReadFail, true, 3},  {sfMissing, true, 2},  {sfReady, true, -1},   {sfReady, false, 1},
                 {7, true, -1}};
    for (const Case& c : cases) {
        // The sub-file is made without a file, so the choice can rest on nothing but its own
        // fields, here the state and dependenciesOk.
        TLDSubFile subFile(nullptr, false, c.state, skModel, rmRefs, nullptr);
        subFile.dependenciesOk = c.dependenciesOk;
        EXPECT_EQ(subFile.getSubstituteRenderData(), c.substitute) << c.state << " " << c.dependenciesOk;
    }
}

// ---- names ----

TEST(LDFile, SubFileNames)
{
    auto file = buildDocument({{"0 FILE car.ldr", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 wheel.ldr"}, {"0 FILE wheel.ldr"}},
                              "/models/car.mpd");
    TLDSubFile* car = file->subFiles[0];
    TLDSubFile* wheel = file->subFiles[1];
    // The full name of an embedded block is the path of the document, a question mark and the
    // block name. This keeps blocks of the same name in different documents apart, while filePath
    // stays the same for all blocks of one document.
    EXPECT_EQ(wheel->fullName.toUTF8(), "/models/car.mpd?wheel.ldr");
    EXPECT_EQ(wheel->filePath.toUTF8(), "/models/car.mpd");
    EXPECT_EQ(car->fileName.toUTF8(), "car.mpd");
    // Only the main sub-file carries the name of the file on disk. For an embedded block fileName
    // is empty, so code that needs its document has to go through filePath.
    EXPECT_EQ(wheel->fileName.toUTF8(), "");
    EXPECT_NE(car->fullNameSum, wheel->fullNameSum);
    EXPECT_EQ(getRefNameOf(wheel, car).toUTF8(), "wheel.ldr");

    // findSubFile takes the name by reference and overwrites it with the spelling found in the
    // document, so it needs a variable, and a caller that still wants its own spelling must keep a
    // copy.
    TWideString asked("WHEEL.LDR");
    EXPECT_EQ(file->findSubFile(asked), wheel);
    EXPECT_EQ(asked.toUTF8(), "wheel.ldr");   // the stored spelling
    // The second argument is the sub-file that may hold the name itself. "Wheel.ldr" is taken when
    // car asks, since wheel has it in another case, but free when wheel asks, so a block can
    // change just the case of its own name.
    EXPECT_FALSE(file->isSubFileNameFree(TWideString("Wheel.ldr"), car));
    EXPECT_TRUE(file->isSubFileNameFree(TWideString("Wheel.ldr"), wheel));
    EXPECT_TRUE(file->hasOtherSubFiles(wheel));

    // Only A-Z fold: a name that differs in the case of another letter is another name.
    auto umlauts = buildDocument({{"0 FILE a.ldr"}, {"0 FILE \xc3\xa4.ldr"}});
    // This name differs from that of the second block by case alone, yet the lookup returns null,
    // whereas WHEEL.LDR was found above.
    TWideString capital("\xc3\x84.ldr", true);
    EXPECT_EQ(umlauts->findSubFile(capital), nullptr);

    // Reference names of main sub-files: a path relative to the referring file
    // outside the library, the library name inside it.
    TLDFile nearby(TWideString("/models/sub/door.ldr"), TWideString(), lkNormal, skModel, true);
    // The path is taken from the folder of the referring file: car lies in /models/, so
    // /models/sub/door.ldr becomes sub\door.ldr, with a backslash as the separator. With no
    // referring file there is nothing to be relative to, and the bare file name remains.
    EXPECT_EQ(getRefNameOf(nearby.subFiles[0], car).toUTF8(), "sub\\door.ldr");
    EXPECT_EQ(getRefNameOf(nearby.subFiles[0], nullptr).toUTF8(), "door.ldr");
    TLDFile part(TWideString("/lib/parts/s/3001s01.dat"), TWideString("s\\3001s01.dat"), lkOffLibParts, skPart,
                 false);
    EXPECT_EQ(getRefNameOf(part.subFiles[0], car).toUTF8(), "s\\3001s01.dat");
}

TEST(LDSubFile, RenamingAnMpdBlock)
{
    TEventHub hub;
    // Locals are destroyed in reverse order, so the override of eventHub ends while the hub it
    // points to still exists. Declaring it in front of hub would break that.
    vornik::test::TScopedGlobal useHub(eventHub, &hub);
    struct TRecorder : TEventListener {
        void onEvent(TEvent* event) override { channels.push_back(event->channel); }
        std::vector<int> channels;
    } recorder;
    hub.subscribe(&recorder, hubChannelSubFileRenamed);

    auto file = buildDocument({{"0 FILE a.ldr"}, {"0 FILE wall.ldr", "0 Wall", "0 Name: wall.ldr"}});
    TLDSubFile* wall = file->subFiles[1];
    // With this flag the rename also rewrites the "0 Name:" line and not just the "0 FILE" line
    // that heads the block.
    wall->syncNameLine = true;
    wall->setMPDSubModelFileName(TWideString("wall.ldr"));
    EXPECT_TRUE(recorder.channels.empty());   // the same name: nothing
    wall->setMPDSubModelFileName(TWideString("brick wall.ldr"));
    EXPECT_EQ(wall->name.toUTF8(), "brick wall.ldr");
    // The name with a space goes into both lines without quotes, and the title "0 Wall" stays as
    // it was although it contains the old word.
    EXPECT_EQ(textsOf(wall), (Lines{"0 FILE brick wall.ldr", "0 Wall", "0 Name: brick wall.ldr"}));
    EXPECT_EQ(recorder.channels, std::vector<int>{hubChannelSubFileRenamed});
    EXPECT_TRUE(file->needsSave);
}

// ---- classification ----

TEST(LDSubFile, OfficialUnofficialAndUserModels)
{
    // A type line decides where there is one; otherwise kind and location do. isUnofficial and
    // isOfficialPart are not opposites: a part in lkUnOffLibParts gives true for both, a model in
    // lkUsrTemplate false for both. So neither may be replaced by the negation of the other.
    struct Case {
        const char* name;
        const char* typeLine;   // "" for none
        int location;
        int kind;
        bool unofficial;
        bool officialPart;
        bool userModel;
    } cases[] = {
        {"official part", "0 !LDRAW_ORG Part UPDATE 2004-01", lkOffLibParts, skPart, false, true, false},
        {"unofficial part", "0 !LDRAW_ORG Unofficial_Part", lkNormal, skPart, true, false, false},
        {"model with a type line", "0 !LDRAW_ORG Model", lkNormal, skModel, false, false, true},
        {"part outside the library", "", lkNormal, skPart, true, false, false},
        {"part of the official library", "", lkOffLibParts, skPart, false, true, false},
        {"part of the unofficial library", "", lkUnOffLibParts, skPart, true, true, false},
        {"model in the official library", "", lkOffLibParts, skModel, false, true, false},
        {"model in a template location", "", lkUsrTemplate, skModel, false, false, false},
        {"data", "", lkNormal, skData, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Path and library name are the same in each row, so the differences come from the
        // location, the kind and the type line alone.
        TLDFile file(TWideString("/lib/x.dat"), TWideString("x.dat"), c.location, c.kind, true);
        TLDSubFile* main = file.subFiles[0];
        if (*c.typeLine) {
            TWideString rest;
            // A line is made in two steps: createLineFromText picks the class by the start of the
            // text and returns what is left in rest, then parseText reads that rest. The line is
            // parsed before it is inserted, so the file receives it complete.
            TLDLine* line = createLineFromText(&file, main, TWideString(c.typeLine), rest);
            line->parseText(rest, false, nullptr);
            file.insertLine(line, 0, false);
        }
        EXPECT_EQ(main->isUnofficial(), c.unofficial);
        EXPECT_EQ(main->isOfficialPart(), c.officialPart);
        EXPECT_EQ(main->isUserModel(), c.userModel);
    }
}

TEST(LDSubFile, FileTypesAndNames)
{
    // The folder in the name counts only as long as no type line says otherwise: s\3001s01.dat
    // with a plain title is a subpart, s\x.dat with the type Part is not. The folder must be
    // complete, so px.dat is no primitive. The moved-to title is matched in any case, but not
    // behind a remark sign.
    struct Case {
        const char* fileName;
        const char* header;
        int kind;
        bool subpart;
        bool primitive;
        bool shortcut;
        bool configuration;
        bool movedTo;
    } cases[] = {
        {"s\\3001s01.dat", "0 Brick", skPart, true, false, false, false, false},
        {"S\\3001s01.dat", "0 Brick", skModel, false, false, false, false, false},
        {"p\\box.dat", "0 Box", skPart, false, true, false, false, false},
        {"p\\48\\box.dat", "0 Box", skPart, false, true, false, false, false},
        {"px.dat", "0 Box", skPart, false, false, false, false, false},
        {"s\\x.dat", "0 !LDRAW_ORG Part", skPart, false, false, false, false, false},
        {"x.dat", "0 !LDRAW_ORG Subpart", skPart, true, false, false, false, false},
        {"x.dat", "0 !LDRAW_ORG 48_Primitive", skPart, false, true, false, false, false},
        {"x.dat", "0 !LDRAW_ORG Shortcut", skPart, false, false, true, false, false},
        {"x.ldr", "0 !LDRAW_ORG Configuration", skModel, false, false, false, true, false},
        {"x.dat", "0 ~moved TO 3002", skPart, false, false, false, false, true},
        {"x.dat", "0 // ~Moved to 3002", skPart, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fileName) + " " + c.header);
        TLDFile file(TWideString(c.fileName), TWideString(), lkNormal, c.kind, true);
        TLDSubFile* main = file.subFiles[0];
        TWideString rest;
        TLDLine* line = createLineFromText(&file, main, TWideString(c.header), rest);
        line->parseText(rest, false, nullptr);
        file.insertLine(line, 0, false);
        EXPECT_EQ(main->isSubpart(), c.subpart);
        EXPECT_EQ(main->isPrimitive(), c.primitive);
        EXPECT_EQ(main->isShortcut(), c.shortcut);
        EXPECT_EQ(main->isConfiguration(), c.configuration);
        EXPECT_EQ(main->isMovedTo(), c.movedTo);
    }
}

TEST(LDSubFile, EditabilityAndLevels)
{
    TEditManager manager;
    // The override is held by pointer so that reset() can end it in the middle of the test. The
    // path and spring files below are made after that, without this manager.
    auto useManager = std::make_unique<vornik::test::TScopedGlobal<TEditManager>>(editMan, &manager);
    // A part needs part editing switched on and must not sit in an MPD document. A missing model
    // is editable only while a session holds it, and data is not editable in its ready state.
    struct Case {
        const char* name;
        int kind;
        int state;
        bool session;
        bool allowPartEdit;
        bool mpd;
        bool editable;
    } cases[] = {
        {"model", skModel, sfReady, false, false, false, true},
        {"missing model", skModel, sfMissing, false, false, false, false},
        {"missing but held by a session", skModel, sfMissing, true, false, false, true},
        {"path", skPath, sfReady, false, false, false, true},
        {"data", skData, sfReady, false, false, false, false},
        {"part", skPart, sfReady, false, false, false, false},
        {"part, part editing on", skPart, sfReady, false, true, false, true},
        {"part of an MPD document, part editing on", skPart, sfReady, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLDFile file(TWideString("/m/x.ldr"), TWideString(), lkNormal, c.kind, true);
        TLDSubFile* main = file.subFiles[0];
        // The constructor has already settled the state of a new file, so the state of the row has
        // to be set after it.
        main->state = c.state;
        file.isMPD = c.mpd;
        manager.allowPartEdit = c.allowPartEdit;
        // Creating a session does not attach it to the sub-file. Rows without a session still have
        // this object, and their edit level is slNone because main->session is left unset.
        TEditManagerSession session(main);
        if (c.session) main->session = &session;
        EXPECT_EQ(main->isEditable(), c.editable);
        EXPECT_EQ(main->getSessionEditLevel(), c.session ? main->getLevel() : slNone);
    }
    useManager.reset();

    TLDFile path(TWideString("/m/hose.dat"), TWideString(), lkNormal, skPath, true);
    EXPECT_EQ(path.subFiles[0]->getLevel(), slPath);
    // A path has render data from the start, although the file holds no lines yet.
    EXPECT_NE(path.subFiles[0]->renderData, nullptr);
    TLDFile spring(TWideString("/m/spring.dat"), TWideString(), lkNormal, skSpring, true);
    EXPECT_EQ(spring.subFiles[0]->getLevel(), slSpring);
    // Springs use 8 decimals whichever way the flag is set.
    EXPECT_EQ(spring.subFiles[0]->getDecimalCount(true), 8);
    EXPECT_EQ(spring.subFiles[0]->getDecimalCount(false), 8);
}

// ---- change flags ----

class LibraryFixture : public ::testing::Test {
protected:
    // The manager is declared before the override, as members are built in this order and
    // destroyed in the reverse one; libMan thus points to a living manager for the whole test.
    TLDLibraryManager manager;
    vornik::test::TScopedGlobal<TLDLibraryManager> useManager{libMan, &manager};
};

TEST_F(LibraryFixture, ChangedMetasRefreshTheLibrary)
{
    auto file = buildDocument({{"0 BUFEXCHG A STORE", "0 !COLOUR Black CODE 0 VALUE #05131D EDGE #595959",
                                "0 !AVATAR CATEGORY \"Brick\"", "0 !PREVIEW 16 0 0 0 1 0 0 0 1 0 0 0 1"}});
    TLDSubFile* sub = file->subFiles[0];
    sub->getLine(0)->markChanged();
    EXPECT_EQ(manager.fileUpdates.count, 1);
    sub->getLine(0)->markChanged();
    EXPECT_EQ(manager.fileUpdates.count, 1);   // queued once

    // Both reactions are brought to a known start, materials not pending and an avatar list
    // present, so that it shows which line sets the flag and which one drops the list.
    manager.materialsPending = false;
    manager.avatars = std::make_unique<TLDAvatarList>();
    sub->getLine(1)->markChanged();   // not a gathered colour file
    sub->getLine(2)->markChanged();
    EXPECT_FALSE(manager.materialsPending);
    EXPECT_NE(manager.avatars, nullptr);
    manager.ldConfigSubFiles = std::make_unique<TGrowArray<TLDSubFile*>>();
    // Colour and avatar lines matter to the library only in sub-files on this list. The same two
    // lines marked above had no effect, and from here on they do.
    manager.ldConfigSubFiles->add(sub);
    sub->getLine(1)->markChanged();
    EXPECT_TRUE(manager.materialsPending);
    EXPECT_NE(manager.avatars, nullptr);   // colour lines leave the avatars alone
    sub->getLine(2)->markChanged();
    EXPECT_EQ(manager.avatars, nullptr);

    // The count is compared with its value just before, since the changes above may already have
    // moved it.
    const int before = manager.changeCount;
    sub->getLine(3)->markChanged();
    EXPECT_EQ(manager.changeCount, before + 1);
}

TEST(LDFile, ChangeFlags)
{
    auto file = buildDocument({{"0 // a", "0 // b", "0 // s"}});
    TLDSubFile* main = file->subFiles[0];
    insertShadowMarker(*file, main, 2);
    // The flag is lowered after the marker went in, so that it can only be the correction below
    // that raises it. With the marker the lines are a, b, marker, s at 0 to 3.
    file->mainChanged = false;
    // mainChanged and needsSave are separate: a corrected line marks the content as changed but
    // gives no reason to save, while an edit raises needsSave too.
    main->getLine(0)->markCorrected(true, lcMetaForm);
    EXPECT_TRUE(file->mainChanged);
    EXPECT_FALSE(file->shadowChanged);
    EXPECT_FALSE(file->needsSave);   // a correction is no edit
    // The line lies behind the marker, so the change is booked on the shadow area.
    main->getLine(3)->markChanged();
    EXPECT_TRUE(file->shadowChanged);
    EXPECT_TRUE(file->needsSave);
    file->commitSave();
    EXPECT_FALSE(file->mainChanged || file->shadowChanged || file->needsSave);
    // Without a line the area cannot be told, and the change is booked on the main area.
    file->markLineChanged(nullptr);
    EXPECT_TRUE(file->mainChanged && file->needsSave);

    // The shadow content is taken out by marking its lines removed.
    file->clearShadowContent();
    // The removed line keeps its place in the list, which is why index 3 still reaches it. Code
    // that walks the lines therefore has to look at the state.
    EXPECT_EQ(main->getLine(3)->state, lsRemoved);
    EXPECT_EQ(main->getLine(1)->state, lsActive);
    EXPECT_EQ(main->getShadowLineCount(), 1);
}

TEST(LDFile, ChangesOnDisk)
{
    vornik::test::TempDir dir;
    const auto path = dir / "model.ldr";
    // The stream is a temporary, so the text is written out and the stream closed at the end of
    // this statement, before the time of the file is read.
    std::ofstream(path) << "0 Model\r\n";
    TLDFile file(TWideString(path.string(), true), TWideString(), lkNormal, skModel, false);
    EXPECT_FALSE(file.isChangedOnDisk(true, true));   // not loaded yet
    file.finishLoad();
    // This notes the state on disk that later checks compare with. It comes after finishLoad,
    // because a file that is not loaded reports no change whatever the disk holds.
    file.updateFileStamps();
    EXPECT_FALSE(file.isChangedOnDisk(true, true));
    // Moving the time by an hour leaves the content alone, so the change is seen by the time
    // stamp, and the test need not wait for the clock of the file system to tick.
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::hours(1));
    // The first flag is the one that covers this file: with it the later time is reported, with
    // the second flag alone it goes unnoticed.
    EXPECT_TRUE(file.isChangedOnDisk(true, false));
    EXPECT_FALSE(file.isChangedOnDisk(false, true));

    // A file without a path has nothing on disk to compare with.
    TLDFile unnamed(TWideString(), TWideString(), lkNormal, skModel, true);
    EXPECT_FALSE(unnamed.isChangedOnDisk(true, true));
}

// ---- header line cache ----

TEST(LDSubFileHeaderInfo, Description)
{
    // The description is the first plain comment, and only FILE, Name:, STEP and empty lines are
    // shown to be passed over on the way to it. A remark, a reference or another meta ends the
    // search, so a comment further down is not taken instead.
    struct Case {
        const char* name;
        Lines lines;
        int description;   // index, -1 for none
    } cases[] = {
        {"after FILE and Name:", {"0 FILE a.ldr", "0 Name: a.ldr", "0 Brick"}, 2},
        {"a remark is no description", {"0 FILE a.ldr", "0 Name: a.ldr", "0 // remark", "0 Brick"}, -1},
        {"a STEP and an empty line before it", {"0 STEP", "", "0 Brick"}, 2},
        {"a reference before it", {"1 16 0 0 0 1 0 0 0 1 0 0 0 1 x.dat", "0 Brick"}, -1},
        {"an unlisted meta before it", {"0 BFC INVERTNEXT", "0 Brick"}, -1},
        {"only the first comment", {"0 Brick", "0 Plate"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto file = buildDocument({c.lines});
        TLDSubFile* main = file->subFiles[0];
        // Pointers are compared: a slot refers to the very line of the sub-file.
        EXPECT_EQ(main->headerInfo.get(hsDescription), c.description < 0 ? nullptr : main->getLine(c.description));
    }
}

TEST(LDSubFileHeaderInfo, SlotsOfBothAreas)
{
    auto file = buildDocument({{"0 Brick", "0 Name: 3001.dat", "0 Author: A", "0 !HELP one", "0 !HELP two",
                                "0 !HELP three", "0 !KEYWORDS a", "0 !KEYWORDS b", "0 !HISTORY 2001-01-01 [a] one",
                                "0 !HISTORY 2002-01-01 [a] two", "0 STEP", tri, "0 Shadow remark",
                                "0 Author: B", "0 !HISTORY 2003-01-01 [b] shadow", "0 Name: other", "0 STEP"}});
    TLDSubFile* main = file->subFiles[0];
    TLDLine* marker = insertShadowMarker(*file, main, 12);
    TLDSubFileHeaderInfo& info = main->headerInfo;
    // Kinds that may repeat have a first and a last slot: the three !HELP lines give 3 and 5, and
    // the single shadow !HISTORY fills both slots with 15. Lines behind the marker leave the main
    // slots alone, so hsName stays at 1 and hsAuthor at 2.
    struct Case {
        int slot;
        int line;   // -1 for none
    } cases[] = {
        {hsDescription, 0},        {hsName, 1},               {hsAuthor, 2},
        {hsHelpFirst, 3},          {hsHelpLast, 5},           {hsKeywordsFirst, 6},
        {hsKeywordsLast, 7},       {hsHistoryFirst, 8},       {hsHistoryLast, 9},
        {hsShadowDescription, 13}, {hsShadowAuthor, 14},      {hsShadowHistoryFirst, 15},
        {hsShadowHistoryLast, 15}, {hsFileType, -1},          {hsLicense, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(info.get(c.slot), c.line < 0 ? nullptr : main->getLine(c.line)) << "slot " << c.slot;
    }
    EXPECT_EQ(info.getSteps().count(), 2);   // both areas

    // For a header line that does not exist yet, the anchor is the line it should follow, found
    // from the slots that come before it in the header order.
    EXPECT_EQ(info.getInsertAnchor(hsLicense), main->getLine(2));          // behind "Author:"
    EXPECT_EQ(info.getInsertAnchor(hsShadowLicense), main->getLine(14));   // behind the shadow "Author:"
    // This slot is anchored at the marker itself, in front of the shadow description and author.
    EXPECT_EQ(info.getInsertAnchor(hsScript), marker);

    auto bare = buildDocument({{tri}});
    TLDSubFile* plain = bare->subFiles[0];
    // With no header line at all the anchor is null, so callers must be ready for it. In the
    // shadow area the marker serves as the last resort, as the next lines show.
    EXPECT_EQ(plain->headerInfo.getInsertAnchor(hsLicense), nullptr);
    insertShadowMarker(*bare, plain, 1);
    EXPECT_EQ(plain->headerInfo.getInsertAnchor(hsShadowLicense), bare->shadowMarker);

    auto small = buildDocument({{"0 Brick", "0 Name: 3001.dat", tri}});
    // Without an author line the search goes back one more step, to the "0 Name:" line.
    EXPECT_EQ(small->subFiles[0]->headerInfo.getInsertAnchor(hsLicense), small->subFiles[0]->getLine(1));
}

TEST(LDSubFileHeaderInfo, RebuiltAfterChangesNotWhileLoading)
{
    auto file = buildDocument({{"0 Brick", "0 Author: A"}});
    TLDSubFile* main = file->subFiles[0];
    TLDSubFileHeaderInfo& info = main->headerInfo;
    ASSERT_EQ(info.get(hsAuthor), main->getLine(1));
    // The stamp is raised when the cache is invalidated, not when it is rebuilt. Whoever keeps the
    // stamp can compare it later to learn whether lines found earlier still hold.
    const int stamp = info.changeStamp;
    main->getLine(1)->setRemoved(true, true, false);
    EXPECT_TRUE(info.dirty);
    EXPECT_EQ(info.changeStamp, stamp + 1);
    // This request rebuilds the slots, and the removed line no longer counts.
    EXPECT_EQ(info.get(hsAuthor), nullptr);

    // While the sub-file is loading, a request gets null, even for a description that is already
    // there, and builds nothing. A cache built from half the lines would otherwise pass for
    // complete.
    main->state = sfLoading;
    info.markDirty();
    EXPECT_EQ(info.get(hsDescription), nullptr);
    EXPECT_TRUE(info.dirty);   // stays dirty until the load is done
    main->state = sfReady;
    EXPECT_EQ(info.get(hsDescription), main->getLine(0));
}

// ---- visibility and walks ----

TEST(LDSubFile, BufferExchangeVisibility)
{
    const Lines content = {"0 // a",          "0 BUFEXCHG A STORE",    "0 // hidden", "0 STEP",
                           "0 // hidden too", "0 BUFEXCHG A RETRIEVE", "0 // after",  "0 STEP"};
    struct Case {
        const char* name;
        int stepLine;   // -1 for none
        bool apply;
        std::vector<int> bits;
    } cases[] = {
        {"whole model", -1, true, {3, 3, 0, 3, 0, 3, 3, 3}},
        {"current step behind the RETRIEVE", 7, true, {3, 3, 0, 3, 0, 3, 3, 3}},
        {"current step in front of the RETRIEVE", 3, true, {3, 3, 2, 3, 2, 3, 3, 3}},
        {"not applied", -1, false, {3, 3, 3, 3, 3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEventHub hub;
        vornik::test::TScopedGlobal useHub(eventHub, &hub);
        struct TRecorder : TEventListener {
            void onEvent(TEvent* event) override
            {
                // Events of another class on this channel are passed over.
                if (auto* ev = dynamic_cast<TSubFileEvent*>(event)) subFiles.push_back(ev->subFile);
            }
            std::vector<TLDSubFile*> subFiles;
        } recorder;
        hub.subscribe(&recorder, hubChannelRenderDataChanged);
        auto file = buildDocument({content});
        TLDSubFile* main = file->subFiles[0];
        main->updateBufExchgVisibility(c.stepLine < 0 ? nullptr : main->getLine(c.stepLine), c.apply, true);
        std::vector<int> bits;
        for (int i = 0; i < main->lineCount; i++) bits.push_back(main->getLine(i)->showFlags);
        EXPECT_EQ(bits, c.bits);
        // The sub-file is known to have a RETRIEVE even when the exchange is not applied.
        EXPECT_TRUE(main->hasBufExchgRetrieve);
        // All eight lines start at 3, so an event is due only if some line ends up different, and
        // then one for the sub-file, not one per hidden line.
        const bool changed = c.bits != std::vector<int>(8, 3);
        EXPECT_EQ(recorder.subFiles, changed ? std::vector<TLDSubFile*>{main} : std::vector<TLDSubFile*>{});
    }
}

TEST(LDSubFile, StepVisibilityFollowsTheSessionsStep)
{
    const Lines content = {"0 // a",          "0 BUFEXCHG A STORE",    "0 // hidden", "0 STEP",
                           "0 // hidden too", "0 BUFEXCHG A RETRIEVE", "0 // after",  "0 STEP"};
    struct Case {
        const char* name;
        bool session;
        bool showSteps;
        int curStep;
        std::vector<int> bits;
        int curStepAfter;
    } cases[] = {
        {"no session", false, false, 0, {3, 3, 3, 3, 3, 3, 3, 3}, 0},
        {"steps not shown", true, false, 1, {3, 3, 3, 3, 3, 3, 3, 3}, 1},
        {"first step, in front of the RETRIEVE", true, true, 1, {3, 3, 2, 3, 2, 3, 3, 3}, 1},
        {"second step, behind the RETRIEVE", true, true, 2, {3, 3, 0, 3, 0, 3, 3, 3}, 2},
        {"step not computed yet: the last one", true, true, 0, {3, 3, 0, 3, 0, 3, 3, 3}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto file = buildDocument({content});
        TLDSubFile* main = file->subFiles[0];
        TEditManagerSession session(main);
        session.showSteps = c.showSteps;
        session.curStep = c.curStep;
        if (c.session) main->session = &session;
        main->refreshStepVisibility();
        std::vector<int> bits;
        for (int i = 0; i < main->lineCount; i++) bits.push_back(main->getLine(i)->showFlags);
        EXPECT_EQ(bits, c.bits);
        EXPECT_EQ(session.curStep, c.curStepAfter);
        // The session is declared after the file and is destroyed first, so the pointer has to be
        // cleared before the sub-file goes.
        main->session = nullptr;
    }
}

TEST(LDSubFile, GeometryCountFollowsReferences)
{
    // In the second quad the second and third corners are both (1, 0, 0), so it is counted as a
    // triangle.
    auto file = buildDocument({{tri, "4 16 0 0 0 1 0 0 1 1 0 0 1 0", "4 16 0 0 0 1 0 0 1 0 0 0 1 0",
                                "2 24 0 0 0 1 0 0", "5 24 0 0 0 1 0 0 0 1 0 0 -1 0",
                                "1 16 0 0 0 1 0 0 0 1 0 0 0 1 sub.ldr", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 sub.ldr"},
                               {"0 FILE sub.ldr", tri, "2 24 0 0 0 1 0 0"}});
    TLDSubFile* main = file->subFiles[0];
    main->getLine(5)->setRefSubFile(file->subFiles[1]);
    main->getLine(6)->setRefSubFile(file->subFiles[1]);
    // A removed reference adds nothing. Otherwise sub.ldr would count twice and give 4 triangles
    // and 3 edges.
    main->getLine(6)->state = lsRemoved;
    int triangles = 0, quads = 0, edges = 0, condLines = 0;
    main->countGeometry(triangles, quads, edges, condLines);
    EXPECT_EQ(triangles, 3);   // one of its own, the degraded quad, one through the reference
    EXPECT_EQ(quads, 1);
    EXPECT_EQ(edges, 2);
    EXPECT_EQ(condLines, 1);
}

TEST(LDSubFile, GeometryCountsSharedSubFilesPerUseAndEndsCircles)
{
    // 40 levels, each using the next twice: a trillion triangles, counted
    // without walking them and stopped at the largest count.
    constexpr int levels = 40;
    vornik::test::TBlocks blocks;
    for (int k = 0; k < levels; k++) {
        const std::string next = "1 16 0 0 0 1 0 0 0 1 0 0 0 1 s" + std::to_string(k + 1) + ".ldr";
        blocks.push_back({"0 FILE s" + std::to_string(k) + ".ldr", tri, next, next});
    }
    auto doubling = buildDocument(blocks);
    for (int k = 0; k + 1 < levels; k++) {
        for (int line : {2, 3}) doubling->subFiles[k]->getLine(line)->setRefSubFile(doubling->subFiles[k + 1]);
    }
    int triangles = 0, quads = 0, edges = 0, condLines = 0;
    doubling->subFiles[levels - 3]->countGeometry(triangles, quads, edges, condLines);
    EXPECT_EQ(triangles, 7);   // 1 + 2 + 4
    doubling->subFiles[0]->countGeometry(triangles, quads, edges, condLines);
    // The full sum is 2^40 - 1, about 1.1 trillion, against 2147483647 for the largest int, so the
    // count has to stop there instead of wrapping to a wrong or negative number.
    EXPECT_EQ(triangles, std::numeric_limits<int>::max());
    EXPECT_EQ(quads + edges + condLines, 0);

    // a uses b twice, b uses a again: the circle adds nothing.
    auto circle = buildDocument({{"0 FILE a.ldr", tri, "1 16 0 0 0 1 0 0 0 1 0 0 0 1 b.ldr",
                                  "1 16 0 0 0 1 0 0 0 1 0 0 0 1 b.ldr"},
                                 {"0 FILE b.ldr", tri, "1 16 0 0 0 1 0 0 0 1 0 0 0 1 a.ldr"}});
    for (int line : {2, 3}) circle->subFiles[0]->getLine(line)->setRefSubFile(circle->subFiles[1]);
    circle->subFiles[1]->getLine(2)->setRefSubFile(circle->subFiles[0]);
    // The count above left the largest int here, so it starts again from zero.
    triangles = 0;
    circle->subFiles[0]->countGeometry(triangles, quads, edges, condLines);
    // a has one triangle and uses b twice with one each. The way from b back to a is cut off,
    // which makes 1 + 2.
    EXPECT_EQ(triangles, 3);
}

TEST(LDSubFile, GroupMetasMoveInFrontOfTheirLines)
{
    auto file = buildDocument({{"0 // a", "0 // b", "0 // c", "0 // d"}});
    TLDSubFile* main = file->subFiles[0];
    auto* meta = new TVNKGroupNxtMetaLine(file.get(), TWideString(), main);
    auto* orphan = new TVNKGroupNxtMetaLine(file.get(), TWideString(), main);
    file->insertLine(meta, 1, false);
    file->insertLine(orphan, 3, false);
    main->getLine(5)->setGroupNxtMeta(meta);   // "0 // d"
    main->fixGroupNxtPlacement();
    // The meta moved from 1 to 4, right in front of d, which keeps index 5: a, b, orphan, c, meta,
    // d. The orphan stays in the list and is merely marked removed.
    EXPECT_EQ(main->getLine(4), meta);
    EXPECT_EQ(main->getLine(5)->getGroupNxtMeta(), meta);
    EXPECT_EQ(orphan->state, lsRemoved);   // applies to nothing
    EXPECT_EQ(textsOf(main).front(), "0 // a");
}

class ResolvingFixture : public vornik::test::ParseTest {
protected:
    // The manager is not made global here; the test does that itself once the document is built.
    TLDLibraryManager manager;
};

TEST_F(ResolvingFixture, LoadingResolvesReferencesWithFileLineNumbers)
{
    auto file = buildDocument({{"0 FILE main.ldr", "0 // x", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 WALL.ldr"},
                               {"0 FILE wall.ldr", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 main.ldr"}});
    vornik::test::TScopedGlobal useManager(libMan, &manager);
    TLDSubFile* main = file->subFiles[0];
    TLogFileSection section("LDraw file load", TWideString("/models/doc.mpd"));
    main->resolveRefs(&section, true);
    EXPECT_EQ(main->getLine(2)->getRefSubFile(), file->subFiles[1]);
    // The line says WALL.ldr and the block is called wall.ldr, so the reference takes over the
    // stored spelling. That counts as a correction and marks the file as changed.
    EXPECT_EQ(main->getLine(2)->changeState, csCorrected);
    EXPECT_TRUE(file->mainChanged);
    EXPECT_EQ(section.lineNo, 3);
    file->subFiles[1]->resolveRefs(&section, false);
    EXPECT_EQ(section.lineNo, 2);   // counted within the sub-file
    // The two blocks refer to each other. Resolving binds one sub-file at a time and does not
    // descend, so the circle does no harm.
    EXPECT_EQ(file->subFiles[1]->getLine(1)->getRefSubFile(), main);
}

}  // namespace
