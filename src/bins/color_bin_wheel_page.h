#pragma once
// TColorBinWheelPage: the page of a group that holds colours. The colours sit
// on a ring of wedge-shaped segments seen from above at a tilt, one colour per
// segment and a ring's worth at a time; more colours are reached by paging.
// The user turns the ring with the mouse wheel, tilts it with CTRL and the
// wheel, pages with the buttons at the top, and clicks a segment to use its
// colour.
#include <array>
#include <vector>

#include "bins/color_bin_page.h"
#include "render/gl_text.h"

class TColorBinColorItem;
class TGLTexture;

// A 4 x 4 matrix in OpenGL's column order.
using TWheelMatrix = std::array<double, 16>;

// Results of TColorBinWheelPage::pick besides colour indexes.
enum TColorBinWheelHit : int {
    cbwhNone = -1,
    cbwhBack = -2,
    cbwhPrevPage = -3,
    cbwhNextPage = -4,
};

// The page's buttons.
enum TColorBinWheelButton : int { cbwbBack = 0, cbwbPrev = 1, cbwbNext = 2, cbwbCount = 3 };

class TColorBinWheelPage : public TColorBinPage {
public:
    TColorBinWheelPage(TColorBinViewState* state, TColorBinGroup* group, int segCount, int tilt);

    void paint(const TRect& area) override;
    bool mouseLeave() override;
    void mouseInput(TInputState& event, int x, int y, bool& redraw) override;
    // The colour bin's wheel keys.
    void keyInput(TInputEvent& event) override;
    TWideString getHotCaption() const override { return hotCaption; }
    bool hasHotCaption() const override { return !hotCaption.isEmpty(); }

    // Brings the angle into 0 to 360; false when unchanged.
    bool setRotation(double degrees);
    // Clamped to 10 to 80 and kept as the manager's tilt; false when unchanged.
    bool setTilt(int value, bool relative);
    int pageCount() const;
    // Wraps around; false when unchanged.
    bool setPage(int k);
    // One segment to the left or right.
    bool turn(bool left);
    // One page on or back, or to the last or the first page.
    bool stepPage(bool forward, bool absolute);
    // What lies under the point of the drawing area (x, y from its top left):
    // a colour index, a TColorBinWheelHit.
    int pick(int x, int y);
    // The colour entry of an index, null when there is none.
    TColorBinColorItem* colorItem(int index) const;
    // Lays out buttons and labels and builds the camera for a drawing area.
    void rebuild(int width, int height);

    int segCount;
    double rotation = -60.0;
    int tilt;
    int page = 0;
    TWideString hotCaption;
    int hot = cbwhNone;
    bool dirty = true;
    int contentVersion = 0;
    int areaWidth = 0;
    int areaHeight = 0;
    TRect buttonRects[cbwbCount];
    bool buttonEnabled[cbwbCount] = {false, false, false};
    // The theme's button images (the render manager's), null until loaded or
    // when the theme has none: then a glyph stands for the button.
    TGLTexture* buttonTextures[cbwbCount] = {nullptr, nullptr, nullptr};
    bool needsSetup = true;
    TGLText buttonLabels[cbwbCount];
    TGLText pageLabel;
    TGLText rangeLabel;
    bool showRange = false;
    int labelY = 0;
    TWheelMatrix modelView{};
    TWheelMatrix projection{};
    // Ring geometry: the centre, the top rim points, the bottom rim points.
    std::vector<float> vertices;
    std::vector<float> normals;

private:
    void buildGeometry();
    void requestRedraw();
    void drawSegments();
    void drawOutline();
    void draw2D();
    // The colour's triangles (nine indices each) in pixels from the top left.
    std::array<unsigned, 9> segmentIndices(int segment) const;
};
