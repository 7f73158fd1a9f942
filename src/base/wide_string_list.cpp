/*
 * Keeps text items in one array and, while useObjects is on, an object pointer for each item at
 * the same index of a second array. New items enter through addCore and single items leave through
 * delCore, which change both arrays together. In sorted mode both add and indexOf rely on the
 * binary search of findSorted, which is valid only while the items stand in compareItems order.
 * Loaders pass raw bytes to parseTextChunk, which settles the encoding and hands them to the UTF-8
 * or UTF-16 parser; finished lines go through deliverLine to the virtual loadLine. The parse state
 * outlives each chunk, so a line, a byte order mark or a CR LF pair may be cut anywhere.
 */
#include "base/wide_string_list.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "base/replace_file.h"
#include "base/quick_sort.h"
#include "base/utf8_decoder.h"

TWideStringList::TWideStringList(bool sorted, bool useObjects, bool ignoreCase)
    : sorted(sorted), useObjects(useObjects), ignoreCase(ignoreCase)
{
}

TWideStringList::~TWideStringList()
{
    // freeObject of a subclass is gone by now; subclasses that own objects
    // clear the list in their own destructor.
    clear();
}

// In a sorted list the line lands at its place in the order, so the order of the lines in the file
// is lost.
bool TWideStringList::loadLine(const TWideString& line)
{
    add(line);
    return true;
}

// Sorting and binary search share this order. Changing ignoreCase, or whatever an override depends
// on, while sorted is set calls for a new sort before the next search.
int TWideStringList::compareItems(const TWideString& a, const TWideString& b) const
{
    if (&a == &b) {
        return 0;
    }
    return a.compare(b, ignoreCase);
}

void TWideStringList::freeObject(void* object) {}

// Checks against objects.count and not items.count, because clearObjects can leave the object
// array shorter than the item array. A result of -1 from a search can be passed in directly and
// gives null.
void* TWideStringList::getObject(int index) const
{
    if (!useObjects || index < 0 || index >= objects.count) {
        return nullptr;
    }
    return objects[index];
}

// ---------------------------------------------------------------- adding

int TWideStringList::addCore(int index, const TWideString& text, int caseMode, void* object)
{
    // Must come before the item is inserted: setUseObjects sizes the object array to the current
    // item count, and the insert below then adds exactly one entry to each array.
    if (object && !useObjects) {
        setUseObjects(true);
    }
    auto* item = new TWideString(text);
    item->setCase(caseMode);
    // The index returned by the item insert is used for the object too, so both land at the same
    // position.
    index = items.insert(index, item);
    if (useObjects) {
        objects.insert(index, object);
    }
    return index;
}

int TWideStringList::add(const TWideString& text, int caseMode, void* object)
{
    int index = items.count;
    // An empty list skips the search, because findSorted would set the index to -1 there. The
    // index then stays at items.count, which is 0.
    if (sorted && items.count > 0) {
        findSorted(text, index);
    }
    return addCore(index, text, caseMode, object);
}

int TWideStringList::insert(int index, const TWideString& text, int caseMode, void* object)
{
    // A position chosen by the caller may break the order, and a binary search over unordered
    // items would miss entries. From here on searches are linear and add appends.
    sorted = false;
    if (index < 0 || index > items.count) {
        index = items.count;
    }
    return addCore(index, text, caseMode, object);
}

int TWideStringList::addUnique(const TWideString& text, int caseMode, void* object)
{
    const int index = indexOf(text, false);
    return index >= 0 ? index : add(text, caseMode, object);
}

// Object pointers are passed on, not duplicated, so afterwards both lists refer to the same
// objects and at most one of them may release them in freeObject. The other list must not be this
// one, since its count is read again on each pass.
void TWideStringList::addStrings(const TWideStringList& other, int caseMode)
{
    for (int i = 0; i < other.count(); ++i) {
        add(other[i], caseMode, other.getObject(i));
    }
}

void TWideStringList::addUniqueStrings(const TWideStringList& other, int caseMode)
{
    for (int i = 0; i < other.count(); ++i) {
        addUnique(other[i], caseMode, other.getObject(i));
    }
}

int TWideStringList::addWithTime(const TWideString& text, int64_t time)
{
    // The time is stored behind a pointer, so even a time of 0 gives a non-null object and
    // switches useObjects on.
    return add(text, 0, new int64_t(time));
}

