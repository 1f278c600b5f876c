#pragma once
// Plays the running level as a player would, through the same touch path: the special cards
// that clear or add cards, a bomb before it goes off, the play that starts the longest run, an
// obstacle, else a draw from the stock; it waits while an effect holds the table's input. The
// host's "autoplay" command and the tests use it.

#include "src/cardgame/CardTableModel.h"

#include <functional>
#include <string>

class CardTableAutoplay
{
public:
    /// Steps one frame of the stage.
    using StepFrame = std::function<void()>;

    /// The card the player taps next on the table: a free table card, else the top stock card;
    /// kNoCard when neither exists. Cards for which `busy` holds (an effect works on them) are
    /// left alone.
    static CardRef chooseMove(const CardTableModel& model, const std::function<bool(CardRef)>& busy = {});
    /// How a level played by `playRunningLevel` ended.
    struct Played
    {
        enum class End
        {
            Won,
            Lost,
            NotLoaded, // the level's file could not be read: nothing was played
        };
        int level = 0;
        End end = End::Lost;
        /// "level <N> won|lost moves=<m> stock=<s> coins=<c>" (table moves, stock cards left at
        /// the end, coins won); empty when the level was not loaded.
        std::string line;
    };
    /// Plays the level on the running card table to its end. Lost: no move left (the level is
    /// then given up as the quit path does, so its lost popup is up), a bomb went off, or the time
    /// limit passed. The level's result screen stays up.
    static Played playRunningLevel(const StepFrame& step, double maxSeconds = 900.0);
    /// True while the lives refill popup is up: the level-start popup asked for a life and none
    /// was left.
    static bool noLivesLeft();
    /// True while the running level scene shows the end of its level: the table is won (the won
    /// screen follows) or the lost popup is up. `continueAsPlayer` goes on from there.
    static bool levelOver();
    /// Stores the level and opens a fresh level scene for it.
    static void startLevel(int level);
    /// After a level's end, goes on as a player would through the touch path: the won screen's
    /// continue button (into the next level, or to the map, where the level-start popup opens by
    /// itself after a win or the play button opens it) and the popup's play button; after a loss
    /// the lost popup's retry (a level without moves is given up first) and the popup's play
    /// button. True once a level is being played again; false when none starts within maxSeconds
    /// (no lives left: `noLivesLeft`).
    static bool continueAsPlayer(const StepFrame& step, double maxSeconds = 30.0);
};
