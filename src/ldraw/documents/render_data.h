#pragma once
// TRenderData: the render mesh of a part-like sub-file: every triangle, quad,
// edge line and conditional line of it and of everything it references, in
// one coordinate system, sorted into groups by kind, colour and texture.
// Built once on a worker (no GL call), then drawn, picked and exported on the
// GUI thread. Its client arrays stay after upload: picking, region tests,
// bounds and exporters read them. That makes it model data: it lives with the
// documents, and only its buffer objects are the rendering core's, reached
// through the installed TMeshBufferStore.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/bounding_box.h"
#include "base/grow_array.h"
#include "base/owning_array.h"
#include "base/vec3f.h"
#include "library/ldraw_color_ref.h"

class TGeomPrimitive;
class TLDLine;
class TLDSubFile;
class TLogContext;
class TMatrix;
class TPickRay;
class TPickRegion;
class TRenderBuildSpace;
class TRenderGroup;
class TSubFileSnapInfo;
class TTexMapProjection;

// Presence flags of the face groups a mesh holds.
enum TRenderPresence : int {
    rpUntexturedOpaque = 0, rpUntexturedTransparent, rpUntexturedInherited,
    rpTexturedOpaque, rpTexturedTransparent, rpTexturedInherited, rpCount
};

// The four runs the groups are kept in, in this order.
enum TRenderRun : int { rrUntextured = 0, rrTextured = 1, rrEdges = 2, rrCondLines = 3, rrCount = 4 };

// GL states of the face and line data.
enum TRenderGLState : int { glsNone = 0, glsPrepared = 1, glsDone = 2, glsFailed = 3 };

// The render helper's bucket lists a mesh's instances are queued into.
enum TBucketList : int { blOpaque = 0, blTextured = 1, blEdges = 2, blCondLines = 3, bucketListCount = 4 };

class TRenderData {
public:
    // Weight of each primitive in potential vertices.
    static constexpr int triangleWeight = 3;
    static constexpr int quadWeight = 4;
    static constexpr int edgeWeight = 2;
    static constexpr int condLineWeight = 4;
    // The auto-disable threshold of generated meshes, which have no limit.
    static constexpr int generatedAutoDisable = 500000;

    // Empty, with the library's settings; with a copy source its counts,
    // bounds, client arrays and groups (the projections stay the source's).
    explicit TRenderData(TLDSubFile* owner, bool useBFC = false, bool generated = false,
                         const TRenderData* copySource = nullptr);
    TRenderData(const TRenderData&) = delete;
    TRenderData& operator=(const TRenderData&) = delete;
    ~TRenderData();

    // ---- Settings and lifetime ----
    // Switches and thresholds from the library settings.
    void applyLibrarySettings(bool generated);
    // Empties everything but the GL buffer names; the owner changes when one is given.
    void clear(TLDSubFile* newOwner);
    // Deletes the face buffers (GUI thread, context current).
    void releaseBuffers();
    // Deletes the face buffers, frees the line GL data and deletes the line
    // buffers (GUI thread, context current); the next draw uploads again.
    void releaseAllBuffers();
    // Resizes each array whose count is 0 or more (positions and normals
    // together), copying the source's contents when one is given; false,
    // with everything freed and an error logged, when memory runs out.
    bool allocMesh(int vertices, int texCoords, int faceIndexCount, int lineVertexCount, int lineIndexCount,
                   const TRenderData* source);
    bool allocLineGLData(int vertices, int indices);

