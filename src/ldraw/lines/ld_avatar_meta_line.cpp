/*
 * Reads an avatar's category, description, orientation and part from keyword and value pairs, and
 * writes them back in a fixed order. A single unknown keyword switches the line to pass-through:
 * the text as read is kept, and both writers use it in place of the properties. Whether the line
 * is active depends only on category and part being present. Edits arrive as a whole record
 * through setProps, which checks every text before storing any.
 */
#include "ldraw/lines/ld_avatar_meta_line.h"

#include "base/logger.h"
#include "base/number_text.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/props_dlg_registry.h"
#include "ldraw/lines/source_text_writer.h"

namespace {

// The values are positions in avatarPropertyNames: parseLine switches on the index that lookupName
// finds, and writeSourceText indexes the table with them, so the two orders must stay the same.
enum TAvatarProperty : int { apCategory = 0, apDescription = 1, apPart = 2 };

bool propertyHasLineBreak(const TWideString& text)
{
    return text.findChar(L'\n') >= 0 || text.findChar(L'\r') >= 0;
}

// Nine words as the orientation a..i; a missing or unreadable word keeps the
// identity's value at its place.
TMatrix readOrientation(const TWideString& text, int& pos)
{
    double v[9] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
    // Each element passes its identity value as the fallback and then takes the result. Reading "2
    // x 0" first gives 2, 0, 0, because the unreadable second word keeps its 0.
    for (double& value : v) value = text.getWord(pos, &pos).toDouble(value);
    TMatrix m;
    m.set(0.0, 0.0, 0.0, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    return m;
}

}  // namespace

TLDAvatarMetaLine::TLDAvatarMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TLDMetaLine(file, text, subFile, miAvatar)
{
}

void TLDAvatarMetaLine::parseLine(TWideString& text, TLogContext* log)
{
    // Everything from an earlier parse is cleared first, since properties absent from the new text
    // would otherwise keep their old values.
    unknownParams = false;
    readParams = TWideString();
    props = TLDAvatarProps();
    int pos = 0;
    while (pos >= 0) {
        // Each pass expects a keyword here. The cases below consume their own values and move pos
        // on, which is what allows the properties in any order.
        const TWideString word = text.getWord(pos, &pos);
        if (word.isEmpty()) break;
        switch (lookupName(word, avatarPropertyNames, -1)) {
        case apCategory:
            props.category = text.getQuotedStr(pos);
            break;
        case apDescription:
            props.description = text.getQuotedStr(pos);
            break;
        case apPart: {
            // The nine numbers stand before the quoted part name, so they must be read first.
            props.orientation = readOrientation(text, pos);
            const int kind = props.orientation.getOriKind();
            // An impure rotation only earns a warning; the matrix is kept and the line can still
            // become active.
            if (kind != 0 && log && logAdmits(logLevelWarning)) {
                logMsg(log, logLevelWarning,
                       "Avatar part rotation is not pure (%s), parts rendered with it might have unexpected "
                       "glitches.",
                       TMatrix::oriKindTexts[kind]);
            }
            props.part = text.getQuotedStr(pos);
            break;
        }
        default:
            if (log && logAdmits(logLevelWarning)) {
                logMsg(log, logLevelWarning,
                       "Unknown avatar property \"%s\", will not parse remainder of line and it will be used "
                       "read-only. Depending on the order of properties this might invalidate the whole line.",
                       word.toUTF8().c_str());
            }
            unknownParams = true;
            // Takes the whole text, not just the remainder, because writeLineText puts it directly
            // behind the keyword. Properties read before the unknown word also stay in props.
            readParams = text;
            readParams.trim();
            // The break below leaves only the switch; the negative position is what ends the loop.
            pos = -1;
            break;
        }
    }
    // The description is optional. An unknown word after a complete CATEGORY and PART still gives
    // an active line, but one that comes before PART leaves the part empty and the line malformed.
    if (!props.category.isEmpty() && !props.part.isEmpty()) {
        state = lsActive;
        return;
    }
    state = lsMalformed;
    // The state is already set, so a missing log costs only the messages. Both may appear for one
    // line.
    if (!log) return;
    if (props.category.isEmpty() && logAdmits(logLevelError)) {
        logMsg(log, logLevelError, "Avatar property category is not set, ignoring line.");
    }
    if (props.part.isEmpty() && logAdmits(logLevelError)) {
        logMsg(log, logLevelError, "Avatar property part is not set, ignoring line.");
    }
}

void TLDAvatarMetaLine::writeLineText(TWideString& out, bool forFile, bool) const
{
    const int keywordId = kwAvatar;
    if (unknownParams) {
        // Read-only: what this version could not read is written back as read.
        writeMetaLine(out, &keywordId, 1, readParams);
        return;
    }
    TWideString params("CATEGORY ");
    params += TWideString::quoted(props.category);
    // An empty description is left out with its keyword, and parsing then yields an empty one
    // again.
    if (!props.description.isEmpty()) {
        params += TWideString(" DESCRIPTION ");
        params += TWideString::quoted(props.description);
    }
    params += TWideString(" PART ");
    params += matrixToStr(props.orientation, false, true, getDecimalCount(forFile), true, true, false);
    params += L' ';
    params += TWideString::quoted(props.part);
    writeMetaLine(out, &keywordId, 1, params);
}

TLDLine* TLDAvatarMetaLine::createNew(int, TLDFile* newFile, TLDSubFile* newSubFile, int)
{
    return new TLDAvatarMetaLine(newFile, TWideString(), newSubFile);
}

void TLDAvatarMetaLine::writeSourceText(TSourceTextWriter& block, int) const
{
    // Adds a blank and a token, and returns false once the writer refuses either, so that callers
    // can stop.
    auto add = [&block](const TWideString& token, const char* colour) {
        return block.addSpace(1) && block.addText(token, colour);
    };
    if (!block.addText(TWideString("0"), "LDrawHL_lineType") || !add(keywordText(kwAvatar), "LDrawHL_metaKW")) {
        return;
    }
    if (unknownParams) {
        add(readParams, "LDrawHL_metaText");
        return;
    }
    const TWideString orientation = matrixToStr(props.orientation, false, true, getDecimalCount(true), true, true,
                                                false);
    // The && chain serves as a sequence: the first refused token skips all later ones. The
    // description is shown here even when empty, unlike in writeLineText.
    add(TWideString(avatarPropertyNames[apCategory]), "LDrawHL_metaParam") &&
        add(TWideString::quoted(props.category), "LDrawHL_metaValue") &&
        add(TWideString(avatarPropertyNames[apDescription]), "LDrawHL_metaParam") &&
        add(TWideString::quoted(props.description), "LDrawHL_metaValue") &&
        add(TWideString(avatarPropertyNames[apPart]), "LDrawHL_metaParam") && add(orientation, "LDrawHL_ori") &&
        add(TWideString::quoted(props.part), "LDrawHL_metaValue");
}

int TLDAvatarMetaLine::getItemKind() const { return ikAvatar; }

void TLDAvatarMetaLine::getDescription(TWideString& out) const
{
    out = TWideString(unknownParams ? "Avatar meta with unknown parameter(s)." : "Avatar meta.");
}

bool TLDAvatarMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    return runPropsDlg(getItemKind(), this, session);
}

bool TLDAvatarMetaLine::setProps(const TLDAvatarProps& newProps)
{
    // A quoted text still ends at a line break: such a text would split the line.
    if (propertyHasLineBreak(newProps.category) || propertyHasLineBreak(newProps.description) || propertyHasLineBreak(newProps.part)) {
        // The warning depends on the log level, but the refusal does not.
        if (logAdmits(logLevelWarning)) {
            logMsg(nullptr, logLevelWarning, "Avatar properties refused: a text contains a line break.");
        }
        // Nothing has been stored yet, so a refused record leaves the old properties and the
        // changed mark alone.
        return false;
    }
    props = newProps;
    // Trims the line's own copy, as newProps is constant; the part name is kept exactly as given.
    props.category.trim();
    props.description.trim();
    markChanged();
    return true;
}
