#pragma once
// TGLTextArray: a list of labels that grows and shrinks with what a window shows.
#include <memory>
#include <vector>

#include "render/gl_text.h"

class TGLTextArray {
public:
    // n > 0: grows with empty labels of the face, or deletes labels from the end.
    void ensureCount(int n, TFontFace* face);
    // The label at the index, growing the list to reach it; null for a negative index.
    TGLText* get(int index, TFontFace* face);
    void clear() { labels.clear(); }
    int count() const { return static_cast<int>(labels.size()); }

    std::vector<std::unique_ptr<TGLText>> labels;
};
