#include "stage/scenery/DamageEffect.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace tween = engine::tween;

namespace {

/// Neighbours in the pool start apart, so that the numbers of one exchange of blows can all be read.
constexpr std::array<engine::Vec2, 4> Staggers{{{0, 0}, {0.12f, 0.27f}, {-0.15f, 0.5f}, {0.3f, -0.1f}}};

} // namespace

REGISTER_COMPONENT(DamageEffect);

void DamageEffect::Bind(engine::Fields& fields) {
    BIND(txtDamage, imgCritical, imgMiss, imgDeath);
}

void DamageEffect::ShowDamge(engine::Vec2 xy, int damage, State state) {
    const engine::Color color = damage < 0 ? ColorPlayerDamage : ColorEnemyDamage;
    switch (state) {
    case State::None: return PrepareAnimation(xy, std::to_string(damage), color, nullptr);
    case State::Critical: return PrepareAnimation(xy, std::to_string(damage), color, imgCritical);
    case State::Miss: return PrepareAnimation(xy, "", color, imgMiss);
    case State::Death: return PrepareAnimation(xy, "", color, imgDeath);
    }
}

void DamageEffect::ShowCure(engine::Vec2 xy, int cure) {
    PrepareAnimation(xy, "+" + std::to_string(cure), ColorCure, nullptr);
}

void DamageEffect::PrepareAnimation(engine::Vec2 xy, std::string text, engine::Color color,
                                    engine::SpriteRenderer* mark) {
    engine::Object& object = GetObject();
    object.SetPosition({xy + Staggers[object.SiblingIndex() % Staggers.size()], object.Position().z});
    object.SetActive(true);
    txtDamage->GetObject().SetActive(!text.empty());
    txtDamage->SetText(std::move(text));
    for (engine::SpriteRenderer* each : {imgCritical.Get(), imgMiss.Get(), imgDeath.Get()})
        each->GetObject().SetActive(each == mark);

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
