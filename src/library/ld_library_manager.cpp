#include "library/ld_library_manager.h"

#include "library/ldraw_color.h"

TLDLibraryManager* libMan = nullptr;

TLDLibraryManager::~TLDLibraryManager()
{
    for (TLDrawColor* color : colorTable) {
        delete color;
    }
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
