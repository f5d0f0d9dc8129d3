#pragma once

#include "launch/TransitPresenter.h"

/// Makes a new world or moves to that of another slot, as `AppModel::loadWorldParam` says, and returns to the home
/// scene. If the present world cannot be saved, or the other cannot be read, the player stays in the present one.
class WorldPresenter : public TransitPresenter<WorldPresenter> {
public:
    static void InitWorld();

protected:
    std::string Transit() override;
};
