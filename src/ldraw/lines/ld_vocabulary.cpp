/*
 * Defines the constant tables that tie numeric ids to their spellings, and the small functions
 * that cross between the two. A word becomes a keyword id through a hashed index, built from the
 * keyword table on first use; the way back is a bounds-checked array access, and a meta id first
 * goes through its own table to a keyword id. Names of enumerations are found with lookupName
 * instead. An entry's position is its value, so a table of stored names and its table of display
 * names have to keep the same order. The functions report a miss through their return value.
 */
#include "ldraw/lines/ld_vocabulary.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/folded_key.h"

// The position must equal the TLDKeywordId value: "BFC" is the 25th entry and kwBFC is 24. A
// surplus entry fails to compile, but a list that is one short compiles and leaves a null pointer
// at the end, and an entry lost in the middle also shifts the ids of those behind it.
const char* const ldKeywords[ldKeywordCount] = {
    "UNKNOWN", "LDRAW", "LDRAWORG", "!LDRAW_ORG", "LDRAW_ORG",
    "OFFICIAL", "UNOFFICIAL", "UN-OFFICIAL", "!THEME", "!CATEGORY",
    "!KEYWORDS", "!LICENSE", "!HELP", "!CMDLINE", "!HISTORY",
    "FILE", "NOFILE", "STEP", "PRINT", "WRITE",
    "PAUSE", "CLEAR", "SAVE", "GROUP", "BFC",
    "CERTIFY", "NOCERTIFY", "CW", "CCW", "CLIP",
    "NOCLIP", "INVERTNEXT", "NAME", "Name:", "AUTHOR",
    "Author:", "!COLOUR", "CODE", "VALUE", "EDGE",
    "ALPHA", "LUMINANCE", "CHROME", "PEARLESCENT", "RUBBER",
    "MATTE_METALLIC", "METAL", "MATERIAL", "MLCAD", "BGT",
    "!TEXMAP", "GLOSSMAP", "!:", "!VORNIK", "MARKER",
    "CONTENT", "SNAP_CLEAR", "SNAP_CYL", "SNAP_CLP", "SNAP_SPH",
    "SNAP_FGR", "SNAP_GEN", "SNAP_INCL", "GENERATED", "MIRROR_INFO",
    "HINTS", "PATH_POINT", "PATH_SKIN", "PATH_CAP", "PATH_ANCHOR",
    "PATH_LENGTH", "SCRIPT", "PRIMITIVE", "PART", "MODEL",
    "SPRING_POINT", "SPRING_SECTION", "SPRING_CAP", "SPRING_ANCHOR", "GROUP_DEF",
    "GROUP_NXT", "GROUP_OBJ", "ROTSTEP", "BUFEXCHG", "STORE",
    "RETRIEVE", "SYNTH", "LPUB", "SHORTCUT", "!DATA",
    "!AVATAR", "HELPER", "!PREVIEW", "GLITTER", "SPECKLE",
    "FABRIC",
};

