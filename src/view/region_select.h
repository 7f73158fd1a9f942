#pragma once
// TRegionSelect: selecting by dragging a rectangle over an edit view. The
// rectangle cuts a volume out of the view (near to far, the far side pulled
// toward the viewer by wheel steps); on finishing, every line of the session's
// sub-file inside that volume is added to the selection. A drag that stays
// within a few pixels of its start selects nothing.
#include <memory>

#include "base/owning_array.h"
#include "base/vec3f.h"

class TEditView;
class TItemGroup;
class TLinePath;
class TPickRegion;
struct TInputState;

class TRegionSelect {
public:
    // A drag must leave this many pixels around its start to count.
    static constexpr int dragSlack = 4;
    // A wheel step moves the far side by this much (eye units).
    static constexpr int depthStep = 40;
    static constexpr float nearDepth = -0.99f;

    explicit TRegionSelect(TEditView* view);
    TRegionSelect(const TRegionSelect&) = delete;
    TRegionSelect& operator=(const TRegionSelect&) = delete;
    virtual ~TRegionSelect();

    // Adds the path to the found ones when its line lies inside the region.
    virtual bool collectPath(const TLinePath& path);
    // Builds the region from the two corners and the depth offset.
    virtual void buildRegion();
    // Whether the path's last line lies inside the region.
    virtual bool testPath(const TLinePath& path);
    virtual void begin(const TInputState& input);
    // Follows the pointer; false while it stays near the start.
    virtual bool drag(const TInputState& input);
    // Pulls the far side nearer (wheel up) or pushes it back, within the
    // view's depth; true when it changed.
    virtual bool wheel(const TInputState& input);
    // Adds the lines found to the selection; true.
    virtual bool finish();
    virtual void cancel();
    // The rectangle's outline, the far side filled with the background
    // (which hides what lies beyond it) and the near side tinted, see-through.
    virtual void draw();

    // Walks the session's sub-file and keeps the paths inside the region.
    void collect();
    // The lines inside the region show in the selection while it is dragged.
    void updatePreview();
    // The preview leaves the selection and ends.
    void endPreview();
    // Whether a drag went beyond the slack, so that a region exists.
    bool hasRegion() const { return moved; }

    TEditView* view;    // not owned
    int startX = 0;     // canvas pixels, y from the bottom
    int startY = 0;
    int curX = 0;
    int curY = 0;
    bool dirty = false;
    bool running = false;
    bool moved = false;
    int depthOffset = 0;
    TVec3f corners[8];  // the near quad, then the far quad, in world space
    std::unique_ptr<TPickRegion> region;
    // While the region is dragged: the lines inside it, a group of the
    // session shown inside the selection.
    std::unique_ptr<TItemGroup> preview;
    TOwningArray<TLinePath> found;
};
