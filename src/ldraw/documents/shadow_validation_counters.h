#pragma once
// TShadowValidationCounters: the corrections made and the problems found while
// shadow content is validated, summed by the caller over all files of a run.
struct TShadowValidationCounters {
    int changes = 0;
    int problems = 0;
};
