// The render helper's set-up: construction, the hub events that make it
// collect again, the per-frame switches and the selection boxes.
#include "edit/ld_sub_file_render_helper.h"

#include <GL/glew.h>

#include <cmath>

#include "app/gl/gl_win.h"
#include "app/theme/gui_theme.h"
#include "base/event_hub.h"
#include "base/hub_channel.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/edit_vocabulary.h"
#include "edit/item_group.h"
#include "edit/work_part.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"
#include "render/render_manager.h"

namespace {

// Channels that change what a session view shows.
constexpr int sessionViewChannels[] = {
    hubChannelSelectionChanged, hubChannelNestingExclusions, hubChannelIntMode,       hubChannelSessionStep,
    hubChannelHiddenItems,      hubChannelRenderDataChanged, hubChannelSessionOption, hubChannelAniControlLayer};
// Undo and step channels of helpers with large lists.
constexpr int largeListChannels[] = {hubChannelChangeLinesInserted, hubChannelChangeLinesRemoved,
                                     hubChannelSessionPickMode};
// Channels every helper follows.
constexpr int commonChannels[] = {hubChannelEditSetting,  hubChannelRenderSetting,    hubChannelLibrarySetting,
                                  hubChannelCommonOption, hubChannelReprepareStarted, hubChannelRenderDataDropped};
// Changes that only need a new collection at the next frame.
constexpr int collectChannels[] = {hubChannelRenderDataChanged, hubChannelRenderSetting, hubChannelReprepareStarted,
                                   hubChannelLibrarySetting,    hubChannelCommonOption,  hubChannelHiddenItems,
                                   hubChannelIntMode,           hubChannelSessionOption};
// Changes that need a new collection and a redraw now.
constexpr int redrawChannels[] = {hubChannelEditSetting,        hubChannelSessionPickMode,
                                  hubChannelNestingExclusions,  hubChannelChangeLinesInserted,
                                  hubChannelChangeLinesRemoved, hubChannelAniControlLayer};

// Initial list capacities: helpers with large lists, others.
struct TListCapacities {
    // Shared by transparentItems and transOrder, which are reserved alike.
    int transparent;
    int markers;
    int customItems;
    // Capacity of each bucket list, not of all of them together.
    int buckets;
    int hotList;
};
constexpr TListCapacities largeCapacities{1000, 1000, 25, 100, 100};
constexpr TListCapacities smallCapacities{5, 5, 0, 2, 0};

// Library edge drawing modes.
enum TEdgeDrawMode : int { edDisabled = 0, edEnabled = 1, edPartBinOnly = 2, edEditorOnly = 3 };
constexpr int transparencyAlpha = 1;
constexpr int aaMultisample = 1;
constexpr int aaLineSmoothing = 2;
constexpr int selectionByEdgesMethod = 1;
constexpr int helperConLineVS = 1;
constexpr int helperConLineGS = 2;
constexpr int snapInfoPickModeValue = 1;

// What the session's interaction mode lets a session view track.
struct TModeTracking {
    bool hot;
    bool nested;
    bool selection;
};

// Modes without a case of their own, imView among them when it is neither edit mode nor imAni,
// follow the selection but no hot object.
TModeTracking trackingOf(int mode, bool groupSelection)
{
    switch (mode) {
    case imEditNorm: return {true, false, true};
    case imEditNest: return {true, true, true};
    // Animations are watched, not edited: only whole groups can be pointed at.
    case imAni: return {groupSelection, groupSelection, groupSelection};
    default: return {false, false, true};
    }
}

// N is deduced from the array, so a channel can be added to a list without keeping a length in
// step.
template <size_t N>
bool contains(const int (&list)[N], int value)
{
    for (int entry : list) {
        if (entry == value) return true;
    }
    return false;
}

// A value outside the four modes counts as off. With edPartBinOnly every view that is not a
// session view draws edges, whether or not it belongs to a part bin.
bool edgeModeOn(int mode, bool sessionView)
{
    return mode == edEnabled || (mode == edPartBinOnly && !sessionView) || (mode == edEditorOnly && sessionView);
}

}  // namespace

TLDSubFileRenderHelper::TLDSubFileRenderHelper(TGLWin* ownerWin, TLDSubFile* subFile, bool sessionView,
                                               bool largeLists, bool hiddenLineAware)
    : TLDRenderWalk(subFile, sessionView, hiddenLineAware), ownerWin(ownerWin), largeLists(largeLists)
{
    reserveLists();
    subscribeChannels();
    updateRenderFlags();
}

