/*
 * Converts lengths between units through one factor table and reads and writes them as text. A
 * percentage has the factor 1 to and from each unit, so it becomes a real length only in getAs and
 * getAsVal, which are given a reference; the other methods take its number as it stands.
 */
#include "base/length.h"

#include <cmath>

#include "base/wide_string.h"

namespace {

const char* const unitNames[TLength::unitCount] = {"", "mm", "%"};

// factors[from][to]: a value in unit `from` times the factor is the value in unit `to`.
constexpr double factors[TLength::unitCount][TLength::unitCount] = {
    {1.0, 0.4, 1.0},
    {2.5, 1.0, 1.0},
    {1.0, 1.0, 1.0},
};

bool validUnit(int unit)
{
    return unit >= 0 && unit < TLength::unitCount;
}

}  // namespace

const char* TLength::unitName(int unit)
{
    return validUnit(unit) ? unitNames[unit] : "";
}

double TLength::factor(int fromUnit, int toUnit)
{
    return validUnit(fromUnit) && validUnit(toUnit) ? factors[fromUnit][toUnit] : 1.0;
}

double TLength::getAs(int toUnit, const TLength& reference) const
{
    if (unit == percent) {
        // 50 % of a reference of 20 LDraw units, asked for in mm, is 0.4 * 20 * 50 / 100 = 4.
        return factor(reference.unit, toUnit) * reference.value * value / 100.0;
    }
    return value * factor(unit, toUnit);
}

double TLength::getAsVal(int toUnit, double reference) const
{
    if (unit == percent) {
        return reference * value / 100.0;
    }
    return value * factor(unit, toUnit);
}

int TLength::getRoundedMM() const
{
    return static_cast<int>(std::lround(value * factor(unit, ldu) / 2.5));
}

TWideString TLength::toText(int decimals, bool point, bool trim, bool withUnit) const
{
    TWideString out(value, decimals, point, trim);
    if (withUnit) {
        out.append(unitName(unit));
    }
    return out;
}

TWideString TLength::toTextAs(int toUnit, int decimals, bool point, bool trim, bool withUnit) const
{
    TWideString out(value * factor(unit, toUnit), decimals, point, trim);
    const char* name = unitName(toUnit);
    if (withUnit && *name) {
        out.append(" ");
        out.append(name);
    }
    return out;
}

void TLength::parse(TWideString& text, const TLength& defaultLength)
{
    text.trim();
    if (text.isEmpty()) {
        // With the unit mm and a default of 10 LDraw units the value becomes 10 * 0.4 = 4.
        value = defaultLength.value * factor(defaultLength.unit, unit);
        return;
    }
    unit = ldu;
    // The first character outside the number set starts the unit: "12.5 mm" gives the name "mm"
    // and leaves "12.5 " in the caller's text.
    const int unitStart = text.findFirstNotOf(TWideString("0123456789-.,"), 0);
    if (unitStart >= 0) {
        TWideString name = text.subStr(unitStart);
        name.trim();
        // Index 0 is the empty name of LDraw units, so a miss and that entry end the same way.
        const int found = name.indexIn(unitNames, unitCount, -1, true);
        unit = found > 0 ? found : ldu;
        text = text.subStr(0, unitStart);
    }
    text.parseDouble(value, 0.0);
}

bool TLength::setMax(double number)
{
    if (number <= value) {
        return false;
    }
    value = number;
    return true;
}

void TLength::ensureAtLeast(const TLength& other)
{
    // Compared in LDraw units but stored in this length's unit: 4 mm (10 LDraw units) against 20
    // LDraw units becomes 20 * 0.4 = 8 mm.
    const double otherLdu = other.value * factor(other.unit, ldu);
    if (otherLdu > value * factor(unit, ldu)) {
        value = otherLdu * factor(ldu, unit);
    }
}
