/*
 * Builds a named pattern picture; a zero or negative size leaves it without pixels.
 */
#include "app/images/pattern_image.h"

#include "base/file_utils.h"

TPatternImage::TPatternImage(int width, int height, bool alpha, int pattern, const TWideString& name, bool stamp)
    : TImage(name)
{
    if (alloc(width, height, alpha)) fillPattern(pattern);
    if (stamp) this->stamp = getFileStamp(name);
}
