// The jackpot scene's play: drops paid by a free drop, coins or a video, the landing test and the
// centre channel, the prize table and its sequence, the good button, the coin store and the coin
// packs bought in the scene, and the way back to the map.

#include "src/events/SceneJackpot.h"

#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/LivesManager.h"
#include "src/core/NodeCoins.h"
#include "src/core/RewardedVideo.h"
#include "src/core/SceneBase.h"

#include "engine/actions/Actions.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/FillTo.h"
#include "engine/ui/Text.h"
#include "src/core/StringTable.h"

#include <cmath>
#include <numbers>
#include <string>

namespace
{

constexpr eng::Color3B kWhite = {255, 255, 255};
constexpr eng::Color3B kPressed = {180, 180, 180};
constexpr eng::Color3B kDisabled = {150, 150, 150};
constexpr eng::Color3B kConfettiColours[6] = {{158, 234, 63}, {70, 128, 236}, {235, 208, 67},
                                              {244, 68, 115}, {236, 126, 67}, {66, 235, 154}};
constexpr float kReleaseDelay = 0.3f;
constexpr float kPopDelay = 1.2f + 5.0f / 12.0f;
/// The board's inside, with the channel's way down to the catcher, in board points.
constexpr eng::Rect kBoardBounds = {-120, -650, 370, 910};

/// A tint-only press feedback; true on a release that runs the button's action.
bool released(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    using eng::ui::TouchEvent;
    if (!widget)
        return false;
    if (event == TouchEvent::Began)
        widget->setColor(kPressed);
    else if (event == TouchEvent::Ended || event == TouchEvent::Cancelled)
        widget->setColor(kWhite);
    // A cancelled touch restores the colour but does not count as a press. Callers test busy_
    // before calling this, so a touch during a drop leaves the button's tint alone.
    return event == TouchEvent::Ended;
}

// The effect becomes a child of the board, not of the ball, so it stays where the ball was when
// the ball moves on. Returns null when a node or the effect is missing.
eng::Node* addBoardParticle(eng::Node* board, eng::Node* ball, const char* file)
{
    if (!board || !ball)
        return nullptr;
    eng::Particles* p = addParticle(board, file, {0.5f, 0.5f}, ball->position(), 2.0f);
    if (p)
        p->setLocalZ(100);
    return p;
}

// Expects a node already hidden and shrunk by the caller. After the delay it appears, overshoots
// to peak and settles at scale 1, 0.36 s later.
eng::Ptr<eng::Action> popIn(float delay, float peak)
{
    return eng::seq(eng::delay(delay), eng::show(), eng::scaleTo(0.18f, peak), eng::scaleTo(0.18f, 1.0f));
}

} // namespace

// --- drops ------------------------------------------------------------------------------------

void SceneJackpot::onDropButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (busy_ || !released(widget, event))
        return;
    // awarding_ is still set from the last prize; left so, onContactBegan and the channel would
    // ignore this drop's landing.
    captured_ = awarding_ = false;
    // Nothing is paid here. releaseBall looks at the free drops and the coins again after the
    // delay and takes the payment then.
    if (getFreeDrops() > 0 || NodeCoins::count() >= kDropPrice)
        startDropLook();
    else
        eng::Notifications::instance().post(SceneBase::kShowCoinsStoreNotification);
    prepareBall();
    runAction(eng::seq(eng::delay(kReleaseDelay), eng::callFunc([this] { releaseBall(true); })));
}

void SceneJackpot::startDropLook()
{
    if (camera_)
        camera_->runAction(eng::glideTo3D(1.5f, cameraStart_ + eng::Vec3{0, -100, -200}));
    // Set before the release delay, so a second tap in those 0.3 s cannot queue another release.
    busy_ = true;
    playSound("twostoryOnto_con_mummy");
    setButtonLook(dropButton_, false, kPressed);
    addBoardParticle(board_, ball_, "difference/twostoryOnto_str_work.plist");
}

