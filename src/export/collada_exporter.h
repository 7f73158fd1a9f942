#pragma once
// TColladaExporter: the model the view shows as one COLLADA 1.4.1 document.
// Every part is one geometry per colour its own faces use (with normals),
// every part placed in a colour one reusable library node, and the model's
// sub-models a tree of nodes with the LDraw placements, each placed part an
// instance of its library node. Meshes that flexible parts generate are not
// written, nor cameras, lights, textures or animation.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/matrix.h"
#include "export/exporter.h"

class TColladaExportOptions;
class TLDLine;
class TXmlWriter;

class TColladaExporter : public TExporter {
public:
    explicit TColladaExporter(const TColladaExportOptions& colladaOptions);
    ~TColladaExporter() override;

    // What the last document holds, as a reader counts it: one mesh for each
    // geometry and material bound to it somewhere in the scene, and their
    // triangles.
    int writtenMeshes() const { return meshCount; }
    int writtenTriangles() const { return triangleCount; }

protected:
    std::string getLogName(bool) const override { return "Collada export"; }
    TWideString getCaption(bool) const override { return TWideString("Collada export"); }
    int getExtraStepCount() const override;
    // No property may change: the document holds one frame.
    const int* getSupportedProps() const override;
    void reset() override;
    bool finish(bool& cancelled) override;

private:
    // A part the scene uses: its geometries, one per colour of its faces.
    struct TPartRec {
        TLDSubFile* subFile = nullptr;
        std::string name;
        std::vector<std::string> geometryNames;
        std::vector<TLDrawColor*> geometryColours;   // the inherited colour for faces in 16 or 24
        // Per geometry, three vertex indices per triangle.
        std::vector<std::vector<uint32_t>> geometryCorners;
    };
    // A part placed in one colour: a library node.
    struct TNodeRec {
        int partIndex = 0;
        TLDrawColor* colour = nullptr;
        std::string name;
    };
    // The visual scene: groups (the root, sub-models) and placed parts.
    struct TSceneNode {
        int nodeIndex = -1;   // into nodeRecs for a placed part
        TMatrix placement;
        std::vector<std::unique_ptr<TSceneNode>> children;
    };

    // The scene below the sub-file, its references in the order of the model.
    void buildSceneTree(TLDSubFile* subFile, TSceneNode& parent, TLDrawColor* inherited);
    int addPartRec(TLDSubFile* subFile);
    // The part's triangles by the colour of their faces, those without an
    // area left out.
    static void collectGeometries(TPartRec& part);
    int getNodeRec(int partIndex, TLDrawColor* colour);
    // The candidate, or the candidate with a number, so that no two elements
    // of the document share an id.
    std::string uniqueId(const std::string& candidate);
    void countMeshes();

    // Writing the document.
    void writeAsset(TXmlWriter& xml);
    void writeMaterials(TXmlWriter& xml);
    void writeGeometries(TXmlWriter& xml);
    void writeGeometry(TXmlWriter& xml, const TPartRec& part, size_t entry);
    void writeNodes(TXmlWriter& xml);
    void writeScene(TXmlWriter& xml, const TSceneNode& root);
    void writeSceneNode(TXmlWriter& xml, const TSceneNode& node, int& running);

    const TColladaExportOptions& colladaOptions;
    std::vector<TPartRec> partRecs;
    std::vector<TNodeRec> nodeRecs;
    // The reference lines gathered, by the sub-file that holds them, in the
    // order of the model.
    std::unordered_map<TLDSubFile*, std::vector<TLDLine*>> linesOf;
    std::vector<TLDSubFile*> ancestors;   // the sub-files the scene walk is inside
    std::unordered_set<std::string> takenIds;
    int meshCount = 0;
    int triangleCount = 0;
};
