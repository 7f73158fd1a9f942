#include "app/shell/layout_text.h"

#include <cwctype>
#include <string>

#include "app/gl/gl_win.h"
#include "app/shell/layout_node.h"

const char* const layoutWinNames[lwkCount] = {"", "editArea", "partBin", "colBin", "srcWin"};
const char* const defaultMainLayout = "[ver 275 [hor 250 [colBin] [partBin]] [editArea]]";

namespace {

const wchar_t* const kindWords[] = {L"win", L"hor", L"ver", L"quad"};
constexpr int kindWordCount = 4;
constexpr int notAKind = -1;

bool sameIgnoringCase(const std::wstring& a, const std::wstring& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::towlower(a[i]) != std::towlower(b[i])) return false;
    }
    return true;
}

int kindOfWord(const std::wstring& word)
{
    for (int k = 0; k < kindWordCount; ++k) {
        if (sameIgnoringCase(word, kindWords[k])) return k;
    }
    return notAKind;
}

// Cuts words off a body; a word ends at a blank or at the next bracket.
class TBodyReader {
public:
    explicit TBodyReader(std::wstring body) : text(std::move(body)) {}

    void skipBlanks()
    {
        while (pos < text.size() && std::iswspace(text[pos])) ++pos;
    }

    // The next word; empty at a bracket or at the end.
    std::wstring word()
    {
        skipBlanks();
        const size_t start = pos;
        while (pos < text.size() && !std::iswspace(text[pos]) && text[pos] != L'[' && text[pos] != L']') ++pos;
        return text.substr(start, pos - start);
    }

    // The next word as a number; def when there is none or it is not one.
    int number(int def)
    {
        const std::wstring w = word();
        if (w.empty()) return def;
        try {
            size_t used = 0;
            const int value = std::stoi(w, &used);
            return used == w.size() ? value : def;
        } catch (const std::exception&) {
            return def;
        }
    }

    // A size: its absolute value, and whether it belongs to the first part.
    void size(int& value, bool& firstFixed)
    {
        const int raw = number(0);
        firstFixed = raw >= 0;
        value = raw < 0 ? -raw : raw;
    }

    // The next bracketed part, from its "[" to the matching "]" (or to the
    // end when unmatched); empty when no "[" is left.
    std::wstring bracketed()
    {
        const size_t open = text.find(L'[', pos);
        if (open == std::wstring::npos) {
            pos = text.size();
            return std::wstring();
        }
        int depth = 0;
        size_t i = open;
        for (; i < text.size(); ++i) {
            if (text[i] == L'[') ++depth;
            if (text[i] == L']' && --depth == 0) break;
        }
        const size_t end = i < text.size() ? i + 1 : text.size();
        pos = end;
        return text.substr(open, end - open);
    }

private:
    std::wstring text;
    size_t pos = 0;
};

// The text between the first "[" and the last "]", trimmed; false without both.
bool bodyOf(const std::wstring& text, std::wstring& body)
{
    const size_t open = text.find(L'[');
    const size_t close = text.rfind(L']');
    if (open == std::wstring::npos || close == std::wstring::npos || close < open) return false;
    body = text.substr(open + 1, close - open - 1);
    TWideString trimmed(body);
    trimmed.trim();
    body = trimmed.text;
    return true;
}

void readLeaf(TLayoutNode& node, const std::wstring& word, TBodyReader& reader, bool readNames,
              TLayoutNode** editNodeOut)
{
    if (!readNames) return;
    if (editNodeOut && !*editNodeOut && sameIgnoringCase(word, L"editArea")) {
        *editNodeOut = &node;
        return;
    }
    node.leafName = TWideString(word);
    node.leafIndex = reader.number(-1);
}

