#pragma once
// TEditWin: an OpenGL-drawn window of the edit area. It keeps one view per
// session it has shown and always shows the view of the edit manager's current
// session; input, drawing and drops go to that view. It is drawn only in a
// paint; a redraw request flags it for the next one.
#include <chrono>

#include "app/gl/gl_bevel_win.h"
#include "base/event_listener.h"
#include "base/owning_array.h"
#include "render/gl_kept_picture.h"

class TEditManagerSession;
class TEditView;
class TLDSubFile;

// A picture that took at least this long to draw is kept: what is drawn over
// it and goes away again (a menu, the session panel's changes) then costs a
// copy instead of the drawing of a large model again. A faster picture is
// drawn again instead, which costs little more than the copy would, unless
// it still waits for parts: drawn again, it would show the parts prepared
// since.
constexpr std::chrono::milliseconds keptPictureDrawTime{50};
// After a whole picture that took at least this long, the next one gives way
// to a move of the pointer too, not only to a key or a click: a picture that
// slow cannot follow the pointer anyway, and the menus and panels under the
// pointer would wait for it. A quicker model's pictures follow a drag.
constexpr std::chrono::milliseconds movesGiveWayDrawTime{2000};

class TEditWin : public TGLBevelWin, public TEventListener {
public:
    TEditWin();
    TEditWin(const TEditWin&) = delete;
    TEditWin& operator=(const TEditWin&) = delete;

    void releaseGL() override;
    // Draws the view, or puts back the picture kept of it when only what lay
    // over it changed.
    void paint() override;
    void mouseInput(TInputState& event, int x, int y) override;
    void keyInput(TInputEvent& event) override;
    // The edit manager forgets the window.
    void beforeReleaseGL() override;
    ~TEditWin() override;
    void pointerEnter(TInputState& event) override;
    void pointerLeave() override;
    // Becomes the edit manager's active edit window.
    void activate() override;
    bool handlesContextClick() override { return currentView != nullptr; }
    // A part dragged from another window: the view places it; without a
    // view it goes into the current session at its work placement. Other
    // drags are not taken.
    bool handleDrop(TDragObject& object, TInputState& event, int& dropResult) override;
    // The view's menu at the position; the editing views menu without a view.
    TMenuItem* getContextMenu(int x, int y) override;
    int getWinClass() const override { return wcEditWin; }
    int getLayer() const override { return wlEditWin; }
    void setClearColor() override;
    void render() override;
    // The window's bevel in pixels over the whole window; a view draws it
    // last but the compass.
    void drawFrame();
    void onEvent(TEvent* event) override;

    // The view of the sub-file's session in this window, made for the current
    // session when missing; null without one.
    TEditView* getView(TLDSubFile* subFile);
    // Shows the view of the current session. A new view takes the stored
    // default settings when the edit manager asks for them for new views;
    // otherwise those of the other window's view when given, else of the
    // one shown before (without one, the stored last settings).
    void syncView(TEditWin* other);
    // Deletes the views of sessions the edit manager no longer has.
    void dropClosedViews();

    TOwningArray<TEditView> views;
    TEditView* currentView = nullptr;   // one of views
    std::chrono::milliseconds keepPictureAfter = keptPictureDrawTime;
    std::chrono::milliseconds movesGiveWayAfter = movesGiveWayDrawTime;

private:
    // After the pointer came or went: a pick makes the window active, and
    // the session's hint follows.
    void refreshPickHint();
    // The bevelled frame of a window without a view.
    void renderEmpty();
    // Tells the current session whether the window's picture still waits for parts.
    void tellSessionWaiting(bool waiting);
    // Puts the kept picture back; false when none of the window's size is kept.
    bool restoreKeptPicture();

    TGLKeptPicture keptPicture;
    // Whether the kept picture still waited for parts.
    bool keptPictureWaits = false;
    // How long the last whole picture took to draw.
    std::chrono::steady_clock::duration lastWholePicture{};
};
