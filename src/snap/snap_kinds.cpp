/*
 * Converts snap meta values to key text and back: numbers as decimal text, enumerations through
 * code name tables indexed by the value. Each combined IO function serves both directions from one
 * load flag. Loading falls back to the caller's default, and saving compares with that same
 * default to decide whether the key is left out.
 */
#include "snap/snap_kinds.h"

#include "base/ini_key_list.h"
#include "base/logger.h"

TWideString snapNumberText(double value, int decimals) { return TWideString(value, decimals, true, true); }

TWideString snapSizeText(double value, int decimals)
{
    TWideString text = snapNumberText(value, decimals);
    // The text is parsed back, so the test follows the actual rounding: 0.004 at two decimals
    // reads as 0 and is written again as 0.004. Zero and negative values keep the rounded text.
    if (value > 0 && !(text.toDouble(0.0) > 0)) text = snapNumberText(value, snapFullPrecision);
    return text;
}

int readSnapEnum(const TIniKeyList& list, const char* key, const char* const* codes, int count, int def,
                 bool ignoreCase)
{
    return list.getValue(TWideString(key), TWideString()).indexIn(codes, count, def, ignoreCase);
}

void writeSnapEnum(TIniKeyList& list, const char* key, int value, const char* const* codes, int count, int def,
                   bool skipDefault)
{
    list.saveValue(TWideString(key), skipDefault && value == def, snapCode(codes, count, value), false);
}

void snapEnumIO(TIniKeyList& list, bool load, const char* key, int& value, const char* const* codes, int count,
                int def, bool ignoreCase, bool skipDefault)
{
    if (load) {
        value = readSnapEnum(list, key, codes, count, def, ignoreCase);
    } else {
        writeSnapEnum(list, key, value, codes, count, def, skipDefault);
    }
}

std::vector<TWideString> snapWords(const TWideString& text)
{
    std::vector<TWideString> words;
    int pos = 0;
    // pos carries the end of one word into the next call; the first empty word ends the loop.
    for (TWideString word = text.getWord(pos, &pos); !word.isEmpty(); word = text.getWord(pos, &pos)) {
        words.push_back(word);
    }
    return words;
}

TWideString snapCode(const char* const* codes, int count, int value)
{
    return value >= 0 && value < count ? TWideString(codes[value]) : TWideString();
}

void snapDoubleIO(TIniKeyList& list, bool load, const char* key, double& value, double def, int decimals,
                  bool skipDefault)
{
    if (load) {
        value = list.getValue(TWideString(key), TWideString()).toDouble(def);
    } else {
        // The default is compared before rounding: with def 1 and two decimals, 1.001 is still
        // saved, as 1.
        list.saveValue(TWideString(key), skipDefault && value == def, snapNumberText(value, decimals), false);
    }
}

void logSnapError(TLogContext* log, const char* text)
{
    if (log && logAdmits(logLevelError)) logText(log, logLevelError, text);
}

void logSnapWarning(TLogContext* log, const char* text)
{
    if (log && logAdmits(logLevelWarning)) logText(log, logLevelWarning, text);
}

TWideString joinSnapWords(const std::vector<TWideString>& words)
{
    TWideString out;
    for (const TWideString& word : words) {
        if (!out.isEmpty()) out += L' ';
        out += word;
    }
    return out;
}

bool snapScaleAllowed(int scaleKind, int boundKind)
{
    // Scaling both Y and R counts as scaling along Y, so a point, cube or sphere refuses it.
    const bool alongY = scaleKind == sskYOnly || scaleKind == sskYandR;
    return !alongY || boundKind == sbkBox || boundKind == sbkCylinder;
}
