/*
 * Holds settings as two parallel lists, where keys[i] belongs to values[i], so an insertion, move,
 * swap or deletion must be done to both. The typed methods work in two directions: with load set
 * they parse the text getValue finds, otherwise they format the value and mostly pass it to
 * saveValue, which decides whether a default is stored as empty text. Repeated keys are allowed,
 * and lookups use the first. Besides lines, the list can be read from and written to one bracketed
 * text by setText and getText.
 */
#include "base/ini_key_list.h"

#include <cmath>
#include <limits>

#include "base/ini_text_safety.h"
#include "base/length.h"
#include "base/matrix.h"
#include "base/number_text.h"
#include "base/quick_sort.h"
#include "base/rect.h"
#include "base/text_helpers.h"
#include "base/vec3d.h"
#include "base/vec4f.h"

namespace {

// Used for vectors and matrices, whose components may differ slightly from the default after
// calculation or rounding and still count as default. The scalar methods compare exactly.
constexpr double nearTolerance = 1e-4;

const TWideString& boolText(bool value)
{
    // Static, because the function returns references that must outlive the call.
    static const TWideString trueValue(trueText);
    static const TWideString falseValue(falseText);
    return value ? trueValue : falseValue;
}

// Cuts "key=value" at the first "=" into a trimmed key and value; a text
// without "=" is all key.
void splitKeyValue(const TWideString& text, TWideString& key, TWideString& value)
{
    text.splitAt(TWideString("="), key, value, true, true);
}

// The text of a bracketed block from position (behind its "[") to the first
// "]" that is not doubled, or to the end; a doubled "]" is one of the value.
// position moves behind the block.
TWideString readBlock(const std::wstring& text, int& position)
{
    TWideString inner;
    const int length = static_cast<int>(text.size());
    while (position < length) {
        const wchar_t c = text[static_cast<size_t>(position++)];
        if (c != L']') {
            inner.text += c;
        } else if (position < length && text[static_cast<size_t>(position)] == L']') {
            // From position 0, "a=x]]y] [b=1]" gives "a=x]y": the first "]" of the pair is kept
            // and the second skipped, and the single one after "y" ends the block, leaving
            // position at the blank.
            inner.text += c;
            ++position;
        } else {
            break;
        }
    }
    return inner;
}

}  // namespace

TIniKeyList::TIniKeyList(bool skipDefaults) : skipDefaults(skipDefaults) {}

TIniKeyList::TIniKeyList(const TIniKeyList& other) : skipDefaults(other.skipDefaults), writePos(other.writePos)
{
    keys.addStrings(other.keys);
    values.addStrings(other.values);
}

TIniKeyList& TIniKeyList::operator=(const TIniKeyList& other)
{
    if (this != &other) {
        skipDefaults = other.skipDefaults;
        writePos = other.writePos;
        keys.assignFrom(other.keys);
        values.assignFrom(other.values);
    }
    return *this;
}

void TIniKeyList::clear()
{
    keys.clear();
    values.clear();
}

// ---------------------------------------------------------------- core

TWideString TIniKeyList::getValue(const TWideString& key, const TWideString& def, bool ic) const
{
    // The default stands in only for a missing key. A key present with an empty value gives the
    // empty text.
    const int index = keys.indexOf(key, ic);
    return index >= 0 ? values[index] : def;
}

bool TIniKeyList::getBool(const TWideString& key, bool def, bool ic) const
{
    // A missing key compares the default's own text and so gives def. A present value that does
    // not match trueText gives false, even where def is true.
    return getValue(key, boolText(def), ic).compare(trueText) == 0;
}

void TIniKeyList::setValue(const TWideString& key, const TWideString& value, bool ic)
{
    const int index = keys.indexOf(key, ic);
    if (index < 0) {
        // A writePos of -1 means new keys go to the end and known ones keep their place. Otherwise
        // writePos is the slot for the next key set, which puts the keys in the order of the
        // calls. With keys a, b, c and writePos 0, setting c gives c, a, b and writePos 1; setting
        // a new d then gives c, d, a, b and writePos 2.
        if (writePos == -1) {
            keys.add(key);
            values.add(value);
        } else {
            keys.insert(writePos, key);
            values.insert(writePos, value);
            ++writePos;
        }
        return;
    }
    values[index] = value;
    if (writePos != -1) {
        if (index != writePos) {
            keys.move(index, writePos);
            values.move(index, writePos);
        }
        ++writePos;
    }
}

void TIniKeyList::setDefault(const TWideString& key, bool ic)
{
    // The key stays in the list, or joins it, with an empty value. It thus keeps its place in the
    // order, while the writers leave it out when skipDefaults is set.
    setValue(key, TWideString(), ic);
}

void TIniKeyList::setBool(const TWideString& key, bool value, bool ic)
{
    setValue(key, boolText(value), ic);
}

