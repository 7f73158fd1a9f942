#pragma once
// The animated properties an export can meet, and which of them a format can
// write: after the frames the state records mark the properties that really
// changed, and the job asks before it writes a file that would lose some.
#include <array>
#include <string>
#include <vector>

enum TExportPropKind : int {
    epMeshPlacement = 0, epMeshVisibility = 1, epMeshMaterial = 2, epCameraEye = 3, epCameraLookAt = 4,
    epCameraUp = 5, epCameraFov = 6, epCameraOrthoWidth = 7, epCameraOrthoHeight = 8, epCameraProjection = 9,
    epOutputCamera = 10, epLightEnabled = 11, epLightPosition = 12, epLightColour = 13, epLightType = 14,
    epLightInner = 15, epLightOuter = 16, epLightPointAt = 17, epShadow = 18,
    epCount = 19   // also ends a list of kinds
};

class TLogContext;

class TExportPropSupport {
public:
    // Every kind supported without a list; else the kinds of the list up to
    // its first epCount. Nothing needed yet; cameras and lights gathered.
    void init(const int* supportedKinds);
    // The message of every needed kind the format does not support, in kind
    // order, each also logged at info level.
    std::vector<std::string> listMissing(TLogContext* log) const;
    // The user's text for a kind that cannot be written.
    static const char* missingMessage(int kind);

    std::array<bool, epCount> supported{};
    std::array<bool, epCount> needed{};
    bool gatherCameras = true;
    bool gatherLights = true;
};
