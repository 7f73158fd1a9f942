/*
 * Turns numbers and vectors into field texts and back, and splits scripted answers into words.
 * Vector fields are written and read in the order x, y, z. Decimals beyond those shown are lost on
 * the way through a field.
 */
#include "app/dialogs/kit/dialog_field_text.h"

#include <sstream>

TWideString numberFieldText(double value, int decimals) { return TWideString(value, decimals, true, true); }

double numberFieldValue(const TWideString& text) { return text.toDouble(0.0); }

void writeVectorFields(TVectorFields& fields, const TVec3d& value, int decimals)
{
    fields[0] = numberFieldText(value.x, decimals);
    fields[1] = numberFieldText(value.y, decimals);
    fields[2] = numberFieldText(value.z, decimals);
}

TVec3d readVectorFields(const TVectorFields& fields)
{
    return TVec3d(numberFieldValue(fields[0]), numberFieldValue(fields[1]), numberFieldValue(fields[2]));
}

std::vector<std::string> scriptedWords(const std::string& value)
{
    std::istringstream in(value);
    std::vector<std::string> words;
    // Runs of blanks, tabs and line breaks separate words, so no word is empty and a blank answer
    // gives an empty list.
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}
