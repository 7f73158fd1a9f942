#pragma once
// What a builder has while placing a part from the part bin: the part in its
// default orientation turned by whole quarter turns, the camera a new edit
// view starts with (the model fitted), and a pointer that lands somewhere
// near where the part goes, not on it. Nothing here knows more of the
// answer than the builder does.
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "base/gl_view_transform.h"
#include "base/matrix.h"
#include "base/vec3d.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "view/edit_view.h"
#include "view/edit_win.h"

namespace vornik::bench {

// The part's default orientation turned by the whole quarter turns nearest
// to the model's: the one of the 24 turns that agrees best with it. A
// mirrored placement cannot be turned to; the nearest turn stands for it.
inline TMatrix quarterTurned(const TMatrix& placement)
{
    constexpr std::array<std::array<int, 3>, 6> orders = {
        {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
    TMatrix best;
    double bestAgreement = -1e300;
    for (const auto& order : orders) {
        for (int signs = 0; signs < 8; signs++) {
            TMatrix turn;
            for (int i = 0; i < 16; i++) turn[i] = 0.0;
            turn[15] = 1.0;
            double agreement = 0.0;
            for (int row = 0; row < 3; row++) {
                const double sign = (signs >> row) & 1 ? -1.0 : 1.0;
                turn[row * 4 + order[size_t(row)]] = sign;
                agreement += sign * placement[row * 4 + order[size_t(row)]];
            }
            if (turn.oriDeterminant() < 0.0 || agreement <= bestAgreement) continue;
            bestAgreement = agreement;
            best = turn;
        }
    }
    return best;
}

// The edit area a builder works in, in pixels.
inline constexpr int aimedViewWidth = 1024;
inline constexpr int aimedViewHeight = 768;

// The camera of a new edit view on the model's main sub-file: the view is
// made as the program makes it and fitted as its first frame fits it.
inline TGLViewTransform newViewCamera(TEditManager& edits, TLDSubFile* main)
{
    TEditManagerSession* session = edits.newSession(main, true);
    TEditWin window;
    window.setRect(TRect(0, 0, aimedViewWidth, aimedViewHeight), true);
    TGLViewTransform camera;
    {
        TEditView view(&window, session);
        view.viewTransform.viewportWidth = aimedViewWidth;
        view.viewTransform.viewportHeight = aimedViewHeight;
        view.fitModel(false);
        view.setupProjection();
        camera = view.viewTransform;
    }
    edits.closeSession(session);
    return camera;
}

// Where the pointer lands when the builder aims at a place: a point drawn
// evenly from the disc of the radius round the place on the face it stands
// on (square to the joint's axis), as the window pixel over it.
class TAimingHand {
public:
    explicit TAimingHand(unsigned seed) : random(seed) {}

    void aim(const TGLViewTransform& camera, const TVec3d& place, const TVec3d& axis, double radius, int& x, int& y)
    {
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        const double r = radius * std::sqrt(unit(random));
        const double phi = 2.0 * std::numbers::pi * unit(random);
        // Two directions on the face.
        const TVec3d normal = axis.normalized();
        TVec3d first = normal.cross(std::fabs(normal.x) < 0.9 ? TVec3d(1.0, 0.0, 0.0) : TVec3d(0.0, 1.0, 0.0));
        first.normalize();
        const TVec3d second = normal.cross(first);
        camera.projectToWindow(x, y, false, place + first * (r * std::cos(phi)) + second * (r * std::sin(phi)));
    }

private:
    std::mt19937 random;
};

}  // namespace vornik::bench
