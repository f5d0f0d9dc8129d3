#pragma once

#include "engine/animation/Curve.h"

namespace engine {

class Value;

/// Makes the curve of one channel as clips write it: a number, a list spread over `length`, or a map from seconds to
/// values. Values are multiplied by `unit`; a `stepped` curve jumps from key to key. Throws `DataError`.
Curve ReadCurve(const Value& data, float length, float unit, bool stepped);

} // namespace engine
