#pragma once
// TLDAvatarProps: what a "0 !AVATAR" line names: a part offered as an avatar
// under a category; the avatar property dialog works on a copy.
#include "base/matrix.h"
#include "base/wide_string.h"

struct TLDAvatarProps {
    TWideString category;      // group under which the avatar is offered
    TWideString description;   // display text, optional
    TWideString part;          // file name of the part
    TMatrix orientation;       // rotation of the part; position always 0 0 0
};
