/*
 * Holds the jackpot event's stored state and builds its ball-drop scene. The static part reads and
 * writes tickets, free drops, guest number and cooldown in the key-value store, and repairs values
 * out of range. createScene makes the physics world, adds the layer and then calls setScene, which
 * hooks the layer to the world's contacts. init loads the layout, finds its nodes and calls the
 * build steps in an order that matters, since later steps use nodes found by earlier ones.
 */
#include "src/events/SceneJackpot.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LayoutNames.h"
#include "src/core/NodeCoins.h"
#include "src/core/RewardedVideo.h"
#include "src/core/SceneBase.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/TimedEventState.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatch.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace
{

// Saved data is found under these names, so changing one makes the player's stored value read as
// its default.
constexpr const char* kTicketKey = "jackpot_ticket";
constexpr const char* kFreeKey = "dropFreeCount";
constexpr const char* kShowTimeKey = "last_jack_showtime";
constexpr const char* kGoodTimeKey = "JackpotGoodTime";
constexpr const char* kGoodIndexKey = "goodPercentIndex";
constexpr const char* kGuestKey = "guestIndex";

eng::KeyValueStore& store()
{
    return eng::KeyValueStore::shared();
}

// Adds in 64 bits and then clamps, so INT_MAX plus 1 stays INT_MAX instead of overflowing; a
// negative b subtracts.
int clampedSum(int a, long long b)
{
    return int(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
}

template <class T> T* named(eng::Node* parent, const std::string& name)
{
    return eng::ui::child<T>(parent, name);
}

using V = eng::Vec2;

// The rotating group's two obstacles.
const std::vector<V> kPointsP = {{-16.26f, 32.14f},  {-10.85f, 31.14f},  {18.99f, 0.7f},
                                 {19.99f, -2.3f},    {19.59f, -5.1f},    {-11.26f, -34.74f},
                                 {-16.27f, -34.94f}, {-19.07f, -31.73f}, {-19.07f, 27.96f}};
// The side walls.
const std::vector<V> kPointsW = {{212.58f, 190.65f}, {212.58f, 160.65f}, {188.4f, 120.12f}, {205.47f, 83.5f},
                                 {188.4f, 49.02f},   {205.47f, 12.4f},   {188.4f, -27.06f}, {205.47f, -60.83f},
                                 {188.4f, -97.45f},  {207.0f, -133.71f}};
// The catcher's cup.
const std::vector<V> kPointsC = {{-23.97f, 27}, {-21, 15}, {-14, 7}, {0, 2}, {13, 7}, {20, 15}, {22.5f, 27}};

// The slot walls of "panel_1".."panel_9": the left node's offset (the mirrored right one's has
// the opposite x) and the six points.
struct SlotWall
{
    V offset;
    std::array<V, 6> points;
};
// Five entries serve nine panels: the first four are shared by panels 1 and 9, 2 and 8, 3 and 7, 4
// and 6, and the last belongs to panel_5 alone.
const std::array<SlotWall, 5> kSlotWalls = {{
    {{-15.65f, -55.21f},
     {{{2.8f, 191.82f}, {2.8f, 66.82f}, {44.5f, 1.82f}, {44.5f, 118.82f}, {47.5f, 123.82f}, {50.5f, 118.82f}}}},
    {{-16.65f, -44.21f},
     {{{3.22f, 158.5f}, {3.22f, 32.5f}, {44.22f, 0.5f}, {44.22f, 119.5f}, {47.22f, 124.5f}, {50.22f, 119.5f}}}},
    {{-15.65f, -40.21f},
     {{{2.63f, 141.27f}, {2.63f, 18.27f}, {43.63f, 1.27f}, {43.63f, 120.27f}, {47, 125.27f}, {50.5f, 120.27f}}}},
    {{-15.65f, -39.21f},
     {{{2.49f, 133.05f}, {2, 12.04f}, {44, 2.04f}, {44, 122.04f}, {46.2f, 127.04f}, {48.5f, 122.04f}}}},
    {{-13.1f, -78.04f},
     {{{0.94f, 204.29f}, {0.94f, -19}, {42.94f, -19}, {42.94f, 204.3f}, {45.94f, 209.3f}, {48.94f, 204.3f}}}},
}};

// The middle value is the bounce. With the product mix, the ball's 1.1 times 0.8 gives 0.88, so
// each hit loses speed; the catcher's cup uses 0 there and so gives no bounce.
constexpr eng::BodyMaterial kBoardMaterial = {0.1f, 0.8f, 0.5f};

// Every board body reports its contacts to the landing test.
void reportContacts(eng::Body* body)
{
    body->setReportBits(1);
}

// Makes the body static, turns its contact reports on and tags the node, so that a contact can be
// traced to a board part by number. A missing node or body gives null and changes nothing.
eng::Body* attachStatic(eng::Node* node, eng::Body* body, int tag)
{
    if (!node || !body)
        return nullptr;
    body->setKind(eng::BodyKind::Static);
    reportContacts(body);
    node->setTag(tag);
    node->setBody(body);
    return body;
}

/// The run's clock and its start popup's shown mark; the rest of its state is under single keys.
TimedEventState& state()
{
    // Built on the first call and shared from then on by the seconds-left and popup functions.
    static TimedEventState s(EActivitiesType::Jackpot, SceneJackpot::kWindow, SceneJackpot::endTime,
                             {.shownKey = kShowTimeKey});
    return s;
}

} // namespace

// --- the model --------------------------------------------------------------------------------

int SceneJackpot::endTime = 0;

int SceneJackpot::getSecondsLeft()
{
    return state().secondsLeft();
}

int SceneJackpot::getTickets()
{
    // The cap applies on reading: a stored count above one drop's price reads as exactly that
    // price.
    return std::min(store().getInt(kTicketKey, 0), kTicketsPerDrop);
}

void SceneJackpot::addTickets(int n)
{
    // Adds to the capped count, so any surplus above the cap is lost at the next change. A
    // negative n takes tickets away.
    store().setInt(kTicketKey, clampedSum(getTickets(), n));
}

int SceneJackpot::getFreeDrops()
{
    return store().getInt(kFreeKey, 0);
}

void SceneJackpot::addFreeDrops(int n)
{
    store().setInt(kFreeKey, clampedSum(getFreeDrops(), n));
}

// Three conditions must hold: the run has at least 1 second left, at least two free drops are
// waiting, and the popup was never shown or was last shown kPopupSpacing seconds ago or more.
bool SceneJackpot::shouldShowPopup()
{
    if (getSecondsLeft() < 1 || getFreeDrops() < 2)
        return false;
    const int shown = state().popupShownAt();
    // The subtraction is done in 64 bits so that extreme stored times cannot overflow it. A clock
    // set back gives a negative difference, which counts as too soon.
    return shown == 0 || static_cast<long long>(getGameTime()) - shown >= kPopupSpacing;
}

void SceneJackpot::markPopupShown()
{
    state().markPopupShown();
}

// Draws the player's guest number once and keeps it. The default of -1 means none is stored yet
// and is not logged; other values out of range are logged and replaced.
int SceneJackpot::guestIndex()
{
    int guest = store().getInt(kGuestKey, -1);
    if (guest < 0 || guest > 29)
    {
        if (guest != -1)
            ENG_LOGW("jackpot: stored guest number %d is out of 0..29; a new one is drawn", guest);
        guest = randomInt() % 30;
        store().setInt(kGuestKey, guest);
    }
    return guest;
}

// A value out of range is read as 0 but left in the store, so the warning comes back on each read
// until a new value is written.
int SceneJackpot::goodPercentIndex()
{
    const int k = store().getInt(kGoodIndexKey, 0);
    if (k < 0 || k > 3)
    {
        ENG_LOGW("jackpot: stored good-button count %d is out of 0..3; read as 0", k);
        return 0;
    }
    return k;
}

bool SceneJackpot::isGoodCoolingDown()
{
    const int last = store().getInt(kGoodTimeKey, 0);
    // A stored 0 means no cooldown has begun. A time in the future also counts as cooling down,
    // because the difference is then negative.
    return last != 0 && static_cast<long long>(getGameTime()) - last < kGoodCooldown;
}

// Adds up the first k steps and returns their share of kGoodTotal in percent. k is clamped to the
// table, so 0 or less gives 0 and a large k uses all the steps.
float SceneJackpot::goodBarPercent(int k)
{
    int sum = 0;
    for (int i = 0; i < std::clamp(k, 0, int(kGoodSteps.size())); ++i)
        sum += kGoodSteps[size_t(i)];
    return float(sum) / float(kGoodTotal) * 100.0f;
}

// Maps a world point to a slot number through squares of 32 by 32. Slot 4 has no square, so with
// no layout offset (640, 150) lies between slots 3 and 5 and gives -1.
int SceneJackpot::slotAt(eng::Vec2 world)
{
    struct Rect
    {
        int slot;
        float left, bottom;
    };
    static constexpr Rect kRects[] = {{0, 510, 203}, {1, 538, 168}, {2, 567, 148}, {3, 596, 138},
                                      {5, 653, 138}, {6, 682, 148}, {7, 710, 168}, {8, 740, 203}};
    const float x0 = float(UiTheme::layoutOffsetX());
    // Neighbouring squares overlap by a few units and the first match wins: with no offset, (597,
    // 150) is inside both 2 and 3 and returns 2.
    for (const Rect& r : kRects)
        if (eng::Rect{{x0 + r.left, r.bottom}, {32, 32}}.contains(world))
            return r.slot;
    return -1;
}

// Picks the longer time when c moves towards the middle from either side. With c at 10 and
// previous at 5 the result is 0.64; at 50 after 45 it is 0.3, as 50 is past the limit of 46; at
// 100 after 105 it is 0.64 again. Standing still inside a range counts as moving towards.
float SceneJackpot::channelTime(float c, float previous)
{
    const bool towards = c < 65 ? (c >= previous && c > -20 && c < 46) : (c <= previous && c > 64 && c < 130);
    return towards ? 0.64f : 0.3f;
}

// --- the scene --------------------------------------------------------------------------------

eng::Scene* SceneJackpot::createScene()
{
    eng::Scene* scene = eng::Scene::create();
    eng::PhysicsWorld* world = scene->addPhysics();
    world->setGravity({0, kGravity});
    // Each bounce multiplies the ball's 1.1 by the board's 0.8: the ball slows down and lands.
    world->setRestitutionMix(eng::PhysicsWorld::RestitutionMix::Product);
    SceneJackpot* layer = create();
    // Without a layer the caller still gets a valid scene, with physics but no content.
    if (!layer)
        return scene;
    scene->addChild(layer);
    layer->setScene(scene);
    return scene;
}

SceneJackpot* SceneJackpot::create()
{
    return eng::makeObject<SceneJackpot>();
}

// Takes the physics world and camera from the scene, or clears both for null, and keeps the
// camera's start position. It has to be called once the scene has its physics, or no contacts are
// heard.
void SceneJackpot::setScene(eng::Scene* scene)
{
    world_ = scene ? scene->physics() : nullptr;
    camera_ = scene ? scene->camera() : nullptr;
    if (camera_)
        cameraStart_ = camera_->position3D();
    // The landing test hears every reported contact of the board.
    if (world_)
        world_->addContactWatcher(this, {[this](const eng::ContactInfo& c) { return onContactBegan(c); }, {}});
}

eng::Body* SceneJackpot::ballBody() const
{
    return ball_ ? ball_->body() : nullptr;
}

// The observers' callbacks capture this, so they must be gone before the object is.
SceneJackpot::~SceneJackpot()
{
    eng::Notifications::instance().removeAllObservers(this);
}

bool SceneJackpot::init()
{
    using eng::ui::Button;
    using eng::ui::Text;
    if (!Node::init())
        return false;
    setName(typeName());

    // 1.
    markPopupShown();
    // Marking the popup as shown above means that opening the scene also starts the popup's
    // waiting time again.
    busy_ = captured_ = awarding_ = false;

    // 2.
    const float width = eng::Stage::instance().designSize().width;
    const float x0 = float(UiTheme::layoutOffsetX());
    root_ = eng::ui::LayoutLoader::load(getTableString(1453));
    nameLayoutRoot(this, root_);
    addChild(root_);
    root_->setPositionX(x0);
    root_->runTimeline()->play(0, 130, false);
    panel_ = tableChild<eng::Node>(root_, 1455);
    board_ = tableChild<eng::Node>(panel_, 1456);

    // 3.
    eng::Node* background = named<eng::Node>(panel_, "bg_1");
    // A width of 1600 gives a scale of 1.25. The 0.94 survives just at exactly 1280, because the
    // narrow branch below replaces it with 1.1.
    background->setScale(width > 1280 ? width / 1280.0f : 0.94f);
    closeButton_ = tableChild<Button>(root_, 1457);
    if (width < 1280)
    {
        // Narrow screens shrink the whole panel and move it 30 units left; the close button is
        // positioned apart from this.
        panel_->setScale(0.95f);
        panel_->setPositionX(panel_->positionX() - 30);
        background->setScale(1.1f);
    }

    // 4.
    closeButton_->setPositionX(x0 + 561);
    UiTheme::updateButtonCloseTheme(closeButton_);
    closeButton_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onCloseButton(w, e); });

    // 5.
    buildButtons();

    // 6.
    eng::Node* coinsIcon = tableChild<eng::Node>(panel_, 317);
    coins_ = NodeCoins::create();
    coins_->setNodes(coinsIcon, this, false);
    // root_ is shifted by x0, so taking x0 off again keeps the coins at the screen's left side
    // rather than the layout's.
    coinsIcon->setPositionX(coinsIcon->positionX() - x0);

    // 7.
    buildGoodPanel();
    buildVideoButton();
    buildResultPanel();
    buildSkeletons();

    // 8.
    buildCatcher();

    // 9.
    buildBodies();
    buildSlotWalls();

    // 10.
    auto& notes = eng::Notifications::instance();
    notes.addObserver(this, SceneBase::kShowCoinsStoreNotification, [this] { onCoinsStore(); });
    swallow_ = eng::TouchListener::create();
    // onBegan claims each touch and the listener swallows it, so taps on this scene do not reach
    // what lies beneath.
    swallow_->swallows = true;
    swallow_->onBegan = [](const eng::Touch&) { return true; };
    swallow_->onEnded = [](const eng::Touch&) {};
    swallow_->anywhere = true;
    eng::Stage::instance().touches().add(swallow_.get(), this);
    notes.addObserver(this, RewardedVideo::kWatchedNotification, [this] { onVideoWatched(); });
    addChild(RewardedVideo::create());

    // 11.
    mirrored_ = eng::Node::create();
    mirrored_->setName("ConfettiMirror");
    // Placed at the right edge and flipped, so a child at x 100 appears at width minus 100: 1180
    // on a width of 1280.
    mirrored_->setPosition(width, 0);
    mirrored_->setScaleX(-1);
    addChild(mirrored_);
    playSound("twostoryOnto_cra_equality");
    update(0);
    scheduleUpdate();
    updateTexts();
    return true;
}

