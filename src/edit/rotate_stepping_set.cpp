#include "edit/rotate_stepping_set.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/wide_string_list.h"
#include "edit/move_stepping_set.h"

namespace {

constexpr int rotateValueCount = 2;
constexpr int functionNameLength = 4;   // "asin", "acos"

// Reads "asin(x)" or "acos(x)": the value after the opening bracket, in 0..1.
bool readInverseTrig(const TWideString& text, bool sine, double& angle)
{
    double x = 0.0;
    if (!text.subStr(functionNameLength + 1).parseDouble(x) || x < 0.0 || x > 1.0) return false;
    angle = (sine ? std::asin(x) : std::acos(x)) * 180.0 / std::numbers::pi;
    return true;
}

bool readFraction(const TWideString& text, double& angle)
{
    TWideString left;
    TWideString right;
    text.splitAt(TWideString("/"), left, right, true, true);
    double a = 0.0;
    double b = 0.0;
    if (!left.parseDouble(a) || !right.parseDouble(b) || a <= 0.0 || b <= 0.0) return false;
    angle = a / b;
    return true;
}

}  // namespace

void TRotateSteppingSet::fromText(const TWideString& text)
{
    TWideStringList values;
    splitSteppingText(text, caption, values, rotateValueCount);
    setValues(caption, values[0], values[1].toInt());
}

TWideString TRotateSteppingSet::toText() const
{
    TWideString text = caption;
    text += TWideString("->");
    text += stepText;
    text += L',';
    text.addInt(freq);
    return text;
}

void TRotateSteppingSet::setValues(const TWideString& newCaption, const TWideString& newStepText, int newFreq)
{
    caption = newCaption;
    stepText = newStepText;
    freq = newFreq;
    parseStepText();
    validate();
}

void TRotateSteppingSet::reset()
{
    caption = TWideString();
    freq = 5;
    angle = 20.0;
    stepText = TWideString("20");
}

void TRotateSteppingSet::parseStepText()
{
    stepText.trim();
    stepText.setCase(-1);
    bool ok = false;
    if (stepText.startsWith("asin")) {
        ok = readInverseTrig(stepText, true, angle);
    } else if (stepText.startsWith("acos")) {
        ok = readInverseTrig(stepText, false, angle);
    } else if (stepText.find(TWideString("/")) >= 0) {
        ok = readFraction(stepText, angle);
    } else {
        // Written with a decimal comma, the number reads as the user meant it.
        ok = stepText.replaceChars(TWideString(","), L'.').parseDouble(angle) && angle > 0.0;
    }
    if (ok) {
        stepText.replaceChar(L',', L'.');
        return;
    }
    angle = fallbackAngle;
    stepText = TWideString("15");
}

void TRotateSteppingSet::validate()
{
    const double clamped = std::clamp(angle, minAngle, maxAngle);
    if (freq < 1 || freq * clamped > maxAngle) freq = 1;
    if (stepText.isEmpty() && clamped != angle) stepText = steppingNumber(clamped, false);
    angle = clamped;
}

TWideString TRotateSteppingSet::getCaption() const
{
    TWideString degrees = steppingNumber(angle, false) + TWideString(" degrees");
    if (caption.isEmpty()) return degrees;
    return caption + TWideString(" (") + degrees + TWideString(")");
}

TWideString TRotateSteppingSet::getHint() const
{
    return TWideString("Change rotation stepping to ") + steppingNumber(angle, false) + TWideString(" degrees.");
}
