/*
 * Loads the template files of one set into a single array of line lists and picks the list for a
 * material. Kinds, light types and cameras occupy consecutive ranges of that array, and the three
 * load methods differ only in the names and start index they pass to loadFiles. Loading has to
 * come before the lookups, which return references into the members.
 */
#include "export/gltf_template_set.h"

#include "base/file_utils.h"
#include "base/logger.h"
#include "library/ldraw_color.h"

namespace {

const char* const templateLightNames[TGlTfTemplateSet::ltCount] = {"point", "spot", "directional"};
// Perspective comes first because cameraTemplate adds 1 for orthographic.
const char* const templateCameraNames[] = {"perspective", "orthographic"};
constexpr int templateCameraCount = 2;
const wchar_t* const templateFileExt = L".js";

}  // namespace

TGlTfTemplateSet::TGlTfTemplateSet(const TWideString& templateDir, const TWideString& templateName)
    : setFolder(templateDir + templateName + TWideString(L"/"))
{
}

bool TGlTfTemplateSet::loadMaterials(TWideString& error, TLogContext* log)
{
    const char* names[gmkCount];
    for (int kind = 0; kind < gmkCount; ++kind) names[kind] = glTfMaterialKindName(kind);
    return loadFiles("mat_", names, gmkCount, 0, error, log);
}

bool TGlTfTemplateSet::loadLights(TWideString& error, TLogContext* log)
{
    return loadFiles("light_", templateLightNames, ltCount, firstLight, error, log);
}

bool TGlTfTemplateSet::loadCameras(TWideString& error, TLogContext* log)
{
    return loadFiles("cam_", templateCameraNames, templateCameraCount, firstCamera, error, log);
}

void TGlTfTemplateSet::loadColorOverrides(const TGlTfColorOverrideList::TColourLookup& colourOf)
{
    // Entries of an earlier load must not mix with the new ones.
    overrideList.clear();
    overrideList.load(setFolder + TWideString(L"ldColorOverrides.cfg"), colourOf);
}

const TWideStringList& TGlTfTemplateSet::materialTemplate(const TLDrawColor& colour, bool textured)
{
    const TWideString own =
        setFolder + TWideString(L"mat_colNr_") + TWideString(colour.code) + TWideString(templateFileExt);
    // A file that exists but fails to load falls through to the override and the finish. The
    // result refers to a member, so the next call that loads a colour's own file replaces its
    // lines.
    if (fileExists(own.toUTF8()) && colourTemplate.loadFromFile(own)) return colourTemplate;
    const TGlTfColorOverride* record = overrideList.find(colour.code);
    // gmkNone equals gmkCount, so an override that names no kind fails this test and the automatic
    // choice applies.
    if (record && record->kind < gmkCount) return lists[record->kind];
    return lists[autoGlTfMaterialKind(colour, textured)];
}

const char* TGlTfTemplateSet::lightTypeName(int type)
{
    return type >= 0 && type < ltCount ? templateLightNames[type] : "";
}

bool TGlTfTemplateSet::loadFiles(const char* prefix, const char* const* names, int count, int first,
                                 TWideString& error, TLogContext* log)
{
    for (int i = 0; i < count; ++i) {
        const TWideString path = setFolder + TWideString(prefix) + TWideString(names[i]) + TWideString(templateFileExt);
        const std::string pathBytes = path.toUTF8();
        if (logAdmits(logLevelProgress))
            logMsg(log, logLevelProgress, "Loading template file \"%s\".", pathBytes.c_str());
        // With 16 kinds, the lights start at 16 and the cameras at 19, so the spot light lands in
        // list 17.
        TWideStringList& list = lists[first + i];
        if (!list.loadFromFile(path)) {
            error = TWideString(L"Could not open or read from file \"") + path + TWideString(L"\".");
            // Lists read before the failure keep their new content; the later ones are not
            // touched.
            return false;
        }
        list.delEmptyTail();
        if (list.isEmpty() && logAdmits(logLevelWarning))
            logMsg(log, logLevelWarning, "Template \"%s\" is empty.", pathBytes.c_str());
    }
    return true;
}
