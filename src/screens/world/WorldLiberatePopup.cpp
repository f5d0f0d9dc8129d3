/*
 * Shows what a liberation has unlocked while two routines run side by side: one launches fireworks
 * without end, the other reveals the closing button after DemoTime. The fireworks are a fixed pool
 * of clones, made once at the first activation and reused in turn.
 */
#include "screens/world/WorldLiberatePopup.h"

#include "app/AppText.h"
#include "app/SoundPlayer.h"
#include "app/XORandom.h"
#include "engine/scene/Fields.h"
#include "stage/scenery/FireworkEffect.h"

REGISTER_COMPONENT(WorldLiberatePopup);

namespace {

constexpr float FireworkInterval = 0.5f;
constexpr float FireworkSpread = 100;

} // namespace

void WorldLiberatePopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(pnlMessage, btnDone, fireworkBase);
}

void WorldLiberatePopup::OnFirstActive() {
    HideOnClick(btnDone);
    engine::Object& original = fireworkBase->GetObject();
    // The template is switched off and stays out of the pool; only its clones are launched.
    original.SetActive(false);
    for (int i = 0; i < CountFireworks; ++i)
        m_Fireworks.emplace_back(&engine::Clone(*fireworkBase, original.Parent()));
}

void WorldLiberatePopup::ShowDemo(UIView* parent, const std::vector<std::string>& unlockKeys, OnViewEvent onClose) {
    std::string message = AppRes::ToText(AppRes::Str::msg_liberate_world);
    for (const std::string& key : unlockKeys)
        message += "\n[iinf]" + AppRes::ToFormat(AppRes::Str::msg_unlock_function, AppText::GetStr(key));
    pnlMessage->SetHintMessage(std::move(message));

    btnDone->SetIsVisible(false);
    ShowModal(parent, std::move(onClose));
    // The launch loop never ends by itself, so the one from an earlier showing is stopped before
    // another begins.
    m_Launching.Stop();
    m_Launching = StartRoutine(LaunchFireworks(FireworkInterval));
    AppRes::Play(AppRes::Sound::Liberate);
    // A wait left over from an earlier showing could reveal the button too early in this one.
    m_Waiting.Stop();
    m_Waiting = StartRoutine(OfferDone());
}

engine::Routine WorldLiberatePopup::LaunchFireworks(float interval) {
    // With ten clones and 0.5 seconds between launches, a clone is played again after 5 seconds;
    // index 9 is followed by 0.
    for (size_t next = 0;; next = (next + 1) % CountFireworks) {
        co_await engine::Seconds(interval);
        engine::Object& firework = m_Fireworks.at(next)->GetObject();
        const float x = XORandom::RandRange(-FireworkSpread, FireworkSpread);
        const float y = XORandom::RandRange(-FireworkSpread, FireworkSpread);
        firework.SetActive(true);
        firework.SetLocalPosition({x, y, firework.LocalPosition().z});
        m_Fireworks[next]->Play();
    }
}

engine::Routine WorldLiberatePopup::OfferDone() {
    co_await engine::RealSeconds(DemoTime);
    btnDone->SetIsVisible(true);
}
