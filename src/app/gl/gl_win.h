#pragma once
// TGLWin: the base of every window drawn with OpenGL inside the one canvas
// (edit and source windows, part and colour bin, menus, start menu, menu bar).
// envMan keeps the list of them, lays them out, routes input to them, draws
// them and destroys them; a window only asks to be drawn and never draws
// outside a paint.
//
// The virtual operations keep one fixed order, which the windows of every
// family rely on when they override them.
#include <cstdint>

#include "base/rect.h"
#include "base/wide_string.h"

class TDragObject;
class TIniFile;
class TIniKeyList;
class TMenuItem;
class TWideStringList;
struct TInputEvent;
struct TInputState;

// Window classes, for the checks that treat a family differently.
enum TGLWinClass : int { wcPartBin = 0, wcColorBin = 1, wcEditWin = 2, wcSourceWin = 3, wcOther = 4 };

// Kinds written for floating panels in the saved window state.
enum TGLWinKind : int { wkNone = -1, wkMenuBar = 0, wkPartBin = 2, wkColorBin = 3, wkSourceWin = 4 };

// Layers: windows of a higher layer are drawn later and hit first.
enum TGLWinLayer : int {
    wlDocked = 0,
    wlMenuBar = 1,
    wlEditWin = 2,
    wlFloating = 50,
    wlStartMenu = 99,
    wlMenu = 100,
};

class TGLWin {
public:
    TGLWin() = default;
    TGLWin(const TGLWin&) = delete;
    TGLWin& operator=(const TGLWin&) = delete;

    // Deletes every GL object of the window (under the GL context guard or
    // inside a paint); the next paint builds them again.
    virtual void releaseGL() = 0;
    // Draws the window when a redraw is pending.
    virtual void paint();
    // A pointer event; x and y are the pointer relative to the window's
    // top-left corner, y downward.
    virtual void mouseInput(TInputState& event, int x, int y);
    virtual void keyInput(TInputEvent& event);
    // The menu to show for a context click at (x, y), or null. The window
    // keeps the menu.
    virtual TMenuItem* getContextMenu(int x, int y);
    // Called after a (not silent) rectangle change.
    virtual void rectChanged();
    // Fits a rectangle before it is stored: at least the minimum size, then
    // inside the canvas.
    virtual void fitRect(TRect& newRect);
    // Called while closing, before the GL objects are released.
    virtual void beforeReleaseGL();
    // Reads (load) or writes the window's settings in its settings group.
    virtual void cfgIO(TIniKeyList& keys, bool load);
    // The same from the layout state, whose file also holds the further
    // groups a window may keep there under its group's name.
    virtual void layoutStateIO(TIniFile& file, TIniKeyList& keys, bool load);
    virtual ~TGLWin();
    virtual void pointerEnter(TInputState& event);
    virtual void pointerLeave();
    virtual void activate();
    // Whether the window takes context clicks itself instead of a menu.
    virtual bool handlesContextClick();
    // Files dropped on the window.
    virtual void handleDrop(const TWideStringList& files);
    // An object dragged from a window released over this one: true when the
    // window takes it, with what it made of it in dropResult. The base takes
    // nothing.
    virtual bool handleDrop(TDragObject& object, TInputState& event, int& dropResult);
    virtual void canvasResized();
    // Whether the window's settings are saved with the window state.
    virtual bool isPersistent() const;
    virtual int getWinClass() const;
    virtual int getLayer() const;
    virtual int getWinKind() const;
    virtual int getMinWidth() const;
    virtual int getMinHeight() const;
    // Sets the GL clear colour for paintContent.
    virtual void setClearColor();
    // Whether paintContent sets the GL viewport to the window's rect.
    virtual bool usesViewport() const;
    // Draws the content; the GL viewport and scissor box are the window's.
    virtual void render() = 0;
    // The window was put into the docking layout.
    virtual void onDock();

    // ---- Redraw and close ----
    // The only way to ask for the window to be drawn because what it shows
    // changed; nothing while closing. Otherwise sets redraw pending (once)
    // and tells envMan, which asks the canvas for a paint.
    void requestRedraw();
    // As requestRedraw, for a window whose own picture stands but whose
    // pixels were drawn over or uncovered: a window that keeps its last
    // picture puts it back.
    void requestRepaint();
    // Asks envMan to redraw the window at the next idle tick.
    void queueRedraw();
    // False when closing already; otherwise starts closing.
    bool close();
    // Marks the window closing and hands it to envMan, which destroys it
    // once no handler can run on it any more.
    void flagClosing();
    // Releases the GL objects under the GL context guard.
    void finishClose();

    // ---- Geometry (canvas pixels, y from the bottom) ----
    // Fits and stores a new rect; false when it is the current one. A silent
    // change only stores it; otherwise envMan hears of it before and after,
    // the window is flagged for redraw and rectChanged is called.
    bool setRect(const TRect& newRect, bool silent);
    // setRect at (x, y) with the current size; with topEdge y is the top edge.
    bool setPos(int x, int y, bool topEdge, bool silent);
    // setPos at envMan's last routed pointer position.
    bool moveToMouse(bool topEdge, bool silent);
    // Viewport, scissor box, clear colour, clear, then render.
    bool paintContent();
    // Opens the window's context menu at (x, y); false when it has none or
    // there is no menu system to open it.
    bool openContextMenu(int x, int y);
    // The menu system above the shell opens the menus: its manager fills
    // this when it is made (one for the process, as the manager is), with a
    // function that opens the menu through the current menu manager and is
    // false while there is none.
    using TContextMenuOpener = bool (*)(TMenuItem* menu, int x, int y);
    static TContextMenuOpener contextMenuOpener;
    // "winCfg" and the persistent index, or empty for windows that are not
    // persistent.
    TWideString getConfigGroupName() const;

    bool redrawPending = true;
    // What the window shows changed since its last paint (not only what lay
    // over it); cleared with redrawPending.
    bool contentChanged = true;
    bool sizeChanged = true;
    bool posChanged = true;
    bool paintScratch = false;   // free for the window classes during one paint
    // Redrawn when the library's workers delivered job results (content that
    // is still loading).
    bool waitsForJobResults = false;
    bool closing = false;
    TRect rect{0, 0, 400, 200};
    TRect localRect{0, 0, 400, 200};
    int32_t persistentIndex = -1;
};
