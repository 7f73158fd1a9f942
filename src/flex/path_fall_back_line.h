#pragma once
// The dashed line that shows the stretch of a path's curve its skins leave
// uncovered (a path cut short, or one without skins): dashes of one unit,
// cut at whole arc positions, in two colours by turns.
#include <vector>

class TLogContext;
class TPathCurve;
class TRenderData;

// The colours of the dashes: the first dash takes the second colour.
constexpr int pathFallBackColourFirst = 15;
constexpr int pathFallBackColourSecond = 4;

// The arc positions the dashes run between, from a to b (0 <= a < b): a (or
// the whole number below it when that lies within 0.1), every whole number
// below b, then b.
std::vector<double> pathDashPositions(double a, double b);

// Builds the dashed line of the curve from a to b into the mesh (begun,
// filled and finished here); false, with an error logged, when the mesh
// cannot hold it.
bool buildPathFallBackLine(const TPathCurve& curve, double a, double b, TRenderData& mesh, TLogContext* log);