// The delegated constructor runs with a null sub-file, so its flags come from the session the user
// works in. They are worked out again once the work part has set subFile, because that sub-file
// may belong to another session.
TLDSubFileRenderHelper::TLDSubFileRenderHelper(TGLWin* ownerWin, const TWorkPart& shownPart, bool sessionView,
                                               bool largeLists, bool hiddenLineAware)
    : TLDSubFileRenderHelper(ownerWin, nullptr, sessionView, largeLists, hiddenLineAware)
{
    setWorkPart(shownPart);
    updateRenderFlags();
}

TLDSubFileRenderHelper::~TLDSubFileRenderHelper() = default;

void TLDSubFileRenderHelper::reserveLists()
{
    const TListCapacities& c = largeLists ? largeCapacities : smallCapacities;
    transparentItems.setCapacity(c.transparent);
    transOrder.setCapacity(c.transparent);
    markers.setCapacity(c.markers);
    customItems.setCapacity(c.customItems);
    for (int list = 0; list < bucketListCount; list++) buckets[list].setCapacity(c.buckets);
    hotLines.setCapacity(c.hotList);
    hotMatrices.reserve(static_cast<size_t>(c.hotList));
}

void TLDSubFileRenderHelper::subscribeChannels()
{
    if (!eventHub) return;
    // The subscriptions do part of the filtering: onEvent handles most channels without asking
    // whether this is a session view or has large lists. A channel added to collectChannels or
    // redrawChannels also has to be in one of the subscribed lists to arrive here.
    if (sessionView) {
        for (int channel : sessionViewChannels) eventHub->subscribe(this, channel);
    }
    if (largeLists) {
        for (int channel : largeListChannels) eventHub->subscribe(this, channel);
    }
    for (int channel : commonChannels) eventHub->subscribe(this, channel);
}

void TLDSubFileRenderHelper::setSubFile(TLDSubFile* newSubFile)
{
    workPart.reset();
    workPartObject = nullptr;
    subFile = newSubFile;
    reset();
}

void TLDSubFileRenderHelper::setWorkPart(const TWorkPart& newWorkPart)
{
    // The copy is complete before the old work part is released, so the argument may even be the
    // work part held now. The pointers below are then read from the copy.
    workPart = std::make_unique<TWorkPart>(newWorkPart);
    subFile = workPart->subFile;
    // Set only when there is no sub-file, so a work part is shown through one of the two pointers
    // and not both.
    workPartObject = subFile ? nullptr : workPart->line;
    reset();
}

void TLDSubFileRenderHelper::changeWorkPart(const TWorkPart& newWorkPart)
{
    // An equal work part returns before reset, which keeps the collected lists and avoids a new
    // walk.
    if (workPart && workPart->equals(&newWorkPart)) return;
    setWorkPart(newWorkPart);
}

void TLDSubFileRenderHelper::reset()
{
    emptyLists();
    collectDirty = true;
    libChangeSeen = -1;
}

void TLDSubFileRenderHelper::emptyLists()
{
    // A new collection counter makes every mesh's bucket cache stale.
    if (libMan) libMan->renderCollectionCount++;
    emptyWalk();
    transparentItems.clear();
    // The counts go back to zero while the bucket objects stay in their owning arrays.
    for (int& count : bucketCount) count = 0;
    transOrder.clear();
    transHaveTextures = false;
    itemsDirty = transOrderDirty = true;
}

void TLDSubFileRenderHelper::setViewTransform(const TMatrix& projection, double near)
{
    projMatrix = projection;
    nearDistance = near;
    // Screen extents depend on the projection, so items already updated would keep outdated ones.
    // Without tracked extents the new values are stored and nothing is marked.
    if (trackExtents) itemsDirty = transOrderDirty = true;
}

// This also ends a drag and drops the pick ray, so a ray for the new target has to be set after
// this call.
void TLDSubFileRenderHelper::setPickTarget(TGrowArray<TLDLine*>* target)
{
    pickTarget = target;
    dragActive = false;
    pickRay = nullptr;
}

// The walk is put off by setting a flag, so several events before the next frame cost one
// collection. A helper without a window is still marked but asks for no redraw.
void TLDSubFileRenderHelper::markDirty(bool redraw)
{
    changeCounter++;
    collectDirty = true;
    if (redraw && ownerWin) ownerWin->requestRedraw();
}

