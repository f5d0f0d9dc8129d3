#pragma once

#include "data/master/DBMPresentDetail.h"
#include "screens/reward/RewardListPopup.h"

/// Shows what was in the presents just collected.
class PresentDetailPopup : public RewardListPopup {
public:
    void ShowPresentDetail(UIView* parent, const std::vector<DBMPresentDetail>& details, OnViewEvent onClose);
};
