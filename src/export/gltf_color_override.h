#pragma once
// The colour overrides of a glTF template set ("ldColorOverrides.cfg"): per
// colour code, the colour a material takes instead of the library's and the
// material kind whose template it uses. One key group per code, named by it:
//   [4]
//   kind=rubber
//   rgba=0.8 0.1 0.1 1
// A key the group lacks leaves the colour's own value (no kind, its own
// components); a later group of the same code replaces an earlier one.
#include <functional>
#include <vector>

#include "base/vec4f.h"
#include "base/wide_string.h"

struct TGlTfColorOverride {
    unsigned code = 0;
    float rgba[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    int kind = 0;   // TGlTfMaterialKind; gmkNone for no kind
};

class TGlTfColorOverrideList {
public:
    // The library colour of a code (a decoded one when the code has no
    // definition), as its red, green, blue and alpha.
    using TColourLookup = std::function<TVec4f(unsigned code)>;

    // Reads the file when there is one; groups whose name is no colour code
    // (16 included), unknown kinds and unreadable numbers are passed over.
    void load(const TWideString& fileName, const TColourLookup& colourOf);
    const TGlTfColorOverride* find(unsigned code) const;
    int count() const { return static_cast<int>(overrides.size()); }
    void clear() { overrides.clear(); }

private:
    // The record of the code, appended when there is none yet.
    TGlTfColorOverride& recordOf(unsigned code);

    std::vector<TGlTfColorOverride> overrides;
};
