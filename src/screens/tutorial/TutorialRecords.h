#pragma once

#include "screens/tutorial/TutorialStep.h"

/// What the player has already done on their own, read from their records. A step that would ask the player to do it
/// again is passed over as done: the first contract, the first building, the first merge, a quest reward, a second
/// world. Steps that only explain a screen are never taken this way.
class TutorialRecords {
public:
    static bool IsTakenOnOwn(TutorialStep step);
};
