#pragma once

#include "launch/TransitPresenter.h"

/// Stands between two floors of the tower, so that the play scene can be loaded afresh.
class NextPresenter : public TransitPresenter<NextPresenter> {
protected:
    std::string Transit() override { return "Play"; }
};
