/*
 * Turns the session's sub-file into a flat list of rows taken from a tree of TSrcNode, and
 * translates between row numbers, line paths and insertion points. Rows are rebuilt lazily: a
 * change sets rowsDirty, and the next getRows call does the work. Presses, drops and picks go from
 * a row to a path or TInsertPos and on to the session; selection, step and hot object changes come
 * back and may scroll the view. The anchor and the hot line are kept as paths, so they don't
 * depend on row numbers.
 */
#include "view/src_win_view.h"

#include <algorithm>

#include "edit/edit_manager_session.h"
#include "edit/insert_pos.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "view/src_win_settings.h"

namespace {

// Session interaction modes in which rows can be clicked.
constexpr int modeEditing = 1;
constexpr int modeNested = 2;

bool isInsertPickMode(int mode)
{
    return mode == pmPlacePartDrag || mode == pmPlacePartClick || mode == pmDragSel || mode == pmSourceDuplicate ||
           mode == pmSourcePaste;
}

// The setFromPath side of a zone: before, into or after the line.
int pathSideOf(int zone) { return zone == izBefore ? -1 : (zone == izAfter ? 1 : 0); }

}  // namespace

TSrcWinView::TSrcWinView(const TSrcWinSettings& settings, TEditManagerSession* session)
    : settings(settings), session(session)
{
}

TSrcWinView::~TSrcWinView() = default;

// A row number holds only until the next rebuild, so code that opens or closes nodes has to look
// its rows up again.
const std::vector<TSrcNode*>& TSrcWinView::getRows()
{
    if (rowsDirty || rowsOutdated()) rebuildRows();
    return rows;
}

// The nodes hold plain pointers to lines. A changed count forces a rebuild before those pointers
// are used again, even if nothing has set rowsDirty.
bool TSrcWinView::rowsOutdated() const { return builtAtGoneCount != TLDSubFile::linesGoneCount(); }

void TSrcWinView::rebuildRows()
{
    rowsDirty = false;
    builtAtGoneCount = TLDSubFile::linesGoneCount();
    // The rows point into the tree, so they are emptied before the root may be deleted.
    rows.clear();
    TLDSubFile* subFile = session ? session->subFile : nullptr;
    if (root && root->rootSubFile != subFile) root.reset();
    if (!subFile) return;
    // The rows of a file still being read come once its load is over: they
    // are built again until then.
    if (subFile->state <= sfLoading) {
        rowsDirty = true;
        return;
    }
    // For the same sub-file the old root stays, and with it the open state of the nodes whose
    // lines are still there.
    if (!root) root = std::make_unique<TSrcNode>(subFile);
    root->update(false);
    root->collectRows(rows);
    vScroll.setRange(static_cast<int>(rows.size()), -1);
}

TSrcNode* TSrcWinView::rowAt(int row)
{
    const auto& all = getRows();
    return row >= 0 && row < static_cast<int>(all.size()) ? all[row] : nullptr;
}

int TSrcWinView::rowOf(const TSrcNode* node)
{
    const auto& all = getRows();
    const auto it = std::find(all.begin(), all.end(), node);
    return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}

// The same line can stand in several rows when a model is referenced more than once, so the whole
// path decides. The last line and the level are compared first, which spares building a path for
// most rows; a row's level equals the length of its path.
int TSrcWinView::rowOfPath(const TLinePath& path)
{
    if (path.count == 0) return -1;
    TLinePath rowPath;
    const auto& all = getRows();
    for (int i = 0; i < static_cast<int>(all.size()); i++) {
        if (all[i]->line != path[path.count - 1] || all[i]->level != path.count) continue;
        all[i]->getPath(rowPath);
        if (rowPath.equals(path)) return i;
    }
    return -1;
}

bool TSrcWinView::inInsertPick() const { return session && isInsertPickMode(session->pickMode); }

