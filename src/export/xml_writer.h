#pragma once
// TXmlWriter: an XML document built line by line in memory, one blank of
// indentation per open element, written to its file in one piece at the end.
// It holds no tree: the caller nests the elements and the writer checks that
// every close matches the open element. Whatever it cannot write as valid
// XML (a name that is no XML name, a close that matches nothing, a number
// that is not finite, an element left open, a second top-level element) it
// refuses: the first refusal is
// kept as the writer's fault, and a faulted document is never saved.
#include <vector>

#include "base/wide_string.h"
#include "base/wide_string_list.h"

class TXmlWriter {
public:
    // The XML declaration of a UTF-8 document, at depth 0.
    void addDeclaration();
    // The root element's opening line at depth 0. Its children start at depth
    // 0 as well, and its closeTag stands at depth 0.
    void openRoot(const TWideString& name, const TWideString& attrs);
    // Appends the current indentation and the text as one line, as given
    // (markup of the caller's own).
    void addLine(const TWideString& text);
    void openTag(const TWideString& name, bool selfClosing = false);
    void openTagAttrs(const TWideString& name, const TWideString& attrs, bool selfClosing = false);
    // Closes the innermost open element, which must have this name; the
    // closing line stands at the depth of its opening line.
    void closeTag(const TWideString& name);
    // Three lines: the opening tag, the text one level deeper, the closing
    // tag. The text is escaped as attribute values are, so that a name such
    // as an author's "Smith & Sons" keeps the document well-formed.
    void addTextElement(const TWideString& name, const TWideString& text);
    void addTextElementAttrs(const TWideString& name, const TWideString& attrs, const TWideString& text);
    // The element on one line, its text escaped, for the values whose type
    // keeps the blanks and line ends around them (dates, enumerations and
    // the number lists many readers take).
    void addLineElement(const TWideString& name, const TWideString& attrs, const TWideString& text);
    // A comment: "<!-- " and the title, each line one level deeper, "-->".
    void addComment(const TWideString& title, const TWideStringList& text);

    // Attribute lists: name="value" pairs separated by one blank, the value
    // escaped. A name that is no XML name, or a number that is not finite,
    // is refused and faults the writer.
    void addAttr(TWideString& attrs, const TWideString& name, const TWideString& value);
    void addAttrInt(TWideString& attrs, const TWideString& name, int value);
    // A whole number without a decimal point, any other with fifteen
    // fraction digits; never "-0".
    void addAttrDouble(TWideString& attrs, const TWideString& name, double value);

    // The five markup characters as character references (the ampersand
    // first, so the inserted references are not escaped again), tab, line
    // feed and carriage return as references too so that a reader keeps them,
    // and every character XML cannot hold at all as U+FFFD.
    static TWideString xmlEscape(const TWideString& text);
    // Text a comment can hold: no "--" (dash, blank, dash instead) and no
    // character XML cannot hold.
    static TWideString xmlCommentText(const TWideString& text);
    // Whether the text is an XML name (letters of ASCII and beyond, digits,
    // '_', '-', '.', ':'; not starting with a digit, '-' or '.').
    static bool isXmlName(const TWideString& name);

    int depth() const { return static_cast<int>(indent.text.size()); }
    const TWideStringList& lines() const { return xmlLines; }
    // Empty while everything could be written.
    const TWideString& fault() const { return firstFault; }
    // Writes the lines as UTF-8, each followed by a line feed, through a
    // temporary file renamed over the old one. False, with nothing written,
    // when the writer is faulted or an element is still open.
    bool save(const TWideString& fileName);

private:
    void refuse(const TWideString& reason);
    bool checkName(const TWideString& name);
    // A document has one element at its top level, the root.
    void countTopLevel(const TWideString& name);
    void raise(const TWideString& name);

    TWideString indent;
    TWideStringList xmlLines;
    // Names of the open elements, the root (when there is one) first.
    std::vector<TWideString> openNames;
    bool rootOpen = false;
    int topLevelElements = 0;
    TWideString firstFault;
};
