#include "base/folder_paths.h"

#include <cstdio>

#include <sys/stat.h>

#include "base/path_utils.h"
#include "base/wide_string_list.h"

namespace {

const TWideString slash("/");

// The path cut at "/", empty parts dropped (trimmed first with trim).
void cutAtSlashes(TWideStringList& parts, const TWideString& path, bool trim)
{
    parts.split(path, slash, trim, 0, false, false);
}

bool pathExists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

TWideString makeRelPath(const TWideString& path, const TWideString& base)
{
    if (path.isEmpty() || base.isEmpty()) {
        return path;
    }
    TWideStringList pathParts, baseParts;
    cutAtSlashes(pathParts, extractFileDir(path, true), true);
    cutAtSlashes(baseParts, extractFileDir(base, true), true);
    if (pathParts.isEmpty() || baseParts.isEmpty()) {
        return path;
    }
    int shared = 0;
    while (shared < pathParts.count() && shared < baseParts.count() && pathParts[shared] == baseParts[shared]) {
        ++shared;
    }
    TWideString result;
    for (int i = shared; i < baseParts.count(); ++i) {
        result.append("../");
    }
    for (int i = shared; i < pathParts.count(); ++i) {
        result += pathParts[i];
        result += slash;
    }
    result += extractFileName(path);
    return result;
}

// Declared with TWideString; it lives here with the other folder path code.
bool TWideString::resolveRelPath(const TWideString& baseFolder)
{
    if (isEmpty()) {
        return false;
    }
    TWideStringList parts;
    cutAtSlashes(parts, *this, false);
    for (int i = parts.count() - 1; i >= 0; --i) {
        if (parts[i].compare(".") == 0) {
            parts.delCore(i);
        }
    }
    if (parts.isEmpty()) {
        return false;
    }
    if (parts.count() == 1) {
        TWideString folder = baseFolder;
        folder.fixDir(true, false);
        *this = folder + parts[0];
        return true;
    }
    TWideStringList baseParts;
    cutAtSlashes(baseParts, baseFolder, false);
    if (baseParts.isEmpty()) {
        return false;
    }
    int consumed = 0;
    for (; consumed < parts.count() - 1 && parts[consumed].compare("..") == 0; ++consumed) {
        if (baseParts.count() <= 1) {
            return false;
        }
        baseParts.delCore(baseParts.count() - 1);
    }
    TWideString result;
    for (int i = 0; i < baseParts.count(); ++i) {
        result += slash;
        result += baseParts[i];
    }
    for (int i = consumed; i < parts.count(); ++i) {
        result += slash;
        result += parts[i];
    }
    *this = result;
    return true;
}

bool TWideString::makeAbsPath(const TWideString& baseFolder)
{
    if (isEmpty() || text[0] == L'/' || text[0] == L'\\' || (length() > 1 && text[1] == L':')) {
        return true;
    }
    return resolveRelPath(baseFolder);
}

bool makeDirs(const TWideString& path, bool lastIsFolder)
{
    TWideStringList parts;
    cutAtSlashes(parts, path, true);
    if (!lastIsFolder && !parts.isEmpty()) {
        parts.delCore(parts.count() - 1);
    }
    TWideString folder;
    bool creating = false;
    for (int i = 0; i < parts.count(); ++i) {
        folder += slash;
        folder += parts[i];
        const std::string name = folder.toUTF8();
        if (!creating && pathExists(name)) {
            continue;
        }
        creating = true;
        if (::mkdir(name.c_str(), 0777) != 0) {
            return false;
        }
    }
    return true;
}

bool createEmptyFile(const TWideString& path, bool createFolders)
{
    if (path.isEmpty() || (createFolders && !makeDirs(path, false))) {
        return false;
    }
    std::FILE* file = std::fopen(path.toUTF8().c_str(), "wb");
    if (!file) {
        return false;
    }
    return std::fclose(file) == 0;
}

TWideString getPathPart(const TWideString& path, int index, bool trailingSlash)
{
    TWideStringList parts;
    cutAtSlashes(parts, path, false);
    if (index < 0) {
        index += parts.count();
    }
    if (index < 0 || index >= parts.count()) {
        return TWideString();
    }
    return trailingSlash ? parts[index] + slash : parts[index];
}