    // ---- Building (between beginRawData and finalize) ----
    // Clears, weighs the counts against the thresholds (with their log lines),
    // creates the workspace and, without indexing, the raw arrays.
    bool beginRawData(int triangles, int quads, int edgeLines, int condLines, bool failWhenEmpty,
                      TLogContext* log);
    // The same for generated meshes that add their vertices themselves; no
    // indexing, smoothing or textures.
    bool beginRawDataCounts(int vertices, int lineVertexCount, int triangles, int quads, int edgeLines,
                            int condLines, bool failWhenEmpty, TLogContext* log);
    void addTriangle(const TVec3f* points, const TLDrawColorRef& colour, TTexMapProjection* projection);
    void addQuad(const TVec3f* points, const TLDrawColorRef& colour, TTexMapProjection* projection);
    void addLine(const TVec3f* points, const TLDrawColorRef& colour, bool edgeColourFlag);
    // Points: line point 1, line point 2, control point 1, control point 2.
    void addConditionalLine(const TVec3f* points, const TLDrawColorRef& colour, bool edgeColourFlag);
    void addPrimitive(const TGeomPrimitive& primitive);
    int addVertex(const TVec3f& position, const TVec3f& normal);
    int addLineVertex(const TVec3f& point, bool growBox);
    void addTriangleByIndex(int i1, int i2, int i3, const TLDrawColorRef& colour);
    void addQuadByIndex(int i1, int i2, int i3, int i4, const TLDrawColorRef& colour);
    void addEdgeByIndex(int i1, int i2, const TLDrawColorRef& colour, bool edgeColourFlag);
    void addConditionalByIndex(int i1, int i2, int i3, int i4, const TLDrawColorRef& colour, bool edgeColourFlag);
    // A mesh merged in at the end, placed by the matrix; a colour given
    // replaces the donor's inherited colour; reverse flips its windings.
    void addDonor(const TRenderData* source, const TMatrix& matrix, const TLDrawColorRef* colour, bool reverse);
    // Inserts the group at the end of its run and answers it.
    TRenderGroup* addGroup(std::unique_ptr<TRenderGroup> group);
    // A hand-filled group over count indexes of its index array from first.
    TRenderGroup* addRangeGroup(uint32_t groupKind, uint32_t first, uint32_t count);
    // Keeps the projection (owned) for the textured groups that use it.
    TTexMapProjection* addTexMapProjection(std::unique_ptr<TTexMapProjection> projection);
    // Normals, group lists, texture coordinates and the final arrays; false
    // when the final arrays cannot be allocated. Ends the build.
    bool finalize();
    // The owner sub-file and everything it references, placed by the matrix
    // with colour 16 standing for the colour, built and finished in one go.
    bool buildFromSubFile(const TMatrix& matrix, const TLDrawColorRef& colour, TLogContext* log);
    // Whether a build is in progress.
    bool isBuilding() const { return workspace != nullptr; }

    // ---- GL data (GUI thread; the buffer objects come from the installed store) ----
    // Face buffers when buffer objects are in use, else the client arrays
    // stay the source; the face GL state becomes 2 either way.
    void uploadBuffers();
    // The line data of the library's conditional-line method; false when it
    // could not be allocated (lines are then not drawn).
    bool prepareLineGLData(bool upload);

    // ---- Reading ----
    bool pickFaces(TPickRay& ray, int hotKind, TLDLine* line);
    // The ray pick of the edge lines, each hit within the distance of a line.
    bool pickEdges(TPickRay& ray, double maxDistance, int hotKind, TLDLine* line);
    // Whether any position lies inside the region.
    bool intersectsRegion(TPickRegion& region);
    // Resets the box and grows it by every position (transformed when a matrix
    // is given); a mesh without positions takes the vertices of its edge groups.
    void calcBoundingBox(TBoundingBox& box, const TMatrix* matrix) const;
    int groupCount() const { return groups.count; }
    TRenderGroup* group(int index) const { return groups[index]; }
    int runStart(int run) const;
    int runLength(int run) const { return runLengths[run]; }

