#pragma once
// The render mesh of one spring section: its stretch of the wire tube,
// faces in the wire colour, edges and conditional lines in that colour's
// edge colour. The counts are reserved before anything is added, and the
// mesh is finished without vertex processing.
#include <array>

class TLDrawColorRef;
class TLogContext;
class TRenderData;
struct TSpringTube;

// Fills the mesh (begun anew) from the tube with the counts the builder
// gave for it (TSpringTubeBuilder::countsOf); false when the mesh could not
// be begun or finished.
bool fillSpringSectionMesh(TRenderData& mesh, const TSpringTube& tube, const std::array<int, 6>& counts,
                           const TLDrawColorRef& colour, TLogContext* log);
