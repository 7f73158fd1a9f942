/*
 * Opens a zip archive, indexes the names in its directory, then answers folder listings and reads
 * by name from that index. Construction has a fixed order: open the descriptor, map the archive
 * just long enough to index it, then search the index for the folder holding "p" or "parts". That
 * folder becomes internalRoot, which listings and root-relative lookups put in front of the names
 * they are given. Entry data is not kept: each read fetches one entry's header and compressed
 * bytes through the open descriptor and hands that span to the zip functions.
 */
#include "library/ld_lib_location.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

// Folds ASCII letters only. The bytes of a multi-byte UTF-8 character are all 0x80 or above, so
// they pass through unchanged and the copy stays valid UTF-8.
std::string foldedCopy(std::string_view name)
{
    std::string folded(name);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

}  // namespace

TLDLibLocation::TLDLibLocation(const TWideString& archivePath) : path(archivePath)
{
    modTime = getFileModTime(path);
    // Nodes inside a closed archive still get paths of their own.
    fullRoot = path + TWideString("/");
    readable = openArchive() && indexEntries();
    if (!isOpen()) {
        logMsg(nullptr, logLevelError, "Could not open compressed file \"%s\".", path.toUTF8().c_str());
        return;
    }
    // The search lists folders through visitFolder, which prepends internalRoot, so internalRoot
    // must stay empty until the search is over. It does, because findRootBelow assigns root only
    // after its recursion has returned. With "ldraw/parts/3001.dat" in the archive, internalRoot
    // ends as "ldraw/" and fullRoot gains the same suffix.
    rootFound = findLibraryRoot(TWideString(), internalRoot);
    fullRoot += internalRoot;
    // Only messages follow, so anything that sets state has to stand above this return.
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
    if (file >= 0) close(file);
}

