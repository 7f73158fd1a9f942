#pragma once
// TSrcWinView: what one source window shows of one session: the session's
// sub-file as a tree of lines flattened into rows, the scroll position over
// them, and the ties to the session: clicks select lines, the selection and
// the current step are followed.
#include <memory>
#include <vector>

#include "app/gl/gl_scroll_bar.h"
#include "ldraw/lines/line_path.h"
#include "view/src_node.h"

class TEditManagerSession;
class TInsertPos;
struct TSrcWinSettings;

// Where an insertion goes beside a row's line.
enum TSrcInsertZone : int { izNone = -1, izBefore = 0, izInto = 1, izAfter = 2 };
constexpr int srcInsertZones = 3;

// The window's hot code of a row and zone during an insertion pick; the row
// past the last one stands for the end of the sub-file.
constexpr int srcInsertCode(int row, int zone) { return 1 + row * srcInsertZones + zone; }

// Selection change reasons that matter to the source window.
enum TSrcWinSelReason : int {
    srAdded = 2, srMoved = 3, srMovedBetween = 4, srInserted = 19, srHiddenLeft = 22, srUnhiddenSelected = 23
};

class TSrcWinView {
public:
    // The view of the session with the window's settings (both not owned).
    TSrcWinView(const TSrcWinSettings& settings, TEditManagerSession* session);
    TSrcWinView(const TSrcWinView&) = delete;
    TSrcWinView& operator=(const TSrcWinView&) = delete;
    ~TSrcWinView();

    // The rows, rebuilt first when a change left them dirty or they are outdated.
    const std::vector<TSrcNode*>& getRows();
    // Lines left a sub-file since the rows were built, maybe one of theirs
    // with no step or event saying so: the rows are not to be used as built.
    bool rowsOutdated() const;
    int rowCount() { return static_cast<int>(getRows().size()); }
    TSrcNode* rowAt(int row);
    // The row of the node among the rows; -1 when it is none.
    int rowOf(const TSrcNode* node);
    // The next use rebuilds the rows.
    void setRowsDirty() { rowsDirty = true; }

    bool inInsertPick() const;
    // The zone of a row's line at y (0 at the row's top, rows rowHeight
    // high): nested editing takes every row, with a middle third into the
    // references to loaded models; plain editing only top-level rows;
    // izNone in other modes.
    int rowZone(const TSrcNode* node, int y, int rowHeight) const;
    // The insertion point a hot code of an insertion pick names; false for
    // none.
    bool insertPosOf(int code, TInsertPos& pos);
    // A left press at the hot code during an insertion pick: the duplicates,
    // the pasted lines or the work part go there, or the pick ends without
    // a point. Whether lines were inserted.
    bool pickInsertPoint(int code);
    bool isRowClickable(const TSrcNode* node) const;
    bool isRowSelected(int row);

    // A press of the left button on the row (SHIFT and CTRL as held); whether
    // the selection changed.
    bool onRowPress(int row, bool shift, bool ctrl);
    // A double click: a step line makes its step current; whether it did.
    bool onRowDoubleClick(int row);
    // A middle press: the properties of the row's line, which becomes the
    // main selected item first (the dialogs edit that one). Whether a
    // dialog was asked for.
    bool onRowMiddlePress(int row);
    // Whether a left press on the row may become a drag of the selection.
    bool armsDrag(int row, bool ctrl);
    // The selection starts being dragged from the window; false when the
    // session refuses.
    bool startDrag();
    // A drag was dropped at the hot code: the work part of a part drag is
    // inserted there, the dragged selection moves there. Whether the code
    // named an insertion point.
    bool onDrop(int code);

    // Opens or closes the row's node (its whole subtree with recursive).
    bool setRowOpen(int row, bool open, bool recursive);
    // Opens or closes every node, keeping the first visible row in view.
    bool setAllOpen(bool open);

    // The node of the path's last line, opening closed nodes on the way; null
    // when a line of the path is not in the tree.
    TSrcNode* findNodeForPath(const TLinePath& path);
    // Scrolls so that rows first..last are visible; whether it moved.
    bool scrollToRows(int first, int last);
    // Scrolls to the first selected row; false when none is selected.
    bool scrollToSelection();

    // The session's selection changed for the reason; pointerHere tells that
    // the window itself is under the pointer (its own clicks never scroll it).
    // Whether the window must be relaid out.
    bool selectionChanged(int reason, bool pointerHere);
    // The current step changed; with followStep and a change by the user the
    // step's rows are scrolled into view. Whether the view scrolled.
    bool stepChanged(bool byUser);
    // The visible rows of the current step for its background; false when
    // there is none to draw.
    bool curStepRows(int& first, int& last);
    // Hot tracking is allowed: no pick mode, or an insertion pick.
    bool allowsHot() const;
    // The window's hot row became row (-1: none): its line becomes the
    // session's hot object, or none. Nothing during a pick.
    void syncHot(int row);
    // The editing views' hot object changed to the path (null: none). With
    // the window's settings it is remembered, and with syncHotLines its row
    // among the visible ones is answered (-1 when it is not one of them).
    int hotObjectChanged(const TLinePath* path);
    // The session became ready: the rows follow; on the first report, with
    // scroll2Shadow, the first shadow line's row comes to the top. Whether
    // the view scrolled.
    bool sessionReady();
    // The pick mode went from oldMode to newMode: picks that show extra rows
    // rebuild them.
    void pickModeChanged(int oldMode, int newMode);

    const TSrcWinSettings& settings;
    TEditManagerSession* session;
    TGLScrollBar vScroll;
    TGLScrollBar hScroll;
    TLinePath anchor;           // empty: none
    TLinePath hotPath;          // empty: none
    bool selDirty = true;

private:
    void rebuildRows();
    // The row whose node stands for the path; -1 when it is not among the rows.
    int rowOfPath(const TLinePath& path);
    bool rangeClick(int row, int anchorRow, bool ctrl);
    void rememberClick(int row);
    // Scrolls to the path's row, opening nodes on the way.
    bool followPath(const TLinePath& path);

    std::unique_ptr<TSrcNode> root;
    std::vector<TSrcNode*> rows;
    bool rowsDirty = true;
    unsigned builtAtGoneCount = 0;   // TLDSubFile::linesGoneCount when the rows were built
    int readyReports = 0;
};