// Outside the nested mode only top-level rows take an insertion. A row that references a model is
// split into thirds in nested mode, any other into halves: at a height of 16, y 7 is before the
// line and y 8 after it.
int TSrcWinView::rowZone(const TSrcNode* node, int y, int rowHeight) const
{
    if (!session || !node || !node->line || rowHeight <= 0) return izNone;
    const bool nested = session->interactionMode == modeNested;
    if (!nested && (session->interactionMode != modeEditing || node->level != 1)) return izNone;
    TLDSubFile* model = nullptr;
    if (nested && node->line->refersToModel(model) && model) {
        // Thirds: the middle one goes into the referenced model.
        const int third = std::clamp(y * srcInsertZones / rowHeight, 0, srcInsertZones - 1);
        // Returned as the zone itself, so the zone constants have to number the thirds from the
        // top, starting at 0.
        return third;
    }
    return y < rowHeight / 2 ? izBefore : izAfter;
}

// A code is row * srcInsertZones + zone + 1, so code 1 is the first zone of row 0 and 0 stands for
// no point. The row just past the last one is allowed and means the end of the sub-file.
bool TSrcWinView::insertPosOf(int code, TInsertPos& pos)
{
    if (!session || !session->subFile || code <= 0) return false;
    const int count = rowCount();
    int row = (code - 1) / srcInsertZones;
    int zone = (code - 1) % srcInsertZones;
    if (row > count) return false;
    // Rows of an opened model at the end are skipped, as inserting after them would land inside
    // that model. With one top-level row followed by two nested ones, row goes from 3 to 1 and
    // then to 0, and the point lies after row 0.
    if (row == count) {
        // The end of the sub-file: after its last top-level line.
        while (row > 0 && rows[row - 1]->level != 1) row--;
        // There is no top-level line to take the position from, so the sub-file and line index are
        // filled in directly.
        if (row == 0) {
            pos.setFromPath(nullptr, 0);
            pos.subFile = session->subFile;
            pos.lineIndex = session->subFile->getUserContentEnd();
            return true;
        }
        row--;
        zone = izAfter;
    }
    auto path = std::make_unique<TLinePath>();
    rows[row]->getPath(*path);
    // The path is released here, so the position has to take over its ownership.
    pos.setFromPath(path.release(), pathSideOf(zone));
    return pos.lineIndex >= 0;
}

// Serves the picks that end with a click; those that end with a drop go through onDrop. A code
// without a valid position cancels the pick.
bool TSrcWinView::pickInsertPoint(int code)
{
    if (!session) return false;
    const int mode = session->pickMode;
    if (mode != pmPlacePartClick && mode != pmSourceDuplicate && mode != pmSourcePaste) return false;
    TInsertPos pos;
    if (!insertPosOf(code, pos)) {
        session->cancelAction();
        return false;
    }
    if (mode == pmSourceDuplicate) return session->duplicateSel(&pos);
    if (mode == pmSourcePaste) return session->pasteClipboard(false, &pos);
    return session->insertWorkPart(nullptr, nullptr, &pos);
}

bool TSrcWinView::isRowClickable(const TSrcNode* node) const
{
    if (!session || !node || !node->line) return false;
    if (!node->line->isSelectable() || !node->line->isNumbered()) return false;
    if (session->interactionMode == modeNested) return true;
    return session->interactionMode == modeEditing && node->level == 1;
}

// The selection stamp sits on the line, not on the node, so a line shown in two opened references
// counts as selected in both rows.
bool TSrcWinView::isRowSelected(int row)
{
    const TSrcNode* node = rowAt(row);
    return node && session && node->line->groupStamp() == session->selection.stamp;
}

// With shift and an anchor that still has a row, the press may act on the whole range. Otherwise
// an unselected row is selected, and a selected one is deselected with ctrl alone, or made the
// main item with ctrl and shift. The result tells whether the press was used to change the
// selection.
bool TSrcWinView::onRowPress(int row, bool shift, bool ctrl)
{
    // Insertion picks belong to the session's insert operations; a row
    // press outside the plain mode selects nothing.
    if (!session || session->pickMode != 0) return false;
    TSrcNode* node = rowAt(row);
    if (!isRowClickable(node)) return false;
    // Read before the selection is touched, because the branches below depend on the state at the
    // time of the press.
    const bool clickedSelected = isRowSelected(row);
    const int anchorRow = rowOfPath(anchor);
    if (shift && anchorRow >= 0) {
        // Without ctrl a range needs a selected anchor and an unselected clicked row. With ctrl
        // the anchor's state decides whether the range is selected or deselected.
        if (ctrl || (!clickedSelected && isRowSelected(anchorRow))) return rangeClick(row, anchorRow, ctrl);
        if (clickedSelected && !ctrl) return false;
    }
    TLinePath path;
    node->getPath(path);
    if (!clickedSelected) {
        session->selection.selectItem(path, nullptr, ctrl, 0, shift);
    } else if (!ctrl) {
        return false;   // left as it is, so that a drag can start from it
    } else if (shift) {
        session->selection.setMainItem(path);
    } else {
        session->selection.deselectItem(path, 0);
    }
    rememberClick(row);
    selDirty = true;
    return true;
}

