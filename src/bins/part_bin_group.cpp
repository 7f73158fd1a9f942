/*
 * Holds a group's items and carries them through file, sort, search and mascot choice. Loading
 * reads properties, then options, then items, and sorts last; saving runs in the same order.
 * Changes to the items raise changeCount, which the mascot stamp and the cells compare with what
 * they last saw. Readers go through getItems, which first runs a pending rebuild of computed
 * content. Deep searches follow link items into other groups and use the searching flag to stop at
 * cycles.
 */
#include "bins/part_bin_group.h"

#include <atomic>

#include "base/event_hub.h"
#include "base/ini_key_group.h"
#include "base/ini_key_list.h"
#include "base/logger.h"
#include "base/quick_sort.h"
#include "base/wide_string_list.h"
#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_event.h"
#include "bins/part_bin_group_file.h"
#include "bins/part_bin_group_item.h"
#include "bins/part_bin_manager.h"
#include "bins/part_bin_part_item.h"
#include "bins/part_bin_vocabulary.h"
#include "base/file_utils.h"

namespace {

// Starts at 1, which leaves 0 free: a group cell records serial 0 when its link reaches no group.
std::atomic<int> nextSerial{1};

// A name part with a file extension in its last path component names a part.
bool namesPart(const TWideString& text)
{
    const int slash = std::max(text.findCharRev(L'/'), text.findCharRev(L'\\'));
    const int dot = text.findCharRev(L'.');
    // "3001.dat" names a part. In "sets.v2/bricks" the dot at 4 lies before the slash at 7, so it
    // names a group, as does "bricks." with nothing after its dot.
    return dot > slash && dot < text.length() - 1;
}

}  // namespace

TPartBinGroup::TPartBinGroup(const TWideString& name, const TWideString& binName, int kind)
    : kind(kind), name(name), bin(binName), serial(nextSerial++)
{
}

TPartBinGroup::~TPartBinGroup() = default;

// ---- worker jobs ----

void TPartBinGroup::syncContent()
{
    // The level is asked first so that the name is not converted to UTF-8 for a message nobody
    // gets.
    if (logAdmits(logLevelProgress)) {
        logMsg(nullptr, logLevelProgress, "Syncing part bin group \"%s\" content.", name.toUTF8().c_str());
    }
    syncItems();
}

void TPartBinGroup::logSyncDone()
{
    // The pending content is taken over before the message, so the count logged is that of the new
    // items.
    syncItemsDone();
    if (logAdmits(logLevelProgress)) {
        logMsg(nullptr, logLevelProgress, "Done syncing part bin group \"%s\" content. It now contains %i items.",
               name.toUTF8().c_str(), items.count);
    }
}

bool TPartBinGroup::startContentSync()
{
    modified = true;
    return false;
}

void TPartBinGroup::filesClosed(const TGrowArray<TLDFile*>& files)
{
    int dropped = 0;
    // Reads items directly: closing files does not set off a pending rebuild. However many
    // sub-files are dropped, one step of changeCount is enough, as its readers only test for a
    // difference.
    for (TPartBinItem* item : items) item->dropSubFiles(files, dropped);
    if (dropped > 0) changeCount++;
}

void TPartBinGroup::templateFileMoved(TLDFile& file, bool wasTemplate, bool isTemplate)
{
    int letGo = 0;
    for (TPartBinItem* item : getItems()) item->fileMoved(&file, wasTemplate, letGo);
    // The cells show the items' sub-files: they are made again.
    if (letGo > 0) changeCount++;
    // Called on its own line because || in the condition below would skip it once an item had let
    // go, and the group would miss its turn to take the file in.
    const bool taken = subFileChanged(file, wasTemplate, isTemplate);
    if (letGo > 0 || taken) postChanged();
}

std::unique_ptr<TPartBinCellList> TPartBinGroup::newCellList(TPartBinViewState* viewState, bool firstLevel)
{
    return std::make_unique<TPartBinCellList>(viewState, this, firstLevel);
}

// ---- file ----