bool TLDLibLocation::openArchive()
{
    file = open(path.toUTF8().c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    struct stat info {};
    // Opening a directory read-only succeeds too, hence the test for a regular file. An empty file
    // is refused here because mmap in indexEntries fails on a length of zero.
    if (fstat(file, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        fileSize = static_cast<uint64_t>(info.st_size);
        return true;
    }
    close(file);
    // Back to -1 so that the destructor does not close the descriptor a second time.
    file = -1;
    return false;
}

// Returns the number of bytes read, which is below count at the end of the file or on an error.
// pread takes its own offset and leaves the descriptor's position alone, so reads do not depend on
// one another.
size_t TLDLibLocation::readAt(uint64_t offset, unsigned char* out, size_t count) const
{
    size_t done = 0;
    while (done < count) {
        const ssize_t got = pread(file, out + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<size_t>(got);
    }
    return done;
}

// Reads in two steps, because the length of the local header is known only from its fixed part.
// When even that part is incomplete, span keeps the few bytes there were, or none.
void TLDLibLocation::readEntrySpan(const TLDZipEntry& entry, std::vector<unsigned char>& span,
                                   TLDZipEntry& local) const
{
    local = entry;
    // The span starts at the entry's local header, so the copy that goes with it has offset 0
    // while the index keeps the offset in the archive.
    local.localOffset = 0;
    span.clear();
    if (entry.localOffset >= fileSize) return;
    const uint64_t available = fileSize - entry.localOffset;
    span.resize(static_cast<size_t>(std::min<uint64_t>(zipLocalHeaderSize, available)));
    span.resize(readAt(entry.localOffset, span.data(), span.size()));
    if (span.size() < zipLocalHeaderSize) return;
    const uint64_t header = zipLocalHeaderLength(span.data());
    // Data that would run past the end of the file is damaged whatever it
    // holds: the header alone tells so.
    const bool dataFits = header <= available && entry.compressedSize <= available - header;
    // With 100 bytes available and a header of 40, compressed data of 60 gives a span of 100. Data
    // of 70 does not fit, and only the 40 header bytes are kept. Testing header <= available first
    // keeps the subtraction from wrapping round.
    span.resize(static_cast<size_t>(std::min(dataFits ? header + entry.compressedSize : header, available)));
    // Taken after the resize, which may move the vector's storage.
    unsigned char* const rest = span.data() + zipLocalHeaderSize;
    span.resize(zipLocalHeaderSize + readAt(entry.localOffset + zipLocalHeaderSize, rest, span.size() - zipLocalHeaderSize));
}

namespace {

// Copies the bytes with each backslash read as "/"; false when one is not ASCII. One
// pass over each of the archive's tens of thousands of names.
bool copyAsciiPath(std::string_view bytes, std::string& out)
{
    out.resize(bytes.size());
    unsigned char high = 0;
    for (size_t i = 0; i < bytes.size(); i++) {
        const char c = bytes[i];
        high |= static_cast<unsigned char>(c);
        out[i] = c == '\\' ? '/' : c;
    }
    // The bytes were or-ed together, so the top bit is set here if at least one byte had it.
    return high < 0x80;
}

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The UTF-8 name (no "\" in it) starts at the top of a file system, names a
// drive as its second character, or climbs out through "..".
bool leavesArchive(std::string_view name)
{
    // The caller strips leading "./" first, so ".//x" arrives here as "/x" and is caught.
    if (name.starts_with('/')) return true;
    // Steps over the rest of a multi-byte first character: in "é:/x" the second byte is a
    // continuation byte, so the colon is found at index 2.
    size_t second = 1;
    while (second < name.size() && isContinuationByte(name[second])) second++;
    if (second < name.size() && name[second] == ':') return true;
    // A cheap test that spares most names the split below. "a..b/c" passes on to the split, but
    // none of its components is exactly "..", so it is accepted.
    if (name.find("..") == std::string_view::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

// Turns the raw name into the form the index stores: "/" separators, no leading "./" and no
// trailing "/". "./parts/" becomes "parts" with isDir set. False tells the index builder to leave
// the entry out.
bool TLDLibLocation::indexName(TLDZipEntry& entry, std::string& name) const
{
    if (!copyAsciiPath(entry.rawName, name)) {
        // Rare: the decoder reads bytes that are no UTF-8 as Latin-1, and the
        // index keeps that reading.
        TWideString decoded;
        TUTF8Decoder::decode(entry.rawName.data(), entry.rawName.size(), decoded.text);
        name = decoded.toUTF8();
        std::replace(name.begin(), name.end(), '\\', '/');
    }
    // The trailing slash marks a folder entry and must be noted before it is dropped, since
    // visitFolder later has only isDir to tell an empty folder from a file.
    if (!name.empty() && name.back() == '/') {
        entry.isDir = true;
        name.pop_back();
    }
    size_t dotSlashes = 0;
    while (name.compare(dotSlashes, 2, "./") == 0) dotSlashes += 2;
    name.erase(0, dotSlashes);
    if (name.empty() || name == ".") return false;
    if (leavesArchive(name)) {
        if (logAdmits(logLevelWarning)) {
            logMsg(nullptr, logLevelWarning, "Ignoring entry \"%s\" of \"%s\", it points outside the archive.",
                   name.c_str(), path.toUTF8().c_str());
        }
        return false;
    }
    return true;
}

bool TLDLibLocation::indexEntries()
{
    void* region = mmap(nullptr, static_cast<size_t>(fileSize), PROT_READ, MAP_PRIVATE, file, 0);
    if (region == MAP_FAILED) return false;
    std::vector<TLDZipEntry> directory;
    bool complete = true;
    const bool found = readZipDirectory(static_cast<const unsigned char*>(region), static_cast<size_t>(fileSize), directory);
    if (found) {
        complete = index.build(std::move(directory), [this](TLDZipEntry& entry, std::string& name) {
            return indexName(entry, name);
        });
    }
    // The mapping must last until the index is built, as the entries' raw names are read during
    // the build. Later reads go through readAt.
    munmap(region, static_cast<size_t>(fileSize));
    if (!found) return false;
    if (!complete) {
        logMsg(nullptr, logLevelWarning, "The names of \"%s\" are too long together; only the first %i are used.",
               path.toUTF8().c_str(), index.count());
    }
    return true;
}

// Calls visit once for each file and sub-folder directly inside the folder. The prefix is empty or
// ends in "/"; without the slash, "parts" would also match names such as "parts2/x".
template <class Visit>
void TLDLibLocation::visitFolder(const TWideString& prefix, Visit visit) const
{
    std::string full;
    if (!isOpen() || !TLDZipIndex::toKey(internalRoot + prefix, full)) return;
    // The index sorts everything inside a folder together: the folder's
    // range is found by binary search, and each sub-folder is looked at once.
    int position = index.lowerBound(full);
    const int end = index.skipPrefix(position, full);
    const size_t start = full.size();
    // Folders are one folder whatever case their entries use.
    std::unordered_set<std::string> folders;
    while (position < end) {
        const std::string_view entry = index.nameBytes(position);
        const size_t slash = entry.find('/', start);
        const bool inFolder = slash != std::string_view::npos;
        const bool isFolder = inFolder || index.entry(position).isDir;
        const std::string_view name = entry.substr(start, inFolder ? slash - start : std::string_view::npos);
        // For the folder "parts/", the entry "parts/s/a.dat" yields the folder "s", and the
        // position jumps past everything starting with "parts/s/". An entry without a further
        // slash advances by one.
        position = inFolder ? index.skipPrefix(position + 1, entry.substr(0, slash + 1)) : position + 1;
        // Comes from a doubled slash, as in "parts//x".
        if (name.empty()) continue;
        // The set is needed despite the jump, because a folder can come up both as an entry of its
        // own and through the files below it. The first spelling met is the one reported.
        if (isFolder && !folders.insert(foldedCopy(name)).second) continue;
        TWideString wide;
        TUTF8Decoder::decode(name.data(), name.size(), wide.text);
        visit(std::move(wide), isFolder);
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

// Searches depth first, in listing order. A hit directly under prefix leaves root as it was, and
// each level on the way back puts its own folder in front: for "x/ldraw/parts" the levels return
// "", "ldraw/" and "x/ldraw/".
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
    const int found = index.find(internalRoot + name);
    // On success name takes the index's spelling, again without internalRoot; on a miss it is
    // unchanged.
    if (found >= 0) name = index.name(found).subStr(internalRoot.length());
    return found;
}

const unsigned char* TLDLibLocation::readEntryData(int position, std::vector<unsigned char>& buffer) const
{
    // Lets a caller pass on the negative result of findEntry unchecked.
    if (position < 0 || position >= index.count()) return nullptr;
    TLDZipEntry local;
    readEntrySpan(index.entry(position), buffer, local);
    return findZipEntryData(buffer.data(), buffer.size(), local);
}

// Missing and unsupported entries are reported only when log is given, a missing one only with
// logMissing as well. Damage is reported even with a null log.
bool TLDLibLocation::readZipEntry(const TWideString& name, TByteBuffer& data, bool relativeToRoot,
                                  TWideString* fullName, TLogContext* log, bool logMissing) const
{
    if (!isOpen()) return false;
    const TWideString entryName = relativeToRoot ? internalRoot + name : name;
    const int found = index.find(entryName);
    if (found < 0) {
        if (log && logMissing && logAdmits(logLevelError)) {
            logMsg(log, logLevelError, "Could not locate \"%s\" in \"%s\".", entryName.toUTF8().c_str(),
                   path.toUTF8().c_str());
        }
        return false;
    }
    std::vector<unsigned char> span;
    TLDZipEntry local;
    readEntrySpan(index.entry(found), span, local);
    const TLDZipExtract result = extractZipEntry(span.data(), span.size(), local, data);
    if (result == zxUnsupported) {
        if (log && logAdmits(logLevelError)) {
            logMsg(log, logLevelError, "Could not decompress data from file \"%s\".", path.toUTF8().c_str());
        }
        return false;
    }
    if (result == zxDamaged) {
        if (logAdmits(logLevelError)) {
            logMsg(log, logLevelError, "Entry \"%s\" of \"%s\" is damaged: its data does not match its size.",
                   std::string(index.nameBytes(found)).c_str(), path.toUTF8().c_str());
        }
        return false;
    }
    // Set only on success. The indexed name already includes internalRoot, so it is joined to path
    // and not to fullRoot.
    if (fullName) *fullName = path + TWideString("/") + index.name(found);
    return true;
}

bool TLDLibLocation::readZipLines(const TWideString& name, TWideStringList& lines, TWideString* fullName,
                                  TLogContext* log, bool logMissing) const
{
    // Cleared before the read, so a failed read leaves no lines of an earlier file behind.
    lines.clear();
    TByteBuffer data;
    if (!readZipEntry(name, data, true, fullName, log, logMissing)) return false;
    lines.loadFromBuffer(data.data, data.size);
    return true;
}
