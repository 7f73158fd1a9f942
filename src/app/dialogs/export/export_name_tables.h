#pragma once
// The names the export settings store and their dialogs show: the edge line
// modes of the OpenGL export and the insertion points of the POV-Ray include
// files. The anti-alias kinds are the library's (antiAliasNames).
constexpr int edgeModeCount = 3;
extern const char* const edgeModeNames[edgeModeCount];
extern const char* const edgeModeDisplayNames[edgeModeCount];

constexpr int povInsertPointCount = 14;
extern const char* const povInsertPointNames[povInsertPointCount];
extern const char* const povInsertPointDisplayNames[povInsertPointCount];
