#pragma once
// TWideString: the one text type of the program.
//
// A wide string of 32-bit characters with the program's own rules:
// - case folding covers 'A'-'Z' / 'a'-'z' only (no locale);
// - blanks are exactly space, tab, line feed and carriage return;
// - positions and counts are int, and every search answers -1 for "not found";
// - files and system calls get UTF-8 (toUTF8), ASCII literals come in byte by byte.
// Number reading/writing and path helpers are members too, so that line parsers
// can cut a line apart with one object.
#include <cstdint>
#include <string>
#include <utility>

class TMatrix;
class TVec3d;
class TVec3f;
class TVec4f;

// The characters trimming, word cutting and token reading treat as blanks.
inline constexpr wchar_t blankChars[] = L" \t\n\r";
// Boolean texts of the settings store.
inline constexpr char trueText[] = "true";
inline constexpr char falseText[] = "false";

class TWideString {
public:
    // The characters, one 32-bit value each, owned by value (copies never
    // share). Open to the standard string operations where no member fits.
    std::wstring text;

    // --- construction and 8-bit conversion ---
    TWideString() = default;
    // Null gives empty text; utf8 decodes the bytes, otherwise each byte becomes
    // the character of the same value (so toStdString gives the bytes back).
    TWideString(const char* bytes, bool utf8 = false);
    TWideString(const std::string& bytes, bool utf8);
    TWideString(const wchar_t* chars);
    TWideString(std::wstring chars) : text(std::move(chars)) {}
    TWideString(const TWideString&) = default;
    TWideString(TWideString&&) noexcept = default;
    TWideString& operator=(const TWideString&) = default;
    TWideString& operator=(TWideString&&) noexcept = default;
    virtual ~TWideString() = default;

    // Replace the text by the UTF-8 decoding of the bytes (setUTF8 stops at a
    // zero byte, decodeUTF8 takes the whole string).
    void setUTF8(const char* bytes);
    void decodeUTF8(const std::string& bytes);
    // Appends each byte as one character, no decoding; null appends nothing.
    void append(const char* bytes);
    std::string toUTF8() const;
    // The low 8 bits of each character, one byte per character.
    std::string toStdString() const;
    // Characters 0-127 as they are, every other one as the replacement byte.
    std::string toASCII(char replacement) const;
    void reserveMore(int n);

    int length() const { return static_cast<int>(text.size()); }
    // The sum of the code points: a cheap first test before two names are compared.
    int64_t codePointSum() const;
    bool isEmpty() const { return text.empty(); }
    wchar_t operator[](int i) const { return text[i]; }
    TWideString& operator+=(const TWideString& other) { text += other.text; return *this; }
    TWideString& operator+=(wchar_t c) { text += c; return *this; }
    bool operator==(const TWideString& other) const { return text == other.text; }

    // --- comparison (ic: ignore the case of A-Z) ---
    // -1, 0 or 1; firstDiff (when given) gets the first differing position, or
    // the shorter length when one text is a prefix of the other.
    int compare(const TWideString& other, bool ic = false, int* firstDiff = nullptr) const;
    int compare(const char* other, bool ic = false, int* firstDiff = nullptr) const;
    // Runs of digits compare as numbers, blanks around them do not count.
    int compareNatural(const TWideString& other, bool ic = false) const;
    bool startsWith(const TWideString& prefix, bool ic = false) const;
    bool startsWith(const char* prefix, bool ic = false) const;
    // Case-sensitive; false for an empty suffix.
    bool endsWith(const TWideString& suffix) const;
    // Index of the first entry equal to the text, else def.
    int indexIn(const char* const* table, int count, int def, bool ic = false) const;

    // --- search (-1 when nothing is found) ---
    int find(const TWideString& sub, int start = 0, bool ic = false) const;
    int findChar(wchar_t c, int start = 0, bool ic = false) const;
    // Searches backwards from start; a start outside the text means the last character.
    int findCharRev(wchar_t c, int start = -1, bool ic = false) const;
    int findFirstOf(const TWideString& set, int start = 0) const;
    int findFirstNotOf(const TWideString& set, int start = 0) const;
    int findLastOf(const TWideString& set) const;
    // The first occurrence of word, only when it stands between blanks/brackets.
    int findWord(const TWideString& word, int start = 0) const;

    // --- editing in place ---
    void trim(bool left = true, bool right = true);
    void delWhiteSpace();
    // mode > 0: upper case, mode < 0: lower case, 0: unchanged (A-Z only).
    void setCase(int mode);
    void upFirst();
    void makeTitle();
    void makeIdent();
    // count > 0: up to count characters; count -1: to the end.
    void del(int pos, int count);
    void delLast(int n);
    bool delAt(const TWideString& sub, int pos);
    void delChar(char c);
    void delSuffix(const TWideString& suffix);
    // maxCount <= 0 replaces every occurrence.
    void replace(const TWideString& search, const TWideString& replacement, int start = 0,
                 int maxCount = 0);
    void replaceChar(wchar_t from, wchar_t to);
    TWideString replaceChars(const TWideString& set, wchar_t c) const;
    TWideString subStr(int pos, int count = -1, int caseMode = 0) const;
    // left/right may be this string.
    void splitAt(const TWideString& sep, TWideString& left, TWideString& right, bool noSepToLeft,
                 bool trim) const;
    void splitAtPos(int pos, TWideString& left, TWideString& right, bool trim) const;
    void insertWithSep(const TWideString& inserted, const TWideString& sep, int pos);

