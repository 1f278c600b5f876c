/*
 * Drives the player through one state value. Touches and contact reactions set the state, the
 * picture and the vertical speed together; update() then runs the power-up timers, turns a long
 * touch into a glide and moves a jump on into a fall. The picture comes either from the layout's
 * timeline, often held on one frame, or from a skeleton shown with it, so a state change has to
 * settle both. setNodes() must run before touches, reactions or update(), because they use the
 * timeline and the skeletons unchecked.
 */
#include "src/runner/NodeRunMonkey.h"

#include "src/core/GameEffects.h"
#include "src/runner/LayerRunGame.h"
#include "src/runner/LayerRunGuide.h"
#include "src/runner/LayerRunResult.h"
#include "src/runner/LayerRunWorld.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"
#include "src/runner/ScenePause.h"

#include "engine/actions/Actions.h"
#include "engine/scene/RenderTarget.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Stage.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"

#include <cmath>

NodeRunMonkey* NodeRunMonkey::create()
{
    return eng::makeObject<NodeRunMonkey>();
}

bool NodeRunMonkey::init()
{
    if (!Node::init())
        return false;
    state = kRunning;
    shieldTime = magnetTime = rideTime = 0;
    elapsed_ = touchStart_ = runTime_ = lastStep_ = 0;
    holding_ = checkpointTaken_ = hanging_ = false;
    return true;
}

NodeRunMonkey::~NodeRunMonkey()
{
    unscheduleUpdate();
}

// Null until setNodes() has run, and whenever the node has no body; callers have to check.
eng::Body* NodeRunMonkey::body() const
{
    return monkeyNode_ ? monkeyNode_->body() : nullptr;
}

// One-time set-up that expects a non-null node whose layout holds the shield, body picture and
// magnet children. The layer may be null: the methods that use it check first.
void NodeRunMonkey::setNodes(eng::Node* monkeyNode, LayerRunGame* layer)
{
    monkeyNode_ = monkeyNode;
    layer_ = layer;
    timeline_ = eng::ui::LayoutLoader::loadTimeline(run_names::name(run_names::kMonkeyLayout));
    monkeyNode->runAction(timeline_.get());
    runLoop();
    // This object becomes a child of the node it steers, so code that holds only the node can find
    // it by name.
    monkeyNode->addChild(this, 0, run_names::name(run_names::kMonkey));

    eng::Body* body = eng::Body::create(eng::BodyKind::Dynamic);
    // Radius 50 around a centre 56 up puts the lowest point of the circle 6 above the node's
    // origin.
    body->addCircle(50, {1.0f, 0.0f, 1.0f}, {0, 56});
    body->setMass(0.1f);
    body->setCategoryBits(run_bits::kMonkey);
    body->setReportBits(0x76);
    body->setCollideBits(eng::kAllBits);
    // The pictures hang on the same node as the round body, so a rolling body would turn them too.
    body->setRotationEnabled(false);
    monkeyNode->setBody(body);
    monkeyNode->setTag(run_tags::kMonkey);

    shield_ = eng::ui::child<eng::Node>(monkeyNode, run_names::name(run_names::kShieldHolder));
    bodyPicture_ = eng::ui::child<eng::Node>(monkeyNode, run_names::name(run_names::kBodyPicture));
    magnet_ = eng::ui::child<eng::Node>(monkeyNode, run_names::name(run_names::kMagnetField));
    shield_->setVisible(false);
    magnet_->setVisible(false);
    // Whatever the layout placed in the holder goes, so that the skeleton added next is its only
    // content.
    shield_->removeAllChildren();
    eng::Skeleton* shield =
        eng::Skeleton::create("ear_firmware/ear_item/shield.skel", "ear_firmware/ear_item/shield.atlas");
    shield->setPosition(10, -10);
    shield->setAnimation(0, "animation", true);
    shield_->addChild(shield);
    magnetTimeline_ = eng::ui::LayoutLoader::loadTimeline(run_names::name(run_names::kMagnetTimeline));
    magnet_->runAction(magnetTimeline_.get());
    // Loops even while the field is hidden, so showing the magnet later takes no more than
    // setVisible().
    magnetTimeline_->play(0, 24, true);

    skeleton_ = eng::Skeleton::create("ear_firmware/ear_evening/monkey.skel", "ear_firmware/ear_evening/monkey.atlas");
    skeleton_->setVisible(false);
    monkeyNode->addChild(skeleton_, 0);
    bird_ = eng::Skeleton::create("ear_firmware/ear_creation/bird.skel", "ear_firmware/ear_creation/bird.atlas");
    bird_->setPosition(-8, 21);
    bird_->setAnimation(0, "fly_catch", true);
    bird_->setVisible(false);
    monkeyNode->addChild(bird_);

    eng::TouchListener* touches = eng::TouchListener::create();
    touches->onBegan = [this](const eng::Touch& t) { return onTouchBegan(t); };
    touches->onMoved = [this](const eng::Touch& t) { onTouchMoved(t); };
    touches->onEnded = [this](const eng::Touch& t) { onTouchEnded(t); };
    // A cancelled touch ends the hold like a lifted finger; otherwise the monkey would go on
    // gliding.
    touches->onCancelled = [this](const eng::Touch& t) { onTouchEnded(t); };
    touches->anywhere = true; // a tap anywhere jumps, a swipe down anywhere dives
    eng::Stage::instance().touches().add(touches, this);
    // Comes last because update() uses the timeline and the bird without null checks.
    scheduleUpdate();
}

