#include "library/ld_inventory.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <deque>
#include <string_view>
#include <vector>
#include <string>
#include <unordered_set>

#include "base/byte_buffer.h"
#include "base/file_utils.h"
#include "base/log_section.h"
#include "base/logger.h"
#include "base/replace_file.h"
#include "base/utf8_decoder.h"
#include "library/ld_dir_cache.h"
#include "library/ld_inventory_entry.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"

namespace {

constexpr int cacheFileVersion = 12;
const char* const cacheComment = "<This is a cache file DO NOT EDIT, if deleted it will be regenerated>";

using TLines = std::vector<std::string_view>;

TWideString lineAt(const TLines& lines, size_t index)
{
    if (index >= lines.size()) return TWideString();
    TWideString line;
    TUTF8Decoder::decode(lines[index].data(), lines[index].size(), line.text);
    return line;
}

// The lines of a text file held in memory, as the string list's own loader
// would read them (a byte order mark skipped, carriage returns dropped), but
// without a string per line: a parts cache holds a quarter million lines.
// Lines that held carriage returns are kept in cleaned.
void splitLines(const TByteBuffer& data, TLines& lines, std::deque<std::string>& cleaned)
{
    const char* text = reinterpret_cast<const char*>(data.data);
    const char* const end = text + data.size;
    if (data.size >= 3 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0) text += 3;
    // A cache holds hundreds of thousands of lines: counted first, the list
    // is made once instead of regrown and copied on the way.
    lines.reserve(static_cast<size_t>(std::count(text, end, '\n')) + 1);
    while (text < end) {
        const auto* newline = static_cast<const char*>(std::memchr(text, '\n', static_cast<size_t>(end - text)));
        std::string_view line(text, static_cast<size_t>((newline ? newline : end) - text));
        if (line.find('\r') != std::string_view::npos) {
            std::string& copy = cleaned.emplace_back(line);
            std::erase(copy, '\r');
            line = copy;
        }
        // A last line without its line feed counts only when it holds something.
        if (newline || !line.empty()) lines.push_back(line);
        text = newline ? newline + 1 : end;
    }
}

}  // namespace

TLDInventory::TLDInventory() : lastHeaderLoad(std::time(nullptr)) {}

TLDInventory::~TLDInventory()
{
    clear();
}

TLDInventoryEntry* TLDInventory::getEntry(int index) const
{
    return static_cast<TLDInventoryEntry*>(entries.getObject(index));
}

void TLDInventory::clear()
{
    for (int i = 0; i < entries.count(); i++) delete getEntry(i);
    entries.clear();
}

bool TLDInventory::followsLastEntry(const TWideString& path) const
{
    const int last = entries.count() - 1;
    return last >= 0 && entries.compareItems(entries[last], path) < 0;
}

void TLDInventory::addEntry(TLDInventoryEntry* entry)
{
    // A cache file is written in order: appending saves the search.
    if (followsLastEntry(entry->path)) {
        entries.insert(entries.count(), entry->path, 0, entry);
        entries.sorted = true;
        return;
    }
    entries.add(entry->path, 0, entry);
}

// ---- The cache file ----

bool TLDInventory::readCacheFile(const TWideString& path)
{
    if (!fileExists(path.toUTF8())) return true;
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "Loading inventory cache \"%s\".",
                        path.toUTF8().c_str());
    clear();
    TByteBuffer data;
    if (!data.loadFromFile(path)) {
        logText(&section, logLevelError, "Could not open or read from file.");
        return false;
    }
    TLines lines;
    std::deque<std::string> cleaned;
    splitLines(data, lines, cleaned);
    const int version = lineAt(lines, 1).toInt(0);
    lineAt(lines, 2).toTime(lastHeaderLoad, false);
    const int entryCount = lineAt(lines, 3).toInt(0);
    if (version != cacheFileVersion) {
        logText(&section, logLevelError,
                "File uses an older or non supported version, inventory will be regenerated.");
        return false;
    }
    changed = false;
    int pos = 5;
    for (int read = 0; read < entryCount && pos < static_cast<int>(lines.size()); read++) {
        auto* entry = new TLDInventoryEntry(this);
        entry->readFromLines(lines, pos);
        // A file has one entry: a second one of the same path (a damaged
        // cache) would stand beside the first in no fixed order. A cache is
        // written in order, so a path after the last one of the sorted list
        // is new without a search.
        const bool plainlyNew = entries.sorted && followsLastEntry(entry->path);
        if (!plainlyNew && findKey(entry->path, entries.count() - 1) >= 0) {
            if (logAdmits(logLevelWarning)) {
                logMsg(&section, logLevelWarning, "Duplicate entry \"%s\" ignored.", entry->path.toUTF8().c_str());
            }
            delete entry;
            changed = true;
            continue;
        }
        addEntry(entry);
    }
    return true;
}

