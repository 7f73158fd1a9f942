// Where the files of a GUI template are found: the template's own file first,
// else the file of the template "default".
#include "app/theme/gui_theme.h"

#include "base/file_utils.h"
#include "base/wide_string_list.h"

const char* const cubeFaceNames[compassCubeFaceCount] = {"Left", "Right", "Top", "Bottom", "Front", "Back"};

namespace {

const char* const guiImageExtension = ".png";
const char* const guiMenuBarFolder = "menuBar/";
const char* const guiPartBinItemsFolder = "partBinItems/";

// A name resolved inside the template folders: relative, and no part of it
// climbs out ("..").
bool staysInTemplate(const TWideString& name)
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
bool isPlainImageName(const TWideString& name) { return name.findChar(L'/') < 0 && name.findChar(L'\\') < 0; }

TWideString guiFileName(const char* prefix, const TWideString& name, const char* suffix)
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
    if (templateDir.isEmpty() || !staysInTemplate(name)) return TWideString();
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
    return findFile(guiFileName("editor_compass_cube", TWideString(cubeFaceNames[face]), guiImageExtension));
}

TWideString TGuiTheme::getAniIconFile(const TWideString& name) const
{
    if (!isPlainImageName(name)) return TWideString();
    return findFile(guiFileName("ani_", name, guiImageExtension));
}

TWideString TGuiTheme::getMenuBarIconFile(const TWideString& name) const
{
    if (!isPlainImageName(name)) return TWideString();
    return findFile(guiFileName(guiMenuBarFolder, name, guiImageExtension));
}

TWideString TGuiTheme::getMissingMenuBarIconFile() const { return getMenuBarIconFile(TWideString("Missing")); }

TWideString TGuiTheme::getPartBinItemImageFile(const TWideString& name) const
{
    if (!isPlainImageName(name)) return findFile(guiFileName(guiPartBinItemsFolder, TWideString("default"), guiImageExtension));
    const TWideString own = findFile(guiFileName(guiPartBinItemsFolder, name, guiImageExtension));
    if (!own.isEmpty() && fileExists(own.toUTF8())) return own;
    return findFile(guiFileName(guiPartBinItemsFolder, TWideString("default"), guiImageExtension));
}
