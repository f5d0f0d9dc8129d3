#pragma once

#include "engine/core/Math.h"
#include "stage/scenery/StageCover.h"

#include <optional>

struct BuffTimeInfo;

/// What the stage driver asks of the play scene's view, which draws its controls over the stage.
class IPlayView : public IStageCover {
public:
    /// A popup is open, and the leader does nothing.
    virtual bool IsControlLocked() const = 0;
    /// None without a joystick.
    virtual std::optional<engine::Vec2> JoystickDirection() const = 0;
    virtual bool IsAttackNow() const = 0;
    virtual bool IsAutoMove() const = 0;
    /// Shows the arrows that point to an enemy off the screen.
    virtual void SetEnemyGuides(bool isVisibleLeft, bool isVisibleRight) = 0;
    /// Updates the speed buff's display. True exactly once: in the call in which the buff has run out.
    virtual bool SetSpeedBuff(const BuffTimeInfo& speedBuff) = 0;

protected:
    ~IPlayView() = default;
};

/// What the stage driver asks of the play scene's presenter.
class IPlayPresenter {
public:
    /// The run has the gold for one coin shot.
    virtual bool HasShotGold() const = 0;
    virtual void ConsumeShotGold(int shotCount) = 0;
    /// The distance that the leader has walked in the area, reported each time it has grown by more than 1.
    virtual void MoveInArea(float totalMove) = 0;

protected:
    ~IPlayPresenter() = default;
};