bool TPartBinGroup::load(TPartBinGroupFile& file, TLogContext* log)
{
    // A failure in the properties or options leaves the present items in place; one in readItems
    // comes after they were cleared. Either way the group ends up marked modified.
    bool result = true;
    if (!propsIO(file, true)) {
        modified = true;
        result = false;
    } else if (!optionsIO(file, true, log)) {
        modified = true;
        result = false;
    } else {
        items.clear();
        if (loadsItems() && !readItems(file, log)) {
            modified = true;
            result = false;
        } else {
            modified = false;
            // The saved order is kept only when the kind trusts it and the file still has its
            // recorded time; a file edited elsewhere is sorted again. Passing false keeps this
            // sort from marking the group modified.
            if (resortsLoadedItems() && (!trustsSavedOrder() || !isFileUnchanged(file.fileName))) sortItems(false);
        }
    }
    // Raised after a failure too, since the old items may be gone and cells or a mascot taken from
    // them must be derived again.
    changeCount++;
    return result;
}

bool TPartBinGroup::save(TPartBinGroupFile& file, TLogContext* log)
{
    file.options().setValue(TWideString("kind"), TWideString(partBinGroupKindNames[kind]));
    bool ok = propsIO(file, false) && optionsIO(file, false, log);
    if (ok && savesItems()) ok = writeItems(file, log);
    // Cleared only when every share was written; after a failure the group still counts as
    // modified.
    if (ok) modified = false;
    return ok;
}

bool TPartBinGroup::propsIO(TPartBinGroupFile& file, bool load)
{
    TIniKeyList& keys = file.options();
    keys.strIO(load, TWideString("caption"), caption, TWideString());
    keys.strIO(load, TWideString("description"), description, TWideString());
    keys.strIO(load, TWideString("picture"), picture, TWideString());
    keys.strIO(load, TWideString("mascot"), mascot, TWideString());
    if (load || id != 0) keys.intIO(load, TWideString("id"), id, 0);
    overridesIO(file, load);
    return true;
}

// Only a record that forces something is written; an older group of the
// file goes when the record forces nothing.
void TPartBinGroup::overridesIO(TPartBinGroupFile& file, bool load)
{
    const TWideString groupName(displayFilterOverridesGroup);
    TIniGroup* found = file.findGroup(groupName, TIniGroup::keyGroup);
    if (load) {
        if (!found) return;
        if (!displayFilterOverrides) displayFilterOverrides = std::make_unique<TPartBinDisplayFilterOverrides>();
        displayFilterOverrides->configIO(static_cast<TIniKeyGroup*>(found)->keys, true);
    } else if (displayFilterOverrides && !displayFilterOverrides->isEmpty()) {
        displayFilterOverrides->configIO(file.getKeyGroup(groupName)->keys, false);
    } else if (found) {
        // delGroup takes an index, so the group found by name is looked up by its pointer. The
        // loop ends at once, as the deletion changes the list it walks.
        for (int index = 0; index < file.count(); index++) {
            if (file.groups[index] != found) continue;
            file.delGroup(index);
            break;
        }
    }
}

bool TPartBinGroup::writeItems(TPartBinGroupFile& file, TLogContext*)
{
    TWideStringList& lines = file.itemLines();
    lines.clear();
    for (TPartBinItem* item : items) {
        TIniKeyList keys;
        item->itemIO(keys, false);
        // An item without keys is written as its bare name; otherwise a colon and the keys follow,
        // the form readItemLines takes apart.
        TWideString line = item->getName();
        if (keys.count() > 0) line += TWideString(":") + keys.getText();
        lines.add(line);
    }
    return true;
}

bool TPartBinGroup::readItemLines(TPartBinGroupFile& file, bool partsAllowed)
{
    const TWideStringList& lines = file.itemLines();
    for (int i = 0; i < lines.count(); i++) {
        TWideString line = lines[i];
        line.trim();
        if (line.isEmpty()) continue;
        TWideString namePart, keyPart;
        line.splitAt(TWideString(":"), namePart, keyPart, true, true);
        if (namePart.isEmpty()) continue;
        std::unique_ptr<TPartBinItem> item;
        // Where parts are allowed, "3001.dat" becomes a part item and "Bricks" a link; where they
        // are not, both become links.
        if (partsAllowed && namesPart(namePart)) {
            item = std::make_unique<TPartBinPartItem>(this, namePart, partBinNoColorCode, pbsiParts, 0);
        } else {
            item = std::make_unique<TPartBinGroupItem>(this, namePart);
        }
        // An item that refuses its name is freed here and its line skipped; the remaining lines
        // are still read.
        if (!item->setName(namePart)) continue;
        TIniKeyList keys;
        keys.setText(keyPart);
        item->itemIO(keys, true);
        // Appended in file order even for a sorted kind; load decides afterwards whether to sort.
        appendItem(std::move(item));
    }
    return true;
}

