#pragma once
// Plays the running level as a player would, through the same touch path: a free playable card
// when there is one, else a draw from the stock. The host's "autoplay" command and the tests
// use it.

#include <functional>
#include <string>

class CardTableAutoplay
{
public:
    /// Steps one frame of the stage.
    using StepFrame = std::function<void()>;

    /// Plays the level on the running card table to its end and returns the line
    /// "level <N> won|lost moves=<m> stock=<s> coins=<c>" (table moves, stock cards left at the
    /// end, coins won). Lost: no move left, a bomb went off, or the time limit passed.
    static std::string playRunningLevel(const StepFrame& step, double maxSeconds = 900.0);
    /// Stores the level and opens a fresh level scene for it.
    static void startLevel(int level);
};