// Clears what is left of the last motion but leaves gravity alone: the ball hangs at its rest
// until releaseBall turns gravity on.
void SceneJackpot::prepareBall()
{
    eng::Body* body = ballBody();
    if (!body)
        return;
    // A restitution above 1 lets a bounce give back more speed than it took, which keeps the ball
    // lively among the pegs.
    body->setRestitution(1.1f);
    body->setRotationEnabled(true);
    body->setVelocity({0, 0});
    body->setAngularVelocity(0);
}

// A paid drop uses a waiting free drop first and coins second. If it has neither, no ball is
// released and just the peg lights go out.
void SceneJackpot::releaseBall(bool paid)
{
    eng::Body* body = ballBody();
    const int n = getFreeDrops();
    if (paid && n > 0)
    {
        if (body)
            body->setGravityEnabled(true);
        // n is the count before this drop is taken off, so the panels show what comes next: with n
        // = 1 the price appears and the counter goes to 0, with n = 3 the free panel stays and
        // shows 2.
        pricePanel_->setVisible(n == 1);
        freePanel_->setVisible(n != 1);
        setButtonLook(dropButton_, false, kPressed);
        setButtonLook(closeButton_, false, kPressed);
        addFreeDrops(-1);
        freeCount_->setText(std::to_string(n - 1));
    }
    else if (!paid || NodeCoins::count() >= kDropPrice)
    {
        // A video's drop comes here with paid false, so it costs no coins and leaves waiting free
        // drops untouched.
        if (paid)
            NodeCoins::addCoins(-kDropPrice);
        if (body)
            body->setGravityEnabled(true);
        setButtonLook(dropButton_, false, kPressed);
        setButtonLook(closeButton_, false, kPressed);
    }
    // Each drop starts with a dark board; onContactBegan lights the pegs again as the ball hits
    // them.
    for (eng::Node* light : lights_)
        if (light)
            light->setVisible(false);
}

void SceneJackpot::onWatchButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (busy_ || !released(widget, event) || !RewardedVideo::isReady)
        return;
    playSound("twostoryOnto_htt_zoo");
    RewardedVideo::request(kVideoJackpotDrop);
}

void SceneJackpot::onVideoWatched()
{
    // Other requests can end in the same message, so the type set by onWatchButton's request
    // decides whether this one is the jackpot's.
    if (RewardedVideo::type != kVideoJackpotDrop)
        return;
    refreshVideoButton();
    if (busy_)
    {
        // A second ball now would cut the running drop or prize short: the video's drop waits
        // as a free drop.
        addFreeDrops(1);
        freeCount_->setText(std::to_string(getFreeDrops()));
        return;
    }
    captured_ = awarding_ = false;
    startDropLook();
    prepareBall();
    runAction(eng::seq(eng::delay(kReleaseDelay), eng::callFunc([this] { startVideoDrop(); })));
}

void SceneJackpot::startVideoDrop()
{
    releaseBall(false);
}

// --- the landing test and the channel ---------------------------------------------------------

bool SceneJackpot::onContactBegan(const eng::ContactInfo& contact)
{
    eng::Body* ball = ballBody();
    // Only the ball's contacts land it; pairs of two board bodies are reported too.
    if (!ball || (contact.first != ball && contact.second != ball))
        return true;
    // The ball can be either body of the pair, so the tag is taken from the opposite side.
    const int other = contact.first == ball ? contact.secondTag : contact.firstTag;
    if (other >= 1 && other <= kPegs)
        lights_[size_t(other - 1)]->setVisible(true);
    // Tags 43 to 49 make the same sound as pegs but have no entry in lights_, hence the wider
    // range than the test above.
    if (other >= 1 && other <= 49)
        playSound("twostoryOnto_com_teacher");
    // One prize a drop: nothing lands once the ball is in the channel or a prize is shown.
    if (resultPanel_->isVisible() || awarding_ || captured_)
        return true;
    // Uses the body's position because slotAt takes a world point; the channel test in
    // updateChannel works with the node's position on the board instead. A result of -1 means a
    // hit outside the slots, and the ball plays on.
    const int slot = slotAt(ball->position());
    if (slot >= 0)
    {
        playSound("twostoryOnto_car_disease");
        awardSlot(slot);
    }
    return true;
}

