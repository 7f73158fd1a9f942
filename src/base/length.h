#pragma once
// TLength: a length with a unit (LDraw units, millimetres or a percentage of a
// reference length), used by the flexible part settings and stored by
// TIniKeyList::lengthIO.
class TWideString;

class TLength {
public:
    enum Unit { ldu = 0, mm = 1, percent = 2 };
    static constexpr int unitCount = 3;

    int unit = ldu;
    double value = 0.0;

    TLength() = default;
    TLength(int unit, double value) : unit(unit), value(value) {}

    // The unit's name: "" for LDraw units, "mm", "%"; "" for an unknown unit.
    static const char* unitName(int unit);
    // Multiplier from one unit to another; 1 for unknown units.
    static double factor(int fromUnit, int toUnit);

    // The length in the unit; a percentage takes its part of the reference length.
    double getAs(int toUnit, const TLength& reference) const;
    // As getAs, with the reference already given in the wanted unit.
    double getAsVal(int toUnit, double reference) const;
    // The length in whole millimetres (a percentage counts as LDraw units).
    int getRoundedMM() const;
    // The number, followed directly by the unit name when asked.
    TWideString toText(int decimals, bool point, bool trim, bool withUnit) const;
    // The number converted into the unit, followed by " " and the unit name when asked.
    TWideString toTextAs(int toUnit, int decimals, bool point, bool trim, bool withUnit) const;
    // Reads "number[unit]"; the text is trimmed in place. An empty text keeps the
    // unit and takes the default converted into it.
    void parse(TWideString& text, const TLength& defaultLength);
    // Raises the value to the number when it is greater; the unit is not considered.
    bool setMax(double number);
    // Takes the other's length (kept in this unit) when it is longer.
    void ensureAtLeast(const TLength& other);

    bool operator==(const TLength& other) const { return unit == other.unit && value == other.value; }
};