void TLDSubFileRenderHelper::onEvent(TEvent* event)
{
    const int channel = event->channel;
    if (channel == hubChannelRenderDataDropped) {
        const auto* ld = dynamic_cast<const TLDEvent*>(event);
        // The cast gives null for an event of another class, which is then ignored. Dropped data
        // of other sub-files does not touch this helper directly.
        if (ld && ld->subFile == subFile) markDirty(true);
    } else if (contains(collectChannels, channel)) {
        markDirty(false);
    } else if (contains(redrawChannels, channel)) {
        markDirty(true);
    } else if (channel == hubChannelSelectionChanged) {
        // A changed selection leaves the collected meshes as they are; at most the items'
        // placements and extents are worked out again.
        if (trackExtents) itemsDirty = transOrderDirty = true;
    } else if (channel == hubChannelSessionStep) {
        TEditManagerSession* current = sessionView ? session() : nullptr;
        // Zero stands for no step limit to follow. With steps shown, going from step 3 to step 4
        // changes the limit and forces a collection; with steps off it stays 0 and the lists are
        // kept.
        const int step = current && current->showSteps ? current->getCurStepNr() : 0;
        if (step != stepLimit) {
            stepLimit = step;
            collectDirty = true;
        }
    }
}

TEditManagerSession* TLDSubFileRenderHelper::session() const
{
    // A view of a session follows its own session; other windows follow the
    // one the user works in.
    if (subFile && subFile->session) return subFile->session;
    return editMan ? editMan->curSession : nullptr;
}

// Order matters here: conditional edges and line smoothing read edgesOn, and the tracking switches
// read groupSelection. Without a library manager the library's switches keep their earlier values.
void TLDSubFileRenderHelper::updateRenderFlags()
{
    useVBO = renMan && renMan->buffersWanted();
    if (libMan) {
        alphaTransparency = libMan->transparencyMethod == transparencyAlpha;
        edgesOn = settingsOverride ? settingsOverride->edges : edgeModeOn(libMan->drawEdges, sessionView);
        // An override replaces the library's mode for plain edges, but conditional edges still
        // need the library's own mode as well. An override with edges on therefore shows no
        // conditional edges where the library has them disabled.
        conEdgesOn = edgesOn && edgeModeOn(libMan->drawConEdges, sessionView);
        // A method whose program is missing falls back to plain lines.
        conLineMethod = libMan->conEdgesRenderMethod;
        if (conLineMethod == helperConLineVS && !(renMan && renMan->conLineVSProgramReady)) conLineMethod = 0;
        if (conLineMethod == helperConLineGS && !(renMan && renMan->conLineGSProgramReady)) conLineMethod = 0;
        selectionByEdges = libMan->selectionIndicationMethod == selectionByEdgesMethod;
        const int aa = settingsOverride ? settingsOverride->aaKind : libMan->aaKind;
        multisampling = aa == aaMultisample;
        lineSmoothing = aa == aaLineSmoothing && edgesOn;
    }
    TEditManagerSession* current = session();
    // Having no session counts as viewing, which leaves the animation filter off.
    const int mode = current ? current->interactionMode : imView;
    const bool viewed = sessionView && current;
    // Outside its views the session only decides what an animation hides, and
    // only in windows that show what the session hides.
    animationFilter = mode == imAni && (viewed || (hiddenLineAware && current));
    // Must be set before trackingOf, which uses it for imAni alone.
    groupSelection = viewed && mode == imAni && current->aniGroupSelection;
    const TModeTracking tracking = trackingOf(mode, groupSelection);
    hotTrackingAllowed = viewed && tracking.hot && renMan && renMan->editHotTracking();
    nestedTracking = viewed && tracking.nested;
    selectionTracking = viewed && tracking.selection;
    // Points into the session, which keeps ownership. It is taken anew at each call and becomes
    // null once the helper no longer views a session.
    selection = viewed ? &current->selection : nullptr;
    selectionFollowed = selection != nullptr;
    snapInfoPickMode = viewed && current->pickMode == snapInfoPickModeValue;
    // F11 shows the snap metas of every part drawn as figures, in the
    // sessions' views and the part bins.
    const bool snapInfoOn = (viewed || binCell) && editMan && editMan->showSnapInfo;
    showSnapInfo = snapInfoPickMode || snapInfoOn;
    // Other helpers keep the step limit they have.
    if (viewed) stepLimit = current->showSteps ? current->getCurStepNr() : 0;
}

