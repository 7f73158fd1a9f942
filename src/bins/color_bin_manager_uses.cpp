// The colour favourites and the colour usage history, and their files
// colorBin.fav and colorBin.his in the configuration folder: one "code:time"
// line per record, in list order.
#include <ctime>

#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "base/event_hub.h"
#include "base/log_section.h"
#include "base/logger.h"
#include "base/own_text_file.h"
#include "base/set_aside_files.h"
#include "base/wide_string_list.h"
#include "bins/color_bin_event.h"
#include "bins/color_bin_manager.h"
#include "edit/edit_manager.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"

namespace {

const char* const favoritesFileName = "colorBin.fav";
const char* const historyFileName = "colorBin.his";

// Whole seconds, as std::time gives them.
int64_t currentTime() { return static_cast<int64_t>(std::time(nullptr)); }

int indexOfCode(const TOwningArray<TColorBinUseRec>& list, int code)
{
    // Gives the first match. Both lists look a code up here before adding it, so adding does not
    // create a second record for it.
    for (int i = 0; i < list.count; i++) {
        if (list[i]->code == code) return i;
    }
    return -1;
}

void postUseChange(int channel, int action, TColorBinUseRec* record = nullptr, int code = colorBinNoCode)
{
    // The event lives on the stack, so a listener must not keep its address after the post.
    TColorBinEvent changed(channel, action, record, code);
    if (eventHub) eventHub->post(&changed);
}

}  // namespace

TColorBinUseRec* TColorBinManager::addFavorite(int code)
{
    // Null tells the caller that nothing was added; the existing record keeps its place and time.
    if (indexOfCode(favorites, code) >= 0) return nullptr;
    favorites.add(std::make_unique<TColorBinUseRec>(code, currentTime()));
    return favorites[favorites.count - 1];
}

bool TColorBinManager::removeFavorite()
{
    // The result is true on every path, even with no work colour or when it is no favourite, so it
    // does not tell whether something was removed.
    if (!editMan || !editMan->workColor) return true;
    const int code = static_cast<int>(editMan->workColor->code);
    const int index = indexOfCode(favorites, code);
    if (index < 0) return true;
    favorites.removeAt(index);
    // The record is already gone from the list, so the event carries the code and a null record.
    postUseChange(hubChannelColorFavorites, cbeaRemoved, nullptr, code);
    return true;
}

bool TColorBinManager::confirmClear(const char* question)
{
    // Without the shell there is no one to ask, which counts as no, so the lists stay as they are.
    return envMan && envMan->runConfirm(TWideString("Confirm"), TWideString(question)) == TEnvManager::answerYes;
}

bool TColorBinManager::clearFavorites()
{
    // An empty list returns false before the question is asked, so the user is not bothered for
    // nothing.
    if (favorites.isEmpty() || !confirmClear("Clear favourite colours?")) return false;
    favorites.clear();
    postUseChange(hubChannelColorFavorites, cbeaCleared);
    return true;
}

TColorBinUseRec* TColorBinManager::useColor(int code)
{
    const int index = indexOfCode(history, code);
    // With the history 4, 7, 1, using 1 gives 1, 4, 7, and then using 2 gives 2, 1, 4, 7. A code
    // already in front stays there, so in each case its record is at index 0 afterwards.
    if (index > 0) history.move(index, 0);
    if (index < 0) history.insert(0, std::make_unique<TColorBinUseRec>(code, currentTime()));
    TColorBinUseRec* record = history[0];
    // Needed for a record that was already listed, whose time is still that of its earlier use.
    record->timeStamp = currentTime();
    return record;
}

bool TColorBinManager::clearHistory()
{
    if (history.isEmpty() || !confirmClear("Clear colour usage history?")) return false;
    history.clear();
    postUseChange(hubChannelColorHistory, cbeaCleared);
    return true;
}

TLDrawColor* TColorBinManager::historyColor(int index)
{
    // A negative index is treated like one past the end. The result is null when there is no
    // library, so callers must allow for that.
    if (index < 0 || index >= history.count) return libMan ? libMan->getColor(0, true) : nullptr;
    TColorBinUseRec* record = history[index];
    // The colour is looked up on first need and kept in the record; while it is still null, the
    // next call tries again.
    if (!record->color && libMan) record->color = libMan->getColor(record->code, true);
    return record->color;
}

void TColorBinManager::useListIO(TOwningArray<TColorBinUseRec>& list, TWideStringList& lines, bool load)
{
    if (load) {
        // Loading replaces the list, so pointers to its earlier records become invalid.
        list.clear();
        for (int i = 0; i < lines.count(); i++) list.add(std::make_unique<TColorBinUseRec>(lines[i]));
    } else {
        lines.clear();
        for (const TColorBinUseRec* record : list) lines.add(record->toLine());
    }
}

bool TColorBinManager::useFileIO(bool load, bool favourites)
{
    // Without a configuration folder there is no place for the files.
    if (!appEnv || appEnv->cfgDir.isEmpty()) return false;
    // The file name is appended directly, so the configuration folder's text must end with its
    // separator.
    const TWideString path = appEnv->cfgDir + TWideString(favourites ? favoritesFileName : historyFileName);
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "%s colour bin %s file \"%s\".",
                        load ? "Loading" : "Saving", favourites ? "favorites" : "history", path.toUTF8().c_str());
    TOwningArray<TColorBinUseRec>& list = favourites ? favorites : history;
    TWideStringList lines;
    if (load) {
        std::string damage;
        const TOwnFileRead read = readOwnRecordFile(path, lines, TColorBinUseRec::isRecordLine, damage);
        if (read != ofrRead) logOwnFileNotRead(&section, path);
        // Nothing of a damaged list is taken, so none of it is written back.
        if (read == ofrDamaged) setAsideDamagedFile(path, damage);
        // Runs after a failed read as well, so the list does not keep its former records; the
        // result still reports the failure.
        useListIO(list, lines, true);
        return read == ofrRead;
    }
    useListIO(list, lines, false);
    if (lines.saveToFile(path, "\n")) return true;
    logText(&section, logLevelError, "Could not open or write to file.");
    return false;
}