// Hides both price panels and then shows one: free drops come first, and the ticket price appears
// when there are none. The state is read once here, so a later change in free drops needs its own
// refresh.
void SceneJackpot::buildButtons()
{
    using eng::ui::Text;
    dropButton_ = tableChild<eng::ui::Button>(board_, 1462);
    dropButton_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onDropButton(w, e); });
    eng::Node* holder = tableChild<eng::Node>(board_, 1464);
    pricePanel_ = tableChild<eng::Node>(holder, 1465);
    freePanel_ = tableChild<eng::Node>(holder, 1467);
    freeCount_ = named<Text>(freePanel_, "mub");
    freeCount_->setText(std::to_string(getFreeDrops()));
    named<Text>(pricePanel_, "mub")->setText(std::to_string(kDropPrice));
    pricePanel_->setVisible(false);
    freePanel_->setVisible(false);
    (getFreeDrops() > 0 ? freePanel_ : pricePanel_)->setVisible(true);
}

// Fills the bar from the stored count and greys the button out while the cooldown runs. Both are
// read at build time, so the button does not turn active from this code when the cooldown ends.
void SceneJackpot::buildGoodPanel()
{
    using eng::ui::Text;
    eng::Node* good = tableChild<eng::Node>(panel_, 725);
    goodButton_ = tableChild<eng::ui::Button>(good, 1476);
    goodButton_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onGoodButton(w, e); });
    goodBar_ = tableChild<eng::ui::ProgressBar>(tableChild<eng::Node>(good, 1482), 1483);
    goodBar_->setPercent(goodBarPercent(goodPercentIndex()));
    if (isGoodCoolingDown())
        setButtonLook(goodButton_, false, {150, 150, 150});
    else
        setButtonLook(goodButton_, true, {255, 255, 255});
    LangText::setLangStringById(tableChild<Text>(good, 94), 325);

    // The guest label and avatar.
    const int guest = guestIndex();
    guestLabel_ = tableChild<Text>(good, 1480);
    guestLabel_->setText(getStringById(332) + " " + std::to_string(guest));
    eng::Node* avatarSpot = tableChild<eng::Node>(good, 1484);
    // The layout's own picture gives way to the guest's avatar added below.
    tableChild<eng::Node>(avatarSpot, 1485)->setVisible(false);
    // Frame names count from 1 while guests count from 0: guest 0 uses the frame ending in 1 and
    // guest 29 the one ending in 30. The label shows the number from 0.
    eng::Sprite* avatar = eng::Sprite::createWithFrameName("abo_candi_flood" + std::to_string(guest + 1) + ".png");
    avatar->setName("GuestAvatar");
    avatar->setPosition(avatarSpot->position());
    avatarSpot->addChild(avatar);
}

