#pragma once
// TEditManager: the one edit manager of the process, here with the "editing"
// settings that new header lines and step rotations start from.
#include "base/matrix.h"
#include "base/wide_string.h"

// Shadow header settings used for new lines inside shadow content.
struct TShadowHeaderCfg {
    TWideString author;   // user name of new history lines; defUser when empty
};

class TEditManager {
public:
    TEditManager() = default;
    TEditManager(const TEditManager&) = delete;
    TEditManager& operator=(const TEditManager&) = delete;
    virtual ~TEditManager() = default;

    // Settings of the "editing" group.
    TWideString defAuthor;          // real name
    TWideString defUser;            // user name
    bool defUserIsLDraw = false;    // user name written in square brackets
    TWideString defLicense;
    TMatrix defStepRotOri;          // identity unless configured
    TShadowHeaderCfg shadowHeaderCfg;
};

// The process-wide edit manager; null while none exists.
extern TEditManager* editMan;
