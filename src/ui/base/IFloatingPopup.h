#pragma once

/// Marks a popup that floats over the screen, as a hint balloon does, instead of covering it.
class IFloatingPopup {
protected:
    ~IFloatingPopup() = default;
};
