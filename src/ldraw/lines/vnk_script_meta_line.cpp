#include "ldraw/lines/vnk_script_meta_line.h"

#include "base/event_hub.h"
#include "base/folder_paths.h"
#include "base/path_utils.h"
#include "base/script_event.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/lines/ld_vocabulary.h"

TVNKScriptMetaLine::TVNKScriptMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TVornikMetaLine(file, text, subFile, miScript, false)
{
}

TWideString TVNKScriptMetaLine::getMetaKeyword() const { return keywordText(kwScript); }

int TVNKScriptMetaLine::ioParams(TIniKeyList& list, bool load, TLogContext*, bool)
{
    if (!load) {
        TWideString written = getSourceText();
        list.strIO(false, "source", written, TWideString());
        return 0;
    }
    list.strIO(true, "source", source, TWideString());
    const TWideString folder = file ? extractFileDir(file->folder + file->fileName, true) : TWideString();
    if (!folder.isEmpty()) source.makeAbsPath(folder);
    return 0;
}

TLDLine* TVNKScriptMetaLine::createNew(int, TLDFile* newFile, TLDSubFile* newSubFile, int)
{
    return new TVNKScriptMetaLine(newFile, TWideString(), newSubFile);
}

int TVNKScriptMetaLine::getItemKind() const { return ikScript; }
void TVNKScriptMetaLine::getDescription(TWideString& out) const { out = TWideString("Vornik script meta."); }

TWideString TVNKScriptMetaLine::getSourceText() const
{
    if (!file || file->fileName.isEmpty()) return source;
    const TWideString fullPath = file->folder + file->fileName;
    const TWideString relative = makeRelPath(source, fullPath);
    // Reading climbs at most to the top folder of the model's path, so a
    // source that shares no folder with it would not read back from its
    // relative form (and would grow at every save): it stays absolute.
    TWideString readBack = relative;
    if (!readBack.makeAbsPath(extractFileDir(fullPath, true)) || !(readBack == source)) return source;
    return relative;
}

void TVNKScriptMetaLine::setSource(const TWideString& path, bool force)
{
    if (!force && path == source) return;
    const bool hadNoSource = source.isEmpty();
    source = path;
    markChanged();
    if (!eventHub) return;
    TScriptEvent event(hubChannelScriptSourceChanged, this, nullptr, hadNoSource);
    eventHub->post(&event);
}
