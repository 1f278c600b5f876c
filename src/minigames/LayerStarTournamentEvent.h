#pragma once
// The star tournament. Its statics are the model: the player's stars are ranked against 30 bots
// whose final star counts are drawn at the start and grow with the elapsed share of the round;
// the ten best places are paid by inbox mail when the next tournament starts. An instance is the
// leaderboard screen (the main scene's popup 4).

#include "src/core/CountdownText.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <string>
#include <vector>

namespace eng::ui
{
class Button;
class ScrollPanel;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeStarTournamentRow;

class LayerStarTournamentEvent : public eng::Node
{
public:
    static constexpr int kMinLevel = 31;
    static constexpr int kDuration = 172800;
    static constexpr int kBotCount = 30;
    static constexpr int kNameLength = 9;
    /// The bots' base final star counts, descending.
    static constexpr std::array<int, kBotCount> endStars = {174, 90, 80, 54, 46, 42, 28, 25, 23, 19, 14, 14, 11, 11, 11,
                                                            9,   8,  6,  6,  5,  5,  4,  4,  3,  3,  3,  2,  1,  1,  1};
    /// Coins for places 1..10.
    static constexpr std::array<int, 10> rewardCoins = {90000, 45000, 30000, 24000, 21000,
                                                        18000, 15000, 12000, 9000,  6000};

    /// The bots' names, 30 once loaded; the car race's rivals borrow them.
    static inline std::vector<std::string> names;
    /// The bots' current star counts, descending; 30 once loaded.
    static inline std::vector<int> vectorStars;
    /// The round's end in game time, -1 before the first time query.
    static inline int endTime = -1;

    /// Seconds left while the event runs within 172800 s of its end, else -1; refreshes endTime.
    static int getSecondsLeft();
    /// A won level's stars, counted while the round runs.
    static void addUserStars(int n);
    /// From level 31, while the round runs, until the intro was shown in it.
    static bool shouldShowPopup();
    /// The start operation the event scheduler calls: pays the finished tournament, then starts
    /// the next one with fresh bots, ending at now plus the seconds past since local midnight.
    static void reset();
    /// From level 31: true when no tournament ran, the last ended more than 172,799 s ago, or
    /// its end lies more than 172,800 s ahead (a clock set back).
    static bool tryStart();

    /// Draws 30 names of 9 characters and stores them under "tournament_names".
    static void generateNames();
    /// Reads the stored names; fewer than 30 are drawn again.
    static void loadNames();
    /// Draws each bot's final count (90 % to 109 % of its base) and stores them descending under
    /// "tournament_end_stars".
    static void generateEndStars();
    /// Reads the stored final counts scaled by the elapsed share of the round (the full counts
    /// once it ended); a stored list that is not 30 numbers is drawn again.
    static void loadBotStars();
    /// The player's 0-based place among the bots (a tie puts the player ahead); 30 when unranked
    /// or without stars.
    static int getPlayerRank();
    /// What leaderboard row 0..30 shows: the player on its rank's row, the bots around it.
    static std::string getRowName(int row);
    static int getRowStars(int row);
    /// Coins for a 0-based place: the table's, a third of it in odd-numbered tournaments; 0 from
    /// place 10 on.
    static int getPrize(int rank);
    /// Mails the ranking coins of the tournament just finished and zeroes the player's stars.
    static void payOut();
    static int getPlayerStars();
    static int getTournamentIndex();

    // --- the leaderboard -------------------------------------------------------------------
    static constexpr const char* kRootName = "LayerStarTournamentEventRoot";
    static constexpr int kRowCount = 30;
    static constexpr float kInnerHeight = 2265;
    static constexpr float kRowPitch = 75;

    static LayerStarTournamentEvent* create();
    bool init() override;
    const char* typeName() const override { return "LayerStarTournamentEvent"; }

    /// The list with the pinned row for places 1..29, the hint for the rest.
    void updateView();
    /// The pinned row shows exactly while the player's own row is scrolled out of the list's view.
    void updatePinnedRow();

    eng::ui::ScrollPanel* scrollView() const { return scroll_; }
    NodeStarTournamentRow* pinnedRow() const { return pinned_; }
    eng::ui::Text* hint() const { return hint_; }
    const std::vector<NodeStarTournamentRow*>& rows() const { return rows_; }
    CountdownText* countdown() const { return countdown_; }

private:
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Text* hint_ = nullptr;
    eng::ui::ScrollPanel* scroll_ = nullptr;
    NodeStarTournamentRow* pinned_ = nullptr;
    std::vector<NodeStarTournamentRow*> rows_;
    CountdownText* countdown_ = nullptr;
    bool closing_ = false;
};
