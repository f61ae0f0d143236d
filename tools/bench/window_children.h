#pragma once

#include <string_view>

// The roles in which the benchmark starts copies of itself, each with a real window:
//   bare              draws the bare table once, then waits to be closed;
//   beats FRAMES SECONDS  draws the bare table, then so many frames of a small changing square over so many
//                     seconds, showing only the square where it can, as the game does; then waits to be
//                     closed;
//   game OPTIONS      the game, as its own main function starts it;
//   table OPTIONS     the game as a new player, whose first hand is left alone at rest for kRestSeconds; then
//                     it waits to be minimised and closed.
// Each reports on file 3: "renderer NAME", "frame NANOSECONDS" at its first present, and the table also
// "rest CPU_MS WALL_MS FRAMES RASTERISER_MS" and, once closed, "minimised CPU_MS WALL_MS FRAMES RASTERISER_MS
// STEPS" from the pause to the end. RASTERISER_MS is the part of CPU_MS that a software rasteriser's threads
// used. Last of all each reports "peak KB", the most it has held in memory.
inline constexpr double kRestSeconds = 10;

int RunChild(std::string_view role, int argc, const char* const* argv);
