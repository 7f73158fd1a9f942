/*
 * Turns answer text into a first-in, first-out queue and hands one entry to each dialog that asks.
 * Text comes in through addText, directly or by way of loadFile, while add queues an entry without
 * parsing. take then records the question, removes the front entry and compares its kind with the
 * one asked. activeScriptedAnswers reads the environment on demand and returns the shared pointer
 * scriptedAnswers, which other code may also set; while it is null, dialogs go to the toolkit.
 */
#include "app/dialogs/kit/scripted_answers.h"

#include <wx/app.h>
#include <wx/debug.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "base/logger.h"

TScriptedAnswers* scriptedAnswers = nullptr;

namespace {

const char* const answersVariable = "VORNIK_DIALOG_ANSWERS";
// The carriage return counts as a blank because loadFile reads in binary mode, so a file with CRLF
// line ends leaves one at the end of each line.
const char* const blanks = " \t\r";

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Both to the log and to standard error: an unattended run has no one to see
// a box, and the log may not exist yet.
void reportLoudly(const std::string& text)
{
    std::fprintf(stderr, "vornik: %s\n", text.c_str());
    logText(nullptr, logLevelError, text.c_str());
}

// A toolkit assertion in an unattended run ends the run with a failure
// instead of opening a box that nobody answers.
void failOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    // The converted character buffers live only until the end of the full expression, so the text
    // is put together within this one call.
    reportLoudly(std::string("toolkit assertion in ") + func.utf8_str().data() + " (" + file.utf8_str().data() +
                 ":" + std::to_string(line) + "): " + cond.utf8_str().data() + " " + msg.utf8_str().data());
    // abort runs no destructors or exit handlers, so the log has to be flushed before it.
    flushLog();
    std::abort();
}

}  // namespace

bool TScriptedAnswers::addText(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        number++;
        line = trimmed(line);
        // Skipped lines were already counted, so the number in an error message is the line's
        // position in the text.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        TScriptedAnswer answer;
        words >> answer.kind >> answer.button;
        if (answer.button.empty()) {
            reportLoudly("Scripted answers: line " + std::to_string(number) + " is not \"<kind> <button> [value]\".");
            return false;
        }
        // What is left after the two words, with its leading blank. The line input ok "a b "
        // leaves "a b " in quotes here; trimming stops at the quotes, and dropping them gives the
        // value a b with its last blank kept.
        std::string rest;
        std::getline(words, rest);
        answer.value = trimmed(rest);
        // The size test keeps a lone quote, which is both front and back, from being cut as a
        // pair.
        if (answer.value.size() >= 2 && answer.value.front() == '"' && answer.value.back() == '"') {
            answer.value = answer.value.substr(1, answer.value.size() - 2);
        }
        queue.push_back(answer);
    }
    return true;
}

bool TScriptedAnswers::loadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reportLoudly("Scripted answers: could not read \"" + path + "\".");
        return false;
    }
    return addText(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

void TScriptedAnswers::add(const std::string& kind, const std::string& button, const std::string& value)
{
    queue.push_back({kind, button, value});
}

bool TScriptedAnswers::take(const char* kind, const TWideString& title, const TWideString& text,
                            TScriptedAnswer& answer, const TWideString& value)
{
    // Recorded before any check, so asked also lists the dialogs that found no fitting answer.
    asked.push_back({kind, title.toUTF8(), text.toUTF8(), value.toUTF8()});
    const std::string question = std::string("the ") + kind + " dialog \"" + asked.back().title + "\" (" +
                                 asked.back().text + ")";
    if (queue.empty()) {
        failures++;
        reportLoudly("Scripted answers: no answer left for " + question + ", answered as cancelled.");
        return false;
    }
    answer = queue.front();
    // Removed before the kind is compared, so a mismatch uses the entry up. With "confirm yes" and
    // "message ok" queued, a first message dialog fails and drops the confirm entry, and a second
    // one gets "ok".
    queue.pop_front();
    if (answer.kind != kind) {
        failures++;
        reportLoudly("Scripted answers: the next answer is for a " + answer.kind + " dialog, not for " + question +
                     ", answered as cancelled.");
        return false;
    }
    if (logAdmits(logLevelProgress)) {
        // The preset the dialog was shown with, so that a run's log tells
        // what the user would have seen in it.
        const std::string shown = value.isEmpty() ? std::string() : ", shown with \"" + asked.back().value + "\"";
        logMsg(nullptr, logLevelProgress, "Scripted answer \"%s %s\" to %s%s.", answer.button.c_str(),
               answer.value.c_str(), question.c_str(), shown.c_str());
    }
    return true;
}

std::unique_ptr<TScriptedAnswers> scriptedAnswersFromEnvironment()
{
    const char* path = std::getenv(answersVariable);
    if (!path || !*path) return nullptr;
    auto answers = std::make_unique<TScriptedAnswers>();
    // The result is not needed: a non-null object, even with an empty or partly filled queue, is
    // what keeps dialogs from being shown.
    answers->loadFile(path);
    return answers;
}

TScriptedAnswers* activeScriptedAnswers()
{
    static bool environmentRead = false;
    static std::unique_ptr<TScriptedAnswers> fromEnvironment;
    // A queue that is already set wins and leaves the flag untouched, so the file can still be
    // read at a later call that finds the pointer null. Once read, it is not read again.
    if (!environmentRead && !scriptedAnswers) {
        environmentRead = true;
        fromEnvironment = scriptedAnswersFromEnvironment();
        if (fromEnvironment) {
            scriptedAnswers = fromEnvironment.get();
            // Installed only when the answers come from the environment; a queue set by other code
            // leaves the assertion handling as it was.
            wxSetAssertHandler(failOnAssert);
        }
    }
    return scriptedAnswers;
}

bool toolkitCanShow(const char* kind)
{
    if (wxTheApp) return true;
    if (logAdmits(logLevelWarning)) {
        logMsg(nullptr, logLevelWarning, "No toolkit runs to show the %s dialog, answered as cancelled.", kind);
    }
    return false;
}