void SceneJackpot::buildVideoButton()
{
    eng::Node* holder = tableChild<eng::Node>(panel_, 1511);
    videoButton_ = tableChild<eng::ui::Button>(holder, 1512);
    videoButton_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onWatchButton(w, e); });
    eng::Skeleton* skeleton =
        eng::Skeleton::create("ear_rule/ear_quick/AdVideo.skel", "ear_rule/ear_quick/AdVideo.atlas");
    skeleton->setAnchor({0.5f, 0.5f});
    skeleton->setPosition(440, -123);
    skeleton->setScale(0.93f);
    holder->addChild(skeleton);
    videoSkeleton_ = skeleton;
    // Must come after videoSkeleton_ is set, because it starts or freezes that animation.
    refreshVideoButton();
}

// Prepares the result panel but leaves it and its prizes hidden. Prize success_k is stored at
// index k - 1, so success_1 is prizes_[0].
void SceneJackpot::buildResultPanel()
{
    resultPanel_ = tableChild<eng::Node>(panel_, 1469);
    resultPanel_->setVisible(false);
    resultInner_ = tableChild<eng::Node>(resultPanel_, 1505);
    for (int k = 1; k <= kPrizeNodes; ++k)
    {
        prizes_[size_t(k - 1)] = named<eng::Node>(resultInner_, "success_" + std::to_string(k));
        prizes_[size_t(k - 1)]->setVisible(false);
    }
    flyingLabel_ = tableChild<eng::ui::Text>(resultInner_, 1508);
    resultClose_ = tableChild<eng::ui::Button>(resultPanel_, 1506);
    // A dark, partly see-through layer the size of the close button, enlarged by a fifth and set
    // at z order -1 to lie behind the panel's other content.
    eng::ColorLayer* cover =
        eng::ColorLayer::create({0, 0, 0, 170}, resultClose_->contentSize().width, resultClose_->contentSize().height);
    cover->setName("ResultCover");
    cover->setScale(1.2f);
    resultPanel_->addChild(cover, -1);
    // The button starts disabled, so something must enable it before a tap can close a result.
    resultClose_->setEnabled(false);
    resultClose_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onResultClose(w, e); });
}

