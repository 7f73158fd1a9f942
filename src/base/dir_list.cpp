#include "base/dir_list.h"

#include <cstdio>
#include <cstring>

#include <sys/stat.h>

#include "base/folder_loop_guard.h"
#include "base/wide_string_list.h"

TDirList::TDirList(const TWideString& folder, bool listFiles, bool listFolders)
    : listFiles(listFiles), listFolders(listFolders), folder(folder)
{
    this->folder.fixDir(true, false);
}

TDirList::~TDirList()
{
    close();
}

bool TDirList::start()
{
    close();
    folderBytes = folder.toUTF8();
    dir = ::opendir(folderBytes.c_str());
    if (!dir) {
        return false;
    }
    hasEntry = true;
    next();
    return true;
}

bool TDirList::next()
{
    while (hasEntry) {
        entry = ::readdir(dir);
        if (!entry) {
            hasEntry = false;
            return false;
        }
        const char* entryName = entry->d_name;
        if (std::strcmp(entryName, ".") == 0 || std::strcmp(entryName, "..") == 0) {
            continue;
        }
        name = TWideString(entryName, true);
        fullPath = folder + name;
        // stat follows links. An entry it cannot examine (a dangling link) counts
        // as a file, so that no walk tries to descend into it.
        struct stat info {};
        const std::string entryPath = folderBytes + entryName;
        isFile = ::stat(entryPath.c_str(), &info) != 0 || S_ISREG(info.st_mode);
        if (listFolders && !isFile) {
            fullPath += L'/';
        }
        if ((listFolders && (listFiles || !isFile)) || (!listFolders && listFiles && isFile)) {
            return true;
        }
    }
    return false;
}

void TDirList::close()
{
    if (dir) {
        ::closedir(dir);
        dir = nullptr;
    }
    entry = nullptr;
    hasEntry = false;
}

bool isDirEmpty(const TWideString& folder)
{
    TDirList list(folder, true, true);
    return list.start() && !list.hasEntry;
}

bool removeDirIfEmpty(const TWideString& folder, bool doRemove)
{
    if (!doRemove || !isDirEmpty(folder)) {
        return false;
    }
    TWideString name = folder;
    name.delSuffix(TWideString("/"));
    return std::remove(name.toUTF8().c_str()) == 0;
}

namespace {

void collectSubDirsCore(TWideStringList& list, const TWideString& folder, bool recursive, bool nameOnly,
                        bool trailingSlash, TFolderLoopGuard& guard)
{
    TDirList dirs(folder, false, true);
    if (!dirs.start()) {
        return;
    }
    for (; dirs.hasEntry; dirs.next()) {
        if (nameOnly) {
            list.add(trailingSlash ? dirs.name + TWideString("/") : dirs.name);
        } else {
            list.add(trailingSlash ? dirs.fullPath : dirs.fullPath.subStr(0, dirs.fullPath.length() - 1));
        }
        if (recursive && guard.enter(dirs.fullPath.toUTF8())) {
            collectSubDirsCore(list, dirs.fullPath, recursive, nameOnly, trailingSlash, guard);
            guard.leave();
        }
    }
}

}  // namespace

void collectSubDirs(TWideStringList& list, const TWideString& folder, bool recursive, bool nameOnly,
                    bool trailingSlash)
{
    TFolderLoopGuard guard;
    TWideString start = folder;
    start.fixDir(true, false);
    const bool entered = guard.enter(start.toUTF8());
    collectSubDirsCore(list, folder, recursive, nameOnly, trailingSlash, guard);
    if (entered) {
        guard.leave();
    }
}

bool fileExistsIn(const TWideString& folder, const TWideString& name)
{
    struct stat info {};
    return ::stat((folder + name).toUTF8().c_str(), &info) == 0;
}

void TWideStringList::loadSubDirs(const TWideString& folder, bool recursive, bool nameOnly, bool includeSelf,
                                  bool trailingSlash)
{
    clear();
    if (includeSelf && !nameOnly) {
        add(folder);
    }
    collectSubDirs(*this, folder, recursive, nameOnly, trailingSlash);
}
