#pragma once

/// The sky over a world or a tower floor. Saves and tables hold these numbers.
enum class WeatherType { Sunny, Cloudy, Red, Rainy, Dungeon };

/// The parts of a world day, as fractions of it.
namespace WorldDay {

inline constexpr float StartNoon = 0;
inline constexpr float StartEvening = 11.0f / 24;
inline constexpr float StartNight = 13.0f / 24;

constexpr bool IsNight(float rateInDay) {
    return rateInDay < StartNoon || rateInDay >= StartNight;
}

} // namespace WorldDay
