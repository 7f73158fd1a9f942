#pragma once
// Small text helpers shared by the scene writers.
#include <string>

// The current UTC time as "YYYY-MM-DDTHH:MM:SSZ".
std::string utcTimeStamp();
// The text with &, <, >, " and ' written as XML entities.
std::string xmlEscaped(const std::string& text);
// A float as the shortest decimal text that reads back to the same value.
std::string floatText(float value);
// Writes the text through a temporary file renamed over fileName.
bool replaceFileText(const std::string& fileName, const std::string& text);
