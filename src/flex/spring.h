#pragma once
// TSpring: the content handler of a generated spring part. It gathers the
// part's SPRING_POINT, SPRING_SECTION, SPRING_CAP and SPRING_ANCHOR lines
// into its lists (again whenever they went stale), keeps them within two
// points and two anchors of different groups after loading, names the lines
// of the two end groups, and keeps spring parts from using templates. Its
// preparation shapes the coil between the two points (TSpringGeometry) and
// builds one mesh per section; a spring that cannot be shaped shows a
// straight line from point to point instead. Saving writes the coil as
// plain LDraw lines behind the GENERATED line (spring_ldraw_writer.cpp).
#include <memory>

#include "flex/spring_geometry.h"
#include "ldraw/documents/content_handler.h"

class TRenderData;
class TVNKPointMetaLine;
class TVNKSpringCapMetaLine;
class TVNKSpringContentMetaLine;
class TVNKSpringSectionMetaLine;

class TSpring : public TContentHandler {
public:
    // The colour of the straight line shown while the spring has no coil.
    static constexpr int placeholderColour = 14;

    using TContentHandler::TContentHandler;
    ~TSpring() override;
    int getLevel() const override;
    bool hasGeneratedGeometry() const override;
    void getCaption(TWideString& out) const override;
    int getContentKind() const override;
    int getEndGroupBase() const override;
    // A spring CONTENT line, which knows the coil and wire keys.
    TVNKContentMetaLine* createContentMeta() override;

    // A spring part may not use a template.
    bool canUseSubFile(TLDSubFile* item, bool insert, TWideString* message) override;
    // A part dropped or pasted into the spring becomes a start cap of the
    // colour (16 without one) and placement, behind the last cap when appended.
    bool insertItem(TLDSubFile* item, const TMatrix* matrix, TLDrawColor* colour, int& position, bool append,
                    TGrowArray<TLDLine*>& output, bool& refAdded) override;
    // A pasted or copied point (anchor) whose end already has a point
    // (anchor) takes the other end.
    void fitPlacedLine(TLDLine* line) override;
    // After loading: at most two points and two anchors, each pair in
    // different groups.
    void checkContent(TLogFileSection* logSection, bool fileRelativeLines) override;
    // The anchor of the end, its caps, then its point; nothing while the
    // spring has fewer than two points.
    void collectEndGroupLines(int end, TGrowArray<TLDLine*>& out) const override;

    // ---- Meshes ----
    // Shapes the coil and builds the sections' meshes, or the straight line
    // when the coil cannot be shaped; false (the part then shows its
    // generated block) with fewer than two points.
    bool prepRenderData(TLogFileSection* section) override;
    bool isActive() const override;
    // The caps' parts and the sections' meshes, or the straight line; in the
    // spring's own session the crosses of its points and anchors.
    bool drawItems(TLDRenderWalk* helper, const TMatrix* matrix, TLDrawColor* colour) override;
    bool calcOwnBounds(TBoundingBox& box) override;
    void releaseGLData() override;
    // Hands an export the caps' parts and the coil's meshes, as the view
    // shows them.
    void exportMesh(TDependencySink* exporter) override;
    bool exportsShownContent() const override;
    // A ray hits the coil: as the reference into the spring when there is
    // one, else as the section's line. In the spring's own session the
    // points' and anchors' crosses are picked first and win.
    bool pick(TPickRay& ray, TLDRenderWalk* helper) override;
    bool hitTestRegion(TPickRegion& region, TLDRenderWalk* helper) override;
    // The handles of points and anchors, where they are shown.
    bool showsBeyondBox(const TLDRenderWalk* walk) const override;

    // ---- Meta lists ----
    int getMetaKindCount() const override;
    int getMetaKindIndex(int metaId) const override;
    void clearMetaLists() override;
    void collectMetas() override;
    void numberMetas() override;

    // The sub-file's CONTENT line (made when it has none); null without a sub-file.
    TVNKSpringContentMetaLine* getContentMeta() const;
    // The settings of the CONTENT line; the defaults without one.
    TSpringContentProps getSettings() const;
    // Writes the fall-back rule, the quality and the coil and wire settings
    // into the CONTENT line (straight into the document, no undo); true when
    // the settings changed, which the session reports as a touch of the sub-file.
    bool setContentParams(int addFallBack, int quality, const TSpringContentProps& props);
    // Shapes the spring from its fresh lists into geometry (its messages go
    // to the log when one is given), its ends placed as the dragged lines
    // say; false with fewer than two points.
    bool prepareGeometry(TLogContext* log, const TDraggedLines& dragged = TDraggedLines());
    // Shapes the spring when no preparation has done so yet and none is
    // requested or running: the texts may be asked for before the first one.
    void ensurePrepared() const;
    // The wire has a fixed colour, or the coil goes into a sub-part of its
    // own because caps in other colours share the block.
    bool hasMixedColours() const;
    // The caps, and how many different resolved parts they use.
    void getCapCounts(int& caps, int& distinct) const;
    // The wire's colour while the coil is drawn and the wire has a colour of
    // its own.
    TLDrawColor* getFixedColour() const override;
    // "Spring length=" and the used length in millimetres.
    void appendStateText(TWideString& out) const override;

    // ---- The generated LDraw block (spring_ldraw_writer.cpp) ----
    // Before a save the spring is shaped anew, so the file holds what the
    // view shows.
    void attachGeneratedMeta(TVNKContentMetaLine* contentLine, TLogFileSection* logSection) override;
    // A spring always has a block: without a coil it holds the header and the caps.
    bool writesFallBackContent() const override;
    // The header, the credits of inlined caps, the caps by end, and the coil:
    // in place, or in a "_springMesh" sub-part referenced in the wire colour
    // when the colours are mixed (hasMixedColours).
    void writeFallBackContent(TLogFileSection* logSection) override;
    // The header comments, the file type and the BFC line; additional: the
    // header of the coil's own sub-part.
    void writeFallBackHeader(bool additional);

    // The lists, in line order; valid after refreshMetas.
    TGrowArray<TVNKPointMetaLine*> points;
    TGrowArray<TVNKSpringSectionMetaLine*> sections;
    TGrowArray<TVNKSpringCapMetaLine*> caps;
    TGrowArray<TVNKPointMetaLine*> anchors;
    // ---- The last preparation ----
    TSpringGeometry geometry;
    // Whether the last preparation shaped the spring (it had its two points).
    bool prepared = false;
    // The straight line while the coil cannot be shaped; null otherwise.
    std::unique_ptr<TRenderData> placeholder;

private:
    bool meshesReady() const;
    // The coil's meshes (the generated block's mesh before a preparation):
    // inside a reference as the reference, else as the section's line.
    bool pickCoil(TPickRay& ray, TLDRenderWalk* helper, TLDLine* parent);
    // The straight line drawn while the settings make no coil, hit as the
    // spring's place holder: the reference into the spring, or in its own
    // session its CONTENT line.
    bool pickPlaceholder(TPickRay& ray, TLDLine* parent);
    // The point of the group: the start (0) or the end (1) point of the spring.
    TVNKPointMetaLine* pointOfEnd(int end) const;
    void buildSectionMeshes(TLogContext* log);
    void buildPlaceholder(TLogContext* log);
    void releaseSectionMeshes();
    // The coil's settings, sections and LDraw lines, placed by the frame.
    void writeCoil(const TMatrix& frame);
    // The lists, refreshed first (the const queries read them through this).
    TSpring& fresh() const;
};
