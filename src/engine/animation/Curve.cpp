/*
 * Samples a curve: outside the keys the value is held, and between two keys it follows a cubic
 * Hermite segment shaped by the slopes stored in the later key.
 */
#include "engine/animation/Curve.h"

namespace engine {

float Curve::Evaluate(float time) const {
    const Key* to = keys.data();
    const Key* const last = to + keys.size() - 1;
    // Also guarantees that the scan below meets a later key before the end. At a jump the scan
    // passes both keys.
    if (time >= last->time)
        return last->value;
    if (time < to->time)
        return to->value;
    while (to->time <= time)
        ++to;

    const Key* from = to - 1;
    const float t = (time - from->time) / (to->time - from->time);
    const float rest = 1 - t;
    return from->value + (to->value - from->value) * t * t * (3 - 2 * t) +
           (to->startSlope * rest - to->endSlope * t) * t * rest;
}

} // namespace engine
