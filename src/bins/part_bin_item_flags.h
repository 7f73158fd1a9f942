#pragma once
// TPartBinItemFlags: what a part item's sub-file or inventory entry says of
// the part, for the filters.
struct TPartBinItemFlags {
    bool isPart = false;
    bool isOfficial = false;
    bool isTemplate = false;
    bool isAlias = false;
    bool isShortcut = false;
    bool isColor = false;
    bool isHidden = false;
};
