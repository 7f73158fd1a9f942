#include "library/ld_library_manager.h"

#include <filesystem>

#include "base/logger.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_lib_location.h"
#include "library/ld_shadow_library.h"
#include "library/ld_inventory_entry.h"
#include "library/ld_job_result.h"
#include "library/ld_thread_manager.h"
#include "library/ldraw_color.h"

TLDLibraryManager* libMan = nullptr;

TLDLibraryManager::TLDLibraryManager() : threadManager(new TLDThreadManager(this))
{
    partInvExt.add(TWideString("dat"));
}

TLDLibraryManager::~TLDLibraryManager()
{
    // Workers hold pointers to files and post results until they are joined.
    delete threadManager;
    for (TLDJobResult* result : jobResults) delete result;
    for (TLDrawColor* color : colorTable) {
        delete color;
    }
    for (TLDFile* file : openFiles) {
        delete file;
    }
    for (TLDShadowLibrary* shadow : shadowLibraries) delete shadow;
    for (TLDLibLocation* location : libLocations) delete location;
    for (TLDInventoryEntry* entry : inventory) {
        delete entry;
    }
}

TLDrawColor* TLDLibraryManager::getInheritedColor()
{
    return getColor(16, true);
}

namespace {

// Library names are compared ignoring case, with either path separator.
bool sameLibName(const TWideString& a, const TWideString& b)
{
    if (a.length() != b.length()) return false;
    for (int i = 0; i < a.length(); i++) {
        wchar_t x = a[i] == L'\\' ? L'/' : a[i];
        wchar_t y = b[i] == L'\\' ? L'/' : b[i];
        if (x >= L'A' && x <= L'Z') x += 32;
        if (y >= L'A' && y <= L'Z') y += 32;
        if (x != y) return false;
    }
    return true;
}

}  // namespace

TLDSubFile* TLDLibraryManager::findFile(const TWideString& name, bool warn)
{
    std::lock_guard lock(filesMutex);
    for (TLDFile* file : openFiles) {
        // Files outside the library have no library name: the empty name only
        // finds its own placeholder (the one of cut references).
        if ((file->isPlaceholder || !file->libName.isEmpty()) && sameLibName(file->libName, name)) {
            return file->subFiles[0];
        }
    }
    auto* placeholder = new TLDFile(name, skUnknown);
    placeholder->libName = name;
    TLDSubFile* subFile = placeholder->subFiles[0];
    openFiles.add(placeholder);
    if (warn) logMsg(nullptr, logLevelWarning, "Could not locate \"%s\".", name.toUTF8().c_str());
    return subFile;
}

TLDSubFile* TLDLibraryManager::getSubFile(const TWideString& name, const TWideString&, TLDSubFile* referring,
                                          TWideString& resolvedName)
{
    if (referring && referring->file && referring->file->isMPD) {
        TWideString stored = name;
        if (TLDSubFile* model = referring->file->findSubFile(stored)) {
            resolvedName = stored;
            return model;
        }
    }
    TLDSubFile* subFile = findFile(name, false);
    resolvedName = subFile->file->libName;
    return subFile;
}

TLDSubFile* TLDLibraryManager::getRefSubFile(const TWideString& name, TLDSubFile* referring, TWideString* out)
{
    TWideString resolved;
    TLDSubFile* subFile = getSubFile(name, TWideString(), referring, resolved);
    if (out) *out = resolved;
    return subFile;
}

void TLDLibraryManager::addOpenFile(TLDFile* file)
{
    std::lock_guard lock(filesMutex);
    openFiles.add(file);
}

TLDInventoryEntry* TLDLibraryManager::findByDescription(const TWideString& text, bool lowerCased)
{
    for (TLDInventoryEntry* entry : inventory) {
        if ((lowerCased ? entry->descriptionLower : entry->description) == text) return entry;
    }
    return nullptr;
}

TLDSubFile* TLDLibraryManager::getEntrySubFile(TLDInventoryEntry* entry)
{
    // Until inventory entries keep their files, the entry's file is opened by
    // its library name (a placeholder while nothing loads it).
    return entry ? findFile(entry->name, false) : nullptr;
}

namespace {

// A texture name comes from a file: it may name a file below the folder it is
// looked up from, never one outside it. Control characters (a zero would end
// the path early) are refused as well.
bool staysInsideFolder(const TWideString& relative)
{
    if (relative.isEmpty() || relative[0] == L'/') return false;
    for (int i = 0; i < relative.length(); i++) {
        if (relative[i] >= 0 && relative[i] < L' ') return false;
    }
    int start = 0;
    while (start <= relative.length()) {
        int end = relative.findChar(L'/', start);
        if (end < 0) end = relative.length();
        if (relative.subStr(start, end - start) == TWideString("..")) return false;
        start = end + 1;
    }
    return true;
}

bool isRegularFile(const TWideString& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(path.toUTF8()), ec);
}

}  // namespace

TWideString TLDLibraryManager::findTexture(const TWideString& name, const TWideString& folder) const
{
    // LDraw names use either separator.
    TWideString relative = name;
    relative.replaceChar(L'\\', L'/');
    if (!folder.isEmpty() && staysInsideFolder(relative)) {
        for (const TWideString& candidate : {TWideString("textures/") + relative, relative}) {
            if (isRegularFile(folder + candidate)) return folder + candidate;
        }
    }
    if (logAdmits(logLevelError)) {
        logMsg(nullptr, logLevelError, "Could not locate texture \"%s\".", name.toUTF8().c_str());
    }
    return TWideString();
}

TLDrawColor* TLDLibraryManager::getColor(int code, bool create)
{
    std::lock_guard lock(colorMutex);
    return findColorUnlocked(static_cast<unsigned>(code), create);
}

namespace {

// Index of the first record whose code is not below the code.
int lowerBound(const TGrowArray<TLDrawColor*>& table, unsigned code)
{
    int low = 0;
    int high = table.count;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (table[middle]->code < code) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

}  // namespace

TLDrawColor* TLDLibraryManager::findColorUnlocked(unsigned code, bool create)
{
    const int index = lowerBound(colorTable, code);
    if (index < colorTable.count && colorTable[index]->code == code) {
        return colorTable[index];
    }
    if (!create) {
        return nullptr;
    }
    auto* color = new TLDrawColor;
    color->decode(code);
    colorTable.insert(index, color);
    return color;
}

void TLDLibraryManager::insertColorSorted(TLDrawColor* color)
{
    colorTable.insert(lowerBound(colorTable, color->code), color);
}