void TIniKeyList::delKey(const TWideString& key, bool ic)
{
    const int index = keys.indexOf(key, ic);
    if (index >= 0) {
        // Removes the first match only, so a repeat further down becomes the one that lookups
        // find.
        keys.delCore(index);
        values.delCore(index);
    }
}

void TIniKeyList::addKeyValueLine(const TWideString& line)
{
    TWideString key, value;
    splitKeyValue(line, key, value);
    // Added without a search for the same key: repeats in the text stay in the list, and the
    // earliest one is read.
    keys.add(key);
    values.add(value);
}

void TIniKeyList::setText(const TWideString& text)
{
    clear();
    const int length = text.length();
    int position = 0;
    while (position < length) {
        // Text between the blocks is passed over, so "[a=1] x [b=2]" gives the two keys a and b.
        // Blocks that are blank inside add nothing.
        const int open = text.findChar(L'[', position);
        if (open < 0) {
            return;
        }
        position = open + 1;
        TWideString inner = readBlock(text.text, position);
        inner.trim();
        if (!inner.isEmpty()) {
            addKeyValueLine(inner);
        }
    }
}

TWideString TIniKeyList::getText() const
{
    TWideString out;
    for (int i = 0; i < keys.count(); ++i) {
        // Empty values are left out here whatever skipDefaults says, unlike in toStrings.
        if (values[i].isEmpty()) {
            continue;
        }
        if (!vornik::iniBracketKeyIsSafe(keys[i], values[i])) {
            vornik::logRefusedIniText("Parameter", keys[i], nullptr);
            continue;
        }
        if (!out.isEmpty()) {
            out += L' ';
        }
        out += L'[';
        out += keys[i];
        out += L'=';
        TWideString value = values[i];
        // Doubling keeps a bracket in the value from ending the block: "x]y" under key a is
        // written as "[a=x]]y]", which readBlock turns back into "a=x]y".
        value.replace(TWideString("]"), TWideString("]]"));
        out += value;
        out += L']';
    }
    return out;
}

void TIniKeyList::toStrings(TWideStringList& out, const TWideString& separator, bool append) const
{
    if (!append) {
        out.clear();
    }
    for (int i = 0; i < keys.count(); ++i) {
        if (skipDefaults && values[i].isEmpty()) {
            continue;
        }
        out.add(keys[i] + separator + values[i]);
    }
}

void TIniKeyList::sortKeys()
{
    // An empty list would otherwise ask for the range 0 to -1.
    if (keys.count() > 0) {
        sortCore(0, keys.count() - 1);
    }
}

void TIniKeyList::sortCore(int first, int last)
{
    // Only the keys are compared, but both lists are swapped, so that each value stays with its
    // key.
    quickSortRange(
        first, last, [this](int a, int b) { return keys[a].compare(keys[b]); },
        [this](int a, int b) {
            keys.swap(a, b);
            values.swap(a, b);
        });
}

// ---------------------------------------------------------------- typed keys

void TIniKeyList::saveValue(const TWideString& key, bool isDefault, const TWideString& text, bool ic)
{
    if (!skipDefaults || !isDefault) {
        setValue(key, text, ic);
        return;
    }
    // Of a key given twice only the first is read. Left out as a default, the
    // next reading would take the repeat instead: the default is then written
    // out, or, when it has no text, the unread repeats go.
    if (dropRepeatsUnless(key, !text.isEmpty(), ic)) {
        setValue(key, text, ic);
    } else {
        setDefault(key, ic);
    }
}

bool TIniKeyList::dropRepeatsUnless(const TWideString& key, bool keep, bool ic)
{
    const int first = keys.indexOf(key, ic);
    bool repeated = false;
    // Runs from the end so that a deletion does not shift the entries still to be visited. A
    // missing key gives first as -1 and skips the loop.
    for (int i = keys.count() - 1; i > first && first >= 0; --i) {
        // A repeat without a value is not written, so it is never read either.
        if (values[i].isEmpty() || keys[i].compare(key, ic) != 0) continue;
        repeated = true;
        // One repeat is enough to require the default to be written out; the others may stay,
        // being unread.
        if (keep) break;
        keys.delCore(i);
        values.delCore(i);
    }
    return repeated && keep;
}

void TIniKeyList::boolIO(bool load, const TWideString& key, bool& value, bool def, bool ic)
{
    if (load) {
        value = getBool(key, def, ic);
    } else {
        saveValue(key, value == def, boolText(value), ic);
    }
}

void TIniKeyList::strIO(bool load, const TWideString& key, TWideString& value, const TWideString& def, bool ic)
{
    if (load) {
        value = getValue(key, def, ic);
    } else {
        saveValue(key, value == def, value, ic);
    }
}

