#pragma once

#include "play/cards/FillGaugeButton.h"

class CharaStatus;

/// The face of a skill card. Its gauge is the cool time still to wait, and its icon is the card's background.
class SkillCardButton : public FillGaugeButton {
public:
    void Bind(engine::Fields& fields) override;

    void SetCharaStatus(const CharaStatus& status);
    /// Shows the ready mark exactly when the gauge is empty.
    void ChangeFullGauge();

protected:
    void ChangeEnable(bool enable) override;

private:
    engine::Handle<engine::Image> m_IconSkill;
    engine::Handle<engine::Image> m_IconSkillTarget;
    engine::Handle<engine::Image> m_ImgChara;
    engine::Handle<engine::Object> m_ImgFull;
};
