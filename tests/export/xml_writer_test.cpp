// The XML writer: indentation follows the nesting, attribute values and
// comments come out as a real XML parser reads them back, numbers take their
// fixed forms, and whatever would make the document invalid is refused
// rather than written.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <filesystem>
#include <string>
#include <vector>

#include "export/xml_writer.h"
#include "support/byte_files.h"
#include "support/test_data.h"

namespace {

// Builds small documents with a TXmlWriter and checks them twice: line by line against the exact
// text, and, where escaping or structure matters, by handing the joined lines to libxml2 and
// reading the values back. Attributes are gathered in a string of their own first and then passed
// to the call that opens the element. The refusal and save tests work on files in a temporary
// directory instead, because a fault has to keep the file from being written at all.
std::vector<std::string> linesOf(const TXmlWriter& writer)
{
    std::vector<std::string> out;
    for (int i = 0; i < writer.lines().count(); ++i) out.push_back(writer.lines()[i].toUTF8());
    return out;
}

// Ends each line with a line feed, the last one included, so that the parser sees the indentation
// and line breaks as they would stand in a file.
std::string textOf(const TXmlWriter& writer)
{
    std::string out;
    for (const std::string& line : linesOf(writer)) out += line + "\n";
    return out;
}

// The document as libxml2 reads it; null when it is not well-formed.
xmlDocPtr parsed(const std::string& text)
{
    // The caller owns the document and has to release it with xmlFreeDoc. The options forbid
    // network access and keep libxml2 from printing messages, so a bad document shows only as
    // null; the name mem.xml merely labels the buffer.
    return xmlReadMemory(text.data(), static_cast<int>(text.size()), "mem.xml", nullptr,
                         XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
}

std::string attributeRead(xmlNodePtr node, const char* name)
{
    // xmlGetProp returns a newly allocated copy, which is why the text goes into a std::string
    // before xmlFree. A missing attribute gives null and reads here as an empty string.
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    std::string out = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return out;
}

TEST(XmlWriter, NestedElementsIndentByDepthAndCloseAtTheirOpeningDepth)
{
    TXmlWriter writer;
    writer.openTag(L"outer");
    writer.openTag(L"inner");
    writer.addLine(L"1 2 3");
    writer.closeTag(L"inner");
    // With true the element closes itself on its one line and leaves the depth alone, so the value
    // element after it stands at the same indentation and no closeTag may follow for it.
    writer.openTag(L"empty", true);
    writer.addTextElement(L"value", L"7");
    writer.closeTag(L"outer");
    EXPECT_EQ(linesOf(writer), (std::vector<std::string>{"<outer>", " <inner>", "  1 2 3", " </inner>",
                                                         " <empty/>", " <value>", "  7", " </value>",
                                                         "</outer>"}));
    EXPECT_EQ(writer.depth(), 0);
    EXPECT_TRUE(writer.fault().isEmpty()) << writer.fault().toUTF8();
}

TEST(XmlWriter, TheRootsChildrenStandAtDepthZeroAndTheDocumentParses)
{
    TXmlWriter writer;
    writer.addDeclaration();
    TWideString attrs;
    writer.addAttr(attrs, L"xmlns", L"urn:example");
    writer.addAttr(attrs, L"version", L"1.4.1");
    // The root does not add to the indentation: child starts at column zero and only its text
    // moves in by one blank. The root still needs its closeTag like other elements.
    writer.openRoot(L"root", attrs);
    writer.addTextElement(L"child", L"text");
    writer.closeTag(L"root");
    EXPECT_EQ(linesOf(writer), (std::vector<std::string>{"<?xml version=\"1.0\" encoding=\"utf-8\"?>",
                                                         "<root xmlns=\"urn:example\" version=\"1.4.1\">",
                                                         "<child>", " text", "</child>", "</root>"}));
    xmlDocPtr doc = parsed(textOf(writer));
    ASSERT_NE(doc, nullptr);
    xmlFreeDoc(doc);
}

TEST(XmlWriter, AttributeValuesReadBackAsGiven)
{
    // Some of the byte strings are split in two, as in \x9F followed by a separate literal
    // starting with e. A hex escape takes in as many hex digits as follow, so an unsplit literal
    // would swallow the e.
    const struct {
        std::wstring value;
        std::string written;   // between the quotes
        std::string readBack;  // as a parser gives it, UTF-8
    } cases[] = {
        {L"a&b\"c'd<e>f", "a&#38;b&#34;c&#39;d&#60;e&#62;f", "a&b\"c'd<e>f"},
        {L"&#38;", "&#38;#38;", "&#38;"},
        {L"two\tlines\nhere\r", "two&#9;lines&#10;here&#13;", "two\tlines\nhere\r"},
        {L"bell\x07 and nul\x01", "bell\xEF\xBF\xBD and nul\xEF\xBF\xBD", "bell\xEF\xBF\xBD and nul\xEF\xBF\xBD"},
        {L"Stra\u00dfe \u6a02\U0001F600", "Stra\xC3\x9F" "e \xE6\xA8\x82\xF0\x9F\x98\x80",
         "Stra\xC3\x9F" "e \xE6\xA8\x82\xF0\x9F\x98\x80"},
        {L"", "", ""},
    };
    // The text &#38; has its own ampersand escaped, giving &#38;#38;, so it reads back as those
    // five characters and not as a single ampersand. Tab, line feed and carriage return are
    // written as character references because a parser turns such literal characters in attributes
    // into blanks. Control characters that XML 1.0 does not allow, such as \x07, are replaced by
    // U+FFFD, the bytes EF BF BD.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        TXmlWriter writer;
        TWideString attrs;
        writer.addAttr(attrs, L"v", TWideString(c.value));
        writer.openTagAttrs(L"e", attrs, true);
        EXPECT_EQ(linesOf(writer)[0], "<e v=\"" + c.written + "\"/>");
        xmlDocPtr doc = parsed(textOf(writer));
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(attributeRead(xmlDocGetRootElement(doc), "v"), c.readBack);
        xmlFreeDoc(doc);
    }
}

TEST(XmlWriter, ElementTextReadsBackAsGiven)
{
    TXmlWriter writer;
    writer.openTag(L"asset");
    writer.addTextElement(L"author", L"Smith & Sons <toys>");
    writer.addTextElement(L"unit", L"0.0004");
    writer.closeTag(L"asset");
    EXPECT_EQ(linesOf(writer), (std::vector<std::string>{"<asset>", " <author>", "  Smith &#38; Sons &#60;toys&#62;",
                                                         " </author>", " <unit>", "  0.0004", " </unit>",
                                                         "</asset>"}));
    xmlDocPtr doc = parsed(textOf(writer));
    ASSERT_NE(doc, nullptr);
    // The first child of asset is the text node made of the line break and indentation, so the
    // author element is the one after it.
    xmlChar* author = xmlNodeGetContent(xmlDocGetRootElement(doc)->children->next);
    // The blanks around the text belong to the content: addTextElement puts the text on a line of
    // its own at depth two, and the closing tag follows at depth one.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(author)), "\n  Smith & Sons <toys>\n ");
    xmlFree(author);
    xmlFreeDoc(doc);
}

// A value whose type keeps blanks (a date) reads back without any around it.
TEST(XmlWriter, ALineElementHoldsItsTextAloneOnOneLine)
{
    TXmlWriter writer;
    writer.openTag(L"asset");
    TWideString attrs;
    writer.addAttr(attrs, L"sid", L"a\"b");
    writer.addLineElement(L"created", attrs, L"2026-12-28T10:00:00 & <now>");
    writer.closeTag(L"asset");
    EXPECT_EQ(linesOf(writer), (std::vector<std::string>{"<asset>",
                                                         " <created sid=\"a&#34;b\">2026-12-28T10:00:00 &#38; "
                                                         "&#60;now&#62;</created>",
                                                         "</asset>"}));
    xmlDocPtr doc = parsed(textOf(writer));
    ASSERT_NE(doc, nullptr);
    xmlChar* created = xmlNodeGetContent(xmlDocGetRootElement(doc)->children->next);
    // No line break or blank surrounds the value, unlike with addTextElement, because both tags
    // stand on the same line as the text.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(created)), "2026-12-28T10:00:00 & <now>");
    xmlFree(created);
    xmlFreeDoc(doc);
    // A name may not start with a digit. This call comes last, after the good document has been
    // compared and parsed, since it leaves the writer with a fault.
    writer.addLineElement(L"2bad", TWideString(), L"");
    EXPECT_FALSE(writer.fault().isEmpty());
}

TEST(XmlWriter, AttributeListsSeparateByOneBlankAndAnEmptyListAddsNothing)
{
    TXmlWriter writer;
    TWideString attrs;
    // The list is still empty here, and the tags come out as <b> and <a/> with no blank behind the
    // name.
    writer.openTagAttrs(L"b", attrs);
    writer.openTagAttrs(L"a", attrs, true);
    writer.addAttr(attrs, L"id", L"x");
    writer.addAttrInt(attrs, L"count", -12);
    writer.addTextElementAttrs(L"c", attrs, L"0");
    writer.closeTag(L"b");
    EXPECT_EQ(linesOf(writer), (std::vector<std::string>{"<b>", " <a/>", " <c id=\"x\" count=\"-12\">", "  0",
                                                         " </c>", "</b>"}));
    EXPECT_TRUE(writer.fault().isEmpty()) << writer.fault().toUTF8();
}

TEST(XmlWriter, NumbersTakeTheirFixedForms)
{
    // Whole numbers are written without decimals and without an exponent, even 1e17, and negative
    // zero loses its sign. Other numbers get exactly 15 decimals: 1e-20 is not whole, so it
    // becomes a zero with 15 decimals rather than a plain 0.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {2, "2"},
        {0, "0"},
        {-0.0, "0"},
        {-7, "-7"},
        {0.008, "0.008000000000000"},
        {-0.5, "-0.500000000000000"},
        {1.0 / 3.0, "0.333333333333333"},
        {1e-20, "0.000000000000000"},
        {123456.25, "123456.250000000000000"},
        {1e17, "100000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TXmlWriter writer;
        TWideString attrs;
        writer.addAttrDouble(attrs, L"v", c.value);
        EXPECT_EQ(attrs.toUTF8(), std::string("v=\"") + c.text + "\"");
        EXPECT_TRUE(writer.fault().isEmpty());
    }
}

TEST(XmlWriter, CommentsHoldNoDoubleDashAndParse)
{
    // XML allows no two dashes in a row inside a comment, so a blank goes between each
    // neighbouring pair: three dashes become "- - -". Single dashes stay, also at either end of
    // the text.
    const struct {
        std::wstring text;
        std::string written;
    } cases[] = {
        {L"a--b", "a- -b"},
        {L"a---b", "a- - -b"},
        {L"----", "- - - -"},
        {L"-x-", "-x-"},
        {L"bad\x02", "bad\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(TXmlWriter::xmlCommentText(TWideString(c.text)).toUTF8(), c.written);
    }
    TXmlWriter writer;
    writer.openTag(L"doc");
    TWideStringList text;
    text.add(L"by someone--else");
    // A dash at the end of a line does no harm, since addComment puts the closing mark on the next
    // line; directly behind the dash it would make the comment ill-formed.
    text.add(L"ending in a dash -");
    writer.addComment(L"credits", text);
    writer.closeTag(L"doc");
    EXPECT_EQ(linesOf(writer), (std::vector<std::string>{"<doc>", " <!-- credits", "  by someone- -else",
                                                         "  ending in a dash -", " -->", "</doc>"}));
    xmlDocPtr doc = parsed(textOf(writer));
    ASSERT_NE(doc, nullptr);
    xmlFreeDoc(doc);
}

// Each case leaves the writer faulted; the fault names what was refused, and
// the faulted document is not saved.
TEST(XmlWriter, RefusesWhatWouldMakeTheDocumentInvalid)
{
    // The lambdas capture nothing, so they convert to plain function pointers. faultNames holds
    // the refused name with its quotes, so that a short name such as a cannot match a letter
    // elsewhere in the message.
    const struct {
        const char* what;
        void (*write)(TXmlWriter&);
        const char* faultNames;
    } cases[] = {
        {"a close of another element", [](TXmlWriter& w) { w.openTag(L"a"); w.closeTag(L"b"); }, "\"b\""},
        {"a close with nothing open", [](TXmlWriter& w) { w.closeTag(L"a"); }, "\"a\""},
        {"an element left open", [](TXmlWriter& w) { w.openTag(L"a"); w.openTag(L"b"); w.closeTag(L"b"); }, "\"a\""},
        {"a blank in a tag name", [](TXmlWriter& w) { w.openTag(L"a b", true); }, "\"a b\""},
        {"a digit first in a tag name", [](TXmlWriter& w) { w.openTag(L"1a", true); }, "\"1a\""},
        {"an empty tag name", [](TXmlWriter& w) { w.openTag(L"", true); }, "\"\""},
        {"a quote in an attribute name",
         [](TXmlWriter& w) { TWideString a; w.addAttr(a, L"x\"y", L"1"); w.openTagAttrs(L"e", a, true); }, "\"x\"y\""},
        {"an infinite number",
         [](TXmlWriter& w) { TWideString a; w.addAttrDouble(a, L"far", 1.0 / 0.0); w.openTagAttrs(L"e", a, true); },
         "\"far\""},
        {"a number that is none",
         [](TXmlWriter& w) { TWideString a; w.addAttrDouble(a, L"nan", std::nan("")); w.openTagAttrs(L"e", a, true); },
         "\"nan\""},
        {"a second root", [](TXmlWriter& w) { w.openRoot(L"r", L""); w.openRoot(L"s", L""); }, "\"s\""},
        {"an element beside the root",
         [](TXmlWriter& w) { w.openTag(L"a", true); w.openTag(L"b"); w.closeTag(L"b"); }, "\"b\""},
        {"an element after the root's close",
         [](TXmlWriter& w) { w.openRoot(L"r", L""); w.closeTag(L"r"); w.openTag(L"c", true); }, "\"c\""},
    };
    vornik::test::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TXmlWriter writer;
        c.write(writer);
        // The cases share one file name. As each one checks that no file exists afterwards, a file
        // found here can only come from the case at hand.
        const std::filesystem::path file = dir / "refused.xml";
        // The fault is read after saving because an element left open is known to be an error only
        // once the document ends; the single calls of that case are all valid.
        EXPECT_FALSE(writer.save(TWideString(file.string(), true)));
        EXPECT_NE(writer.fault().toUTF8().find(c.faultNames), std::string::npos) << writer.fault().toUTF8();
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

TEST(XmlWriter, TheSavedFileHoldsEveryLineEndedByALineFeed)
{
    vornik::test::TempDir dir;
    const std::filesystem::path file = dir / "doc.xml";
    TXmlWriter writer;
    writer.addDeclaration();
    writer.openRoot(L"r", L"");
    TWideString attrs;
    writer.addAttr(attrs, L"name", L"\u00e9t\u00e9");
    writer.openTagAttrs(L"e", attrs, true);
    writer.closeTag(L"r");
    ASSERT_TRUE(writer.save(TWideString(file.string(), true))) << writer.fault().toUTF8();
    // The comparison is on the file's bytes, so it pins down plain line feeds, also after the last
    // line, and the accented letters as two UTF-8 bytes each.
    EXPECT_EQ(vornik::test::readBytes(file),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<r>\n<e name=\"\xC3\xA9t\xC3\xA9\"/>\n</r>\n");
}

}  // namespace
