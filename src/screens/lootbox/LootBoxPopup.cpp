/*
 * Plays the opening of a chest and then reveals the reward with its character. `ShowDrawResult`
 * fills in everything while the result is hidden and arms the reveal; `OnEndShowTransition` starts
 * the animation once the popup has finished appearing. The close button and the character info
 * come back only when that animation completes.
 */
#include "screens/lootbox/LootBoxPopup.h"

#include "app/AppText.h"
#include "app/ResManager.h"
#include "app/SoundPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace tween = engine::tween;

namespace {

void SetTint(engine::Image& image, glm::vec4 color) {
    image.SetTint({color.r, color.g, color.b, color.a});
}

} // namespace

REGISTER_COMPONENT(LootBoxPopup);

void LootBoxPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(btnClose, chestBox, pnlReward, pnlResult, imgRays, pnlStars, lblCharaName, pnlCharaInfo, imgKindBar,
         imgKindIcon, lblKind, m_PosRewardFrom, m_PosRewardTo);
}

void LootBoxPopup::OnFirstActive() {
    HideOnClick(btnClose);
}

void LootBoxPopup::ShowDrawResult(UIView* parent, const RewardInfo& reward, const DBMCharacter& character,
                                  OnViewEvent onClose) {
    // Puts back what an earlier reveal left behind, namely the visible result, the close button
    // and the open chest, before the popup is shown again.
    pnlResult->Hide();
    SetIsResultShown(false);
    chestBox->ToIdle();
    pnlReward->SetReward(reward, false);
    SetRarity(reward.rarity);
    SetCharacter(character);
    // Set before `ShowModal`, because the end of the transition that it starts looks for this
    // flag.
    m_IsRevealDue = true;
    ShowModal(parent, std::move(onClose));
}

void LootBoxPopup::OnEndShowTransition() {
    // Reads and clears the flag in one step, so each `ShowDrawResult` gives one reveal, and a
    // transition that ends without it plays nothing.
    if (!std::exchange(m_IsRevealDue, false))
        return;
    engine::Object& result = pnlResult->GetObject();
    result.SetLocalPosition(m_PosRewardFrom);
    pnlResult->SetAlpha(0);
    // The chest starts to open after 0.8 s, the result appears with its sound at 1.7 s, and the
    // close button returns at 2.7 s. `Join` lets the move run alongside the fade instead of after
    // it.
    tween::Sequence(this)
        .AppendInterval(TimeStart)
        .AppendCallback([this] { chestBox->ToOpen(TimeOpenBox); })
        .AppendInterval(TimeOpenBox)
        .AppendCallback([this] {
            pnlResult->Show();
            AppRes::Play(AppRes::Sound::Enhance);
        })
        .Append(tween::Fade(*pnlResult, 1, TimeResultShow).SetEase(engine::Ease::InExpo))
        .Join(tween::LocalMove(result, m_PosRewardTo, TimeResultShow).SetEase(engine::Ease::InExpo))
        .OnComplete([this] { SetIsResultShown(true); })
        .OnRealTime();
}

void LootBoxPopup::SetCharacter(const DBMCharacter& character) {
    lblCharaName->SetText(AppText::GetStrNoBreak(character.name_key));
    pnlCharaInfo->SetHintMessage(AppText::GetStr(character.info_key));
    lblKind->SetText(AppText::GetStrNoBreak(character.kind_key));
    imgKindIcon->SetSprite(ResManager::GetCharaKindIcon(character.character_kind));
    SetTint(*imgKindBar, DBMCharacter::CharaKindToColor(character.characterKind()));
}

void LootBoxPopup::SetRarity(int rarity) {
    SetTint(*imgRays, DBMCharacter::RarityToColor(static_cast<DBMCharacter::Rarity>(rarity)));
    // Lights as many stars as the rarity says, counting from the first child: rarity 3 turns on
    // indices 0, 1 and 2 and turns the rest off. Stars must therefore be the only children of
    // `pnlStars`.
    for (engine::Object* star : pnlStars->Children())
        star->SetActive(star->SiblingIndex() < rarity);
}

void LootBoxPopup::SetIsResultShown(bool shown) {
    pnlCharaInfo->SetIsVisible(shown);
    btnClose->SetIsVisible(shown);
}