// The extents run from -1 to 1, hence the halving. In a window of 800 by 600, extents of -0.5 to
// 0.5 both ways give x 200, y 150, width 400 and height 300.
void TLDSubFileRenderHelper::getExtentsRect(int width, int height, int rect[4]) const
{
    // Rounds down first, then halves as an integer, which cuts towards zero: -2.5 becomes -3 and
    // then -1.
    const auto half = [](double v) { return static_cast<int>(std::floor(v)) / 2; };
    rect[0] = half(extents[0] * width) + width / 2;
    rect[2] = half((extents[1] - extents[0]) * width);
    rect[3] = half((extents[3] - extents[2]) * height);
    // Turns the upward y axis into one counted from the top. It needs the height in rect[3], so
    // that must be set first.
    rect[1] = height - half(extents[2] * height) - height / 2 - rect[3];
}

namespace {

void setHighlightColour(const TVec4f& c) { glColor4f(c.x, c.y, c.z, c.w); }

// Lines without a group do not match each other, and a group that is no longer alive does not join
// its lines.
bool sameGroup(const TLDLine* line, const TLDLine* other)
{
    return line->group() && line->group() == other->group() && line->group()->alive;
}

// The placement of the lines above the item's last line, relative to the
// sub-file the item lies in; false when the item does not lie in it.
bool parentPlacement(const TLinePath& item, TLDSubFile* level, TMatrix& out)
{
    out.setIdentity();
    if (item.count == 0 || !item.lineInSubFile(level)) return false;
    // The line lies directly in the level, so the identity set above is already the answer.
    if (item[item.count - 1]->subFile == level) return true;
    TLinePath parent = item;
    // Dropping the last line from the copy leaves the item's own placement out of the matrix; the
    // item's path itself stays unchanged.
    parent.count--;
    return parent.getPosOri(out, level);
}

void drawScaledBox(const TBoundingBox& box)
{
    // Moving the centre to the origin and back makes the box grow evenly on all sides: with the
    // centre at x 100, a corner at 120 goes to 121 rather than 126. The scaling stays on the
    // current matrix, so the caller has to reload it before the next box.
    const TVec3d c = box.centre;
    glTranslated(c.x, c.y, c.z);
    glScaled(1.05, 1.05, 1.05);
    glTranslated(-c.x, -c.y, -c.z);
    box.draw();
}

}  // namespace

void TLDSubFileRenderHelper::drawSelectionBoxes(TLDLine* highlight, bool highlightOn, bool exact)
{
    const TGuiColors& colours = currentGuiColors();
    // Vertex array switches are client state, which glPushAttrib does not save, so a second push
    // is needed for them.
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_LINE_BIT | GL_LIGHTING_BIT | GL_CURRENT_BIT |
                 GL_TRANSFORM_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glLineWidth(2.5f);
    // The faces of a box are drawn as outlines, so the parts stay visible through them.
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glDisable(GL_LIGHTING);
    glDisable(GL_LINE_STIPPLE);
    glDisable(GL_POLYGON_STIPPLE);
    glDisableClientState(GL_NORMAL_ARRAY);
    // Boxes draw their corners as a vertex array.
    glEnableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // Owns the flattened items, so the path references taken in the loop hold until the function
    // ends.
    TOwningArray<TGroupItem> flat;
    if (selection) selection->flattenItems(flat);
    for (const TGroupItem* flatItem : flat) {
        const TLinePath& item = flatItem->path;
        TMatrix placement;
        // Skips items outside the shown sub-file, whose placement would have no meaning in this
        // view.
        if (!parentPlacement(item, subFile, placement)) continue;
        TLDLine* line = item[item.count - 1];
        TBoundingBox* box = nullptr;
        line->getBoundingBox(box);
        if (!box || !box->valid) continue;
        // Without exact, pointing at one line also turns the boxes of the selected lines in its
        // group hot.
        const bool hot = highlightOn && highlight &&
                         (line == highlight || (!exact && sameGroup(line, highlight)));
        setHighlightColour(hot ? colours.editor_partHot : colours.editor_partSel);
        // Starts again from the view matrix, which drops the scaling left by the box before. A
        // corner goes through the item's placement first, then the level offset, then the view.
        glLoadMatrixd(viewMatrix.m);
        if (levelOffset) glMultMatrixd(levelOffset->m);
        glMultMatrixd(placement.m);
        drawScaledBox(*box);
    }
    if (subFile) {
        glLoadMatrixd(viewMatrix.m);
        glScaled(1.05, 1.05, 1.05);
        subFile->drawBounds(-1);
    }
    // The matrix is popped before the attributes, because glPopAttrib brings back the caller's
    // matrix mode and the pop could then hit another stack.
    glPopMatrix();
    glLineWidth(1.0f);
    glPopClientAttrib();
    glPopAttrib();
}
