/*
 * Keeps a part by name and, once looked up, by sub-file pointer, and supplies the texts and flags
 * read from it. resolveSubFile goes from name to pointer; letGoOfSubFile drops the pointer, after
 * which the stored name serves for a new lookup. The text getters call updateInfo first, which
 * prefers a ready sub-file over an inventory entry. textsKnown and textsFromSubFile record whether
 * the texts are current and which of the two they came from.
 */
#include "bins/part_bin_part_item.h"

#include "base/ini_key_list.h"
#include "bins/part_bin_entry.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/vnk_content_meta_line.h"
#include "library/ld_inventory.h"
#include "library/ld_inventory_entry.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"

namespace {

const char* const sourceInvKey = "sourceInv";
const char* const colorKey = "color";
const char* const countKey = "count";
const char* const timeStampKey = "ts";

// The CONTENT line of the sub-file, null when it has none.
const TVNKContentMetaLine* findContentMeta(TLDSubFile* subFile)
{
    // The first CONTENT line decides; later ones are not looked at.
    for (int i = 0; i < subFile->lineCount; i++) {
        const TLDLine* line = subFile->getLine(i);
        // Every CONTENT line is read as this class or one derived from it.
        if (line->getMetaId() == miContent) return static_cast<const TVNKContentMetaLine*>(line);
    }
    return nullptr;
}

}  // namespace

TPartBinPartItem::TPartBinPartItem(TPartBinGroup* owner, const TWideString& partName, unsigned colorCode,
                                   int sourceInv, int64_t timeStamp)
    : TPartBinItem(owner, pbikPart), colorCode(colorCode), sourceInv(sourceInv), timeStamp(timeStamp)
{
    setName(partName);
}

TPartBinPartItem::TPartBinPartItem(TPartBinGroup* owner, TLDSubFile* subFile, unsigned colorCode, int sourceInv,
                                   int64_t timeStamp)
    : TPartBinItem(owner, pbikPart), colorCode(colorCode), sourceInv(sourceInv), timeStamp(timeStamp), subFile(subFile)
{
    // Works because sourceInv and subFile are already set by the initialiser list; the stored name
    // is still empty here.
    resolveName();
}

TPartBinPartItem::TPartBinPartItem(TPartBinGroup* owner, const TPartBinEntry& entry, unsigned colorCode,
                                   int sourceInv)
    : TPartBinItem(owner, pbikPart), colorCode(colorCode), sourceInv(sourceInv)
{
    name = entry.name;
    // Takes the texts from the entry at hand, which saves updateInfo a search of the inventory.
    // sourceInv must be set before, as the template flag reads it.
    takeEntryTexts(entry);
}

void TPartBinPartItem::itemIO(TIniKeyList& keys, bool load)
{
    // Every source other than the templates is treated as pbsiParts, which is the default and
    // therefore not written.
    int source = sourceInv == pbsiTemplates ? pbsiTemplates : pbsiParts;
    if (load || source != pbsiParts) {
        keys.enumIO(load, TWideString(sourceInvKey), source, partBinSourceInvNames, pbsiCount, pbsiParts);
    }
    if (load) sourceInv = source;
    // On saving, values at their default are left out; on loading each key is read, so that a
    // missing one resets the member to its default.
    if (load || hasColor()) keys.uintIO(load, TWideString(colorKey), colorCode, partBinNoColorCode);
    if (load || count > 0) keys.intIO(load, TWideString(countKey), count, 0);
    if (load) {
        timeStamp = keys.getValue(TWideString(timeStampKey), TWideString()).toTime(false);
    } else if (timeStamp != 0) {
        keys.setValue(TWideString(timeStampKey), TWideString(timeStamp));
    }
}

// Slashes become backslashes, so "s/3001s01.dat" is kept as "s\3001s01.dat". The pointer and texts
// belong to the old name and have to go with it.
bool TPartBinPartItem::setName(const TWideString& text)
{
    name = text;
    name.replaceChar(L'/', L'\\');
    subFile = nullptr;
    textsKnown = false;
    return true;
}

// The name follows the sub-file while one is held. A template goes by its library name, or by the
// stored name when that is empty.
TWideString TPartBinPartItem::getName() const
{
    if (!subFile) return name;
    if (sourceInv == pbsiTemplates) return subFile->file->libName.isEmpty() ? name : subFile->file->libName;
    return getRefNameOf(subFile, nullptr);
}

// Stores the current name, so that it outlives the pointer and a later lookup can start from it.
void TPartBinPartItem::resolveName() { name = getName(); }

// Reads the file through the held sub-file, so it has to run while both still exist.
void TPartBinPartItem::dropSubFiles(const TGrowArray<TLDFile*>& files, int& counter)
{
    if (subFile && files.indexOf(subFile->file) >= 0) letGoOfSubFile(counter);
}

// Only a file that was a template matters here; after any other move the pointer is kept.
void TPartBinPartItem::fileMoved(const TLDFile* file, bool wasTemplate, int& counter)
{
    if (wasTemplate && subFile && subFile->file == file) letGoOfSubFile(counter);
}

void TPartBinPartItem::letGoOfSubFile(int& counter)
{
    subFile = nullptr;
    // Texts taken from an inventory entry do not depend on the sub-file and stay.
    if (textsFromSubFile) textsKnown = false;
    counter++;
}

void TPartBinPartItem::subFileChanged(TLDSubFile* changed)
{
    if (changed != subFile) return;
    resolveName();
    textsKnown = false;
}

