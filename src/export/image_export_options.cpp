/*
 * Holds the picture's width and height to 1 through maxSize. There are two ways in: checkValues
 * repairs the stored pair in place, while takePictureSize tries the new pair on a copy and leaves
 * the object untouched when either number is out of range.
 */
#include "export/image_export_options.h"

#include "base/ini_key_list.h"

namespace {

bool checkSize(int& size, int def)
{
    if (size >= 1 && size <= TImageExportOptions::maxSize) return true;
    size = def;
    return false;
}

}  // namespace

bool TImageExportOptions::checkValues()
{
    // Both checks run before their results are joined; a direct && would skip the height after a
    // bad width. From 0 by 800 comes 1920 by 800 and false.
    const bool widthFine = checkSize(width, defaultWidth);
    const bool heightFine = checkSize(height, defaultHeight);
    return widthFine && heightFine;
}

bool TImageExportOptions::getPictureSize(int& shownWidth, int& shownHeight) const
{
    shownWidth = width;
    shownHeight = height;
    return true;
}

bool TImageExportOptions::takePictureSize(int newWidth, int newHeight)
{
    TImageExportOptions checked(*this);
    checked.width = newWidth;
    checked.height = newHeight;
    if (!checked.checkValues()) return false;
    width = newWidth;
    height = newHeight;
    return true;
}

void TImageExportOptions::keysIO(TIniKeyList& keys, bool load)
{
    keys.intIO(load, TWideString("width"), width, defaultWidth);
    keys.intIO(load, TWideString("height"), height, defaultHeight);
}
