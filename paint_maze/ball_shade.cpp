/*
 * Lightens the paint by moving each channel the same share toward 1: 0.2 at 0.45 becomes 0.56.
 * Alpha is kept.
 */
#include "paint_maze/ball_shade.h"

#include "platform/render/material.h"

using namespace platform;

Color BallShade::Shade(const Color& paint, float towardWhite) {
    auto mix = [towardWhite](float c) { return c + (1 - c) * towardWhite; };
    return {mix(paint.r), mix(paint.g), mix(paint.b), paint.a};
}

void BallShade::Start() {
    if (paint && body) body->color = Shade(paint->color, towardWhite);
}
