#pragma once
// TSeedState: what one user folder knows of its seed archive: when the last
// full update from it happened and what this start does with it.
#include <cstdint>

#include "app/shell/seed_options.h"

class TWideString;

class TSeedState : public TSeedOptions {
public:
    // The options, then "lastFullUpdate" (a missing key keeps the value).
    void optionsIO(bool load, TIniKeyList& keys) override { stateIO(load, keys); }
    void stateIO(bool load, TIniKeyList& keys);
    // Back to the state of a folder never updated, with the given options.
    void reset(const TSeedOptions& options);
    // Decides whether this start does a full update and whether the folder
    // is synchronised at all; answers the latter.
    bool checkNeeded(const TWideString& seedFile, const TWideString& folder);

    int64_t lastFullUpdate = 0;  // seed's modification time then; 0 never
    int64_t seedTime = 0;        // seed's modification time now; 0 unreadable
    bool fullUpdate = false;
    bool dirty = false;          // lastFullUpdate changed
    bool syncNeeded = false;
};
