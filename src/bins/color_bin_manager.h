#pragma once
// TColorBinManager: the one colour bin manager of the process.

#include <memory>

#include "app/action_list.h"
#include "bins/color_bin_view.h"

class TColorBinManager {
public:
    TColorBinManager();
    TColorBinManager(const TColorBinManager&) = delete;
    TColorBinManager& operator=(const TColorBinManager&) = delete;
    virtual ~TColorBinManager() = default;

    // Re-evaluates every colour bin group of the filter kind; called after
    // the colour table gained colours.
    virtual void updateFilterGroups();

    // A new colour bin window, docked or floating; the caller adds it to the
    // window list.
    std::unique_ptr<TColorBinView> newView(bool docked);

    // Highlight the colour under the pointer.
    bool useHotTracking = true;
    // The commands that need no bin window, owned and registered.
    TActionList globalActions{true, true};
};

// The process-wide colour bin manager; null while none exists.
extern TColorBinManager* colorBinMan;
