#pragma once
// TGlTfExporter: the glTF 2.0 export of the view or of an animation: a
// ".gltf" JSON file, one ".bin" file with every vertex, index and key, and
// the texture images as PNG files, all in the destination folder. The model
// becomes a node tree (one node per reference, sub-models as subtrees), each
// part one mesh per colour placed by as many nodes as reference it; cameras
// and lights hang under the root. Materials, cameras and lights are written
// from the template set's files. An animation export adds one animation
// whose step keys place the moving references, cameras and lights.
#include <memory>
#include <vector>

#include "export/exporter.h"
#include "export/gltf_buffer_chunk.h"
#include "export/gltf_camera.h"
#include "export/gltf_channel.h"
#include "export/gltf_light.h"
#include "export/gltf_material_list.h"
#include "export/gltf_mesh.h"
#include "export/gltf_node.h"
#include "export/json_writer.h"

class TExportCameraState;
class TExportGenMeshState;
class TExportLightState;
class TExportRefState;
class TGLTexture;
class TGlTfExportOptions;
class TGlTfTemplateSet;
class TLDSubFile;
class TRenderData;

class TGlTfExporter : public TExporter {
public:
    TGlTfExporter(const TGlTfExportOptions& glTfOptions, bool forAnimation);
    ~TGlTfExporter() override;

protected:
    std::string getLogName(bool forAnimation) const override;
    TWideString getCaption(bool animation) const override;
    int getExtraStepCount() const override;
    const int* getSupportedProps() const override;
    void reset() override;
    // Loads the template set before the first frame.
    bool prepare(bool& cancelled) override;
    // Builds the scene and writes the files.
    bool finish(bool& cancelled) override;

private:
    // Node tree.
    void buildNodes(TLDSubFile* subFile, int parent, TLDrawColor* colour);
    void addRefNode(const TExportRefState& record, int parent, TLDrawColor* colour);
    void addGenMeshNode(const TExportGenMeshState& record, int parent, TLDrawColor* colour);
    void addSkinRefNodes(const TExportGenMeshState& record, int parent, TLDrawColor* colour);
    void addCameraNode(const TExportCameraState& record);
    void addLightNode(const TExportLightState& record);
    int addNode(TGlTfNode node, int parent);
    int groupNode(int& node, const wchar_t* name);
    bool seamOf(TLDSubFile* part, TMatrix& seam) const;

    // Meshes and buffers.
    int getMesh(TRenderData* geometry, TLDrawColor* colour, const TWideString& baseName);
    int getPartMesh(TLDSubFile* part, TLDrawColor* colour);
    void addMeshChunks(TRenderData* geometry, TGlTfMesh& mesh);
    TGlTfBufferChunk& addChunk();

    // Materials, cameras, lights and the animation.
    int addCamera(const TExportCameraState& record);
    int addLight(const TExportLightState& record);
    TMatrix getNodeMatrix(const TMatrix& orientation, const double position[3]) const;
    void buildAnimation();
    void addNodeKeys(int node, const std::vector<TMatrix>& placements);
    std::vector<TMatrix> refPlacements(const TExportRefState& record) const;
    std::vector<TMatrix> cameraPlacements(const TExportCameraState& record) const;
    std::vector<TMatrix> lightPlacements(const TExportLightState& record) const;
    int textureIndex(const TGLTexture* texture) const;

    // The document.
    void writeDocument();
    void writeAsset();
    void writeCameras();
    void writeExtensions();
    void writeScene();
    void writeNodes();
    void writeNode(const TGlTfNode& node);
    void writeImages();
    void writeSamplers();
    void writeTextures();
    void writeMaterials();
    void writeMeshes();
    void writeAnimations();
    void writeAccessors();
    void writeGeometryAccessors(const TGlTfBufferChunk& chunk, int chunkIndex);
    void writeChannelAccessors(const TGlTfChannel& channel);
    void writeBufferViews();
    void writeBuffers();
    bool writeBinFile();
    bool writeFiles(bool& cancelled);
    bool writeImageFiles();
    void removeWritten();
    void writeTemplate(const TWideStringList& lines, const class TGlTfTemplateValues& values);

    std::string outputFile(const char* extension) const;
    std::string expandedBaseName() const;
    bool includesCameras() const;
    bool includesLights() const;

    const TGlTfExportOptions& glTfOptions;
    TJsonWriter writer;
    std::unique_ptr<TGlTfTemplateSet> templates;
    TGlTfMaterialList materials;
    std::vector<TGlTfBufferChunk> chunks;
    std::vector<TGlTfMesh> meshes;
    std::vector<TGlTfNode> nodes;
    std::vector<TGlTfCamera> cameras;
    std::vector<TGlTfLight> lights;
    std::vector<TGlTfChannel> channels;
    std::vector<const TGLTexture*> samplerTextures;
    std::vector<std::string> writtenFiles;   // this run's, removed again when it is stopped
    int rootNode = -1;
    int modelNode = -1;
    int camerasNode = -1;
    int lightsNode = -1;
    unsigned binSize = 0;
    int accessorCount = 0;
    std::vector<float> timeKeys;
    std::vector<float> translationKeys;
    std::vector<float> rotationKeys;
    int timesChunk = -1;
    int translationsChunk = -1;
    int rotationsChunk = -1;
};
