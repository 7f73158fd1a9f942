#pragma once
// TPath: the content handler of a generated path part (hoses, cables). It
// gathers the part's PATH_POINT, PATH_SKIN, PATH_CAP, PATH_ANCHOR and
// PATH_LENGTH lines into its lists (again whenever they went stale), enforces
// the anchor rules after loading, checks that the points can make a curve,
// names the lines of the two end groups, and keeps path parts from using
// templates. Its preparation lays the path out from the lines: the curve, the
// chosen length constraint, the skins fitted to it and their segments.
#include <memory>
#include <vector>

#include "base/event_listener.h"
#include "base/grow_array.h"
#include "flex/path_layout.h"
#include "flex/path_ldraw_writer.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/render_data.h"

class TInfoLineSink;
class TLogContext;
class TPathLengthProps;
struct TPathContentProps;
class TVNKCapMetaLine;
class TVNKPathCapMetaLine;
class TVNKPathContentMetaLine;
class TVNKPathLengthMetaLine;
class TVNKPathPointMetaLine;
class TVNKPathSkinMetaLine;
class TVNKPointMetaLine;

class TPath : public TContentHandler, public TEventListener {
public:
    using TContentHandler::TContentHandler;
    ~TPath() override;
    // Listens for its own regeneration requests once the sub-file settled.
    void startListening() override;
    // A regeneration request of this path flags what its points derived stale.
    void onEvent(TEvent* event) override;
    int getLevel() const override;
    bool hasGeneratedGeometry() const override;
    void getCaption(TWideString& out) const override;
    int getContentKind() const override;
    int getEndGroupBase() const override;
    // A path CONTENT line, which knows the path's own keys.
    TVNKContentMetaLine* createContentMeta() override;

    // A path part may not use a template.
    bool canUseSubFile(TLDSubFile* item, bool insert, TWideString* message) override;
    // A part dropped or pasted into the path becomes a start cap of the
    // colour (16 without one) and placement, behind the last cap when appended.
    bool insertItem(TLDSubFile* item, const TMatrix* matrix, TLDrawColor* colour, int& position, bool append,
                    TGrowArray<TLDLine*>& output, bool& refAdded) override;
    // After loading: at most two anchors, in different groups.
    void checkContent(TLogFileSection* logSection, bool fileRelativeLines) override;
    // The anchor of the end, its caps, then its first or last point; nothing
    // while the path has fewer than two points.
    void collectEndGroupLines(int end, TGrowArray<TLDLine*>& out) const override;

    // ---- Meshes ----
    // Lays the path out and builds every skin's generated mesh; false (the
    // part then shows its generated block) when the points make no curve.
    bool prepRenderData(TLogFileSection* section) override;
    // Draws its meshes once a preparation laid the path out.
    bool isActive() const override;
    // The skins' generated meshes and the caps' parts.
    bool drawItems(TLDRenderWalk* helper, const TMatrix* matrix, TLDrawColor* colour) override;
    // The box of the caps' parts and the skins' meshes.
    bool calcOwnBounds(TBoundingBox& box) override;
    void releaseGLData() override;
    // The caps' parts with their lines' states, the bent skins' meshes and
    // the placed skins' donors with their placements, each state named by
    // the skin's mesh generation.
    void exportMesh(TDependencySink* exporter) override;
    bool exportsShownContent() const override;
    // A ray hits the skins' meshes (the generated block's mesh without a
    // layout): as the reference into the path when there is one, else as
    // the skin's line.
    bool pick(TPickRay& ray, TLDRenderWalk* helper) override;
    bool hitTestRegion(TPickRegion& region, TLDRenderWalk* helper) override;
    // The handles of points and anchors, where they are shown.
    bool showsBeyondBox(const TLDRenderWalk* walk) const override;
    // A donor or cap part changed: every skin's donor is built again and a
    // prepared path is prepared again.
    void invalidateMeshes() override;

    // ---- Meta lists ----
    int getMetaKindCount() const override;
    int getMetaKindIndex(int metaId) const override;
    void clearMetaLists() override;
    void collectMetas() override;
    void numberMetas() override;

    // The sub-file's CONTENT line (made when it has none); null without a sub-file.
    TVNKPathContentMetaLine* getContentMeta() const;
    // Lays the path out from its fresh lists into layout (its messages go to
    // the log when one is given), its points placed as the dragged lines say;
    // false when the points make no curve, the layout then stays empty.
    bool prepare(TLogContext* log, const TDraggedLines& dragged = TDraggedLines());
    // Whether any cap sits at the end of the path.
    bool hasEndCap() const;
    // The first anchor of the group; null when none.
    TVNKPointMetaLine* getAnchorOfGroup(int group) const;
    // Whether the skins use more than one colour code.
    bool hasMixedColours() const;
    // The point's neighbours along the path (null for none) and whether the
    // path is looped; false while the lists cannot be read on this thread
    // (stale, and a preparation may be gathering them), or for a point that
    // is not in the path.
    bool getNeighbourPoints(const TVNKPathPointMetaLine& point, TVNKPathPointMetaLine*& prev,
                            TVNKPathPointMetaLine*& next, bool& looped) const;

