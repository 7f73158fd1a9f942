// Where the files of a GUI template are found: the template's own file first,
// else the file of the template "default".
#include "app/gui_theme.h"

#include "base/file_utils.h"
#include "base/wide_string_list.h"

const char* const cubeFaceNames[compassCubeFaceCount] = {"Left", "Right", "Top", "Bottom", "Front", "Back"};

namespace {

const char* const pngExtension = ".png";
const char* const menuBarFolder = "menuBar/";
const char* const partBinItemsFolder = "partBinItems/";

// A name resolved inside the template folders: relative, and no part of it
// climbs out ("..").
bool staysInside(const TWideString& name)
{
    if (name.isEmpty() || name[0] == L'/') return false;
    int start = 0;
    while (start <= name.length()) {
        int slash = name.findChar(L'/', start);
        if (slash < 0) slash = name.length();
        if (name.subStr(start, slash - start) == TWideString("..")) return false;
        start = slash + 1;
    }
    return true;
}

// A name of a single file, such as an action's or an item kind's name that
// may come from a settings file: no folder part at all.
bool isPlainName(const TWideString& name) { return name.findChar(L'/') < 0 && name.findChar(L'\\') < 0; }

TWideString joined(const char* prefix, const TWideString& name, const char* suffix)
{
    TWideString text(prefix);
    text += name;
    text += TWideString(suffix);
    return text;
}

}  // namespace

TWideString TGuiTheme::findFile(const TWideString& name) const
{
    // Without template folders (no "gui" folder known) nothing is found.
    if (templateDir.isEmpty() || !staysInside(name)) return TWideString();
    TWideString path = templateDir;
    path += name;
    if (fileExists(path.toUTF8())) return path;
    if (fallbackDir.isEmpty()) return TWideString();
    path = fallbackDir;
    path += name;
    return path;
}

void TGuiTheme::addTemplateFolders(TWideStringList& list) const
{
    list.add(templateDir);
    if (!fallbackDir.isEmpty()) list.add(fallbackDir);
}

TWideString TGuiTheme::getCompassCubeFile(int face) const
{
    if (face < 0 || face >= compassCubeFaceCount) return TWideString();
    return findFile(joined("editor_compass_cube", TWideString(cubeFaceNames[face]), pngExtension));
}

TWideString TGuiTheme::getAniIconFile(const TWideString& name) const
{
    if (!isPlainName(name)) return TWideString();
    return findFile(joined("ani_", name, pngExtension));
}

TWideString TGuiTheme::getMenuBarIconFile(const TWideString& name) const
{
    if (!isPlainName(name)) return TWideString();
    return findFile(joined(menuBarFolder, name, pngExtension));
}

TWideString TGuiTheme::getMissingMenuBarIconFile() const { return getMenuBarIconFile(TWideString("Missing")); }

TWideString TGuiTheme::getPartBinItemImageFile(const TWideString& name) const
{
    if (!isPlainName(name)) return findFile(joined(partBinItemsFolder, TWideString("default"), pngExtension));
    const TWideString own = findFile(joined(partBinItemsFolder, name, pngExtension));
    if (!own.isEmpty() && fileExists(own.toUTF8())) return own;
    return findFile(joined(partBinItemsFolder, TWideString("default"), pngExtension));
}
