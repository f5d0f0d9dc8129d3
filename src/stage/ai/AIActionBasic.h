#pragma once

#include "stage/ai/AIAction.h"

/// An action that can be ordered to take its character off the stage.
class IAIActionBasic {
public:
    virtual void SetLeaveAction(GameMaster& gm, engine::Vec3 posLeave, engine::Callback<CharaCore&> onComplete) = 0;

protected:
    ~IAIActionBasic() = default;
};

/// Hurries to the point it was told to leave by, and reports its arrival. A second order on the way is ignored.
class AIActionBasic : public AIAction, public IAIActionBasic {
public:
    static constexpr float LeaveRange = 0.25f;
    static constexpr float LeaveSpeedScale = 2.0f;

    void SetLeaveAction(GameMaster& gm, engine::Vec3 posLeave, engine::Callback<CharaCore&> onComplete) override;
    bool Action(GameMaster& gm, const CharaList& friends, const CharaList& enemies, float deltaTime) override;

private:
    bool IsLeaveNow = false;
    engine::Callback<CharaCore&> onLeaveComplete;
};
