#pragma once

/// A view that its presenter's interval loop ticks.
class IIntervalAction {
public:
    virtual void OnIntervalAction(float elapsedSeconds) = 0;

protected:
    ~IIntervalAction() = default;
};
