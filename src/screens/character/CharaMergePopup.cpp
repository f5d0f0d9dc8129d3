/*
 * Lets the player pick two characters and runs their merge. Taps go through `OnSelect`, which
 * fills the main selection first and the sub selection second; `OnDecide` then locks the popup and
 * raises `onMerge` with both uids. `SetMergedCharacters` plays the result, clears the selections,
 * rebuilds the list and unlocks. The lock spans these two calls, so a listener that neither
 * answers nor throws leaves the popup locked.
 */
#include "screens/character/CharaMergePopup.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "screens/character/CharaDisplay.h"
#include "screens/tutorial/TutorialManager.h"
#include "ui/base/LockableControls.h"
#include "ui/panels/IconPanel.h"

REGISTER_COMPONENT(CharaMergePopup);

namespace {

/// Those who stand next to a partner.
CharaStatusList FindCandidates(const CharaStatusList& sorted) {
    CharaStatusList candidates;
    // Compares neighbours only, which is why the order matters. If only equal letters can merge, A
    // A B C C gives A A C C, while A B A gives nothing because the two As never meet.
    for (size_t i = 0; i < sorted.size(); ++i) {
        const CharaStatus& status = *sorted[i];
        const bool hasPartner = (i > 0 && sorted[i - 1]->IsMergeable(status)) ||
                                (i + 1 < sorted.size() && sorted[i + 1]->IsMergeable(status));
        if (hasPartner)
            candidates.push_back(sorted[i]);
    }
    return candidates;
}

/// Moves a selection, with its badge and its picture, to `button`, which may be none.
void Choose(engine::Handle<CharacterButton>& selected, IconPanel& panel, CharacterButton* button) {
    // The old badge goes off before the new one comes on, so choosing the same button again still
    // leaves it marked.
    if (selected)
        selected->SetIsBadgeVisible(false);
    selected = button;
    if (!button)
        return panel.ClearIconInfo();
    button->SetIsBadgeVisible(true);
    CharaDisplay::ShowIcon(panel, *button->charaStatus());
}

} // namespace

void CharaMergePopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(pnlMainChara, pnlSubChara, pnlMerged, btnCharaBase, scrCharas, lblNoMerge, starEffect, pnlResult);
    BIND(btnDecide, btnClose);
}

void CharaMergePopup::OnFirstActive() {
    HideOnClick(btnClose);
    btnDecide->onClick.Add(this, [this] { OnDecide(); });
}

void CharaMergePopup::ShowMerge(UIView* parent, const CharaStatusList& characters, engine::Callback<> onClose) {
    SetMergeCharacters(characters, true);
    ShowModal(parent, {this, [onClose] { onClose(); }});
    TutorialManager::Instance().ExplainIfDue(TutorialStep::Tuto_Organization04, TutorialManager::VAlign::Center);
}

void CharaMergePopup::OnPrepare() {
    // `SetMergedCharacters` also calls this before it rebuilds the rows, so that no selection is
    // carried over to a row that now stands for another character.
    SetSelectedMainChara(nullptr);
    SetSelectedSubChara(nullptr);
    CheckMergeable();
    pnlResult->Hide();
    starEffect->GetObject().SetActive(false);
}

void CharaMergePopup::SetMergeCharacters(const CharaStatusList& characters, bool isRefreshScroll) {
    RebuildRows(btnCharaBase, m_CharaButtonList, FindCandidates(characters),
                [this](CharacterButton& button, const CharaStatusPtr& status) {
                    button.SetCharacterStatus(status);
                    button.SetIsBadgeVisible(false);
                    button.SetIsSelectLock(false);
                    // The handler can hold the button by reference because it belongs to that same
                    // button.
                    button.onClick.Add(this, [this, &button] { OnSelect(button); });
                });
    // Skipped after a merge, so the player goes on from the same place in the list.
    if (isRefreshScroll)
        scrCharas->ToScrollTop();
    lblNoMerge->GetObject().SetActive(m_CharaButtonList.empty());
}

void CharaMergePopup::OnSelect(CharacterButton& button) {
    // With both chosen, only a tap on the sub character has an effect: it takes that choice back
    // and frees the main one. The choices are therefore undone in reverse order.
    if (m_SelectedSub) {
        if (m_SelectedSub == &button) {
            m_SelectedMain->SetIsInteractable(true);
            SetSelectedSubChara(nullptr);
        }
    } else if (!m_SelectedMain || m_SelectedMain == &button) {
        SetSelectedMainChara(m_SelectedMain ? nullptr : &button);
        // Locks whoever cannot merge with the main character. With A1 chosen from A1 A2 C1 C2, the
        // two Cs are locked and A2 stays open. When A1 is tapped again the main selection is
        // empty, the condition is false for every button, and all are unlocked.
        for (CharacterButton* other : m_CharaButtonList)
            other->SetIsSelectLock(m_SelectedMain && other != &button && !IsValidSubChara(*other->charaStatus()));
    } else if (IsValidSubChara(*button.charaStatus())) {
        // The main character must not change under a chosen partner, so its button rests until the
        // partner is released.
        m_SelectedMain->SetIsInteractable(false);
        SetSelectedSubChara(&button);
    }
    CheckMergeable();
}

void CharaMergePopup::SetSelectedMainChara(CharacterButton* button) {
    Choose(m_SelectedMain, *pnlMainChara, button);
}

void CharaMergePopup::SetSelectedSubChara(CharacterButton* button) {
    Choose(m_SelectedSub, *pnlSubChara, button);
}

bool CharaMergePopup::IsValidSubChara(const CharaStatus& status) const {
    return m_SelectedMain && m_SelectedMain->charaStatus()->IsMergeable(status);
}

void CharaMergePopup::CheckMergeable() {
    btnDecide->SetIsVisible(m_SelectedMain && m_SelectedSub);
}

void CharaMergePopup::OnDecide() {
    // Both selections are dereferenced below, so the method does not rely on the button being
    // hidden.
    if (!m_SelectedMain || !m_SelectedSub)
        return;
    // Locked before the listener is called, so that a second tap cannot send the same pair again.
    Lock();
    starEffect->GetObject().SetActive(true);
    starEffect->Play();
    try {
        onMerge(m_SelectedMain->charaStatus()->CharacterUId(), m_SelectedSub->charaStatus()->CharacterUId());
    } catch (...) {
        // A rejected merge has no result display to unlock the popup.
        starEffect->GetObject().SetActive(false);
        Unlock();
        // Passed on so that the caller still learns of the failure. The selections are untouched,
        // and the player can decide again.
        throw;
    }
}

void CharaMergePopup::SetMergedCharacters(const CharaStatus& merged, CharaStatusList characters,
                                          engine::Callback<> onComplete) {
    CharaDisplay::ShowIcon(*pnlMerged, merged);
    pnlResult->Show();
    pnlResult->SetAlpha(0);
    // The fade takes 0.5 s and the pause 1 s, so `onComplete` runs after about 1.5 s, while the
    // result is still on display. The list is held by value in the last callback because it is
    // needed only then.
    engine::tween::Sequence(this)
        .Append(engine::tween::Fade(*pnlResult, 1, TimeFade).SetEase(engine::Ease::InExpo))
        .AppendInterval(TimeMergedShow)
        .AppendCallback(std::move(onComplete))
        .AppendCallback([this, characters = std::move(characters)] {
            OnPrepare();
            SetMergeCharacters(characters, false);
            // Comes last, so that no tap reaches the old rows or the old selections.
            Unlock();
        })
        .OnRealTime();
}
