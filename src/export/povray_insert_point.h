#pragma once
// The places of a POV-Ray scene where the user's include files go; the
// values index the names the settings store (povInsertPointNames).
enum TPovInsertPoint : int {
    pipTop = 0, pipBottom = 1, pipBeforeOptions = 2, pipAfterOptions = 3, pipBeforeGlobalSettings = 4,
    pipAfterGlobalSettings = 5, pipBeforeSubFiles = 6, pipAfterSubFiles = 7, pipBeforeMaterials = 8,
    pipAfterMaterials = 9, pipBeforeFloor = 10, pipAfterFloor = 11, pipBeforeSky = 12, pipAfterSky = 13
};
