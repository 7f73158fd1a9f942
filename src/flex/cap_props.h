#pragma once
// TPathCapProps, TSpringCapProps: the editable values of the caps at the ends
// of a path or a spring, besides their part, colour and placement.
#include "base/length.h"

class TPathCapProps {
public:
    // Whether any value differs; lengths in different units differ.
    bool differs(const TPathCapProps& other) const;

    int group = 0;
    TLength extraLen{TLength::mm, 0};
    bool inlineRef = false;
};

class TSpringCapProps {
public:
    bool differs(const TSpringCapProps& other) const;

    int group = 0;
    bool inlineRef = false;
};