int TWideStringList::addWithCurTime(const TWideString& text)
{
    return addWithTime(text, static_cast<int64_t>(std::time(nullptr)));
}

void TWideStringList::assignFrom(const TWideStringList& other, int n, const TWideString& prefix)
{
    clear();
    // Both a negative n and one beyond the other list's end mean all of its items.
    if (n < 0 || n > other.count()) {
        n = other.count();
    }
    for (int i = 0; i < n; ++i) {
        add(prefix.isEmpty() ? other[i] : prefix + other[i], 0, other.getObject(i));
    }
}

bool TWideStringList::setCount(int n, const TWideString& filler, void* object)
{
    const int before = items.count;
    // The second condition ends the loop for a negative n, which empties the list. Items are taken
    // from the end, so no remaining item changes its index.
    while (items.count > n && items.count > 0) {
        delCore(items.count - 1);
    }
    while (items.count < n) {
        // Each added item gets the same object pointer. In a sorted list the filler goes to its
        // place in the order, not to the end.
        add(filler, 0, object);
    }
    return items.count != before;
}

// Copies only texts when choosing by index or by object. With objects in use, a null object
// selects the items that have none; without them, a non-null object matches nothing and the target
// stays unchanged.
void TWideStringList::copyTo(void* object, TWideStringList& target, const TGrowArray<int>* indices) const
{
    if (indices) {
        for (int index : *indices) {
            // Indices out of range are skipped, and an index listed twice adds its item twice.
            if (index >= 0 && index < items.count) {
                target.add(*items[index]);
            }
        }
    } else if (useObjects) {
        for (int i = 0; i < items.count; ++i) {
            if (objects[i] == object) {
                target.add(*items[i]);
            }
        }
    } else if (!object) {
        target.addStrings(*this);
    }
}

// ---------------------------------------------------------------- removing

void TWideStringList::delCore(int index)
{
    delete items[index];
    items.removeAt(index);
    if (useObjects && index < objects.count) {
        // The pointer leaves the array before freeObject runs, so an override that looks at the
        // list already finds it without this item and with both arrays in step.
        void* object = objects[index];
        objects.removeAt(index);
        if (object) {
            freeObject(object);
        }
    }
}

void TWideStringList::del(int index)
{
    if (index >= 0 && index < items.count) {
        delCore(index);
    }
}

void TWideStringList::delByObject(void* object, bool all)
{
    if (!useObjects) {
        return;
    }
    for (int i = 0; i < items.count;) {
        if (objects[i] != object) {
            ++i;
            continue;
        }
        // The next item slides into position i, so i is not advanced after a removal; otherwise
        // the second of two neighbouring matches would be skipped.
        delCore(i);
        if (!all) {
            return;
        }
    }
}

void TWideStringList::delStrings(const TWideStringList& other)
{
    for (int i = 0; i < other.count(); ++i) {
        // The search starts again after each removal, so every duplicate of the text goes, not
        // just the first.
        for (int index = indexOf(other[i], false); index >= 0; index = indexOf(other[i], false)) {
            delCore(index);
        }
    }
}

void TWideStringList::delEmptyTail()
{
    while (items.count > 0) {
        // Trims a copy: an item of only white space counts as empty, while the item that ends the
        // loop keeps its own spaces.
        TWideString last = *items[items.count - 1];
        last.trim();
        if (!last.isEmpty()) {
            return;
        }
        delCore(items.count - 1);
    }
}

void TWideStringList::clear()
{
    // Items are deleted directly instead of through delCore, which would shift the rest of the
    // array for each one.
    for (TWideString* item : items) {
        delete item;
    }
    items.count = 0;
    clearObjects();
}

void TWideStringList::reserve(int count)
{
    if (count > items.capacity) items.setCapacity(count);
    if (useObjects && count > objects.capacity) objects.setCapacity(count);
}

// Releases the objects but leaves useObjects on. Callers here either have removed the items
// already (clear) or switch useObjects off right after (setUseObjects).
void TWideStringList::clearObjects()
{
    if (useObjects) {
        for (void* object : objects) {
            if (object) {
                freeObject(object);
            }
        }
    }
    objects.count = 0;
}

