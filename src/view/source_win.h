#pragma once
// TSrcWin: the source window, a dockable OpenGL-drawn window that shows the
// LDraw lines of the current session's sub-file as coloured text in a tree
// whose model references open to show their sub-file's lines. It keeps one
// view per session it has shown and switches to the current session's.
#include "app/gl/gl_dock_win.h"
#include "base/event_listener.h"
#include "base/owning_array.h"
#include "base/rect.h"
#include "render/glyph_batch.h"
#include "view/src_win_settings.h"

class TEditManagerSession;
class TLDSubFile;
class TSelectionChangeEvent;
class TSessionEvent;
class TGLTextBlock;
class TGLTexture;
class TSrcWinView;

// Hot codes that are not rows: scroll bar parts (the complement of the part,
// plus 10 for the horizontal bar) and node icons (iconHotBase - icon).
constexpr int srcWinHorBarOffset = 10;
constexpr int srcWinIconHotBase = -30;

class TSrcWin : public TGLDockWin, public TEventListener {
public:
    // Shows the current session; subscribes to the session and option channels.
    explicit TSrcWin(bool docked);
    // Stops being the active source window; deletes the views before the GL objects.
    ~TSrcWin() override;

    void releaseGL() override;
    void mouseInput(TInputState& event, int x, int y) override;
    // Offered to the source window commands while a session is shown.
    void keyInput(TInputEvent& event) override;
    void rectChanged() override;
    void cfgIO(TIniKeyList& keys, bool load) override;
    // A part dragged over the window becomes the work part, to be inserted
    // at the insertion point it is dropped on, until the pointer leaves; a
    // selection of the shown session dragged back over the window is shown
    // where it stands again, the lines go to an insertion point from here.
    void pointerEnter(TInputState& event) override;
    void pointerLeave() override;
    // A dragged part or selection lands at the insertion point under the pointer.
    bool handleDrop(TDragObject& object, TInputState& event, int& dropResult) override;
    // Becomes the edit manager's active source window.
    void activate() override;
    bool isPersistent() const override { return true; }
    int getWinClass() const override { return wcSourceWin; }
    int getWinKind() const override { return wkSourceWin; }
    int getMinWidth() const override { return minSize; }
    int getMinHeight() const override { return minSize; }
    void setClearColor() override;
    bool usesViewport() const override { return false; }
    void render() override;
    void onEvent(TEvent* event) override;

    // The view of the session, made when missing; null for no session.
    TSrcWinView* viewFor(TEditManagerSession* session);
    // Makes the session's view the current one.
    void showSession(TEditManagerSession* session);
    // Both dirty flags; with redraw a redraw is asked for unless both were set.
    void relayout(bool redraw, bool clearHot);
    // Lays out the frame, the scroll bars and the text when layout is dirty.
    void layout();
    // What lies at (x, y), y downwards from the window's top: a hot code.
    int hitTest(int x, int y);
    // The row under y (downwards from the top), -1 when none.
    int rowAtY(int y) const;
    // Where row i's text starts, from the text rect's left edge: after its
    // indent, less the columns scrolled away.
    int rowTextLeft(int row) const;

    TSrcWinSettings settings;
    TOwningArray<TSrcWinView> views;
    TSrcWinView* curView = nullptr;
    TRect frameRect;          // y downwards from the top
    TRect textRect;
    int rowHeight = 16;
    int charWidth = 8;
    int indentStep = 22;
    int hotCode = 0;
    bool thumbDragging = false;
    // A press on a selected row, which becomes a drag once the pointer moves far enough.
    bool dragArmed = false;
    int dragPressX = 0;
    int dragPressY = 0;
    bool layoutDirty = true;
    bool contentDirty = true;

private:
    static constexpr int minSize = 50;

    // The view of the session among the ones this window keeps; null when none.
    TSrcWinView* shownViewOf(const TEditManagerSession* session) const;
    void onSelectionChanged(const TSelectionChangeEvent& event);
    void onSessionEvent(const TSessionEvent& event);
    // A window's setting changed (channel 119): the text format lays every
    // window out again, the current step background is drawn anew.
    void onOptionChanged(int code);
    // The row of a hot code; -1 when it names no row.
    int rowOfHotCode(int code) const;
    // Tells the log how many rows of which sub-file the window shows, when that changed.
    void logShownRows();
    // Which rows the selection marks, for whoever follows the program through its log.
    void logMarkedRows();
    void layoutFrame();
    void layoutScrollBars();
    void fillText();
    // Row i's outline rectangle.
    TRect rowRect(int row) const;
    void handlePress(TInputState& event, int code);
    // The hot code of an insertion pick at (x, y) inside the text rect.
    int insertCodeAt(int y) const;
    // A left press during an insertion pick: the pick's lines go to the point.
    void pickInsertPoint(int code);
    // Pointer moves with the left button held: an armed drag starts when the
    // pointer has gone far enough from the press.
    void dragMove(const TInputState& event);
    // The hot row's outline and the line where an insertion would go.
    void drawInsertPoint();
    bool scrollByWheel(const TInputState& event);
    // The status hint of what is hot.
    void writeHint(TWideString& out);
    void drawRect(const TRect& r, bool filled) const;
    void drawScrollBars() const;
    // The open and closed icons of the visible rows that can open.
    void drawNodeIcons();
    void drawHighlights();

    TGlyphBatch glyphs;
    TGLTexture* iconTextures[2] = {nullptr, nullptr};   // open, closed; not owned
    bool iconsLooked = false;
    int loggedRows = -1;
    const TLDSubFile* loggedSubFile = nullptr;
    // The name logged with them: a sub-file read while its file still loads
    // is renamed when the load completes, with the same rows.
    TWideString loggedName;
    int firstTextRow = 0;     // the row the glyph batch starts with
};
