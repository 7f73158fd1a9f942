/*
 * Moves the parameters of a bounding-volume snap shape between a key list, the fields and a
 * properties record, and converts the older sphere form while loading. The readAsSphere flag
 * selects the form for one load: readSphere fills the same fields as the normal path and then
 * clears the flag. A volume that cannot be read makes the line unusable, while a scale kind that
 * does not suit the volume is only reset with a warning.
 */
#include "snap/vnk_snap_gen_meta_line.h"

#include "base/ini_key_list.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/line_correction.h"
#include "snap/snap_gen_props.h"

namespace {

constexpr double defaultSphereRadius = 6;
constexpr int recordBoundDecimals = 3;


}  // namespace

TVNKSnapGenMetaLine::TVNKSnapGenMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile,
                                         bool readAsSphere)
    : TVNKSnapScalableMetaLine(file, text, subFile, miSnapGen), readAsSphere(readAsSphere)
{
}

TLDLine* TVNKSnapGenMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    return new TVNKSnapGenMetaLine(file, TWideString(), subFile);
}

int TVNKSnapGenMetaLine::ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile)
{
    ioCommonParams(list, load);
    snapEnumIO(list, load, "gender", gender, snapGenderNames, sgCount, sgMale, false, false);
    if (load && readAsSphere) {
        readSphere(list, log);
    } else {
        // Without a volume the reading stops, so match, placement and the placement keys are not
        // read and their fields keep the values they had.
        if (!bounding.boundingIO(list, load, log)) {
            state = lsUnusable;
            return 1;
        }
        snapEnumIO(list, load, "match", match, snapMatchNames, smCount, smShape, false, true);
        snapEnumIO(list, load, "placement", placementKind, snapPlacementNames, spCount, spAbs, false, true);
    }
    placementIO(list, load, forFile);
    // This has to follow placementIO, which reads the scale kind, and the bounding, whose kind
    // decides what is allowed.
    if (load) checkScale(log);
    return 1;
}

void TVNKSnapGenMetaLine::readSphere(TIniKeyList& list, TLogContext* log)
{
    logSnapWarning(log, "The SNAP_SPH meta has been depreciated, meta will be upgraded to SNAP_GEN.");
    match = smSize;
    placementKind = spFree;
    double radius = list.getValue(TWideString("radius"), TWideString()).toDouble(defaultSphereRadius);
    // A radius of zero, below zero or NaN falls back to 6, so the sphere is built from a positive
    // number whatever the line says.
    if (!(radius > 0)) radius = defaultSphereRadius;
    bounding.setSphere(radius);
    // Keys the class does not read are written back behind the known ones, so a "radius" left in
    // the list would turn up again in the SNAP_GEN line.
    list.delKey(TWideString("radius"));
    markCorrected(false, lcMetaForm);
    // The parameters now stand in the SNAP_GEN form; reading them again (a
    // copy of the line) must not take them for a sphere.
    readAsSphere = false;
}

void TVNKSnapGenMetaLine::checkScale(TLogContext* log)
{
    if (snapScaleAllowed(scaleKind, bounding.kind)) return;
    logSnapWarning(log, "Scaling of given type not supported for this kind of snap meta, ignoring property.");
    scaleKind = sskNone;
}

std::unique_ptr<TSnapMetaProps> TVNKSnapGenMetaLine::createProps(bool fromLine) const
{
    auto props = std::make_unique<TSnapGenProps>();
    fillScalableProps(*props, fromLine);
    if (!fromLine) return props;
    props->gender = gender;
    props->boundKind = bounding.kind;
    props->boundNumbers = bounding.toText(false, recordBoundDecimals);
    props->match = match;
    props->placementKind = placementKind;
    return props;
}

bool TVNKSnapGenMetaLine::applyProps(const TSnapMetaProps& props)
{
    const auto* values = dynamic_cast<const TSnapGenProps*>(&props);
    // The base call resets an unusable state to active, so it must run before parseSpec can set it
    // again.
    if (!values || !TVNKSnapScalableMetaLine::applyProps(props)) return false;
    gender = values->gender;
    // The kind is set before the text is parsed, since the record's text carries only the numbers
    // and not the kind they belong to.
    bounding.kind = values->boundKind;
    if (!bounding.parseSpec(values->boundNumbers, false, nullptr)) state = lsUnusable;
    match = values->match;
    placementKind = values->placementKind;
    return true;
}
