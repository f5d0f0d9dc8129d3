/*
 * Ties one skill card to one CharaStatus. The status pushes cool time, life and charge effects
 * through the callbacks set in SetCharaStatus, and a tap goes back to it through DoneSkill. The
 * gauge counts down, so 1 is a full wait and 0 is ready. The ready mark and the button's
 * interactable state are refreshed only at the two ends of that range, not on each step between.
 */
#include "play/cards/SkillCardPanel.h"

#include "app/AppText.h"
#include "engine/scene/Fields.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "play/cards/SkillCardButton.h"

REGISTER_COMPONENT(SkillCardPanel);

void SkillCardPanel::Bind(engine::Fields& fields) {
    BIND(btnSkillCard, btnSkillHint, imgLife);
}

void SkillCardPanel::OnCreated() {
    btnSkillCard->onClick.Add(this, &SkillCardPanel::OnClickCard);
    // Attached once for the life of the card. The handler looks up the status when tapped, so
    // binding another member needs no new handler, and a tap without a member does nothing.
    btnSkillHint->onClick.Add(this, [this] {
        if (m_CharaStatus)
            onShowHint(btnSkillHint->GetObject().Position(), AppText::GetStr(m_CharaStatus->Skill().info_key));
    });
}

void SkillCardPanel::OnChangeLanguage(AppRes::Language) {
    if (m_CharaStatus)
        btnSkillCard->caption()->SetText(AppText::GetStr(m_CharaStatus->Skill().name_key));
}

void SkillCardPanel::SetCharaStatus(CharaStatusPtr status, OnHint onHint, OnCharge onCharge) {
    m_CharaStatus = std::move(status);
    if (!m_CharaStatus)
        return;
    onShowHint = std::move(onHint);
    onChargeEffect = std::move(onCharge);
    m_CharaStatus->onUpdateSkillUI = {this, &SkillCardPanel::OnUpdateSkill};
    m_CharaStatus->onUpdateLifeUI = {this, [this](float fill) { imgLife->SetFillAmount(fill); }};
    m_CharaStatus->onChargeSkillUI = {
        this, [this](engine::Vec3 position, engine::Callback<> onArrive) { onChargeEffect(position, onArrive); }};

    // The callbacks report only later changes, so the present state is drawn here by hand. A
    // member with no life left starts with a card that cannot be tapped.
    btnSkillCard->SetCharaStatus(*m_CharaStatus);
    btnSkillCard->ChangeFullGauge();
    btnSkillCard->SetIsInteractable(m_CharaStatus->IsActiveState() && m_CharaStatus->LifeNow() > 0);
    imgLife->SetFillAmount(m_CharaStatus->NormalizedLife());
}

engine::Vec3 SkillCardPanel::positionSkillCard() const {
    return btnSkillCard->GetObject().Position();
}

bool SkillCardPanel::IsSkillReady() const {
    return btnSkillCard->fillAmount() <= 0 && btnSkillCard->IsInteractable();
}

void SkillCardPanel::OnUpdateSkill(float fill) {
    // Repeated reports of zero stop here once the gauge is empty. The step that empties it still
    // passes: going from 0.2 to 0, the old amount is 0.2, so the mark and the button are refreshed
    // once.
    if (fill <= 0 && btnSkillCard->fillAmount() <= 0)
        return;
    btnSkillCard->SetFillAmount(fill);
    if (fill <= 0 || fill >= 1) {
        btnSkillCard->ChangeFullGauge();
        btnSkillCard->SetIsInteractable(m_CharaStatus->IsActiveState());
    }
}

void SkillCardPanel::OnClickCard() {
    if (m_CharaStatus)
        m_CharaStatus->DoneSkill();
    // Comes after DoneSkill, so the mark follows whatever the gauge reads once the skill has been
    // asked for.
    btnSkillCard->ChangeFullGauge();
}
