#pragma once
// The jackpot: a ball dropped on a physics board of 42 pegs and turning obstacles ends in one of
// nine prize slots. The statics are the feature's model (tickets, free drops, the event clock,
// the start-popup rule and the good button's cycle, all in the key-value store); an instance is
// the layer of the jackpot scene (SceneJackpot.cpp builds the board, SceneJackpotPlay.cpp plays
// the drops, the prize sequence and the scene's buttons).

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

#include <array>

namespace eng
{
class Body;
class Camera;
class PhysicsWorld;
class Scene;
class TouchListener;
struct ContactInfo;
namespace ui
{
class Button;
class LayoutRoot;
class ProgressBar;
class Text;
class Widget;
enum class TouchEvent;
} // namespace ui
} // namespace eng

class NodeCoins;

class SceneJackpot : public eng::Node
{
public:
    static constexpr int kWindow = 172800;
    static constexpr int kDropPrice = 3500;
    static constexpr int kPopupSpacing = 781;
    static constexpr int kGoodCooldown = 10800;
    static constexpr int kTicketsPerDrop = 5;
    static constexpr int kPegs = 42;
    static constexpr int kPrizeNodes = 17;
    static constexpr float kGravity = -500.0f;
    /// The good bar's steps out of kGoodTotal, one per accepted press.
    static constexpr std::array<int, 4> kGoodSteps = {50, 50, 45, 54};
    static constexpr int kGoodTotal = 198;
    /// The ball's resting place on the board.
    static constexpr eng::Vec2 kBallRest = {65, 109};
    /// Slot numbers of awardSlot besides the nine board slots 0..8.
    static constexpr int kCentreSlot = 4;
    static constexpr int kGoodSlot = 9;

    // --- the model -----------------------------------------------------------------------------
    /// Seconds left while the event runs within kWindow of its end, else -1.
    static int getSecondsLeft();
    /// The end time the scheduler gave the running event.
    static int endTime;
    /// "jackpot_ticket", read capped at 5.
    static int getTickets();
    /// "jackpot_ticket" = the capped count + n.
    static void addTickets(int n);
    static int getFreeDrops();
    /// "dropFreeCount" += n.
    static void addFreeDrops(int n);
    /// The map's start popup is due: the event runs, two free drops wait and 781 s passed since
    /// the last showing or opening.
    static bool shouldShowPopup();
    static void markPopupShown();
    /// The player's guest number 0..29, drawn once.
    static int guestIndex();
    /// Accepted good-button presses of the cycle, 0..3.
    static int goodPercentIndex();
    /// The good button waits out its cooldown.
    static bool isGoodCoolingDown();
    /// The good bar's percent after k accepted presses.
    static float goodBarPercent(int k);

    /// A scene with a physics world and gravity (0, -500) holding a new jackpot layer.
    static eng::Scene* createScene();
    static SceneJackpot* create();
    bool init() override;
    ~SceneJackpot() override;
    const char* typeName() const override { return "SceneJackpot"; }
    /// The world, the camera and its starting 3D position of the scene holding the layer.
    void setScene(eng::Scene* scene);

