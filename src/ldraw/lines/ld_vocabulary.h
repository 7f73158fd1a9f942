#pragma once
// The fixed vocabulary of the line model: the keywords of the LDraw format and of
// the program's own "!VORNIK" metas, the meta kinds, the LDraw file types and the
// names of the enumerations that files, settings and scripts store by name.
//
// These tables are part of the file formats: every enumeration is written as the
// table's spelling and read back by looking the name up in the same table, so
// neither spellings nor index order may change. All entries are ASCII; they are
// constant, so any thread reads them without a lock.
#include <cstddef>

#include "base/wide_string.h"

// Ids into ldKeywords; kwNone (one past the end) stands for "no keyword".
enum TLDKeywordId : int {
    kwUnknown = 0, kwLDraw, kwLDrawOrgPlain, kwLDrawOrg, kwLDrawOrgNoBang,
    kwOfficial = 5, kwUnofficial, kwUnDashOfficial, kwTheme, kwCategory,
    kwKeywords = 10, kwLicense, kwHelp, kwCmdLine, kwHistory,
    kwFile = 15, kwNoFile, kwStep, kwPrint, kwWrite,
    kwPause = 20, kwClear, kwSave, kwGroup, kwBFC,
    kwCertify = 25, kwNoCertify, kwCW, kwCCW, kwClip,
    kwNoClip = 30, kwInvertNext, kwNameUpper, kwName, kwAuthorUpper,
    kwAuthor = 35, kwColour, kwCode, kwValue, kwEdge,
    kwAlpha = 40, kwLuminance, kwChrome, kwPearlescent, kwRubber,
    kwMatteMetallic = 45, kwMetal, kwMaterial, kwMLCad, kwBGT,
    kwTexMap = 50, kwGlossMap, kwDataChunk, kwVornik, kwMarker,
    kwContent = 55, kwSnapClear, kwSnapCyl, kwSnapClp, kwSnapSph,
    kwSnapFgr = 60, kwSnapGen, kwSnapIncl, kwGenerated, kwMirrorInfo,
    kwHints = 65, kwPathPoint, kwPathSkin, kwPathCap, kwPathAnchor,
    kwPathLength = 70, kwScript, kwPrimitive, kwPart, kwModel,
    kwSpringPoint = 75, kwSpringSection, kwSpringCap, kwSpringAnchor, kwGroupDef,
    kwGroupNxt = 80, kwGroupObj, kwRotStep, kwBufExchg, kwStore,
    kwRetrieve = 85, kwSynth, kwLPub, kwShortcut, kwData,
    kwAvatar = 90, kwHelper, kwPreview, kwGlitter, kwSpeckle,
    kwFabric = 95,
    kwNone = 96
};
constexpr int ldKeywordCount = 96;

// Meta ids of the meta lines (line type 2): the index into metaKeywordIds.
enum TLDMetaId : int {
    miUnknown = 0, miComment, miStep, miBufExchg, miPrint,
    miWrite = 5, miClear, miPause, miSave, miFileType,
    miName = 10, miAuthor, miCmdLine, miLicense, miTheme,
    miCategory = 15, miHistory, miColour, miHelp, miKeywords,
    miTexMap = 20, miAvatar, miPreview, miFile, miNoFile,
    miData = 25, miDataChunk, miBfcCertify, miBfcClip, miBfcWinding,
    miBfcInvertNext = 30, miVornikUnknown, miShadowOffset, miContent, miSnapClear,
    miSnapCyl = 35, miSnapClp, miSnapSph, miSnapFgr, miSnapGen,
    miSnapIncl = 40, miGenerated, miMarker, miMirrorInfo, miHints,
    miPathPoint = 45, miPathSkin, miPathCap, miPathAnchor, miPathLength,
    miSpringPoint = 50, miSpringSection, miSpringCap, miSpringAnchor, miScript,
    miGroupDef = 55, miGroupNxt, miGroupObj, miMLCad, miMLCadGroup,
    miMLCadUnused = 60, miSynth, miLPub
};
constexpr int metaIdCount = 63;

