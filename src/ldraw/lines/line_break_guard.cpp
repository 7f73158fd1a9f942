/*
 * Screens texts for line feeds and carriage returns; the log level affects the warning, not the
 * result.
 */
#include "ldraw/lines/line_break_guard.h"

#include "base/logger.h"

bool refusesLineBreak(const TWideString& value, const char* what)
{
    if (value.findFirstOf(TWideString("\n\r")) < 0) return false;
    if (logAdmits(logLevelWarning)) logMsg(nullptr, logLevelWarning, "%s refused: it contains a line break.", what);
    return true;
}
