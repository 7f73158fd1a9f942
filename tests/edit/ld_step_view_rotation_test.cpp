// The view rotation of a step, accumulated from the editor's default
// orientation over the ROTSTEP lines before it.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/matrix.h"
#include "edit/edit_manager.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/parse_log_capture.h"
#include "ldraw/lines/step_meta_fixture.h"
#include "support/scoped_global.h"

namespace {

using namespace vornik::test;

// Builds the expected orientations by applying five rotation infos in turn, then compares them
// with what the list computes by step number and by step line. Both queries start from the default
// orientation in the manager that editMan points to, and the last check takes that manager away.
TEST_F(StepMetaTest, ViewRotationAccumulatesOverTheSteps)
{
    TEditManager manager;
    manager.defStepRotOri = matrixOf(rotation(rsmAbs, 0, 30, 0));
    auto useManager = std::make_unique<vornik::test::TScopedGlobal<TEditManager>>(editMan, &manager);
    const TMatrix& def = manager.defStepRotOri;

    StepDocument doc({1, 2, 3, 4, 5}, 6);
    const TLDRotStepInfo infos[] = {rotation(rsmStep, 0, 0, 0), rotation(rsmAbs, 0, 90, 0),
                                    rotation(rsmAdd, 10, 0, 0), rotation(rsmRel, 0, 0, 45),
                                    rotation(rsmEnd, 0, 0, 0)};
    for (int i = 0; i < 5; i++) doc.steps[i]->rotStep = infos[i];

    // The orientation after each step line, in order.
    std::vector<TMatrix> after;
    // m carries over from one info to the next, so after[i] holds the effect of infos 0 to i.
    TMatrix m = def;
    for (const TLDRotStepInfo& info : infos) {
        info.applyTo(m, def);
        after.push_back(m);
    }

    TMatrix out;
    doc.list.calcStepRotMatrix(1, out, false);
    expectNear(out, def);
    for (int n = 2; n <= 6; n++) {
        SCOPED_TRACE(n);
        doc.list.calcStepRotMatrix(n, out, false);
        // Step n is seen under the rotation of the line that ends step n - 1: step 2 gives
        // after[0], step 6 gives after[4].
        expectNear(out, after[n - 2]);
    }
    doc.list.calcStepRotMatrix(0, out, false);   // the open last step
    expectNear(out, after[4]);

    for (int i = 0; i < 5; i++) {
        SCOPED_TRACE(i);
        // The third argument chooses whether the line's own rotation counts: for i = 2, true gives
        // after[2] and false gives after[1].
        doc.list.calcRotStepMatrix(doc.steps[i], out, true, false);
        expectNear(out, after[i]);
        doc.list.calcRotStepMatrix(doc.steps[i], out, false, false);
        expectNear(out, i == 0 ? def : after[i - 1]);
    }
    TLDStepMetaLine stranger(nullptr, TWideString(), nullptr);
    // A line that is not in the list gets the orientation after all five steps.
    doc.list.calcRotStepMatrix(&stranger, out, false, false);
    expectNear(out, after[4]);

    // Flipped into the view's axes.
    TMatrix flip;
    flip.setScale(1, -1, -1);
    TMatrix expected;
    expected.setMul(after[2], flip);
    doc.list.calcStepRotMatrix(4, out, true);
    expectNear(out, expected);
    doc.list.calcRotStepMatrix(doc.steps[2], out, true, true);
    expectNear(out, expected);

    // Ends the scope early, which is why the guard is held by pointer; without the manager, step 1
    // starts from a default-constructed matrix.
    useManager.reset();
    doc.list.calcStepRotMatrix(1, out, false);
    expectNear(out, TMatrix());
}

}  // namespace