void SceneJackpot::update(float dt)
{
    pollClock_ += dt;
    if (pollClock_ >= 1.0f)
    {
        // Restarts from zero instead of keeping the remainder, so a long frame causes one poll and
        // not several to catch up.
        pollClock_ = 0;
        pollPurchases();
    }
    updateChannel();
}

void SceneJackpot::updateChannel()
{
    if (!ball_ || !catcher_)
        return;
    const eng::Vec2 p = ball_->position();
    const float c = catcher_->positionX();
    // A ball squeezed between a turning obstacle and the board can be thrown out of it; it
    // falls again from its rest, so the drop still ends with its one prize.
    if (busy_ && !captured_ && !awarding_ && !kBoardBounds.contains(p))
    {
        ENG_LOGW("jackpot: the ball left the board at (%.0f, %.0f); it falls again", p.x, p.y);
        if (eng::Body* body = ballBody())
        {
            body->setVelocity({0, 0});
            body->setAngularVelocity(0);
        }
        // Gravity is still on and the speed is now zero, so the ball simply drops again without a
        // new payment.
        ball_->setPosition(kBallRest);
    }
    // The channel mouth is a strip 25 points wide around x = 65. A ball at (60, -400) is captured;
    // one at (80, -400) is not.
    if (!captured_ && !awarding_ && p.y <= -395 && p.x > 53 && p.x < 78)
    {
        captured_ = true;
        if (eng::Body* body = ballBody())
        {
            // From here the moveTo below drives the ball; gravity or leftover speed would pull it
            // off that path.
            body->setGravityEnabled(false);
            body->setVelocity({0, 0});
            body->setAngularVelocity(0);
        }
        ball_->setPosition(65, -395);
        const float t = channelTime(c, catcherPrevX_);
        // The prize is given when the glide ends. Until then captured_ keeps contacts on the way
        // down from landing the ball in another slot.
        ball_->runAction(eng::seq(eng::moveTo(t, {65, -595}), eng::callFunc([this] { awardSlot(kCentreSlot); })));
    }
    // Must stay after the channelTime call: written earlier, it would make the catcher's current
    // and previous x equal.
    catcherPrevX_ = c;
}

void SceneJackpot::pollPurchases()
{
    SceneBase::dispatchCoinPacks(this);
}

// --- prizes -----------------------------------------------------------------------------------

void SceneJackpot::grantSlot(int slot)
{
    using G = GameItem;
    // Prize node of the coin prize, kept by the default case below.
    int node = 2;
    switch (slot)
    {
    case 0:
        GameItemStore::grantItem(G::StartBooster1, 1);
        node = 0;
        break;
    case 1:
        LivesManager::addUnlimitedLives(7200);
        node = 1;
        break;
    case 3:
    case 5:
    {
        static constexpr G kItems[4] = {G::StartBooster1, G::StartBooster2, G::StartBooster3, G::StartBooster4};
        static constexpr int kNodes[4] = {0, 9, 10, 11};
        // The two arrays run in parallel. With r = 2 the player gets StartBooster3 and node 10
        // pops, which is prize number 11.
        const int r = randomInt() % 4;
        GameItemStore::grantItem(kItems[r], 1);
        node = kNodes[r];
        break;
    }
    case kCentreSlot:
        GameItemStore::grantItem(G::AddFiveCards, 1);
        node = 4;
        break;
    case 7:
        LivesManager::addUnlimitedLives(1800);
        node = 7;
        break;
    case 8:
        GameItemStore::grantItem(G::Undo, 1);
        node = 8;
        break;
    case kGoodSlot:
        // Only the stored count changes here; awardSlot schedules refreshDropPanels to bring the
        // label up to date.
        addFreeDrops(1);
        node = 3;
        break;
    default:
        // Board slots 2 and 6 end here, as would a number without a case of its own.
        NodeCoins::addCoins(2800);
        break;
    }
    popPrize(node);
}

