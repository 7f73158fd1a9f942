#pragma once
// The placement changes with which copy and paste apply the copy and paste
// options: the transform of every copied line but the main one, and the main
// line's own new placement.
class TMatrix;

// The matrix for the lines that are not the main line. With the main line's
// placement M (none clears both flags): both flags undo M entirely, only
// correctPosition moves M's position to the origin, only correctOrientation
// takes M's orientation away around M's own position; each then followed by
// after1 and after2 when given. Without either flag the result is after1
// followed by after2, or the one given; with neither given nothing is set and
// the answer is false.
bool calcPasteTransform(const TMatrix* mainPlacement, bool& correctPosition, bool& correctOrientation,
                        TMatrix& result, const TMatrix* after1, const TMatrix* after2);

// The main line's own placement: the position and/or orientation stripped,
// then after1 and after2 applied when given. Nothing without a matrix.
void stripPosOriAndCombine(TMatrix* matrix, bool stripPosition, bool stripOrientation, const TMatrix* after1,
                           const TMatrix* after2);
