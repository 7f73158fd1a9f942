#include "library/ld_library_manager.h"

#include <filesystem>

#include "base/event_hub.h"
#include "base/log_file_section.h"
#include "base/logger.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_lib_location.h"
#include "library/ld_shadow_library.h"
#include "library/ld_inventory.h"
#include "library/ld_job_result.h"
#include "library/ld_thread_manager.h"
#include "library/ldraw_color.h"

TLDLibraryManager* libMan = nullptr;

TLDLibraryManager::TLDLibraryManager()
    : inventories{new TLDInventory(), new TLDInventory()}, threadManager(new TLDThreadManager(this))
{
    partInvExt.add(TWideString("dat"));
}

namespace {

// The hub channels the manager listens to, in subscription order.
constexpr int subscribedChannels[] = {20, 17, 18, 19, 16, 27, 2, 6, 28, 32};

}  // namespace

void TLDLibraryManager::init()
{
    TLogFileSection log("LDraw manager initialization", TWideString());
    threadManager->start();
    initLocations(&log);
    logSearchOrder(&log);
    threadManager->waitForFileLoads();
    initialised = true;
    for (int channel : subscribedChannels) hubSubscribe(this, channel);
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
    for (int i = 0; i < missingFiles.count(); i++) delete static_cast<TLDFile*>(missingFiles.getObject(i));
    for (TLDShadowLibrary* shadow : shadowLibraries) delete shadow;
    for (TLDLibLocation* location : libLocations) delete location;
    for (TLDInventory* inventory : inventories) delete inventory;
}

TLDrawColor* TLDLibraryManager::getInheritedColor()
{
    return getColor(16, true);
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