void SceneJackpot::popPrize(int node)
{
    // Nodes count from 0 while prizeNode counts from 1, hence the + 1.
    eng::Node* prize = prizeNode(node + 1);
    if (!prize)
        return;
    prize->setVisible(false);
    prize->setScale(0.1f);
    prize->runAction(popIn(kPopDelay, 1.3f));
}

// Single entry for every prize, and awarding_ makes a second call for the same drop return at
// once. The earlier prize nodes are hidden before grantSlot pops the new one, or two prizes would
// show together.
void SceneJackpot::awardSlot(int slot)
{
    if (awarding_)
        return;
    // 1. The sequence holds the scene until its return step, the good button's too.
    awarding_ = true;
    busy_ = true;
    eng::Body* body = ballBody();
    if (slot == kCentreSlot)
    {
        ball_->setVisible(false);
        if (body)
            body->setAngularVelocity(0);
    }
    if (body)
        body->setVelocity({0, 0});

    // 2.
    for (eng::Node* prize : prizes_)
        if (prize)
            prize->setVisible(false);
    addBoardParticle(board_, ball_, "difference/twostoryOnto_spi_break.plist");

    // 3.
    grantSlot(slot);
    // Waits until the result panel is fading out, then reads the count afresh, so changes made
    // meanwhile are included.
    if (slot == kGoodSlot)
        runAction(eng::seq(eng::delay(3.0f), eng::callFunc([this] { refreshDropPanels(); })));

    // 4.
    if (eng::Node* light = eng::ui::findChild(resultInner_, getTableString(1516)))
    {
        light->setVisible(false);
        light->setScale(0.1f);
        light->runAction(
            eng::seq(eng::delay(1.0f + 0.53333336f), eng::show(), eng::scaleTo(0.1f, 1.0f), eng::rotateBy(4.0f, 720)));
    }
    if (eng::Node* star = eng::ui::findChild(resultInner_, getTableString(1518)))
    {
        star->setVisible(false);
        star->setScale(0.1f);
        // Starts about 1.72 s in, a tenth of a second after the prize itself.
        star->runAction(popIn(1.3f + 5.0f / 12.0f, 1.3f));
    }

    // 5.
    if (flyingLabel_)
    {
        // The label is reused, so a flight still running is dropped and its start values are set
        // again. It falls 180 points while shrinking from 5 to 0.6, grows to 1, and is gone about
        // 2.5 s after the award.
        flyingLabel_->stopAllActions();
        flyingLabel_->setVisible(false);
        flyingLabel_->setScale(5.0f);
        flyingLabel_->setPosition(29.45f, 646.82f);
        flyingLabel_->runAction(eng::seq(eng::delay(1.0f + 5.0f / 12.0f), eng::show(),
                                         eng::spawn(eng::fadeIn(0.25f), eng::scaleTo(5.0f / 12.0f, 0.6f),
                                                    eng::moveTo(5.0f / 12.0f, {29.45f, 466.82f})),
                                         eng::scaleTo(1.0f / 6.0f, 1.0f), eng::delay(0.5f), eng::fadeOut(0)));
    }

    // 6.
    runResultSequence();
}

// Timeline from the award: particles at 0.5 s, panel, confetti and camera return at 1.0 s, fully
// opaque at 1.5 s, finishPrize at 1.6 s, fade-out from 2.6 s, hidden at 3.1 s. Since finishPrize
// frees the buttons before the panel is gone, onContactBegan also checks the panel's visibility.
void SceneJackpot::runResultSequence()
{
    resultPanel_->stopAllActions();
    resultPanel_->runAction(eng::seq(eng::hide(), eng::callOnNode([](eng::Node* n) { n->setOpacity(0); }),
                                     eng::delay(0.5f), eng::callFunc([this] { showCelebrationParticles(); }),
                                     eng::delay(0.5f), eng::show(),
                                     eng::callFunc(
                                         [this]
                                         {
                                             playSound("twostoryOnto_wor_assignment");
                                             burstConfetti();
                                             if (camera_)
                                                 camera_->runAction(eng::glideTo3D(0.33f, cameraStart_));
                                         }),
                                     eng::fadeIn(0.5f), eng::delay(0.1f), eng::callFunc([this] { finishPrize(); }),
                                     eng::delay(1.0f), eng::fadeOut(0.5f), eng::hide()));
}

