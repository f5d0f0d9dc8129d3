#pragma once

// Balance depends on how these round: every step is in single precision, in the order written.

/// The value at level `lv` of a statistic that is `min` at level 1 and `max` at level 99, truncated. Levels outside
/// that range continue the line.
int LevelLine(int min, int max, int lv);

/// The value at share `t`, held to 0..1, of the way from `min` to `max`, truncated. 0 when `t` is not a number.
int ClampedLine(int min, int max, float t);
