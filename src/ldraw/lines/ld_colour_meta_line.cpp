#include "ldraw/lines/ld_colour_meta_line.h"

#include "base/log_file_section.h"
#include "base/logger.h"
#include "base/number_text.h"
#include "base/number_words.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/props_dlg_registry.h"
#include "ldraw/lines/source_text_writer.h"

namespace {

// The edge given to a colour whose line has no EDGE.
constexpr uint32_t defaultEdge = 0x333333;

bool isKeyword(const TWideString& word, int keywordId) { return word.compare(ldKeywords[keywordId], true) == 0; }

// The keyword id of an option word (EDGE to MATERIAL in the keyword table), or
// kwUnknown. Only that run of the table is searched: colour files are read
// with every library load.
int optionKeywordOf(const TWideString& word)
{
    const int found = word.indexIn(ldKeywords + kwEdge, kwMaterial - kwEdge + 1, -1, true);
    return found < 0 ? kwUnknown : kwEdge + found;
}

// The largest alpha and luminance: each is one byte.
constexpr unsigned maxByteValue = 255;

// Reads the number at pos into value, strictly: false when it is missing, not
// wholly a number or beyond 32 bits (value is then left as it was).
bool readNumber(const TWideString& text, int& pos, uint32_t& value)
{
    unsigned read = 0;
    if (readUIntWord(text, pos, read, 0) != nwRead) return false;
    value = read;
    return true;
}

// A byte option (ALPHA, LUMINANCE); false for a number beyond a byte.
bool readByte(const TWideString& text, int& pos, uint8_t& value)
{
    uint32_t read = 0;
    if (!readNumber(text, pos, read) || read > maxByteValue) return false;
    value = static_cast<uint8_t>(read);
    return true;
}

// Reads "KEYWORD number" at pos into value; false when the keyword is not
// there or the number is malformed.
bool readKeywordNumber(const TWideString& text, int& pos, int keywordId, uint32_t& value)
{
    if (!isKeyword(text.getWord(pos, &pos), keywordId)) return false;
    return readNumber(text, pos, value);
}

int materialKindOf(const TWideString& word)
{
    if (isKeyword(word, kwSpeckle)) return cmSpeckle;
    if (isKeyword(word, kwGlitter)) return cmGlitter;
    if (isKeyword(word, kwFabric)) return cmFabric;
    return cmOther;
}

// The number of the line being read, for messages that name it.
int lineNumberFor(const TLogContext* log, const TLDLine& line)
{
    if (const auto* section = dynamic_cast<const TLogFileSection*>(log); section && section->lineNo > 0) {
        return section->lineNo + section->lineOffset;
    }
    return line.subFile && line.index >= 0 ? line.getFileLineIndex() + 1 : 0;
}

bool materialHasLineBreak(const TWideString& text)
{
    return text.findChar(L'\n') >= 0 || text.findChar(L'\r') >= 0;
}

void appendWord(TWideString& out, const TWideString& word)
{
    if (!out.isEmpty()) out += L' ';
    out += word;
}

TWideString colourText(uint32_t colour) { return uintToStr(colour, 3, 6); }

}  // namespace

TLDColourMetaLine::TLDColourMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TLDMetaLine(file, text, subFile, miColour)
{
}

void TLDColourMetaLine::parseLine(TWideString& text, TLogContext* log)
{
    colourDef = TLDrawColourDef();
    hasEdge = false;
    unknownTokens = TWideString();
    malformed = false;
    malformedText = TWideString();
    int pos = 0;
    colourDef.name = text.getWord(0, &pos);
    if (colourDef.name.isEmpty() || !readKeywordNumber(text, pos, kwCode, colourDef.code) ||
        !readKeywordNumber(text, pos, kwValue, colourDef.value) || !readOptions(text, pos, log)) {
        setMalformed(text, log);
        return;
    }
    if (!hasEdge) {
        colourDef.edge = defaultEdge;
        if (log && logAdmits(logLevelWarning)) {
            logMsg(log, logLevelWarning,
                   "Colour meta line is missing its edge information, A calculated edge colour will be used "
                   "instead.");
        }
    }
    state = lsActive;
}

void TLDColourMetaLine::setMalformed(const TWideString& text, TLogContext* log)
{
    malformed = true;
    malformedText = text;
    malformedText.trim();
    state = lsMalformed;
    if (log && logAdmits(logLevelError)) {
        logMsg(log, logLevelError, "Colour metaline is malformed, it has errors or it is not supported.");
    }
}

bool TLDColourMetaLine::readOptions(const TWideString& text, int pos, TLogContext* log)
{
    // EDGE and the options may come in any order; a token this version does
    // not know is kept with the words behind it up to the next known option.
    int next = pos;
    TWideString word = text.getWord(pos, &next);
    while (!word.isEmpty()) {
        pos = next;
        const int keywordId = optionKeywordOf(word);
        switch (keywordId) {
        case kwEdge:
            if (!readNumber(text, pos, colourDef.edge)) return false;
            hasEdge = true;
            break;
        case kwAlpha:
            if (!readByte(text, pos, colourDef.alpha)) return false;
            break;
        case kwLuminance:
            if (!readByte(text, pos, colourDef.luminance)) return false;
            break;
        case kwChrome: case kwPearlescent: case kwRubber: case kwMatteMetallic: case kwMetal:
            colourDef.finish = cfChrome + (keywordId - kwChrome);
            break;
        case kwMaterial:
            // The material's own parameters (VALUE, SIZE ...) run to the end of the line.
            colourDef.finish = cfMaterial;
            colourDef.materialText = text.subStr(pos);
            colourDef.materialText.trim();
            colourDef.materialKind = materialKindOf(colourDef.materialText.getWord());
            return true;
        default:
            if (log && logAdmits(logLevelWarning)) {
                logMsg(log, logLevelWarning, "Colour token \"%s\" on line %i is unknown/unsupported.",
                       word.toUTF8().c_str(), lineNumberFor(log, *this));
            }
            appendWord(unknownTokens, word);
            for (word = text.getWord(pos, &next); !word.isEmpty() && optionKeywordOf(word) == kwUnknown;
                 word = text.getWord(pos, &next)) {
                appendWord(unknownTokens, word);
                pos = next;
            }
            continue;
        }
        word = text.getWord(pos, &next);
    }
    return true;
}

