#pragma once
// TColorBinView: the colour bin window, a panel docked into the layout or
// floating over it. So far it shows its frame on the colour bin's
// background; the colour groups are not shown yet. The window the user
// activated last is the colour bin's active one.
#include "app/gl_dock_win.h"

class TColorBinView : public TGLDockWin {
public:
    explicit TColorBinView(bool docked) : TGLDockWin(docked) {}

    void setClearColor() override;
    void render() override { drawFrame(); }
    int getWinClass() const override { return wcColorBin; }
    int getWinKind() const override { return wkColorBin; }
    void activate() override;
    void beforeReleaseGL() override;
};
