/*
 * Plays one showing as a single sequence that fades and grows the panel in, has the chest open,
 * holds, shrinks it away and hides it. ShowTreasure first puts the panel, halo and chest back to
 * their starting state, so it can be called again at any point.
 */
#include "screens/status/TreasurePanel.h"

#include "app/SoundPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace tween = engine::tween;

REGISTER_COMPONENT(TreasurePanel);

void TreasurePanel::Bind(engine::Fields& fields) {
    UIAlphaPanel::Bind(fields);
    BIND(rtEffect, chestBox, effHalo);
}

void TreasurePanel::ShowTreasure(engine::Callback<engine::Vec3> onBoxOpen, engine::Callback<> onComplete) {
    // Ends a showing still under way, whose last callback would otherwise hide the panel during
    // the new one.
    tween::KillAll(this);
    rtEffect->SetLocalScale(engine::Vec3(0));
    SetAlpha(0);
    Show();
    GetObject().MoveToFront();
    HideHalo();
    chestBox->ToIdle();

    // The chest opens on a sequence of its own, so the interval of OpenTime keeps the two in step.
    // onBoxOpen comes at 0.5 + 1 = 1.5 s, and onComplete at 1.5 + 1.5 + 0.5 = 3.5 s.
    tween::Sequence(this)
        .Append(tween::Fade(*this, 1, FadeTime))
        .Join(tween::LocalScale(*rtEffect, engine::Vec3(1), FadeTime))
        .AppendCallback([this] { chestBox->ToOpen(OpenTime); })
        .AppendInterval(OpenTime)
        .AppendCallback([this, onBoxOpen] {
            effHalo->GetObject().SetActive(true);
            effHalo->Play();
            AppRes::Play(AppRes::Sound::Enhance);
            onBoxOpen(engine::Vec3(0));
        })
        .AppendInterval(HoldTime)
        .Append(tween::Fade(*this, 0, FadeTime).SetEase(engine::Ease::InQuad))
        .Join(tween::LocalScale(*rtEffect, engine::Vec3(0), FadeTime).SetEase(engine::Ease::InQuad))
        .OnComplete([this, onComplete] {
            Hide();
            onComplete();
        })
        .OnRealTime();
}

void TreasurePanel::HideHalo() {
    effHalo->Stop();
    effHalo->GetObject().SetActive(false);
}