void SceneJackpot::buildSkeletons()
{
    eng::Node* hostNode = tableChild<eng::Node>(panel_, 1509);
    eng::Skeleton* host =
        eng::Skeleton::create("ear_rule/ear_tonight/jackpot.skel", "ear_rule/ear_tonight/jackpot.atlas");
    host->setScale(0.95f);
    host->setAnchor({0.5f, 0.5f});
    host->setPosition(0, -315);
    host->setAnimation(0, "animation", false);
    hostNode->addChild(host);

    boxNode_ = tableChild<eng::Node>(panel_, 1510);
    eng::Skeleton* box =
        eng::Skeleton::create("ear_rule/ear_late/jackpot_box.skel", "ear_rule/ear_late/jackpot_box.atlas", 0.95f);
    box->setName("JackpotBox");
    box->setAnchor({0.5f, 0.5f});
    box->setPosition(0, -44);
    boxNode_->addChild(box);
    boxNode_->setVisible(false);
    // The wait runs as an action on the hidden box node, so the box appears 2 seconds after the
    // build.
    boxNode_->runAction(eng::seq(eng::delay(2.0f), eng::callFunc([this] { revealBox(); })));
}

void SceneJackpot::revealBox()
{
    boxNode_->setVisible(true);
    // Finds the box by the name given in buildSkeletons; the two strings must match, or the node
    // shows without its opening animation.
    if (auto* box = dynamic_cast<eng::Skeleton*>(boxNode_->childByName("JackpotBox")))
        box->setAnimation(0, "box_show_up", false);
}

