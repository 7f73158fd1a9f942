/*
 * Compares the properties that changed with those a format can write, and gives the texts for the
 * difference. init must come first, since it clears the needed marks; the state records then set
 * them, and listMissing reads the result.
 */
#include "export/export_prop_support.h"

#include "base/logger.h"

namespace {

// Indexed by TExportPropKind.
const char* const missingMessages[epCount] = {
    "Animated mesh location and or rotation is not supported.",
    "Animated mesh visibility is not supported.",
    "Animated mesh material is not supported.",
    "Animated camera eye location is not supported.",
    "Animated camera lookat location is not supported.",
    "Animated camera up vector is not supported.",
    "Animated camera field of view is not supported.",
    "Animated camera orthographic width is not supported.",
    "Animated camera orthographic height is not supported.",
    "Animated camera projection kind changes are not supported.",
    "Animated output camera selection is not supported.",
    "Animated light enabled state is not supported.",
    "Animated light position is not supported.",
    "Animated light color is not supported.",
    "Animated light type switches are not supported.",
    "Animated light inner radius is not supported.",
    "Animated light outer radius is not supported.",
    "Animated light point at position is not supported.",
    "Animated shadow changes are not supported.",
};

}  // namespace

const char* TExportPropSupport::missingMessage(int kind)
{
    return kind >= 0 && kind < epCount ? missingMessages[kind] : "";
}

void TExportPropSupport::init(const int* supportedKinds)
{
    supported.fill(supportedKinds == nullptr);
    // The list ends at its first epCount, and reading stops after epCount entries even without
    // one. The list {6, 0, epCount} supports the camera's field of view and mesh placement only.
    for (int i = 0; supportedKinds && i < epCount && supportedKinds[i] != epCount; ++i) {
        if (supportedKinds[i] >= 0 && supportedKinds[i] < epCount) supported[supportedKinds[i]] = true;
    }
    needed.fill(false);
    gatherCameras = true;
    gatherLights = true;
}

std::vector<std::string> TExportPropSupport::listMissing(TLogContext* log) const
{
    std::vector<std::string> messages;
    for (int kind = 0; kind < epCount; ++kind) {
        if (!needed[kind] || supported[kind]) continue;
        // The log level decides only about logging; the message is returned either way.
        if (logAdmits(logLevelInfo)) logMsg(log, logLevelInfo, "%s", missingMessages[kind]);
        // A new kind needs its text at the same position in the table: a missing last row would be
        // a null pointer, from which no string can be made.
        messages.emplace_back(missingMessages[kind]);
    }
    return messages;
}
