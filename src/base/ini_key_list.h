#pragma once
// TIniKeyList: an ordered list of key/value texts, the content of a settings
// key group and the parameter list of the program's own meta lines.
//
// Each typed operation (boolIO, intIO, ...) takes a load flag first: true reads
// the key into the variable, false writes the variable into the key. A record
// therefore has one routine that both reads and writes it, and the order,
// names and defaults of its keys are written down once.
//
// Keys are not unique: a key stored twice (from a file or addKeyValueLine)
// stays twice, and every lookup finds the first.
#include <cstdint>

#include "base/grow_array.h"
#include "base/wide_string.h"
#include "base/wide_string_list.h"

class TLength;
class TMatrix;
class TRect;
class TVec3d;
class TVec4f;

class TIniKeyList {
public:
    // While set, a typed save of a value equal to its default stores the key
    // with an empty value (keeping its place), and toStrings leaves it out.
    bool skipDefaults;
    // -1, or the index at which the next written key is placed (see setValue).
    int writePos = -1;
    TWideStringList keys;
    TWideStringList values;  // item i belongs to key i

    explicit TIniKeyList(bool skipDefaults = false);
    // Copies the keys and values (meta lines are cloned with their parameters).
    TIniKeyList(const TIniKeyList& other);
    TIniKeyList& operator=(const TIniKeyList& other);

    int count() const { return keys.count(); }
    void clear();

    // --- core ---
    // The value of the first matching key (also when empty), else def.
    TWideString getValue(const TWideString& key, const TWideString& def, bool ic = false) const;
    // True only for the exact value "true".
    bool getBool(const TWideString& key, bool def, bool ic = false) const;
    // Replaces the first matching key's value or adds the key. With writePos
    // other than -1 the key is placed at writePos, which then moves on by one.
    void setValue(const TWideString& key, const TWideString& value, bool ic = false);
    void setDefault(const TWideString& key, bool ic = false);
    void setBool(const TWideString& key, bool value, bool ic = false);
    void delKey(const TWideString& key, bool ic = false);
    // Cuts the line at its first "=" into a trimmed key and value and appends them.
    void addKeyValueLine(const TWideString& line);
    // Reads "[key=value] [key=value]" text, replacing every key; "]]" inside
    // a block stands for one "]" of the value.
    void setText(const TWideString& text);
    // "[key=value] [key=value]" of the keys with a non-empty value, every "]"
    // of a value doubled so that it reads back. A block that cannot stand on
    // one line or whose key would break the bracket syntax (a line break, or
    // "=" or "]" in the key) is left out with an error line.
    TWideString getText() const;
    // key + separator + value per key (without the empty ones in skip-defaults
    // mode); clears out unless appending.
    void toStrings(TWideStringList& out, const TWideString& separator, bool append) const;
    // Sorts the keys case-sensitively; the values move along.
    void sortKeys();
    void sortCore(int first, int last);

    // --- typed keys: load reads the key into the variable, save writes it ---
    void boolIO(bool load, const TWideString& key, bool& value, bool def, bool ic = false);
    void strIO(bool load, const TWideString& key, TWideString& value, const TWideString& def, bool ic = false);
    void intIO(bool load, const TWideString& key, int& value, int def, bool ic = false);
    // hex: written as "#" followed by upper-case hex digits padded to width.
    void uintIO(bool load, const TWideString& key, unsigned& value, unsigned def, bool hex = false,
                int width = 0, bool ic = false);
    // A time value in seconds, written in decimal.
    void int64IO(bool load, const TWideString& key, int64_t& value, int64_t def, bool ic = false);
    // Written in base 62.
    void uint64IO(bool load, const TWideString& key, uint64_t& value, uint64_t def, bool ic = false);
    void doubleIO(bool load, const TWideString& key, double& value, double def, int decimals, bool point,
                  bool trim, bool ic = false);
    void floatIO(bool load, const TWideString& key, float& value, float def, int decimals, bool point,
                 bool trim, bool ic = false);
    // The number followed by the unit name ("mm", "%", nothing for LDraw units).
    void lengthIO(bool load, const TWideString& key, TLength& value, const TLength& def, int decimals,
                  bool point, bool trim, bool ic = false);
    // "x y w h"; def may be null (zeros).
    void rectIO(bool load, const TWideString& key, TRect& value, const TRect* def, bool ic = false);
    // The name at the index in the table; result: whether the index is below nameCount
    // (a negative default counts as valid).
    bool enumIO(bool load, const TWideString& key, int& index, const char* const* names, int nameCount,
                int def, bool ic = false);
    // "major.minor".
    void versionIO(bool load, const TWideString& key, int& major, int& minor, int defMajor, int defMinor,
                   bool ic = false);
    // "x y z"; def may be null (zero vector).
    void vec3dIO(bool load, const TWideString& key, TVec3d& value, const TVec3d* def, int decimals,
                 bool point, bool trim, bool ic = false);
    // Three or four numbers; def may be null (0, 0, 0, 1 for the skip test).
    void vec4fIO(bool load, const TWideString& key, TVec4f& value, const TVec4f* def, bool fourComponents,
                 int decimals, bool point, bool trim, bool ic = false);
    // Twelve numbers "x y z a b c d e f g h i", or the nine rotation numbers
    // with rotationOnly; def may be null (identity).
    void matrixIO(bool load, const TWideString& key, TMatrix& value, const TMatrix* def, bool rotationOnly,
                  int decimals, bool point, bool trim, bool ic = false);
    // The nine rotation numbers; loading keeps the variable's position.
    void oriIO(bool load, const TWideString& key, TMatrix& value, const TMatrix* def, int decimals,
               bool point, bool trim, bool ic = false);
    // The position "x y z"; def may be null (zeros).
    void posIO(bool load, const TWideString& key, TMatrix& value, const TMatrix* def, int decimals,
               bool point, bool trim, bool ic = false);
    // n ints joined by the separator; defs may be null.
    void intArrayIO(bool load, const TWideString& key, int* values, int n, const int* defs,
                    const char* separator, bool ic = false);
    // Every value joined by the separator; always written, also when empty.
    void intListIO(bool load, const TWideString& key, TGrowArray<int>& values, const char* separator,
                   bool ic = false);
    // Common save step: an empty value in skip-defaults mode when isDefault
    // holds (the value itself when the key stands twice, see saveValue). Public so that typed reads and writes of higher folders (colour
    // references) follow the same rule.
    void saveValue(const TWideString& key, bool isDefault, const TWideString& text, bool ic);

private:
    // Whether the key stands again, with a value, behind its first place and
    // keep is set; without keep those repeats are deleted.
    bool dropRepeatsUnless(const TWideString& key, bool keep, bool ic);
};
