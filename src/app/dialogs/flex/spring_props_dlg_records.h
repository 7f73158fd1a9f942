#pragma once
// The record the spring section dialog edits, filled by the editing session
// from the SPRING_SECTION line; its apply hands the accepted values back,
// which the session fixes as the line does and commits as one undo step.
#include <functional>

struct TSpringSectionDlgRecord {
    double windingCnt = 5;
    double proportion = 1;
    std::function<void(const TSpringSectionDlgRecord&)> apply;
};