void TLDColourMetaLine::writeLineText(TWideString& out, bool, bool) const
{
    const int keywordId = kwColour;
    if (malformed) {
        // What could not be read is written back as it was.
        writeMetaLine(out, &keywordId, 1, malformedText);
        return;
    }
    TWideString params = colourDef.name;
    params += TWideString(" CODE ");
    params += uintToStr(colourDef.code);
    params += TWideString(" VALUE ");
    params += colourText(colourDef.value);
    params += TWideString(" EDGE ");
    params += colourText(colourDef.edge);
    if (colourDef.alpha != 255) {
        params += TWideString(" ALPHA ");
        params += uintToStr(colourDef.alpha);
    }
    if (colourDef.luminance != 0) {
        params += TWideString(" LUMINANCE ");
        params += uintToStr(colourDef.luminance);
    }
    // Unknown tokens stand before the finish: behind MATERIAL they would read
    // as material parameters.
    if (!unknownTokens.isEmpty()) {
        params += L' ';
        params += unknownTokens;
    }
    if (colourDef.finish >= cfChrome && colourDef.finish <= cfMaterial) {
        params += L' ';
        params += keywordText(kwChrome + colourDef.finish - cfChrome);
    }
    if (!colourDef.materialText.isEmpty()) {
        params += L' ';
        params += colourDef.materialText;
    }
    writeMetaLine(out, &keywordId, 1, params);
}

TLDLine* TLDColourMetaLine::createNew(int, TLDFile* newFile, TLDSubFile* newSubFile, int)
{
    return new TLDColourMetaLine(newFile, TWideString(), newSubFile);
}

void TLDColourMetaLine::writeSourceText(TSourceTextWriter& block, int) const
{
    if (!block.addText(TWideString("0"), "LDrawHL_lineType")) return;
    auto add = [&block](const TWideString& token, const char* colour) {
        return block.addSpace(1) && block.addText(token, colour);
    };
    auto addPair = [&add](const char* keyword, unsigned number) {
        return add(TWideString(keyword), "LDrawHL_metaParam") && add(uintToStr(number), "LDrawHL_metaValue");
    };
    if (!add(keywordText(kwColour), "LDrawHL_metaKW")) return;
    if (malformed) {
        add(malformedText, "LDrawHL_metaText");
        return;
    }
    if (!add(colourDef.name, "LDrawHL_metaValue") || !addPair("CODE", colourDef.code) ||
        !addPair("VALUE", colourDef.value) || !addPair("EDGE", colourDef.edge)) {
        return;
    }
    if (colourDef.alpha != 255 && !addPair("ALPHA", colourDef.alpha)) return;
    if (colourDef.luminance != 0 && !addPair("LUMINANCE", colourDef.luminance)) return;
    if (!unknownTokens.isEmpty() && !add(unknownTokens, "LDrawHL_metaText")) return;
    if (colourDef.finish >= cfChrome && colourDef.finish <= cfMaterial) {
        const TWideString finish = colourDef.finish == cfMaterial ? keywordText(kwMaterial)
                                                                  : TWideString(colourFinishNames[colourDef.finish]);
        if (!add(finish, "LDrawHL_metaValue")) return;
    }
    if (!colourDef.materialText.isEmpty()) add(colourDef.materialText, "LDrawHL_metaText");
}

int TLDColourMetaLine::getItemKind() const { return ikColour; }

void TLDColourMetaLine::getDescription(TWideString& out) const { out = TWideString("Colour definition meta."); }

bool TLDColourMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    return runPropsDlg(getItemKind(), this, session);
}

void TLDColourMetaLine::getColourDef(TLDrawColourDef& out) const { out = colourDef; }

bool TLDColourMetaLine::setColourDef(const TLDrawColourDef& def)
{
    TWideString name = def.name;
    name.trim();
    // The name is one word of the line, and no text may break the line in two.
    if (name.isEmpty() || name.findFirstOf(TWideString(blankChars)) >= 0 || materialHasLineBreak(def.materialText)) {
        if (logAdmits(logLevelWarning)) {
            logMsg(nullptr, logLevelWarning,
                   "Colour definition refused: the name must be one word and no text may contain a line break.");
        }
        return false;
    }
    const bool material = def.finish == cfMaterial;
    colourDef = def;
    colourDef.name = std::move(name);
    colourDef.materialKind = material ? def.materialKind : cmOther;
    colourDef.materialText = material ? def.materialText : TWideString();
    colourDef.materialText.trim();
    malformed = false;
    malformedText = TWideString();
    markChanged();
    return true;
}
