#include "library/ld_lib_location.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <unordered_set>

#include "base/byte_buffer.h"
#include "base/file_utils.h"
#include "base/path_utils.h"
#include "base/logger.h"
#include "base/utf8_decoder.h"
#include "library/ld_zip_directory.h"

namespace {

// Library roots never lie deeper than this inside an archive; the limit keeps
// a hostile archive of endlessly nested folders from exhausting the stack.
constexpr int maxRootDepth = 32;

}  // namespace

TLDLibLocation::TLDLibLocation(const TWideString& archivePath) : path(archivePath)
{
    modTime = getFileModTime(path);
    // Nodes inside a closed archive still get paths of their own.
    fullRoot = path + TWideString("/");
    readable = mapArchive() && indexEntries();
    if (!isOpen()) {
        logMsg(nullptr, logLevelError, "Could not open compressed file \"%s\".", path.toUTF8().c_str());
        return;
    }
    rootFound = findLibraryRoot(TWideString(), internalRoot);
    fullRoot += internalRoot;
    if (!logAdmits(logLevelInfo)) return;
    if (!internalRoot.isEmpty()) {
        logMsg(nullptr, logLevelInfo, "Compressed library file \"%s\" is not absolute, will use \"%s\" as internal root.",
               path.toUTF8().c_str(), fullRoot.toUTF8().c_str());
    }
    if (!rootFound) {
        logMsg(nullptr, logLevelInfo,
               "Could not find \"p\" or \"parts\" folders in compressed library file \"%s\". Will assume the root "
               "folder is 'parts', it might be unusable though.",
               path.toUTF8().c_str());
    }
}

TLDLibLocation::~TLDLibLocation()
{
    if (mapped) munmap(const_cast<unsigned char*>(mapped), mappedSize);
}

bool TLDLibLocation::mapArchive()
{
    const int fd = open(path.toUTF8().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        void* region = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (region != MAP_FAILED) {
            mapped = static_cast<const unsigned char*>(region);
            mappedSize = static_cast<size_t>(info.st_size);
        }
    }
    close(fd);
    return mapped != nullptr;
}

bool TLDLibLocation::indexName(const TLDZipEntry& entry, TWideString& name, bool& isDir) const
{
    TUTF8Decoder::decode(entry.rawName.data(), entry.rawName.size(), name.text);
    name.replaceChar(L'\\', L'/');
    isDir = entry.isDir;
    if (!name.isEmpty() && name[name.length() - 1] == L'/') {
        isDir = true;
        name.delLast(1);
    }
    while (name.startsWith("./")) name.del(0, 2);
    if (name.isEmpty() || name.compare(".") == 0) return false;
    if (leavesFolder(name)) {
        if (logAdmits(logLevelWarning)) {
            logMsg(nullptr, logLevelWarning, "Ignoring entry \"%s\" of \"%s\", it points outside the archive.",
                   name.toUTF8().c_str(), path.toUTF8().c_str());
        }
        return false;
    }
    return true;
}

namespace {

// The sort keys of the index, one block of bytes for all names: each name
// lower-cased (A-Z only) and encoded as UTF-8, whose byte order is the order
// of the characters, so comparing the bytes orders the names as the index's
// case-ignoring comparison does.
class TSortKeys {
public:
    explicit TSortKeys(size_t count) { places.reserve(count); }
    void add(const TWideString& name)
    {
        const size_t offset = bytes.size();
        for (const wchar_t c : name.text) {
            if (c >= 0x80) {
                // Rare: the whole name again through the UTF-8 encoder.
                TWideString lowered = name;
                lowered.setCase(-1);
                bytes.resize(offset);
                bytes += lowered.toUTF8();
                break;
            }
            bytes += static_cast<char>(c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c);
        }
        places.push_back({offset, bytes.size() - offset});
    }
    // The order of the names added, names of the same key in the order added.
    std::vector<int> order() const
    {
        std::vector<int> result(places.size());
        std::iota(result.begin(), result.end(), 0);
        std::sort(result.begin(), result.end(), [this](int a, int b) {
            const std::string_view left = key(a);
            const std::string_view right = key(b);
            const int order = left.compare(right);
            return order != 0 ? order < 0 : a < b;
        });
        return result;
    }

private:
    struct TPlace {
        size_t offset;
        size_t length;
    };
    std::string_view key(int index) const
    {
        return std::string_view(bytes).substr(places[index].offset, places[index].length);
    }
    std::string bytes;
    std::vector<TPlace> places;
};

}  // namespace

bool TLDLibLocation::indexEntries()
{
    std::vector<TLDZipEntry> directory;
    if (!readZipDirectory(mapped, mappedSize, directory)) return false;
    std::vector<TWideString> names;
    std::vector<TLDZipEntry> kept;
    TSortKeys keys(directory.size());
    names.reserve(directory.size());
    kept.reserve(directory.size());
    for (TLDZipEntry& entry : directory) {
        TWideString name;
        if (!indexName(entry, name, entry.isDir)) continue;
        keys.add(name);
        names.push_back(std::move(name));
        kept.push_back(entry);
    }
    // Sorting once by ready-made keys is far cheaper than comparing the names
    // ignoring case, or keeping them sorted while they are added. The names
    // move into the list as they are: a copy each would double the work.
    const std::vector<int> order = keys.order();
    entries.items.ensureCapacity(static_cast<int>(order.size()));
    entryData.reserve(order.size());
    for (const int index : order) {
        entries.items.add(new TWideString(std::move(names[index])));
        entryData.push_back(kept[index]);
    }
    return true;
}

