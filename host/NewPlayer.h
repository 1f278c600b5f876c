#pragma once
// `--player LEVEL`: a new store as a player at that level who has seen the first-run popups and
// guides, so the map opens with nothing due.

namespace host
{

/// Writes the player's level and the marks of the first-run popups and guides in one store batch.
/// The clock must be set: a few marks are the day or the time they were seen. False when the
/// batch could not be written.
bool storeSettledPlayer(int level);

} // namespace host
