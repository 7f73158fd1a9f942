/*
 * Turns a stepping set into text and back. Reading runs from fromText through splitSteppingText,
 * which supplies at least seven values, to setValues, which stores them and ends in applyMinimums.
 * Writing formats the steps and the slide through steppingNumber, with a dot where the text is to
 * be read back.
 */
#include "edit/move_stepping_set.h"

#include "base/wide_string_list.h"

namespace {

constexpr int moveValueCount = 7;
constexpr int steppingDecimals = 2;

// A value below minStep becomes 1, not minStep: 0.05 gives 1.0, while 0.1 stays. Zero and negative
// values go the same way.
double stepOrOne(double value) { return value < TMoveSteppingSet::minStep ? 1.0 : value; }
int freqOrDefault(int value) { return value < 1 ? TMoveSteppingSet::defFreq : value; }

}  // namespace

TWideString steppingNumber(double value, bool useDot) { return TWideString(value, steppingDecimals, useDot, true); }

void splitSteppingText(const TWideString& text, TWideString& caption, TWideStringList& values, int count)
{
    TWideString rest;
    text.splitAt(TWideString("->"), caption, rest, true, false);
    // Padding only adds: "A->1,2" yields 1, 2 and then five zeros for a count of 7. Without it the
    // fixed indexes in fromText would run past the end of the list.
    values.split(rest, TWideString(","), true, 0, true, false);
    while (values.count() < count) values.add(TWideString("0"));
}

void TMoveSteppingSet::fromText(const TWideString& text)
{
    TWideStringList values;
    splitSteppingText(text, caption, values, moveValueCount);
    setValues(caption, values[0].toDouble(), values[1].toDouble(), values[2].toDouble(), values[3].toInt(),
              values[4].toInt(), values[5].toInt(), values[6].toDouble());
}

TWideString TMoveSteppingSet::toText() const
{
    // Steps of 1, 0.5 and 8 with default frequencies and slide, captioned "Fine", give
    // "Fine->1,0.5,8,5,5,5,1". The order must match the indexes in fromText. The dot is needed
    // because a decimal comma would split 0.5 into two values.
    TWideString text = caption;
    text += TWideString("->");
    const double steps[] = {xStep, yStep, zStep};
    for (double step : steps) {
        text += steppingNumber(step, true);
        text += L',';
    }
    const int freqs[] = {xFreq, yFreq, zFreq};
    for (int freq : freqs) {
        text.addInt(freq);
        text += L',';
    }
    text += steppingNumber(slide, true);
    return text;
}

void TMoveSteppingSet::setValues(const TWideString& newCaption, double x, double y, double z, int fx, int fy,
                                 int fz, double newSlide)
{
    caption = newCaption;
    xStep = x;
    yStep = y;
    zStep = z;
    xFreq = fx;
    yFreq = fy;
    zFreq = fz;
    slide = newSlide;
    applyMinimums();
}

void TMoveSteppingSet::applyMinimums()
{
    xStep = stepOrOne(xStep);
    yStep = stepOrOne(yStep);
    zStep = stepOrOne(zStep);
    slide = stepOrOne(slide);
    xFreq = freqOrDefault(xFreq);
    yFreq = freqOrDefault(yFreq);
    zFreq = freqOrDefault(zFreq);
}

TWideString TMoveSteppingSet::getCaption() const
{
    TWideString text = caption;
    text += TWideString(" (");
    const double values[] = {xStep, yStep, zStep};
    for (double value : values) {
        text += steppingNumber(value, false);
        // A semicolon keeps the numbers apart in locales that write a decimal comma, as in
        // "0,5;1;1;1".
        text += L';';
    }
    text += steppingNumber(slide, false);
    text += L')';
    return text;
}

TWideString TMoveSteppingSet::getHint() const
{
    TWideString text("Change position stepping to (");
    text += steppingNumber(xStep, true) + TWideString("/") + steppingNumber(yStep, true) + TWideString("/") +
            steppingNumber(zStep, true) + TWideString("/") + steppingNumber(slide, false);
    text += TWideString(") (x/y/z/axis).");
    return text;
}

double TMoveSteppingSet::getStep(int axis) const
{
    if (axis == 0) return xStep;
    return axis == 1 ? yStep : zStep;
}

int TMoveSteppingSet::getFreq(int axis) const
{
    if (axis == 0) return xFreq;
    return axis == 1 ? yFreq : zFreq;
}
