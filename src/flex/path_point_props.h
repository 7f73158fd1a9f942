#pragma once
// TPathPointProps: the editable values of a PATH_POINT (everything but its
// placement), as the line, its properties dialog and its undo record
// exchange them.

// Point types; unknown marks a line whose "type" could not be read.
enum TPathPointType : int { pptBezier = 0, pptCircle = 1, pptUnknown = 2 };
// Circle plane and winding; none stands for no direction at all.
enum TPathCircleDir : int { pcdXyCW = 0, pcdXyCCW = 1, pcdZyCW = 2, pcdZyCCW = 3, pcdNone = 4 };

class TPathPointProps {
public:
    // The ranges the values are held to.
    static constexpr double minCPDist = 1;
    static constexpr double maxCPDist = 1000;
    static constexpr double minRadius = 2;
    static constexpr double maxRadius = 1000;
    static constexpr double maxRoll = 360;

    // Each value outside its range becomes the nearer bound.
    void clamp();
    bool equals(const TPathPointProps& other) const;
    // The same circle in the same plane, wound the other way round (what a
    // mirror image of the point needs); no direction stays none.
    static int mirroredDir(int dir);

    int type = pptBezier;
    double prevCPDist = 25;
    double nextCPDist = 25;
    double cirR = 20;
    double prevYRoll = 0;
    double nextYRoll = 0;
    int cirDir = pcdXyCW;
};
