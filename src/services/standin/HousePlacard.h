#pragma once

#include "engine/widget/Image.h"
#include "services/standin/SystemOverlay.h"
#include "ui/base/UISoundButton.h"

/// What is shown in place of an advert: a poster of one of the town's shops. It can be skipped until its countdown
/// ends, and finished after that.
class HousePlacard : public SystemOverlay {
public:
    static constexpr float Duration = 4;

    /// `onClose` learns whether it was finished.
    static void Open(bool isRewarded, engine::Callback<bool> onClose);

    void Bind(engine::Fields& fields) override;

private:
    void Begin(bool isRewarded, size_t turn);
    void ShowTimeLeft(float share);

    engine::Handle<engine::Object> posters;
    engine::Handle<engine::Object> rays;
    engine::Handle<engine::Object> countdown;
    engine::Handle<engine::Image> imgCountdown;
    engine::Handle<engine::Text> lblCountdown;
    engine::Handle<UISoundButton> btnAdSkip;
    engine::Handle<UISoundButton> btnAdFinish;
};
