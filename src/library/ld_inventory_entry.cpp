#include "library/ld_inventory_entry.h"

#include <algorithm>

#include "base/file_utils.h"
#include "base/path_utils.h"
#include "base/utf8_decoder.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/ld_dir_cache.h"
#include "library/ld_lib_location.h"
#include "library/ld_library_manager.h"
#include "library/ld_zip_folder_cache.h"

namespace {

constexpr int kindNameCount = 9;
// Keywords a count may announce beyond the last line of a cut-short file.
constexpr int maxKeywordsPastTheEnd = 16;
// Storage names of the cache file, by the node's isArchive value.
const char* const storageNames[2] = {"fs", "zip"};
// Written for an entry without any kind; it is no kind name, so it reads back as 0.
const char* const noKindName = "none";

using TLines = std::vector<std::string_view>;

// The line at pos, which moves on; past the end an empty line and pos stays.
std::string_view takeLine(const TLines& lines, int& pos)
{
    if (pos < 0 || pos >= static_cast<int>(lines.size())) return std::string_view();
    return lines[pos++];
}

void decodeLine(const TLines& lines, int& pos, TWideString& out)
{
    const std::string_view line = takeLine(lines, pos);
    out.text.clear();
    TUTF8Decoder::decode(line.data(), line.size(), out.text);
}

std::string_view trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\n\r");
    if (first == std::string_view::npos) return std::string_view();
    return text.substr(first, text.find_last_not_of(" \t\n\r") - first + 1);
}

// The flags line: parts separated by ",", each trimmed; a flag is set only by
// a part that is exactly "1".
void readFlags(std::string_view line, bool* const* flags, int count)
{
    bool more = true;
    for (int i = 0; i < count; i++) {
        const size_t comma = line.find(',');
        *flags[i] = more && trimmed(line.substr(0, comma)) == "1";
        more = more && comma != std::string_view::npos;
        line = more ? line.substr(comma + 1) : std::string_view();
    }
}

// Index of the line among the names (exact, case-sensitive), 0 when absent.
int nameIndex(std::string_view line, const char* const* names, int count)
{
    for (int i = 0; i < count; i++) {
        if (line == names[i]) return i;
    }
    return 0;
}

void addLine(std::string& text, const TWideString& line)
{
    text += line.toUTF8();
    text += '\n';
}

void addLine(std::string& text, std::string_view line)
{
    text += line;
    text += '\n';
}

}  // namespace

void TLDInventoryEntry::clearHeaderInfo()
{
    name = TWideString();
    description = TWideString();
    category = TWideString();
    fileType = TWideString();
    keywords.clear();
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
        category = subFile->getCategory(false);
        fileType = subFile->getFileTypeText();
        subFile->getKeywords(&keywords, nullptr, true);
        hasOtherLines = subFile->hasOtherLines;
        isAlias = subFile->hasRedirectStatus && !subFile->isPhysicalColour;
        isShortcut = subFile->isShortcut();
        isPhysicalColour = subFile->isPhysicalColour;
        isHidden = subFile->hasTildePrefix;
    } else {
        clearHeaderInfo();
    }
    if (name.isEmpty()) name = extractFileName(path);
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

void TLDInventoryEntry::readFromLines(const std::vector<std::string_view>& lines, int& pos)
{
    TWideString number;
    decodeLine(lines, pos, path);
    decodeLine(lines, pos, number);
    number.toTime(modTime, false);
    const int kind = nameIndex(takeLine(lines, pos), libraryLocationNames, kindNameCount);
    const int storage = nameIndex(takeLine(lines, pos), storageNames, 2);
    TWideString archivePath;
    decodeLine(lines, pos, archivePath);
    bool* const flags[] = {&hasOtherLines, &isAlias, &isShortcut, &isPhysicalColour, &isHidden};
    readFlags(takeLine(lines, pos), flags, 5);

    decodeLine(lines, pos, name);
    decodeLine(lines, pos, description);
    decodeLine(lines, pos, category);
    decodeLine(lines, pos, fileType);

    decodeLine(lines, pos, number);
    // Past the end of the file a keyword reads empty, but only as many as the
    // file could have held: a damaged count (a time read as the count) would
    // otherwise add billions of them.
    const int linesLeft = static_cast<int>(lines.size()) - pos;
    const int keywordCount = std::min(number.toInt(0), std::max(linesLeft, maxKeywordsPastTheEnd));
    // Sized to the count: the growth rule's first step would give every
    // entry room for 32 keywords, twice over, for a handful.
    keywords.clear();
    keywords.reserve(keywordCount);
    TWideString keyword;
    for (int i = 0; i < keywordCount; i++) {
        decodeLine(lines, pos, keyword);
        keywords.add(keyword);
    }

    const TWideString folder = path.subStr(0, path.length() - name.length());
    dirCache = libMan ? libMan->findRootDirCache(kind, storage, folder, archivePath) : nullptr;
    locationKind = dirCache ? noLocationKind : kind;
    takeLine(lines, pos);
}

void TLDInventoryEntry::writeToLines(std::string& text) const
{
    const int kind = getKind();
    const char flags[] = {hasOtherLines ? '1' : '0', ',', isAlias ? '1' : '0', ',', isShortcut ? '1' : '0', ',',
                          isPhysicalColour ? '1' : '0', ',', isHidden ? '1' : '0'};
    addLine(text, path);
    addLine(text, std::to_string(modTime));
    addLine(text, std::string_view(kind >= 0 && kind < kindNameCount ? libraryLocationNames[kind] : noKindName));
    addLine(text, std::string_view(storageNames[dirCache && dirCache->isArchive ? 1 : 0]));
    addLine(text, dirCache ? dirCache->getArchivePath() : TWideString());
    addLine(text, std::string_view(flags, sizeof flags));
    addLine(text, name);
    addLine(text, description);
    addLine(text, category);
    addLine(text, fileType);
    addLine(text, std::to_string(keywords.count()));
    for (int i = 0; i < keywords.count(); i++) addLine(text, keywords[i]);
    text += '\n';
}
