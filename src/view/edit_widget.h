#pragma once
// TEditWidget: an on-screen handle through which the user moves and rotates
// the selection of an edit view: the pin in perspective views, the rectangle
// in orthographic ones. The session treats the one shown as a hot
// interaction object; a hot id says which part of the widget is meant.
#include "base/wide_string.h"

class TPickRay;
struct TInputState;

class TEditWidget {
public:
    TEditWidget() = default;
    TEditWidget(const TEditWidget&) = delete;
    TEditWidget& operator=(const TEditWidget&) = delete;

    // Rebuilds the geometry the widget draws and picks.
    virtual void prepLists() = 0;
    // Drops what the widget keeps of the graphics context.
    virtual void releaseLists() = 0;
    virtual ~TEditWidget() = default;
    // Draws the widget at the selection; needs the current GL context.
    virtual void render() = 0;
    // Offers the widget's shapes to the ray with their hot ids; true on a hit.
    virtual bool registerPicks(TPickRay& ray, const TInputState& input) = 0;
    // Which of the edit plane's two axes a drag of the hot id may change.
    virtual void getFreeAxes(int hotId, bool& firstFree, bool& secondFree) const = 0;
    // The angle of the running rotation drag, in degrees.
    virtual double getDragAngle() const = 0;
    // Follows a rotation drag to the pointer; true when the angle changed.
    virtual bool dragRotate(const TInputState& input) = 0;
    // The status hint for a hot id; false for ids that are not the widget's.
    virtual bool getHint(int hotId, TWideString& hint) const = 0;
    // The pointer shape for a hot id; ids of others leave it unchanged.
    virtual void getCursorKind(int hotId, int& kind) const = 0;

    // Set when the geometry must be rebuilt before the next draw.
    bool dirty = true;
};
