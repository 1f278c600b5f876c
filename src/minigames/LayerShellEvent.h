#pragma once
// The shell floors event: a 30-floor climb where each floor's pick of four shells adds a reward and
// lifts the run a floor, or finds the ghost, which stops the climb until a revive is paid or the
// run is given up. Its state lives under its own keys ("shell_ticket", "shell_floor",
// "ghost_floor", "treat_idx", "shell_rewards", "last_shell_showtime"); the statics are the model's
// queries, an instance is the event's full-screen layer with the run's collected counts.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <string>

namespace eng::ui
{
class Button;
class ScrollPanel;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerShellEvent : public eng::Node
{
public:
    static constexpr int kDuration = 259200;
    static constexpr int kKinds = 13;
    static constexpr int kGhost = 13;
    static constexpr int kFloors = 30;
    static constexpr int kRunTickets = 10;
    static constexpr int kTicketPrice = 2000;
    static constexpr int kTopBonus = 100000;
    static constexpr int kPopupSpacing = 900;
    static constexpr const char* kRootName = "ShellEventRoot";
    static constexpr const char* kQuitName = "ui_shell_quit";
    static constexpr const char* kRewardName = "ui_shell_reward";

    /// What one pick of each kind adds.
    static constexpr std::array<int, kKinds> rewardsCountsArray = {1500, 30, 1, 1, 1, 1, 1, 1, 10, 10, 10, 10, 1};
    /// Revive prices in hundreds of coins, by revives bought in the run (0..10 used).
    static constexpr std::array<int, 12> treatCosts = {0, 150, 150, 350, 350, 350, 350, 350, 350, 350, 350, 350};
    /// A kind's amount label: prefix, amount, suffix.
    static const std::array<const char*, kKinds> startStrings;
    static const std::array<const char*, kKinds> endStrings;

    static inline int endTime = -1;

    // --- the model -----------------------------------------------------------------------------
    /// Seconds left while the event runs within 259200 s of its end, else -1.
    static int getSecondsLeft();
    /// The start operation the event scheduler calls: no run, no tickets; the collected counts
    /// and the popup time stay.
    static void resetProgress();
    static int getTickets();
    static void addTickets(int n);
    /// The run's floor 0..29, or -1 for no run (a stored value below -1 reads as -1, logged).
    static int getFloor();
    static int getGhostFloor();
    /// Revives bought in the run, read 0..10.
    static int getTreatIndex();
    /// The coins a revive costs now.
    static int revivePrice();
    /// The coins a start costs now: 0 with a full 10 tickets.
    static int startPrice();
    static bool shouldShowPopup();
    static void markPopupShown();
    /// A kind's label for an amount.
    static std::string rewardLabel(int kind, int amount);

    /// The four shells of a pick on shell `tag` and where the ghost lies.
    struct Pick
    {
        std::array<int, 4> shellKinds{};
        int ghostShell = 0;
        /// The floor the ghost was last found on after this pick.
        int ghostFloor = -1;
        int tag = 0;
        /// What the picked shell holds: a kind, or kGhost.
        int kind() const { return shellKinds[size_t(tag)]; }
    };
    /// Draws a pick by the event's rules on the stored floor and ghost floor at game time `now`.
    static Pick drawPick(int tag, int now);

    // --- the layer ---------------------------------------------------------------------------
    static LayerShellEvent* create();
    bool init() override;
    const char* typeName() const override { return "LayerShellEvent"; }

    void loadRewards();
    void saveRewards();
    void updateView();
    void refreshRewardBar(bool withTopBonus);
    /// Where entry a of the collected kinds sits with spacing b and offset c.
    eng::Vec2 getRewardSlotPosition(int a, int b, int c) const;
    eng::Node* createRewardIcon(int kind);

    void onMainButtonTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void onShellTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void onReviveTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void onGiveUpTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void onCloseTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void onDialogButtonTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void showCollectDialog();
    void showGiveUpDialog();
    void showRewardDialog();

    /// The run's collected picks by kind, as the layer holds them.
    const std::array<int, kKinds>& counts() const { return counts_; }
    eng::ui::Button* mainButton() const { return main_; }
    eng::ui::Button* shellButton(int i) const { return shellButtons_[size_t(i)]; }
    eng::Node* prizePanel() const { return prizePanel_; }
    eng::ui::ScrollPanel* tower() const { return tower_; }
    eng::Node* barIcon(int kind) const { return barIcons_[size_t(kind)]; }
    /// The tower's scroll position for a floor.
    static float towerY(int floor);

private:
    int shownCoinCount(bool withTopBonus) const;
    int kindAmount(int kind, bool withTopBonus) const;
    /// Lights floor f's item alone.
    void showFloorHighlight(int f);
    void showRunDisplay(int floor);
    void endRun();
    void listRewards(eng::Node* dialog, int spacing, int offset);
    eng::Node* openDialog(const char* name, const char* layout, int titleId, int messageId,
                          std::initializer_list<std::pair<int, int>> buttons);

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* startPanel_ = nullptr;
    eng::Node* gamePanel_ = nullptr;
    eng::Node* shellsPanel_ = nullptr;
    eng::Node* ghostPanel_ = nullptr;
    eng::Node* prizePanel_ = nullptr;
    eng::Node* rewardBar_ = nullptr;
    eng::ui::ScrollPanel* tower_ = nullptr;
    eng::Node* marker_ = nullptr;
    eng::ui::Button* main_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Button* revive_ = nullptr;
    eng::Node* reviveCoin_ = nullptr;
    eng::ui::Text* revivePriceText_ = nullptr;
    eng::Node* ticketFace_ = nullptr;
    eng::ui::Text* ticketFaceText_ = nullptr;
    eng::Node* priceFace_ = nullptr;
    eng::ui::Text* priceFaceText_ = nullptr;
    eng::Node* startLabel_ = nullptr;
    eng::Node* collectLabel_ = nullptr;
    eng::Node* disabledLabel_ = nullptr;
    std::array<eng::Node*, 4> slots_{};
    std::array<eng::ui::Button*, 4> shellButtons_{};
    std::array<eng::Node*, 4> shellMarkers_{};
    std::array<eng::Node*, 4> rewardHolders_{};
    std::array<eng::Ptr<eng::ui::Timeline>, 4> shellTimelines_{};
    std::array<eng::Node*, kKinds> barIcons_{};
    std::array<int, kKinds> counts_{};
    eng::Ptr<eng::ui::Timeline> quitTimeline_;
    eng::Ptr<eng::ui::Timeline> rewardTimeline_;
    bool closing_ = false;
};
