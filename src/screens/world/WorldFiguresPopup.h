/*
 * Keeps the widgets private, so that a derived popup can fill them only by handing a Figures to
 * ShowFigures. Bind connects the handles, so an overriding class has to call it too.
 */
#pragma once

#include "ui/base/UIBasePopup.h"
#include "ui/base/UISoundButton.h"
#include "ui/base/UIText.h"
#include "ui/panels/CaptionLabelPanel.h"

/// Base of the popups that show one world in numbers.
class WorldFiguresPopup : public UIBasePopup {
public:
    void Bind(engine::Fields& fields) override;

protected:
    // WorldInfoPopup fills this with designated initializers, which must follow the order of
    // declaration, so moving a field breaks that call.
    struct Figures {
        std::string nameKey;
        int64_t passTime = 0;
        int people = 0;
        /// In hundredths of a percent.
        int explored = 0;
        int buildings = 0;
    };

    void OnFirstActive() override;
    void ShowFigures(const Figures& figures);

private:
    engine::Handle<UISoundButton> btnClose;
    engine::Handle<UIText> lblName;
    engine::Handle<CaptionLabelPanel> pnlDays;
    engine::Handle<CaptionLabelPanel> pnlPeople;
    engine::Handle<CaptionLabelPanel> pnlExplorationRate;
    engine::Handle<CaptionLabelPanel> pnlBuilding;
};
