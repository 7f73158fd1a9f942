/*
 * Builds an XML document as a list of indented lines while a stack of open names tracks the
 * nesting. Opening calls check the name, write the line and push; closing calls compare with the
 * top of the stack, pop and write. A refusal does not stop the building: lines are still added,
 * and save is where the recorded fault takes effect.
 */
#include "export/xml_writer.h"

#include <cmath>

namespace {

constexpr wchar_t xmlReplacementChar = 0xFFFD;
constexpr int xmlFractionDigits = 15;
// Beyond this a double holds no fraction, and the shortest text of a whole
// number would switch to exponent form.
constexpr double xmlWholeLimit = 9007199254740992.0;

// The characters XML 1.0 can hold at all.
bool isXmlChar(wchar_t c)
{
    // Where wchar_t is signed, a negative value becomes a large number here and falls outside all
    // the ranges.
    const auto u = static_cast<uint32_t>(c);
    return u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF) || (u >= 0xE000 && u <= 0xFFFD) ||
           (u >= 0x10000 && u <= 0x10FFFF);
}

bool isNameStart(wchar_t c)
{
    const auto u = static_cast<uint32_t>(c);
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_' || c == L':' ||
           (u >= 0xC0 && u <= 0xD6) || (u >= 0xD8 && u <= 0xF6) || (u >= 0xF8 && u <= 0x2FF) ||
           (u >= 0x370 && u <= 0x37D) || (u >= 0x37F && u <= 0x1FFF) || (u >= 0x200C && u <= 0x200D) ||
           (u >= 0x2070 && u <= 0x218F) || (u >= 0x2C00 && u <= 0x2FEF) || (u >= 0x3001 && u <= 0xD7FF) ||
           (u >= 0xF900 && u <= 0xFDCF) || (u >= 0xFDF0 && u <= 0xFFFD) || (u >= 0x10000 && u <= 0xEFFFF);
}

bool isNameChar(wchar_t c)
{
    const auto u = static_cast<uint32_t>(c);
    // Digits, dash and dot may follow the first character but not lead: d3 is a name, 3d is not.
    return isNameStart(c) || (c >= L'0' && c <= L'9') || c == L'-' || c == L'.' || u == 0xB7 ||
           (u >= 0x300 && u <= 0x36F) || (u >= 0x203F && u <= 0x2040);
}

// Null means that the character has no reference and is written as itself or replaced.
const wchar_t* xmlCharacterReference(wchar_t c)
{
    switch (c) {
    case L'&': return L"&#38;";
    case L'"': return L"&#34;";
    case L'\'': return L"&#39;";
    case L'<': return L"&#60;";
    case L'>': return L"&#62;";
    case L'\t': return L"&#9;";
    case L'\n': return L"&#10;";
    case L'\r': return L"&#13;";
    default: return nullptr;
    }
}

TWideString xmlQuotedName(const TWideString& name) { return TWideString(L"\"") + name + TWideString(L"\""); }

}  // namespace

void TXmlWriter::addDeclaration() { xmlLines.add(TWideString(L"<?xml version=\"1.0\" encoding=\"utf-8\"?>")); }

void TXmlWriter::openRoot(const TWideString& name, const TWideString& attrs)
{
    if (!openNames.empty())
        refuse(TWideString(L"the root element ") + xmlQuotedName(name) + TWideString(L" opens inside another element"));
    // Has to run before the name is pushed, because only an empty stack marks an element as top
    // level.
    countTopLevel(name);
    checkName(name);
    TWideString line = TWideString(L"<") + name;
    if (!attrs.isEmpty()) line += TWideString(L" ") + attrs;
    addLine(line + TWideString(L">"));
    if (openNames.empty()) rootOpen = true;
    // Pushed directly and not through raise, which would also indent the children by one blank.
    openNames.push_back(name);
}

void TXmlWriter::addLine(const TWideString& text) { xmlLines.add(indent + text); }

void TXmlWriter::openTag(const TWideString& name, bool selfClosing) { openTagAttrs(name, TWideString(), selfClosing); }

void TXmlWriter::openTagAttrs(const TWideString& name, const TWideString& attrs, bool selfClosing)
{
    countTopLevel(name);
    checkName(name);
    TWideString line = TWideString(L"<") + name;
    if (!attrs.isEmpty()) line += TWideString(L" ") + attrs;
    line += TWideString(selfClosing ? L"/>" : L">");
    addLine(line);
    // The indentation grows only after the line is added, so the opening tag stands at its
    // parent's depth. A self-closing element is never pushed and takes no closeTag.
    if (!selfClosing) raise(name);
}

void TXmlWriter::closeTag(const TWideString& name)
{
    if (openNames.empty()) {
        refuse(TWideString(L"the closing tag of ") + xmlQuotedName(name) + TWideString(L" closes no open element"));
    } else {
        // A wrong name is recorded as a fault, yet the innermost element is still popped, so the
        // stack shrinks by one with each close.
        if (!(openNames.back() == name))
            refuse(TWideString(L"the closing tag of ") + xmlQuotedName(name) +
                   TWideString(L" meets the open element ") + xmlQuotedName(openNames.back()));
        openNames.pop_back();
        // Must come before the indentation is worked out: with an empty stack and rootOpen still
        // true, the unsigned subtraction below would wrap around.
        if (openNames.empty()) rootOpen = false;
    }
    // Recomputed from the stack, with the root not counted. With a root, a and b open, closing b
    // leaves two names and so one blank, the depth at which b was opened.
    indent.text.assign(openNames.size() - (rootOpen ? 1 : 0), L' ');
    addLine(TWideString(L"</") + name + TWideString(L">"));
}

