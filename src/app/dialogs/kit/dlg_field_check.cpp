/*
 * Checks the texts of a dialog's fields and reports the first one that does not fit. The check
 * methods can be called one after another without testing in between, because fail keeps only the
 * first problem. refused comes last: it shows that problem, moves the focus to its field and tells
 * the caller not to go on. The field is only pointed to, so it must still exist then.
 */
#include "app/dialogs/kit/dlg_field_check.h"

#include <wx/textctrl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "app/dialogs/kit/dlg_number_io.h"
#include "app/shell/env_manager.h"
#include "base/text_helpers.h"

namespace {

constexpr int hexBase = 16;
constexpr int decimalBase = 10;
constexpr int boundDecimals = 6;

std::string trimmedText(const wxTextCtrl* field)
{
    std::string text(field->GetValue().utf8_str());
    // Only blanks and tabs at the ends are cut: "  12 " has its first character at 2 and its last
    // at 3, which gives "12".
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string> wordsOf(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// A whole number in either base; false for anything else.
bool readWholeWord(const std::string& word, long long& value)
{
    std::string digits = word;
    bool negative = false;
    // The sign is taken off before the prefix is looked at, so "-#FF" reads as -255.
    if (!digits.empty() && digits[0] == '-') {
        negative = true;
        digits.erase(0, 1);
    }
    int base = decimalBase;
    if (digits.rfind('#', 0) == 0) {
        base = hexBase;
        digits.erase(0, 1);
    } else if (digits.rfind("0x", 0) == 0 || digits.rfind("0X", 0) == 0) {
        base = hexBase;
        digits.erase(0, 2);
    }
    // strtoll would itself skip blanks and accept a sign, so the digits must start with a letter
    // or digit; this refuses "--5" and "#-5".
    if (digits.empty() || !std::isalnum(static_cast<unsigned char>(digits[0]))) return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an older error would
    // spoil the test below.
    errno = 0;
    value = std::strtoll(digits.c_str(), &end, base);
    if (negative) value = -value;
    return errno == 0 && *end == '\0';
}

// Whether the word is a number as a person writes it ("." or "," as the
// decimal separator); value gets it.
bool readNumberWord(const std::string& word, double& value)
{
    std::string text = word;
    std::replace(text.begin(), text.end(), ',', '.');
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // The whole word must be used up. strtod also reads hexadecimal numbers, "inf" and "nan",
    // which the letter test refuses; "1e3" passes, while a number too large for a double fails as
    // not finite.
    return *end == '\0' && std::isfinite(value) && text.find_first_of("xXnN") == std::string::npos;
}

std::string bound(double value) { return numberText(value, boundDecimals).toUTF8(); }

}  // namespace

void TFieldCheck::number(wxTextCtrl* field, const char* caption, double low, double high)
{
    const std::string text = trimmedText(field);
    double value = 0;
    if (!readNumberWord(text, value)) {
        fail(field, strFormat("%s: \"%s\" is not a number.", caption, text.c_str()));
    } else if (value < low || value > high) {
        fail(field, strFormat("%s: %s lies outside %s to %s.", caption, text.c_str(), bound(low).c_str(),
                              bound(high).c_str()));
    }
}

void TFieldCheck::numbers(wxTextCtrl* field, const char* caption, int count)
{
    const std::vector<std::string> words = wordsOf(trimmedText(field));
    double value = 0;
    const bool readable = std::all_of(words.begin(), words.end(),
                                      [&value](const std::string& word) { return readNumberWord(word, value); });
    // An empty field has no words, for which all_of is true; the count is what refuses it. The
    // value read is only scratch space.
    if (static_cast<int>(words.size()) != count || !readable) {
        fail(field, strFormat("%s: \"%s\" must be %i numbers separated by blanks.", caption,
                              trimmedText(field).c_str(), count));
    }
}

void TFieldCheck::whole(wxTextCtrl* field, const char* caption, long long low, long long high)
{
    const std::string text = trimmedText(field);
    long long value = 0;
    if (!readWholeWord(text, value)) {
        fail(field, strFormat("%s: \"%s\" is not a whole number.", caption, text.c_str()));
    } else if (value < low || value > high) {
        fail(field, strFormat("%s: %s lies outside %lld to %lld.", caption, text.c_str(), low, high));
    }
}

void TFieldCheck::oneWord(wxTextCtrl* field, const char* caption)
{
    // An empty field has no word and fails as well.
    if (wordsOf(trimmedText(field)).size() != 1) {
        fail(field, strFormat("%s: \"%s\" must be one word without blanks.", caption, trimmedText(field).c_str()));
    }
}

void TFieldCheck::fileName(wxTextCtrl* field, const char* caption)
{
    // When both tests fail, the line break is the problem reported, as it is found first.
    oneLine(field, caption);
    if (field->GetValue().find('"') != wxString::npos) {
        fail(field, strFormat("%s: a file name holds no double quote.", caption));
    }
}

void TFieldCheck::oneLine(wxTextCtrl* field, const char* caption) { oneLine(field->GetValue(), field, caption); }

// The text comes apart from the window, so that controls other than text fields can be checked
// too. An LDraw file holds one command per line, and a break inside a text would start another.
void TFieldCheck::oneLine(const wxString& text, wxWindow* field, const char* caption)
{
    if (text.find_first_of("\r\n") != wxString::npos) fail(field, strFormat("%s: an LDraw line holds no line break.", caption));
}

// Fails without a test of its own; the caller decides when a field must not be changed.
void TFieldCheck::readOnly(wxWindow* field, const char* reason) { fail(field, reason); }

void TFieldCheck::fail(wxWindow* field, const std::string& text)
{
    // Later problems are dropped, so the order of the checks decides which one the user sees.
    if (failedField) return;
    failedField = field;
    problem = TWideString(text, true);
}

bool TFieldCheck::refused()
{
    if (!failedField) return false;
    // Without an environment manager no message appears, but the focus still moves and the input
    // is still refused.
    if (envMan) envMan->runMessage(problem);
    failedField->SetFocus();
    return true;
}
