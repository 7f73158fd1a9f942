#pragma once
// TPartBinView: the part bin window, a panel docked into the layout or
// floating over it. So far it shows its frame on the part bin's background;
// the groups and their parts are not shown yet.
#include "app/gl_dock_win.h"

class TPartBinView : public TGLDockWin {
public:
    explicit TPartBinView(bool docked) : TGLDockWin(docked) {}

    void setClearColor() override;
    void render() override { drawFrame(); }
    int getWinClass() const override { return wcPartBin; }
    int getWinKind() const override { return wkPartBin; }
};