void TXmlWriter::addTextElement(const TWideString& name, const TWideString& text)
{
    addTextElementAttrs(name, TWideString(), text);
}

void TXmlWriter::addTextElementAttrs(const TWideString& name, const TWideString& attrs, const TWideString& text)
{
    openTagAttrs(name, attrs);
    addLine(xmlEscape(text));
    closeTag(name);
}

void TXmlWriter::addLineElement(const TWideString& name, const TWideString& attrs, const TWideString& text)
{
    // The element opens and closes on one line, so it never enters the stack; the top-level count
    // and the name check have to be made here.
    countTopLevel(name);
    checkName(name);
    TWideString line = TWideString(L"<") + name;
    if (!attrs.isEmpty()) line += TWideString(L" ") + attrs;
    addLine(line + TWideString(L">") + xmlEscape(text) + TWideString(L"</") + name + TWideString(L">"));
}

void TXmlWriter::addComment(const TWideString& title, const TWideStringList& text)
{
    addLine(TWideString(L"<!-- ") + xmlCommentText(title));
    indent += L' ';
    for (int i = 0; i < text.count(); ++i) addLine(xmlCommentText(text[i]));
    indent.delLast(1);
    // On a line of its own, so that a last text line ending in a dash does not run into the end
    // mark and form a double dash.
    addLine(TWideString(L"-->"));
}

void TXmlWriter::addAttr(TWideString& attrs, const TWideString& name, const TWideString& value)
{
    checkName(name);
    if (!attrs.isEmpty()) attrs += L' ';
    attrs += name;
    attrs += TWideString(L"=\"") + xmlEscape(value);
    attrs += L'"';
}

void TXmlWriter::addAttrInt(TWideString& attrs, const TWideString& name, int value)
{
    addAttr(attrs, name, TWideString(value));
}

void TXmlWriter::addAttrDouble(TWideString& attrs, const TWideString& name, double value)
{
    if (!std::isfinite(value)) {
        // The fault already keeps the document from being saved; the 0 only keeps the attribute
        // list complete for the calls that follow.
        refuse(TWideString(L"the attribute ") + xmlQuotedName(name) + TWideString(L" is no finite number"));
        addAttr(attrs, name, TWideString(L"0"));
        return;
    }
    // The limit also keeps the cast to a 64-bit integer in range. 2.0 is written as 2, and -0.0
    // equals its truncated value and becomes the integer 0, which loses the sign.
    if (std::fabs(value) < xmlWholeLimit && value == std::trunc(value)) {
        addAttr(attrs, name, TWideString(static_cast<int64_t>(value)));
        return;
    }
    addAttr(attrs, name, TWideString(value, std::fabs(value) < xmlWholeLimit ? xmlFractionDigits : 0, true, false));
}

TWideString TXmlWriter::xmlEscape(const TWideString& text)
{
    TWideString out;
    out.text.reserve(text.text.size());
    for (wchar_t c : text.text) {
        // The reference is looked up first because tab, line feed and carriage return are valid
        // XML characters and would otherwise go out raw.
        if (const wchar_t* reference = xmlCharacterReference(c)) out.text += reference;
        else out.text += isXmlChar(c) ? c : xmlReplacementChar;
    }
    return out;
}

TWideString TXmlWriter::xmlCommentText(const TWideString& text)
{
    TWideString out;
    out.text.reserve(text.text.size());
    for (wchar_t c : text.text) {
        // Compares with the output and not the input, so longer rows are split as well: three
        // dashes become dash, blank, dash, blank, dash.
        if (c == L'-' && !out.text.empty() && out.text.back() == L'-') out.text += L' ';
        out.text += isXmlChar(c) ? c : xmlReplacementChar;
    }
    return out;
}

bool TXmlWriter::isXmlName(const TWideString& name)
{
    // The test for an empty name must come first, as name[0] needs a character.
    if (name.isEmpty() || !isNameStart(name[0])) return false;
    for (wchar_t c : name.text) {
        if (!isNameChar(c)) return false;
    }
    return true;
}

bool TXmlWriter::save(const TWideString& fileName)
{
    // Call this only after the last closeTag: an early call records a fault, and closing the
    // element afterwards does not clear it.
    if (!openNames.empty()) refuse(TWideString(L"the element ") + xmlQuotedName(openNames.back()) +
                                   TWideString(L" is not closed"));
    return firstFault.isEmpty() && xmlLines.saveToFile(fileName);
}

void TXmlWriter::refuse(const TWideString& reason)
{
    if (firstFault.isEmpty()) firstFault = reason;
}

bool TXmlWriter::checkName(const TWideString& name)
{
    if (isXmlName(name)) return true;
    refuse(xmlQuotedName(name) + TWideString(L" is no XML name"));
    return false;
}

void TXmlWriter::countTopLevel(const TWideString& name)
{
    // The counter moves only while no element is open, so nested elements are not counted. The
    // second one at the top level is refused, whether it came from openRoot, openTagAttrs or
    // addLineElement.
    if (openNames.empty() && ++topLevelElements > 1)
        refuse(TWideString(L"the element ") + xmlQuotedName(name) + TWideString(L" stands beside the document's root"));
}

void TXmlWriter::raise(const TWideString& name)
{
    openNames.push_back(name);
    indent += L' ';
}
