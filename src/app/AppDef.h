#pragma once

#include "app/FormatText.h"
#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <string>

/// Display formats and constants that every screen shares. The patterns are for `FormatText`, the two date patterns
/// for `DateTime::ToString`.
namespace AppDef {

inline constexpr const char* FormatNumber = "{0:#,0}";
inline constexpr const char* FormatValMax = "{0:#,0} / {1:#,0}";
inline constexpr const char* FormatCount = "×{0}";
inline constexpr const char* FormatYmd = "yy/MM/dd";
inline constexpr const char* FormatYmdHm = "yy/MM/dd HH:mm";
inline constexpr const char* FormatLevel = "Lv.{0}";
inline constexpr const char* FormatLevelNowMax = "Lv.{0} / {1}";
inline constexpr const char* FormatPercentDecimal = "{0}.{1:00}%";
inline constexpr const char* FormatSaveSlot = "No.{0:00}";
inline constexpr const char* FormatXNumber = "×{0:#,0}";
inline constexpr const char* FormatIntPercent = "{0}%";
inline constexpr const char* FormatXRate = "×{0:0.#}";
inline constexpr const char* FormatKDigit = "{0:0.#}{1}";
inline constexpr std::string_view NumberKDigitA = "abcde";
inline constexpr std::string_view NumberKDigitK = "kmbtq";

inline constexpr int ScreenBaseWidth = 720;
inline constexpr int ScreenBaseHeight = 1280;
inline constexpr int ScreenBaseWidth_Low = 540;
inline constexpr int ScreenBaseHeight_Low = 960;
inline constexpr int FPSLowPower = 30;
inline constexpr int FPSFullPower = 60;

inline constexpr int CountPlaySpeed = 3;
inline constexpr std::array<float, CountPlaySpeed> PlaySpeeds = {1.0f, 1.5f, 2.0f};

inline constexpr engine::Color UIColorNormal = engine::White;
inline constexpr engine::Color UIColorAvailable = UIColorNormal;
inline constexpr engine::Color UIColorOK = UIColorNormal;
inline constexpr engine::Color UIColorLocked{0.5f, 0.5f, 0.5f, 1};
inline constexpr engine::Color UIColorFull{1, 0, 0, 1};
inline constexpr engine::Color UIColorNG = UIColorFull;

enum class DigitType { Alphabet, Kiro };
enum class PlaySpeed { Normal, Fast, VeryFast, Count };

/// Abbreviates a number above 1000 with one decimal, cut toward zero: 1234 is "1.2a" or "1.2k".
std::string FormatDigit(int64_t num);
/// Chooses the letters of `FormatDigit` by a `DigitType` number. True when they changed.
bool SetDigitType(int type);
/// Shows hundredths of a percent: 1234 is "12.34%".
std::string FormatPercent(int hundredths);

/// A speed that names no member, as a damaged setting may hold, counts as `Normal`.
float ToSpeed(PlaySpeed speed);
float ToTimeScale(PlaySpeed speed);
PlaySpeed ToNext(PlaySpeed speed);

} // namespace AppDef
