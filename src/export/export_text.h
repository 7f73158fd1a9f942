#pragma once
// Small text helpers shared by the scene writers.
#include <string>

// The current UTC time as "YYYY-MM-DDTHH:MM:SSZ".
std::string utcTimeStamp();
// A name as XML's NCName type takes it (the type of Collada's names and
// ids): every run of characters it does not take becomes one '_' (any
// character beyond ASCII among them), and '_' goes before a first character
// that cannot start one; an empty name becomes "unnamed".
std::string xmlNcName(const std::string& name);
// A float as the shortest decimal text that reads back to the same value.
std::string floatText(float value);
// Writes the text through a temporary file renamed over fileName.
bool replaceFileText(const std::string& fileName, const std::string& text);
