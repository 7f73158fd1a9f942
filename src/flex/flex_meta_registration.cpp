/*
 * Fills the line factory's two lookup tables, one from a meta line's keyword to its constructor
 * and one from a line kind to its constructor. Each entry is a template instance for the class
 * that carries the line. A line that can be both read and created by kind needs an entry in both
 * groups, with the same class and meta id.
 */
#include "flex/flex_meta_registration.h"

#include "flex/vnk_path_cap_meta_line.h"
#include "flex/vnk_path_length_meta_line.h"
#include "flex/vnk_path_point_meta_line.h"
#include "flex/vnk_path_skin_meta_line.h"
#include "flex/vnk_point_meta_line.h"
#include "flex/vnk_spring_cap_meta_line.h"
#include "flex/vnk_spring_section_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/vnk_meta_registry.h"

void registerFlexMetas()
{
    registerVornikMeta(kwPathPoint, constructVornikMeta<TVNKPathPointMetaLine>);
    registerVornikMeta(kwPathSkin, constructVornikMeta<TVNKPathSkinMetaLine>);
    registerVornikMeta(kwPathCap, constructVornikMeta<TVNKPathCapMetaLine>);
    // Path anchors, spring points and spring anchors share one class, so the meta id given as
    // second template argument is what tells them apart. TPath sorts its lines by that id.
    registerVornikMeta(kwPathAnchor, constructVornikMeta<TVNKPointMetaLine, miPathAnchor>);
    registerVornikMeta(kwPathLength, constructVornikMeta<TVNKPathLengthMetaLine>);
    registerVornikMeta(kwSpringPoint, constructVornikMeta<TVNKPointMetaLine, miSpringPoint>);
    registerVornikMeta(kwSpringSection, constructVornikMeta<TVNKSpringSectionMetaLine>);
    registerVornikMeta(kwSpringCap, constructVornikMeta<TVNKSpringCapMetaLine>);
    registerVornikMeta(kwSpringAnchor, constructVornikMeta<TVNKPointMetaLine, miSpringAnchor>);
    // The metas the user creates by kind, such as the part bin's tools; the
    // caps count as reference lines by kind and are not made by kind.
    registerVornikMetaOfKind(ikPathAnchor, constructVornikMetaOfKind<TVNKPointMetaLine, miPathAnchor>);
    registerVornikMetaOfKind(ikPathPoint, constructVornikMetaOfKind<TVNKPathPointMetaLine>);
    // Both point kinds make the same class, and the constructor gets no hint which kind was asked
    // for.
    registerVornikMetaOfKind(ikPathPointAlt, constructVornikMetaOfKind<TVNKPathPointMetaLine>);
    registerVornikMetaOfKind(ikPathSkin, constructVornikMetaOfKind<TVNKPathSkinMetaLine>);
    registerVornikMetaOfKind(ikPathLength, constructVornikMetaOfKind<TVNKPathLengthMetaLine>);
    registerVornikMetaOfKind(ikSpringPoint, constructVornikMetaOfKind<TVNKPointMetaLine, miSpringPoint>);
    registerVornikMetaOfKind(ikSpringSection, constructVornikMetaOfKind<TVNKSpringSectionMetaLine>);
    registerVornikMetaOfKind(ikSpringAnchor, constructVornikMetaOfKind<TVNKPointMetaLine, miSpringAnchor>);
}
