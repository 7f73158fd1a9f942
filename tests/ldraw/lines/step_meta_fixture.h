#pragma once
// The fixture of the STEP tests, rotation records and their matrices, and a
// document with step lines at given places.
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "base/matrix.h"
#include "ldraw/lines/ld_rot_step_info.h"
#include "ldraw/lines/ld_step_list.h"
#include "ldraw/lines/ld_step_meta_line.h"
#include "line_test_doubles.h"
#include "parse_log_capture.h"

namespace vornik::test {

class StepMetaTest : public ParseTest {};

inline void expectNear(const TMatrix& actual, const TMatrix& expected, double tolerance = 1e-9)
{
    for (int i = 0; i < 16; i++) EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i;
}

inline TLDRotStepInfo rotation(int mode, double x, double y, double z)
{
    TLDRotStepInfo info;
    info.mode = mode;
    info.angleX = x;
    info.angleY = y;
    info.angleZ = z;
    return info;
}

inline TMatrix matrixOf(const TLDRotStepInfo& info)
{
    TMatrix m;
    info.getMatrix(m);
    return m;
}

// A document of lineCount lines, STEP lines at the given indices and plain
// metas elsewhere, with its step list collected.
struct StepDocument : TTestDocument {
    explicit StepDocument(std::initializer_list<int> stepIndices, int lineCount)
    {
        for (int i = 0; i < lineCount; i++) {
            bool isStep = false;
            for (const int s : stepIndices) isStep = isStep || s == i;
            if (isStep) {
                steps.push_back(add(new TLDStepMetaLine(&file, TWideString("0 STEP"), subFile)));
            } else {
                addMeta();
            }
        }
        list.collectFrom(*subFile);
    }
    std::vector<TLDStepMetaLine*> steps;
    TLDStepList list;
};

}  // namespace vornik::test
