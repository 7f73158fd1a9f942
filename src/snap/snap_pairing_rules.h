#pragma once
// The pairing rules of cylinder, clip and finger snap items: whether two
// shapes fit along their common axis and at which axial offsets (the
// position of the moving item's low end relative to the candidate's start,
// hundredths), filled into the match context's allowed offsets.
//
// Studs go into anti-studs, pins and axles through holes, clips onto bars,
// hinge fingers between fingers. The rules keep no state between calls.
class TSnapInfo;
class TSnapInfoClp;
class TSnapInfoCyl;
class TSnapInfoFgr;
class TSnapMatchContext;

// How well a male cross-section fits a female one: the male radius must be
// the female radius times the factor; 0 never fits.
double secsFitFactor(int maleShape, int femaleShape);
// The rotation step in degrees a male section takes in a female one; 0 turns freely.
int secsRotStep(int maleShape, int femaleShape);

// The section fit tests (radii in hundredths): in whole hundredths within 4
// after truncation, strictly within 0.1, and whether the male can pass
// through the female.
bool sectionsFitInteger(int maleShape, int maleRadius, int femaleShape, int femaleRadius);
bool sectionsFitStrict(int maleShape, int maleRadius, int femaleShape, int femaleRadius);
bool sectionsPass(int maleShape, int maleRadius, int femaleShape, int femaleRadius);

// The offsets the moving cylinder's own caps allow on a candidate of the
// length; false when none.
bool cylCapRange(const TSnapInfoCyl& moving, bool flipped, int candidateLength, int& low, int& high);

// The rule of the pair's kinds: fills the allowed offsets (and the finger
// rule's extra offset); false when the shapes do not fit. fingerDirection
// is what the finger compatibility test gave.
bool applyPairingRule(const TSnapInfo& moving, const TSnapInfo& candidate, TSnapMatchContext& context,
                      int fingerDirection);
bool singleSectionRule(const TSnapInfoCyl& moving, const TSnapInfoCyl& candidate, TSnapMatchContext& context);
bool multiSectionRule(const TSnapInfoCyl& moving, const TSnapInfoCyl& candidate, TSnapMatchContext& context);
// clipMoving: the clip is the moving item, else the cylinder.
bool clipRule(const TSnapInfoClp& clip, const TSnapInfoCyl& cylinder, bool clipMoving, TSnapMatchContext& context);

// Whether two finger sets can mesh; direction -1, 0 or 1 tells which set
// sits between the other's outer fingers (1: the candidate between the
// moving set's, -1 the other way round, 0 side by side).
bool fingersCompatible(const TSnapInfoFgr& moving, const TSnapInfoFgr& candidate, int& direction);
bool fingerRule(const TSnapInfoFgr& moving, const TSnapInfoFgr& candidate, int direction, TSnapMatchContext& context);

// The rotation step of a moving cylinder on a candidate cylinder at the
// context's desired offset: the first overlapping pair of sections in axial
// order that does not turn freely; false when all do.
bool cylRotationStep(const TSnapInfoCyl& moving, const TSnapInfoCyl& candidate, const TSnapMatchContext& context,
                     double& step);
