#include "launch/VersionCheckPopup.h"

#include "engine/scene/Fields.h"

using AppRes::Str;

REGISTER_COMPONENT(VersionCheckPopup);

void VersionCheckPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(txtMessage, btnOpenStore, btnLater, pnlVerCheck, m_UpdateHeight, m_NeedUpdateHeight);
}

void VersionCheckPopup::OnFirstActive() {
    btnOpenStore->onClick.Add(this, [this] { onOpenStorePage(*this); });
    HideOnClick(btnLater);
}

void VersionCheckPopup::ShowForm(UIView* parent, bool isNeedUpdate, OnViewEvent onClose) {
    IsNeedUpdate = isNeedUpdate;
    ShowTexts();
    btnLater->SetIsVisible(!isNeedUpdate);
    engine::Object& panel = pnlVerCheck->GetObject();
    panel.SetSize({panel.Size().x, isNeedUpdate ? m_NeedUpdateHeight : m_UpdateHeight});
    ShowModal(parent, std::move(onClose));
}

void VersionCheckPopup::ShowTexts() {
    txtMessage->SetText(AppRes::ToText(IsNeedUpdate ? Str::msg_need_update : Str::msg_app_update));
    btnOpenStore->caption()->SetText(AppRes::ToText(Str::open_store));
    btnLater->caption()->SetText(AppRes::ToText(Str::later));
}
