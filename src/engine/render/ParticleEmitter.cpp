/*
 * Emits particles on a schedule and works out their motion from their age. `Start` sets the times
 * of the next burst and the next particle, `Advance` moves the clock and calls `Emit` for each
 * birth that has come due, and `Draw` computes place, angle and colour from what was stored at
 * birth. All times are relative to the emitter's own clock, which stands still while nothing is
 * emitted or alive.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

#include <limits>

namespace engine {
namespace {

constexpr std::size_t MaxParticles = 1000;
// Works as an end that a loop does not reach, and as a step that puts the next burst out of reach.
constexpr double Never = std::numeric_limits<double>::infinity();
// Without it, a loop with a duration of 0 would never leave the burst loop in `Advance`.
constexpr float ShortestRound = 0.01f;

Vec2 Heading(float degrees) {
    return {std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)};
}

} // namespace

REGISTER_COMPONENT(ParticleEmitter);

void ParticleEmitter::Bind(Fields& fields) {
    TintedDrawable::Bind(fields);
    // The names must follow the order of the members in `Settings`. A new member has to be added
    // to both lists.
    auto& [sprites, colors, duration, loop, prewarm, playOnEnable, delay, rate, burst, lifetime, shape, area, direction,
           radial, speed, gravity, drag, size, angle, spin, alignToMotion, sizeOverLife, colorOverLife, worldSpace,
           realTime] = m_Settings;
    BIND(sprites, colors, duration, loop, prewarm, playOnEnable, delay, rate, burst, lifetime, shape, area, direction,
         radial, speed, gravity, drag, size, angle, spin, alignToMotion, sizeOverLife, colorOverLife, worldSpace,
         realTime);
}

void ParticleEmitter::Play() {
    // `m_End` tells whether the current run is a loop, whatever the settings say by now. A loop
    // that was stopped starts again.
    for (ParticleEmitter* emitter : GetObject().GetAllInChildren<ParticleEmitter>())
        if (emitter->IsActiveAndEnabled() && !(emitter->m_Emitting && emitter->m_End == Never))
            emitter->Start();
}

void ParticleEmitter::Stop() {
    for (ParticleEmitter* emitter : GetObject().GetAllInChildren<ParticleEmitter>())
        emitter->m_Emitting = false;
}

void ParticleEmitter::RemoveParticles() {
    for (ParticleEmitter* emitter : GetObject().GetAllInChildren<ParticleEmitter>())
        emitter->m_Particles.clear();
}

void ParticleEmitter::OnEnabled() {
    if (m_Settings.playOnEnable)
        Start();
}

void ParticleEmitter::OnDisabled() {
    m_Emitting = false;
    m_Particles.clear();
}

void ParticleEmitter::OnUpdate() {
    if (IsPlaying())
        Advance(m_Settings.realTime ? UnscaledDeltaTime() : DeltaTime());
}

// Nothing is born before the next update, so the caller may still place and colour the emitter.
void ParticleEmitter::Start() {
    // Shared by all emitters, so that each start gets a new seed; the same order of starts repeats
    // the same effects.
    static std::uint32_t s_Plays = 0;
    m_Random.seed(++s_Plays * 2654435761u);
    // Prewarming goes back by the longest lifetime and ignores the delay. With lifetimes of 1 to 2
    // at clock 10, births begin at 8 and the next `Advance` catches up.
    const double start = m_Clock + (m_Settings.prewarm ? -m_Settings.lifetime.y : m_Settings.delay);
    m_Emitting = true;
    m_End = m_Settings.loop ? Never : start + m_Settings.duration;
    m_NextBurst = m_NextParticle = start;
}

void ParticleEmitter::Advance(double seconds) {
    m_Clock += seconds;
    if (m_Emitting) {
        // Births carry the time at which they were due, not that of the frame, so a slow frame
        // does not bunch them together.
        while (m_NextBurst <= m_Clock) {
            for (int i = 0; i < m_Settings.burst; ++i)
                Emit(m_NextBurst);
            m_NextBurst += m_Settings.loop ? std::max(m_Settings.duration, ShortestRound) : Never;
        }
        // At a rate of 10 from time 0, a clock of 0.25 gives births at 0, 0.1 and 0.2, and the
        // next is due at 0.3.
        for (; m_Settings.rate > 0 && m_NextParticle < std::min(m_Clock, m_End);
             m_NextParticle += 1.0 / m_Settings.rate)
            Emit(m_NextParticle);
        // Tested after the births, so that a run which ends within this frame still gets its last
        // particles.
        m_Emitting = m_Clock < m_End;
    }
    // Comes last to drop births that were already over when caught up with. It also removes a
    // lifetime of 0 before `Draw` could divide by it.
    std::erase_if(m_Particles, [this](const Particle& p) { return m_Clock - p.birth >= p.lifetime; });
}

float ParticleEmitter::Pick(Vec2 range) {
    return Lerp(range.x, range.y, float(m_Random()) / float(m_Random.max()));
}

void ParticleEmitter::Emit(double birth) {
    const Settings& s = m_Settings;
    if (m_Particles.size() >= MaxParticles)
        return;
    Vec2 place{Pick({-1, 1}), Pick({-1, 1})};
    if (s.shape != Shape::Box) {
        place = Heading(Pick({0, 360}));
        // The square root spreads particles evenly over the disc's area; without it they would
        // crowd the centre. A ring keeps the radius at 1.
        place *= s.shape == Shape::Disc ? std::sqrt(Pick({0, 1})) : 1;
    }
    // Outwards is taken from the place before `area` stretches it.
    const Vec2 heading = Heading(Pick(s.direction) + (s.radial ? std::atan2(place.y, place.x) * RadToDeg : 0));
    // In world space the object's matrix is applied once, here; otherwise `Draw` applies the
    // current one, and the particles follow the object.
    const Mat4 space = s.worldSpace ? GetObject().WorldMatrix() : Mat4(1);
    // The area is a full width, hence the half: a place of {1, -1} in an area of {4, 2} is born at
    // {2, -1}. The sprite is kept as a raw random number that `Draw` reduces to the length of the
    // list.
    m_Particles.push_back({.birth = birth,
                           .lifetime = Pick(s.lifetime),
                           .origin = space * Vec4(place * s.area * Vec2(m_ShapeScale) / 2.f, 0, 1),
                           .velocity = space * Vec4(heading * Pick(s.speed), 0, 0),
                           .size = Pick(s.size),
                           .angle = Pick(s.angle),
                           .spin = Pick(s.spin),
                           .color = GetColor() * (s.colors.empty() ? White : s.colors[m_Random() % s.colors.size()]),
                           .sprite = m_Random()});
}

void ParticleEmitter::Draw(DrawList& list) {
    if (m_Particles.empty())
        return;
    const Settings& s = m_Settings;
    const float unit = std::abs(GetObject().Scale().y);
    const Mat4 toWorld = s.worldSpace ? Mat4(1) : GetObject().WorldMatrix();
    // World particles take only the object's scale, so their gravity does not turn with it. For
    // the others `toWorld` turns and scales it.
    const Vec3 gravity = Vec3(s.gravity, 0) * (s.worldSpace ? unit : 1);
    const Vec3 right = list.CameraAxes()[0], up = list.CameraAxes()[1];
    static const Sprite Square;

    list.Begin(Mat4(1), GetMaterial());
    for (const Particle& p : m_Particles) {
        const float age = float(m_Clock - p.birth), life = age / p.lifetime;
        const float slowing = std::exp(-s.drag * age);
        // The speed decays exponentially and this is its integral: with a drag of 2 and an age of
        // 1, about 0.43 instead of 1. Without drag the formula would divide by zero.
        const float travel = s.drag > 0 ? (1 - slowing) / s.drag : age;
        const Vec3 centre = toWorld * Vec4(p.origin + p.velocity * travel + gravity * (age * age / 2), 1);
        float angle = p.angle + p.spin * age;
        if (s.alignToMotion) {
            // The derivative of the path above, with w = 0 to leave out the object's position. Its
            // parts along the camera's axes give the angle as seen on screen.
            const Vec3 motion = toWorld * Vec4(p.velocity * slowing + gravity * age, 0);
            angle += std::atan2(glm::dot(motion, up), glm::dot(motion, right)) * RadToDeg;
        }

        const Sprite& sprite = s.sprites.empty() ? Square : s.sprites[p.sprite % s.sprites.size()];
        const Vec2 extent = sprite ? sprite.Size() / sprite.Size().x : Vec2(1);
        // Holds rotation and scale in one vector; `corner` applies both by multiplying as with
        // complex numbers, around the sprite's pivot.
        const Vec2 turn = Heading(angle) * p.size * unit * SampleEvenly(s.sizeOverLife, life, 1.f);
        const Color color = p.color * Evaluate(s.colorOverLife, life);
        const auto corner = [&](Vec2 fraction) {
            const Vec2 at = (fraction - sprite.Pivot()) * extent;
            return Vertex{centre + right * (at.x * turn.x - at.y * turn.y) + up * (at.x * turn.y + at.y * turn.x),
                          sprite.Uv(fraction), color};
        };
        list.AddQuad(sprite.GetTexture(), {corner({0, 1}), corner({1, 1}), corner({0, 0}), corner({1, 0})});
    }
}

} // namespace engine
