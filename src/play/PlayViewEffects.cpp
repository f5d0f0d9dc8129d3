/*
 * Flies coins, dropped materials and skill charges from the stage to the UI, and shows the foe's
 * name and the demos that end a run. Stage positions are first converted by the effect cache,
 * which also lends out the flying icons and particles and may have none to lend. A flight does its
 * real work in a landing callback, so counters change when the icon arrives. The demos first hide
 * the controls, then hand control back through their completion callback, on which the caller's
 * next step depends.
 */
#include "app/ResManager.h"
#include "app/SoundPlayer.h"
#include "app/TimeEvent.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "play/FloorLvPanel.h"
#include "play/PlayView.h"
#include "rules/world/DropMaterialInfo.h"
#include "screens/effects/HomeEffectCache.h"
#include "screens/status/UserStatePanel.h"
#include "stage/scenery/PlayEffector.h"
#include "ui/base/UIButton.h"
#include "ui/panels/IconMoveEffector.h"
#include "ui/panels/MessageIconPanel.h"
#include "ui/panels/ParticleMoveEffector.h"

namespace tween = engine::tween;
using engine::Ease;
using engine::Vec3;

namespace {

constexpr float TimeMoveEffect = 0.5f;
constexpr float DropHopY = 1;
constexpr float TimeDropWait = 1;
constexpr float TimeDropEffect = 1.5f;
constexpr float TimeChargeEffect = 0.5f;
constexpr float TimeShowName = 2;
constexpr float TimeFadeOut = 0.5f;

constexpr float WaitFinishStart = 1;
constexpr float TimeVictoryFade = 0.5f;
constexpr float VictoryMoveY = 50;
constexpr float WaitVictoryDemo = 2;
constexpr float WaitToFinish = 1;
constexpr float FailLogoStartScale = 3;
constexpr float TimeFailedFade = 1;
constexpr float WaitFailedDemo = 1;
constexpr float WaitDungeonVictory = 1.5f;

} // namespace

void PlayView::SetCoinEffectFromWorld(Vec3 position, int gold, float delay) {
    SetCoinEffectInUI(effCache->ConvWorldToUIPosition(position), gold, delay);
}

// `gold` is the figure the counter will show, not an amount to add. A coin with 0 still flies and
// sounds but leaves the counter as it was.
void PlayView::SetCoinEffectInUI(Vec3 position, int gold, float delay) {
    IconMoveEffector* effect = effCache->AssignIconMoveEffect();
    if (!effect)
        return;
    const auto onLand = [this, gold] {
        if (gold != 0) {
            SetGold(gold);
            CheckTutoAttack();
        }
        AppRes::Play(AppRes::Sound::Coin);
    };
    effect->SetIcon(ResManager::GetCoinSmallIcon()).SetIconNativeSize().SetDelay(delay);
    effect->Show(position, pnlCoins->GetObject().Position(), TimeMoveEffect, {this, onLand});
}

void PlayView::SetMaterialEffect(Vec3 position, const DropMaterialInfo& drop, float delay,
                                 engine::Callback<const DropMaterialInfo&> onStack) {
    IconMoveEffector* effect = effCache->AssignIconMoveEffect();
    // With no icon free the drop is handed over at once, since a caller that counts drops in
    // flight would otherwise wait for one that never lands.
    if (!effect)
        return onStack(drop);
    const Vec3 goal = btnStack->GetObject().Position();
    // The icon rests above the middle of the stage, where it can be seen before it is put away.
    const Vec3 hop = effCache->ConvWorldToUIPosition({position.x, DropHopY, 0});
    // Only the height of the hop is used: x is fixed at 0, so drops from anywhere on the stage
    // pause in the same column. The height is taken to world space to match the goal, which is a
    // world position too.
    const Vec3 relay{0, effCache->GetObject().LocalToWorld(hop).y, goal.z};
    effect->SetIcon(ResManager::GetMatIcon(drop.m_material.icon_key)).SetIconNativeSize().SetDelay(delay);
    // The drop is captured by value, because the caller's reference may be gone when the icon
    // lands.
    effect->Show(effCache->ConvWorldToUIPosition(position), relay, goal, TimeDropEffect, TimeDropWait,
                 {this, [drop, onStack] { onStack(drop); }});
}

void PlayView::SetSkillChargeEffectFromWorld(Vec3 position, Vec3 cardPosition, engine::Callback<> onCharge) {
    // Exactly one branch runs the callback or passes it on, so the charge still arrives when no
    // particle is free.
    if (ParticleMoveEffector* effect = effCache->AssignParticleMoveEffect())
        effect->Show(effCache->ConvWorldToUIPosition(position), cardPosition, TimeChargeEffect, std::move(onCharge));
    else
        onCharge();
}

