#pragma once
// TPathContentProps: the options of a path part as the header dialog's "Path"
// page exchanges them with the path: the path's keys of its CONTENT line and
// the whole list of its length constraints (its PATH_LENGTH lines, in order).
#include <vector>

#include "flex/path_length_props.h"
#include "flex/vnk_path_content_meta_line.h"

struct TPathContentProps {
    int addFallBack = cfbDefault;   // TContentFallBack
    int quality = cqNotSet;         // TContentQuality
    bool looped = false;
    int displayKind = pdkMM;        // TPathDisplayKind
    double curveStep = 0;
    int displayLenCor = 0;
    std::vector<TPathLengthProps> lengths;
};