void SceneJackpot::finishPrize()
{
    // Comes first because it clears busy_, without which onResultClose refuses the press.
    resetBall();
    resultClose_->setEnabled(true);
}

void SceneJackpot::refreshDropPanels()
{
    const int n = getFreeDrops();
    freeCount_->setText(std::to_string(n));
    pricePanel_->setVisible(n < 1);
    freePanel_->setVisible(n >= 1);
}

// Ends the busy phase. awarding_ is left set on purpose of the landing tests: the resting ball
// cannot win again before a new drop clears it.
void SceneJackpot::resetBall()
{
    if (eng::Body* body = ballBody())
    {
        body->setGravityEnabled(false);
        body->setAngularVelocity(0);
        body->setVelocity({0, 0});
    }
    // Ends a channel glide that might still move the ball away from its rest.
    ball_->stopAllActions();
    ball_->setVisible(true);
    ball_->setPosition(kBallRest);
    setButtonLook(dropButton_, true, kWhite);
    setButtonLook(closeButton_, true, kWhite);
    busy_ = false;
    // Only the switch to the free panel is needed here; with no free drops left the panels stay as
    // they were.
    if (getFreeDrops() >= 1)
    {
        pricePanel_->setVisible(false);
        freePanel_->setVisible(true);
    }
}

void SceneJackpot::onResultClose(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (busy_ || !released(widget, event))
        return;
    resultClose_->setEnabled(false);
    ball_->setPosition(kBallRest);
    setButtonLook(dropButton_, true, kWhite);
    setButtonLook(closeButton_, true, kWhite);
    // Cancels the sequence's own delayed fade-out, so the panel fades once, from the moment of the
    // press.
    resultPanel_->stopAllActions();
    resultPanel_->runAction(eng::seq(eng::fadeOut(0.5f), eng::hide()));
}

// --- effects ----------------------------------------------------------------------------------

void SceneJackpot::showCelebrationParticles()
{
    // Keeps the right-hand effects 280 points from the right edge, mirroring the left ones: a
    // width of 1280 gives 1000, a width of 1560 gives 1280.
    const float right = eng::Stage::instance().designSize().width - 1280 + 1000;
    addParticle(this, "difference/twostoryOnto_mac_festival.plist", {0.5f, 0.5f}, {280, 360}, 3.2f);
    addParticle(this, "difference/twostoryOnto_mac_festival.plist", {0.5f, 0.5f}, {right, 360}, 3.2f);
    addParticle(this, "difference/twostoryOnto_pad_profile.plist", {0.5f, 0.5f}, {280, 60}, 1.0f);
    addParticle(this, "difference/twostoryOnto_pad_profile.plist", {0.5f, 0.5f}, {right, 60}, 1.0f);
}

