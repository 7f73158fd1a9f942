/*
 * Hands a settings file to the ini object only after the byte check, the load and the damaged-line
 * check have all passed, so a refused file adds nothing to it.
 */
#include "base/own_ini_file.h"

#include <algorithm>
#include <vector>

#include "base/ini_damaged_lines.h"
#include "base/ini_file.h"
#include "base/wide_string_list.h"

namespace {

}  // namespace

TOwnFileRead readOwnIniFile(TIniFile& file, const TWideString& path, std::string& reason)
{
    const TOwnTextShape shape = examineOwnTextFile(path);
    if (!shape.exists) return ofrMissing;
    TWideStringList lines;
    if (shape.fault != otfNone) {
        reason = ownTextFaultText(shape.fault);
    } else if (shape.size == 0) {
        reason = emptyFileReason;
    } else if (!lines.loadFromFile(path)) {
        reason = ownTextFaultText(otfUnreadable);
    } else {
        const std::vector<bool> damaged = iniDamagedLines(lines);
        if (std::find(damaged.begin(), damaged.end(), true) != damaged.end()) reason = brokenLinesReason;
    }
    // The reason must come in empty: text left in it from an earlier read would make a whole file
    // count as damaged.
    if (!reason.empty()) return ofrDamaged;
    file.addLines(lines);
    file.afterLoad(true);
    return ofrRead;
}
