#pragma once
// TVNKMarkerHotObj: the hot interaction object of a MARKER under the pointer.
// Its kind parameter is the hot id the pick recorded: a resize handle (6000 to
// 6005 heads, 6100 to 6111 segments) or 0 for the marker's body, which is
// handled like any other line.
#include "edit/hot_line_obj.h"

class TVNKMarkerMetaLine;

class TVNKMarkerHotObj : public THotLineObj {
public:
    // Takes the path over; hotId is the handle the pick recorded.
    TVNKMarkerHotObj(TEditManagerSession* session, TEditView* view, TLinePath* path, int hotId);

    // The handle under the pointer becomes the marker's hot handle (white).
    void hotChanged(bool changed, bool leaving) override;
    // Presses, drags and releases on a handle resize the marker; input on the
    // body goes to the line handling.
    void handleInput(TInputState& state) override;
    // The handle's hint, or for the body the marker's description.
    void describe(TInputState& state) override;
    int getKind() const override;

    // The marker at the end of the path; null when the path ends elsewhere.
    TVNKMarkerMetaLine* getMarker() const;

private:
    // A pointer event on a resize handle of the marker (see the cpp); answers
    // the event kind, changed tells whether a length changed.
    int handleResize(TVNKMarkerMetaLine& marker, TInputState& input, bool& changed);
    // The marker's distance along the direction's axis under the pointer;
    // false without a view.
    bool pointerDistance(const TVNKMarkerMetaLine& marker, const TInputState& input, int dir, double& out) const;
};
