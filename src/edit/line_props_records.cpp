/*
 * Supplies the read and write halves that TLinePropsMutation calls for each kind of meta line. A
 * read returns the whole record by value, so the old record kept for undo does not follow later
 * edits of the line. The same write serves both directions, with the new record on apply and the
 * old one on undo.
 */
#include "edit/line_props_records.h"

#include "ldraw/lines/ld_avatar_meta_line.h"
#include "ldraw/lines/ld_buf_exchg_meta_line.h"
#include "ldraw/lines/ld_colour_meta_line.h"
#include "ldraw/lines/ld_preview_meta_line.h"
#include "ldraw/lines/ld_step_meta_line.h"
#include "ldraw/lines/ld_tex_map_meta_line.h"

TStepPropsTraits::Value TStepPropsTraits::read(const Line& line) { return line.rotStep; }

void TStepPropsTraits::write(Line& line, const Value& value)
{
    line.rotStep = value;
    line.markChanged();
}

// The braces fill the value by member order, so store must stay ahead of bufferName in
// TBufExchgValue.
TBufExchgTraits::Value TBufExchgTraits::read(const Line& line) { return {line.store, line.bufferName}; }

void TBufExchgTraits::write(Line& line, const Value& value)
{
    line.store = value.store;
    line.bufferName = value.bufferName;
    // The fields now say what the line is.
    line.unreadLine.reset();
    line.markChanged();
}

TColourDefTraits::Value TColourDefTraits::read(const Line& line)
{
    // The line fills a record passed in by reference, hence the local instead of a direct return.
    Value def;
    line.getColourDef(def);
    return def;
}

void TColourDefTraits::write(Line& line, const Value& value) { line.setColourDef(value); }

TAvatarPropsTraits::Value TAvatarPropsTraits::read(const Line& line) { return line.props; }

void TAvatarPropsTraits::write(Line& line, const Value& value) { line.setProps(value); }

TPreviewTraits::Value TPreviewTraits::read(const Line& line) { return {line.colour, line.matrix}; }

void TPreviewTraits::write(Line& line, const Value& value) { line.setPreview(value.colourCode, value.placement); }

TTexMapPropsTraits::Value TTexMapPropsTraits::read(const Line& line) { return line.props; }

void TTexMapPropsTraits::write(Line& line, const Value& value) { line.setProps(value); }
