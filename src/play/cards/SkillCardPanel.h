#pragma once

#include "rules/player/CharaStatus.h"
#include "ui/base/ILocale.h"
#include "ui/base/UIPanel.h"

namespace engine {
class Image;
}
class SkillCardButton;
class UISoundButton;

/// One party member's card: it follows the member's life and cool time, and a tap uses the skill. A status reports to
/// the card that was bound to it last.
class SkillCardPanel : public UIPanel, public ILocale {
public:
    /// With the position of the hint button, and the skill's description.
    using OnHint = engine::Callback<engine::Vec3, const std::string&>;
    /// Carries a charge from that point of the stage to the card, and calls back on arrival.
    using OnCharge = engine::Callback<engine::Vec3, engine::Callback<>>;

    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;

    void SetCharaStatus(CharaStatusPtr status, OnHint onHint, OnCharge onCharge);
    engine::Vec3 positionSkillCard() const;
    /// Its gauge is full and a tap would use the skill.
    bool IsSkillReady() const;

protected:
    void OnCreated() override;

private:
    void OnUpdateSkill(float fill);
    void OnClickCard();

    engine::Handle<SkillCardButton> btnSkillCard;
    engine::Handle<UISoundButton> btnSkillHint;
    engine::Handle<engine::Image> imgLife;
    CharaStatusPtr m_CharaStatus;
    OnHint onShowHint;
    OnCharge onChargeEffect;
};
