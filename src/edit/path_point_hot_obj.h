#pragma once
// TPathPointHotObj: the hot interaction object of a PATH_POINT under the
// pointer. Its hot id is the handle the pick recorded: a control point
// (7000 incoming, 7001 outgoing) or a radius handle (7010 to 7013), whose drag
// sets the distance or the radius in half units through one live undo step
// (Ctrl held sets both control distances of a point with two neighbours); or
// 0 for the point itself, which is selected and moved like any placed line.
// While a handle is hot it is the target of the path point keys, which step
// its value by half a unit; a double click asks for the value.
#include "base/matrix.h"
#include "base/vec3d.h"
#include "edit/hot_line_obj.h"
#include "flex/path_point_action.h"
#include "flex/path_point_props.h"

class TPathPointPropsMutation;
class TVNKPathPointMetaLine;

class TPathPointHotObj : public THotLineObj, public TPathPointActionTarget {
public:
    // Takes the path over; hotId is the handle the pick recorded.
    TPathPointHotObj(TEditManagerSession* session, TEditView* view, TLinePath* path, int hotId);
    // No longer the target of the path point keys.
    ~TPathPointHotObj() override;

    // The point that stops being pointed at shows no hot handle any more.
    void retarget(TLinePath* newPath, int newHotId, TEditManagerSession* newSession, TEditView* newView) override;
    // The handle under the pointer becomes the point's hot handle and the
    // target of the path point keys.
    void hotChanged(bool redraw, bool leaving) override;
    // Presses, drags, releases and double clicks on a handle change the
    // point; input on the point itself goes to the line handling.
    void handleInput(TInputState& state) override;
    // The handle's hint, or the point's number.
    void describe(TInputState& state) override;
    int getKind() const override;

    // The key's half-unit step on the hot handle's value, as one step.
    bool stepControlPoint(int action) override;

    // The point at the end of the path; null when the path ends elsewhere.
    TVNKPathPointMetaLine* getPoint() const;

    bool dragging = false;

private:
    void beginDrag(TVNKPathPointMetaLine& point, TInputState& state);
    void dragTo(TVNKPathPointMetaLine& point, TInputState& state);
    void endDrag();
    // Asks for the hot handle's value and applies it as one step.
    void inputValue(TVNKPathPointMetaLine& point);
    // The pointer's distance along the drag direction from the drag origin,
    // rounded to half units; false without a view.
    bool pointerDistance(const TInputState& state, double& out) const;
    // Registers the values as one step, or changes and reapplies the live one.
    void applyValues(TVNKPathPointMetaLine& point, const TPathPointProps& props);

    // The drag origin (the side's tangent point, or the point's origin for
    // a radius handle) placed in the view's model, and the direction.
    TMatrix dragFrame;
    TVec3d dragDirection;
    double startValue = 0;
    double startProjection = 0;
    TPathPointPropsMutation* liveStep = nullptr;   // owned by the undo history
};
