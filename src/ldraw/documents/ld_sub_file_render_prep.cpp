// Render preparation of a sub-file, the job a worker thread runs for it: the
// sub-file and everything it references flattened into one mesh, with the
// back-face-culling winding and the TEXMAP blocks followed on the way down.
// No GL call is made here.
#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/log_file_section.h"
#include "base/logger.h"
#include "base/matrix.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/dependency_sink.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/sub_file_snap_info.h"
#include "ldraw/documents/tex_map_cylindrical.h"
#include "ldraw/documents/tex_map_planar.h"
#include "ldraw/documents/tex_map_spherical.h"
#include "ldraw/lines/ld_geo_line.h"
#include "ldraw/lines/ld_quad_line.h"
#include "ldraw/lines/ld_ref_line.h"
#include "ldraw/lines/ld_tex_map_meta_line.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"

namespace {

// Winding modes of a sub-file in the walk.
enum TWindingMode : int { wmNone = 0, wmKeep = 1, wmReverse = 2 };
// TEXMAP block modes on the walk's stack.
enum TTexMapMode : int { tmmOutside = 0, tmmStart = 1, tmmNext = 2, tmmFallback = 3 };

bool isInheritedColourCode(int code) { return code == 16 || code == 24; }

// The texture of a START or NEXT line, found without touching the line (the
// same library lines are walked by several workers at once): a "!DATA"
// sub-file of its document, else an image file of the library.
bool findTexture(const TLDTexMapMetaLine* line, TLDSubFile*& dataSubFile, TWideString& path)
{
    dataSubFile = nullptr;
    const TWideString& name = line->props.textureName;
    if (name.isEmpty()) return false;
    if (line->file && line->file->isMPD) {
        TWideString spelled = name;
        if (TLDSubFile* found = line->file->findSubFile(spelled)) {
            if (!found->isData) return false;
            dataSubFile = found;
            return true;
        }
    }
    if (!libMan) return false;
    path = libMan->findTextureFile(name, line->subFile);
    return !path.isEmpty();
}

TVec3d placed(const TVec3d& point, const TMatrix& matrix)
{
    TVec3d out = point;
    out.transform(matrix);
    return out;
}

// The projection of a START or NEXT line placed by the matrix, with its
// texture; null when the kind is unknown or the texture cannot be had.
std::unique_ptr<TTexMapProjection> makeProjection(const TLDTexMapMetaLine* line, const TMatrix& matrix)
{
    const TTexMapProps& props = line->props;
    const TVec3d p1 = placed(props.point1, matrix);
    const TVec3d p2 = placed(props.point2, matrix);
    const TVec3d p3 = placed(props.point3, matrix);
    std::unique_ptr<TTexMapProjection> projection;
    switch (props.projection) {
    case tpPlanar: projection = std::make_unique<TTexMapPlanar>(p1, p2, p3); break;
    case tpCylindrical: projection = std::make_unique<TTexMapCylindrical>(p1, p2, p3, props.angleA); break;
    case tpSpherical:
        projection = std::make_unique<TTexMapSpherical>(p1, p2, p3, props.angleA, props.angleB);
        break;
    default: return nullptr;
    }
    TLDSubFile* dataSubFile = nullptr;
    TWideString path;
    if (!findTexture(line, dataSubFile, path) || !projection->loadTexture(path, dataSubFile)) return nullptr;
    if (!dataSubFile) projection->imageName = line->props.textureName;
    return projection;
}

// One level of the TEXMAP stack.
struct TTexMapLevel {
    int mode;
    TTexMapProjection* projection;
    bool active;
};

// The walk of one preparation: the mesh, and the sub-files on the current
// path, so that a reference cycle or a tree deeper than any checked tree
// ends instead of recursing without end.
class TRenderTreeWalk {
public:
    explicit TRenderTreeWalk(TRenderData* mesh) : mesh(mesh), snapInfo(mesh->snapInfo) {}

