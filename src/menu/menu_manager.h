#pragma once
// TMenuManager (program term menuMan): the one menu manager of the process.
// For now it holds the menus' hot tracking switch, which the render manager
// reads; the menu windows come with the menu system.

class TMenuManager {
public:
    TMenuManager() = default;
    TMenuManager(const TMenuManager&) = delete;
    TMenuManager& operator=(const TMenuManager&) = delete;
    virtual ~TMenuManager() = default;

    // Highlight the menu entry under the pointer.
    bool useHotTracking = true;
};

// The process-wide menu manager; null while none exists.
extern TMenuManager* menuMan;