TWideString TPartBinGroup::getKey() const { return bin.isEmpty() ? name : bin + TWideString("/") + name; }

bool TPartBinGroup::isFileUnchanged(const TWideString& path) const
{
    const int64_t stamp = partBinMan ? partBinMan->getStoredTimeStamp(*this) : 0;
    // A stamp of 0, from a missing manager or no record, counts as changed even if the file's time
    // is 0 as well.
    return stamp != 0 && stamp == getFileModTime(path);
}

// ---- items ----

const TOwningArray<TPartBinItem>& TPartBinGroup::getItems()
{
    if (contentStale) {
        // Cleared before the rebuild so that a getItems call made inside refreshContent returns
        // the items instead of starting over, and cleared again afterwards in case the rebuild set
        // it.
        contentStale = false;
        refreshContent();
        contentStale = false;
    }
    return items;
}

int TPartBinGroup::sortArray(TOwningArray<TPartBinItem>& array) const
{
    int swaps = 0;
    if (array.count <= 1) return swaps;
    // An item is compared about log n times: its text is read once, not at
    // each comparison (a copy each time, the most of a large group's sort).
    std::vector<TWideString> texts = sortTexts(array);
    const auto compare = [&](int a, int b) {
        if (texts.empty()) return compareItems(*array[a], *array[b]);
        return compareByText(texts[size_t(a)], *array[a], texts[size_t(b)], *array[b]);
    };
    quickSortRange(0, array.count - 1, compare, [&](int a, int b) {
        if (a == b) return;
        array.swapAt(a, b);
        // The texts must move with their items: compare looks both up by the same position.
        if (!texts.empty()) std::swap(texts[size_t(a)], texts[size_t(b)]);
        swaps++;
    });
    return swaps;
}

void TPartBinGroup::sortItems(bool setModified)
{
    if (!isSorted() || items.count == 0) return;
    // Counts a change even without swaps: three swaps add 4, none adds 1, and setModified adds one
    // more.
    changeCount += sortArray(items) + 1;
    if (setModified) {
        modified = true;
        changeCount++;
    }
}

bool TPartBinGroup::findInsertPos(TPartBinItem& item, int& pos)
{
    pos = -1;
    if (!isSorted() || items.count == 0) return false;
    // Finds the first position whose item is not less than the new one, so a duplicate goes before
    // its equals. With 10, 20, 20, 30 and a new 20: mid 1 is equal and hi becomes 0, mid 0 is less
    // and lo becomes 1, giving position 1 and true. The items must already be in compareItems
    // order.
    int lo = 0;
    int hi = items.count - 1;
    bool equal = false;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int order = compareItems(*items[mid], item);
        if (order < 0) {
            lo = mid + 1;
        } else {
            if (order == 0) equal = true;
            hi = mid - 1;
        }
    }
    pos = lo;
    return equal;
}

int TPartBinGroup::insertItem(std::unique_ptr<TPartBinItem> item)
{
    int pos;
    findInsertPos(*item, pos);
    // Covers -1 from an unsorted or empty group and a position past the last item. appendItem
    // raises changeCount itself, so it is raised below only for a true insertion.
    if (pos < 0 || pos >= items.count) return appendItem(std::move(item));
    changeCount++;
    items.insert(pos, std::move(item));
    return pos;
}

int TPartBinGroup::appendItem(std::unique_ptr<TPartBinItem> item)
{
    changeCount++;
    return items.add(std::move(item));
}

void TPartBinGroup::clearItems(int itemKind)
{
    // Runs backwards because a removal shifts the items after it.
    for (int i = items.count - 1; i >= 0; i--) {
        if (itemKind == 0 || items[i]->itemKind == itemKind) items.removeAt(i);
    }
    changeCount++;
}

// The detached item is not kept, so it is freed here.
void TPartBinGroup::deleteItemAt(int index) { detachItemAt(index); }

