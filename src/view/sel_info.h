#pragma once
// TSelInfo: the measurement of a view's selection: the positions of the
// first selected items joined into a chain of segments, with the length of
// each segment and the angle at each joint as labels, optionally the closing
// segment back to the first item, measured in the edit plane instead of in
// 3D, and the inner angles of the triangle spanned by the first segments.
// It is rebuilt only while it is marked dirty; drawing reads the vertices
// and labels it leaves.
#include <functional>
#include <vector>

#include "base/event_listener.h"
#include "base/matrix.h"
#include "base/vec3d.h"
#include "base/wide_string.h"

class TItemGroup;

// The switches of a view's selection information (its selInfoFlags).
enum TSelInfoFlag : int {
    sifShown = 1, sifDistances = 2, sifAngles = 4, sifLoop = 8, sifRelative = 16, sifTriangleAngles = 32
};
// Distances, angles, loop and relative: everything but shown and the triangle.
constexpr int selInfoDefFlags = sifDistances | sifAngles | sifLoop | sifRelative;
// At most this many positions take part.
constexpr int selInfoMaxPoints = 25;

// One number shown over the view.
struct TSelInfoLabel {
    TWideString text;      // with the library's decimal count
    TWideString detail;    // with two decimals
    float x = 0.0f;        // window position of the label's centre
    float y = 0.0f;
    bool isAngle = false;
    bool isTriangle = false;
    int slashPos = -1;     // angle labels: where the first "/" stands, -1 none
};

// What the measurement needs of its view.
struct TSelInfoView {
    TMatrix modelView;               // world to eye
    bool perspective = true;
    int editPlane = 1;               // 0 YZ, 1 XZ, 2 XY
    int decimals = 6;                // the library's decimal count
    // World to the grid's local coordinates.
    std::function<TVec3d(const TVec3d&)> toGridLocal;
    // Eye coordinates to the window; false when the point cannot be shown.
    std::function<bool(const TVec3d& eye, float& x, float& y)> toWindow;
};

class TSelInfo : public TEventListener {
public:
    // Follows the session, undo step and selection notifications and the
    // views' selection information switches: each marks a rebuild.
    TSelInfo();
    TSelInfo(const TSelInfo&) = delete;
    TSelInfo& operator=(const TSelInfo&) = delete;

    void onEvent(TEvent* event) override;
    // Takes the first positions of the selection: its own position (its
    // custom centre when it has one) for the first item, then the positions
    // of the following items in selection order; items without one are
    // skipped. selPos is null when the selection has no position.
    void gatherPoints(const TItemGroup& selection, const TVec3d* selPos);
    // The positions gatherPoints takes, for callers that only need them.
    static std::vector<TVec3d> selectionPoints(const TItemGroup& selection, const TVec3d* selPos);
    // Rebuilds the vertices and labels from the points and clears the dirty
    // flag; nothing is made while the information is not shown.
    void rebuild(const TSelInfoView& view);
    // Drops everything and marks the information for a rebuild.
    void setDirty();
    // The chain as lines over the scene: eye coordinates, identity model-view,
    // the view's projection loaded; depth tested only in perspective views.
    void drawLines(bool perspective) const;

    int flags = selInfoDefFlags;
    bool dirty = true;
    std::vector<TVec3d> points;      // world coordinates
    std::vector<float> vertices;     // eye coordinates, x y z per vertex
    std::vector<TSelInfoLabel> labels;

private:
    // The measured vector of the segment from a to b (world).
    TVec3d measured(const TVec3d& a, const TVec3d& b, const TSelInfoView& view, bool relative) const;
    void addVertex(const TVec3d& eye);
    void addLabel(double value, const TVec3d& eye, bool isAngle, const TSelInfoView& view);
    void addTriangle(const TSelInfoView& view);
};