    void walk(TLDSubFile* subFile, const TMatrix& matrix, const TLDrawColorRef& parentColour,
              TTexMapProjection* inherited, bool invert, bool texturesActive);

private:
    friend class TGeneratedContentFeed;
    // Whether the generated part is walked as its handler shows it rather
    // than from its generated block: in a model's mesh (an export of what the
    // view shows), once the handler's own meshes are ready.
    bool walksShownContent(const TLDSubFile* subFile) const;
    // The generated part's content as its handler hands it to an export.
    void walkShownContent(TLDSubFile* subFile, const TMatrix& matrix, const TLDrawColorRef& parentColour,
                          bool invert, bool texturesActive);
    // Walks a referenced sub-file with a snap info list of its own, whose
    // items then join the current list: a SNAP_CLEAR down there reaches only
    // what its own walk gathered.
    void walkReference(TLDSubFile* used, const TMatrix& matrix, const TLDrawColorRef& parentColour,
                       TTexMapProjection* inherited, bool invert, bool texturesActive);
    int windingMode(TLDSubFile* subFile, const TMatrix& matrix, bool invert);
    void warn(const char* format, const TWideString* name);
    void handleMeta(TLDLine* line, int index, const TMatrix& matrix, bool texturesActive,
                    std::vector<TTexMapLevel>& stack, int& pendingNext);
    void handleQuad(TLDSubFile* subFile, TLDQuadLine* quad, int mode, const TMatrix& matrix,
                    const TLDrawColorRef& colour, TTexMapProjection* projection);

    // Whether the sub-file is on the current path, or the path is as deep as
    // any tree may go: walking it would not end.
    bool mayNotEnter(const TLDSubFile* subFile) const
    {
        return path.size() >= size_t(maxRefDepth) || std::find(path.begin(), path.end(), subFile) != path.end();
    }

