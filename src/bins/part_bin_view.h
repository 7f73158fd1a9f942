#pragma once
// TPartBinView: the part bin window, a panel docked into the layout or
// floating over it. It holds six view tabs, each a stack of opened groups;
// the last level of the current tab is shown as a grid of cells that scrolls
// line by line. Every frame draws the cells' 3D previews first, each in its
// own viewport, then the 2D overlays, the tabs, the caption and the scroll
// bar over the whole window, y downwards.
//
// A window taller than wide (portrait) has the tab strip along the top, the
// caption and filter row below it and the cells in rows with a vertical
// scroll bar at the right. A wider one (landscape) is that picture turned a
// quarter turn counter-clockwise: the tabs run up the left side, the caption
// and filter text read upwards, a line of the grid is a column and the
// scroll bar lies below the cells.
#include <memory>
#include <vector>

#include "app/gl/gl_dock_win.h"
#include "app/gl/gl_scroll_bar.h"
#include "base/event_listener.h"
#include "render/gl_text.h"

class TGLTexture;
class TLDSubFile;
class TPartBinCellList;
class TPartBinViewState;

constexpr int partBinViewCount = 6;

// Hot ids of the window besides the hit codes of the cells (0 and up).
enum TPartBinViewHot : int {
    pbvhNone = -2,
    pbvhFilterText = -3,
    pbvhScrollBase = -20,   // minus the scroll bar part
    pbvhTabBase = -30,      // minus the tab index
    pbvhClearButton = -39,  // clears the filter text
    pbvhDialogButton = -40, // opens the display filter dialog
};

// The two buttons of the filter row.
enum TPartBinFilterButton : int { pbfbDialog = 0, pbfbClear = 1, pbfbCount = 2 };

// How the pointer is dragging inside the window.
enum TPartBinViewDrag : int { pbvdNone = 0, pbvdScrollBar = 1, pbvdRotate = 2 };

// The cell grid inside the window, window pixels with y downwards.
struct TPartBinGrid {
    // A line is a row in portrait and a column in landscape.
    int cellsPerLine(bool landscape) const { return landscape ? rows : cols; }
    int visibleLines(bool landscape) const { return landscape ? cols : rows; }
    bool contains(int px, int py) const { return px >= x && px < x + cols * cellW && py >= y && py < y + rows * cellH; }

    int x = 0;
    int y = 0;
    int cols = 1;
    int rows = 1;
    int cellW = 1;
    int cellH = 1;
};

class TPartBinView : public TGLDockWin, public TEventListener {
public:
    explicit TPartBinView(bool docked);
    ~TPartBinView() override;

    void releaseGL() override;
    // The window becomes the one the part bin commands act on.
    void activate() override;
    void beforeReleaseGL() override;
    void rectChanged() override;
    void setClearColor() override;
    void render() override;
    void mouseInput(TInputState& event, int x, int y) override;
    // With the pointer over the filter text, keys edit the shown level's filter text.
    void keyInput(TInputEvent& event) override;
    // "posSize", "curView", "curZoom" and one "viewState<n>" path text per tab.
    void cfgIO(TIniKeyList& keys, bool load) override;
    bool isPersistent() const override { return true; }
    int getWinClass() const override { return wcPartBin; }
    int getWinKind() const override { return wkPartBin; }
    // Room for the tab strip along the window's length and for the caption,
    // filter row and a line of cells across it.
    int getMinWidth() const override;
    int getMinHeight() const override;
    void onEvent(TEvent* event) override;

    TPartBinViewState& currentView() { return *views[size_t(curView)]; }
    bool selectView(int index);
    bool setZoom(int n);
    void invalidateLayout();
    // The arrangement, tabs, filter row and grid for the window's size and
    // zoom; runs when the layout is dirty.
    void calcLayout();
    // A grid cell's rect: window pixels (y down) when local, else canvas pixels (y up).
    TRect getCellRect(int column, int row, bool local) const;
    // The rect of the grid cell a hit code of the shown level lies in; false
    // when it is not on the grid.
    bool getItemRect(int hit, bool local, TRect& out);
    int hitTest(int x, int y);
    // The hint for the status line of a hot id.
    void getHint(int hot, TWideString& out);
    // Whether the part bin has its content (the first synchronisation ended
    // and none runs).
    static bool binReady();

