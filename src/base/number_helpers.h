#pragma once
// Integer arithmetic on sizes and indices, angle arcs and 64-bit random numbers.
#include <cstdint>

// Smallest power of two that is at least n, and at least 2 (n up to 2^30).
int nextPow2(int n);

// x multiplied by itself n more times, so x to the power n + 1; x itself when n
// is 0 or less.
double intPow(int n, double x);

// Decimal digits of v (1 for 0), plus one for the sign of a negative v when
// countSign is set.
int digitCount(int v, bool countSign);

// (index + delta) brought into 0 .. count - 1. A count of 0 or less gives 0.
int wrapIndex(int index, int delta, int count);

// One step through 0 .. count - 1 with wrap-around: forward for a direction
// above 0, backward otherwise.
int cycleIndex(int index, int direction, int count);

// Angle arcs in radians. The arc runs from start to end, towards smaller angles
// when decreasing is set, otherwise towards larger ones. The angle is not
// reduced to one turn: the caller passes it in the same turn as the arc.
// True when the angle lies strictly inside the arc (both ends excluded).
bool isAngleInArc(bool decreasing, double angle, double start, double end);
// 0..1 position of the angle along the arc; outside it -1 when the angle lies
// before the start and 1 behind the end.
double getArcFraction(bool decreasing, double angle, double start, double end);

// A random 64-bit value built from five results of rand: r1 * 2^60 + r2 * 2^45 +
// r3 * 2^30 + r4 * 2^15 + r5 in 64-bit arithmetic.
void rand64(uint64_t& value);