// Several metas share a keyword, so the mapping cannot be reversed: ids 27 to 30 give kwBFC and 31
// to 57 give kwVornik. The position is the TLDMetaId value; an entry left out would shift those
// behind it and leave the last one as 0, which is kwUnknown and not kwNone.
const int metaKeywordIds[metaIdCount] = {
    kwNone,        // 0 unknown standard meta
    kwNone,        // 1 comment
    kwStep,        // 2 STEP and ROTSTEP
    kwBufExchg,    // 3
    kwPrint,       // 4
    kwWrite,       // 5
    kwClear,       // 6
    kwPause,       // 7
    kwSave,        // 8
    kwLDrawOrgPlain,  // 9 file type line (its writer prints "!LDRAW_ORG")
    kwName,        // 10
    kwAuthor,      // 11
    kwCmdLine,     // 12
    kwLicense,     // 13
    kwTheme,       // 14
    kwCategory,    // 15
    kwHistory,     // 16
    kwColour,      // 17
    kwHelp,        // 18
    kwKeywords,    // 19
    kwTexMap,      // 20
    kwAvatar,      // 21
    kwPreview,     // 22
    kwFile,        // 23
    kwNoFile,      // 24
    kwData,        // 25
    kwDataChunk,   // 26
    kwBFC, kwBFC, kwBFC, kwBFC,  // 27..30
    // 31..57: the own metas
    kwVornik, kwVornik, kwVornik, kwVornik, kwVornik, kwVornik, kwVornik, kwVornik, kwVornik,
    kwVornik, kwVornik, kwVornik, kwVornik, kwVornik, kwVornik, kwVornik, kwVornik, kwVornik,
    kwVornik, kwVornik, kwVornik, kwVornik, kwVornik, kwVornik, kwVornik, kwVornik, kwVornik,
    kwMLCad,       // 58
    kwGroup,       // 59 MLCad GROUP
    kwMLCad,       // 60 given to no line
    kwSynth,       // 61
    kwLPub,        // 62
};

// Entry 0 is empty, so lookupName answers 0 for an empty name, whatever default the caller passes.
// "Subpart" (2) and "Sub-part" (13) are separate entries with separate indices.
const char* const ldFileTypeNames[17] = {
    "", "Part", "Subpart", "Primitive", "8_Primitive", "48_Primitive", "Shortcut", "Model",
    "Configuration", "Helper", "File", "Submodel", "Element", "Sub-part", "Hi-Res Primitive",
    "Alias", "Cross-reference",
};
const char* const ldFileQualifierNames[3] = {"Physical_Colour", "Alias", "Flexible_Section"};
const char* const ldUpdateKindNames[2] = {"ORIGINAL", "UPDATE"};
// The official kinds carry the official library's label.
const char* const ldFileTypeDisplayNames[16] = {
    "Not specified", "Generic Primitive", "Generic Part", "Generic Model", "Generic Shortcut",
    "Generic Helper", "LDraw.org Part", "LDraw.org Subpart", "LDraw.org Primitive",
    "LDraw.org 8_Primitive", "LDraw.org 48_Primitive", "LDraw.org Shortcut", "LDraw.org Model",
    "LDraw.org Config", "LDraw.org Helper", "LDraw.org %s (ABSOLETE)",
};

// CCW comes before CW here, the reverse of kwCW and kwCCW, so a fixed offset from the keyword id
// would swap the two.
const char* const bfcCertifyDisplayNames[4] = {"Not specified", "No certify", "Certify CCW",
                                               "Certify CW"};
// Labels in the order of TLDColourFinish, not the words in ldKeywords: finish 2 is "Pearl" here
// but "PEARLESCENT" there, and 4 is "MatteMetal" against "MATTE_METALLIC".
const char* const colourFinishNames[7] = {"None", "Chrome", "Pearl", "Rubber", "MatteMetal",
                                          "Metal", "Material"};
const char* const avatarPropertyNames[3] = {"CATEGORY", "DESCRIPTION", "PART"};
const char* const texMapVariantNames[4] = {"START", "END", "NEXT", "FALLBACK"};
const char* const texMapProjectionNames[3] = {"PLANAR", "CYLINDRICAL", "SPHERICAL"};
// The empty entry is the normal step, as the display table shows at the same index, so an empty
// kind looks up as 0.
const char* const rotStepKindNames[5] = {"", "ABS", "REL", "ADD", "END"};
const char* const rotStepKindDisplayNames[5] = {"Normal step", "Absolute rotation step",
                                                "Relative rotation step",
                                                "Additative rotation step", "Rotation step END"};