// With ctrl the rows take on the anchor's state. If the anchor in row 2 and row 4 are selected and
// row 5 is pressed, rows 3 and 5 are added; from an unselected anchor the selected rows of the
// range are deselected.
bool TSrcWinView::rangeClick(int row, int anchorRow, bool ctrl)
{
    const bool anchorSelected = isRowSelected(anchorRow);
    TOwningArray<TLinePath> paths;
    for (int i = std::min(row, anchorRow); i <= std::max(row, anchorRow); i++) {
        const TSrcNode* node = rowAt(i);
        if (!node->line->isSelectable() || !node->line->isNumbered()) continue;
        if (ctrl && isRowSelected(i) == anchorSelected) continue;
        auto path = std::make_unique<TLinePath>();
        node->getPath(*path);
        paths.add(std::move(path));
    }
    if (anchorSelected || !ctrl) {
        session->selection.selectItems(paths, ctrl, 0);
    } else {
        session->selection.deselectItems(paths, 0);
    }
    // The pressed row becomes the new anchor, so the next range starts from there.
    rowAt(row)->getPath(anchor);
    selDirty = true;
    return true;
}

// Also makes the row the hot line, which selectionChanged prefers when it looks for a row to
// scroll to.
void TSrcWinView::rememberClick(int row)
{
    rowAt(row)->getPath(anchor);
    hotPath = anchor;
}

// A STEP line belongs to the step it closes, so a double click on the first one goes to step 1.
// Nested rows carry the step of their top-level line.
bool TSrcWinView::onRowDoubleClick(int row)
{
    const TSrcNode* node = rowAt(row);
    if (!node || !session || session->pickMode != 0) return false;
    if (node->line->getMetaId() != miStep) return false;
    if (node->level != 1 && session->interactionMode != modeNested) return false;
    return session->setCurStepNr(node->step, true);
}

// The pressed row is first selected, or made the main item of the existing selection, so that the
// props command starts from it.
bool TSrcWinView::onRowMiddlePress(int row)
{
    TSrcNode* node = rowAt(row);
    if (!session || session->pickMode != pmNone || !isRowClickable(node)) return false;
    TLinePath path;
    node->getPath(path);
    if (!isRowSelected(row)) {
        session->selection.selectItem(path, nullptr, false, 0, true);
        rememberClick(row);
        selDirty = true;
    } else if (session->selection.getMainLine() != node->line) {
        session->selection.setMainItem(path);
    }
    return session->execPropsCommand();
}

// Goes with onRowPress, which leaves a selected row alone when pressed without ctrl, so the whole
// selection is still there to be dragged.
bool TSrcWinView::armsDrag(int row, bool ctrl)
{
    return session && session->pickMode == pmNone && !ctrl && isRowSelected(row);
}

bool TSrcWinView::startDrag() { return session && session->startSelDrag(true); }

// Without a valid position it returns false and leaves the session's drag unfinished.
bool TSrcWinView::onDrop(int code)
{
    if (!session) return false;
    const int mode = session->pickMode;
    if (mode != pmPlacePartDrag && mode != pmDragSel) return false;
    TInsertPos pos;
    if (!insertPosOf(code, pos)) return false;
    if (mode == pmPlacePartDrag) {
        session->insertWorkPart(nullptr, nullptr, &pos);
    } else {
        session->finishSelDrag(false, &pos);
    }
    return true;
}

