/*
 * Reads an LDraw library from one of three places behind a single interface: a zip archive, a
 * folder on disk, or texts held in memory. openSnapLibrarySource picks zip or folder by the path's
 * last character and hands out a source only if it proved usable. The folder and text sources
 * build a map keyed by lower-case path in their constructors and only look things up in it
 * afterwards. Lookups do not change case, so callers must pass lower-case paths with "/"
 * separators.
 */
#include "snap/snap_info_generator_source.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

#include "base/byte_buffer.h"
#include "base/file_utils.h"
#include "base/wide_string_list.h"
#include "library/ld_lib_location.h"

namespace {

std::string lowerCase(std::string text)
{
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values, which the bytes of a UTF-8 name can be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The length test turns away a file named just ".dat".
bool isDatName(const std::string& name) { return name.size() > 4 && name.ends_with(".dat"); }

// The zipped library, read through the library's own archive reader.
class TZipSource : public TSnapLibrarySource {
public:
    explicit TZipSource(const TWideString& path) : archive(path) {}

    // An archive that opens is not enough: without a library root found in it, it is refused too.
    bool isUsable() const { return archive.isOpen() && archive.rootFound; }

    bool readFile(const std::string& path, std::string& bytes) const override
    {
        TByteBuffer data;
        // On failure the caller's bytes stay untouched, as in the other sources.
        if (!archive.readZipEntry(TWideString(path, true), data, true, nullptr, nullptr, false)) return false;
        bytes.assign(reinterpret_cast<const char*>(data.data), static_cast<size_t>(data.size));
        return true;
    }
    std::vector<std::string> partNames() const override
    {
        TWideStringList files;
        archive.listFolder(TWideString("parts/"), files, true, false);
        std::vector<std::string> names;
        for (int i = 0; i < files.count(); i++) {
            std::string name = lowerCase(files[i].toUTF8());
            if (isDatName(name)) names.push_back(std::move(name));
        }
        // Sorted after lower-casing, since changing case can change the order.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string stampText() const override
    {
        const std::string path = archive.path.toUTF8();
        return "zip " + path + " " + std::to_string(getFileSize(path)) + " " + std::to_string(archive.modTime);
    }

private:
    TLDLibLocation archive;
};

// A library folder: every file below "parts/" and "p/", by its lower-case
// relative path, listed once.
class TFolderSource : public TSnapLibrarySource {
public:
    explicit TFolderSource(const std::filesystem::path& root) : root(root)
    {
        for (const char* top : {"parts", "p"}) {
            std::error_code error;
            // A missing top folder sets error and ends this loop at once, so a library with only
            // one of the two still loads. The error code is fresh for each top folder, so a
            // failure in one does not stop the other from being walked.
            for (auto entry = std::filesystem::recursive_directory_iterator(root / top, error);
                 !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
                if (!entry->is_regular_file(error)) continue;
                const std::string relative = entry->path().lexically_relative(root).generic_string();
                // Of two files whose paths differ only in case, emplace keeps the first one met.
                files.emplace(lowerCase(relative), relative);
                const auto time = entry->last_write_time(error).time_since_epoch().count();
                newest = std::max<long long>(newest, time);
            }
        }
    }

    bool isUsable() const { return !files.empty(); }

    bool readFile(const std::string& path, std::string& bytes) const override
    {
        const auto found = files.find(path);
        if (found == files.end()) return false;
        // The real spelling is opened, so lower-case lookups also work on a case-sensitive file
        // system. Each call has its own stream, so concurrent readers share only the unchanging
        // map. A file gone since the walk gives false.
        std::ifstream in(root / found->second, std::ios::binary);
        if (!in) return false;
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return true;
    }
    std::vector<std::string> partNames() const override
    {
        std::vector<std::string> names;
        for (const auto& [path, real] : files) {
            // "parts/" is 6 characters long, so a further "/" from there on means a subfolder:
            // "parts/3001.dat" gives "3001.dat", while "parts/s/3001s01.dat" is skipped. The map's
            // order leaves the names sorted.
            if (path.starts_with("parts/") && path.find('/', 6) == std::string::npos && isDatName(path)) {
                names.push_back(path.substr(6));
            }
        }
        return names;
    }
    std::string stampText() const override
    {
        return "folder " + root.string() + " " + std::to_string(files.size()) + " " + std::to_string(newest);
    }

private:
    std::filesystem::path root;
    std::map<std::string, std::string> files;  // lower-case relative path to the real one
    long long newest = 0;
};

class TTextSource : public TSnapLibrarySource {
public:
    explicit TTextSource(std::vector<std::pair<std::string, std::string>> texts)
    {
        // When two paths are the same in lower case, the first text stays.
        for (auto& [path, text] : texts) files.emplace(lowerCase(path), std::move(text));
    }
    bool readFile(const std::string& path, std::string& bytes) const override
    {
        const auto found = files.find(path);
        if (found == files.end()) return false;
        bytes = found->second;
        return true;
    }
    std::vector<std::string> partNames() const override
    {
        std::vector<std::string> names;
        for (const auto& [path, text] : files) {
            if (path.starts_with("parts/") && path.find('/', 6) == std::string::npos) names.push_back(path.substr(6));
        }
        return names;
    }
    std::string stampText() const override { return "texts " + std::to_string(files.size()); }

private:
    std::map<std::string, std::string> files;
};

}  // namespace

std::unique_ptr<TSnapLibrarySource> openSnapLibrarySource(const TWideString& path)
{
    if (path.isEmpty()) return nullptr;
    // The trailing "/" alone decides; a folder path given without it is tried as a zip archive and
    // yields null.
    if (!path.endsWith(TWideString("/"))) {
        auto zip = std::make_unique<TZipSource>(path);
        if (zip->isUsable()) return zip;
        return nullptr;
    }
    auto folder = std::make_unique<TFolderSource>(std::filesystem::path(path.toUTF8()));
    if (folder->isUsable()) return folder;
    return nullptr;
}

std::unique_ptr<TSnapLibrarySource> makeSnapTextSource(std::vector<std::pair<std::string, std::string>> files)
{
    return std::make_unique<TTextSource>(std::move(files));
}