    // ---- the window commands ----
    // Scrolls by a navigation command; true when the position moved.
    bool navigate(int command);
    // Whether the command moves along the lines: the arrows across them do nothing.
    bool navigates(int command) const;
    // The display filter dialog for the shown level.
    bool runFilterDialog();
    // Clears the filter text of the shown level, or of every level of every tab.
    void clearFilters(bool all);
    // The shown level's filter options, not its text, for every level.
    bool useFilterForAll();
    // The current or every tab's previews turn back to the default orientation.
    void resetRotation(bool all);
    // Every other tab takes the current tab's orientation.
    void rotationForAll();
    // Inserts the part of the cell under the pointer into the current sub-file.
    bool insertHotPart();
    // Writes the shown group's items to a file the user chooses.
    bool exportGroup();
    // Shows the group that holds the sub-file in the current tab and scrolls
    // to its cell; false when no group of the tab's tree holds it.
    bool locate(TLDSubFile* subFile);
    // Tells the cells and the switches' menu rows that a switch flipped.
    void indicationChanged(int kind);

    // Each tab's path text, kept while a background re-sync of the bin may
    // replace the groups.
    void storePaths();
    void restorePaths();

    std::vector<std::unique_ptr<TPartBinViewState>> views;
    std::vector<TWideString> storedPaths;
    bool pathsPending = false;   // read paths wait for the bin's content
    int curView = 0;
    TPartBinCellList* shownLevel = nullptr;   // the level the last paint showed; only compared
    TPartBinGrid grid;
    bool landscape = false;   // the arrangement of the last layout: wider than high
    TRect cellArea;
    TRect filterRect;
    TRect buttonRects[pbfbCount];
    TGLTexture* buttonIcons[pbfbCount] = {};   // the render manager's
    TGLText filterText;
    std::vector<TRect> tabRects;
    TGLScrollBar scrollBar;
    int zoom = 2;
    int hotId = pbvhNone;
    int dragState = pbvdNone;
    bool layoutDirty = true;
    bool thumbDirty = true;
    bool showUnOffLbl = true;        // cells flag unofficial parts
    bool showTemplLbl = true;        // cells flag templates
    bool showHelp = true;            // cells flag parts with help text
    bool countDownActive = false;    // cells count down the model's part usage
    bool countDownHideZero = false;  // the countdown hides parts used up
    bool previewsPending = false;   // the last paint left previews that still load
    int captionPos = 0;   // y of the caption in portrait, its x in landscape
    int captionLength = -1;   // the length the caption was elided to
    TGLText captionText;
    std::vector<TGLText> tabLabels;
    TGLText waitTexts[2];

private:
    void paintWaiting();
    void editFilterText(TInputEvent& event);
    void layoutTabs(int top, int thick, int lineHeight);
    void layoutFilterRow(int band);
    // Cells per line (the zoom), cells on the screen and the cell size.
    void calcGrid();
    int maxZoom() const;
    // Along the window's length: its width in portrait, its height without the title bar in landscape.
    int lengthAvailable() const;
    // The label centred in the box, turned to read upwards in landscape.
    void drawCentred(TGLText& label, const TRect& box) const;
    void refreshCaption(TPartBinCellList* level);
    void paintTabs();
    void paintTexts();
    void paintButtons();
    // The tab hint names the group the tab shows.
    void getTabHint(int tab, TWideString& out) const;
    void paintChrome();
    void updateShownLevel(TPartBinCellList* level);
    void handleWheel(TInputState& event);
    void handlePress(TInputState& event, int x, int y);
};