    TLDSubFile* owner;
    bool indexing = false;
    bool smoothing = false;
    bool textures = false;
    int warnThreshold = 0;
    int limitThreshold = 0;
    int autoDisableThreshold = 0;
    std::unique_ptr<TRenderBuildSpace> workspace;
    int vertexCount = 0;
    int lineVertexCount = 0;
    int texCoordCount = 0;   // textured vertices; they come first
    int triangleCount = 0;
    int quadCount = 0;
    int edgeCount = 0;
    int condLineCount = 0;
    bool presence[rpCount] = {};
    bool bfcUsable = false;
    TOwningArray<TRenderGroup> groups;    // in the four runs
    int runLengths[rrCount] = {};
    TBoundingBox boundingBox;             // over the points added
    // The box of the figures of the snap metas of the tree the mesh was built
    // from, which may stand out of the mesh: made on the GUI thread when a
    // pick first needs it (snapFigureBoxMade).
    TBoundingBox snapFigureBox;
    bool snapFigureBoxMade = false;
    TGrowArray<TVec3f> positions;
    TGrowArray<TVec3f> normals;
    TGrowArray<float> texCoords;          // u, v per textured vertex
    TGrowArray<uint32_t> faceIndices;
    TGrowArray<TVec3f> lineVertices;
    TGrowArray<uint32_t> lineIndices;
    std::vector<std::unique_ptr<TTexMapProjection>> projections;
    int faceGLState = glsNone;
    uint32_t positionBuffer = 0;
    uint32_t normalBuffer = 0;
    uint32_t faceIndexBuffer = 0;
    uint32_t texCoordBuffer = 0;
    int lineGLState = glsNone;
    TGrowArray<TVec3f> lineGLVertices;
    TGrowArray<uint32_t> lineGLIndices;
    uint32_t lineVertexBuffer = 0;
    uint32_t lineIndexBuffer = 0;
    // What the line passes draw from: client arrays (null when buffers) and counts.
    const TVec3f* lineDrawVertices = nullptr;
    const uint32_t* lineDrawIndices = nullptr;
    int lineDrawVertexCount = 0;
    int lineDrawIndexCount = 0;
    TLogContext* logContext = nullptr;
    // The owner's snap info list while the mesh is built from it; not owned.
    TSubFileSnapInfo* snapInfo = nullptr;
    // The render helper's bucket of this mesh in each of its four bucket
    // lists, valid while its stamp equals the helper's collection pass.
    int bucketIndex[bucketListCount] = {-1, -1, -1, -1};
    int bucketStamp[bucketListCount] = {-1, -1, -1, -1};

private:
    void deleteGroups();
    void freeClientArrays();
    void dropLineSources();
    // The group of the kind, colour and projection or edge flag, made when missing.
    TRenderGroup* findGroup(uint32_t kind, const TLDrawColorRef& colour, TTexMapProjection* projection,
                            bool edgeColourFlag);
    void addFace(const TVec3f* points, int count, const TLDrawColorRef& colour, TTexMapProjection* projection);
    void addFaceRaw(const TVec3f* points, int count, TRenderGroup* group);
    void addLinePoints(const TVec3f* points, int count, TRenderGroup* group);
    int weldLineVertex(const TVec3f& point, bool growBox);
    void addIndexed(uint32_t kind, const int* indices, int count, const TLDrawColorRef& colour, bool edgeColourFlag);
    // The counts weighed in potential vertices, kept inside int.
    static int potentialVertices(int64_t triangles, int64_t quads, int64_t edgeLines, int64_t condLines);
    bool logBudget(int potential, int triangles, int quads, int edgeLines, int condLines, TLogContext* log);
    void logVertexRatio(const char* format, int potential) const;
    // The error line of base mesh arrays that could not be allocated.
    void logMeshAllocFailure(double bytes) const;
    // Finalisation steps.
    void splitByNormals();
    void smoothNormals();
    void fillGroupIndexLists();
    void calcTextureCoords();
    bool buildFinalArrays();
    // The donors' vertices go behind the textured and the untextured ones
    // already placed, their indices and line vertices behind the own ones.
    void mergeDonors(int texturedBase, int untexturedBase, int faceOffset, int lineVertexBase, int lineOffset);
    void removeEmptyGroups();
    // Run of a group by its kind and projection.
    static int runOf(uint32_t kind, const TTexMapProjection* projection);
    static int runOf(const TRenderGroup* group);
};