// Replaces both components of the speed rather than adding to them, and does nothing without a
// body.
void NodeRunMonkey::setVelocity(float vx, float vy)
{
    if (eng::Body* b = body())
        b->setVelocity({vx, vy});
}

void NodeRunMonkey::showSkeleton(const char* animation, bool loop)
{
    skeleton_->setVisible(true);
    skeleton_->setAnimation(0, animation, loop);
}

void NodeRunMonkey::hideSkeleton()
{
    skeleton_->setVisible(false);
}

void NodeRunMonkey::holdFrame(int frame)
{
    timeline_->play(frame, frame, false);
}

void NodeRunMonkey::runLoop()
{
    timeline_->play(0, 30, true);
}

void NodeRunMonkey::updateGuide()
{
    if (!layer_)
        return;
    if (auto* guide = dynamic_cast<LayerRunGuide*>(layer_->childByName(run_names::name(run_names::kGuide))))
        guide->updateView();
}

// Sets picture, sound and state but no speed; each caller adds its own, such as 990 for a tap or
// 900 after a stomp.
void NodeRunMonkey::doJump()
{
    hideSkeleton();
    playSound("twostoryOnto_wor_online");
    timeline_->play(0, 18, false);
    state = kJumping;
    if (!LayerRunGuide::isTapGuideDone() && layer_ && layer_->childByName(run_names::name(run_names::kGuide)))
    {
        LayerRunGuide::addTaps(1);
        updateGuide();
    }
}

// Returns to running after a landing. A call while already running changes nothing, so repeated
// ground contacts restart neither the loop nor runTime_. Death is never undone here, and a ride
// ends only for kind 8.
void NodeRunMonkey::doRun(int kind)
{
    if (state != kRunning && state != kDead && state != kRiding)
    {
        runLoop();
        hideSkeleton();
        state = kRunning;
        runTime_ = 0;
    }
    if (kind == 8 && state == kRiding)
    {
        runLoop();
        hideSkeleton();
        state = kRunning;
        runTime_ = 0;
    }
}

// Works only in the air, and the change to kDiving makes further move events of the same swipe
// return early. The speed becomes 200 upwards whatever it was, so a rise at 900 is cut short;
// update() exempts this state from the slow fall of a held touch.
void NodeRunMonkey::dive()
{
    if (state != kJumping && state != kFalling && state != kGliding)
        return;
    state = kDiving;
    setVelocity(0, 200);
    hideSkeleton();
    timeline_->play(35, 38, false);
    // The swipe lesson counts only once the tap lesson is done and while the guide is on the
    // layer.
    if (LayerRunGuide::isTapGuideDone() && !LayerRunGuide::isSwipeLearned() && layer_ &&
        layer_->childByName(run_names::name(run_names::kGuide)))
    {
        LayerRunGuide::setSwipeLearned();
        updateGuide();
    }
}

// Time adds up: a shield taken with 4 s left lasts 14 s.
void NodeRunMonkey::takeShield()
{
    shieldTime += 10;
    shield_->setVisible(true);
}

void NodeRunMonkey::takeMagnet()
{
    magnetTime += 10;
    magnet_->setVisible(true);
    magnet_->setTag(run_tags::kMagnetField);
    eng::Node* field = magnet_;
    // The field's body is built by an action 0.05 s later, not inside this call. If the node
    // already has a body by then, as with a second magnet during the first, that one is kept.
    bodyPicture_->runAction(
        eng::sequence({eng::delay(0.05f), eng::callFunc(
                                              [field]
                                              {
                                                  if (field->body())
                                                      return;
                                                  giveRunCircle(field, 439, {},
                                                                {eng::BodyKind::Static, run_bits::kMagnetField, 4, 4},
                                                                "magnet field");
                                              })})
            .get());
}

// Unlike the shield and the magnet, a new ride resets the time to 10 s instead of adding to it.
// update() ends it with a jump when the time runs out.
void NodeRunMonkey::startRide()
{
    state = kRiding;
    rideTime = 10;
    setVelocity(0, kFlapSpeed);
    holdFrame(85);
    hideSkeleton();
    bird_->setVisible(true);
}

