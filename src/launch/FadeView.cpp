#include "launch/FadeView.h"

#include "engine/scene/Fields.h"
#include "engine/widget/Image.h"

REGISTER_COMPONENT(FadeView);

void FadeView::Bind(engine::Fields& fields) {
    UIView::Bind(fields);
    BIND(imgBackground);
}

void FadeView::SetFade(float fade) {
    imgBackground->GetMaterial().SetFloat("_Fade", engine::Clamp01(fade));
}
