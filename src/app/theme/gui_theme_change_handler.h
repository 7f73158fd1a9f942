#pragma once
// TGuiThemeChangeHandler: the GUI theme's claim on an outside change of
// main.gui; when the user keeps it, the colours are read again.
#include "base/file_change_notice.h"

class TGuiThemeChangeHandler : public TFileChangeHandler {
public:
    using TFileChangeHandler::TFileChangeHandler;

    void process() override;
    // main.gui belongs to no document, so closing files never drops it.
    bool refersToAny(const TGrowArray<TLDFile*>& files) const override;
};

// Re-reads the theme's colours when a theme exists; always true.
bool reloadGuiColors();