// A pointer once found is reused, a failed lookup is repeated at the next call. Without load a
// template that is not held yet gives null; with load, one that cannot be opened from the
// inventory is looked up by name like any part.
TLDSubFile* TPartBinPartItem::resolveSubFile(bool load)
{
    if (subFile || !libMan || name.isEmpty()) return subFile;
    if (sourceInv == pbsiTemplates) {
        TLDInventory* templates = libMan->getInventory(pbsiTemplates);
        TLDInventoryEntry* entry = templates ? templates->findByName(name, false) : nullptr;
        if (entry && load) subFile = libMan->openInventoryEntry(entry);
        if (subFile || !load) return subFile;
    }
    subFile = libMan->getSubFile(name, TWideString(), nullptr, nullptr, load, !load);
    return subFile;
}

void TPartBinPartItem::takeEntryTexts(const TPartBinEntry& entry)
{
    description = entry.description;
    fileTypeText = entry.fileType;
    keywords.clear();
    keywords.addStrings(entry.keywordsLower);
    flags = TPartBinItemFlags();
    flags.isPart = true;
    // Goes by how the file type begins: "Part" and "Primitive" count as official,
    // "Unofficial_Part" does not.
    flags.isOfficial = entry.fileType.startsWith("Part", true) || entry.fileType.startsWith("Primitive", true);
    flags.isTemplate = sourceInv == pbsiTemplates;
    flags.isAlias = entry.isAlias && !entry.isPhysicalColour;
    flags.isShortcut = entry.isShortcut;
    flags.isColor = entry.isPhysicalColour;
    flags.isHidden = entry.isHidden;
    textsKnown = true;
    textsFromSubFile = false;
}

void TPartBinPartItem::updateInfo()
{
    if (subFile && subFile->state == sfReady) {
        // Texts from an entry do not stop here: once the sub-file is ready, its own texts replace
        // them.
        if (textsKnown && textsFromSubFile) return;
        description = subFile->getDescription();
        fileTypeText = subFile->getFileTypeText();
        keywords.clear();
        subFile->getKeywords(nullptr, &keywords, true);
        flags = TPartBinItemFlags();
        flags.isPart = subFile->isPartLevel;
        flags.isOfficial = subFile->isOfficialPart();
        flags.isTemplate = isTemplateLocation(subFile->file->locationKind);
        flags.isAlias = subFile->hasRedirectStatus && !subFile->isPhysicalColour;
        flags.isShortcut = fileTypeText.find(TWideString("Shortcut"), 0, true) >= 0;
        flags.isColor = subFile->isPhysicalColour;
        flags.isHidden = description.startsWith("~Moved to") || subFile->hasTildePrefix;
        textsKnown = true;
        textsFromSubFile = true;
        return;
    }
    if (textsKnown) return;
    TLDInventory* inventory = libMan && sourceInv != pbsiNone ? libMan->getInventory(sourceInv) : nullptr;
    const TLDInventoryEntry* entry = inventory ? inventory->findByName(name, false) : nullptr;
    if (entry) {
        takeEntryTexts(TPartBinEntry(*entry));
        return;
    }
    description = TWideString();
    fileTypeText = TWideString();
    keywords.clear();
    flags = TPartBinItemFlags();
    // Empty texts count as known too, so a part missing from the inventory is not searched for at
    // every read. A new name or a ready sub-file still replaces them.
    textsKnown = true;
    textsFromSubFile = false;
}

TWideString TPartBinPartItem::getDescription()
{
    updateInfo();
    return description;
}

const TWideStringList& TPartBinPartItem::getKeywords()
{
    updateInfo();
    return keywords;
}

const TWideString& TPartBinPartItem::getFileTypeText()
{
    updateInfo();
    return fileTypeText;
}

const TPartBinItemFlags& TPartBinPartItem::getFlags()
{
    updateInfo();
    return flags;
}

void TPartBinPartItem::getExportRow(int& outCount, unsigned& outColor, TWideString& outName,
                                    TWideString& outDescription)
{
    outCount = count;
    outColor = colorCode;
    resolveName();
    outName = name;
    // Cuts at the last dot only: "3001.dat" becomes "3001" and "a.b.dat" becomes "a.b". A name
    // without a dot stays whole.
    const int dot = outName.findCharRev(L'.');
    if (dot >= 0) outName = outName.subStr(0, dot);
    outDescription = getDescription();
}

TWideString TPartBinPartItem::getTemplateLabel() const
{
    // A sub-file still loading belongs to its worker: its lines are not read.
    if (!subFile || subFile->state.load() <= sfLoading) return TWideString();
    const TVNKContentMetaLine* content = findContentMeta(subFile);
    if (content && content->quality == cqLow) return TWideString("LQ-Tmpl");
    if (content && content->quality == cqHigh) return TWideString("HQ-Tmpl");
    // Covers a template without a CONTENT line as well as one whose quality is neither low nor
    // high.
    return TWideString("Templ");
}

void TPartBinPartItem::getListLabel(TWideString& out) const
{
    if (!subFile) {
        out = name;
        return;
    }
    if (subFile->session) {
        out = subFile->getListLabel(true, true);
        return;
    }
    subFile->getStateText(nullptr, out);
    const TLDrawColor* colour = hasColor() && libMan ? libMan->getColor(int(colorCode), true) : nullptr;
    // The colour is added only for a part without a session, and a code the library does not know
    // adds nothing.
    if (!colour) return;
    TWideString colourText;
    colour->getHint(colourText);
    out += TWideString(" in ") + colourText;
}