    // ---- The length as the last preparation left it ----
    // Lays the path out when no preparation has laid it out yet and none is
    // requested or running: the texts may be asked for before the first one.
    void ensureLaidOut() const;
    // The caps' extras and the display correction.
    TPathLengthExtras getLengthExtras() const;
    // The chosen constraint's target, or the laid length with the extras.
    TLength getPartLength() const;
    // The placed segments with the extras, for the counting display kinds.
    int getPartCount() const;
    // The length in the CONTENT line's display kind (pathLengthText).
    void getLengthText(TWideString& out, bool withPrefix, bool shortForm) const;
    // The short length with "Path=" as the panel's next line, behind
    // indent - 4 blanks when indent is above 4.
    void addInfoLine(TInfoLineSink& panel, int indent) const;
    // The caps and the skins' placed segments whose parts exist, and how
    // many different parts they use.
    void countParts(int& pieces, int& distinct) const;
    // "Length=" and the long length text.
    void appendStateText(TWideString& out) const override;

    // ---- The options of the header dialog's page ----
    // The CONTENT line's path keys and every PATH_LENGTH line's values.
    void getContentProps(TPathContentProps& out) const;
    // Appends the values of the PATH_LENGTH lines, in line order.
    void getLengthPropsList(std::vector<TPathLengthProps>& out) const;
    // Writes the options into the CONTENT line and the constraints, by
    // position, into the PATH_LENGTH lines: surplus lines are removed, further
    // constraints become new lines behind the last one. Straight into the
    // document, no undo. True when the loop or a constraint changed, which the
    // session reports as a touch of the sub-file.
    bool setContentProps(const TPathContentProps& props);

    // ---- The generated LDraw block (path_ldraw_writer.cpp) ----
    // Before a save the path is laid out anew with its donors as its
    // preparation does, and the block written from that layout, so the file
    // holds what the view shows. A path that cannot be laid out keeps the
    // block it has, and the log says so.
    void attachGeneratedMeta(TVNKContentMetaLine* contentLine, TLogFileSection* logSection) override;
    // Whether there is a block to write: not with too few points for a
    // curve, nor when the last layout for the block made none.
    bool writesFallBackContent() const override;
    void writeFallBackContent(TLogFileSection* logSection) override;
    // The skins with their donors and the segments of the layout, as the
    // block is written from them.
    TPathOutput getOutput();

    // The lists, in line order; valid after refreshMetas.
    TGrowArray<TVNKPathPointMetaLine*> points;
    TGrowArray<TVNKPathSkinMetaLine*> skins;
    TGrowArray<TVNKPathCapMetaLine*> caps;
    TGrowArray<TVNKPointMetaLine*> anchors;
    TGrowArray<TVNKPathLengthMetaLine*> lengthMetas;
    // ---- The last preparation ----
    TPathLayout layout;
    // The constraint it chose; null for none.
    TVNKPathLengthMetaLine* lengthMeta = nullptr;
    // Whether it laid the path out, so that the meshes are drawn.
    bool laidOut = false;
    // The dashed line along the stretch of the curve the skins leave
    // uncovered; null when they cover it all.
    std::unique_ptr<TRenderData> fallBackRenderData;

private:
    // Whether the meshes may be read: a preparation builds them on its
    // worker while the sub-file is not ready.
    bool meshesReady() const;
    // Prepares every skin's donor and gives the input its height.
    void prepareDonors(TPathLayoutInput& input, TLogContext* log);
    // Builds every skin's generated mesh from the placed segments.
    void buildSkinMeshes(TLogContext* log);
    // The dashed line from the drawn length to the curve's end, or none.
    void buildFallBackLine(TLogContext* log);
    void releaseSkinMeshes();
    // Queues the anchors' and the points' handles.
    void queueHandles(TLDRenderWalk* helper, const TMatrix* matrix, TLDrawColor* colour);
    // Picks the points' and the anchors' handles; true when one was hit.
    bool pickHandles(TPickRay& ray, TLDRenderWalk* helper);
    // Picks the caps' parts and the skins' meshes: inside a reference (the
    // parent) as that reference, in the path itself as their own lines.
    bool pickCaps(TPickRay& ray, TLDRenderWalk* helper, TLDLine* parent);
    bool pickSkins(TPickRay& ray, TLDRenderWalk* helper, TLDLine* parent);
    // The fall-back line over the stretch of the curve the skins leave
    // uncovered, hit as the path's dead space: the reference into the path,
    // or in its own session its CONTENT line.
    bool pickDeadSpace(TPickRay& ray, TLDLine* parent);
    // The last layout for the block made no curve, so there is nothing to write.
    bool layoutFailed = false;
    // The lists, refreshed first (the const queries read them through this).
    TPath& fresh() const;
};
