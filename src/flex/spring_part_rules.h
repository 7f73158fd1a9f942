#pragma once
// The rules of the spring meta lines: they stand only in a spring part, which
// holds at most two points and two anchors.
class TLDSubFile;
class TLDLine;
class TWideString;

inline constexpr int springMaxPoints = 2;
inline constexpr int springMaxAnchors = 2;

// Whether the sub-file is a spring part; otherwise the refusal goes to message
// when one is given.
bool checkInSpringPart(const TLDSubFile* target, TWideString* message);
// Whether one more point (metaId SPRING_POINT) or anchor (SPRING_ANCHOR) than
// the target's others, not counting line, fits within the limit.
bool checkSpringMetaRoom(TLDSubFile* target, const TLDLine* line, int metaId, TWideString* message);