    TRenderData* mesh;
    TSubFileSnapInfo* snapInfo;   // the list of the sub-file being walked; null when none is gathered
    std::vector<const TLDSubFile*> path;
    // The TEXMAP stack of each depth of the path, kept for the next sub-file
    // walked at that depth: a part's walk enters a sub-file for every
    // primitive it places.
    std::deque<std::vector<TTexMapLevel>> texMapStacks;
};

void TRenderTreeWalk::warn(const char* format, const TWideString* name)
{
    if (!mesh->logContext || !logAdmits(logLevelWarning)) return;
    if (name) {
        logMsg(mesh->logContext, logLevelWarning, format, name->toUTF8().c_str());
    } else {
        logMsg(mesh->logContext, logLevelWarning, "%s", format);
    }
}

int TRenderTreeWalk::windingMode(TLDSubFile* subFile, const TMatrix& matrix, bool invert)
{
    if (!mesh->bfcUsable) return wmNone;
    const bool keepOrReverse = invert == (matrix.oriDeterminant() < 0.0);
    if (subFile->bfcStatus != bfcNone || subFile->lineCount == 0) return keepOrReverse ? wmKeep : wmReverse;
    for (int i = 0; i < subFile->lineCount; i++) {
        const TLDLine* line = subFile->getLine(i);
        if (line->state != lsActive || (line->lineType != ltTriangle && line->lineType != ltQuad)) continue;
        mesh->bfcUsable = false;
        if (subFile == mesh->owner) {
            warn("Subfile has no BFC information, dual lighting will be used for it.", nullptr);
        } else {
            warn("Subfile BFC processing cancelled due to dependency on subfile without BFC information, caused "
                 "by \"%s\". Dual lighting will be used for entire tree.",
                 &subFile->name);
        }
        return wmNone;
    }
    return keepOrReverse ? wmKeep : wmReverse;
}

void TRenderTreeWalk::handleMeta(TLDLine* line, int index, const TMatrix& matrix, bool texturesActive,
                                 std::vector<TTexMapLevel>& stack, int& pendingNext)
{
    const int metaId = line->getMetaId();
    const int mode = stack.back().mode;
    auto pop = [&stack] {
        if (stack.size() > 1) stack.pop_back();
    };
    if (metaId == miStep) {
        if (mode == tmmStart || mode == tmmFallback) pop();
        return;
    }
    if (metaId != miTexMap) return;
    const auto* texMap = static_cast<const TLDTexMapMetaLine*>(line);
    switch (texMap->method) {
    case tmStart:
    case tmNext: {
        TTexMapProjection* projection = nullptr;
        if (std::unique_ptr<TTexMapProjection> made = makeProjection(texMap, matrix)) {
            projection = mesh->addTexMapProjection(std::move(made));
        }
        const bool next = texMap->method == tmNext;
        stack.push_back({next ? tmmNext : tmmStart, projection, texturesActive && projection});
        if (next) pendingNext = index;
        break;
    }
    case tmEnd: pop(); break;
    case tmFallback:
        stack.back().mode = tmmFallback;
        stack.back().projection = nullptr;
        break;
    default: break;
    }
}

void transformPoints(TVec3f* points, int count, const TMatrix& matrix)
{
    for (int i = 0; i < count; i++) points[i].transform(matrix);
}

void TRenderTreeWalk::handleQuad(TLDSubFile* subFile, TLDQuadLine* quad, int mode, const TMatrix& matrix,
                                 const TLDrawColorRef& colour, TTexMapProjection* projection)
{
    TVec3f points[4];
    if (quad->fixKind == qfTwisted && mesh->bfcUsable) {
        mesh->bfcUsable = false;
        warn("Subfile BFC processing cancelled due to twisted quad in subfile, caused by \"%s\". Dual lighting "
             "will be used for entire tree.",
             &subFile->name);
        // The quad was put in order when it was read: it is drawn, unculled.
    }
    if (quad->fixKind == qfTriangle || quad->fixKind == qfSplit) {
        for (int half = 0; half < (quad->fixKind == qfSplit ? 2 : 1); half++) {
            quad->getPoints(points, mode, half == 1);
            transformPoints(points, 3, matrix);
            mesh->addTriangle(points, colour, projection);
        }
        return;
    }
    quad->getPoints(points, mode, false);
    transformPoints(points, 4, matrix);
    mesh->addQuad(points, colour, projection);
}

// Walks a generated part's content into the mesh as the part's handler hands
// it to an export: the parts it places and its own generated meshes.
class TGeneratedContentFeed : public TDependencySink {
public:
    TGeneratedContentFeed(TRenderTreeWalk& walk, const TMatrix& matrix, const TLDrawColorRef& colour, bool invert,
                          bool texturesActive)
        : walk(walk), matrix(matrix), colour(colour), invert(invert), texturesActive(texturesActive)
    {
        // The walk reads the donors' lines, and may run on a worker.
        readsDonorMeshes = false;
    }

    // The walk enters the parts itself, where they are placed.
    bool addSubfile(TLDSubFile*, TLDSubFile*) override { return false; }
    // Meshes are placed with their states.
    void addRenderData(TRenderData*, TLDSubFile*) override {}
    void addRefState(TLDLine* line, bool visible) override
    {
        TLDSubFile* part = line->getRefSubFile();
        const TMatrix* posOri = line->getPosOri();
        if (visible && part && posOri) place(part, *posOri, line);
    }
    void addGenMeshState(TLDLine*, TRenderData* generated, const std::string&, bool visible) override
    {
        if (visible && generated) walk.mesh->addDonor(generated, matrix, &colour, invert);
    }
    void addSkinRefsState(TLDLine* line, TLDSubFile* donor, const std::string&,
                          const std::vector<TMatrix>& placements, bool visible) override
    {
        if (!visible || !donor) return;
        for (const TMatrix& placement : placements) place(donor, placement, line);
    }

private:
    void place(TLDSubFile* part, const TMatrix& placement, const TLDLine* line)
    {
        if (walk.mayNotEnter(part)) return;
        TLDrawColorRef own = colour;
        if (const TLDrawColor* fixed = line->getColour()) {
            own = TLDrawColorRef(static_cast<int>(fixed->code));
            own.resolve();
        }
        TMatrix child;
        child.setMul(placement, matrix);
        walk.walkReference(part, child, own, nullptr, invert, texturesActive);
    }

