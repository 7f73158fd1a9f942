/*
 * Copies a library entry into the form that rules and filters match, with lower-case texts beside
 * the spelled ones. The dirCache pointer is copied as it is, so its target must outlive the copy.
 */
#include "bins/part_bin_entry.h"

#include "library/ld_inventory_entry.h"

namespace {

// Lower-case, as the rules and filters compare.
constexpr int lowerCase = -1;

// The first -1 is the length and takes the whole text; lowerCase is the case switch.
TWideString lowerCopy(const TWideString& text) { return text.subStr(0, -1, lowerCase); }

}  // namespace

TPartBinEntry::TPartBinEntry(const TLDInventoryEntry& entry)
    : state(entry.state),
      name(entry.name),
      nameLower(lowerCopy(entry.name)),
      description(entry.description),
      descriptionLower(lowerCopy(entry.description)),
      categoryLower(lowerCopy(entry.category)),
      fileType(entry.fileType),
      fileTypeLower(lowerCopy(entry.fileType)),
      dirCache(entry.dirCache),
      kind(entry.getKind()),
      isAlias(entry.isAlias),
      isShortcut(entry.isShortcut),
      isPhysicalColour(entry.isPhysicalColour),
      isHidden(entry.isHidden)
{
    keywordsLower.reserve(entry.keywords.count());
    keywordsLower.addStrings(entry.keywords, lowerCase);
}
