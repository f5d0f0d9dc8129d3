#include "launch/TitleView.h"

#include "data/AppModel.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(TitleView);

void TitleView::Bind(engine::Fields& fields) {
    UIBaseView::Bind(fields);
    BIND(pnlLogoSplash, txtAppVersion);
}

void TitleView::OnFirstActive() {
    txtAppVersion->SetText(AppModel::VersionString());
    pnlLogoSplash->StartAnimation({this, [this] { onCompleteSplash(*this); }});
}
