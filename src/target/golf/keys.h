#pragma once

#include <array>

namespace thistlecap::golf {

inline constexpr int shotsEach = 3; ///< On one course.

// Ball Pop keeps its own choices under these two keys as well.
inline constexpr const char* playersKey = "game3oyuncu";
inline constexpr const char* coursesKey = "game3atislimit"; ///< Courses in a game: 3, 5 or 7.

// A match of several players loads its scene anew for each course, and lives on in these.
inline constexpr const char* continuesKey = "MiniGolfDevamEdiyor";     ///< 1 once a course has been played.
inline constexpr const char* coursesLeftKey = "MiniGolfKalanElsayisi"; ///< With the one in play.
inline constexpr std::array scoreKeys{"MiniGolfP1Skor", "MiniGolfP2Skor", "MiniGolfP3Skor", "MiniGolfP4Skor"};

// The course that was last drawn.
inline constexpr const char* matchCourseKey = "sayibulucu";
inline constexpr const char* soloCourseKey = "randombolumGolf";

} // namespace thistlecap::golf
