/*
 * Fills a modal popup with the figures and drops of one world day. The info is copied, so that a
 * later change of language can look up the caption again. While the popup is open, updates and the
 * hide transition watch the parent's lock, and what they find decides whether closing locks the
 * parent once more.
 */
#include "screens/passday/PassDayBonusPopup.h"

#include "app/AppDef.h"
#include "app/AppText.h"
#include "app/FormatText.h"
#include "engine/scene/Fields.h"
#include "ui/base/LockableControls.h"
#include "ui/base/UISoundButton.h"
#include "ui/base/UIText.h"
#include "ui/panels/CaptionLabelPanel.h"
#include "ui/panels/MessageIconPanel.h"

REGISTER_COMPONENT(PassDayBonusPopup);

void PassDayBonusPopup::Bind(engine::Fields& fields) {
    DropListPopup::Bind(fields);
    BIND(lblCaption, pnlDays, pnlPeople, pnlExplore, pnlBuilding, pnlGold, pnlBossDown, btnDecide, scrBonus,
         lblNoBonus);
}

void PassDayBonusPopup::OnFirstActive() {
    HideOnClick(btnDecide);
}

void PassDayBonusPopup::OnChangeLanguage(AppRes::Language) {
    if (m_PassDayWorldInfo)
        lblCaption->SetText(AppText::GetStr(m_PassDayWorldInfo->m_world.name_key));
}

void PassDayBonusPopup::ShowPassDayResult(UIView* parent, const PassDayWorldInfo& info, engine::Callback<> onClose) {
    m_PassDayWorldInfo = info;
    SetPassDayInfo(info);

    // Read before ShowModal: once the popup holds its own lock on the parent, the flag no longer
    // tells whose it is.
    m_IsParentLockedByOther = parent && parent->IsLocked();
    ShowModal(parent, {this, [this, parent = engine::Handle<UIView>(parent), onClose] {
                           // The parent is kept as a handle and tested again here, which also
                           // covers opening without one. Its lock is put back before `onClose`
                           // runs, so the callback finds it settled.
                           if (parent && m_IsParentLockedByOther)
                               parent->Lock();
                           onClose();
                       }});
}

void PassDayBonusPopup::OnHideTransition(float t) {
    DropListPopup::OnHideTransition(t);
    TakeOverParentLock();
}

void PassDayBonusPopup::TakeOverParentLock() {
    // A lock is a flag: when the earlier holder lets go, it releases this popup's lock as well.
    if (parentView && !parentView->IsLocked()) {
        // From here on the lock is this popup's alone, so closing must not restore it.
        m_IsParentLockedByOther = false;
        parentView->Lock();
    }
}

void PassDayBonusPopup::SetPassDayInfo(const PassDayWorldInfo& info) {
    const auto setNumber = [](CaptionLabelPanel& panel, int64_t number) {
        panel.label()->SetText(FormatText(AppDef::FormatNumber, number));
    };
    lblCaption->SetText(AppText::GetStr(info.m_world.name_key));
    // Counted from one: zero passed days show as 1.
    setNumber(*pnlDays, info.t_world.PassDays() + 1);
    setNumber(*pnlPeople, info.t_world.people);
    pnlExplore->label()->SetText(AppDef::FormatPercent(info.t_world_record.UnlockAreaPercent()));
    setNumber(*pnlBuilding, info.t_world_record.building_count);
    pnlBossDown->SetIsVisible(info.isBossFail);
    // The label takes what is left of 100: a percent of 30 shows as 70.
    if (info.isBossFail)
        pnlBossDown->label()->SetText(FormatText(AppDef::FormatIntPercent, 100 - info.percent));
    setNumber(*pnlGold, info.gold);
    SetDrops(info.drops, *scrBonus, *lblNoBonus);
}