const char* const contentKindNames[3] = {"", "path", "spring"};
// An index means nothing without its table: "never" is 1 here but 3 in copyPasteAnswerNames.
const char* const contentFallBackNames[4] = {"default", "never", "always", "remove"};
const char* const contentQualityNames[3] = {"notSet", "LQ", "HQ"};
const char* const mirrorAxisNames[4] = {"none", "X", "Y", "Z"};
const char* const mirrorAxisDisplayNames[4] = {"none", "X axis", "Y axis", "Z axis"};
const char* const mirrorCorrectionNames[3] = {"self", "auto", "static"};
// Not usable as a boolean: "no" is 2, so a test for non-zero would take it for a yes.
const char* const hintTriStateNames[3] = {"def", "yes", "no"};

// Same order as the snap ids in both enumerations: index 2, "SPH", goes with kwSnapSph (57 + 2)
// and miSnapSph (35 + 2).
const char* const snapShapeKindNames[5] = {"CYL", "CLP", "SPH", "FGR", "GEN"};
const char* const snapGenderNames[2] = {"M", "F"};
const char* const snapGenderDisplayNames[2] = {"Male", "Female"};
const char* const snapSectionShapeNames[5] = {"R", "A", "S", "L_", "_L"};
// "none" is 2 here, not 0 as in the scale and mirror tables, so a zeroed value means "one".
const char* const snapCapsNames[5] = {"one", "two", "none", "A", "B"};
const char* const snapCapsDisplayNames[5] = {"One", "Two", "None", "A", "B"};
const char* const snapScaleNames[4] = {"none", "YOnly", "ROnly", "YandR"};
const char* const snapScaleDisplayNames[4] = {"None", "Y-axis only", "Radius only",
                                              "Y-axis and radius"};
const char* const snapMirrorNames[5] = {"none", "cor", "corX", "corY", "corZ"};
const char* const snapMirrorDisplayNames[5] = {"None", "Correct (auto)", "Correct (X)",
                                               "Correct (Y)", "Correct (Z)"};
const char* const snapBoundingNames[5] = {"pnt", "box", "cube", "cyl", "sph"};
const char* const snapBoundingDisplayNames[5] = {"Point", "Box", "Cube", "Cylinder", "Sphere"};
const char* const snapMatchNames[3] = {"group", "shape", "size"};
const char* const snapMatchDisplayNames[3] = {"Group", "Shape", "Size"};
const char* const snapPlacementNames[2] = {"abs", "free"};
const char* const snapPlacementDisplayNames[2] = {"Absolute", "Retain orientation"};

// locationToOrigin returns these indices as bare numbers, so a change of order here needs the same
// change there.
const char* const libraryOriginNames[4] = {"user", "off", "unOff", "donors"};
const char* const libraryLocationNames[9] = {"nor", "offLibPrims", "offLibParts",
                                             "unOffLibPrims", "unOffLibParts", "usrSrc",
                                             "defTemplate", "usrTemplate", "donors"};
const char* const libraryStorageNames[2] = {"fs", "zip"};
const char* const partBinSourceNames[2] = {"parts", "templates"};
const char* const copyPasteAnswerNames[4] = {"yes", "no", "always", "never"};
const char* const transparencyMethodNames[2] = {"stipple", "alpha"};
const char* const transparencyMethodDisplayNames[2] = {"Stipple", "Alpha blending"};
const char* const edgeDrawNames[4] = {"disabled", "enabled", "partBinOnly", "editorOnly"};
const char* const edgeDrawDisplayNames[4] = {"Disabled", "All views", "Part bin only",
                                             "Editors only"};
const char* const antiAliasNames[3] = {"none", "msaa", "edges"};
const char* const antiAliasDisplayNames[3] = {"None", "MSAA", "Edges only"};
const char* const conEdgeMethodNames[3] = {"always", "vertexShader", "geometryShader"};
const char* const conEdgeMethodDisplayNames[3] = {"Always visible", "Vertex shader",
                                                  "Geometry shader"};
