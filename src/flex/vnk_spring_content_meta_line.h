#pragma once
// TVNKSpringContentMetaLine: the CONTENT meta of a spring part,
//   0 !VORNIK CONTENT [type=spring] ... [cRes=16] [cResLD=16] [cDia=8] [cRoll=0]
//     [wRes=8] [wResLD=8] [wDia=2] [wCol=16] [sepMesh=false]
// Behind the three keys of every CONTENT line it carries the coil and wire
// settings. A line of no known type carries none of these keys.
#include "flex/spring_content_props.h"
#include "ldraw/lines/vnk_content_meta_line.h"

class TVNKSpringContentMetaLine : public TVNKContentMetaLine {
public:
    using TVNKContentMetaLine::TVNKContentMetaLine;

    // The spring keys are read and written only while the line is active;
    // values read are fixed (TSpringContentProps::fixValues).
    int ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile) override;

    TSpringContentProps props;
};