    TRenderTreeWalk& walk;
    const TMatrix& matrix;
    const TLDrawColorRef& colour;
    const bool invert;
    const bool texturesActive;
};

bool TRenderTreeWalk::walksShownContent(const TLDSubFile* subFile) const
{
    const TContentHandler* handler = subFile->contentHandler.get();
    return handler && handler->exportsShownContent() && subFile != mesh->owner && mesh->owner &&
           !mesh->owner->isPartLevel && subFile->state == sfReady && handler->isActive();
}

void TRenderTreeWalk::walkShownContent(TLDSubFile* subFile, const TMatrix& matrix,
                                       const TLDrawColorRef& parentColour, bool invert, bool texturesActive)
{
    TGeneratedContentFeed feed(*this, matrix, parentColour, invert, texturesActive);
    path.push_back(subFile);
    subFile->contentHandler->exportMesh(&feed);
    path.pop_back();
}

void TRenderTreeWalk::walk(TLDSubFile* subFile, const TMatrix& matrix, const TLDrawColorRef& parentColour,
                           TTexMapProjection* inherited, bool invert, bool texturesActive)
{
    if (walksShownContent(subFile)) {
        walkShownContent(subFile, matrix, parentColour, invert, texturesActive);
        return;
    }
    TContentHandler* handler = subFile->contentHandler.get();
    if (handler && mesh->logContext && subFile != mesh->owner) {
        warn("Using managed content subfiles from from other compilable parts is not (jet) fully supported. Only "
             "the last loaded/saved LDraw content will be used in the calling subfile.",
             nullptr);
    }
    const int mode = windingMode(subFile, matrix, invert);
    const size_t level = path.size();
    // A generated part's shown content enters a depth without a stack of its
    // own; growing the deque at its end leaves the outer stacks in place.
    if (texMapStacks.size() <= level) texMapStacks.resize(level + 1);
    std::vector<TTexMapLevel>& stack = texMapStacks[level];
    stack.assign(1, TTexMapLevel{tmmOutside, inherited, texturesActive});
    int pendingNext = -1;
    TLDrawColorRef current;
    int first = 0;
    if (handler && handler->getLevel() != slNone && handler->getGeneratedLine()) {
        first = handler->getGeneratedLine()->index;
    }
    path.push_back(subFile);
    for (int index = first; index < subFile->lineCount; index++) {
        TLDLine* line = subFile->getLine(index);
        if (line->state != lsActive) continue;
        const TTexMapLevel top = stack.back();
        const bool isMeta = line->lineType == ltMeta;
        bool handled = true;
        if (top.mode != tmmOutside) {
            if (top.active) {
                handled = isMeta || top.mode != tmmFallback;
            } else if (top.mode != tmmFallback) {
                handled = !line->texMapGeo || isMeta;
            }
        }
        if (!handled) continue;
        TTexMapProjection* projection = top.active ? top.projection : nullptr;
        int code = 16;
        if (line->lineType == ltRef) code = static_cast<TLDRefLine*>(line)->colourCode;
        if (line->lineType >= ltEdge && line->lineType <= ltCondLine) code = static_cast<TLDGeoLine*>(line)->colourCode;
        if (!isMeta) {
            if (isInheritedColourCode(code)) {
                current = parentColour;
            } else if (code != current.code || !current.color) {
                current = TLDrawColorRef(code);
                current.resolve();
            }
        }
        switch (line->lineType) {
        case ltMeta:
            if (snapInfo) snapInfo->addMetaLine(line, matrix);
            handleMeta(line, index, matrix, texturesActive, stack, pendingNext);
            break;
        case ltRef: {
            auto* ref = static_cast<TLDRefLine*>(line);
            TLDSubFile* used = ref->getRefSubFile();
            if (!used || mayNotEnter(used)) break;
            TMatrix child;
            child.setMul(ref->posOri, matrix);
            walkReference(used, child, current, projection, invert != ref->inverted, texturesActive);
            break;
        }
        case ltEdge: {
            TVec3f points[2] = {static_cast<TLDGeoLine*>(line)->points[0], static_cast<TLDGeoLine*>(line)->points[1]};
            transformPoints(points, 2, matrix);
            mesh->addLine(points, current, code == 24);
            break;
        }
        case ltTriangle: {
            TVec3f points[3];
            static_cast<TLDGeoLine*>(line)->getPoints(points, mode, false);
            transformPoints(points, 3, matrix);
            mesh->addTriangle(points, current, projection);
            break;
        }
        case ltQuad: handleQuad(subFile, static_cast<TLDQuadLine*>(line), mode, matrix, current, projection); break;
        case ltCondLine: {
            TVec3f points[4];
            for (int i = 0; i < 4; i++) points[i] = static_cast<TLDGeoLine*>(line)->points[i];
            transformPoints(points, 4, matrix);
            mesh->addConditionalLine(points, current, code == 24);
            break;
        }
        default: break;
        }
        // A NEXT textures exactly the one line that follows it.
        if (pendingNext >= 0 && index > pendingNext) {
            if (stack.size() > 1) stack.pop_back();
            pendingNext = -1;
        }
    }
    path.pop_back();
}

void TRenderTreeWalk::walkReference(TLDSubFile* used, const TMatrix& matrix, const TLDrawColorRef& parentColour,
                                    TTexMapProjection* inherited, bool invert, bool texturesActive)
{
    TSubFileSnapInfo* parent = snapInfo;
    std::unique_ptr<TSubFileSnapInfo> level = parent ? parent->newLevel() : nullptr;
    snapInfo = level.get();
    walk(used, matrix, parentColour, inherited, invert, texturesActive);
    snapInfo = parent;
    if (parent) parent->takeLevel(*level);
}

// Keeps the snap info list of a successful preparation when it holds anything.
void keepSnapInfo(TLDSubFile* subFile, std::unique_ptr<TSubFileSnapInfo> list, TLogContext* log)
{
    if (!list) return;
    list->logSummary(log);
    if (list->itemCount() == 0) return;
    list->clearLogContext();
    subFile->snapInfo = std::move(list);
}

}  // namespace

