// The name index of a document's sub-files: names that repeat, renames,
// sub-files taken out, and the empty name of sub-files not yet named.
#include <gtest/gtest.h>

#include <memory>

#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "memory_document.h"

namespace {

using namespace vornik::test;

TLDSubFile* find(TLDFile& file, const char* name) { return file.subFiles.find(TWideString(name)); }

TEST(SubFileListTest, RepeatedNamesFindTheFirstInOrderThroughRenamesAndRemovals)
{
    auto file = buildDocument({{"0 FILE main.ldr"}, {"0 FILE a.ldr"}, {"0 FILE A.LDR"}, {"0 FILE a.ldr"}});
    TLDSubFile* first = file->subFiles[1];
    TLDSubFile* second = file->subFiles[2];
    TLDSubFile* third = file->subFiles[3];
    EXPECT_EQ(find(*file, "a.ldr"), first);

    // The first leaves the name: the next in document order takes its place.
    first->setMPDSubModelFileName(TWideString("b.ldr"));
    EXPECT_EQ(find(*file, "a.ldr"), second);
    EXPECT_EQ(find(*file, "B.ldr"), first);

    // Taken out, the second no longer answers; the last holder is found.
    std::unique_ptr<TLDSubFile> taken = file->subFiles.take(second);
    ASSERT_EQ(taken.get(), second);
    EXPECT_EQ(find(*file, "a.ldr"), third);
    EXPECT_EQ(file->subFiles.take(second), nullptr);

    // Its last holder renamed, the name is free; renaming back finds it again.
    third->setMPDSubModelFileName(TWideString("c.ldr"));
    EXPECT_EQ(find(*file, "a.ldr"), nullptr);
    third->setMPDSubModelFileName(TWideString("a.ldr"));
    EXPECT_EQ(find(*file, "a.ldr"), third);
    EXPECT_EQ(find(*file, "c.ldr"), nullptr);
}

TEST(SubFileListTest, SubFilesWithoutANameAreFoundUnderTheEmptyNameInOrder)
{
    auto file = buildDocument({{"0 FILE main.ldr"}, {"1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"}, {"0 FILE x.ldr"}});
    TLDSubFile* unnamed = file->subFiles[1];
    ASSERT_TRUE(unnamed->name.isEmpty());
    EXPECT_EQ(find(*file, ""), unnamed);
    file->addSubFile(TWideString());
    EXPECT_EQ(find(*file, ""), unnamed);
    std::unique_ptr<TLDSubFile> taken = file->subFiles.take(unnamed);
    EXPECT_EQ(find(*file, ""), file->subFiles[file->subFiles.count - 1]);
    EXPECT_EQ(find(*file, "x.ldr"), file->subFiles[1]);
}

}  // namespace
