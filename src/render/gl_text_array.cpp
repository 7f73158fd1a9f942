/*
 * Sizes a list of labels at its end; each label is held by pointer, so those that remain keep
 * their address when the list grows.
 */
#include "render/gl_text_array.h"

void TGLTextArray::ensureCount(int n, TFontFace* face)
{
    if (n <= 0) return;
    if (n < count()) {
        labels.resize(static_cast<size_t>(n));
        return;
    }
    while (count() < n) labels.push_back(std::make_unique<TGLText>(face));
}

TGLText* TGLTextArray::get(int index, TFontFace* face)
{
    if (index < 0) return nullptr;
    if (index >= count()) ensureCount(index + 1, face);
    return labels[static_cast<size_t>(index)].get();
}
