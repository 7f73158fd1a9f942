#pragma once
// TGlTfTemplateSet: the template files of one glTF template set, a folder
// holding one file per material kind ("mat_plastic.js", ...), per light type
// ("light_point.js", "light_spot.js", "light_directional.js") and per camera
// projection ("cam_perspective.js", "cam_orthographic.js"), optional
// per-colour material files ("mat_colNr_4.js") and the colour overrides.
// Each template holds the members of one JSON object, without its braces;
// the export fills in its placeholders (TGlTfTemplateValues).
#include "base/wide_string.h"
#include "base/wide_string_list.h"
#include "export/gltf_color_override.h"
#include "export/gltf_material_kind.h"

class TLDrawColor;
class TLogContext;

class TGlTfTemplateSet {
public:
    enum TLightType { ltPoint = 0, ltSpot = 1, ltDirectional = 2, ltCount = 3 };

    // The set named templateName in the template folder (which ends in '/').
    TGlTfTemplateSet(const TWideString& templateDir, const TWideString& templateName);
    TGlTfTemplateSet(const TGlTfTemplateSet&) = delete;
    TGlTfTemplateSet& operator=(const TGlTfTemplateSet&) = delete;

    // The set's folder, ending in '/'.
    const TWideString& folder() const { return setFolder; }

    // Each reads its templates in order and stops at the first file that
    // cannot be read, with "Could not open or read from file "path"." as the
    // error; a template empty after its trailing blank lines is logged as a
    // warning and kept. The log context may be null (the main log).
    bool loadMaterials(TWideString& error, TLogContext* log);
    bool loadLights(TWideString& error, TLogContext* log);
    bool loadCameras(TWideString& error, TLogContext* log);
    void loadColorOverrides(const TGlTfColorOverrideList::TColourLookup& colourOf);

    const TGlTfColorOverrideList& overrides() const { return overrideList; }
    // The template of a material: the colour's own file when there is one
    // (read afresh each time), else the kind its override names, else the
    // kind its finish and texture give.
    const TWideStringList& materialTemplate(const TLDrawColor& colour, bool textured);
    const TWideStringList& kindTemplate(int kind) const { return lists[kind]; }
    const TWideStringList& lightTemplate(int type) const { return lists[firstLight + type]; }
    const TWideStringList& cameraTemplate(bool orthographic) const
    {
        return lists[firstCamera + (orthographic ? 1 : 0)];
    }

    // "point", "spot" or "directional"; empty for any other type.
    static const char* lightTypeName(int type);

private:
    static constexpr int firstLight = gmkCount;
    static constexpr int firstCamera = firstLight + ltCount;
    static constexpr int listCount = firstCamera + 2;

    bool loadFiles(const char* prefix, const char* const* names, int count, int first, TWideString& error,
                   TLogContext* log);

    TWideString setFolder;
    TWideStringList lists[listCount];
    TWideStringList colourTemplate;
    TGlTfColorOverrideList overrideList;
};
