/*
 * Holds each set of names twice, as stored and as displayed, matched by index: edge mode 1 is
 * stored as "true" and shown as "Nearby only". A change of order has to be made in both tables of
 * a pair.
 */
#include "app/dialogs/export/export_name_tables.h"

const char* const edgeModeNames[edgeModeCount] = {"false", "true", "always"};
const char* const edgeModeDisplayNames[edgeModeCount] = {"None", "Nearby only", "Always visible"};

// A missing entry would still compile and leave a null pointer at the end.
const char* const povInsertPointNames[povInsertPointCount] = {
    "top",           "bottom",         "beforeOptions", "afterOptions", "beforeGlobalSettings",
    "afterGlobalSettings", "beforeSubFiles", "afterSubFiles", "beforeMaterials", "afterMaterials",
    "beforeFloor",   "afterFloor",     "beforeSky",     "afterSky"};
const char* const povInsertPointDisplayNames[povInsertPointCount] = {
    "Top",          "Bottom",          "Before options", "After options", "Before global settings",
    "After global settings", "Before subFiles", "After subFiles", "Before materials", "After materials",
    "Before floor", "After floor",     "Before skysphere", "After skysphere"};
