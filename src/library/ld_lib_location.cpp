#include "library/ld_lib_location.h"

#include <wx/log.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <climits>
#include <unordered_set>

#include "base/byte_buffer.h"
#include "base/file_utils.h"
#include "base/logger.h"

namespace {

// Library roots never lie deeper than this inside an archive; the limit keeps
// a hostile archive of endlessly nested folders from exhausting the stack.
constexpr int maxRootDepth = 32;

// Bytes the buffer of an entry grows by while it is read; a declared size is
// trusted only as far as bytes arrive.
constexpr int readChunk = 1 << 20;

TWideString fromWx(const wxString& text)
{
    return TWideString(std::string(text.utf8_str()), true);
}

// An entry name that would lead out of the folder it is unpacked or read in:
// absolute, with a drive, or with a ".." component.
bool escapesArchive(const TWideString& name)
{
    if (name.startsWith("/") || (name.length() > 1 && name[1] == L':')) return true;
    int start = 0;
    while (start <= name.length()) {
        int end = name.findChar(L'/', start);
        if (end < 0) end = name.length();
        if (end - start == 2 && name[start] == L'.' && name[start + 1] == L'.') return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

TLDLibLocation::TLDLibLocation(const TWideString& archivePath) : path(archivePath)
{
    modTime = getFileModTime(path);
    // Nodes inside a closed archive still get paths of their own.
    fullRoot = path + TWideString("/");
    // Problems are reported through the program's log; the toolkit's own
    // messages would open message boxes.
    wxLogNull quiet;
    if (mapArchive()) {
        file = std::make_unique<wxMemoryInputStream>(mapped, mappedSize);
        stream = std::make_unique<wxZipInputStream>(*file);
        mutex = std::make_unique<std::mutex>();
        indexEntries();
    }
    if (!isOpen()) {
        stream.reset();
        file.reset();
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
    for (int i = 0; i < entries.count(); i++) delete static_cast<wxZipEntry*>(entries.getObject(i));
    entries.clear();
    stream.reset();
    file.reset();
    if (mapped) munmap(mapped, mappedSize);
}

bool TLDLibLocation::mapArchive()
{
    const int fd = open(path.toUTF8().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        void* region = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (region != MAP_FAILED) {
            mapped = region;
            mappedSize = static_cast<size_t>(info.st_size);
        }
    }
    close(fd);
    return mapped != nullptr;
}

void TLDLibLocation::indexEntries()
{
    // Sorting once at the end is far cheaper than keeping tens of thousands of
    // names sorted while they are added.
    entries.sorted = false;
    for (wxZipEntry* entry = stream->GetNextEntry(); entry; entry = stream->GetNextEntry()) {
        TWideString name = fromWx(entry->GetInternalName());
        name.replaceChar(L'\\', L'/');
        if (escapesArchive(name)) {
            if (logAdmits(logLevelWarning)) {
                logMsg(nullptr, logLevelWarning, "Ignoring entry \"%s\" of \"%s\", it points outside the archive.",
                       name.toUTF8().c_str(), path.toUTF8().c_str());
            }
            delete entry;
            continue;
        }
        entries.add(name, 0, entry);
    }
    // An archive whose directory cannot be read at all is no archive.
    if (entries.isEmpty() && stream->GetLastError() == wxSTREAM_READ_ERROR) mutex.reset();
    if (entries.count() > 1) entries.quickSort(0, entries.count() - 1);
    entries.sorted = true;
}

void TLDLibLocation::listFolder(const TWideString& prefix, TWideStringList& out, bool wantFiles,
                                bool wantFolders) const
{
    if (!isOpen() || (!wantFiles && !wantFolders)) return;
    const TWideString full = internalRoot + prefix;
    int index = 0;
    entries.findSorted(full, index);
    // Folders are one folder whatever case their entries use.
    std::unordered_set<std::wstring> folders;
    for (; index >= 0 && index < entries.count() && entries[index].startsWith(full, true); index++) {
        TWideString rest = entries[index].subStr(full.length());
        const int slash = rest.findChar(L'/');
        bool isFolder;
        if (slash < 0 || slash == rest.length() - 1) {
            isFolder = static_cast<wxZipEntry*>(entries.getObject(index))->IsDir() || slash >= 0;
            if (slash >= 0) rest.delLast(1);
        } else {
            isFolder = true;
            rest = rest.subStr(0, slash);
        }
        if (rest.isEmpty() || (isFolder ? !wantFolders : !wantFiles)) continue;
        if (isFolder && !folders.insert(rest.subStr(0, -1, -1).text).second) continue;
        out.add(rest);
    }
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

bool TLDLibLocation::readZipEntry(const TWideString& name, TByteBuffer& data, bool relativeToRoot,
                                  TWideString* fullName, TLogContext* log, bool logMissing)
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
    auto* entry = static_cast<wxZipEntry*>(entries.getObject(index));
    bool opened;
    bool complete = false;
    {
        std::lock_guard lock(*mutex);
        wxLogNull quiet;
        // A damaged entry read before leaves the streams in error; that
        // must not keep the other entries from being read.
        file->Reset();
        stream->Reset();
        opened = stream->OpenEntry(*entry);
        if (opened) {
            complete = readOpenEntry(entry->GetSize(), data);
            stream->CloseEntry();
        }
    }
    if (!opened) {
        if (log && logAdmits(logLevelError)) {
            logMsg(log, logLevelError, "Could not decompress data from file \"%s\".", path.toUTF8().c_str());
        }
        return false;
    }
    if (!complete) {
        if (logAdmits(logLevelError)) {
            logMsg(log, logLevelError, "Entry \"%s\" of \"%s\" is damaged: its data does not match its size.",
                   entries[index].toUTF8().c_str(), path.toUTF8().c_str());
        }
        return false;
    }
    if (fullName) *fullName = path + TWideString("/") + entries[index];
    return true;
}

bool TLDLibLocation::readOpenEntry(int64_t declaredSize, TByteBuffer& data)
{
    data.setSize(0);
    if (declaredSize < 0 || declaredSize >= INT_MAX) return false;
    const int size = static_cast<int>(declaredSize);
    int got = 0;
    while (got < size) {
        if (data.size == got) data.setSize(got + (size - got < readChunk ? size - got : readChunk));
        stream->Read(data.data + got, static_cast<size_t>(data.size - got));
        const int read = static_cast<int>(stream->LastRead());
        if (read <= 0) break;
        got += read;
    }
    // One byte more must not be there; reading it also lets the stream check
    // the entry's checksum.
    unsigned char extra = 0;
    if (got == size) stream->Read(&extra, 1);
    const bool ok = got == size && stream->LastRead() == 0 && stream->GetLastError() != wxSTREAM_READ_ERROR;
    if (!ok) data.setSize(0);
    return ok;
}

bool TLDLibLocation::readZipLines(const TWideString& name, TWideStringList& lines, TWideString* fullName,
                                  TLogContext* log, bool logMissing)
{
    lines.clear();
    TByteBuffer data;
    if (!readZipEntry(name, data, true, fullName, log, logMissing)) return false;
    lines.loadFromBuffer(data.data, data.size);
    return true;
}
