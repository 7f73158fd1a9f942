// The library manager's resolution of reference names and the inherited colour.
#include <gtest/gtest.h>

#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"

namespace {

TLDFile* openFile(TLDLibraryManager& manager, const char* libName)
{
    auto* file = new TLDFile(TWideString(libName), TWideString(libName), lkOffLibParts, skPart, false);
    file->finishLoad();
    manager.addOpenFile(file);
    return file;
}

TEST(LDLibraryManager, ResolvesSubModelsOpenFilesAndMissingNames)
{
    TLDLibraryManager manager;
    TLDFile* part = openFile(manager, "parts/3001.dat");

    TLDFile model(TWideString("/models/car.mpd"), TWideString(), lkNormal, skModel, true);
    model.isMPD = true;
    TLDSubFile* main = model.subFiles[0];
    TLDSubFile* wheel = model.addSubFile(TWideString("Wheel.ldr"));

    TWideString resolved;
    EXPECT_EQ(manager.getSubFile(TWideString("wheel.LDR"), TWideString(), main, resolved), wheel);
    EXPECT_EQ(resolved, TWideString("Wheel.ldr"));
    EXPECT_EQ(manager.getSubFile(TWideString("PARTS\\3001.DAT"), TWideString(), main, resolved),
              part->subFiles[0]);
    EXPECT_EQ(resolved, TWideString("parts/3001.dat"));

    TLDSubFile* missing = manager.getSubFile(TWideString("nosuch.dat"), TWideString(), main, resolved);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->state, sfMissing);
    EXPECT_EQ(resolved, TWideString("nosuch.dat"));
    // the placeholder is registered: the same name gives the same sub-file
    EXPECT_EQ(manager.findFile(TWideString("NoSuch.dat"), false), missing);
    EXPECT_EQ(manager.getRefSubFile(TWideString("nosuch.dat"), nullptr, nullptr), missing);
    EXPECT_EQ(manager.openFiles.count, 2);
}

TEST(LDLibraryManager, InheritedColourIsTheRecordOfCode16)
{
    TLDLibraryManager manager;
    TLDrawColor* inherited = manager.getInheritedColor();
    ASSERT_NE(inherited, nullptr);
    EXPECT_EQ(inherited->code, 16u);
    EXPECT_EQ(manager.getInheritedColor(), inherited);
}

}  // namespace
