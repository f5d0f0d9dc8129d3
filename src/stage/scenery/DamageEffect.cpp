#include "stage/scenery/DamageEffect.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace tween = engine::tween;

REGISTER_COMPONENT(DamageEffect);

void DamageEffect::Bind(engine::Fields& fields) {
    BIND(txtDamage, imgCritical, imgMiss, imgDeath);
}

void DamageEffect::ShowDamge(engine::Vec2 xy, int damage, State state, std::span<const marks::Showing> showing,
                             const marks::View& view) {
    const engine::Color color = damage < 0 ? ColorPlayerDamage : ColorEnemyDamage;
    switch (state) {
    case State::None: return PrepareAnimation(xy, std::to_string(damage), color, nullptr, showing, view);
    case State::Critical: return PrepareAnimation(xy, std::to_string(damage), color, imgCritical, showing, view);
    case State::Miss: return PrepareAnimation(xy, "", color, imgMiss, showing, view);
    case State::Death: return PrepareAnimation(xy, "", color, imgDeath, showing, view);
    }
}

void DamageEffect::ShowCure(engine::Vec2 xy, int cure, std::span<const marks::Showing> showing,
                            const marks::View& view) {
    PrepareAnimation(xy, "+" + std::to_string(cure), ColorCure, nullptr, showing, view);
}

std::optional<marks::Showing> DamageEffect::Showing() const {
    if (!IsVisible() || !m_Ink)
        return {};
    // As far as its rise has gone: one shown late in a frame starts rising a frame after one shown early in it.
    return marks::Showing{m_Start, *m_Ink, m_Digit, float(m_Sequence.Elapsed()) / TimeShowEffect};
}

std::optional<marks::Ink> DamageEffect::InkInWorld() {
    const std::optional<engine::Rect> ink = Ink();
    if (!IsVisible() || !ink)
        return {};
    return marks::Ink{ink->Moved(GetObject().Position()), DigitHeight()};
}

float DamageEffect::DigitHeight() {
    if (m_Digit <= 0)
        m_Digit = txtDamage->InkOf("0").value_or(engine::Rect{}).height;
    return m_Digit;
}

std::optional<engine::Rect> DamageEffect::Ink() {
    std::optional<engine::Rect> ink;
    const auto add = [&ink](const engine::Object& part, std::optional<engine::Rect> own) {
        if (!part.IsActive() || !own)
            return;
        const engine::Rect placed = own->Moved(part.LocalPosition());
        ink = ink ? ink->Union(placed) : placed;
    };
    add(txtDamage->GetObject(), txtDamage->Ink());
    for (engine::SpriteRenderer* each : {imgCritical.Get(), imgMiss.Get(), imgDeath.Get()})
        add(each->GetObject(), each->Ink());
    return ink;
}

void DamageEffect::PrepareAnimation(engine::Vec2 xy, std::string text, engine::Color color,
                                    engine::SpriteRenderer* mark, std::span<const marks::Showing> showing,
                                    const marks::View& view) {
    engine::Object& object = GetObject();
    object.SetActive(true);
    txtDamage->GetObject().SetActive(!text.empty());
    txtDamage->SetText(std::move(text));
    for (engine::SpriteRenderer* each : {imgCritical.Get(), imgMiss.Get(), imgDeath.Get()})
        each->GetObject().SetActive(each == mark);
    m_Ink = Ink();
    if (m_Ink)
        xy = marks::FreePlace(xy, *m_Ink, DigitHeight(), showing, view);
    m_Start = xy;
    object.SetPosition({xy, object.Position().z});

    const auto setAlpha = [this, color, mark](float alpha) {
        txtDamage->SetColor(color.WithAlpha(alpha));
        if (mark)
            mark->SetColor(ColorState.WithAlpha(alpha));
    };
    setAlpha(1);
    m_Sequence.Kill();
    m_Sequence =
        tween::Sequence(this)
            .Append(tween::Move(object, object.Position() + MoveUp, TimeShowEffect).SetEase(engine::Ease::OutCubic))
            .Join(tween::Float(this, 1, 0, TimeShowEffect, setAlpha).SetEase(engine::Ease::InCubic))
            .OnComplete([this] { GetObject().SetActive(false); });
}
