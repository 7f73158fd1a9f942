#pragma once
// TSelGrid: the lines of the selection grid an edit view draws in the edit
// plane around the selection: a line at every move step (every freq-th one
// emphasised, counted from the grid's origin), the two axes in their axis
// colours and the two lines through the grid's plane position highlighted.
// Coordinates are the plane's first (A) and second (B) axis.
#include <vector>

// What a grid line is drawn in.
enum TSelGridColour : int { sgcSmallStep = 0, sgcLargeStep = 1, sgcPlanePos = 2, sgcAxisA = 3, sgcAxisB = 4 };

struct TSelGridLine {
    bool alongA;     // runs along A at B = at, else along B at A = at
    double at;
    double from;
    double to;
    int colour;      // TSelGridColour
};

class TSelGrid {
public:
    // The axes are drawn this far in both directions.
    static constexpr double axisReach = 100000.0;
    // A plane position this close to a grid line lies on it.
    static constexpr double onLineTolerance = 0.01;
    // No more lines than this along one axis; a wider range is cut around
    // the plane position.
    static constexpr int maxLinesPerAxis = 2000;

    // The range of a perspective view: 10 steps of the larger step around the
    // plane position, at least 40.
    static double perspectiveReach(double stepA, double stepB);

    // Builds the lines for the ranges [minA, maxA] x [minB, maxB], the steps,
    // their freqs and the plane position (pA, pB). Steps of 0 or less give no
    // lines.
    void build(double minA, double maxA, double minB, double maxB, double stepA, double stepB, int freqA, int freqB,
               double pA, double pB);

    std::vector<TSelGridLine> lines;
    // The line indices of the grid and of the plane position (first - 1 when
    // the position lies off the lines).
    long firstA = 0;
    long lastA = 0;
    long firstB = 0;
    long lastB = 0;
    long planeA = 0;
    long planeB = 0;

private:
    // The lines along one axis (alongA: at B = j * stepB).
    void addStepLines(bool alongA, long first, long last, double step, int freq, long plane, double from, double to);
    // An axis, split around the grid when the plane position's line is on it.
    void addAxis(bool alongA, int colour, bool split, double gridFrom, double gridTo);
};
