#include "library/ld_inventory_entry.h"

#include "base/file_utils.h"
#include "base/path_utils.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/ld_dir_cache.h"
#include "library/ld_lib_location.h"
#include "library/ld_library_manager.h"
#include "library/ld_zip_folder_cache.h"

namespace {

constexpr int kindNameCount = 9;
// Storage names of the cache file, by the node's isArchive value.
const char* const storageNames[2] = {"fs", "zip"};
// Written for an entry without any kind; it is no kind name, so it reads back as 0.
const char* const noKindName = "none";

TWideString lowerCopy(const TWideString& text)
{
    TWideString lower = text;
    lower.setCase(-1);
    return lower;
}

// The line at pos, which moves on; past the end an empty text and pos stays.
TWideString takeLine(const TWideStringList& lines, int& pos)
{
    if (pos < 0 || pos >= lines.count()) return TWideString();
    return lines[pos++];
}

// Index of the text among the names (exact, case-sensitive), 0 when absent.
int nameIndex(const TWideString& text, const char* const* names, int count)
{
    for (int i = 0; i < count; i++) {
        if (text == TWideString(names[i])) return i;
    }
    return 0;
}

TWideString flagText(bool flag)
{
    return TWideString(flag ? "1" : "0");
}

}  // namespace

void TLDInventoryEntry::clearHeaderInfo()
{
    name = TWideString();
    nameLower = TWideString();
    description = TWideString();
    descriptionLower = TWideString();
    category = TWideString();
    categoryLower = TWideString();
    fileType = TWideString();
    fileTypeLower = TWideString();
    keywords.clear();
    keywordsLower.clear();
    locationKind = noLocationKind;
    hasOtherLines = false;
    isAlias = false;
    isShortcut = false;
    isPhysicalColour = false;
    isHidden = false;
}

void TLDInventoryEntry::setFromSubFile(TLDSubFile* subFile)
{
    if (subFile) {
        const TLDFile* file = subFile->file;
        dirCache = file->dirCache;
        locationKind = dirCache ? noLocationKind : file->locationKind;
        description = subFile->getDescription();
        descriptionLower = lowerCopy(description);
        category = subFile->getCategory(false);
        categoryLower = lowerCopy(category);
        fileType = subFile->getFileTypeText();
        fileTypeLower = lowerCopy(fileType);
        subFile->getKeywords(&keywords, &keywordsLower, true);
        hasOtherLines = subFile->hasOtherLines;
        isAlias = subFile->hasRedirectStatus && !subFile->isPhysicalColour;
        isShortcut = subFile->isShortcut();
        isPhysicalColour = subFile->isPhysicalColour;
        isHidden = subFile->hasTildePrefix;
    } else {
        clearHeaderInfo();
    }
    if (name.isEmpty()) name = extractFileName(path);
    nameLower = lowerCopy(name);
}

void TLDInventoryEntry::loadHeader()
{
    TLDFile file(path, name, getKind(), skUnknown, false, true, nullptr, dirCache);
    setFromSubFile(file.load() ? file.subFiles[0] : nullptr);
}

int TLDInventoryEntry::getKind() const
{
    return dirCache ? dirCache->kind : locationKind;
}

void TLDInventoryEntry::getCurrentModTime(int64_t& out) const
{
    if (dirCache && dirCache->isArchive) {
        out = static_cast<const TLDZipFolderCache*>(dirCache)->location->modTime;
    } else {
        out = getFileModTime(path);
    }
}

bool TLDInventoryEntry::checkUpToDate()
{
    int64_t current = 0;
    getCurrentModTime(current);
    if (current == modTime) {
        state = iesCurrent;
        return true;
    }
    modTime = current;
    state = iesPending;
    return false;
}

void TLDInventoryEntry::readFromLines(const TWideStringList& lines, int& pos)
{
    path = takeLine(lines, pos);
    takeLine(lines, pos).toTime(modTime, false);
    const int kind = nameIndex(takeLine(lines, pos), libraryLocationNames, kindNameCount);
    const int storage = nameIndex(takeLine(lines, pos), storageNames, 2);
    const TWideString archivePath = takeLine(lines, pos);

    TWideStringList flags;
    flags.split(takeLine(lines, pos), TWideString(","), true, 0, true);
    bool* const targets[] = {&hasOtherLines, &isAlias, &isShortcut, &isPhysicalColour, &isHidden};
    for (int i = 0; i < 5; i++) *targets[i] = i < flags.count() && flags[i] == TWideString("1");

    name = takeLine(lines, pos);
    nameLower = lowerCopy(name);
    description = takeLine(lines, pos);
    descriptionLower = lowerCopy(description);
    category = takeLine(lines, pos);
    categoryLower = lowerCopy(category);
    fileType = takeLine(lines, pos);
    fileTypeLower = lowerCopy(fileType);

    const int keywordCount = takeLine(lines, pos).toInt(0);
    keywords.clear();
    for (int i = 0; i < keywordCount; i++) keywords.add(takeLine(lines, pos));
    keywordsLower.clear();
    keywordsLower.addStrings(keywords, -1);

    const TWideString folder = path.subStr(0, path.length() - name.length());
    dirCache = libMan ? libMan->findRootDirCache(kind, storage, folder, archivePath) : nullptr;
    locationKind = dirCache ? noLocationKind : kind;
    takeLine(lines, pos);
}

void TLDInventoryEntry::writeToLines(TWideStringList& lines) const
{
    const int kind = getKind();
    lines.add(path);
    lines.add(TWideString(modTime));
    lines.add(TWideString(kind >= 0 && kind < kindNameCount ? libraryLocationNames[kind] : noKindName));
    lines.add(TWideString(storageNames[dirCache && dirCache->isArchive ? 1 : 0]));
    lines.add(dirCache ? dirCache->getArchivePath() : TWideString());
    lines.add(flagText(hasOtherLines) + TWideString(",") + flagText(isAlias) + TWideString(",") +
              flagText(isShortcut) + TWideString(",") + flagText(isPhysicalColour) + TWideString(",") +
              flagText(isHidden));
    lines.add(name);
    lines.add(description);
    lines.add(category);
    lines.add(fileType);
    lines.add(TWideString(keywords.count()));
    for (int i = 0; i < keywords.count(); i++) lines.add(keywords[i]);
    lines.add(TWideString());
}