const char* const selectionIndicationNames[2] = {"boundingBox", "edges"};
const char* const selectionIndicationDisplayNames[2] = {"Bounding box", "Edges"};
const char* const vertexProcessingNames[3] = {"none", "min", "smooth"};
const char* const vertexProcessingDisplayNames[3] = {"None", "Minimal", "Smoothing"};
const char* const sourceTextFormatNames[2] = {"official", "short"};
const char* const sourceTextFormatDisplayNames[2] = {"Official", "Short"};
const char* const cleanupSubFileDelNames[4] = {"none", "nonMainDep", "nonDepEmbParts", "embParts"};
const char* const cleanupSubFileDelDisplayNames[4] = {"None", "All not used by main subfile.",
                                                      "All non used embedded parts",
                                                      "All embedded parts"};
const char* const shadowHeaderFormatNames[2] = {"free", "official"};
const char* const colourFilterMaterialNames[14] = {
    "all", "transparent", "plastic", "chrome", "pearl", "rubber", "metal", "matteMetal",
    "system", "decoded", "calcedDither", "calcedTransparent", "missing", "fabric",
};

int lookupName(const TWideString& name, const char* const* table, int count, int def, bool ic)
{
    if (!name.isEmpty()) return name.indexIn(table, count, def, ic);
    // An empty name takes the first empty entry: it gives 0 in contentKindNames, but def in
    // mirrorAxisNames, which has no such entry. The scan reads the first character of entries up
    // to count, so they must not be null.
    for (int i = 0; i < count; i++) {
        if (table[i][0] == 0) return i;
    }
    return def;
}

int keywordIdOf(const TWideString& word)
{
    // Every meta line asks: an index, rather than comparing the word with the
    // table's keywords one by one. A keyword the table holds twice answers
    // with its first place.
    using TIndex = std::unordered_map<std::wstring_view, int, TFoldedKey::Hash, TFoldedKey::Equal>;
    // The index keys are views into these strings, so the vector is complete before the index is
    // built and stays unchanged afterwards; a reallocation could move short strings and leave the
    // keys dangling. Being declared first, it is also destroyed after the index. Each initializer
    // runs once, even when several threads arrive together.
    static const std::vector<std::wstring> wideKeywords = [] {
        std::vector<std::wstring> words;
        // A null entry becomes an empty string rather than being skipped, so that positions here
        // stay equal to keyword ids.
        for (const char* keyword : ldKeywords) words.emplace_back(keyword ? TWideString(keyword).text : std::wstring());
        return words;
    }();
    static const TIndex index = [] {
        TIndex made;
        for (int i = 0; i < ldKeywordCount; i++) {
            // Without this test an empty word could match a gap in the table; as it is, it ends as
            // kwUnknown.
            if (!wideKeywords[i].empty()) made.emplace(wideKeywords[i], i);
        }
        return made;
    }();
    const auto hit = index.find(word.text);
    // kwUnknown is also the index of "UNKNOWN", so that word and a miss give the same answer.
    return hit == index.end() ? int(kwUnknown) : hit->second;
}

TWideString keywordText(int keywordId)
{
    // kwNone is 96, equal to ldKeywordCount, so the upper bound turns it into the empty text. Id 0
    // passes and gives "UNKNOWN".
    if (keywordId < 0 || keywordId >= ldKeywordCount) return TWideString();
    return TWideString(ldKeywords[keywordId]);
}

int metaKeywordIdOf(int metaId)
{
    // The result can go straight to keywordText: meta 4 gives kwPrint (18) and then "PRINT", while
    // meta 1 or -1 gives kwNone and then an empty text.
    return metaId >= 0 && metaId < metaIdCount ? metaKeywordIds[metaId] : int(kwNone);
}

int locationToOrigin(int location)
{
    // Location 4, "unOffLibParts", gives 2, "unOff". The default takes 0, 6, 7 and values out of
    // range; its 4 is one past the end of libraryOriginNames, so callers must test for it before
    // using the result as an index.
    switch (location) {
    case 1: case 2: return 1;   // official library
    case 3: case 4: return 2;   // unofficial library
    case 5: return 0;           // user sources
    case 8: return 3;           // donors
    default: return 4;          // templates and unknown locations
    }
}