void readNode(TLayoutNode& node, const std::wstring& text, bool allowQuad, bool readNames,
              TLayoutNode** editNodeOut)
{
    node.clear();
    node.rect = TRect();
    node.sizeA = node.sizeB = 0;
    node.firstFixedA = node.firstFixedB = true;
    node.kind = lkWin;
    std::wstring body;
    if (!bodyOf(text, body)) return;
    TBodyReader reader(body);
    const std::wstring word = reader.word();
    const int kind = kindOfWord(word);
    if (kind == notAKind || kind == lkWin || (kind == lkQuad && !allowQuad)) {
        if (kind == lkQuad) {
            // Only the edit area splits four ways; elsewhere the word is kept.
            if (readNames) node.leafName = TWideString(word);
            return;
        }
        readLeaf(node, word, reader, readNames, editNodeOut);
        return;
    }
    node.kind = kind;
    if (kind == lkVer || kind == lkQuad) reader.size(node.sizeA, node.firstFixedA);
    if (kind == lkHor || kind == lkQuad) reader.size(node.sizeB, node.firstFixedB);
    for (int i = 0; i < node.requiredChildren(); ++i) {
        node.children.push_back(std::make_unique<TLayoutNode>(&node));
        const std::wstring part = reader.bracketed();
        if (!part.empty()) readNode(*node.children.back(), part, allowQuad, readNames, editNodeOut);
    }
}

// A tree without an edit area gets one: the root itself when it is a leaf,
// else a new right column beside the old content.
void wrapWithEditArea(TLayoutNode& root, TLayoutNode** editNodeOut)
{
    if (root.children.empty()) {
        root.clear();
        *editNodeOut = &root;
        return;
    }
    auto content = std::make_unique<TLayoutNode>(&root);
    content->takeOver(root, true);
    auto editArea = std::make_unique<TLayoutNode>(&root);
    *editNodeOut = editArea.get();
    root.clear();
    root.kind = lkVer;
    root.sizeA = root.sizeB = 0;
    root.firstFixedA = root.firstFixedB = true;
    root.children.push_back(std::move(content));
    root.children.push_back(std::move(editArea));
}

void appendSize(std::wstring& out, int size, bool firstFixed)
{
    out += L' ';
    out += std::to_wstring(firstFixed ? size : -size);
}

std::wstring leafWord(const TLayoutNode& node, bool mainMode)
{
    if (!mainMode) return L"win";
    std::wstring word;
    int index = node.leafIndex;
    const int kind = node.window ? node.window->getWinKind() : lwkNone;
    // A window the layout made for a known name writes that name; any other
    // leaf keeps the word it was read from.
    if (node.window && node.window != node.ownedWindow.get() && kind > lwkNone && kind < lwkCount) {
        word = TWideString(layoutWinNames[kind]).text;
        index = node.window->persistentIndex;
    } else {
        word = node.leafName.isEmpty() ? std::wstring(L"win") : node.leafName.text;
    }
    if (index >= 0) word += L' ' + std::to_wstring(index);
    return word;
}

void writeNode(const TLayoutNode& node, bool mainMode, const TLayoutNode* editNode, std::wstring& out)
{
    if (mainMode && &node == editNode) {
        out += L"[editArea]";
        return;
    }
    out += L'[';
    if (node.isLeaf()) {
        out += leafWord(node, mainMode);
    } else {
        out += kindWords[node.kind];
    }
    if (node.kind == lkVer || node.kind == lkQuad) appendSize(out, node.sizeA, node.firstFixedA);
    if (node.kind == lkHor || node.kind == lkQuad) appendSize(out, node.sizeB, node.firstFixedB);
    for (const auto& child : node.children) {
        out += L' ';
        writeNode(*child, mainMode, editNode, out);
    }
    out += L']';
}

}  // namespace

int layoutWinKindOf(const TWideString& name)
{
    for (int kind = lwkEditArea; kind < lwkCount; ++kind) {
        if (sameIgnoringCase(name.text, TWideString(layoutWinNames[kind]).text)) return kind;
    }
    return lwkNone;
}

void parseLayout(TLayoutNode& node, const TWideString& text, bool allowQuad, bool readNames,
                 TLayoutNode** editNodeOut, bool isRoot)
{
    readNode(node, text.text, allowQuad, readNames, editNodeOut);
    if (isRoot && editNodeOut && !*editNodeOut) wrapWithEditArea(node, editNodeOut);
}

TWideString writeLayout(const TLayoutNode& node, bool mainMode, const TLayoutNode* editNode)
{
    std::wstring out;
    writeNode(node, mainMode, editNode, out);
    return TWideString(out);
}
