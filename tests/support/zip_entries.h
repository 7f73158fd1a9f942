#pragma once
// The files of a zip archive in memory (the LDraw parts library ships as one),
// for the tests and benchmarks that go over a whole library. Header-only so
// that programs which do not read archives need not link wxWidgets.
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vornik::test {

struct TZipEntry {
    std::string name;   // path inside the archive, '/' separated
    std::string bytes;  // the uncompressed content
};

// Every file entry (folders left out) in archive order; textOnly leaves out the
// binary files (those holding a zero byte, such as textures). Empty when the
// archive cannot be read.
inline std::vector<TZipEntry> readZipEntries(const std::filesystem::path& zipPath, bool textOnly)
{
    std::vector<TZipEntry> entries;
    wxFFileInputStream file(wxString::FromUTF8(zipPath.string()));
    if (!file.IsOk()) return entries;
    wxZipInputStream zip(file);
    std::string chunk(1 << 16, '\0');
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry())) {
        if (entry->IsDir()) continue;
        TZipEntry out{entry->GetName(wxPATH_UNIX).ToStdString(wxConvUTF8), {}};
        if (entry->GetSize() > 0) out.bytes.reserve(static_cast<size_t>(entry->GetSize()));
        while (!zip.Eof()) {
            zip.Read(chunk.data(), chunk.size());
            const size_t got = zip.LastRead();
            if (got == 0) break;
            out.bytes.append(chunk.data(), got);
        }
        if (textOnly && out.bytes.find('\0') != std::string::npos) continue;
        entries.push_back(std::move(out));
    }
    return entries;
}

}  // namespace vornik::test
