/*
 * Fills a popup's name and four number panels from one Figures struct; opening the popup is left
 * to the derived class.
 */
#include "screens/world/WorldFiguresPopup.h"

#include "app/AppDef.h"
#include "data/player/DBTWorld.h"
#include "engine/scene/Fields.h"

void WorldFiguresPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(btnClose, lblName, pnlDays, pnlPeople, pnlExplorationRate, pnlBuilding);
}

void WorldFiguresPopup::OnFirstActive() {
    HideOnClick(btnClose);
}

void WorldFiguresPopup::ShowFigures(const Figures& figures) {
    // Days are counted from 1, so 0 passed days shows as 1 and 9 as 10. The value is widened
    // first, so that the addition is done in 64 bits.
    const int64_t day = int64_t{DBTWorld::PassTimeToDays(figures.passTime)} + 1;
    lblName->SetKey(figures.nameKey);
    pnlDays->label()->SetText(FormatText(AppDef::FormatNumber, day));
    pnlPeople->label()->SetText(FormatText(AppDef::FormatNumber, figures.people));
    pnlExplorationRate->label()->SetText(AppDef::FormatPercent(figures.explored));
    pnlBuilding->label()->SetText(FormatText(AppDef::FormatNumber, figures.buildings));
}
