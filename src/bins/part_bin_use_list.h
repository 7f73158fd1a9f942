#pragma once
// TPartBinUseList: the favourite parts or the part usage history, records
// owned in list order (the history most recent first). It forgets the
// sub-files of closing files itself, whatever else is going on.
#include <cstdint>
#include <memory>

#include "base/event_listener.h"
#include "base/owning_array.h"
#include "bins/part_bin_use_rec.h"

class TLDrawColor;
class TWideStringList;

class TPartBinUseList : public TEventListener {
public:
    // Listens to closing files.
    TPartBinUseList();
    TPartBinUseList(const TPartBinUseList&) = delete;
    TPartBinUseList& operator=(const TPartBinUseList&) = delete;

    int count() const { return records.count; }
    TPartBinUseRec* at(int index) const { return records[index]; }
    // The index of the record of the name (case-sensitive) and code; -1 when none.
    int indexOf(const TWideString& name, unsigned colorCode) const;
    // Appends a record for the sub-file in the colour (null: none); null when
    // the pair is listed already.
    TPartBinUseRec* addFavorite(TLDSubFile* subFile, const TLDrawColor* color);
    // Moves the pair's record to the front with the current time, creating it
    // there when missing; without a colour the edit manager's work colour counts.
    TPartBinUseRec* touch(TLDSubFile* subFile, const TLDrawColor* color);
    // Deletes every record that resolves to the sub-file; true when any did.
    bool removeSubFile(TLDSubFile* subFile);
    void clear() { records.clear(); }

    // Turns the records into lines or back. Without time stamps a line is
    // "name:code", else "name:code:time"; maxCount above 0 limits the lines
    // written and the records read. The age limit drops nothing so far.
    void listIO(TWideStringList& lines, bool load, bool noTimeStamp, int maxCount, int maxAge);
    // Whether the trimmed line is one the program writes or a user would: a
    // part's name, then after colons a colour code and (unless noTimeStamp)
    // a time, each of them left out or empty when the ones after it are.
    static bool isRecordLine(const TWideString& line, bool noTimeStamp);

    void onEvent(TEvent* event) override;

private:
    TOwningArray<TPartBinUseRec> records;
};