    // --- words, tokens and quoting ---
    // Takes the first word at or after start out of the text together with
    // the blanks around it; false (word = def) when there is none.
    bool cutWord(TWideString& word, const TWideString& def = TWideString(), int start = 0);
    // The first word at or after start; next gets the position behind the
    // blank that ended it.
    TWideString getWord(int start = 0, int* next = nullptr) const;
    TWideString getWordNr(int n) const;
    // A double-quoted part or a word; pos becomes -1 at the end of the text.
    TWideString getToken(int& pos) const;
    // The next double-quoted text with backslash escapes resolved.
    TWideString getQuotedStr(int& pos) const;
    // Appends text in double quotes, inner quotes as \".
    void quote(const TWideString& text);
    // A new string holding quote(text).
    static TWideString quoted(const TWideString& text);
    void quoteIfBlank();

    // --- numbers: parsing (the text is unchanged) ---
    int toInt(int def = 0, bool hex = false) const;
    unsigned toUInt(unsigned def = 0, bool hex = false) const;
    // out (may be null) gets the value, or 0 when no number was read.
    bool parseUInt(unsigned* out, bool hex = false) const;
    // The value when it is below 256, else def.
    int toByte(int def) const;
    double toDouble(double def = 0.0) const;
    bool parseDouble(double& out, double def = 0.0) const;
    // Seconds since the epoch. True when the text holds a number other than 0;
    // otherwise out = 0, or the current time with nowOnFail.
    bool toTime(int64_t& out, bool nowOnFail) const;
    int64_t toTime(bool nowOnFail) const;
    TVec4f toVec4f(bool withW, const TVec4f* defs = nullptr) const;
    TVec3d toVec3d(const TVec3d* defs = nullptr) const;
    // 'x y z a b c d e f g h i' as in an LDraw reference line.
    TMatrix toMatrix(bool withPos, bool withOri, const TMatrix* defs = nullptr) const;

    // --- numbers: cutting the first word (consumed whether or not it is a number) ---
    bool cutInt(int& out, int def = 0);
    bool cutUInt(unsigned& out, unsigned def = 0);
    bool cutFloat(float& out, float def = 0.0f);
    bool cutDouble(double& out, double def = 0.0);
    // Every component is cut even after a failed one; false when any failed.
    bool cutVec3f(TVec3f& out, const TVec3f* defs = nullptr);
    bool cutVec4f(TVec4f& out, bool withW, const TVec4f* defs = nullptr);
    bool cutVec3d(TVec3d& out, const TVec3d* defs = nullptr);
    // The same reading without changing the text: the word at pos is read as
    // the cut operations would cut it, and pos moves behind it and the blanks
    // after it (pos stays when no word is left).
    bool readUInt(int& pos, unsigned& out, unsigned def = 0) const;
    bool readFloat(int& pos, float& out, float def = 0.0f) const;
    bool readDouble(int& pos, double& out, double def = 0.0) const;

    // --- numbers: formatting ---
    // decimals < 0: shortest text that reads back to the same double (padded to
    // 15 decimals unless trimZeros); otherwise that many decimals (at most 15),
    // halves rounded away from zero. No exponent notation, never "-0". Without
    // useDot the decimal point is that of the standard stream's locale.
    explicit TWideString(double value, int decimals, bool useDot = false, bool trimZeros = false);
    void addDouble(double value, int decimals, bool useDot = false, bool trimZeros = false);
    // mode 0 decimal, 1 hex, 2 "0x" + hex, 3 "#" + hex; width pads with '0'.
    explicit TWideString(int value, int mode = 0, int width = 0);
    explicit TWideString(unsigned value, int mode = 0, int width = 0);
    explicit TWideString(int64_t value);
    void addInt(int value);
    void addUInt(unsigned value);
    // Vector text of the settings store: 'x y z', with brackets '[x y z]'.
    TWideString(const TVec3d& v, int decimals, bool point, bool trim, bool brackets);
    TWideString(const TVec3f& v, int decimals, bool point, bool trim, bool brackets);

    // --- paths ---
    // Trims, turns '\' into '/', adds or removes the trailing '/', and without
    // keepRelative makes the path start with '/'.
    void fixDir(bool trailingSlash, bool keepRelative);
    // Replaces or adds the extension (with or without its leading '.').
    void setExt(const TWideString& ext);
    // Adds the extension when there is none; re-cases an existing one with a
    // caseMode other than 0. True when the text was left unchanged.
    bool forceExt(const TWideString& ext, int caseMode);
    // Cuts at the last '/'; both parts empty when there is none. The outputs
    // may be this string.
    void splitPath(TWideString& folder, TWideString& name, bool keepSlash) const;
    // ':', '\', '/', '?' and '*' become the replacement; true when none was there.
    bool fixFileName(wchar_t replacement);
    bool isValidPath() const;
    bool isAbsPath() const;
    bool isParentRel() const;
    // true when any character changed.
    bool flipPathSeps(bool toBackslash);
    // Relative path -> absolute against baseFolder (directory listing code).
    bool resolveRelPath(const TWideString& baseFolder);
    bool makeAbsPath(const TWideString& baseFolder);
};

TWideString operator+(const TWideString& a, const TWideString& b);