// While the state is kHanging, update() zeroes the speed every frame, and hanging_ hides the
// shield and the magnet.
void NodeRunMonkey::grabPendulum(bool grab)
{
    if (grab)
    {
        hanging_ = true;
        holdFrame(31);
        hideSkeleton();
        state = kHanging;
        return;
    }
    hanging_ = false;
    // Has to leave kHanging, or the next update() would wipe out the speed of 600 set below.
    doJump();
    setVelocity(0, 600);
}

void NodeRunMonkey::landOnTurtle()
{
    state = kOnTurtle;
    holdFrame(31);
    showSkeleton("stand", true);
}

void NodeRunMonkey::bounceOnMushroom()
{
    // The speed is chosen before doJump() overwrites the state; in the other order a dive would
    // lose its higher bounce of 1682.
    setVelocity(0, state == kDiving ? 1682.0f : 1402.0f);
    doJump();
}

void NodeRunMonkey::bounceAfterStomp()
{
    doJump();
    setVelocity(0, 900);
}

// Has a side effect: a hit taken on the shield uses it up, so call it once per hit. While the
// revive content is active, the hit is absorbed without touching the shield.
bool NodeRunMonkey::absorbHit()
{
    if (LayerRunGame::reviviContent.active)
        return true;
    if (shieldTime <= 0)
        return false;
    // One hit spends all the time left, be it 1 s or 14 s. update() skips the shield at 0, so the
    // picture must be hidden here.
    shieldTime = 0;
    shield_->setVisible(false);
    playSound("twostoryOnto_sdk_packaging");
    // Each node gets an action of its own: 10 rounds of 0.2 s, so both blink for 2 s.
    for (eng::Node* node : {bodyPicture_, static_cast<eng::Node*>(skeleton_)})
        node->runAction(eng::repeat(eng::sequence({eng::fadeTo(0.1f, 128), eng::fadeTo(0.1f, 255)}), 10).get());
    return true;
}

// Returns true only when the hit kills; an absorbed hit leaves state and picture as they were.
bool NodeRunMonkey::killedBy(const char* animation, bool loop)
{
    if (absorbHit())
        return false;
    state = kDead;
    holdFrame(31);
    showSkeleton(animation, loop);
    return true;
}

bool NodeRunMonkey::hitByEnemy()
{
    return killedBy("lose_trip", false);
}

bool NodeRunMonkey::hitObstacle()
{
    return killedBy("lose_rock", true);
}

bool NodeRunMonkey::hitByFish()
{
    if (absorbHit())
        return false;
    // A second report after death must not start the fall again.
    if (state == kDead)
        return false;
    // Reads the state before it becomes kDead: a jumping monkey keeps frame 18, the last of the
    // jump.
    holdFrame(state == kJumping ? 18 : 5);
    hideSkeleton();
    state = kDead;
    eng::Node* node = monkeyNode_;
    bodyPicture_->runAction(
        eng::sequence({eng::delay(0.05f), eng::callFunc(
                                              [node]
                                              {
                                                  // The body leaves the world first, so that physics
                                                  // does not disturb the scripted arc, which ends 1000
                                                  // below its start.
                                                  if (eng::Body* b = node->body())
                                                      b->removeFromWorld();
                                                  node->runAction(eng::jumpBy(1.5f, {0, -1000}, 500, 1).get());
                                              })})
            .get());
    return true;
}

void NodeRunMonkey::fallIntoWater()
{
    if (!layer_)
        return;
    eng::ui::LayoutRoot* splash = eng::ui::LayoutLoader::load(run_names::name(run_names::kSplashLayout));
    // The monkey's position is in its parent's space, so it goes through world space to reach the
    // layer's.
    splash->setPosition(layer_->toNode(monkeyNode_->parent()->toWorld(monkeyNode_->position())));
    layer_->addChild(splash);
    eng::ui::Timeline* timeline = splash->runTimeline();
    timeline->play(0, 45, false);
    splash->runAction(eng::sequence({eng::delay(0.75f), eng::removeSelf()}).get());
}

bool NodeRunMonkey::onTouchBegan(const eng::Touch& touch)
{
    touchPoint_ = touch.location;
    swipeDx_ = swipeDy_ = 0;
    // The jump starts on touch down, without waiting to see whether the touch becomes a hold or a
    // swipe. It leaves kJumping behind, so the riding check below cannot also apply.
    if (state == kRunning || state == kOnTurtle)
    {
        doJump();
        setVelocity(0, kJumpSpeed);
    }
    touchStart_ = elapsed_;
    if (state == kRiding)
        setVelocity(0, kFlapSpeed);
    return true;
}