void TLDSubFile::addToRenderData(TRenderData* mesh, const TMatrix& matrix, const TLDrawColorRef& parentColour,
                                 TTexMapProjection* inherited, bool invert, bool texturesActive)
{
    if (!mesh) return;
    TRenderTreeWalk(mesh).walk(this, matrix, parentColour, inherited, invert, texturesActive);
}

bool TLDSubFile::prepData()
{
    releaseRenderMesh(true);
    snapInfo.reset();
    // A path or spring part's handler builds its meshes from its metas; when
    // it cannot, the part's mesh is built from the block behind its GENERATED
    // line (the walk starts there), as its last save wrote it.
    if (contentHandler && renderMode != rmUnknown) {
        TLogFileSection section("render prep", name);
        if (contentHandler->prepRenderData(&section)) return true;
    }
    switch (renderMode) {
    case rmUnknown:
        if (logAdmits(logLevelError)) {
            logMsg(nullptr, logLevelError,
                   "Should not happen (%s), this should never happen and is probably caused by e.g. out of sync "
                   "enum handling.",
                   "TLDSubFile::prepData");
        }
        // Nothing was built: the sub-file is not ready to be drawn.
        return false;
    case rmSubPartMesh:
    case rmPartMesh: break;
    default: return true;   // a model or data sub-file has no mesh of its own
    }
    TLogFileSection section("render prep", name);
    renderData = std::make_unique<TRenderData>(this, bfcStatus != bfcNone);
    std::unique_ptr<TSubFileSnapInfo> snaps = TSubFileSnapInfo::create(this, &section);
    renderData->snapInfo = snaps.get();
    const bool built = renderData->buildFromSubFile(TMatrix(), TLDrawColorRef(), &section);
    renderData->snapInfo = nullptr;
    if (!built) return false;
    if (logAdmits(logLevelInfo)) {
        logMsg(&section, logLevelInfo, "%s",
               renderData->bfcUsable
                   ? "All recursive data has valid BFC information, part will be rendered with culling enabled."
                   : "Incomplete or missing BFC information, part will be rendered with dual lighting.");
    }
    keepSnapInfo(this, std::move(snaps), &section);
    return true;
}