void PlayView::ShowEnemyName(std::string name) {
    // A name still showing is cut off first, or its old sequence would fade and hide the new one
    // early. That sequence may have stopped at any alpha, hence the reset to 1 below.
    m_EnemyNameSequence.Kill();
    pnlEnemyName->Show(std::move(name), {});
    pnlEnemyName->SetAlpha(1);
    m_EnemyNameSequence = tween::Sequence(this)
                              .AppendInterval(TimeShowName)
                              .Append(tween::Fade(*pnlEnemyName, 0, TimeFadeOut).SetEase(Ease::InQuad))
                              .OnComplete([this] { pnlEnemyName->Hide(); })
                              .OnRealTime();
}

void PlayView::ShowFloorLv(int towerLv, engine::Callback<> onComplete) {
    pnlFloorLv->ShowFloorLv(towerLv, std::move(onComplete));
}

// Game time stops for the demo, and the numbers of the last blows would stand frozen over its logo until it runs
// again.
void PlayView::FinishFightNumbers() {
    if (PlayEffector* effector = engine::scenes::FindComponent<PlayEffector>())
        effector->FinishNumbers();
}

void PlayView::PlayVictoryDemo(engine::Callback<> onComplete) {
    HideActiveUI();
    FinishFightNumbers();
    engine::Object& logo = pnlVictory->GetObject();
    pnlVictory->Show();
    pnlVictory->SetAlpha(0);
    // Height, scale and alpha are put back to their starting values, so a replay does not begin
    // where the last one ended.
    logo.SetLocalPosition({logo.LocalPosition().x, 0, 0});
    logo.SetLocalScale(Vec3(0));
    effConfetti->SetActive(false);
    effHalo->SetActive(false);

    // The steps add up to five seconds: 1 waiting, 0.5 appearing, 2 holding, 0.5 vanishing and 1
    // more before `onComplete`.
    tween::Sequence(this)
        .AppendInterval(WaitFinishStart)
        .Append(tween::Fade(*pnlVictory, 1, TimeVictoryFade))
        .Join(tween::LocalMove(logo, tween::Axis::Y, VictoryMoveY, TimeVictoryFade).SetEase(Ease::InOutBack))
        .Join(tween::LocalScale(logo, Vec3(1), TimeVictoryFade).SetEase(Ease::InOutBack))
        .AppendCallback([this] {
            // Held back until the logo has arrived, 1.5 seconds in.
            effConfetti->SetActive(true);
            effHalo->SetActive(true);
            SoundPlayer::StopSound(SoundPlayer::Track::BGM);
            AppRes::Play(AppRes::Sound::GoalArea);
        })
        .AppendInterval(WaitVictoryDemo)
        .Append(tween::Fade(*pnlVictory, 0, TimeVictoryFade).SetEase(Ease::InQuad))
        .Join(tween::LocalScale(logo, Vec3(0), TimeVictoryFade).SetEase(Ease::InBack))
        .AppendCallback([this] { pnlVictory->Hide(); })
        .AppendInterval(WaitToFinish)
        .OnComplete(std::move(onComplete))
        .OnRealTime();
}

void PlayView::PlayFailedDemo(engine::Callback<> onComplete) {
    HideActiveUI();
    FinishFightNumbers();
    pnlFailed->Show();
    pnlFailed->SetAlpha(0);
    pnlFailed->GetObject().SetLocalScale(Vec3(FailLogoStartScale));

    // Three seconds in all: the logo shrinks from triple size while fading in for 1, holds for 1
    // and fades out for 1.
    tween::Sequence(this)
        .Append(tween::Fade(*pnlFailed, 1, TimeFailedFade).SetEase(Ease::InQuad))
        .Join(tween::LocalScale(pnlFailed->GetObject(), Vec3(1), TimeFailedFade).SetEase(Ease::InQuad))
        .AppendInterval(WaitFailedDemo)
        .Append(tween::Fade(*pnlFailed, 0, TimeFailedFade))
        .OnComplete(std::move(onComplete))
        .OnRealTime();
}

void PlayView::PlayDungeonVictoryDemo(engine::Callback<> onComplete) {
    HideActiveUI();
    // No logo here, only a pause, which can end before the last drop has landed; the presenter
    // waits for drops separately.
    TimeEvent::DelayCall(WaitDungeonVictory, std::move(onComplete));
}