void TWideStringList::setUseObjects(bool on)
{
    if (on == useObjects) {
        return;
    }
    if (on) {
        // The count is written directly below, so the room has to exist first. Items already in
        // the list start with a null object.
        objects.ensureCapacity(items.count);
        objects.count = items.count;
        objects.fill(nullptr, 0);
        useObjects = true;
    } else {
        // The objects are released while useObjects is still true, because clearObjects calls
        // freeObject only then.
        clearObjects();
        useObjects = false;
    }
}

// ---------------------------------------------------------------- searching

int TWideStringList::indexOf(const TWideString& text, bool ic) const
{
    if (sorted) {
        int position;
        return findSorted(text, position) ? position : -1;
    }
    for (int i = 0; i < items.count; ++i) {
        if (items[i]->compare(text, ic) == 0) {
            return i;
        }
    }
    return -1;
}

// Finds the lower bound. For the items a, c, c, e and the text c, middle 2 is equal and high
// becomes 2, middle 1 is equal and high becomes 1, then middle 0 is lower and low becomes 1:
// position 1, the first c. A text above all items gives position count, which add uses to append.
bool TWideStringList::findSorted(const TWideString& text, int& position) const
{
    position = -1;
    if (!sorted || items.count <= 0) {
        return false;
    }
    int low = 0;
    int high = items.count;
    bool found = false;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const int order = compareItems(*items[middle], text);
        if (order < 0) {
            low = middle + 1;
        } else {
            // An equal item does not end the search, as an earlier equal one may exist; the flag
            // remembers that one was met.
            found = found || order == 0;
            high = middle;
        }
    }
    position = low;
    return found;
}

int TWideStringList::indexOfWithObject(const TWideString& text, void* object, bool ic) const
{
    if (object && !useObjects) {
        return -1;
    }
    // Starts at the first item with the text, since no earlier item can match.
    int index = indexOf(text, ic);
    if (index < 0 || !object) {
        return index;
    }
    // Items with the same text but other objects may stand before the wanted one.
    for (; index < items.count; ++index) {
        const bool sameText = sorted ? compareItems(*items[index], text) == 0 : items[index]->compare(text, ic) == 0;
        if (sameText && objects[index] == object) {
            return index;
        }
        // Equal items are neighbours in a sorted list, so the first different text ends the
        // search. An unsorted list has to be scanned to its end.
        if (sorted && !sameText) {
            return -1;
        }
    }
    return -1;
}

int TWideStringList::indexOfObject(void* object) const
{
    return useObjects ? objects.indexOf(object, 0) : -1;
}

int TWideStringList::indexOfSuffix(const TWideString& suffix) const
{
    for (int i = 0; i < items.count; ++i) {
        if (items[i]->endsWith(suffix)) {
            return i;
        }
    }
    return -1;
}

// Null can mean that the text is not in the list or that its item has no object.
void* TWideStringList::objectOf(const TWideString& text) const
{
    return getObject(indexOf(text, false));
}