void NodeRunMonkey::onTouchMoved(const eng::Touch& touch)
{
    swipeDx_ = touch.location.x - touchPoint_.x;
    swipeDy_ = touch.location.y - touchPoint_.y;
    // Measured from where the touch began: 60 down and 10 sideways dives, 60 down and 40 sideways
    // does not.
    if (swipeDy_ < -50 && std::fabs(swipeDx_) < 30)
        dive();
}

void NodeRunMonkey::onTouchEnded(const eng::Touch&)
{
    holding_ = false;
    swipeDx_ = swipeDy_ = 0;
    // Zero means no touch; without it update() would set holding_ again on the next frame.
    touchStart_ = 0;
}

void NodeRunMonkey::update(float dt)
{
    elapsed_ += dt;
    eng::Body* b = body();
    const float vy = b ? b->velocity().y : 0;

    if (shieldTime > 0)
    {
        shieldTime -= dt;
        shield_->setVisible(!hanging_ && shieldTime > 0);
    }
    if (magnetTime > 0)
    {
        magnetTime -= dt;
        // Expiry also takes the field's body out of the world, since hiding the picture would
        // leave its contacts working.
        if (magnetTime <= 0)
        {
            magnet_->setVisible(false);
            if (eng::Body* field = magnet_->body())
                field->removeFromWorld();
        }
        else
            magnet_->setVisible(!hanging_);
    }
    if (rideTime > 0)
    {
        rideTime -= dt;
        if (rideTime <= 0)
        {
            doJump();
            setVelocity(0, kFlapSpeed);
        }
    }
    if (state == kHanging)
        setVelocity(0, 0);
    // A touch that began at 12.0 counts as held once elapsed_ passes 12.1, so a short tap never
    // glides.
    if (touchStart_ > 0 && elapsed_ - touchStart_ > 0.1f)
        holding_ = true;

    if (state != kRunning)
    {
        runTime_ = 0;
        checkpointTaken_ = false;
    }
    else
    {
        runTime_ += dt;
        // Saves once per stretch of running, after half a second without leaving the ground state.
        // The distance passed is half the speed cut to a whole number: 501 gives 250.
        if (runTime_ > 0.5f && !checkpointTaken_)
        {
            if (layer_)
                layer_->saveCheckpoint(int(LayerRunWorld::speed * 0.5f));
            checkpointTaken_ = true;
        }
        // The product is odd in windows 0.286 s long, first from about 0.286 to 0.571. The gap of
        // 0.29 s is slightly longer, so a window gives one step sound, not one per frame.
        if (int(runTime_ * 3.5f) % 2 == 1 && elapsed_ - lastStep_ > 0.29f)
        {
            playSound("twostoryOnto_ala_server");
            lastStep_ = elapsed_;
        }
    }

    // vy is the speed read at the start of the frame. Held at -300, the fall is slowed to -90; at
    // -50 the speed stays, but a jump already turns into a glide.
    if (holding_ && state != kDiving)
    {
        if (vy < kHoldFall)
            setVelocity(0, kHoldFall);
        if ((state == kJumping || state == kFalling) && vy < -20)
        {
            state = kGliding;
            holdFrame(31);
            showSkeleton("gliding2", true);
            if (LayerRunGuide::isTapGuideDone() && LayerRunGuide::isSwipeLearned() && !LayerRunGuide::isHoldGuideDone())
            {
                LayerRunGuide::addHolds(1);
                updateGuide();
            }
        }
    }
    else if ((state == kJumping || state == kGliding) && vy < -500)
    {
        state = kFalling;
        hideSkeleton();
        timeline_->play(35, 38, false);
    }

    // The closing walk: at 60 frames a second each step is about 8.4. kFinished keeps the result
    // scene from being pushed again on the next frame.
    if (LayerRunWorld::isToPos && state != kFinished)
    {
        const float x = monkeyNode_->positionX() + dt * kWalkSpeed;
        if (x < LayerRunWorld::screenW - 200)
            monkeyNode_->setPositionX(x);
        else
        {
            skeleton_->setVisible(true);
            holdFrame(31);
            state = kFinished;
            skeleton_->setAnimation(0, "stand", true);
            LayerRunResult* result = LayerRunResult::create();
            eng::Node* scene = layer_ ? layer_->parent() : nullptr;
            eng::Stage::instance().pushScene(ScenePause::createScene(ScenePause::snapshot(scene), result));
        }
    }

    // Hides the bird for every way out of a ride, so those methods need not do it.
    if (state != kRiding && bird_->isVisible())
        bird_->setVisible(false);
    // The run loop covers frames 0 to 30; a later frame is left over from another pose.
    if (state == kRunning && timeline_->currentFrame() > 30)
        runLoop();
}
