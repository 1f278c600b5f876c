#pragma once
// The in-level HUD over the card table: the coin counter, the star bar, the key-count widget, the
// undo, add-five-cards, wild-card and give-up buttons, the streak bar, the settings button and the
// column of event ticket counters on the right edge, one per event that counts tickets now. It
// places them and brings them back to a new level's state on a restart; each widget's behaviour
// is its own.

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

#include <array>
#include <string>

namespace eng::ui
{
class Button;
class LayoutRoot;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerCardTable;
class LayerAddFiveByVideo;
class LevelStarProgress;
class NodeAddFiveCards;
class NodeCoins;
class NodeDeckButton;
class NodeHudExtra;
class NodeLevelTicket;
class NodeQuitLevelButton;
class NodeStreakBar;
class NodeUndoButton;

/// The events whose tickets a table card carries, in the order a played card gives them out.
enum class TicketKind : int
{
    Merge,
    MagicPair,
    MonkeyRun,
    WishWheel,
    TreasureExpress,
    Roulette,
    Snowman,
    PandaHome,
    EggSmash,
    PandaMaze,
    JollySanta,
    DecorateHome,
    Bingo,
    OpenBox,
    Farm,
};
inline constexpr int kTicketKinds = 15;

class LayerLevelHud : public eng::Node
{
public:
    /// The column's counters from top to bottom.
    static constexpr std::array<TicketKind, kTicketKinds> kColumnOrder = {
        TicketKind::MagicPair,       TicketKind::MonkeyRun, TicketKind::Merge,      TicketKind::WishWheel,
        TicketKind::TreasureExpress, TicketKind::Roulette,  TicketKind::Snowman,    TicketKind::PandaHome,
        TicketKind::EggSmash,        TicketKind::PandaMaze, TicketKind::JollySanta, TicketKind::DecorateHome,
        TicketKind::Bingo,           TicketKind::OpenBox,   TicketKind::Farm};
    static constexpr float kColumnX = 1220.0f;
    static constexpr float kColumnTop = 575.0f;
    static constexpr float kColumnStep = 75.0f;
    static constexpr const char* kSettingsName = "LayerSetting";
    /// The layout root's node name, for paths into the HUD.
    static constexpr const char* kRootName = "LevelHudRoot";

    /// The HUD's layout file for a UI theme.
    static const char* layoutFile(int uiTheme);
    /// One event's ticket in the level: its counter widget, its per-level count, the cell of the
    /// quit popup that shows the count, and the mark its reward popup sets once credited (null
    /// for none). Each feature registers its kinds from its folder's registration.
    struct TicketRow
    {
        NodeLevelTicket* (*create)();
        int* count;
        int quitCellEntry;
        bool* credited = nullptr;
    };
    /// Fills a kind's row; a kind filled twice keeps the first (logged).
    static void registerTicket(TicketKind kind, const TicketRow& row);
    /// The row of a kind; null while no feature registered it.
    static const TicketRow* ticketRow(TicketKind kind);
    /// The per-level count of one event's tickets (a scratch count for a kind nobody registered).
    static int& ticketCount(TicketKind kind);
    /// Sets every per-level ticket count to 0.
    static void clearTicketCounts();

    static LayerLevelHud* create();
    bool init() override;
    ~LayerLevelHud() override;
    const char* typeName() const override { return "LayerLevelHud"; }

    void setCardTable(LayerCardTable* table) { table_ = table; }
    LayerCardTable* cardTable() const { return table_; }
    /// Back to the state of a new level (a restart): the streak bar and the star bar cleared, the
    /// stock-side buttons hidden, every ticket count 0 and the column laid out again.
    void reset();
    /// Places the shown ticket counters from the top of the column; hidden ones take no slot.
    void layoutTicketColumn();

    void showUndoButton(bool visible);
    bool isUndoButtonShown() const;
    /// The buy-extra-cards and give-up buttons, shown while the stock is empty. Hiding them also
    /// closes the add-five-by-video offer: cards are back on the stock.
    void showStockEmptyButtons(bool visible);
    bool areStockEmptyButtonsShown() const;
    /// The extra widget's key count; hidden on a level's last table.
    void showKeyCount(bool visible, int keys);

    /// The streak bar takes a step for a played card of that kind; true when the bar is then one
    /// step short of a goal above 5.
    bool advanceStreak(int kind);
    void decreaseStreak(int kind);
    void resetStreak();
    int streakSteps() const;

    /// The give-up button's choice: the add-five-by-video offer when it applies, else the quit
    /// popup that fits what is at stake.
    void openQuitChoice();
    /// The add-five-by-video offer while it is open in the HUD, else null.
    LayerAddFiveByVideo* addFiveOffer() const;
    /// Closes the offer when it is open.
    void closeAddFiveOffer();

    /// The counter of one event's tickets.
    NodeLevelTicket* ticketCounter(TicketKind kind) const { return tickets_[size_t(kind)]; }
    /// Flies n tickets of an event from a world position into its counter.
    void flyTicket(TicketKind kind, eng::Vec2 from, int n);

    eng::ui::LayoutRoot* root() const { return root_; }
    NodeCoins* coins() const { return coins_; }
    NodeHudExtra* extra() const { return extra_; }
    NodeUndoButton* undoButton() const { return undo_; }
    NodeQuitLevelButton* quitButton() const { return quit_; }
    NodeStreakBar* streakBar() const { return streak_; }
    NodeDeckButton* deckButton() const { return deck_; }
    eng::ui::Button* settingsButton() const { return settings_; }

private:
    eng::Node* placeholder(eng::Node* group, int entry, eng::Vec2 spot);
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void refreshLanguage();

    int level_ = 1;
    LayerCardTable* table_ = nullptr;
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* right_ = nullptr;
    eng::Node* left_ = nullptr;
    NodeCoins* coins_ = nullptr;
    NodeHudExtra* extra_ = nullptr;
    LevelStarProgress* stars_ = nullptr;
    NodeUndoButton* undo_ = nullptr;
    NodeAddFiveCards* addFive_ = nullptr;
    NodeQuitLevelButton* quit_ = nullptr;
    NodeStreakBar* streak_ = nullptr;
    NodeDeckButton* deck_ = nullptr;
    eng::ui::Button* settings_ = nullptr;
    std::array<NodeLevelTicket*, kTicketKinds> tickets_{};
    bool keyCountShown_ = false;
    int keys_ = 0;
};
