/*
 * Allocates and fills the picture; when allocation fails it stays unfilled but is still stamped on
 * request.
 */
#include "app/pattern_image.h"

#include <ctime>

TPatternImage::TPatternImage(int width, int height, bool alpha, int pattern, const TWideString& name, bool stamp)
    : TImage(name)
{
    if (alloc(width, height, alpha)) fillPattern(pattern);
    if (stamp) this->stamp = static_cast<int64_t>(std::time(nullptr));
}
