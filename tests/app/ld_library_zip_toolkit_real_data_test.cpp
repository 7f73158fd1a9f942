// The official library's archive as the library's own index and reader see
// it, against the toolkit's zip streams reading the same archive.
#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/byte_buffer.h"
#include "library/ld_lib_location.h"
#include "library/location_fixture.h"

namespace {

using vornik::test::widePath;

class RealLibraryLocations : public vornik::test::LocationFixture {};

TEST_F(RealLibraryLocations, CompleteZipIsIndexedAndReadAsTheToolkitReadsIt)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const std::filesystem::path zip = dataDir / "ldraw" / "complete.zip";
    TLDLibLocation archive(widePath(zip));
    ASSERT_TRUE(archive.isOpen());
    wxLogNull quiet;
    wxFFileInputStream file(wxString::FromUTF8(zip.string()));
    wxZipInputStream stream(file);
    std::vector<std::string> toolkitNames;
    std::vector<std::string> indexNames;
    int compared = 0;
    for (std::unique_ptr<wxZipEntry> entry(stream.GetNextEntry()); entry; entry.reset(stream.GetNextEntry())) {
        const std::string name(entry->GetInternalName().utf8_str());
        toolkitNames.push_back(name);
        // The contents of every 97th entry, a few hundred spread over the archive.
        if (toolkitNames.size() % 97 != 1 || entry->IsDir()) continue;
        SCOPED_TRACE(name);
        std::string expected(static_cast<size_t>(entry->GetSize()), '\0');
        stream.Read(expected.data(), expected.size());
        ASSERT_EQ(stream.LastRead(), expected.size());
        TByteBuffer data;
        ASSERT_TRUE(archive.readZipEntry(TWideString(name, true), data, false, nullptr, nullptr, true));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.data), static_cast<size_t>(data.size)), expected);
        compared++;
    }
    EXPECT_GT(compared, 250);
    for (int i = 0; i < archive.index.count(); i++) indexNames.push_back(archive.index.name(i).toUTF8());
    // The index holds the same names, in an order that its lookups find.
    std::vector<std::string> sortedIndex = indexNames;
    std::sort(sortedIndex.begin(), sortedIndex.end());
    std::sort(toolkitNames.begin(), toolkitNames.end());
    EXPECT_EQ(sortedIndex, toolkitNames);
    for (int i = 1; i < archive.index.count(); i++) {
        ASSERT_LE(archive.index.name(i - 1).compare(archive.index.name(i), true), 0) << indexNames[i];
    }
}

}  // namespace