bool TLDInventory::writeCacheFile(const TWideString& path, bool clearChanged)
{
    if (libMan && libMan->threadManager) libMan->threadManager->clearHeaderLoads();
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "Saving inventory cache \"%s\".",
                        path.toUTF8().c_str());
    std::string text = std::string(cacheComment) + "\n" + std::to_string(cacheFileVersion) + "\n" +
                       std::to_string(lastHeaderLoad) + "\n" + std::to_string(entries.count()) + "\n\n";
    for (int i = 0; i < entries.count(); i++) getEntry(i)->writeToLines(text);
    const bool written = replaceFileContents(path.toUTF8(), [&text](std::FILE* file) {
        return std::fwrite(text.data(), 1, text.size(), file) == text.size();
    });
    if (!written) {
        logText(&section, logLevelError, "Could not open or write to file.");
        return false;
    }
    if (clearChanged) changed = false;
    return true;
}

// ---- Validation against the listing ----

bool TLDInventory::revalidate(TWideStringList& files, bool isTemplates, std::vector<TLDInventoryEntry*>& stale)
{
    loading = true;
    const size_t staleBefore = stale.size();
    for (int i = 0; i < entries.count(); i++) getEntry(i)->state = iesUnseen;
    TGrowArray<TLDInventoryEntry*> added;
    int next = 0;   // where the entry of the next listed file is likely to stand
    for (int i = 0; i < files.count(); i++) {
        auto* cache = static_cast<TLDDirCache*>(files.getObject(i));
        if (!cache) continue;
        const TWideString& name = files[i];
        TWideString relative = name;
        relative.flipPathSeps(false);
        const TWideString key = cache->path + relative;
        int kind = noLocationKind;
        if (isTemplates) {
            // The temporary node only carried the folder and the kind here.
            kind = cache->kind;
            delete cache;
            files.objects[i] = nullptr;
            cache = nullptr;
        }
        const int index = findKey(key, next);
        if (index >= 0) next = index + 1;
        TLDInventoryEntry* entry = index >= 0 ? getEntry(index) : nullptr;
        if (entry && entry->dirCache == cache && entry->name == name) {
            if (entry->checkUpToDate()) continue;
        } else {
            entry = new TLDInventoryEntry(this);
            entry->path = key;
            entry->name = name;
            entry->dirCache = cache;
            entry->locationKind = kind;
            entry->getCurrentModTime(entry->modTime);
            added.add(entry);
        }
        changed = true;
        if (stale.size() == staleBefore) {
            logText(nullptr, logLevelProgress,
                    "Inventory is not up-to-date, will (re)load LDraw file headers where needed.");
        }
        stale.push_back(entry);
    }
    addEntries(added);
    if (sweepUnseen()) changed = true;
    loading = stale.size() > staleBefore;
    return !loading;
}

void TLDInventory::takeOver(TLDInventory& validated)
{
    clear();
    // The lists' buffers change hands: the GUI thread copies no path.
    entries.items.swap(validated.entries.items);
    entries.objects.swap(validated.entries.objects);
    entries.sorted = validated.entries.sorted;
    for (int i = 0; i < entries.count(); i++) getEntry(i)->inventory = this;
    changed = validated.changed;
    loading = validated.loading;
    lastHeaderLoad = validated.lastHeaderLoad;
}