void TIniKeyList::intIO(bool load, const TWideString& key, int& value, int def, bool ic)
{
    if (load) {
        // The default goes to toInt instead of getValue, so a missing key arrives there as empty
        // text with def as the fallback.
        value = getValue(key, TWideString(), ic).toInt(def);
    } else {
        saveValue(key, value == def, TWideString(value), ic);
    }
}

void TIniKeyList::uintIO(bool load, const TWideString& key, unsigned& value, unsigned def, bool hex, int width,
                         bool ic)
{
    if (load) {
        value = getValue(key, TWideString(), ic).toUInt(def, hex);
    } else {
        saveValue(key, value == def, TWideString(value, hex ? 3 : 0, hex ? width : 0), ic);
    }
}

void TIniKeyList::int64IO(bool load, const TWideString& key, int64_t& value, int64_t def, bool ic)
{
    if (load) {
        // toTime is given no fallback, so the default goes in as text and is parsed like a stored
        // value.
        getValue(key, TWideString(def), ic).toTime(value, false);
    } else {
        saveValue(key, value == def, TWideString(value), ic);
    }
}

void TIniKeyList::uint64IO(bool load, const TWideString& key, uint64_t& value, uint64_t def, bool ic)
{
    if (load) {
        base62ToUInt64(value, getValue(key, uint64ToBase62(def), ic));
    } else {
        saveValue(key, value == def, uint64ToBase62(value), ic);
    }
}

void TIniKeyList::doubleIO(bool load, const TWideString& key, double& value, double def, int decimals,
                           bool point, bool trim, bool ic)
{
    if (load) {
        value = getValue(key, TWideString(), ic).toDouble(def);
    } else {
        saveValue(key, value == def, TWideString(value, decimals, point, trim), ic);
    }
}

void TIniKeyList::floatIO(bool load, const TWideString& key, float& value, float def, int decimals, bool point,
                          bool trim, bool ic)
{
    if (load) {
        // A number beyond the float range would read as infinity and be written
        // as text that reads back as something else: it counts as malformed.
        const double read = getValue(key, TWideString(), ic).toDouble(def);
        // A NaN fails this comparison too and gives def. So does 1e39, as the largest float is
        // about 3.4e38.
        value = std::fabs(read) <= std::numeric_limits<float>::max() ? static_cast<float>(read) : def;
    } else {
        saveValue(key, value == def, TWideString(static_cast<double>(value), decimals, point, trim), ic);
    }
}

void TIniKeyList::lengthIO(bool load, const TWideString& key, TLength& value, const TLength& def, int decimals,
                           bool point, bool trim, bool ic)
{
    if (load) {
        TWideString text = getValue(key, TWideString(), ic);
        value.parse(text, def);
    } else {
        saveValue(key, value == def, value.toText(decimals, point, trim, true), ic);
    }
}

void TIniKeyList::rectIO(bool load, const TWideString& key, TRect& value, const TRect* def, bool ic)
{
    const TRect zero;
    if (load) {
        strToRect(value, getValue(key, TWideString(), ic), def ? *def : zero);
    } else {
        saveValue(key, value == zero, rectToStr(value), ic);
    }
}

bool TIniKeyList::enumIO(bool load, const TWideString& key, int& index, const char* const* names, int nameCount,
                         int def, bool ic)
{
    if (load) {
        index = getValue(key, TWideString(), ic).indexIn(names, nameCount, def, ic);
    } else {
        // Guards the names array: an index outside it is saved as empty text.
        const bool known = index >= 0 && index < nameCount;
        saveValue(key, index == def, known ? TWideString(names[index]) : TWideString(), ic);
    }
    // Only the upper end is tested: with three names, index 3 gives false, but -1 gives true.
    return index < nameCount;
}

void TIniKeyList::versionIO(bool load, const TWideString& key, int& major, int& minor, int defMajor,
                            int defMinor, bool ic)
{
    const TVersion defVersion{defMajor, defMinor};
    if (load) {
        TVersion version = defVersion;
        strToVersion(version, getValue(key, versionToStr(defVersion), ic));
        major = version.major;
        minor = version.minor;
    } else {
        // Wide enough for any pair read from a file.
        const bool isDefault = int64_t{major} * 10000 + minor == int64_t{defMajor} * 10000 + defMinor;
        saveValue(key, isDefault, versionToStr(TVersion{major, minor}), ic);
    }
}

void TIniKeyList::vec3dIO(bool load, const TWideString& key, TVec3d& value, const TVec3d* def, int decimals,
                          bool point, bool trim, bool ic)
{
    const TVec3d zero;
    // A null def means the zero vector, for loading and for saving alike.
    const TVec3d& defaults = def ? *def : zero;
    if (load) {
        value = getValue(key, TWideString(), ic).toVec3d(&defaults);
    } else {
        saveValue(key, value.sameAs(defaults, nearTolerance), TWideString(value, decimals, point, trim, false), ic);
    }
}

