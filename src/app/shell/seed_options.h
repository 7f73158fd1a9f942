#pragma once
// TSeedOptions: how the user folders follow the seed archives the
// installation ships: check every file at every start, and whether the
// seed's list of files never to overwrite is ignored.
class TIniKeyList;

class TSeedOptions {
public:
    TSeedOptions() = default;
    TSeedOptions(const TSeedOptions&) = default;
    TSeedOptions& operator=(const TSeedOptions&) = default;
    virtual ~TSeedOptions() = default;

    // Reads (a missing key gives false) or writes both options.
    virtual void optionsIO(bool load, TIniKeyList& keys);

    bool alwaysCheckAll = false;
    bool ignoreExcludes = false;
};
