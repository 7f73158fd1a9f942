#pragma once
// TPovRayExporter: the POV-Ray scene of the view or of every frame of an
// animation. It gathers like every exporter; after the last frame it writes
// one ".pov" scene (and, when asked, the ".ini" file that renders it, and the
// texture images). The scene declares every sub-file once and places it by
// name; what changes during an animation is looked up per frame from tables
// in the scene, so POV-Ray renders the frames itself. The configuration's
// files (materials, floor, sky, camera corrections) are copied in, and the
// user's include files go at the insertion points they were given.
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "export/exporter.h"
#include "export/povray_insert_point.h"
#include "export/povray_line_writer.h"
#include "export/povray_state_map.h"

class TExportCameraState;
class TExportGenMeshState;
class TExportLightState;
class TExportRefState;
class TPovRayExportOptions;
class TRenderData;
class TTexMapProjection;

class TPovRayExporter : public TExporter {
public:
    TPovRayExporter(const TPovRayExportOptions& povOptions, bool forAnimation);

protected:
    std::string getLogName(bool forAnimation) const override;
    TWideString getCaption(bool animation) const override;
    int getExtraStepCount() const override;
    TWideString makeExportName(TLDSubFile* subFile, TLDSubFile* parent) override;
    const int* getSupportedProps() const override { return nullptr; }
    void reset() override;
    bool finish(bool& cancelled) override;

private:
    // Blank lines the insertion points are written with: the "before" points
    // add one after their includes, the "after" points keep two in any case,
    // the top and bottom ones two after their includes.
    static constexpr int beforePointBlanks = -1;
    static constexpr int afterPointBlanks = 2;
    static constexpr int edgePointBlanks = -2;

    // The channel slots of a record's changing properties.
    enum TSlot : int {
        slVisible = 0, slPlacement, slMaterial, slCode,
        slFov = 0, slWidth, slHeight, slEye, slUp, slLookAt, slProjection,
        slEnabled = 0, slPosition, slColour, slType, slInner, slOuter, slPointAt, slShadow,
        slIndex = 0,
        slCount = 8
    };

    using TChannels = std::array<int, slCount>;

    // The texts standing for a value in the scene: the constant, or the
    // lookup of the channel when the id is 0 or more.
    static std::string boolStateExpr(bool value, int id);
    static std::string numStateExpr(int id, double value);
    static std::string colStateExpr(const float* rgba, int id);
    static std::string vecStateExpr(const double* xyz, int id);
    static std::string matrixStateExpr(const TMatrix* matrix, int id);
    std::string materialStateExpr(const void* colour, int id, bool asNumber) const;
    std::string texIdent(unsigned code) const;
    std::string matIdent(unsigned code) const;
    static std::string texMacroName(int renderMaterial);
    static std::string matMacroName(int renderMaterial);

    // Phases of finish.
    void writeHeader();
    void writeOptions();
    void writeGlobalSettings();
    void writeMaterials();
    void writeColorTable();
    void writeTextureTable();
    void writeTexMatDefines();
    void writeStateData();
    void writeStateTables();
    void writeModel();
    void writeSubfile(TLDSubFile* subFile, const std::string& ident);
    void writeCredits(TLDSubFile* subFile);
    // Fills a union up to the least number of objects POV-Ray takes quietly.
    void fillUnion(int definiteObjects);
    // The placements among these that are written in every frame.
    int definiteCount(const std::vector<const TExportState*>& placements) const;
    void writeMesh(const TRenderData& mesh, const std::string& prefix, bool seams);
    void writeUvVectors(const TRenderData& mesh);
    void writeRefPlacement(const TExportRefState& state);
    void writeGenMeshPlacement(const TExportGenMeshState& state);
    void writeSkinRefsPlacement(const TExportGenMeshState& state);
    void writeFloor();
    void writeSky();
    // A section of the scene taken from a configuration file, between its
    // insertion points, under the scene switch unless none is named.
    void writeCfgSection(const char* title, TPovInsertPoint before, const char* switchName, const char* file,
                         TPovInsertPoint after);
    void writeLights();
    void writeLight(const TExportLightState& light);
    void writeCameras();
    void writeCamera(const TExportCameraState& camera, int index, bool several);
    void writePerspective(const TExportCameraState& camera);
    void writeOrthographic(const TExportCameraState& camera);
    bool writeFiles();
    // The ".ini" file's lines for the frames processed.
    std::vector<std::string> iniLines() const;
    bool writeIni();

    // Scene pieces.
    void addInsertionPoint(TPovInsertPoint point, int blankLines, const std::string& title, int titleStyle);
    bool addCfgFileContent(const std::string& fileName);
    // The copy followed by two blank lines when the file was read.
    void addCfgFileBlock(const std::string& fileName);
    bool phase(const char* message);

    // Channels of the changing properties, made when the state tables are written.
    void assignChannels();
    const TChannels& channelsOf(const TExportState* state) const;
    std::string identOf(const TLDSubFile* subFile) const;
    bool isTextured(const TLDSubFile* subFile) const;
    int textureIndex(const void* texture) const;
    // The first projection that lays the texture, which says how it repeats.
    const TTexMapProjection* projectionOf(const void* texture) const;
    std::string sceneBaseName() const;

    const TPovRayExportOptions& povOptions;
    TPovLineWriter out;
    TPovStateMap stateMap;
    std::unordered_map<const TExportState*, TChannels> channels;
    std::vector<const TExportCameraState*> cameraStates;
    std::vector<const TExportLightState*> lightStates;
};
