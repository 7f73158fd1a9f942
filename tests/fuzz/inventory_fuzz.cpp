// libFuzzer target for the inventory cache reader: the input is a parts.inv
// or templates.inv cache file. The inventory is read, asked what the parts
// bin and the search ask of it, written and read again.
//
// Besides the sanitizers' findings the target stops where the written cache
// does not settle: a damaged file may lose entries or fields once, but
// reading what was written and writing it again must give the same bytes.
#include <cstdint>
#include <filesystem>
#include <string>

#include "base/wide_string_list.h"
#include "fuzz_support.h"
#include "library/ld_inventory.h"
#include "library/ld_inventory_entry.h"

namespace {

constexpr size_t maxInputSize = 16384;
const char* const loaderName = "inventory cache reader";

void ask(const TLDInventory& inventory)
{
    TWideStringList list;
    TWideStringList lower;
    inventory.collectCategories(list, &lower, true);
    inventory.collectKeywords(list, &lower, true);
    if (inventory.count() == 0) return;
    const TLDInventoryEntry* first = inventory.getEntry(0);
    inventory.findByName(first->name, true);
    inventory.findByDescription(first->description, false);
}

std::string writtenText(TLDInventory& inventory, const std::filesystem::path& path)
{
    if (!inventory.writeCacheFile(fuzzing::widePath(path), true)) fuzzing::fail(loaderName, "cache not written");
    return fuzzing::readBytes(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > maxInputSize) return 0;
    fuzzing::openQuietLog();
    const std::filesystem::path input = fuzzing::scratchDir() / "parts.inv";
    const std::filesystem::path written = fuzzing::scratchDir() / "written.inv";
    fuzzing::writeBytes(input, data, size);

    TLDInventory inventory;
    if (!inventory.readCacheFile(fuzzing::widePath(input))) return 0;
    ask(inventory);
    const std::string first = writtenText(inventory, written);
    TLDInventory again;
    if (!again.readCacheFile(fuzzing::widePath(written))) fuzzing::fail(loaderName, "written cache not read");
    const std::string second = writtenText(again, written);
    if (first != second) fuzzing::fail(loaderName, "written cache does not settle", first, second);
    return 0;
}
