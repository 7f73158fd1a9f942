/*
 * Exercises a resizable block of bytes: sizing it, writing into it at an offset, and loading and
 * saving it as a whole file. The tests read its data and size fields directly and pin the rule
 * that an emptied block has a null pointer and size 0. File tests work in a temporary folder of
 * their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/byte_buffer.h"
#include "base/log_main_context.h"
#include "base/logger.h"
#include "base/wide_string.h"
#include "support/byte_files.h"
#include "support/test_data.h"
#include "support/scoped_log.h"
#include "support/wide_text.h"

namespace {

using vornik::test::pathText;
using vornik::test::TempDir;

// Built from pointer and length, so zero bytes inside the block are compared too.
std::string bytesOf(const TByteBuffer& buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer.data), buffer.size);
}

TEST(ByteBuffer, SetSizeAndWriteAt)
{
    TByteBuffer buffer;
    buffer.setSize(4);
    ASSERT_NE(buffer.data, nullptr);
    buffer.writeAt("abcd", 0, 4);
    // Two bytes at offset 1 replace b and c: abcd becomes aXYd.
    buffer.writeAt("XY", 1, 2);
    EXPECT_EQ(bytesOf(buffer), "aXYd");
    // Writes that do not fit inside the block change nothing.
    buffer.writeAt("ZZ", 3, 2);
    buffer.writeAt("ZZ", -1, 2);
    buffer.writeAt("ZZ", 0, 0);
    EXPECT_EQ(bytesOf(buffer), "aXYd");

    // Growing keeps the old bytes; nothing is expected of the two new ones.
    buffer.setSize(6);
    EXPECT_EQ(bytesOf(buffer).substr(0, 4), "aXYd");
    // The copy must keep its 6 bytes when the original is emptied.
    const TByteBuffer copy = buffer;
    buffer.setSize(0);
    EXPECT_EQ(buffer.data, nullptr);
    EXPECT_EQ(buffer.size, 0);
    EXPECT_EQ(copy.size, 6);
    // A negative size counts as 0.
    buffer.setSize(-3);
    EXPECT_EQ(buffer.size, 0);
}

TEST(ByteBuffer, LoadsWholeFiles)
{
    TempDir dir;
    // The length is given because the text starts with a zero byte, where a plain literal would
    // end.
    const std::string bytes("\x00\x01\xFF text\n", 9);
    std::ofstream(dir / "data.bin", std::ios::binary) << bytes;
    std::ofstream(dir / "empty.bin", std::ios::binary);

    TByteBuffer buffer;
    ASSERT_TRUE(buffer.loadFromFile(pathText(dir / "data.bin")));
    EXPECT_EQ(bytesOf(buffer), bytes);
    // A 0-byte file and a missing file both give an empty block and true.
    EXPECT_TRUE(buffer.loadFromFile(pathText(dir / "empty.bin")));
    EXPECT_EQ(buffer.size, 0);
    // Loaded again so that the missing file has old contents to clear.
    ASSERT_TRUE(buffer.loadFromFile(pathText(dir / "data.bin")));
    EXPECT_TRUE(buffer.loadFromFile(pathText(dir / "missing.bin")));
    EXPECT_EQ(buffer.data, nullptr);
}

TEST(ByteBuffer, RefusesFilesTooLargeForTheBlock)
{
    TempDir dir;
    {
        // The log ends with this block, before its file is read back.
        vornik::test::TScopedLog log;
        log.open(pathText(dir / "log.txt"));
        // A sparse file: its size is beyond the limit without using the disk space.
        std::ofstream(dir / "huge.bin", std::ios::binary);
        // 2^31 - 1, the largest signed 32-bit number, is itself refused.
        std::filesystem::resize_file(dir / "huge.bin", 2147483647ull);
        TByteBuffer buffer;
        EXPECT_FALSE(buffer.loadFromFile(pathText(dir / "huge.bin")));
        EXPECT_EQ(buffer.size, 0);
    }
    const std::string log = vornik::test::readBytes(dir / "log.txt");
    EXPECT_NE(log.find("File \"" + (dir / "huge.bin").string() + "\" is too large."), std::string::npos);
}

TEST(ByteBuffer, SavesThroughATemporaryFile)
{
    TempDir dir;
    TByteBuffer buffer;
    buffer.setSize(3);
    buffer.writeAt("new", 0, 3);
    EXPECT_FALSE(buffer.saveToFile(TWideString()));
    // Saving does not create missing folders.
    EXPECT_FALSE(buffer.saveToFile(pathText(dir / "missing" / "x.bin")));
    ASSERT_TRUE(buffer.saveToFile(pathText(dir / "out.bin")));

    TByteBuffer back;
    ASSERT_TRUE(back.loadFromFile(pathText(dir / "out.bin")));
    EXPECT_EQ(bytesOf(back), "new");

    TByteBuffer empty;
    // An empty block replaces the 3 bytes saved before with a 0-byte file.
    ASSERT_TRUE(empty.saveToFile(pathText(dir / "out.bin")));
    EXPECT_EQ(std::filesystem::file_size(dir / "out.bin"), 0u);
}

}  // namespace
