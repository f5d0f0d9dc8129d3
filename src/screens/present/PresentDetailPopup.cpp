/*
 * Fills the reward rows from the given details, then opens as a modal over the parent.
 */
#include "screens/present/PresentDetailPopup.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(PresentDetailPopup);

void PresentDetailPopup::ShowPresentDetail(UIView* parent, const std::vector<DBMPresentDetail>& details,
                                           OnViewEvent onClose) {
    SetRewards(details);
    ShowModal(parent, std::move(onClose));
}
