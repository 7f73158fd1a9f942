#pragma once
// THotIntObj: the session's handle on what the pointer is over in an editing
// view. The session keeps at most one hot object, asks it for its hint and
// hands it the pointer input; subclasses stand for lines, handles and widgets.
// The virtual operations are in slot order; the base answers null, false or
// nothing.
#include "base/wide_string.h"
#include "ldraw/lines/hot_kind.h"

class TEditManagerSession;
class TEditView;
class TLDLine;
class TLDSubFile;
class TLDrawColor;
class TLinePath;
class TMenuItem;
class TMatrix;
struct TInputState;

class THotIntObj {
public:
    // Binds the object to the session and view.
    THotIntObj(TEditManagerSession* session, TEditView* view);
    THotIntObj(const THotIntObj&) = delete;
    THotIntObj& operator=(const THotIntObj&) = delete;

    // The line the object stands for; null.
    virtual TLDLine* getTargetLine() const;
    // Whether the object stands for the line; false.
    virtual bool tracks(const TLDLine* line) const;
    // Clears the session's hot and active slots that still point at the object.
    virtual ~THotIntObj();
    // True when retarget receives the whole line path; false.
    virtual bool takesPath() const;
    // Points the object at a new target; the path is handed over.
    virtual void retarget(TLinePath* path, int hotId, TEditManagerSession* newSession, TEditView* newView) = 0;
    // Whether the highlight must be refreshed, once per change; false.
    virtual bool takeChange();
    // The object became hot (leaving false) or stopped being hot: with redraw,
    // every edit window redraws.
    virtual void hotChanged(bool redraw, bool leaving);
    // Pointer input while hot or active; nothing.
    virtual void handleInput(TInputState& state);
    // Writes the hover hint into the state; nothing.
    virtual void describe(TInputState& state);
    // The object's own property dialog; false when it has none.
    virtual bool editProps();
    // The context menu to open over the object; null.
    virtual TMenuItem* getContextMenu();
    // The kind number of what the pointer is over; 0.
    virtual int getKind() const;
    // The part of the target the pick recorded; 0.
    virtual int getHotId() const;
    // The last line of the object's path; null.
    virtual TLDLine* getPathLine() const;
    // The object's line path; null.
    virtual TLinePath* getPath() const;
    // The target of an object that stands for generated content; null.
    virtual TLDLine* getTarget() const;

    // The session is the given one, or the view's when none is given.
    void bind(TEditManagerSession* newSession, TEditView* newView);

    // The hover hint of the path's line: for a line of a group valid in the
    // session the group's name and placement (answer false), otherwise the
    // line's sub-file, colour and placement (answer true).
    bool getGroupHint(TWideString& text, bool gridLocal);
    // Appends the sub-file's hint text, " in " and the colour text, " at " and
    // the matrix position (in grid coordinates with gridLocal); each part only
    // when given. Always true.
    bool appendLocationText(TLDSubFile* subFile, TLDrawColor* colour, const TMatrix* posOri,
                            TWideString& text, bool gridLocal);

    TEditManagerSession* session = nullptr;
    TEditView* view = nullptr;
};
