/*
 * Collects a light's values frame by frame, from which markNeeded then tells what the format must
 * be able to animate. On/off values go by their runs, the others by how many values were met.
 */
#include "export/export_light_state.h"

void TExportLightState::sample(const TExportLightSample& light)
{
    if (enabledTrack.append(light.enabled ? 1 : 0)) enabledRuns++;
    // Never cleared again: one lit frame is enough for the light to count as used.
    if (light.enabled) enabledOnce = true;
    positions.addTo(positionTrack, {light.position[0], light.position[1], light.position[2]});
    colours.addTo(colourTrack, {light.rgba[0], light.rgba[1], light.rgba[2], light.rgba[3]});
    types.addTo(typeTrack, light.kind);
    inners.addTo(innerTrack, light.radius);
    outers.addTo(outerTrack, light.falloff);
    pointAts.addTo(pointAtTrack, {light.pointAt[0], light.pointAt[1], light.pointAt[2]});
    // Stored inverted, so the runs counted are judged on "no shadows", not on "shadows".
    if (shadowTrack.append(light.castShadows ? 0 : 1)) shadowRuns++;
}

void TExportLightState::markNeeded(TExportPropSupport& props) const
{
    if (switchesOnOff(enabledRuns, static_cast<int>(enabledTrack.entries.size()))) props.needed[epLightEnabled] = true;
    const struct {
        int count;
        TExportPropKind kind;
    } changes[] = {{positions.count(), epLightPosition}, {colours.count(), epLightColour},
                   {types.count(), epLightType},         {inners.count(), epLightInner},
                   {outers.count(), epLightOuter},       {pointAts.count(), epLightPointAt}};
    for (const auto& change : changes) {
        if (change.count > 1) props.needed[change.kind] = true;
    }
    if (switchesOnOff(shadowRuns, static_cast<int>(shadowTrack.entries.size()))) props.needed[epShadow] = true;
}
