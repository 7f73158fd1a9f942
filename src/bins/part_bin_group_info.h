#pragma once
// TPartBinGroupInfo: "partBinGroups.inf", the time at which the program last
// wrote each group file, by group key. A group whose file time differs from
// its stamp was changed outside; a group without a stamp computes its content
// again.
#include <cstdint>
#include <map>
#include <string>

#include "base/wide_string.h"

class TWideStringList;

class TPartBinGroupInfo {
public:
    // Reads the file; false (stamps kept) when it cannot be read. A file of
    // another version is ignored and rewritten at the next save.
    bool load(const TWideString& path);
    // Writes the file when something changed; false when writing failed.
    bool save(const TWideString& path);
    // Drops the stamps of keys not in the list.
    void prune(const TWideStringList& keys);
    // Records the modification time of the group's file under its key (the
    // current time when the file cannot be examined).
    void updateTimeStamp(const TWideString& key, const TWideString& filePath);
    // The stamp of the key; 0 when none.
    int64_t getStamp(const TWideString& key) const;

    bool dirty = false;
    // Key (UTF-8, so the map's order is the keys' case-sensitive order) to
    // seconds since 1970.
    std::map<std::string, int64_t> stamps;
    int64_t fileTime = 0;   // of the file when last read or written
};
