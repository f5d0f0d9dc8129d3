/*
 * Turns a channel as written into the keys of a Curve. ReadKeys brings the three written forms
 * into one list of times, values and eases, ordered by time. ReadCurve then scales the values and
 * translates each ease into the slopes of the segment that leads to its key, so the ease of the
 * first key has no effect.
 */
#include "engine/animation/CurveReader.h"

#include "engine/core/Value.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

struct WrittenKey {
    float time;
    float value;
    std::string ease;
};

WrittenKey ReadKey(float time, const Value& data) {
    // A bool stands for 1 or 0 and jumps; a bare number eases smoothly.
    if (data.IsBool())
        return {time, data.AsBool() ? 1.0f : 0.0f, "step"};
    if (!data.IsArray())
        return {time, data.AsFloat(), "smooth"};
    if (data.AsArray().size() != 2)
        throw DataError("a key is a value or [value, ease]");
    return {time, data.AsArray()[0].AsFloat(), data.AsArray()[1].AsString()};
}

float ReadTime(const std::string& text) {
    float time = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), time);
    // The whole text has to be a number, so "0.5s" is refused.
    if (error != std::errc() || end != text.data() + text.size())
        throw DataError("not a time: " + text);
    return time;
}

std::vector<WrittenKey> ReadKeys(const Value& data, float length) {
    std::vector<WrittenKey> keys;
    if (data.IsMap()) {
        for (const auto& [time, key] : data.AsMap())
            keys.push_back(ReadKey(ReadTime(time), key));
        // The times were text, and as text "10" sorts before "9". Keys at equal times, such as "1"
        // and "1.0", keep their order.
        std::ranges::stable_sort(keys, {}, &WrittenKey::time);
    } else if (data.IsArray()) {
        // Five keys over 2 seconds are 0.5 apart. The lower bound of 1 keeps a single key from
        // dividing by zero; it lands at time 0.
        const float spacing = length / std::max(1.0f, static_cast<float>(data.AsArray().size()) - 1);
        for (const Value& key : data.AsArray())
            keys.push_back(ReadKey(spacing * static_cast<float>(keys.size()), key));
    } else {
        keys.push_back(ReadKey(0, data));
    }
    if (keys.empty())
        throw DataError("a channel needs a key");
    return keys;
}

/// The change per second at a key. The harmonic mean of the neighbouring slopes cannot overshoot.
float SmoothSlope(const std::vector<WrittenKey>& keys, size_t index) {
    // The curve is level at its first and last key.
    if (index == 0 || index + 1 == keys.size())
        return 0;
    const auto slope = [&](size_t to) {
        const float span = keys[to].time - keys[to - 1].time;
        // Two keys at one time count as level, which avoids dividing by zero.
        return span > 0 ? (keys[to].value - keys[to - 1].value) / span : 0;
    };
    const float before = slope(index);
    const float after = slope(index + 1);
    // Slopes of 1 and 3 give 1.5. When the direction turns or one side is level, the result is 0,
    // so a peak stays at its key.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

Curve ReadCurve(const Value& data, float length, float unit, bool stepped) {
    std::vector<WrittenKey> keys = ReadKeys(data, length);
    for (WrittenKey& key : keys)
        key.value *= unit;

    Curve curve{{{keys[0].time, keys[0].value}}};
    for (size_t i = 1; i < keys.size(); ++i) {
        const auto& [time, value, ease] = keys[i];
        const float rise = value - keys[i - 1].value;
        const float span = time - keys[i - 1].time;
        if (stepped || ease == "step") {
            // The first key holds the old value up to this time and the second jumps to the new
            // one.
            curve.keys.push_back({time, keys[i - 1].value});
            curve.keys.push_back({time, value});
        } else if (ease == "smooth") {
            // SmoothSlope answers per second, while a key stores its slopes per segment, hence the
            // span.
            curve.keys.push_back({time, value, SmoothSlope(keys, i - 1) * span, SmoothSlope(keys, i) * span});
        } else if (ease == "linear") {
            // With both slopes equal to the rise, the cubic becomes a straight line.
            curve.keys.push_back({time, value, rise, rise});
        } else if (ease == "in") {
            // These slopes reduce the cubic to rise * t * t, which is a quarter of the way at half
            // time; "out" mirrors it.
            curve.keys.push_back({time, value, 0, 2 * rise});
        } else if (ease == "out") {
            curve.keys.push_back({time, value, 2 * rise, 0});
        } else {
            throw DataError("no such ease: " + ease);
        }
    }
    return curve;
}

} // namespace engine