void TIniKeyList::vec4fIO(bool load, const TWideString& key, TVec4f& value, const TVec4f* def,
                          bool fourComponents, int decimals, bool point, bool trim, bool ic)
{
    if (load) {
        // Without def, the value held before the call serves as the default for parsing, where
        // vec3dIO would use zero.
        const TVec4f current = value;
        value = getValue(key, TWideString(), ic).toVec4f(fourComponents, def ? def : &current);
    } else {
        const bool isDefault = value.isNear(def, fourComponents, static_cast<float>(nearTolerance));
        saveValue(key, isDefault, vec4fToStr(value, fourComponents, decimals, point, trim, false), ic);
    }
}

void TIniKeyList::matrixIO(bool load, const TWideString& key, TMatrix& value, const TMatrix* def,
                           bool rotationOnly, int decimals, bool point, bool trim, bool ic)
{
    if (load) {
        // The first flag selects the position and the second the orientation; oriIO passes false
        // and true, posIO true and false.
        value = getValue(key, TWideString(), ic).toMatrix(!rotationOnly, true, def);
    } else {
        const bool isDefault = value.isNear(def, !rotationOnly, true, nearTolerance);
        saveValue(key, isDefault, matrixToStr(value, !rotationOnly, true, decimals, point, trim, false), ic);
    }
}

void TIniKeyList::oriIO(bool load, const TWideString& key, TMatrix& value, const TMatrix* def, int decimals,
                        bool point, bool trim, bool ic)
{
    if (load) {
        const TMatrix read = getValue(key, TWideString(), ic).toMatrix(false, true, def);
        // Only the orientation elements are copied, so the position already in the matrix
        // survives. posIO does the reverse, and the two can fill one matrix from two keys.
        for (int element : TMatrix::oriIndices) {
            value[element] = read[element];
        }
    } else {
        const bool isDefault = value.isNear(def, false, true, nearTolerance);
        saveValue(key, isDefault, matrixToStr(value, false, true, decimals, point, trim, false), ic);
    }
}

void TIniKeyList::posIO(bool load, const TWideString& key, TMatrix& value, const TMatrix* def, int decimals,
                        bool point, bool trim, bool ic)
{
    if (load) {
        TVec3d defaults;
        if (def) {
            defaults.setPosOf(*def);
        }
        const TVec3d position = getValue(key, TWideString(), ic).toVec3d(&defaults);
        // Elements 12 to 14 hold the position; the rest of the matrix is left alone.
        value[12] = position.x;
        value[13] = position.y;
        value[14] = position.z;
    } else {
        const bool isDefault = value.isNear(def, true, false, nearTolerance);
        saveValue(key, isDefault, matrixToStr(value, true, false, decimals, point, trim, false), ic);
    }
}

void TIniKeyList::intArrayIO(bool load, const TWideString& key, int* values, int n, const int* defs,
                             const char* separator, bool ic)
{
    const TWideString sep(separator);
    if (!load) {
        TWideString text;
        for (int i = 0; i < n; ++i) {
            if (i > 0) {
                text += sep;
            }
            text += TWideString(values[i]);
        }
        // defs plays no part in saving: the text is compared with an empty default, so an array
        // equal to its defaults is still written out, for example as "1,2,3".
        strIO(false, key, text, TWideString(), ic);
        return;
    }
    TWideStringList parts;
    parts.split(getValue(key, TWideString(), ic), sep, true, 0, false, false);
    for (int i = 0; i < n; ++i) {
        const int def = defs ? defs[i] : 0;
        // A short list is filled up from defs: "5,6" read with n = 4, separator "," and defs 0, 1,
        // 2, 3 gives 5, 6, 2, 3. Without defs the last two values stay as they were. Parts beyond
        // n are ignored.
        if (i < parts.count()) {
            values[i] = parts[i].toInt(def);
        } else if (defs) {
            values[i] = def;
        }
    }
}

void TIniKeyList::intListIO(bool load, const TWideString& key, TGrowArray<int>& values, const char* separator,
                            bool ic)
{
    const TWideString sep(separator);
    if (!load) {
        TWideString text;
        for (int i = 0; i < values.count; ++i) {
            if (i > 0) {
                text += sep;
            }
            text += TWideString(values[i]);
        }
        // Goes past saveValue because a list has no default to compare with; an empty list is
        // stored as an empty value.
        setValue(key, text, ic);
        return;
    }
    // Loading replaces the old contents, and the list takes its length from the number of parts.
    values.clear();
    TWideStringList parts;
    parts.split(getValue(key, TWideString(), ic), sep, true, 0, true, false);
    for (int i = 0; i < parts.count(); ++i) {
        values.add(parts[i].toInt(0));
    }
}
