#pragma once

#include "engine/scene/CloneRing.h"
#include "stage/scenery/DamageEffect.h"
#include "stage/scenery/HitEffect.h"
#include "stage/scenery/StageCover.h"

#include <array>
#include <cstdint>
#include <functional>

namespace engine {
class Camera;
}
class PostEffectRoundHorizon;

/// The effects of a fight. Each kind comes from a fixed pool whose copies are used in turn, finished or not; a pool
/// without its base shows nothing.
class PlayEffector : public engine::Component {
public:
    static constexpr int CountBossEffect = 5;
    static constexpr int CountRangeEffect = 10;
    static constexpr int CountEffect = 20;
    /// In front of the characters.
    static constexpr float ZOffset = -3.0f;
    /// The widest that a number or mark shows, as a part of the screen's width.
    static constexpr float WidestMark = 0.25f;

    void Bind(engine::Fields& fields) override;

    /// Positive damage, which is an enemy's, also strikes a spark.
    void ShowDamage(engine::Vec3 pos, int damage, DamageState state);
    void ShowCure(engine::Vec3 pos, int cure);
    void ShowCharaDying(engine::Vec3 pos) { Burst(m_DyingEffects, pos); }
    void ShowBossDying(engine::Vec3 pos) { Burst(m_BossDyingEffects, pos); }
    void ShowRange(engine::Vec3 pos, float rangeScale, engine::Color color);
    /// What is drawn over the stage, which no number or mark may lie under.
    void SetCover(engine::Handle<const IStageCover> cover) { m_Cover = std::move(cover); }
    /// Where the ink of each number and mark on show is in the world, and how tall its digits are.
    std::vector<marks::Ink> ShowingInks();
    /// Lets the numbers and marks on show finish on real time, for when game time stops with them on the screen.
    void FinishNumbers();

    /// A blow as it reaches the effector, before anything of it is shown, for a watch of the fight that judges what is
    /// then painted of it.
    struct Struck {
        engine::Vec3 pos{0};
        int amount = 0;
        /// None for a cure.
        std::optional<DamageState> state;
        /// The frame that it came in.
        int64_t frame = 0;
    };
    using Watch = std::function<void(const Struck&)>;
    /// One watch at a time, for every effector; an empty one ends it. Its owner ends it before it goes.
    static void SetWatch(Watch watch);
    /// Whether the numbers and marks of blows show at all: they are put off only to measure what they cost.
    static void SetNumbersShown(bool isShown);

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    template <class Effect>
    struct Pool {
        engine::Handle<Effect> base;
        engine::CloneRing<Effect> ring;
    };

    static void Burst(Pool<HitEffect>& pool, engine::Vec3 pos);
    /// Shows it at once, in front of those on show.
    void Show(engine::Vec3 pos, int amount, std::optional<DamageState> state);

    /// Reads into `m_View` how the stage's camera shows the place about that point: what is in sight, in the world,
    /// about its height, how narrow the bent picture is a unit below it, lower than any mark from there starts, and
    /// what the cover hides.
    void ReadView(engine::Vec3 pos);
    /// Reads into `m_View` all of that but how narrow the picture is, which is the same about every blow.
    void ReadPicture(const PostEffectRoundHorizon& bend, const engine::Camera& camera);
    /// Reads into `m_Showing` the numbers and marks on show, but for the one that is to be shown next, which the next
    /// show takes over, and puts each of them a step further back, behind the one to come.
    void ReadShowingMarks();

    /// When a view is read, and what of the camera it is read for.
    struct Reading {
        int64_t frame = -1;
        double time = -1;
        engine::Vec2 eye{0};
        float speed = 0;
        bool operator==(const Reading&) const = default;
    };

    Pool<HitEffect> m_HitEffects;
    Pool<HitEffect> m_DyingEffects;
    Pool<HitEffect> m_BossDyingEffects;
    Pool<DamageEffect> m_DamgeEffects;
    Pool<RangeEffect> m_RangeEffects;
    engine::Handle<const IStageCover> m_Cover;
    /// What the bent picture showed, in the world and taken from the camera: where three points of the screen showed
    /// the plane, the sides of the sight on each row and its top, and what the cover hid, as it was on the screen when
    /// last read, at that time, and in the world.
    struct {
        std::array<engine::Vec2, 3> probes{};
        std::vector<std::array<engine::Vec2, 2>> sides;
        float top = 0;
        double coverAt = -1;
        std::vector<engine::Rect> onScreen, covered;
        /// When the view was last read.
        Reading reading;
    } m_Picture;
    /// Kept from blow to blow, so that reading them makes nothing anew.
    std::vector<marks::Showing> m_Showing;
    marks::View m_View;
    /// How fast the stage's camera moves across, from where it was in the last frame.
    struct {
        float x = 0, speed = 0;
        double since = 0;
    } m_Camera;
};
