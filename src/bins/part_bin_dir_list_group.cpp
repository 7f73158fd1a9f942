/*
 * Keeps links to the group files of one folder in step with what the folder holds. optionsIO
 * brings the folder and the exclusions into one spelling, listedFolder turns the relative folder
 * into a path, isOutdated compares file times, and update merges the listing into the items. The
 * options must be loaded before update runs, because it compares the exclusions with names that it
 * puts together from listGroupsIn.
 */
#include "bins/part_bin_dir_list_group.h"

#include "base/dir_list.h"
#include "base/file_utils.h"
#include "base/ini_key_list.h"
#include "bins/part_bin_group_file.h"
#include "bins/part_bin_group_item.h"
#include "bins/part_bin_manager.h"
#include "bins/part_bin_vocabulary.h"

namespace {

const char* const listedExt = ".pbg";

}  // namespace

TPartBinDirListGroup::TPartBinDirListGroup(const TWideString& name, const TWideString& binName)
    : TPartBinBasicGroup(name, binName, pbgkDirList)
{
}

bool TPartBinDirListGroup::optionsIO(TPartBinGroupFile& file, bool load, TLogContext* log)
{
    TPartBinBasicGroup::optionsIO(file, load, log);
    file.options().strIO(load, TWideString("listGroupsIn"), listGroupsIn, TWideString());
    TWideStringList& lines = file.lines("exclude");
    if (load) {
        listGroupsIn.trim();
        listGroupsIn.replaceChar(L'\\', L'/');
        // The closing slash lets paths and item names be joined as plain text: "sub\cars" becomes
        // "sub/cars/", and the stem "red" then gives "sub/cars/red". An empty value stays empty,
        // because it means that no folder is listed.
        if (!listGroupsIn.isEmpty() && !listGroupsIn.endsWith(TWideString("/"))) listGroupsIn += L'/';
        exclude.clear();
        for (int i = 0; i < lines.count(); i++) {
            // update looks the exclusions up as whole names, so an entry needs the same slashes
            // and the listGroupsIn prefix, as in "sub/cars/red".
            TWideString excluded = lines[i];
            excluded.replaceChar(L'\\', L'/');
            exclude.add(excluded);
        }
    } else {
        lines.clear();
        lines.addStrings(exclude);
    }
    return true;
}

TWideString TPartBinDirListGroup::listedFolder() const
{
    if (listGroupsIn.isEmpty() || !partBinMan) return TWideString();
    return partBinMan->groupFilePath(name, bin, true) + listGroupsIn;
}

bool TPartBinDirListGroup::isOutdated(int64_t timeStamp)
{
    if (modified || timeStamp == 0 || !partBinMan) return true;
    const int64_t fileTime = getFileModTime(partBinMan->groupFilePath(name, bin, false));
    if (fileTime == 0 || fileTime != timeStamp) return true;
    // The group's own file must match the stamp exactly, while the folder only must not be newer.
    // With stamp 100 and file time 100, a folder time of 90 is up to date and 101 is not.
    return !listGroupsIn.isEmpty() && getFileModTime(listedFolder()) > timeStamp;
}

void TPartBinDirListGroup::update()
{
    const TWideString folder = listedFolder();
    if (folder.isEmpty() || !dirExists(folder.toUTF8())) {
        clearItems(0);
    } else {
        TWideStringList found;
        TDirList listing(folder, true, false);
        for (bool more = listing.start() && listing.hasEntry; more; more = listing.next()) {
            // Exactly the extension the loader opens: another spelling names
            // a file no link could load.
            const int extLength = TWideString(listedExt).length();
            // The length test also drops a file called just ".pbg", whose stem would be empty.
            if (listing.name.length() <= extLength || !listing.name.endsWith(TWideString(listedExt))) continue;
            const TWideString stem = listing.name.subStr(0, listing.name.length() - extLength);
            const TWideString groupName = listGroupsIn + stem;
            if (exclude.indexOf(groupName) < 0) found.add(groupName);
        }
        // Starts with the names of the present items and loses each one that is found again, so
        // the rest is what must go. With items a and b and a listing of b and c, b is struck out,
        // c is created and a is deleted.
        TWideStringList current;
        for (TPartBinItem* item : getItems()) current.add(item->getName());
        for (int i = 0; i < found.count(); i++) {
            TPartBinGroupItem* link = nullptr;
            for (TPartBinItem* item : items) {
                if (item->itemKind == pbikGroup && item->getName() == found[i]) link = static_cast<TPartBinGroupItem*>(item);
            }
            if (link) {
                const int listed = current.indexOf(found[i]);
                if (listed >= 0) current.del(listed);
            } else {
                auto created = std::make_unique<TPartBinGroupItem>(this, found[i]);
                link = created.get();
                appendItem(std::move(created));
            }
            link->resolveGroup(true);
        }
        // Runs backwards so that a deletion does not shift the items still to be tested.
        for (int i = items.count - 1; i >= 0; i--) {
            if (current.indexOf(items[i]->getName()) >= 0) deleteItemAt(i);
        }
    }
    sortItems(false);
    // isOutdated answers true for as long as this flag stays set.
    modified = true;
}
