/*
 * Builds the matrices that move copied lines: one function fills a matrix for the lines around the
 * main line, the other changes the main line's matrix in place. Both finish by applying after1 and
 * then after2.
 */
#include "library/paste_transform.h"

#include "base/matrix.h"

namespace {

void applyAfter(TMatrix& matrix, const TMatrix* after1, const TMatrix* after2)
{
    if (after1) matrix.setMul(matrix, *after1);
    if (after2) matrix.setMul(matrix, *after2);
}

}  // namespace

bool calcPasteTransform(const TMatrix* mainPlacement, bool& correctPosition, bool& correctOrientation,
                        TMatrix& result, const TMatrix* after1, const TMatrix* after2)
{
    // The flags are references, so the caller sees them cleared too.
    if (!mainPlacement) {
        correctPosition = false;
        correctOrientation = false;
    }
    if (!correctPosition && !correctOrientation) {
        if (!after1 && !after2) return false;
        result.setIdentity();
        applyAfter(result, after1, after2);
        return true;
    }
    const TMatrix& m = *mainPlacement;
    result.setIdentity();
    result.mulTranslateAB(-m[12], -m[13], -m[14]);
    if (correctOrientation) {
        TMatrix inverseOri;
        m.getOri(inverseOri);
        inverseOri.invertOri();
        result.setMul(result, inverseOri);
        // With M at (10, 0, 0), that point goes to the origin, stays there while the orientation
        // is undone, and returns to (10, 0, 0).
        if (!correctPosition) result.mulTranslateAB(m[12], m[13], m[14]);
    }
    applyAfter(result, after1, after2);
    return true;
}

void stripPosOriAndCombine(TMatrix* matrix, bool stripPosition, bool stripOrientation, const TMatrix* after1,
                           const TMatrix* after2)
{
    if (!matrix) return;
    if (stripOrientation) matrix->stripOri();
    // Cleared before after1 and after2 act, so a translation in them still reaches the final
    // position.
    if (stripPosition) {
        (*matrix)[12] = 0.0;
        (*matrix)[13] = 0.0;
        (*matrix)[14] = 0.0;
    }
    applyAfter(*matrix, after1, after2);
}
