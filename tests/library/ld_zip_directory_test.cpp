// Reading zip archives in memory: the central directory in its forms (Zip64,
// a stub in front, a comment behind, folder attributes) and the data of one
// entry, damaged entries included.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/byte_buffer.h"
#include "library/ld_zip_directory.h"
#include "raw_zip.h"

namespace {

// Enough text that deflating it gives a stream of several blocks' worth of
// back references.
std::string partText()
{
    std::string text = "0 Brick 2 x 4\n0 Name: 3001.dat\n";
    // The running number keeps the 200 lines from being identical. The whole text is 8921 bytes:
    // 31 for the two header lines, 200 times 42, and 490 digits.
    for (int i = 0; i < 200; i++) text += "4 16 " + std::to_string(i) + " 24 -10 40 24 -10 40 24 10 -40 24 10\n";
    return text;
}

std::string extracted(const vornik::test::TArchive& archive, const TLDZipEntry& entry, TLDZipExtract& result)
{
    TByteBuffer data;
    result = extractZipEntry(archive.data(), archive.bytes.size(), entry, data);
    // The string is built with an explicit length, so zero bytes survive. It copies whatever the
    // buffer holds even after a failure, which lets the callers check that a refused entry leaves
    // no partial data.
    return std::string(reinterpret_cast<const char*>(data.data), static_cast<size_t>(data.size));
}

TEST(ZipDirectory, EveryFormOfTheDirectoryGivesTheSameEntries)
{
    const std::string text = partText();
    // The false end record in the comment case is complete: 4 + 16 + 2 = 22 bytes, with a comment
    // length of 0. Yet 300 bytes follow it, so a reader searching from the end has to check the
    // length and not just the signature.
    struct TCase {
        const char* form;
        bool zip64Entries;
        // The options are, in order, the bytes in front, the comment behind and the Zip64 end
        // record. The Zip64 fields of the entries are switched separately by zip64Entries.
        vornik::test::TOptions options;
    } cases[] = {
        {"plain", false, {}},
        {"Zip64 fields and end record", true, {"", "", true}},
        {"self-extracting stub in front", false, {std::string(1000, 'x'), "", false}},
        // A comment holding what looks like an end record with an empty comment.
        {"comment behind", false,
         {"", std::string("PK\x05\x06", 4) + std::string(16, 'f') + std::string(2, '\0') + std::string(300, 'c'),
          false}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.form);
        vornik::test::TArchive archive = vornik::test::build({{"ldraw/parts/3001.dat", text, true, c.zip64Entries},
                                                  {"ldraw/p/empty.dat", "", false, c.zip64Entries},
                                                  {"ldraw/p/4-4cyli.dat", "0 Cylinder 1.0\n", false, c.zip64Entries}},
                                                 c.options);
        std::vector<TLDZipEntry> entries;
        ASSERT_TRUE(readZipDirectory(archive.data(), archive.bytes.size(), entries));
        ASSERT_EQ(entries.size(), 3u);
        EXPECT_EQ(entries[0].rawName, "ldraw/parts/3001.dat");
        // Method 8 is deflate. The size checked next is the uncompressed one, 8921, and not the
        // number of bytes stored in the archive.
        EXPECT_EQ(entries[0].method, 8);
        EXPECT_EQ(entries[0].size, text.size());
        EXPECT_EQ(entries[2].rawName, "ldraw/p/4-4cyli.dat");
        const std::vector<std::string> expected = {text, "", "0 Cylinder 1.0\n"};
        for (size_t i = 0; i < entries.size(); i++) {
            TLDZipExtract result;
            EXPECT_EQ(extracted(archive, entries[i], result), expected[i]) << i;
            // The result is filled by the call in the line above, so the two checks cannot change
            // places. It also tells the empty second entry from a failure, since both give an
            // empty string.
            EXPECT_EQ(result, zxOk) << i;
        }
    }
}

TEST(ZipDirectory, FoldersAreKnownByTheirAttributes)
{
    // The last two values are the attributes and the system that wrote them, 0 for MS-DOS and 3
    // for Unix. MS-DOS marks a folder with 0x10, Unix with the type 040000 in the mode held by the
    // upper 16 bits. The names have no trailing "/", so the attributes alone must decide.
    const vornik::test::TArchive archive = vornik::test::build({{"dos", "", false, false, 0x10, 0},
                                                    {"unix", "", false, false, 040755u << 16, 3},
                                                    // A Unix file whose mode happens to have the MS-DOS bits clear.
                                                    {"file", "x", false, false, 0100644u << 16, 3},
                                                    // The Unix mode means nothing from an MS-DOS system.
                                                    {"dosfile", "x", false, false, 040755u << 16, 0}});
    std::vector<TLDZipEntry> entries;
    ASSERT_TRUE(readZipDirectory(archive.data(), archive.bytes.size(), entries));
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_TRUE(entries[0].isDir);
    EXPECT_TRUE(entries[1].isDir);
    EXPECT_FALSE(entries[2].isDir);
    EXPECT_FALSE(entries[3].isDir);
}

TEST(ZipDirectory, WhatIsNoArchiveIsRefusedAndADamagedDirectoryKeepsWhatCameBefore)
{
    const vornik::test::TArchive good = vornik::test::build({{"a.dat", "a"}, {"b.dat", "b"}});
    // The offsets follow the zip format. Without a comment the end record is 22 bytes long and
    // holds the directory's offset at 16, hence size - 6. Offset 28 of a directory header is the
    // name's length, here set to 65535.
    struct TCase {
        const char* what;
        std::function<void(vornik::test::TArchive&)> damage;
        // Readable and empty are different answers: a lone end record is a valid archive with 0
        // entries. A broken header makes the directory unreadable only if no entry came before it,
        // so breaking the second leaves 1 entry and breaking the first gives false.
        bool readable;
        size_t count;
    } cases[] = {
        {"intact", [](vornik::test::TArchive&) {}, true, 2},
        {"nothing at all", [](vornik::test::TArchive& a) { a.bytes.clear(); }, false, 0},
        {"text", [](vornik::test::TArchive& a) { a.bytes = "this is no archive at all"; }, false, 0},
        {"end record only", [](vornik::test::TArchive& a) { a = vornik::test::build({}); }, true, 0},
        {"directory said to lie behind its end",
         [](vornik::test::TArchive& a) { a.put32(a.bytes.size() - 6, static_cast<uint32_t>(a.bytes.size())); }, false, 0},
        {"second header broken", [](vornik::test::TArchive& a) { a.put32(a.central[1], 0x12345678); }, true, 1},
        {"first header broken", [](vornik::test::TArchive& a) { a.put32(a.central[0], 0x12345678); }, false, 0},
        {"name running past the directory", [](vornik::test::TArchive& a) { a.put16(a.central[1] + 28, 0xFFFF); }, true, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case damages its own copy, so the cases do not depend on their order.
        vornik::test::TArchive archive = good;
        c.damage(archive);
        std::vector<TLDZipEntry> entries;
        EXPECT_EQ(readZipDirectory(archive.data(), archive.bytes.size(), entries), c.readable);
        EXPECT_EQ(entries.size(), c.count);
    }
}

TEST(ZipDirectory, EntriesWhoseDataOrHeadersDisagreeAreRefused)
{
    const std::string text = partText();
    // A damage changes the archive's bytes, after which the entry's record
    // is read again, or changes the record alone.
    using TDamage = std::function<void(vornik::test::TArchive&, TLDZipEntry&)>;
    // The record handed to extractZipEntry was read before the damage. Without reading it again, a
    // changed directory field would not reach the extraction.
    const auto reread = [](vornik::test::TArchive& a, TLDZipEntry& e) {
        std::vector<TLDZipEntry> entries;
        readZipDirectory(a.data(), a.bytes.size(), entries);
        e = entries[0];
    };
    // Adds delta to a 32-bit field of the first entry's directory record and
    // sets the same value in its local header (unless localField is -1).
    const auto shift32 = [reread](int centralField, int localField, int64_t delta) -> TDamage {
        // Everything is captured by value because the returned function runs long after shift32
        // has ended and its parameters are gone.
        return [=](vornik::test::TArchive& a, TLDZipEntry& e) {
            // The sum is formed in 64 bits and then cut to 32, so negative deltas work. For the
            // size near the limit, 8921 + (0x7FFFFFF0 - 8921) gives exactly 0x7FFFFFF0.
            const auto value = static_cast<uint32_t>(a.get32(a.central[0] + centralField) + delta);
            a.put32(a.central[0] + centralField, value);
            // With the same value in both headers they still agree, so the refusal has to come
            // from the data itself. The local header's offset, field 42, exists only in the
            // directory and therefore passes -1.
            if (localField >= 0) a.put32(a.local[0] + localField, value);
            reread(a, e);
        };
    };
    const auto nothing = [](vornik::test::TArchive&, TLDZipEntry&) {};
    struct TCase {
        const char* what;
        bool deflated;
        TDamage damage;
        // Data or headers that contradict each other give zxDamaged. An encrypted entry, an
        // unknown method or a place without a local header gives zxUnsupported.
        TLDZipExtract result;
    } cases[] = {
        {"intact, deflated", true, nothing, zxOk},
        {"intact, stored", false, nothing, zxOk},
        {"declared one byte longer", true, shift32(24, 22, 1), zxDamaged},
        {"declared one byte shorter", true, shift32(24, 22, -1), zxDamaged},
        {"stored, declared one byte longer", false, shift32(24, 22, 1), zxDamaged},
        // Far more than the data holds: the buffer grows only as bytes arrive.
        {"declared size near the limit", true, shift32(24, 22, 0x7FFFFFF0 - static_cast<int64_t>(text.size())),
         zxDamaged},
        {"checksum", true, shift32(16, 14, 1), zxDamaged},
        {"compressed data cut short", true, shift32(20, 18, -20), zxDamaged},
        {"compressed data past the archive's end", true, shift32(20, 18, 1 << 20), zxDamaged},
        {"local header's size alone", true,
         [reread](vornik::test::TArchive& a, TLDZipEntry& e) {
             // The directory keeps the true size of 8921, so the two headers disagree. Without the
             // descriptor flag, a local size that differs is an error even if the data would
             // unpack correctly.
             a.put32(a.local[0] + 22, 7);
             reread(a, e);
         },
         zxDamaged},
        {"local header elsewhere", true, shift32(42, -1, 3), zxUnsupported},
        {"methods differ between the headers", true,
         [reread](vornik::test::TArchive& a, TLDZipEntry& e) {
             a.put16(a.local[0] + 8, 0);
             reread(a, e);
         },
         zxDamaged},
        {"sizes behind the data", true,
         [reread](vornik::test::TArchive& a, TLDZipEntry& e) {
             // The descriptor flag leaves the local fields empty; the directory's count.
             a.put16(a.local[0] + 6, 0x0008);
             // These are the checksum, the compressed size and the size. With the flag set, zeros
             // here must not count as a disagreement with the directory.
             for (int field : {14, 18, 22}) a.put32(a.local[0] + field, 0);
             reread(a, e);
         },
         zxOk},
        {"encrypted", true, [](vornik::test::TArchive&, TLDZipEntry& e) { e.flags |= 1; }, zxUnsupported},
        {"unknown method", true, [](vornik::test::TArchive&, TLDZipEntry& e) { e.method = 12; }, zxUnsupported},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        vornik::test::TArchive archive = vornik::test::build({{"3001.dat", text, c.deflated}, {"next.dat", "0 Next\n"}});
        std::vector<TLDZipEntry> entries;
        ASSERT_TRUE(readZipDirectory(archive.data(), archive.bytes.size(), entries));
        TLDZipEntry entry = entries[0];
        // The entry is read first and damaged afterwards. The last two cases alter only this
        // record, so the archive they leave behind is still intact.
        c.damage(archive, entry);
        TLDZipExtract result;
        const std::string data = extracted(archive, entry, result);
        EXPECT_EQ(result, c.result);
        // A refused entry must give no data at all, even when part of it had been unpacked before
        // the fault showed.
        EXPECT_EQ(data, c.result == zxOk ? text : std::string());
        // The damage stays with its entry.
        std::vector<TLDZipEntry> after;
        ASSERT_TRUE(readZipDirectory(archive.data(), archive.bytes.size(), after));
        // The directory is read once more, and the second entry has to come out whole even where
        // the first one claims 1048576 bytes too many and so reaches past it.
        EXPECT_EQ(extracted(archive, after[1], result), "0 Next\n");
    }
}

}  // namespace
