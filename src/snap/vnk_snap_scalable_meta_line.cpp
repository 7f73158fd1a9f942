/*
 * Adds the scale and mirror kinds to the shape metas in all three transfers: key list, record into
 * line, and line into record. Each step runs the shape class's part first and then handles the two
 * kinds.
 */
#include "snap/vnk_snap_scalable_meta_line.h"

#include "snap/snap_kinds.h"
#include "snap/snap_scalable_props.h"

TVNKSnapScalableMetaLine::TVNKSnapScalableMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile,
                                                   int metaId)
    : TVNKSnapShapeMetaLine(file, text, subFile, metaId)
{
}

void TVNKSnapScalableMetaLine::placementIO(TIniKeyList& list, bool load, bool forFile)
{
    // The base keys go first, which places "scale" and "mirror" behind "pos" and "ori" when the
    // line is written.
    TVNKSnapShapeMetaLine::placementIO(list, load, forFile);
    snapEnumIO(list, load, "scale", scaleKind, snapScaleNames, sskCount, sskNone, true, true);
    snapEnumIO(list, load, "mirror", mirrorKind, snapMirrorNames, smkCount, smkCor, true, true);
}

bool TVNKSnapScalableMetaLine::applyProps(const TSnapMetaProps& props)
{
    const auto* scalable = dynamic_cast<const TSnapScalableProps*>(&props);
    // The cast is tested before the base call, so a record without scale and mirror kinds is
    // refused with the line untouched.
    if (!scalable || !TVNKSnapShapeMetaLine::applyProps(props)) return false;
    copyScaleMirror(*scalable);
    // Both flags are set even when the values are equal; derived classes rely on this and set
    // neither themselves.
    meshDirty = true;
    boundsDirty = true;
    return true;
}

void TVNKSnapScalableMetaLine::copyScaleMirror(const TSnapScalableProps& props)
{
    scaleKind = props.scaleKind;
    mirrorKind = props.mirrorKind;
}

void TVNKSnapScalableMetaLine::fillScalableProps(TSnapScalableProps& props, bool fromLine) const
{
    fillProps(props, fromLine);
    if (!fromLine) return;
    props.scaleKind = scaleKind;
    props.mirrorKind = mirrorKind;
}
