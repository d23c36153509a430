#pragma once
// The values the setting screens accept. The screens and the settings file
// read at start keep to the same bounds, so a value the file gives could
// also have been typed.

#include <limits>

namespace lyra {

// Settings are 16-bit numbers; a typed value outside this range overflows.
inline constexpr int kLowestSettingValue = std::numeric_limits<short>::min();
inline constexpr int kHighestSettingValue = std::numeric_limits<short>::max();

inline constexpr int kLowestColor = 0;
inline constexpr int kHighestColor = 15;

inline constexpr int kNarrowestWriting = 2;
inline constexpr int kWidestWriting = 74;

inline constexpr int kFewestTabSpaces = 2;
inline constexpr int kMostTabSpaces = 20;

// Margin and writing width together fill at most one printer line.
inline constexpr int kPrinterColumns = 80;
constexpr int widestLeftMargin(int screenWidth) { return kPrinterColumns - screenWidth; }

// The bell rings no earlier than ten columns into the line.
constexpr int highestBellWarning(int screenWidth) { return screenWidth - 10; }

inline constexpr int kMostAutoSaveCount = 12000;

// The poem buffer holds at least this many lines and fewer than kTooManyLines.
inline constexpr int kFewestLines = 30;
inline constexpr int kTooManyLines = 1000;

// Any page length but this one.
inline constexpr int kRefusedPageLength = 0;

}  // namespace lyra