// Moves the catcher from x -111 to 237 and back, 1.5 seconds each way, for ever. Equal steps in
// both directions keep it from drifting. catcherPrevX_ starts at the same x, so the first
// comparison sees no movement.
void SceneJackpot::buildCatcher()
{
    catcher_ = tableChild<eng::Node>(board_, 1486);
    catcher_->setPosition(-111, -574.41f);
    catcher_->runAction(eng::repeatForever(eng::seq(eng::moveBy(1.5f, {348, 0}), eng::moveBy(1.5f, {-348, 0}))));
    catcherPrevX_ = catcher_->positionX();
}

// Gives the ball and the board parts their physics bodies and numbers them by tag: 0 is the ball,
// 1 to 42 the pegs, 43 and 44 the turning pair, 45 the spinner, 46 to 49 the fixed parts and side
// walls, 50 the cup. Tags must stay distinct so that contacts can be told apart. buildCatcher has
// to run first, since the cup is looked up under catcher_.
void SceneJackpot::buildBodies()
{
    // The ball: dynamic, resting until a drop switches gravity and rotation on.
    ball_ = tableChild<eng::Node>(board_, 1489);
    ball_->setPosition(kBallRest);
    // The radius is a little under half the picture's width: a ball 40 wide gets 18.
    eng::Body* ball = eng::Body::createCircle(0.45f * ball_->contentSize().width, {6.0f, 1.1f, 0.5f});
    ball->setMass(250);
    ball->setGravityEnabled(false);
    ball->setRotationEnabled(false);
    reportContacts(ball);
    ball_->setTag(0);
    ball_->setBody(ball);

    // Pegs 1..42 and their lights.
    eng::Node* pegs = named<eng::Node>(board_, "dot");
    eng::Node* lights = tableChild<eng::Node>(board_, 1490);
    for (int k = 1; k <= kPegs; ++k)
    {
        // A peg and its light share one name under two parents, so the same k gives the peg's tag
        // and, as k - 1, the index of both.
        const std::string name = "dot_" + std::to_string(k);
        eng::Node* peg = named<eng::Node>(pegs, name);
        pegs_[size_t(k - 1)] = peg;
        attachStatic(peg, eng::Body::createCircle(0.3f * peg->contentSize().width, kBoardMaterial), k);
        lights_[size_t(k - 1)] = named<eng::Node>(lights, name);
        lights_[size_t(k - 1)]->setVisible(false);
    }

    // The turning pair.
    eng::Node* group = tableChild<eng::Node>(board_, 1491);
    attachStatic(tableChild<eng::Node>(group, 1492), eng::Body::createPolygonOutline(kPointsP, 2, kBoardMaterial), 43);
    attachStatic(tableChild<eng::Node>(group, 1493), eng::Body::createPolygonOutline(kPointsP, 2, kBoardMaterial), 44);
    // Half a turn one way and the same back, so the pair returns to its starting angle on each
    // round.
    group->runAction(eng::repeatForever(eng::seq(eng::ease(eng::rotateBy(3.5f, 180), eng::Easing::CubicInOut),
                                                 eng::ease(eng::rotateBy(3.5f, -180), eng::Easing::CubicInOut))));

    // The spinning box.
    eng::Node* spinner = tableChild<eng::Node>(board_, 1488);
    // The outline is a tenth smaller than the picture: a side of 100 collides as 90.
    const eng::Size s = spinner->contentSize();
    attachStatic(spinner, eng::Body::createBoxOutline({0.9f * s.width, 0.9f * s.height}, 2, kBoardMaterial), 45);
    spinner->runAction(eng::repeatForever(eng::seq(eng::ease(eng::rotateBy(4.0f, 720), eng::Easing::SineInOut),
                                                   eng::ease(eng::rotateBy(4.0f, -720), eng::Easing::SineInOut))));

    // The chain's last point repeats its first, which closes the outline into a box.
    attachStatic(tableChild<eng::Node>(board_, 1495),
                 eng::Body::createChain({{-94, 21}, {-94, -21}, {92, -21}, {92, 21}, {-94, 21}}, 1, kBoardMaterial),
                 46);
    eng::Node* block = tableChild<eng::Node>(board_, 1496);
    attachStatic(block, eng::Body::createBox(block->contentSize(), kBoardMaterial), 47);
    // Both side walls use the same points, shifted and not mirrored: the first point's x of 212.58
    // becomes 334.58 here and 88.58 on the other side.
    attachStatic(tableChild<eng::Node>(board_, 1497), eng::Body::createChain(kPointsW, 2, kBoardMaterial, {122, 69}),
                 48);
    attachStatic(tableChild<eng::Node>(board_, 1498), eng::Body::createChain(kPointsW, 2, kBoardMaterial, {-124, 69}),
                 49);

    // The catcher's cup rides with the catcher.
    attachStatic(tableChild<eng::Node>(catcher_, 1488), eng::Body::createChain(kPointsC, 2, {0.1f, 0.0f, 0.5f}), 50);
}

