#include "stage/scenery/PlayEffector.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Screen.h"
#include "engine/tween/Tweens.h"
#include "stage/scenery/PostEffectRoundHorizon.h"

#include <array>

REGISTER_COMPONENT(PlayEffector);

namespace {

PlayEffector::Watch& TheWatch() {
    static PlayEffector::Watch watch;
    return watch;
}

bool g_NumbersShown = true;

} // namespace

void PlayEffector::SetWatch(Watch watch) {
    TheWatch() = std::move(watch);
}

void PlayEffector::SetNumbersShown(bool isShown) {
    g_NumbersShown = isShown;
}

void PlayEffector::Bind(engine::Fields& fields) {
    fields.Bind("m_HitEffectBase", m_HitEffects.base);
    fields.Bind("m_DyingEffectBase", m_DyingEffects.base);
    fields.Bind("m_BossDyingEffectBase", m_BossDyingEffects.base);
    fields.Bind("m_DamgeEffectBase", m_DamgeEffects.base);
    fields.Bind("m_RangeEffectBase", m_RangeEffects.base);
}

void PlayEffector::OnCreated() {
    const engine::Vec3 front(0, 0, ZOffset);
    m_HitEffects.ring.Fill(m_HitEffects.base, GetObject(), CountEffect, front);
    m_DyingEffects.ring.Fill(m_DyingEffects.base, GetObject(), CountEffect, front);
    m_BossDyingEffects.ring.Fill(m_BossDyingEffects.base, GetObject(), CountBossEffect, front);
    m_DamgeEffects.ring.Fill(m_DamgeEffects.base, GetObject(), CountEffect, front);
    m_RangeEffects.ring.Fill(m_RangeEffects.base, GetObject(), CountRangeEffect);
    // The numbers rise where the tweens play, as long as the effector lives, also while it is inactive.
    engine::tween::Custom(this, 1, {}).SetEase(engine::Ease::Linear).SetLoops(engine::Tween::Endless).OnUpdate([this] {
        const float game = engine::DeltaTime(), real = engine::UnscaledDeltaTime();
        for (const engine::Handle<DamageEffect>& each : m_DamgeEffects.ring.Copies())
            if (each)
                each->Advance(game, real);
    });
}

void PlayEffector::Burst(Pool<HitEffect>& pool, engine::Vec3 pos) {
    if (HitEffect* effect = pool.ring.Next())
        effect->Show(pos);
}

void PlayEffector::ShowDamage(engine::Vec3 pos, int damage, DamageState state) {
    Show(pos, damage, state);
    if (damage > 0)
        Burst(m_HitEffects, pos);
}

void PlayEffector::ShowCure(engine::Vec3 pos, int cure) {
    Show(pos, cure, std::nullopt);
}

void PlayEffector::Show(engine::Vec3 pos, int amount, std::optional<DamageState> state) {
    if (const Watch& watch = TheWatch())
        watch({pos, amount, state, engine::FrameCount()});
    const std::vector<engine::Handle<DamageEffect>>& numbers = m_DamgeEffects.ring.Copies();
    if (!g_NumbersShown || numbers.empty() || !numbers[m_DamgeEffects.ring.Index()])
        return;
    ReadShowingMarks();
    DamageEffect& number = *m_DamgeEffects.ring.Next();
    ReadView(pos);
    // The room borrows the buffers that are kept for the next blow.
    marks::Room room{m_Showing, std::move(m_View)};
    if (state)
        number.ShowDamge(pos, amount, *state, room);
    else
        number.ShowCure(pos, amount, room);
    m_View = std::move(room.view);
}

void PlayEffector::FinishNumbers() {
    for (const engine::Handle<DamageEffect>& each : m_DamgeEffects.ring.Copies())
        if (each)
            each->FinishOnRealTime();
}

