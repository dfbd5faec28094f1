/*
 * Runs a particle effect over the interface and draws each particle as two coloured triangles.
 * Start, Play and Emit drive the emitter, Update advances it by the frame's delta time, and Paint
 * turns the particles it holds into vertices. The object is both graphic and settings, so it
 * passes itself to the emitter's Emit and Step.
 */
#include "platform/effects/screen_particles.h"

#include <cmath>

#include "platform/core/accessibility.h"
#include "platform/core/engine.h"
#include "platform/effects/particle_seed.h"
#include "platform/ui/canvas.h"

namespace platform {

ScreenParticles::ScreenParticles() {
    raycastTarget = false;
    gravity = {0, -1400, 0};
    startSpeed = {700, 1300};
    startSize = {22, 34};
    startLifetime = {2.0f, 2.8f};
    rotationSpeed = {-360, 360};
    startRotation = {0, 360};
    spreadAngle = 35;
    drag = 0.8f;
    fadeOverLifetime = true;
}

void ScreenParticles::Awake() {
    emitter.Seed(ParticleSeed(GetEngine()));
}

// In Start, not Awake, so a builder's settings made after adding the component count.
void ScreenParticles::Start() {
    if (playOnAwake) Play();
}

Vec3 ScreenParticles::Origin() const {
    // Without a RectTransform, the origin falls back to the middle of the canvas.
    if (RectTransform* rt = rectTransform()) {
        CanvasRect r = rt->WorldRect();
        return {r.x + r.width / 2, r.y + r.height / 2, 0};
    }
    return {Canvas::width / 2, Canvas::height / 2, 0};
}

// Reduced motion: no confetti; what a burst means is said by the words and colours beside it.
void ScreenParticles::Play() {
    if (!Accessibility::Of(GetEngine()).reducedMotion) emitter.Play();
}
void ScreenParticles::Stop() { emitter.Stop(); }
void ScreenParticles::Emit(int count) {
    if (!Accessibility::Of(GetEngine()).reducedMotion) emitter.Emit(*this, count, Origin(), Quat{});
}

void ScreenParticles::Update() {
    emitter.Step(*this, GetEngine().clock.deltaTime, Origin(), Quat{});
    // Particles outlive playback, and Emit can add them without Play, so either condition keeps
    // frames coming.
    if (emitter.IsPlaying() || !emitter.Particles().empty()) GetEngine().RequestFrame();
}

void ScreenParticles::Paint(UiPainter& painter, const CanvasRect&, float alphaScale) {
    const auto& list = emitter.Particles();
    if (list.empty()) return;
    // clear() keeps the vectors' capacity, so later paints can reuse the storage.
    points.clear();
    colors.clear();
    for (const Particle& p : list) {
        float life = p.Life();
        float size = shrinkOverLifetime ? p.size * (1 - life) : p.size;
        Color c{p.color.r * color.r * tint.r, p.color.g * color.g * tint.g, p.color.b * color.b * tint.b,
                p.color.a * color.a * tint.a * alphaScale};
        // At life 0.5 the factor is capped at 1; at 0.8 it is 0.6.
        if (fadeOverLifetime) c.a *= std::min(1.0f, (1 - life) * 3);  // full until the last third of life
        if (size <= 0 || c.a <= 0) continue;
        float turn = p.rotation * 3.14159265f / 180.0f;
        // The cosine squashes the card's height: 1 is face on, 0 edge on, negative turned over.
        // The particle's own rotation offsets the phase, so cards of equal age don't tumble in
        // step.
        float flip = flipSpeed != 0 ? std::cos((p.age * flipSpeed + p.rotation) * 3.14159265f / 180.0f) : 1.0f;
        Vec2 u{std::cos(turn) * size * 0.5f, std::sin(turn) * size * 0.5f};
        // Perpendicular to u: with size 30, aspect 0.55 and flip 1, the half extents are 15 and
        // 8.25.
        Vec2 v{-u.y * aspect * flip, u.x * aspect * flip};
        // The side turned away is a little darker, so the tumble reads.
        if (flip < 0) c = {c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, c.a};
        Vec2 centre{p.position.x, p.position.y};
        Vec2 q[4] = {centre - u - v, centre + u - v, centre + u + v, centre - u + v};
        // Two triangles share the diagonal from corner 0 to corner 2; each vertex needs its own
        // colour entry.
        for (int k : {0, 1, 2, 0, 2, 3}) {
            points.push_back(q[k]);
            colors.push_back(c);
        }
    }
    painter.DrawTriangles(points.data(), colors.data(), static_cast<int>(points.size()));
}

}  // namespace platform
