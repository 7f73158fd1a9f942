#pragma once
// TGLMarkerDrawer: the views' drawing of MARKER metas: one display list per
// marker with its triangles, in the axis and handle colours of the GUI theme
// (the hot handle white), and for a selected or hot marker its outlines.
#include "ldraw/lines/marker_drawer.h"

class TGLMarkerDrawer final : public TMarkerDrawer {
public:
    void draw(TVNKMarkerMetaLine& marker, bool applyPosOri) override;
    void release(TVNKMarkerMetaLine& marker) override;

private:
    static void buildDisplayList(TVNKMarkerMetaLine& marker);
    static void drawTriangles(const TVNKMarkerMetaLine& marker);
    static void drawOutlines(const TVNKMarkerMetaLine& marker);
};

// Registers the one drawer with the line model; called once at start-up (and
// by the tests' line classes).
void registerGLMarkerDrawer();