void PlayEffector::OnUpdate() {
    if (PostEffectRoundHorizon::ExistInstance()) {
        const float x = PostEffectRoundHorizon::Instance().GetObject().Position().x;
        const double now = engine::GameTime();
        // A camera put elsewhere at once does not move on so.
        constexpr float Fastest = 5;
        if (now > m_Camera.since)
            m_Camera.speed = std::clamp(float((x - m_Camera.x) / (now - m_Camera.since)), -Fastest, Fastest);
        m_Camera.x = x;
        m_Camera.since = now;
    }
}

std::vector<marks::Ink> PlayEffector::ShowingInks() {
    std::vector<marks::Ink> inks;
    for (const engine::Handle<DamageEffect>& each : m_DamgeEffects.ring.Copies())
        if (const std::optional<marks::Ink> ink = each ? each->InkInWorld() : std::nullopt)
            inks.push_back(*ink);
    return inks;
}

void PlayEffector::ReadView(engine::Vec3 pos) {
    marks::View& view = m_View;
    const PostEffectRoundHorizon* bent =
        PostEffectRoundHorizon::ExistInstance() ? &PostEffectRoundHorizon::Instance() : nullptr;
    const engine::Camera* camera = bent ? bent->GetObject().Get<engine::Camera>() : nullptr;
    if (!camera) {
        view.covered.clear();
        view = {.covered = std::move(view.covered)};
        m_Picture.reading = {};
        return;
    }
    const PostEffectRoundHorizon& bend = *bent;
    const engine::Vec2 eye(camera->GetObject().Position());
    // The camera is put in its place once a frame: the blows of a frame that find it where the first found it, at the
    // same time and speed, as when a sweep strikes a crowd, share what that one read. A show that failed while it held
    // the view has taken what the cover hides with it.
    const Reading reading{engine::FrameCount(), engine::GameTime(), eye, m_Camera.speed};
    if (reading != m_Picture.reading || view.covered.size() != m_Picture.covered.size()) {
        m_Picture.reading = reading;
        ReadPicture(bend, *camera);
    }
    // The view is used at once, while the picture is as it was read.
    const engine::Vec3 low = pos - engine::Vec3(0, 1, 0);
    const engine::Vec2 lowSeen = bend.WorldToScreenPoint(*camera, low);
    const auto length = [&](engine::Vec3 step) {
        return glm::distance(bend.WorldToScreenPoint(*camera, low + step), lowSeen);
    };
    constexpr float Step = 0.1f;
    view.narrowing = length({Step, 0, 0}) / length({0, Step, 0});
}