    // --- the play (SceneJackpotPlay.cpp) -------------------------------------------------------
    void onDropButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void onWatchButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void onGoodButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void onCloseButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void onResultClose(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// "msg_video_watched": a drop paid by the video when the request was the jackpot's.
    void onVideoWatched();
    /// "show_coins_store": the coin store, once, and not while busy.
    void onCoinsStore();
    /// Grants the slot's prize and runs the prize sequence; once per drop.
    void awardSlot(int slot);
    void resetBall();
    void burstConfetti();
    void showCelebrationParticles();
    /// The purchase poll once a second and the centre channel.
    void update(float dt) override;
    /// Coin packs bought while the scene runs, one a call.
    void pollPurchases();
    void updateTexts();
    /// The landing test of one reported contact.
    bool onContactBegan(const eng::ContactInfo& contact);

    // Steps of a drop, named for the sales that hook into them.
    /// The box skeleton comes up two seconds after the start.
    void revealBox();
    /// A watched video's drop: the ball released without payment.
    void startVideoDrop();
    /// The drop button's panels after the free-drop count changed.
    void refreshDropPanels();
    /// The prize sequence's return step: the ball back and the result's close button enabled.
    void finishPrize();

    // --- state read by tests and the bench -----------------------------------------------------
    bool isBusy() const { return busy_; }
    bool isCaptured() const { return captured_; }
    eng::PhysicsWorld* world() const { return world_; }
    eng::Node* board() const { return board_; }
    eng::Node* ball() const { return ball_; }
    eng::Body* ballBody() const;
    eng::Node* catcher() const { return catcher_; }
    eng::Node* peg(int k) const { return k >= 1 && k <= kPegs ? pegs_[size_t(k - 1)] : nullptr; }
    eng::Node* pegLight(int k) const { return k >= 1 && k <= kPegs ? lights_[size_t(k - 1)] : nullptr; }
    eng::ui::Button* dropButton() const { return dropButton_; }
    eng::ui::Button* closeButton() const { return closeButton_; }
    eng::ui::Button* goodButton() const { return goodButton_; }
    eng::ui::Button* videoButton() const { return videoButton_; }
    eng::ui::Button* resultCloseButton() const { return resultClose_; }
    eng::ui::ProgressBar* goodBar() const { return goodBar_; }
    eng::Node* pricePanel() const { return pricePanel_; }
    eng::Node* freePanel() const { return freePanel_; }
    eng::ui::Text* freeCountLabel() const { return freeCount_; }
    eng::Node* resultPanel() const { return resultPanel_; }
    eng::Node* prizeNode(int number) const
    {
        return number >= 1 && number <= kPrizeNodes ? prizes_[size_t(number - 1)] : nullptr;
    }
    eng::Node* mirroredNode() const { return mirrored_; }
    /// The slot whose rectangle holds a world point, in the test order 0, 1, 2, 3, 5, 6, 7, 8; -1.
    static int slotAt(eng::Vec2 world);
    /// The capture time of the centre channel for the catcher at c having been at previous.
    static float channelTime(float c, float previous);

private:
    void buildButtons();
    void buildGoodPanel();
    void buildVideoButton();
    void buildResultPanel();
    void buildSkeletons();
    void buildCatcher();
    void buildBodies();
    void buildSlotWalls();
    void refreshVideoButton();
    void startDropLook();
    void prepareBall();
    void releaseBall(bool paid);
    void grantSlot(int slot);
    void popPrize(int slot);
    void runResultSequence();
    void setButtonLook(eng::ui::Button* button, bool enabled, eng::Color3B tint);
    void updateChannel();

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Node* panel_ = nullptr;
    eng::Node* board_ = nullptr;
    eng::Node* ball_ = nullptr;
    std::array<eng::Node*, kPegs> pegs_{};
    std::array<eng::Node*, kPegs> lights_{};
    eng::Node* catcher_ = nullptr;
    float catcherPrevX_ = 0;
    eng::ui::Button* dropButton_ = nullptr;
    eng::ui::Button* closeButton_ = nullptr;
    eng::Node* pricePanel_ = nullptr;
    eng::Node* freePanel_ = nullptr;
    eng::ui::Text* freeCount_ = nullptr;
    eng::ui::Button* goodButton_ = nullptr;
    eng::ui::ProgressBar* goodBar_ = nullptr;
    eng::ui::Text* guestLabel_ = nullptr;
    eng::ui::Button* videoButton_ = nullptr;
    eng::Node* videoSkeleton_ = nullptr;
    eng::Node* resultPanel_ = nullptr;
    eng::Node* resultInner_ = nullptr;
    eng::ui::Button* resultClose_ = nullptr;
    std::array<eng::Node*, kPrizeNodes> prizes_{};
    eng::Node* flyingLabel_ = nullptr;
    eng::Node* boxNode_ = nullptr;
    NodeCoins* coins_ = nullptr;
    eng::Camera* camera_ = nullptr;
    eng::Vec3 cameraStart_;
    eng::PhysicsWorld* world_ = nullptr;
    eng::Node* mirrored_ = nullptr;
    eng::Ptr<eng::TouchListener> swallow_;
    bool busy_ = false;
    bool captured_ = false;
    bool awarding_ = false;
    float pollClock_ = 0;
};