bool TWideStringList::sameAs(const TWideStringList& other, bool ic, bool withObjects) const
{
    if (items.count != other.items.count) {
        return false;
    }
    for (int i = 0; i < items.count; ++i) {
        if (items[i]->compare(*other.items[i], ic) != 0) {
            return false;
        }
        // Compares the pointers, not what they point to. Going through getObject makes a list
        // without objects equal to one whose objects are all null.
        if (withObjects && getObject(i) != other.getObject(i)) {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- ordering

void TWideStringList::quickSort(int first, int last)
{
    quickSortRange(
        first, last, [this](int a, int b) { return compareItems(*items[a], *items[b]); },
        [this](int a, int b) { swap(a, b); });
}

// Leaves sorted as it is. On a sorted list the caller must restore the order before the next
// binary search; the same holds for move.
void TWideStringList::swap(int i, int j)
{
    std::swap(items[i], items[j]);
    if (useObjects) {
        std::swap(objects[i], objects[j]);
    }
}

void TWideStringList::move(int from, int to)
{
    items.move(from, to);
    if (useObjects) {
        objects.move(from, to);
    }
}

// Changes the items in place without sorting again, so a sorted list whose order depends on case
// can need a new quickSort afterwards.
void TWideStringList::setCase(int caseMode)
{
    for (TWideString* item : items) {
        item->setCase(caseMode);
    }
}

// ---------------------------------------------------------------- text

void TWideStringList::join(TWideString& out, const TWideString& separator, bool trim, int caseMode) const
{
    // Built apart and moved at the end, so out may also be the separator or an item of this list.
    TWideString result;
    for (int i = 0; i < items.count; ++i) {
        if (i > 0) {
            result += separator;
        }
        TWideString item = *items[i];
        if (trim) {
            item.trim();
        }
        result += item;
    }
    // The case change covers the whole result, separators included, whereas toText changes only
    // the items.
    result.setCase(caseMode);
    out = std::move(result);
}

void TWideStringList::toText(TWideString& out, bool trim, int caseMode, bool keepEmpty, bool append) const
{
    if (!append) {
        out.text.clear();
    }
    // With append the first written item also gets a line feed, even when out is empty. Because
    // the flag falls only when an item is written, skipped empty items leave no stray line feed.
    bool first = !append;
    for (const TWideString* source : items) {
        TWideString item = *source;
        if (trim) {
            item.trim();
        }
        if (item.isEmpty() && !keepEmpty) {
            continue;
        }
        item.setCase(caseMode);
        if (!first) {
            out += L'\n';
        }
        first = false;
        out += item;
    }
}

void TWideStringList::split(const TWideString& text, const TWideString& separator, bool trim, int caseMode,
                            bool keepEmpty, bool append)
{
    if (!append) {
        clear();
    }
    // An empty text gives no item, even with keepEmpty.
    if (text.isEmpty()) {
        return;
    }
    auto addPart = [&](int start, int end) {
        TWideString part = text.subStr(start, end - start);
        if (trim) {
            part.trim();
        }
        if (!part.isEmpty() || keepEmpty) {
            add(part, caseMode);
        }
    };
    // For a,,b cut at the comma the parts are 0 to 1, 2 to 2 and 3 to 4: a, an empty part and b.
    // The empty one is added only with keepEmpty. An empty separator skips the search, which would
    // otherwise never move forward.
    int start = 0;
    if (!separator.isEmpty()) {
        for (int found = text.find(separator, 0); found >= 0; found = text.find(separator, start)) {
            addPart(start, found);
            start = found + separator.length();
        }
    }
    // Also runs when the text ends with a separator, so with keepEmpty a final empty item is
    // added. setText differs here.
    addPart(start, text.length());
}

void TWideStringList::setText(const TWideString& text, bool trim, int caseMode, bool keepEmpty, bool append)
{
    if (!append) {
        clear();
    }
    const int length = text.length();
    auto addLine = [&](int start, int end) {
        TWideString line = text.subStr(start, end - start);
        if (trim) {
            line.trim();
        }
        if (!line.isEmpty() || keepEmpty) {
            add(line, caseMode);
        }
    };
    int start = 0;
    for (int i = 0; i < length; ++i) {
        const wchar_t c = text[i];
        if (c != L'\n' && c != L'\r') {
            continue;
        }
        addLine(start, i);
        // Steps over the LF of a CR LF pair, which would otherwise count as a further, empty line.
        if (c == L'\r' && i + 1 < length && text[i + 1] == L'\n') {
            ++i;
        }
        start = i + 1;
    }
    // A line end at the very end of the text does not open another line: a LF b LF gives two items
    // even with keepEmpty.
    if (start < length) {
        addLine(start, length);
    }
}

bool TWideStringList::commonPrefix(TWideString& out, int minCount, int minLength) const
{
    if (minCount < 1 || minLength < 1) {
        return false;
    }
    if (items.count == 1) {
        if (minCount != 1) {
            return false;
        }
        out = *items[0];
        return true;
    }
    // Lower-case, trimmed copies that remember their item's index.
    TWideStringList copies(false, true, false);
    for (int i = 0; i < items.count; ++i) {
        TWideString copy = *items[i];
        copy.trim();
        if (!copy.isEmpty()) {
            // The index is stored as a number in the pointer, plus 1 so that item 0 differs from
            // null. It is never dereferenced, and freeObject of the base list ignores it.
            copies.add(copy, -1, reinterpret_cast<void*>(static_cast<intptr_t>(i) + 1));
        }
    }
    if (copies.count() < 2) {
        return false;
    }
    // Set only after filling, so the copies were appended and are sorted once. Sorting brings
    // texts with the same beginning next to each other, so one pass over neighbours finds the
    // runs.
    copies.sorted = true;
    copies.quickSort(0, copies.count() - 1);

    int runStart = 0, runCount = 1, runLength = 0;
    int bestCount = 0, bestLength = 0, bestStart = 0;
    // Each copy is compared with the first of the current run. For ab, abcd, abce with minCount 2
    // and minLength 2, k = 1 opens a run of 2 sharing 2 characters, and k = 2 also shares 2, so
    // the run grows to 3 and the prefix is ab.
    for (int k = 1; k < copies.count(); ++k) {
        int shared = 0;
        copies[k].compare(copies[runStart], false, &shared);
        const bool newRun = shared <= 0;
        if (newRun) {
            runStart = k;
            runCount = 1;
            runLength = shared;
        } else if (runLength > 0 && shared >= runLength) {
            ++runCount;
        } else {
            // The shared part got shorter, or the run had only one member so far. The new run
            // consists of the previous copy and this one.
            runStart = k - 1;
            runCount = 2;
            runLength = shared;
        }
        if (newRun || runLength < minLength || runCount < minCount) {
            continue;
        }
        // More members win over a longer prefix; the length decides only between runs of equal
        // size.
        if (runCount > bestCount || (runCount == bestCount && runLength > bestLength)) {
            bestCount = runCount;
            bestLength = runLength;
            bestStart = runStart;
        }
    }
    if (bestCount == 0) {
        return false;
    }
    const int itemIndex = static_cast<int>(reinterpret_cast<intptr_t>(copies.getObject(bestStart)) - 1);
    out = items[itemIndex]->subStr(0, bestLength);
    return true;
}

// ---------------------------------------------------------------- files

namespace {

constexpr char16_t lineFeedUnit = u'\n';
constexpr char16_t carriageReturnUnit = u'\r';
constexpr char16_t replacementUnit = 0xFFFD;
constexpr char16_t highSurrogateFirst = 0xD800;
constexpr char16_t lowSurrogateFirst = 0xDC00;
constexpr char16_t surrogateLast = 0xDFFF;
constexpr wchar_t supplementaryFirst = 0x10000;
constexpr int surrogateBits = 10;
constexpr int bitsPerByte = 8;

struct TByteOrderMark {
    const unsigned char* bytes;
    size_t length;
    int encoding;
};
constexpr unsigned char utf8Bom[] = {0xEF, 0xBB, 0xBF};
constexpr wchar_t byteOrderMarkChar = 0xFEFF;
constexpr unsigned char utf16LEBom[] = {0xFF, 0xFE};
constexpr unsigned char utf16BEBom[] = {0xFE, 0xFF};
// No mark is the beginning of another, so the order of this table does not affect which one is
// found.
constexpr TByteOrderMark byteOrderMarks[] = {{utf8Bom, sizeof utf8Bom, teUTF8},
                                             {utf16LEBom, sizeof utf16LEBom, teUTF16LE},
                                             {utf16BEBom, sizeof utf16BEBom, teUTF16BE}};

// Reads the byte order mark at the start of the stream, if any: the encoding
// (UTF-8 without a mark) and how many bytes the mark took.
int readByteOrderMark(const std::string& start, int& encoding)
{
    for (const TByteOrderMark& mark : byteOrderMarks) {
        if (start.size() >= mark.length && std::memcmp(start.data(), mark.bytes, mark.length) == 0) {
            encoding = mark.encoding;
            return static_cast<int>(mark.length);
        }
    }
    encoding = teUTF8;
    return 0;
}

// Whether the first bytes of a stream may still grow into a byte order mark.
bool mayBeMarkStart(const std::string& start)
{
    for (const TByteOrderMark& mark : byteOrderMarks) {
        if (start.size() < mark.length && std::memcmp(start.data(), mark.bytes, start.size()) == 0) return true;
    }
    return false;
}

bool isHighSurrogate(char16_t unit) { return unit >= highSurrogateFirst && unit < lowSurrogateFirst; }
bool isLowSurrogate(char16_t unit) { return unit >= lowSurrogateFirst && unit <= surrogateLast; }

// The characters of a line of UTF-16 units; a surrogate without its partner
// becomes the replacement character, so no half character reaches the text.
void decodeUTF16(const std::u16string& units, std::wstring& out)
{
    const size_t count = units.size();
    for (size_t i = 0; i < count; ++i) {
        const char16_t unit = units[i];
        if (isHighSurrogate(unit) && i + 1 < count && isLowSurrogate(units[i + 1])) {
            // For the pair D83D DE00 this adds 10000, 3D shifted left by 10 bits (F400) and 200,
            // all hexadecimal, which gives 1F600. It needs a wchar_t wider than 16 bits.
            out += supplementaryFirst + (static_cast<wchar_t>(unit - highSurrogateFirst) << surrogateBits) +
                   static_cast<wchar_t>(units[i + 1] - lowSurrogateFirst);
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            out += static_cast<wchar_t>(replacementUnit);
        } else {
            out += static_cast<wchar_t>(unit);
        }
    }
}

}  // namespace

// Runs for empty lines too. The buffer is emptied before loadLine is called, so the next line
// starts fresh whatever the hook returns.
void TWideStringList::deliverLine(TTextChunkState& state, bool& continueLoading)
{
    TWideString line;
    if (state.encoding == teUTF8) {
        TUTF8Decoder::decode(state.lineBytes.data(), state.lineBytes.size(), line.text);
        state.lineBytes.clear();
    } else {
        decodeUTF16(state.lineUnits, line.text);
        state.lineUnits.clear();
    }
    continueLoading = loadLine(line);
}

void TWideStringList::parseUTF8Chunk(const unsigned char* bytes, int length, TTextChunkState& state,
                                     bool& continueLoading)
{
    // Whole runs up to the next line end at a time: files are read by the
    // thousand, byte by byte would cost more than decoding them. The next LF
    // is looked up once and kept, so lines ended by CR alone cost no rescan.
    const unsigned char* nextLF = nullptr;
    int i = 0;
    while (i < length && continueLoading) {
        // A CR has already delivered its line, so an LF right after it is dropped, even when it
        // opens the next chunk.
        if (state.afterCR) {
            state.afterCR = false;
            if (bytes[i] == '\n') {
                ++i;
                continue;
            }
        }
        // A kept position before the current one has been used up. When no LF is left the chunk's
        // end stands in for it, so the rest is not searched for one again.
        if (!nextLF || nextLF < bytes + i) {
            nextLF = static_cast<const unsigned char*>(std::memchr(bytes + i, '\n', static_cast<size_t>(length - i)));
            if (!nextLF) nextLF = bytes + length;
        }
        const int lfAt = static_cast<int>(nextLF - bytes);
        // Looks for a CR only before the next LF, so end is whichever line end comes first.
        // Searching bytes is enough because in UTF-8 neither value occurs inside a longer
        // sequence.
        const auto* cr = static_cast<const unsigned char*>(std::memchr(bytes + i, '\r', static_cast<size_t>(lfAt - i)));
        const int end = cr ? static_cast<int>(cr - bytes) : lfAt;
        state.lineBytes.append(reinterpret_cast<const char*>(bytes + i), static_cast<size_t>(end - i));
        // No line end in the rest of the chunk: the bytes just appended wait in the state for the
        // next chunk or for the final delivery in parseTextChunk.
        if (end == length) return;
        state.afterCR = bytes[end] == '\r';
        i = end + 1;
        deliverLine(state, continueLoading);
    }
}

void TWideStringList::parseUTF16Chunk(const unsigned char* bytes, int length, TTextChunkState& state,
                                      bool& continueLoading)
{
    const bool bigEndian = state.encoding == teUTF16BE;
    for (int i = 0; i < length && continueLoading; ++i) {
        // A negative oddByte means that no first half is waiting. Keeping the half in the state
        // lets a unit straddle two chunks. Little-endian bytes 41 00 and big-endian bytes 00 41
        // both give the unit 0041.
        if (state.oddByte < 0) {
            state.oddByte = bytes[i];
            continue;
        }
        const auto first = static_cast<unsigned>(state.oddByte);
        const unsigned second = bytes[i];
        state.oddByte = -1;
        const auto unit = static_cast<char16_t>(bigEndian ? (first << bitsPerByte) | second
                                                          : (second << bitsPerByte) | first);
        // Has to be worked out before afterCR is overwritten for the current unit.
        const bool lineFeedOfCR = state.afterCR && unit == lineFeedUnit;
        state.afterCR = unit == carriageReturnUnit;
        if (lineFeedOfCR) continue;
        if (unit == lineFeedUnit || unit == carriageReturnUnit) {
            deliverLine(state, continueLoading);
        } else {
            state.lineUnits += unit;
        }
    }
}

void TWideStringList::parseTextChunk(const unsigned char* bytes, int length, TTextChunkState& state,
                                     bool lastChunk, bool& continueLoading)
{
    if (state.encoding == teUndecided) {
        // The first bytes wait in the line until they are known to be a byte
        // order mark or not, however the stream is cut into chunks.
        state.lineBytes.append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
        if (!lastChunk && mayBeMarkStart(state.lineBytes)) return;
        const std::string start = std::move(state.lineBytes);
        // A moved-from string has no guaranteed content, and anything left in it would end up in
        // the first line.
        state.lineBytes.clear();
        const int markLength = readByteOrderMark(start, state.encoding);
        // Goes only one level deep, since readByteOrderMark has now settled the encoding. With
        // chunks EF BB and BF 61 the first call waits; the second joins them, skips 3 bytes and
        // passes on only 61.
        parseTextChunk(reinterpret_cast<const unsigned char*>(start.data()) + markLength,
                       static_cast<int>(start.size()) - markLength, state, lastChunk, continueLoading);
        return;
    }
    if (state.encoding == teUTF8) {
        parseUTF8Chunk(bytes, length, state, continueLoading);
    } else {
        parseUTF16Chunk(bytes, length, state, continueLoading);
    }
    // After loadLine has asked to stop, the unfinished line is not delivered either.
    if (!lastChunk || !continueLoading) return;
    // A byte short of a whole unit is a damaged end: it shows as the
    // replacement character rather than vanishing.
    if (state.oddByte >= 0) {
        state.lineUnits += replacementUnit;
        state.oddByte = -1;
    }
    // A stream that ends with a line end has nothing waiting here, so it gives no extra empty line
    // at the end.
    if (!state.lineBytes.empty() || !state.lineUnits.empty()) deliverLine(state, continueLoading);
}

// The list is emptied first, so it is also empty when the file cannot be opened. Stopping early
// through loadLine still counts as success.
bool TWideStringList::loadFromFile(const TWideString& fileName)
{
    clear();
    std::FILE* file = std::fopen(fileName.toUTF8().c_str(), "rb");
    if (!file) {
        return false;
    }
    unsigned char chunk[512];
    TTextChunkState state;
    bool continueLoading = true;
    while (continueLoading) {
        const size_t got = std::fread(chunk, 1, sizeof chunk, file);
        // A short read means the end or an error. A file of exactly 512 bytes takes a second read
        // of 0 bytes, whose empty last chunk delivers the unfinished line.
        const bool last = got < sizeof chunk;
        parseTextChunk(chunk, static_cast<int>(got), state, last, continueLoading);
        if (last) {
            break;
        }
    }
    // A read error (a folder opened as a file, a failing disk) is no text.
    const bool readFailed = std::ferror(file) != 0;
    std::fclose(file);
    // Lines read before the error are removed from the list; whatever an overriding loadLine did
    // elsewhere with them is not undone.
    if (readFailed) clear();
    return !readFailed;
}

void TWideStringList::loadFromBuffer(const void* bytes, int length)
{
    clear();
    TTextChunkState state;
    bool continueLoading = true;
    // The whole buffer is the last chunk, so a final line without a line end is delivered as well.
    // A negative length counts as 0.
    parseTextChunk(static_cast<const unsigned char*>(bytes), length > 0 ? length : 0, state, true, continueLoading);
}

bool TWideStringList::saveToFile(const TWideString& fileName, const char* lineEnd) const
{
    // The line end must be a null-terminated string, not a null pointer.
    const size_t lineEndLength = std::strlen(lineEnd);
    // A text whose first character is U+FEFF would lose it when read back,
    // which takes those bytes at the start for a byte order mark: a mark goes
    // before it, and reading takes only the mark.
    const bool markFirst = !isEmpty() && !items[0]->text.empty() && items[0]->text[0] == byteOrderMarkChar;
    // Returning false from the writer reports a failed write. An empty item writes 0 of 0 bytes,
    // which passes the check and leaves just its line end.
    return replaceFileContents(fileName.toUTF8(), [&](std::FILE* file) {
        if (markFirst && std::fwrite(utf8Bom, 1, sizeof utf8Bom, file) != sizeof utf8Bom) return false;
        for (const TWideString* item : items) {
            const std::string bytes = item->toUTF8();
            if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
                std::fwrite(lineEnd, 1, lineEndLength, file) != lineEndLength) {
                return false;
            }
        }
        return true;
    });
}
