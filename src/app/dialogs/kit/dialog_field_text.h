#pragma once
// The text of the number fields of the transform dialogs: numbers are shown
// with "." and the field's decimals without trailing zeros, and a field whose
// text is no number reads as 0, so what the user sees is what is used.
#include <array>
#include <string>
#include <vector>

#include "base/vec3d.h"
#include "base/wide_string.h"

using TVectorFields = std::array<TWideString, 3>;

// The decimals of angles and matrix entries.
constexpr int angleFieldDecimals = 3;

TWideString numberFieldText(double value, int decimals);
double numberFieldValue(const TWideString& text);
void writeVectorFields(TVectorFields& fields, const TVec3d& value, int decimals);
TVec3d readVectorFields(const TVectorFields& fields);

// The blank separated words of a scripted dialog answer.
std::vector<std::string> scriptedWords(const std::string& value);
