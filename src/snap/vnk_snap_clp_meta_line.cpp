/*
 * Carries a clip's values between three forms: the line's members, its key list and the properties
 * record. The common and scaling values go through the base classes, and this code adds radius,
 * length, center and slide.
 */
#include "snap/vnk_snap_clp_meta_line.h"

#include "base/ini_key_list.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "snap/snap_clp_props.h"

namespace {

constexpr double clpDefaultRadius = 6;
constexpr double clpDefaultLength = 8;

}  // namespace

TVNKSnapClpMetaLine::TVNKSnapClpMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TVNKSnapScalableMetaLine(file, text, subFile, miSnapClp)
{
}

TLDLine* TVNKSnapClpMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    return new TVNKSnapClpMetaLine(file, TWideString(), subFile);
}

// One sequence serves both directions, with load choosing between reading and writing, so a key's
// name and default cannot differ between them.
int TVNKSnapClpMetaLine::ioParams(TIniKeyList& list, bool load, TLogContext*, bool forFile)
{
    ioCommonParams(list, load);
    snapDoubleIO(list, load, "radius", radius, clpDefaultRadius, snapFullPrecision, false);
    snapDoubleIO(list, load, "length", length, clpDefaultLength, snapFullPrecision, false);
    list.boolIO(load, TWideString("center"), center, false);
    list.boolIO(load, TWideString("slide"), slide, true);
    placementIO(list, load, forFile);
    return 1;
}

std::unique_ptr<TSnapMetaProps> TVNKSnapClpMetaLine::createProps(bool fromLine) const
{
    auto props = std::make_unique<TSnapClpProps>();
    fillScalableProps(*props, fromLine);
    // Without fromLine the clip's own values keep the record's defaults.
    if (!fromLine) return props;
    props->radius = radius;
    props->length = length;
    props->center = center;
    props->slide = slide;
    return props;
}

bool TVNKSnapClpMetaLine::applyProps(const TSnapMetaProps& props)
{
    const auto* values = dynamic_cast<const TSnapClpProps*>(&props);
    // A record of another kind, or one the base refuses, leaves the clip's four values untouched.
    if (!values || !TVNKSnapScalableMetaLine::applyProps(props)) return false;
    radius = values->radius;
    length = values->length;
    center = values->center;
    slide = values->slide;
    return true;
}
