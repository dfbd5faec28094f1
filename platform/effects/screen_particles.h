#pragma once

#include <vector>

#include "platform/effects/particle_emitter.h"
#include "platform/ui/graphics.h"

namespace platform {

// A particle effect over the interface (confetti): a graphic of a canvas, so it draws in the canvas's
// order over what came before it. Positions, sizes, speeds and gravity are canvas units; particles
// start at the centre of the object's rectangle. Each particle is a small card that turns and flips.
class ScreenParticles : public Graphic, public ParticleSettings {
public:
    ScreenParticles();

    float aspect = 0.55f;      // a card's height over its width
    float flipSpeed = 540;     // degrees per second of the card's tumble (0: flat cards)

    void Play();
    void Stop();
    void Clear() { emitter.Clear(); }
    void Emit(int count);
    bool isPlaying() const { return emitter.IsPlaying(); }
    int particleCount() const { return emitter.Count(); }
    const std::vector<Particle>& Particles() const { return emitter.Particles(); }

    void Paint(UiPainter& painter, const CanvasRect& rect, float alphaScale) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Vec3 Origin() const;
    ParticleEmitter emitter;
    std::vector<Vec2> points;
    std::vector<Color> colors;
};

}  // namespace platform
