#pragma once
// The magic pair event's persisted config: six ints joined by "*" under "maigic_pair_config"
// (boosters, event level, level-won flag, tickets, last popup time, guide step), with the first-run
// values and the move budget of each level; and the board screen, a memory game of face-down
// tile pairs paid for with the event's tickets on the entry layer.

#include "src/core/StarList.h"
#include "src/minigames/NodeMagicPairTile.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <functional>
#include <utility>
#include <vector>

namespace eng::ui
{
class Button;
class LayoutRoot;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

enum class MagicPairConfig : int
{
    Boosters = 0,
    Level = 1,
    LevelWon = 2,
    Tickets = 3,
    PopupShownAt = 4,
    GuideStep = 5,
};

class LayerMagicPairBoard : public eng::Node
{
public:
    /// String-table entry naming the board in its parent.
    static constexpr int kNameEntry = 5884;
    static constexpr int kConfigCount = 6;
    static constexpr const char* kConfigKey = "maigic_pair_config";

    /// The one list of the event; read through readConfig, which loads it on first use.
    static inline StarList configs{kConfigKey, kConfigCount};

    /// Reads the stored list; a list of fewer than six fields gets the first-run values of
    /// boosters, level and tickets (2, 1, 30) and is saved at once.
    static void loadConfigs();
    static void saveConfigs();
    static int readConfig(MagicPairConfig slot);
    /// Sets and saves one slot.
    static void saveConfig(MagicPairConfig slot, int value);
    static int getBoosterCount();
    /// Moves of a board at the current level: 5, 7, 8, 8, 10, 10, 12, 12 for levels 1..8, else 5.
    static int getMovesForLevel();
    /// Tickets 30, boosters 2, level 1, saved together.
    static void reset();

    // --- the board ------------------------------------------------------------------------------
    static constexpr int kLayoutEntry = 5885;
    static constexpr int kTileTimelineEntry = 5886;
    /// Level layouts of levels 1..10 are entries 5888..5897; other stored levels use the nearest.
    static constexpr int kFirstLevelLayoutEntry = 5888;
    static constexpr int kLevelLayouts = 10;
    static constexpr const char* kRootName = "MagicPairBoardRoot";
    static constexpr int kMovesPrice = 5000;
    static constexpr int kBoughtMoves = 3;
    static constexpr int kBoosterPrice = 3000;
    /// Passes of the booster's 30 % scan before it completes its pair in order.
    static constexpr int kBoosterScanPasses = 20;
    enum ButtonTag
    {
        kTagClose = 0,
        kTagGiveUp = 1,
        kTagBuyMoves = 2,
        kTagBooster = 3,
        kTagShop = 4,
    };

    static LayerMagicPairBoard* create();
    bool init() override;
    const char* typeName() const override { return "LayerMagicPairBoard"; }

    /// A tile's tap (ignored while busy): the first or the second selection turns face up; the
    /// second resolves the pair 1/3 s later.
    void onTileTapped(NodeMagicPairTile* tile);
    /// Settles the two selections: a move is spent when costsMove (a match costs one as well as a
    /// miss); a miss turns both back, a match flies both away and may win the board.
    void resolvePair(bool costsMove);
    /// Matches one pair for free: turns any open tile back, then picks a face-down pair.
    void useBooster();
    void updateView();
    void onButtonTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    bool isBusy() const { return busy_; }

    /// The booster's pick over the tiles' kinds in order: pass after pass a tile is taken when
    /// draw() mod 100 is at most 29; the first taken opens the pair, a later taken one of its kind
    /// closes it. After 20 passes the pair is completed in order (the tile taken, else the first,
    /// and the first other tile of its kind). The two indexes, or -1s when there is no pair.
    static std::pair<int, int> pickBoosterPair(const std::vector<int>& kinds, const std::function<int()>& draw);
    /// Adds a new entry layer to host under its name, in place of one that is there.
    static void reopenEntryLayer(eng::Node* host);
    /// The level layout a stored level opens: 1..10, out-of-range levels clamped (logged).
    static int layoutLevel(int level);

    // --- parts, for tests and host scripts ------------------------------------------------------
    const std::vector<eng::Ptr<NodeMagicPairTile>>& tiles() const { return tiles_; }
    NodeMagicPairTile* firstSelection() const { return first_.get(); }
    NodeMagicPairTile* secondSelection() const { return second_.get(); }
    int movesLeft() const { return moves_; }
    eng::Node* levelLayout() const { return level_; }
    eng::ui::Button* button(int tag) const;
    eng::Node* boosterBadge() const { return badge_; }
    eng::Node* boosterBuyMarker() const { return buyMarker_; }
    eng::ui::Text* movesText() const { return movesText_; }

private:
    static void ensureLoaded();
    void buildLayout();
    void deal(int level);
    void showPanels();
    void hidePanels();
    void afterMatch(bool byBooster);
    void win();
    void runBoosterPick();
    void openShop();

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* level_ = nullptr;
    std::vector<eng::Ptr<NodeMagicPairTile>> tiles_;
    eng::Ptr<NodeMagicPairTile> first_;
    eng::Ptr<NodeMagicPairTile> second_;
    bool busy_ = false;
    /// A booster's pick and its pair are under way; taps and other boosters wait for its end.
    bool boosterRunning_ = false;
    bool panelsShown_ = false;
    bool closing_ = false;
    int moves_ = 0;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Button* giveUp_ = nullptr;
    eng::ui::Button* buyMoves_ = nullptr;
    eng::ui::Button* booster_ = nullptr;
    eng::ui::Button* shop_ = nullptr;
    eng::Node* buyPanel_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
    eng::Node* buyMarker_ = nullptr;
    eng::ui::Text* movesText_ = nullptr;
    eng::Node* endCover_ = nullptr;
};