// Keywords of the LDraw format and of the own metas (matched ignoring case).
extern const char* const ldKeywords[ldKeywordCount];
// Keyword id (index into ldKeywords, kwNone for none) of every meta id.
extern const int metaKeywordIds[metaIdCount];

// LDraw file types, their qualifiers and update kinds (code tables).
extern const char* const ldFileTypeNames[17];
extern const char* const ldFileQualifierNames[3];
extern const char* const ldUpdateKindNames[2];
// Display kinds of a file type record.
extern const char* const ldFileTypeDisplayNames[16];

// Small tables of the line model.
extern const char* const bfcCertifyDisplayNames[4];
extern const char* const colourFinishNames[7];
extern const char* const avatarPropertyNames[3];
extern const char* const texMapVariantNames[4];
extern const char* const texMapProjectionNames[3];
extern const char* const rotStepKindNames[5];
extern const char* const rotStepKindDisplayNames[5];
extern const char* const contentKindNames[3];
extern const char* const contentFallBackNames[4];
extern const char* const contentQualityNames[3];
extern const char* const mirrorAxisNames[4];
extern const char* const mirrorAxisDisplayNames[4];
extern const char* const mirrorCorrectionNames[3];
extern const char* const hintTriStateNames[3];

// Snap meta vocabulary.
extern const char* const snapShapeKindNames[5];
extern const char* const snapGenderNames[2];
extern const char* const snapGenderDisplayNames[2];
extern const char* const snapSectionShapeNames[5];
extern const char* const snapCapsNames[5];
extern const char* const snapCapsDisplayNames[5];
extern const char* const snapScaleNames[4];
extern const char* const snapScaleDisplayNames[4];
extern const char* const snapMirrorNames[5];
extern const char* const snapMirrorDisplayNames[5];
extern const char* const snapBoundingNames[5];
extern const char* const snapBoundingDisplayNames[5];
extern const char* const snapMatchNames[3];
extern const char* const snapMatchDisplayNames[3];
extern const char* const snapPlacementNames[2];
extern const char* const snapPlacementDisplayNames[2];

// Library, settings and tool vocabulary.
extern const char* const libraryOriginNames[4];
extern const char* const libraryLocationNames[9];
extern const char* const libraryStorageNames[2];
extern const char* const partBinSourceNames[2];
extern const char* const copyPasteAnswerNames[4];
extern const char* const transparencyMethodNames[2];
extern const char* const transparencyMethodDisplayNames[2];
extern const char* const edgeDrawNames[4];
extern const char* const edgeDrawDisplayNames[4];
extern const char* const antiAliasNames[3];
extern const char* const antiAliasDisplayNames[3];
extern const char* const conEdgeMethodNames[3];
extern const char* const conEdgeMethodDisplayNames[3];
extern const char* const selectionIndicationNames[2];
extern const char* const selectionIndicationDisplayNames[2];
extern const char* const vertexProcessingNames[3];
extern const char* const vertexProcessingDisplayNames[3];
extern const char* const sourceTextFormatNames[2];
extern const char* const sourceTextFormatDisplayNames[2];
extern const char* const cleanupSubFileDelNames[4];
extern const char* const cleanupSubFileDelDisplayNames[4];
extern const char* const shadowHeaderFormatNames[2];
extern const char* const colourFilterMaterialNames[14];

// The index of a name in a table, def when it is absent; ignoring case (A-Z)
// unless ic is false. An empty name finds an empty entry (the "none" entries).
int lookupName(const TWideString& name, const char* const* table, int count, int def, bool ic = true);
template <std::size_t N>
int lookupName(const TWideString& name, const char* const (&table)[N], int def, bool ic = true)
{
    return lookupName(name, table, static_cast<int>(N), def, ic);
}

// The keyword id of a word (ignoring case); kwUnknown (0) when it is none.
int keywordIdOf(const TWideString& word);
// The keyword of an id as text; empty for kwNone and ids outside the table.
TWideString keywordText(int keywordId);
// The keyword id of a meta id; kwNone for ids outside 0..62.
int metaKeywordIdOf(int metaId);

// The origin (index into libraryOriginNames, 4 for "any other") of a library
// location kind (index into libraryLocationNames).
int locationToOrigin(int location);
