/*
 * Keeps part and colour pairs in list order, looks them up by linear search and converts them to
 * and from text lines. addFavorite refuses a pair it finds, while touch moves it to the front, so
 * indexOf is what keeps both from storing a pair twice. Records hold names as their lasting
 * identity; the cached sub-file pointers are dropped in onEvent when their files close.
 */
#include "bins/part_bin_use_list.h"

#include <algorithm>
#include <ctime>

#include "base/event_hub.h"
#include "base/wide_string_list.h"
#include "edit/edit_manager.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_event.h"
#include "library/ldraw_color.h"

namespace {

// No path the system takes is longer (PATH_MAX); a longer "name" is no part's.
constexpr int longestPartName = 4096;

unsigned codeOf(const TLDrawColor* color) { return color ? color->code : partBinNoColorCode; }

}  // namespace

TPartBinUseList::TPartBinUseList() { hubSubscribe(this, hubChannelFilesClosing); }

int TPartBinUseList::indexOf(const TWideString& name, unsigned colorCode) const
{
    for (int i = 0; i < records.count; i++) {
        if (records[i]->colorCode == colorCode && records[i]->name == name) return i;
    }
    return -1;
}

TPartBinUseRec* TPartBinUseList::addFavorite(TLDSubFile* subFile, const TLDrawColor* color)
{
    if (!subFile) return nullptr;
    const TWideString name = getRefNameOf(subFile, nullptr);
    const unsigned code = codeOf(color);
    if (indexOf(name, code) >= 0) return nullptr;
    auto record = std::make_unique<TPartBinUseRec>();
    record->name = name;
    record->colorCode = code;
    // The add call gives the new index, so the caller gets the stored record, which the list still
    // owns.
    return records[records.add(std::move(record))];
}

TPartBinUseRec* TPartBinUseList::touch(TLDSubFile* subFile, const TLDrawColor* color)
{
    if (!color && editMan) color = editMan->workColor;
    const TWideString name = getRefNameOf(subFile, nullptr);
    const unsigned code = codeOf(color);
    const int index = indexOf(name, code);
    if (index < 0) {
        auto record = std::make_unique<TPartBinUseRec>();
        record->name = name;
        record->colorCode = code;
        records.insert(0, std::move(record));
    } else if (index > 0) {
        records.move(index, 0);
    }
    // In each of the three cases, new, moved or already first, the pair's record is at index 0 by
    // now.
    records[0]->timeStamp = static_cast<int64_t>(std::time(nullptr));
    return records[0];
}

bool TPartBinUseList::removeSubFile(TLDSubFile* subFile)
{
    bool removed = false;
    // Runs backwards so that a removal shifts just the records already visited.
    for (int i = records.count - 1; i >= 0; i--) {
        if (records[i]->resolveSubFile() == subFile) {
            records.removeAt(i);
            removed = true;
        }
    }
    return removed;
}

bool TPartBinUseList::isRecordLine(const TWideString& line, bool noTimeStamp)
{
    TWideStringList parts;
    parts.split(line, TWideString(":"), true, 0, true);
    const int partsOfRecord = noTimeStamp ? 2 : 3;
    if (parts.count() > partsOfRecord || parts[0].length() > longestPartName) return false;
    // An empty part passes because all_of holds for an empty range. A minus sign is accepted in
    // the time alone: "a.dat:4:-5" passes and "a.dat:-4:5" does not.
    for (int i = 1; i < parts.count(); i++) {
        const std::wstring& number = parts[i].text;
        const size_t sign = i == 2 && number.starts_with(L'-') ? 1 : 0;
        if (!std::all_of(number.begin() + long(sign), number.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; })) {
            return false;
        }
    }
    return true;
}

void TPartBinUseList::listIO(TWideStringList& lines, bool load, bool noTimeStamp, int maxCount, int)
{
    if (!load) {
        lines.clear();
        for (const TPartBinUseRec* record : records) {
            if (maxCount > 0 && lines.count() >= maxCount) break;
            TWideString line = record->name + TWideString(":") + TWideString(record->colorCode);
            if (!noTimeStamp) line += TWideString(":") + TWideString(record->timeStamp);
            lines.add(line);
        }
        return;
    }
    records.clear();
    TWideStringList parts;
    for (int i = 0; i < lines.count(); i++) {
        // The limit counts records made, so skipped empty lines do not use it up. Repeated pairs
        // are loaded as they stand.
        if (maxCount > 0 && records.count >= maxCount) break;
        parts.split(lines[i], TWideString(":"), true, 0, true);
        if (parts.isEmpty() || parts[0].isEmpty()) continue;
        auto record = std::make_unique<TPartBinUseRec>();
        record->name = parts[0];
        // A line holding just a name gets the no-colour code, and its time stays 0.
        record->colorCode = parts.count() > 1 ? parts[1].toUInt(partBinNoColorCode) : partBinNoColorCode;
        if (!noTimeStamp && parts.count() > 2) record->timeStamp = parts[2].toTime(false);
        records.add(std::move(record));
    }
}

void TPartBinUseList::onEvent(TEvent* event)
{
    // The group test must pass before the cast below, which is valid for library events alone.
    if (event->channel != hubChannelFilesClosing || event->getGroup() != ldEventGroup) return;
    const auto* closing = static_cast<TLDEvent*>(event);
    if (!closing->fileList) return;
    for (TPartBinUseRec* record : records) {
        // The name stays, so a later resolveSubFile can look the part up again.
        if (record->subFile && closing->fileList->indexOf(record->subFile->file) >= 0) record->subFile = nullptr;
    }
}