bool TSrcWinView::setRowOpen(int row, bool open, bool recursive)
{
    TSrcNode* node = rowAt(row);
    if (!node) return false;
    const bool changed = recursive ? node->setOpenRecursive(open) : node->setOpen(open);
    if (changed) rowsDirty = true;
    return changed;
}

bool TSrcWinView::setAllOpen(bool open)
{
    // Brings the tree up to date first, so that the top row is taken from current nodes.
    getRows();
    if (!root) return false;
    // Kept as a node, since its row number changes once nodes open or close. Closing keeps the
    // child nodes, so the pointer stays good.
    TSrcNode* firstVisible = rowAt(vScroll.position);
    bool changed = false;
    for (TSrcNode* child : root->children) changed = child->setOpenRecursive(open) || changed;
    if (!changed) return false;
    rowsDirty = true;
    // A row that was visible may now sit inside a closed node; its nearest
    // visible ancestor stands in for it.
    while (firstVisible && firstVisible->parent && !firstVisible->parent->isRoot() && !firstVisible->parent->open)
        firstVisible = firstVisible->parent;
    // Looks in the rebuilt rows, as rowsDirty was set above. If the view had no top row, the
    // result is -1 and the view goes to the start.
    const int row = rowOf(firstVisible);
    vScroll.scroll(std::max(row, 0), false, false);
    return true;
}

// Opens the closed nodes on the way down, but not the last one: a path of three lines opens the
// first two nodes. An empty path gives the root, which has no row.
TSrcNode* TSrcWinView::findNodeForPath(const TLinePath& path)
{
    getRows();
    TSrcNode* node = root.get();
    bool opened = false;
    for (int i = 0; node && i < path.count; i++) {
        if (i > 0 && !node->open) opened = node->setOpen(true) || opened;
        node = node->findChild(path[i]);
    }
    // Needed even if the line was not found, because the nodes opened on the way stay open.
    if (opened) rowsDirty = true;
    return node;
}

// Leaves the view alone if the rows are already in sight. A range that fits the page is centred:
// with a page of 10, rows 20 to 21 give the top row 16, with four rows on either side. A longer
// range starts at the top.
bool TSrcWinView::scrollToRows(int first, int last)
{
    const int page = std::max(vScroll.pageSize, 1);
    const int top = vScroll.position;
    int target = first;
    if (last - first < page) {
        if (first >= top && last < top + page) return false;
        target = first - (page + first - last - 1) / 2;
    }
    return vScroll.scroll(std::max(target, 0), false, false);
}

// Lines inside closed nodes have no row and are not found; followPath is the one that opens nodes.
bool TSrcWinView::scrollToSelection()
{
    const int count = rowCount();
    for (int i = 0; i < count; i++) {
        if (isRowSelected(i)) return scrollToRows(i, i);
    }
    return false;
}

bool TSrcWinView::followPath(const TLinePath& path)
{
    const TSrcNode* node = findNodeForPath(path);
    const int row = rowOf(node);
    return row >= 0 && scrollToRows(row, row);
}

bool TSrcWinView::selectionChanged(int reason, bool pointerHere)
{
    if (!session) return false;
    const TItemGroup& selection = session->selection;
    const int count = selection.itemCount();
    // The last selected item becomes the anchor for shift presses. If it has no row, there is no
    // anchor, and a press with shift acts on the single row.
    anchor.clear();
    if (count > 0 && rowOfPath(selection.getItem(count - 1)->path) >= 0) anchor = selection.getItem(count - 1)->path;
    if (reason == srHiddenLeft || reason == srUnhiddenSelected) {
        rowsDirty = true;
        return true;
    }
    selDirty = true;
    if (pointerHere || reason == srMoved || reason == srMovedBetween) return false;
    const bool onNew = reason == 1 || reason == 8 || reason == 9 || reason == srInserted;
    // With fsOnNew only the reasons gathered in onNew scroll the view; with fsOnChange the others
    // do too.
    if (settings.followSel == fsNone || (settings.followSel == fsOnNew && !onNew)) return false;
    // The hot line wins over the main item if it has a row. The main item may lie in closed nodes,
    // which followPath then opens.
    if (hotPath.count > 0 && rowOfPath(hotPath) >= 0) return followPath(hotPath);
    const TGroupItem* main = selection.getMainItem();
    return main && followPath(main->path);
}