void SceneJackpot::buildSlotWalls()
{
    for (int n = 1; n <= 9; ++n)
    {
        eng::Node* slot = named<eng::Node>(board_, "panel_" + std::to_string(n));
        // Panels 6 to 9 count back down the table: panel_7 takes entry 2, the same as panel_3,
        // with the sign of its x offset turned round.
        const SlotWall& wall = kSlotWalls[size_t(n <= 5 ? n - 1 : 9 - n)];
        const V offset = n <= 5 ? wall.offset : V{-wall.offset.x, wall.offset.y};
        eng::Body* body = eng::Body::createChain({wall.points.begin(), wall.points.end()}, 2, kBoardMaterial, offset);
        // The body is set up directly instead of through attachStatic, so these nodes keep the tag
        // they had in the layout.
        body->setKind(eng::BodyKind::Static);
        reportContacts(body);
        tableChild<eng::Node>(slot, 1499)->setBody(body);
    }
}

// Sets whether the button takes taps together with its tint, so that a disabled button also looks
// grey; a null button is ignored.
void SceneJackpot::setButtonLook(eng::ui::Button* button, bool enabled, eng::Color3B tint)
{
    if (!button)
        return;
    button->setEnabled(enabled);
    button->setColor(tint);
}

// Matches the button and its skeleton to whether a video is ready. When none is, the animation is
// restarted and its time scale set to 0, which holds it at the start.
void SceneJackpot::refreshVideoButton()
{
    auto* skeleton = dynamic_cast<eng::Skeleton*>(videoSkeleton_);
    if (RewardedVideo::isReady)
    {
        if (skeleton)
        {
            skeleton->setAnimation(0, "animation", true);
            skeleton->setTimeScale(1);
        }
        setButtonLook(videoButton_, true, {255, 255, 255});
    }
    else
    {
        if (skeleton)
        {
            skeleton->setAnimation(0, "animation", false);
            skeleton->setTimeScale(0);
        }
        setButtonLook(videoButton_, false, {150, 150, 150});
    }
}