// Launches 70 pieces from this layer and, when mirrored_ exists, a twin of each from there. A
// piece shoots up and outwards, then sinks for 5 s while tumbling and fading, and removes itself.
void SceneJackpot::burstConfetti()
{
    playSound("bubble_pop_cheer");
    const auto rand = [] { return randomInt(); };
    const auto makeSprite = [&](eng::Node* parent, int i)
    {
        eng::Sprite* s = eng::Sprite::createWithFile("unique/obje_library.png");
        s->setName("Confetti");
        s->setPosition(0, 200);
        const float sx = 0.3f + float(rand() % 20) / 100.0f;
        const float sy = 0.3f + float(rand() % 20) / 100.0f;
        s->setScale(sx, sy);
        s->setRotation(float(rand() % 360));
        s->setVisible(false);
        s->setColor(kConfettiColours[i % 6]);
        parent->addChild(s);
        return s;
    };
    for (int i = 0; i < 70; ++i)
    {
        eng::Sprite* first = makeSprite(this, i);
        eng::Sprite* second = mirrored_ ? makeSprite(mirrored_, i) : nullptr;
        const int u = rand(), v = rand(), w = rand();
        // Degrees from the vertical: nine in ten pieces get 25 to 64, the rest a slightly wider 20
        // to 69.
        const float angle = rand() % 100 > 9 ? float(w % 40 + 25) : float(rand() % 50 + 20);
        // Distance of the shot, 0 to 899. About 5% of pieces fly five times as far and another 5%
        // twice as far.
        float d = float(u % 900);
        if (v % 100 < 5)
            d *= 5;
        else if (v % 100 < 10)
            d *= 2;
        // Time grows with distance, so pieces leave at similar speeds: d = 600 takes about 0.47 s,
        // plus up to 0.09 s of scatter.
        const float t = d * 0.7f / 900.0f + float(rand() % 10) * 0.01f;
        const eng::Vec3 turn{float(rand() % 3600 - 1800), float(rand() % 3600 - 1800), float(rand() % 3600 - 1800)};
        const float a = angle * std::numbers::pi_v<float> / 180.0f;
        const float spin = float(rand() % 720 - 360);
        const float drift = d / 900.0f * float(rand() % 200 - 100);
        eng::Ptr<eng::Action> flight =
            eng::seq(eng::delay(0.05f), eng::show(),
                     eng::spawn(eng::ease(eng::moveBy(t, {d * std::sin(a), d * std::cos(a)}), eng::Easing::CubicOut),
                                eng::rotateBy(t, spin)),
                     eng::spawn(eng::ease(eng::moveBy(5.0f, {drift, -1000}), eng::Easing::SineIn),
                                eng::rotateBy(5.0f, turn), eng::fadeOut(5.0f)),
                     eng::removeSelf());
        // The twin runs a clone because a running action belongs to one node. Both share the
        // random path, though makeSprite drew their sizes and angles separately.
        if (second)
            second->runAction(flight->clone());
        first->runAction(flight.get());
    }
}

// --- the other buttons ------------------------------------------------------------------------

void SceneJackpot::onGoodButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (busy_ || !released(widget, event))
        return;
    playSound("twostoryOnto_htt_zoo");
    // A press during the cooldown still clicks but changes neither the count nor the stored time.
    if (isGoodCoolingDown())
        return;
    setButtonLook(goodButton_, false, kDisabled);
    const int stored = goodPercentIndex();
    int k = stored + 1;
    goodBar_->setPercent(goodBarPercent(k));
    // The press, its count and the free drop it may earn are written together.
    eng::KeyValueStore::Batch batch;
    // The fourth accepted press, with 3 stored, completes the cycle: the bar drains over 2.5 s,
    // the free drop is awarded and the count returns to 0.
    if (stored >= 3)
    {
        goodBar_->runAction(eng::ui::fillTo(2.5f, 0));
        // awardSlot would return at once if awarding_ were still set from an earlier drop.
        captured_ = awarding_ = false;
        awardSlot(kGoodSlot);
        k = 0;
    }
    auto& store = eng::KeyValueStore::shared();
    store.setInt("goodPercentIndex", k);
    // Written on every accepted press, so the cooldown applies between the steps of a cycle as
    // well as after its prize.
    store.setInt("JackpotGoodTime", getGameTime());
    if (!batch.commit())
        ENG_LOGE("jackpot: the good button's press could not be written");
}

void SceneJackpot::onCloseButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (busy_ || !released(widget, event))
        return;
    playSound("twostoryOnto_thi_tall");
    // Stops the purchase poll and the channel test before the scene is left.
    unscheduleUpdate();
    MapScene::returnToMap(EnterLevelFromType::MiniGame);
}

void SceneJackpot::onCoinsStore()
{
    // The name lookup keeps a repeated notification from stacking a second store on the first.
    if (busy_ || childByName(LayerStoreCoins::kNodeName))
        return;
    if (LayerStoreCoins* coins = LayerStoreCoins::create())
        addChild(coins, 1, LayerStoreCoins::kNodeName);
}