// Searches just the rows on the current page, so first and last are cut off at its edges. The
// value of last is meaningful only when the result is true.
bool TSrcWinView::curStepRows(int& first, int& last)
{
    if (!settings.showCurStep || !session || session->getStepCount() < 2) return false;
    const int step = session->getCurStepNr();
    const int count = rowCount();
    const int end = std::min(count, vScroll.position + std::max(vScroll.pageSize, 1));
    first = -1;
    for (int i = std::max(vScroll.position, 0); i < end; i++) {
        if (rows[i]->step != step) continue;
        if (first < 0) first = i;
        last = i;
    }
    return first >= 0;
}

// Unlike curStepRows it goes through the whole list, since the step's rows may be out of sight.
bool TSrcWinView::stepChanged(bool byUser)
{
    if (!settings.followStep || !byUser || !session) return false;
    const int step = session->getCurStepNr();
    const int count = rowCount();
    int first = -1;
    int last = -1;
    for (int i = 0; i < count; i++) {
        if (rows[i]->step != step) continue;
        if (first < 0) first = i;
        last = i;
    }
    return first >= 0 && scrollToRows(first, last);
}

bool TSrcWinView::allowsHot() const { return !session || session->pickMode == 0 || inInsertPick(); }

// Passes the row under the pointer to the session as its hot object; a row of -1 clears it. During
// a pick the session's hot object is left alone.
void TSrcWinView::syncHot(int row)
{
    if (!session || session->pickMode != 0) return;
    const TSrcNode* node = row >= 0 ? rowAt(row) : nullptr;
    if (!node) {
        session->setHotIntObjFromPath(nullptr);
        return;
    }
    // Lines that are no part reference are only hot at the top level of a
    // session that does not nest.
    TLDSubFile* part = nullptr;
    const bool topLevel = node->level == 1 && session->interactionMode != modeNested;
    if (!node->line->refersToPart(part) && !topLevel) {
        session->setHotIntObjFromPath(nullptr);
        return;
    }
    TLinePath path;
    node->getPath(path);
    session->setHotIntObjFromPath(&path);
}

int TSrcWinView::hotObjectChanged(const TLinePath* path)
{
    // The path is still recorded when only following the selection is on, because selectionChanged
    // uses it.
    if (!settings.syncHotLines && settings.followSel == fsNone) return -1;
    hotPath.clear();
    if (path) hotPath = *path;
    if (!settings.syncHotLines || hotPath.count == 0) return -1;
    // Only the visible rows are searched: a line inside a closed node has none.
    const int row = rowOfPath(hotPath);
    const int first = vScroll.position;
    return row >= first && row <= first + vScroll.pageSize ? row : -1;
}

// Only the first report can scroll to the shadow content. The count goes up before the other
// conditions are tested, so a first report that fails one of them uses up the chance.
bool TSrcWinView::sessionReady()
{
    rowsDirty = true;
    if (readyReports++ > 0 || !settings.scroll2Shadow || !session || !session->subFile) return false;
    TLDSubFile* subFile = session->subFile;
    if (!subFile->holdsShadowContent() || subFile->getShadowLineCount() < 1) return false;
    const TLDLine* shadow = subFile->getShadowLine(0);
    const auto& all = getRows();
    for (int i = 0; i < static_cast<int>(all.size()); i++) {
        if (all[i]->line != shadow || all[i]->level != 1) continue;
        return vScroll.scroll(i, false, false);
    }
    return false;
}

// Only marks the rows; the next getRows call rebuilds them. Going from mode 8 to 0 marks them,
// going from 0 to 8 does not.
void TSrcWinView::pickModeChanged(int oldMode, int newMode)
{
    // The placement picks show their target rows, the duplicate and paste
    // picks their insertion points.
    const auto extraRows = [](int mode) { return mode >= 7 && mode <= 10; };
    const auto addsRows = [](int mode) { return mode == 7 || mode == 9; };
    if (extraRows(oldMode) || addsRows(newMode)) rowsDirty = true;
}
