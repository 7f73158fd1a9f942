/*
 * Collects messages in the order they arrive and keeps a failure flag beside them. Writing them to
 * a log is a separate step that leaves the list as it is, so a status can still be queried or
 * merged afterwards.
 */
#include "flex/path_curve_status.h"

#include "base/logger.h"

void TPathStatus::add(int level, int code, std::string text)
{
    messages.push_back({level, code, std::move(text)});
}

void TPathStatus::fail(int level, int code, std::string text)
{
    failed = true;
    add(level, code, std::move(text));
}

void TPathStatus::append(const TPathStatus& other)
{
    // Merging in a status without a failure does not clear an earlier one.
    failed = failed || other.failed;
    messages.insert(messages.end(), other.messages.begin(), other.messages.end());
}

bool TPathStatus::has(int code) const
{
    for (const TPathMessage& m : messages) {
        if (m.code == code) return true;
    }
    return false;
}

std::string TPathStatus::textOf(int code) const
{
    for (const TPathMessage& m : messages) {
        if (m.code == code) return m.text;
    }
    return {};
}

void TPathStatus::writeTo(TLogContext* log) const
{
    if (!log) return;
    for (const TPathMessage& m : messages) {
        logText(log, m.level, m.text.c_str());
    }
}
