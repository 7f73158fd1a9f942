/*
 * Keeps six clip bounds as plain floats and computes matrices from them on request; the default
 * zeros must be replaced before asking for one.
 */
#pragma once

class TMatrix;

// A view volume and its OpenGL projection matrices.
class TFrustum {
public:
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
    float near = 0.0f;
    float far = 0.0f;

    TFrustum() = default;
    TFrustum(float l, float r, float b, float t, float n, float f)
        : left(l), right(r), bottom(b), top(t), near(n), far(f)
    {
    }

    void getPerspective(TMatrix& out) const;
    void getOrtho(TMatrix& out) const;
    double getViewDepth() const;
};
