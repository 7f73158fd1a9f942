#pragma once
// TRenderBox: a box of eight corners (selection boxes, placement previews,
// textured cubes). The corners need not stay axis-aligned: transforming a box
// moves its corners, and its bounds follow them.
#include "base/render_shape.h"

class TFrustum;
class TGLTexture;

class TRenderBox : public TRenderShape {
public:
    static constexpr int cornerCount = 8;
    static constexpr int faceCount = 6;
    // Whether corner i lies at the maximum of x, y and z (else the minimum).
    static const bool cornerAtMax[cornerCount][3];
    // Faces as corner quadruples, the order drawing, normals and ray tests use.
    static const unsigned char faces[faceCount][4];

    void update() const override;
    void transform(const TMatrix& m) override;
    void translate(const TVec3f& v) override;
    // The faces as quads through the installed painter; the caller enables
    // the vertex array client state.
    void draw() const override;
    bool pick(TPickRay& ray, int hotKind, TLDLine* item, int id) const override;
    bool rayTest(const TPickRay& ray) const override;
    // The first crossing, replaced by the second when that lies nearer to
    // p0; true only when the line crosses two faces.
    bool rayHit(const TVec3f& p0, const TVec3f& p1, TVec3f& hit, double& distance) const override;

    // Corners = the other box's corners transformed.
    virtual void transformFrom(const TRenderBox& other, const TMatrix& m);
    virtual void setFromMinMax(const TVec3d& minimum, const TVec3d& maximum);
    virtual void setHalfSize(double h);
    virtual void setHalfExtents(double x, double y, double z);
    virtual void clear();

    // Draws, through the installed painter, each face with its texture
    // (textures[f]; a texture not made yet is made only with create, else the
    // face is skipped), its colour (colours[f] RGBA when colours are given)
    // and its normal (when the face-normals flag is set).
    void drawTextured(TGLTexture* const textures[faceCount], const float (*colours)[4], bool create) const;
    // The distance at which a camera looking along z with the half angles
    // (radians) sees the whole box (the box given in the camera's frame):
    // width, when asked, is the visible width there; with a frustum, the
    // frustum of that view and the eye offset (0, 0, scale * distance).
    void calcFitDistance(double* width, TFrustum* frustum, TVec3f* eyeOffset, double horizontal,
                         double vertical, double aspect, double scale) const;
    // Widens [nearDepth, farDepth] by the bounding sphere of the box seen
    // through the matrix (starts it with first).
    void addDepthRange(const TMatrix& m, double& nearDepth, double& farDepth, bool first, double margin) const;

    TVec3f corners[cornerCount];
    mutable TVec3f normals[faceCount];
    bool faceNormals = false;   // update computes the face normals

protected:
    // Corners from the extremes by the corner table.
    void cornersFromMinMax(const TVec3d& minimum, const TVec3d& maximum);
    // Whether the ray's top line meets the bounding sphere.
    bool sphereHit(const TPickRay& ray) const;
    void updateNormals() const;
};
