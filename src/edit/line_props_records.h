#pragma once
// The value records of the meta lines whose property dialogs edit one plain
// record, and their undoable changes: the rotation of a STEP or ROTSTEP, the
// buffer and direction of a BUFEXCHG, a !COLOUR definition, an !AVATAR, a
// !PREVIEW's colour and placement, and a !TEXMAP's projection.
#include "edit/line_props_mutation.h"
#include "ldraw/lines/line_props_commit.h"

class TLDAvatarMetaLine;
class TLDBufExchgMetaLine;
class TLDColourMetaLine;
class TLDPreviewMetaLine;
class TLDStepMetaLine;
class TLDTexMapMetaLine;

struct TStepPropsTraits {
    using Line = TLDStepMetaLine;
    using Value = TLDRotStepInfo;
    static Value read(const Line& line);
    static void write(Line& line, const Value& value);
};

struct TBufExchgTraits {
    using Line = TLDBufExchgMetaLine;
    using Value = TBufExchgValue;
    static Value read(const Line& line);
    static void write(Line& line, const Value& value);
};

struct TColourDefTraits {
    using Line = TLDColourMetaLine;
    using Value = TLDrawColourDef;
    static Value read(const Line& line);
    static void write(Line& line, const Value& value);
};

struct TAvatarPropsTraits {
    using Line = TLDAvatarMetaLine;
    using Value = TLDAvatarProps;
    static Value read(const Line& line);
    static void write(Line& line, const Value& value);
};

struct TPreviewTraits {
    using Line = TLDPreviewMetaLine;
    using Value = TPreviewValue;
    static Value read(const Line& line);
    static void write(Line& line, const Value& value);
};

struct TTexMapPropsTraits {
    using Line = TLDTexMapMetaLine;
    using Value = TTexMapProps;
    static Value read(const Line& line);
    static void write(Line& line, const Value& value);
};

using TStepPropsMutation = TLinePropsMutation<TStepPropsTraits>;
using TBufExchgMutation = TLinePropsMutation<TBufExchgTraits>;
using TColourDefMutation = TLinePropsMutation<TColourDefTraits>;
using TAvatarPropsMutation = TLinePropsMutation<TAvatarPropsTraits>;
using TPreviewMutation = TLinePropsMutation<TPreviewTraits>;
using TTexMapPropsMutation = TLinePropsMutation<TTexMapPropsTraits>;