int TLDInventory::findKey(const TWideString& key, int hint) const
{
    // A listing mostly follows the order of the entries, so the entry after
    // the last one found is tried before a search.
    if (hint >= 0 && hint < entries.count() && entries[hint] == key) return hint;
    return entries.indexOf(key);
}

void TLDInventory::addEntries(const TGrowArray<TLDInventoryEntry*>& added)
{
    if (added.count == 0) return;
    entries.sorted = false;
    for (TLDInventoryEntry* entry : added) entries.add(entry->path, 0, entry);
    entries.quickSort(0, entries.count() - 1);
    entries.sorted = true;
}

bool TLDInventory::sweepUnseen()
{
    // One pass that keeps the rest in order: removing entries one at a time
    // would move the whole tail for each.
    int kept = 0;
    for (int i = 0; i < entries.count(); i++) {
        TLDInventoryEntry* entry = getEntry(i);
        if (entry->state == iesUnseen) {
            delete entry;
            delete entries.items[i];
            continue;
        }
        entries.items[kept] = entries.items[i];
        entries.objects[kept] = entry;
        kept++;
    }
    const bool swept = kept < entries.count();
    entries.items.count = kept;
    entries.objects.count = kept;
    return swept;
}

void TLDInventory::finishHeaderBatch()
{
    if (changed) {
        logText(nullptr, logLevelProgress, "Done loading LDraw file headers.");
        lastHeaderLoad = std::time(nullptr);
    }
    loading = false;
}

// ---- Lookups and collections ----

namespace {

// The first entry, in list order, whose text in the field equals the text,
// exactly or ignoring case.
TLDInventoryEntry* firstWith(const TLDInventory& inventory, TWideString TLDInventoryEntry::*field,
                             const TWideString& text, bool ignoreCase)
{
    for (int i = 0; i < inventory.count(); i++) {
        TLDInventoryEntry* entry = inventory.getEntry(i);
        if ((entry->*field).compare(text, ignoreCase) == 0) return entry;
    }
    return nullptr;
}

}  // namespace

TLDInventoryEntry* TLDInventory::findByName(const TWideString& text, bool ignoreCase) const
{
    return firstWith(*this, &TLDInventoryEntry::name, text, ignoreCase);
}

TLDInventoryEntry* TLDInventory::findByDescription(const TWideString& text, bool ignoreCase) const
{
    return firstWith(*this, &TLDInventoryEntry::description, text, ignoreCase);
}

namespace {

// Appends the text unless it is empty or known; known follows list.
void collectText(const TWideString& text, TWideStringList& list, TWideStringList* lowerList,
                 std::unordered_set<std::wstring>& known)
{
    if (text.isEmpty() || !known.insert(text.text).second) return;
    list.add(text);
    if (lowerList) lowerList->add(text, -1);
}

std::unordered_set<std::wstring> knownTexts(TWideStringList& list, TWideStringList* lowerList, bool clear)
{
    if (clear) {
        list.clear();
        if (lowerList) lowerList->clear();
    }
    std::unordered_set<std::wstring> known;
    for (int i = 0; i < list.count(); i++) known.insert(list[i].text);
    return known;
}

}  // namespace

void TLDInventory::collectCategories(TWideStringList& list, TWideStringList* lowerList, bool clear) const
{
    std::unordered_set<std::wstring> known = knownTexts(list, lowerList, clear);
    for (int i = 0; i < entries.count(); i++) collectText(getEntry(i)->category, list, lowerList, known);
}

void TLDInventory::collectKeywords(TWideStringList& list, TWideStringList* lowerList, bool clear) const
{
    std::unordered_set<std::wstring> known = knownTexts(list, lowerList, clear);
    for (int i = 0; i < entries.count(); i++) {
        const TWideStringList& keywords = getEntry(i)->keywords;
        for (int k = 0; k < keywords.count(); k++) collectText(keywords[k], list, lowerList, known);
    }
}