// Fills the scene's labels in the current language. It looks them up through catcher_, both price
// panels, the flying label and the buttons, so it must run after the build steps. Texts with a
// number in them go through setLangStringFormat with the value 2.
void SceneJackpot::updateTexts()
{
    using eng::ui::Text;
    LangText::setLangStringById(tableChild<Text>(catcher_, 1471), 319);
    LangText::setLangStringById(tableChild<Text>(tableChild<eng::Node>(board_, 1468), 1471), 319);
    LangText::setLangStringById(tableChild<Text>(dropButton_, 1463), 320);
    LangText::setLangStringById(tableChild<Text>(pricePanel_, 1472), 321);
    LangText::setLangStringById(tableChild<Text>(freePanel_, 1473), 322);
    LangText::setLangStringById(flyingLabel_, 323);
    eng::Node* good = tableChild<eng::Node>(panel_, 725);
    LangText::setLangStringById(tableChild<Text>(good, 1478), 324);
    setLangStringFormat(tableChild<Text>(good, 1477), 326, 2);
    LangText::setLangStringById(named<Text>(tableChild<eng::Node>(panel_, 1458), "title"), 327);
    eng::Node* info = tableChild<eng::Node>(panel_, 1459);
    LangText::setLangStringById(tableChild<Text>(info, 1460), 328);
    setLangStringFormat(tableChild<Text>(info, 1461), 329, 2);
    eng::Node* video = tableChild<eng::Node>(panel_, 1511);
    setLangStringFormat(tableChild<Text>(video, 1513), 330, 2);
    LangText::setLangStringById(tableChild<Text>(videoButton_, 1514), 331);
}