int TLDLibLocation::skipFolder(int from, const TWideString& folder) const
{
    int low = from;
    int high = entries.count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (entries[middle].startsWith(folder, true)) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

template <class Visit>
void TLDLibLocation::visitFolder(const TWideString& prefix, Visit visit) const
{
    if (!isOpen()) return;
    const TWideString full = internalRoot + prefix;
    int index = 0;
    entries.findSorted(full, index);
    if (index < 0) return;
    // The index sorts everything inside a folder together: the folder's
    // range is found by binary search, and each sub-folder is looked at once.
    const int end = skipFolder(index, full);
    const int start = full.length();
    // Folders are one folder whatever case their entries use.
    std::unordered_set<std::wstring> folders;
    while (index < end) {
        const TWideString& entry = entries[index];
        const size_t found = entry.text.find(L'/', static_cast<size_t>(start));
        const int slash = found == std::wstring::npos ? -1 : static_cast<int>(found);
        const bool isFolder = slash >= 0 || entryData[index].isDir;
        TWideString name = entry.subStr(start, slash >= 0 ? slash - start : -1);
        index = slash >= 0 ? skipFolder(index + 1, entry.subStr(0, slash + 1)) : index + 1;
        if (name.isEmpty()) continue;
        if (isFolder && !folders.insert(name.subStr(0, -1, -1).text).second) continue;
        visit(std::move(name), isFolder);
    }
}

void TLDLibLocation::listFolder(const TWideString& prefix, TWideStringList& out, bool wantFiles,
                                bool wantFolders) const
{
    if (!wantFiles && !wantFolders) return;
    visitFolder(prefix, [&](TWideString&& name, bool isFolder) {
        if (isFolder ? wantFolders : wantFiles) out.add(name);
    });
}

void TLDLibLocation::listFolder(const TWideString& prefix, TWideStringList& folders, TWideStringList& files) const
{
    // A folder's listing may hold thousands of names: each is moved into its
    // list rather than copied.
    visitFolder(prefix, [&](TWideString&& name, bool isFolder) {
        (isFolder ? folders : files).items.add(new TWideString(std::move(name)));
    });
}

namespace {

bool isRootFolderName(const TWideString& name)
{
    return name.compare("p", true) == 0 || name.compare("parts", true) == 0;
}

}  // namespace

bool TLDLibLocation::findLibraryRoot(const TWideString& prefix, TWideString& root) const
{
    return findRootBelow(prefix, root, 0);
}

bool TLDLibLocation::findRootBelow(const TWideString& prefix, TWideString& root, int depth) const
{
    if (depth > maxRootDepth) return false;
    TWideStringList folders;
    listFolder(prefix, folders, false, true);
    for (int i = 0; i < folders.count(); i++) {
        if (isRootFolderName(folders[i])) return true;
        if (folders[i].compare("__MACOSX", true) == 0) continue;
        TWideString below;
        if (findRootBelow(prefix + folders[i] + TWideString("/"), below, depth + 1)) {
            root = folders[i] + TWideString("/") + below;
            return true;
        }
    }
    return false;
}

int TLDLibLocation::findEntry(TWideString& name) const
{
    if (!isOpen()) return -1;
    const int index = entries.indexOf(internalRoot + name, true);
    if (index >= 0) name = entries[index].subStr(internalRoot.length());
    return index;
}

const unsigned char* TLDLibLocation::findEntryData(int index) const
{
    if (index < 0 || index >= static_cast<int>(entryData.size())) return nullptr;
    return findZipEntryData(mapped, mappedSize, entryData[index]);
}

bool TLDLibLocation::readZipEntry(const TWideString& name, TByteBuffer& data, bool relativeToRoot,
                                  TWideString* fullName, TLogContext* log, bool logMissing) const
{
    if (!isOpen()) return false;
    const TWideString entryName = relativeToRoot ? internalRoot + name : name;
    const int index = entries.indexOf(entryName, true);
    if (index < 0) {
        if (log && logMissing && logAdmits(logLevelError)) {
            logMsg(log, logLevelError, "Could not locate \"%s\" in \"%s\".", entryName.toUTF8().c_str(),
                   path.toUTF8().c_str());
        }
        return false;
    }
    const TLDZipExtract result = extractZipEntry(mapped, mappedSize, entryData[index], data);
    if (result == zxUnsupported) {
        if (log && logAdmits(logLevelError)) {
            logMsg(log, logLevelError, "Could not decompress data from file \"%s\".", path.toUTF8().c_str());
        }
        return false;
    }
    if (result == zxDamaged) {
        if (logAdmits(logLevelError)) {
            logMsg(log, logLevelError, "Entry \"%s\" of \"%s\" is damaged: its data does not match its size.",
                   entries[index].toUTF8().c_str(), path.toUTF8().c_str());
        }
        return false;
    }
    if (fullName) *fullName = path + TWideString("/") + entries[index];
    return true;
}

bool TLDLibLocation::readZipLines(const TWideString& name, TWideStringList& lines, TWideString* fullName,
                                  TLogContext* log, bool logMissing) const
{
    lines.clear();
    TByteBuffer data;
    if (!readZipEntry(name, data, true, fullName, log, logMissing)) return false;
    lines.loadFromBuffer(data.data, data.size);
    return true;
}
