#pragma once
// The runner's player: a monkey that stays near one place on screen while the world scrolls. It
// owns the monkey node's body and pictures, its touch controls (tap to jump, hold to glide, swipe
// down to dive), its power-ups (shield, magnet field, bird ride) and its reactions to what the
// contact dispatch reports.

#include "engine/base/RefCounted.h"
#include "engine/input/TouchDispatch.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

class LayerRunGame;

namespace eng
{
class Body;
class Skeleton;
} // namespace eng

class NodeRunMonkey : public eng::Node
{
public:
    enum State
    {
        kRunning = 0,
        kOnTurtle = 1,
        kJumping = 2,
        kFalling = 3,
        kGliding = 4,
        kDead = 5,
        kHanging = 6,
        kRiding = 7,
        kFinished = 8,
        kDiving = 9,
    };
    static constexpr float kJumpSpeed = 990;
    static constexpr float kFlapSpeed = 700;
    static constexpr float kHoldFall = -90;
    static constexpr float kWalkSpeed = 502.32553f;

    static NodeRunMonkey* create();
    bool init() override;
    const char* typeName() const override { return "NodeRunMonkey"; }
    ~NodeRunMonkey() override;

    void setNodes(eng::Node* monkeyNode, LayerRunGame* layer);
    void update(float dt) override;

    void doJump();
    void doRun(int kind);
    void dive();
    void takeShield();
    void takeMagnet();
    void startRide();
    void grabPendulum(bool grab);
    void landOnTurtle();
    void bounceOnMushroom();
    void bounceAfterStomp();
    /// The shield shared by the killing hits: true when the monkey is protected.
    bool absorbHit();
    bool hitByEnemy();
    bool hitObstacle();
    bool hitByFish();
    void fallIntoWater();

    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);

    int state = kRunning;
    float shieldTime = 0;
    float magnetTime = 0;
    float rideTime = 0;

    eng::Node* monkeyNode() const { return monkeyNode_; }
    eng::Body* body() const;
    eng::Node* shieldHolder() const { return shield_; }
    eng::Node* magnetField() const { return magnet_; }
    eng::Node* bodyPicture() const { return bodyPicture_; }
    eng::Skeleton* skeleton() const { return skeleton_; }
    eng::Skeleton* bird() const { return bird_; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }
    bool isHolding() const { return holding_; }

private:
    void setVelocity(float vx, float vy);
    void showSkeleton(const char* animation, bool loop);
    void hideSkeleton();
    void holdFrame(int frame);
    void runLoop();
    bool killedBy(const char* animation, bool loop);
    void updateGuide();

    eng::Node* monkeyNode_ = nullptr;
    LayerRunGame* layer_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Skeleton* skeleton_ = nullptr;
    eng::Skeleton* bird_ = nullptr;
    eng::Node* shield_ = nullptr;
    eng::Node* magnet_ = nullptr;
    eng::Ptr<eng::ui::Timeline> magnetTimeline_;
    eng::Node* bodyPicture_ = nullptr;
    float elapsed_ = 0;
    float touchStart_ = 0;
    bool holding_ = false;
    eng::Vec2 touchPoint_;
    float swipeDx_ = 0;
    float swipeDy_ = 0;
    float runTime_ = 0;
    bool checkpointTaken_ = false;
    float lastStep_ = 0;
    bool hanging_ = false;
};
