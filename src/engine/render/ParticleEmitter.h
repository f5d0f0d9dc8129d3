#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Gradient.h"
#include "engine/render/Sprite.h"

#include <random>

namespace engine {

/// Throws out sprites that face the camera, in the world or between the elements of a canvas. Lengths are in the
/// object's own units. It has a random source of its own, so effects never change the course of a game.
/// A particle keeps the colour that the emitter had at its birth.
class ParticleEmitter : public TintedDrawable {
public:
    enum class Shape { Box, Disc, Ring };

    /// Each `Vec2` but `area` and `gravity` is a range that every particle draws from.
    struct Settings {
        /// Each particle takes one; with none they are plain squares.
        std::vector<Sprite> sprites;
        /// Each particle takes one, times the emitter's colour.
        std::vector<Color> colors;
        float duration = 1;
        bool loop = false;
        /// Starts as if it had been running for a long time.
        bool prewarm = false;
        bool playOnEnable = true;
        float delay = 0;
        /// Particles a second, and at the start of each round.
        float rate = 0;
        int burst = 0;
        Vec2 lifetime{1};

        Shape shape = Shape::Box;
        /// The width and height of the shape.
        Vec2 area{0};
        /// Degrees counter-clockwise from +x, or from straight outwards if `radial`.
        Vec2 direction{0, 360};
        bool radial = false;
        Vec2 speed{0};
        Vec2 gravity{0};
        /// The share of its speed that a particle loses in a short time, per second.
        float drag = 0;

        /// The width; the height follows from the sprite.
        Vec2 size{1};
        Vec2 angle{0};
        Vec2 spin{0};
        /// Turns the sprite's +x along its flight.
        bool alignToMotion = false;
        std::vector<float> sizeOverLife;
        Gradient colorOverLife;

        /// Particles stay behind when the object moves.
        bool worldSpace = false;
        bool realTime = false;
    };

    void Bind(Fields& fields) override;
    void Draw(DrawList& list) override;

    /// These three also reach the emitters below this one. `Play` starts over, though it leaves a running loop alone.
    void Play();
    /// Ends the emission; the particles live on.
    void Stop();
    void RemoveParticles();

    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }
    bool IsEmitting() const { return m_Emitting; }
    int ParticleCount() const { return int(m_Particles.size()); }
    float Duration() const { return m_Settings.duration; }
    Settings& GetSettings() { return m_Settings; }
    /// Stretches the shape that particles are born in.
    Vec3 ShapeScale() const { return m_ShapeScale; }
    void SetShapeScale(Vec3 scale) { m_ShapeScale = scale; }

private:
    /// Only its birth is stored: where it is now follows from its age, so frames that are not drawn cost nothing.
    struct Particle {
        double birth;
        float lifetime;
        Vec3 origin, velocity;
        float size, angle, spin;
        Color color;
        std::size_t sprite;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

    void Start();
    void Advance(double seconds);
    void Emit(double birth);
    float Pick(Vec2 range);

    Settings m_Settings;
    Vec3 m_ShapeScale{1};
    std::vector<Particle> m_Particles;
    std::minstd_rand m_Random;
    bool m_Emitting = false;
    double m_Clock = 0;
    double m_End = 0;
    double m_NextBurst = 0;
    double m_NextParticle = 0;
};

} // namespace engine
