#pragma once
// The villa's five houses as the room layouts draw them: piece counts and prices, the piece names,
// the old pieces a bought piece replaces, the room's extra pieces, the marker, room and pet spots
// of each furnishing step, and which pieces pop in and which darken while pressed.

#include "engine/base/Math.h"

#include <span>

namespace villa
{

inline constexpr int kHouses = 5;
/// Pieces of each house; a house is complete with all of them bought.
inline constexpr int kPieceCounts[kHouses] = {24, 29, 27, 26, 26};

/// A house number read from outside, clamped into 0..4.
constexpr int clampHouse(int house)
{
    return house < 0 ? 0 : house >= kHouses ? kHouses - 1 : house;
}
/// The pieces of a house (0 outside 0..4).
constexpr int pieceCount(int house)
{
    return house >= 0 && house < kHouses ? kPieceCounts[house] : 0;
}
/// Stars one piece of the house costs.
constexpr int starCost(int house)
{
    return (house < 2 ? (house < 0 ? 0 : house) : 2) + 1;
}

/// The room layout of a house: "ui_villa_1_<house + 1>.csb".
const char* layoutOf(int house);
/// The language text naming piece `piece` of the house; 0 outside the tables.
int pieceName(int house, int piece);
/// The old piece ("furniture_old_%d") that buying `piece` replaces, or -1.
int oldPieceOf(int house, int piece);

/// A further piece of the room: its string-table entry and its tag; shown once the bought count
/// is above the tag, or always (`always`, house 0's decorations linked to a piece).
struct Extra
{
    int entry;
    int tag;
    bool always = false;
};
std::span<const Extra> extrasOf(int house);

/// Where the marker stands with n pieces bought (n < count).
eng::Vec2 markerSpot(int house, int n);
/// Where the room is panned to with n pieces bought (n <= count), on a screen `width` wide.
eng::Vec2 roomSpot(int house, int n, float width);
/// Where the pet rests with n pieces bought (n <= count).
eng::Vec2 petSpot(int house, int n);

/// The bought count n reveals its piece with the pop animation (else a 1 s fade).
bool popsIn(int house, int n);
/// The piece darkens while pressed.
bool darkensWhilePressed(int house, int piece);
/// The extra (by tag) that jumps, and darkens where its piece does, with a pressed piece; -1 for none.
int linkedExtraOf(int house, int piece);

} // namespace villa
