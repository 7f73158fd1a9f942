#pragma once
// TLDAvatar: the part that represents one part category, as an "!AVATAR" line
// of the applied colour configuration files names it.
#include "base/matrix.h"
#include "base/wide_string.h"

class TLDAvatarMetaLine;

class TLDAvatar {
public:
    // Copies part name, description and placement from the line; without a
    // line both texts become empty and the placement the identity.
    void setFromMeta(const TLDAvatarMetaLine* line);

    TWideString partName;
    TWideString description;
    TMatrix placement;   // identity for a new record
};