void PlayEffector::ReadPicture(const PostEffectRoundHorizon& bend, const engine::Camera& camera) {
    marks::View& view = m_View;
    view.covered.clear();
    const engine::Vec2 screen = engine::screen::Size();
    const engine::Vec2 eye(camera.GetObject().Position());
    // Where a point of the screen shows the plane, from the camera.
    const auto fromEye = [&](engine::Vec2 point) { return engine::Vec2(bend.ScreenToWorldPoint(camera, point)) - eye; };
    // The camera slides along with a fight without turning, and what the bend shows slides with it: what it showed,
    // from the camera, holds for as long as three points of the screen show the same places from it.
    const std::array probes{fromEye({0, 0}), fromEye(screen), fromEye({screen.x, 0})};
    constexpr float Alike = 1e-3f;
    const bool isMoved = m_Picture.sides.empty() || !std::ranges::equal(probes, m_Picture.probes, [](auto a, auto b) {
                             return glm::distance(a, b) < Alike;
                         });
    // The sides of the picture, and its top, kept a little within so that the rounding of glyphs onto pixels never
    // takes ink off it: as they lie in the world, bent, from the foot of the picture up.
    constexpr float Within = 3;
    if (isMoved) {
        constexpr int Rows = 64;
        m_Picture.probes = probes;
        m_Picture.sides.clear();
        m_Picture.top = std::numeric_limits<float>::infinity();
        for (int i = 0; i <= Rows; ++i) {
            const float along = float(i) / Rows;
            m_Picture.sides.push_back(
                {fromEye({Within, along * screen.y}), fromEye({screen.x - Within, along * screen.y})});
            m_Picture.top = std::min(m_Picture.top, fromEye({along * screen.x, screen.y - Within}).y);
        }
    }
    const float top = m_Picture.top + eye.y;
    // The camera follows the merchant, and what it leaves behind while a mark rises is not in sight at the end.
    const float drift = m_Camera.speed * DamageEffect::TimeShowEffect;
    // Each rectangle that the cover hides, as it lies in the world, bent, and all that it passes over while the camera
    // moves on; kept as far beyond it as the sides are within. The bend curves a row of the world on the picture, so
    // the picture of a mark beside it, as wide as a mark may be, reaches below its foot and past its side further out:
    // its rows are taken on as far beyond it to either side, and its sides as far up and down.
    const float wide = screen.x * WidestMark;
    // The controls seldom move, and those that come and go keep their place while hidden: reading them once a second
    // is enough, and far cheaper than for every blow.
    constexpr double CoverLife = 1;
    const double now = engine::GameTime();
    bool isRead = false;
    if (now < m_Picture.coverAt || now >= m_Picture.coverAt + CoverLife) {
        m_Picture.coverAt = now;
        std::vector<engine::Rect> onScreen = m_Cover ? m_Cover->CoveredRects() : std::vector<engine::Rect>{};
        isRead = onScreen != m_Picture.onScreen;
        m_Picture.onScreen = std::move(onScreen);
    }
    if (isRead || isMoved) {
        m_Picture.covered.clear();
        for (const engine::Rect& rect : m_Picture.onScreen) {
            const engine::Rect grown = engine::Rect::FromCorners(rect.Min() - Within, rect.Max() + Within);
            engine::Vec2 low = fromEye(grown.Min()), high = low;
            constexpr int Steps = 16;
            for (int i = 0; i <= Steps; ++i) {
                const float along = float(i) / Steps;
                for (const float y : {grown.Min().y, grown.Max().y}) {
                    const float x =
                        std::clamp(engine::Lerp(grown.Min().x - wide, grown.Max().x + wide, along), 0.f, screen.x);
                    const float atY = fromEye({x, y}).y;
                    low.y = std::min(low.y, atY);
                    high.y = std::max(high.y, atY);
                }
                for (const float x : {grown.Min().x, grown.Max().x}) {
                    const float y =
                        std::clamp(engine::Lerp(grown.Min().y - wide, grown.Max().y + wide, along), 0.f, screen.y);
                    const float atX = fromEye({x, y}).x;
                    low.x = std::min(low.x, atX);
                    high.x = std::max(high.x, atX);
                }
            }
            m_Picture.covered.push_back(engine::Rect::FromCorners(low, high));
        }
    }
    for (const engine::Rect& rect : m_Picture.covered) {
        const engine::Rect at = rect.Moved(eye);
        view.covered.push_back(at.Union(at.Moved({drift, 0})));
    }
    view.sides = m_Picture.sides;
    view.eye = eye;
    view.drift = drift;
    view.top = top;
}

void PlayEffector::ReadShowingMarks() {
    m_Showing.clear();
    const std::vector<engine::Handle<DamageEffect>>& numbers = m_DamgeEffects.ring.Copies();
    // In the same pass, since a heavy fight keeps them all on show and each look at a copy counts.
    for (size_t i = 0; i < numbers.size(); ++i)
        if (DamageEffect* number = numbers[i]) {
            if (i != m_DamgeEffects.ring.Index())
                if (const std::optional<marks::Showing> mark = number->Showing())
                    m_Showing.push_back(*mark);
            number->StepBack();
        }
}

void PlayEffector::ShowRange(engine::Vec3 pos, float rangeScale, engine::Color color) {
    if (RangeEffect* ring = m_RangeEffects.ring.Next())
        ring->ShowRange(pos, rangeScale, color);
}
