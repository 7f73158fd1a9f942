#pragma once
// TSnapInfo: one snap point gathered from a snap-info meta line under its placement.
class TSnapInfo {
public:
    virtual ~TSnapInfo() = default;
};
