/*
 * Draws one character's status on a button whose parts vary with its layout. SetCharacterStatus
 * stores the shared status and RefreshStatus redraws from it, so later changes to the same status
 * need just another refresh. Badge and lock have no fields of their own: their state is whether
 * their image is active.
 */
#include "screens/party/CharacterButton.h"

#include "app/FormatText.h"
#include "app/ResManager.h"
#include "engine/scene/Fields.h"
#include "screens/character/CharaDisplay.h"
#include "ui/panels/IconPanel.h"

REGISTER_COMPONENT(CharacterButton);

void CharacterButton::Bind(engine::Fields& fields) {
    UISoundButton::Bind(fields);
    BIND(pnlIcon);
    // These may be unbound, so each use checks the handle first, and an empty star list simply
    // skips its loop.
    BIND_OPTIONAL(badge, imgLock, imgKindIcon, m_Stars, imgLife, lblLife);
}

void CharacterButton::OnChangeLanguage(AppRes::Language) {
    if (m_CharaStatus)
        caption()->SetText(CharaDisplay::Name(*m_CharaStatus));
}

void CharacterButton::SetCharacterStatus(CharaStatusPtr status) {
    m_CharaStatus = std::move(status);
    RefreshStatus();
}

void CharacterButton::RefreshStatus() {
    if (!m_CharaStatus)
        return;
    const CharaStatus& status = *m_CharaStatus;
    caption()->SetText(CharaDisplay::Name(status));
    CharaDisplay::ShowIcon(*pnlIcon, status, CharaDisplay::LevelText(status));
    if (imgKindIcon)
        imgKindIcon->SetSprite(ResManager::GetCharaKindIcon(status.mCharacter().character_kind));
    // Rank counts from 1 as the loop goes: at rarity 3 with five stars, the first three are on and
    // the last two off.
    for (int rank = 0; engine::Object * star : m_Stars)
        star->SetActive(++rank <= status.tCharacter().rarity);
    if (imgLife)
        imgLife->SetFillAmount(status.NormalizedLife());
    if (lblLife)
        lblLife->SetText(FormatText(AppDef::FormatNumber, status.LifeMax()));
}

bool CharacterButton::IsBadgeVisible() const {
    return badge && badge->GetObject().IsActive();
}

void CharacterButton::SetIsBadgeVisible(bool visible) {
    if (badge)
        badge->GetObject().SetActive(visible);
}

bool CharacterButton::IsSelectLock() const {
    return imgLock && imgLock->GetObject().IsActive();
}

void CharacterButton::SetIsSelectLock(bool locked) {
    if (imgLock)
        imgLock->GetObject().SetActive(locked);
    // Reads the lock back from the image, so a button without a padlock image counts as unlocked
    // and stays interactable.
    SetIsInteractable(!IsSelectLock());
}

void CharacterButton::ChangeEnable(bool enable) {
    UISoundButton::ChangeEnable(enable);
    // The tint applies only if the button's object has an image of its own.
    if (auto* surface = Get<engine::Image>())
        surface->SetTint(enable ? ColorNormal : ColorLocked);
}