std::unique_ptr<TPartBinItem> TPartBinGroup::detachItemAt(int index)
{
    // The caller becomes the item's owner. The index is not checked here and must be valid.
    changeCount++;
    return items.take(index);
}

int TPartBinGroup::indexOfItem(const TPartBinItem* item)
{
    // getItems may rebuild and free old items, so the pointer is only compared, not followed.
    const auto& list = getItems();
    for (int i = 0; i < list.count; i++) {
        if (list[i] == item) return i;
    }
    return -1;
}

TPartBinItem* TPartBinGroup::findItemByName(const TWideString& text, bool deep, const TPartBinGroup* exclude)
{
    TPartBinItem* found = nullptr;
    findItemIn(text, deep, exclude, found);
    return found;
}

bool TPartBinGroup::findItemIn(const TWideString& text, bool deep, const TPartBinGroup* exclude, TPartBinItem*& found)
{
    if (searching) return false;   // reached again through a cycle of links
    for (TPartBinItem* item : getItems()) {
        if (item->getNameText() == text) {
            found = item;
            return true;
        }
    }
    if (!deep) return false;
    searching = true;
    bool hit = false;
    for (TPartBinItem* item : items) {
        if (item->itemKind != pbikGroup) continue;
        TPartBinGroup* child = static_cast<TPartBinGroupItem*>(item)->linkedGroup();
        // The exclusion holds for direct children only; deeper levels get null. The group's own
        // items were all tried before, so a nearer match wins over one in a linked group.
        if (child && child != exclude && child->findItemIn(text, true, nullptr, found)) {
            hit = true;
            break;
        }
    }
    // Reached on a hit as well, hence the break above: a flag left set would make later searches
    // of this group find nothing.
    searching = false;
    return hit;
}

TPartBinItem* TPartBinGroup::findSubFileItem(const TLDSubFile* subFile, const TPartBinGroup* exclude,
                                             std::vector<TPartBinGroup*>* path)
{
    // A group already on the search path is reached again through a cycle of links.
    if (!isLocatable() || searching || !subFile) return nullptr;
    if (path) path->push_back(this);
    for (TPartBinItem* item : getItems()) {
        if (item->knownSubFile() == subFile) return item;
    }
    searching = true;
    TPartBinItem* found = nullptr;
    for (TPartBinItem* item : items) {
        if (item->itemKind != pbikGroup) continue;
        TPartBinGroup* child = static_cast<TPartBinGroupItem*>(item)->linkedGroup();
        if (child && child != exclude) found = child->findSubFileItem(subFile, nullptr, path);
        if (found) break;
    }
    searching = false;
    // Takes this group off the path again when its whole branch had no match. If A links to B and
    // C and the item is in C, the path goes A, B, then A, then A, C.
    if (!found && path) path->pop_back();
    return found;
}

void TPartBinGroup::pickMascot()
{
    TPartBinItem* named = namedMascot();
    setMascotItem(named ? named : firstRepresentable());
}

TPartBinItem* TPartBinGroup::namedMascot()
{
    // The search is deep, so the named mascot may belong to a linked group.
    return mascot.isEmpty() ? nullptr : findItemByName(mascot, true, nullptr);
}

TPartBinItem* TPartBinGroup::firstRepresentable()
{
    for (TPartBinItem* item : getItems()) {
        if (item->canRepresent()) return item;
    }
    return nullptr;
}

void TPartBinGroup::setMascotItem(TPartBinItem* item, const TMatrix* ori)
{
    mascotItem = item;
    mascotOri = ori ? *ori : TMatrix();
    // A mascot from a linked group follows that group's changes, which this
    // group's count does not see: it is chosen again on every use.
    bool own = false;
    for (TPartBinItem* candidate : items) own = own || candidate == item;
    // A null choice is stamped too, so a group with nothing to show is not searched again until
    // its count moves.
    mascotStamp = own || !item ? changeCount : -1;
}

TPartBinItem* TPartBinGroup::getMascotItem()
{
    // Must come before the stamp test: a rebuild may free the old mascot and raise changeCount.
    getItems();
    if (mascotStamp != changeCount || mascotStamp < 0) pickMascot();
    return mascotItem;
}

void TPartBinGroup::postChanged()
{
    if (!eventHub) return;
    TPartBinGroupEvent event(hubChannelPartBinGroupContent, this);
    eventHub->post(&event);
}
