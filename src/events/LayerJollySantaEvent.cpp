/*
 * Runs the Jolly Santa board: a climb of timed jumps onto sliding platforms, with the gift strip,
 * pack buttons and shop lock around it. init copies the stored steps, gifts and series into
 * members and builds the tower. startRun arms a run, update drives tick at a fixed step, and tick
 * passes a contact to land or miss, which store the progress and may open the payout popup. busy_
 * blocks input during animations, while runArmed_ decides whether jumps and contacts count. The
 * popups hand back through onGiftShown, startDoorLock, reloadClimb and resetTowerView.
 */
#include "src/events/LayerJollySantaEvent.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/TimelineSupport.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/core/EventPopup.h"
#include "src/events/LayerJollySantaCongrats.h"
#include "src/events/LayerJollySantaHelp.h"
#include "src/events/LayerJollySantaNotEnoughTickets.h"
#include "src/events/LayerJollySantaRestart.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/TouchDispatch.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillTo.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <string>

namespace
{

using J = LayerJollySantaEvent;

constexpr const char* kPlatformImage = "shape/iterator/framework/soap_mechanism.png";
constexpr const char* kSkeleton = "ear_rule/ear_guess/jolly_santa_panda.skel";
constexpr const char* kAtlas = "ear_rule/ear_guess/jolly_santa_panda.atlas";
constexpr int kFigureTag = 107;
constexpr eng::Color3B kWhite{255, 255, 255};
constexpr eng::Color3B kGrey{150, 150, 150};
/// The tower in the layer: the column's parent, and the figure's stand above it.
constexpr float kTowerX = 640;
constexpr float kTowerY = 65;
constexpr float kFigureY = 175;

// String-table entries of the board's layout children.
enum Entry : int
{
    kLayout = 38,
    kBackground = 6,
    kPanel = 41,
    kLeftPanel = 42,
    kRightPanel = 43,
    // init adds the tag to this entry, so tag 3 reads entry 47; the ten entries must stay
    // consecutive and in tag order.
    kFirstButton = 44, // 44..53: tags 0..9
    kTicketText = 55,
    kStepBar = 56,
    kPurchaseBar = 57,
    kSeriesMark = 58, // 58, 59
    kBonusIcon = 60,
    kGiftStrip = 61,
    kGiftNode = 62, // 62..65
    kMarker = 66,
    kNoGift = 67,
    kCountNode = 68, // 68..71
    kPlayPanel = 72,
    kHint = 73,
    kLockPanel = 74,
    kLockText = 75,
    kShop = 87,
    kLockNode = 91,
    kLockTimeline = 92,
    kPreview = 99,
    kInfo = 105,
    kTitle = 106,
};

float margin()
{
    return float(UiTheme::layoutOffsetX());
}

using timeline_support::frame;
using timeline_support::play;
using timeline_support::timelineOn;

// Gift 1 is served by the default case, as is a number outside 1..4.
const char* giftTimelineName(int n)
{
    switch (n)
    {
    case 2:
        return "shape/iterator/tall_binding.csb";
    case 3:
        return "shape/iterator/tall_cairo.csb";
    case 4:
        return "shape/iterator/tall_teamwork.csb";
    default:
        return "shape/iterator/tall_live.csb";
    }
}

float purchasePercent(int level)
{
    static constexpr float kPercent[3] = {0, 32, 66};
    // The double remainder keeps the index in 0..2 for a negative level too: -1 gives 2 and so 66,
    // while 3 wraps to 0.
    return kPercent[((level % 3) + 3) % 3];
}

} // namespace

LayerJollySantaEvent* LayerJollySantaEvent::create()
{
    return eng::makeObject<LayerJollySantaEvent>();
}

LayerJollySantaEvent::~LayerJollySantaEvent()
{
    // The listener's callbacks hold a plain pointer to this board, so it must leave the dispatcher
    // before the board is gone. It is null when init stopped early.
    if (listener_)
        eng::Stage::instance().touches().remove(listener_.get());
}

eng::Sprite* LayerJollySantaEvent::platform(int i) const
{
    return i >= 0 && i < kPlatforms ? platforms_[size_t(i)] : nullptr;
}

eng::ui::Button* LayerJollySantaEvent::button(int tag) const
{
    return tag >= 0 && tag < int(buttons_.size()) ? buttons_[size_t(tag)] : nullptr;
}

bool LayerJollySantaEvent::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    playSound("twostoryOnto_pla_unknown");
    // Blocks buttons and jumps while the opening frames 0 to 50 play. The "opened" callback clears
    // it after 0.8333 s, which is 50 frames at 60 a second.
    busy_ = true;
    runArmed_ = hintShown_ = previewOpen_ = infoOpen_ = false;
    checkLevelReward = false;
    steps_ = getSteps();
    gifts_ = getGiftCount();
    // The stored series counts from 1, the level from 0: series 1 shows no series mark, series 3
    // shows both.
    purchaseLevel_ = getSeries() - 1;
    // Gifts reached earlier count as shown from here on. Otherwise the first miss would find the
    // two counts different and open a payout without a new gift.
    markGiftsShown();
    lockShown_ = doorSecondsLeft() > 0;

    root_ = eng::ui::LayoutLoader::load(getTableString(kLayout));
    root_->setName(kRootName);
    addChild(root_);
    root_->setPositionX(root_->positionX() + margin());
    addTouchDim(root_, tableChild<eng::Node>(root_, kBackground), 170);
    if (eng::Node* bg = root_->seekByName("bg_1"); bg && UiTheme::screenSize > UiTheme::kLayoutWidth)
        bg->setScale(1.2f);
    timeline_ = root_->runTimeline();
    play(timeline_.get(), 0, 50);

    eng::Node* panel = tableChild<eng::Node>(root_, kPanel);
    // The root has already moved right by the margin. The left panel takes that back and the right
    // one adds it again: a margin of 50 shifts them by 0 and 100 in the layer.
    if (eng::Node* left = tableChild<eng::Node>(root_, kLeftPanel))
        left->setPositionX(left->positionX() - margin());
    if (eng::Node* right = tableChild<eng::Node>(root_, kRightPanel))
        right->setPositionX(right->positionX() + margin());

    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    for (int tag = 0; tag < int(buttons_.size()); ++tag)
    {
        eng::ui::Button* b = tableChild<eng::ui::Button>(panel, kFirstButton + tag);
        b->setTag(tag);
        b->setTouchCallback(handler);
        buttons_[size_t(tag)] = b;
    }
    UiTheme::updateButtonCloseTheme(buttons_[0]);
    UiTheme::updateButton69Theme(buttons_[2]);
    UiTheme::updateButton69Theme(buttons_[3]);
    // Kept because updateView swaps this caption between play and restart.
    playCaption_ = buttons_[3]->title();

    LangText::setLangString(tableChild<eng::ui::Text>(panel, kTitle), LangText::getString(kTextFile, 0));
    ticketText_ = tableChild<eng::ui::Text>(panel, kTicketText);
    stepBar_ = tableChild<eng::ui::ProgressBar>(panel, kStepBar);
    purchaseBar_ = tableChild<eng::ui::ProgressBar>(panel, kPurchaseBar);
    for (int i = 0; i < 2; ++i)
        seriesMarks_[size_t(i)] = tableChild<eng::Node>(panel, kSeriesMark + i);
    seriesTimeline_ = timelineOn(purchaseBar_, "shape/iterator/tall_series.csb");
    if (eng::Node* holder = tableChild<eng::Node>(panel, kBonusIcon))
        if (eng::Node* icon = GameItemStore::getNode(kBonus.item, kBonus.count, 5, true))
        {
            icon->setScale(0.48f);
            if (eng::Node* text = icon->seekByName("Text"))
            {
                text->setScale(1.2f);
                text->setPositionX(text->positionX() + 10);
            }
            holder->addChild(icon);
        }
    eng::Node* strip = tableChild<eng::Node>(panel, kGiftStrip);
    stripTimeline_ = timelineOn(strip, "shape/iterator/tall_strip.csb");
    // n counts from 1, as the node names and timelines do; the arrays count from 0, hence the n -
    // 1.
    for (int n = 1; n <= kGifts; ++n)
    {
        eng::Node* gift = tableChild<eng::Node>(strip, kGiftNode + n - 1);
        giftMarkers_[size_t(n - 1)] = child<eng::Node>(gift, "more_" + std::to_string(n));
        giftImages_[size_t(n - 1)] = child<eng::Node>(gift, "gift_" + std::to_string(n));
        giftTimelines_[size_t(n - 1)] = timelineOn(gift, giftTimelineName(n));
        countNodes_[size_t(n - 1)] = tableChild<eng::Node>(panel, kCountNode + n - 1);
    }
    noGift_ = tableChild<eng::Node>(panel, kNoGift);
    marker_ = tableChild<eng::Node>(panel, kMarker);
    markerTimeline_ = timelineOn(marker_, "shape/iterator/tall_marker.csb");
    for (int n = 1; n <= kGifts; ++n)
        markerFrames_[size_t(n - 1)] = child<eng::Node>(marker_, "gift_" + std::to_string(n));
    eng::Node* playPanel = tableChild<eng::Node>(panel, kPlayPanel);
    playTimeline_ = timelineOn(playPanel, "shape/iterator/tall_play.csb");
    hint_ = tableChild<eng::Node>(panel, kHint);
    hintTimeline_ = timelineOn(hint_, "shape/iterator/tall_hint.csb");
    shopNode_ = tableChild<eng::Node>(panel, kShop);
    lockPanel_ = tableChild<eng::Node>(panel, kLockPanel);
    lockText_ = tableChild<eng::ui::Text>(lockPanel_, kLockText);
    lockNode_ = tableChild<eng::Node>(panel, kLockNode);
    lockNode_->setPositionX(isTallScreen() ? 209.0f : 210.66f);
    lockNode_->setScale(1.06f);
    lockTimeline_ = timelineOn(lockNode_, getTableString(kLockTimeline));

    // Must come before refreshBoard, which moves the column, the platforms and the figure.
    buildTower();

    if (lockShown_)
    {
        buttons_[2]->setVisible(false);
        buttons_[9]->setVisible(false);
        shopNode_->setVisible(false);
        lockPanel_->setVisible(true);
        // Frame 25 is where the locking animation of startDoorLock ends, so a board opened during
        // the lock looks as if it had just played.
        frame(lockTimeline_.get(), 25);
        lockText_->setText(formatTime(doorSecondsLeft()));
    }
    else
        lockPanel_->setVisible(false);
    refreshBoard();
    scheduleUpdate();
    // The timer runs only while the shop is locked; startDoorLock schedules it under the same key
    // for a lock that begins later.
    if (lockShown_)
        schedule([this](float) { onDoorTick(); }, 1.0f, "door_tick");

    listener_ = eng::TouchListener::create();
    listener_->swallows = true;
    listener_->onBegan = [this](const eng::Touch& t) { return onTouchBegan(t); };
    listener_->onMoved = [](const eng::Touch&) {};
    // The jump comes on release, not on press; jump itself decides whether it is allowed.
    listener_->onEnded = [this](const eng::Touch&) { jump(); };
    listener_->anywhere = true; // a tap anywhere on the board jumps
    eng::Stage::instance().touches().add(listener_.get(), root_);

    // The tutorial's tap on its second board step jumps and lets the platforms move on.
    TutorialGuideLayer::setTagAction(17,
                                     [](eng::Node* layer)
                                     {
                                         if (auto* board = dynamic_cast<LayerJollySantaEvent*>(layer))
                                         {
                                             // tick cleared busy_ when it paused the platforms, so
                                             // the jump is accepted here. Type 3 then resumes the
                                             // platforms and hides the tap targets.
                                             board->jump();
                                             board->playRevokeAnimation(3);
                                         }
                                     });
    scheduleOnce(
        [this](float)
        {
            if (TutorialGuideLayer* guide = TutorialGuideLayer::instance)
                guide->tryShowJollySantaGuide1(buttons_[3]);
            busy_ = false;
        },
        0.8333333f, "opened");
    return true;
}

void LayerJollySantaEvent::buildTower()
{
    // The platforms hang on the column, the figure on a separate stand. A landing lowers the
    // column by one spacing while the stand stays, so the figure climbs without leaving its height
    // on screen.
    tower_ = eng::Node::create();
    tower_->setName("Tower");
    tower_->setPosition(margin() + kTowerX, kTowerY);
    addChild(tower_, 1);
    column_ = eng::Node::create();
    column_->setName("Column");
    tower_->addChild(column_);
    for (int i = 0; i < kPlatforms; ++i)
    {
        eng::Sprite* p = eng::Sprite::createWithFile(kPlatformImage);
        p->setName("platform_" + std::to_string(i));
        p->setPosition(0, float(i) * kPlatformSpacing);
        column_->addChild(p);
        platforms_[size_t(i)] = p;
    }
    eng::Node* block = eng::Node::create();
    block->setName("block");
    block->setVisible(false);
    column_->addChild(block);
    figureHolder_ = eng::Node::create();
    figureHolder_->setName("Stand");
    figureHolder_->setPositionY(kFigureY);
    tower_->addChild(figureHolder_, 2);
    figure_ = eng::Skeleton::create(kSkeleton, kAtlas, 1.0f);
    figure_->setName("Santa");
    figureHolder_->addChild(figure_, 2, kFigureTag);
    figure_->setTag(kFigureTag);
    setSantaState(JollySantaType::Start);
    for (int i = 0; i < 2; ++i)
    {
        eng::Node* target = eng::Node::create();
        target->setName("tap_target_" + std::to_string(i + 1));
        // As large as the box platformRect returns. The targets stay hidden until the tutorial
        // points at the first of them.
        target->setContentSize({145, 80});
        target->setAnchor({0.5f, 0.5f});
        target->setPosition(0, float(i + 1) * kPlatformSpacing + 60);
        target->setVisible(false);
        figureHolder_->addChild(target);
        tapTargets_[size_t(i)] = target;
    }
}

// --- buttons and touches --------------------------------------------------------------------------

void LayerJollySantaEvent::addPopupOnce(int nameEntry, const std::function<eng::Node*()>& make)
{
    eng::Node* host = parent() ? parent() : this;
    const std::string name = getTableString(nameEntry);
    // Checked before make is called, because creating a LayerJollySantaCongrats already pays the
    // run; a popup made and then dropped would have paid unseen.
    if (host->childByName(name))
        return;
    if (eng::Node* popup = make())
        host->addChild(popup, 10, name);
}

void LayerJollySantaEvent::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!widget)
        return;
    const int tag = widget->tag();
    // Tags 0 to 3 react through popupButtonFeedback. The pack buttons 4 to 8 and the info button 9
    // use the plain release.
    if (tag <= 3)
    {
        if (!popupButtonFeedback(widget, event))
            return;
    }
    else if (event != eng::ui::TouchEvent::Ended)
        return;
    if (busy_)
        return;
    switch (tag)
    {
    case 0:
        // Stays set until the board is gone, so nothing else can start during the closing frames.
        busy_ = true;
        buttons_[0]->setEnabled(false);
        closeWithFrames(this, timeline_.get(), 120, 150, 0.5f);
        break;
    case 1:
        playSound("twostoryOnto_htt_zoo");
        addPopupOnce(LayerJollySantaHelp::kNameEntry, [] { return LayerJollySantaHelp::create(); });
        break;
    case 2:
        playSound("twostoryOnto_htt_zoo");
        // Only sends the request; the board does not change here. A claimed pack shows through
        // advancePurchaseBar.
        sendJavaMessage(kBuyMessage);
        break;
    case 3:
        // Asked before the tickets: a finished tower offers the restart and takes no tickets.
        if (gifts_ >= kGifts)
        {
            addPopupOnce(LayerJollySantaRestart::kNameEntry, [] { return LayerJollySantaRestart::create(); });
        }
        else if (hasEnoughTickets())
        {
            // Taken before the run starts. The label follows about 0.58 s later, when startRun
            // calls updateView.
            addTickets(-getRunCost());
            startRun();
        }
        else
            addPopupOnce(LayerJollySantaNotEnoughTickets::kNameEntry,
                         [] { return LayerJollySantaNotEnoughTickets::create(); });
        break;
    case 9:
        if (!infoOpen_)
        {
            playSound("twostoryOnto_htt_zoo");
            showShopInfo();
        }
        break;
    default:
        // Tags 4 to 8 are the tiers 0 to 4. The range test also drops a negative tag, which
        // reaches this default branch.
        if (tag >= 4 && tag <= 8 && !previewOpen_)
            showShopPack(tag - 4, true);
        break;
    }
}

bool LayerJollySantaEvent::onTouchBegan(const eng::Touch&)
{
    return true;
}

void LayerJollySantaEvent::jump()
{
    if (busy_ || !runArmed_)
        return;
    // tick lowers this by dt and then moves the figure by 24 times the rest. With a 0.009 s tick
    // and a start at 0, the figure peaks near 209 after 44 ticks and is back after 88, about 0.79
    // s.
    velocity_ = 0.4f;
    // Refuses a second jump in the air; the end of the flight or the landing clears it.
    busy_ = true;
    rising_ = true;
    playSound("twostoryOnto_rea_represent");
    setSantaState(JollySantaType::Jump);
    if (hintShown_)
    {
        hintShown_ = false;
        play(hintTimeline_.get(), 210, 230);
    }
}

// --- the climb -----------------------------------------------------------------------------------

eng::Rect LayerJollySantaEvent::figureRect() const
{
    // A 60 by 60 box around the figure in world coordinates, so that it can be compared with
    // platformRect although the two hang on different parents.
    const eng::Vec2 p = figureHolder_->toWorld(figure_->position());
    return {p.x - 30, p.y - 30, 60, 60};
}

eng::Rect LayerJollySantaEvent::platformRect(int i) const
{
    const eng::Sprite* p = platform(i);
    if (!p)
        return {};
    // The platform's position is its centre, so half of 145 by 80 is taken off to get the corner.
    const eng::Vec2 w = column_->toWorld(p->position());
    return {w.x - 72.5f, w.y - 40, 145, 80};
}

void LayerJollySantaEvent::update(float dt)
{
    // The climb runs on its own 0.009 s tick, several times a frame, as its timings expect.
    tickClock_ += dt;
    // The rest under one tick is carried over: a frame of 0.0167 s runs one tick and keeps 0.0077
    // s, and the next such frame then runs two.
    for (int n = 0; tickClock_ >= kTick && n < kMaxTicksPerFrame; ++n)
    {
        tickClock_ -= kTick;
        tick(kTick);
    }
    // After a long stall the ticks above the cap are dropped, so the climb slows down instead of
    // catching up in a burst later.
    if (tickClock_ >= kTick)
        tickClock_ = 0;
}

void LayerJollySantaEvent::tick(float dt)
{
    // 1. The tutorial's pause: counted in calls, as the guide expects.
    if (runArmed_ && config(kGuideSlot) == 2 && !tutorialTried_)
    {
        // 0.01 is added per call, not per elapsed second, so 1.6 is reached after about 160 ticks,
        // some 1.44 s of play.
        tutorialTimer_ += 0.01f;
        if (tutorialTimer_ >= 1.6f)
        {
            // Set even when there is no guide, so the pause is tried once and not on each later
            // tick.
            tutorialTried_ = true;
            TutorialGuideLayer* guide = TutorialGuideLayer::instance;
            if (guide)
            {
                // Lets the tutorial's tap pass the busy test in jump.
                busy_ = false;
                playRevokeAnimation(2);
                // Has to follow playRevokeAnimation, which hides the targets on each call.
                for (eng::Node* target : tapTargets_)
                    target->setVisible(true);
                guide->tryShowJollySantaGuide2(tapTargets_[0]);
            }
        }
    }
    // 2. The flight.
    if (rising_)
    {
        velocity_ -= dt;
        figure_->setPositionY(figure_->positionY() + 24 * velocity_);
        // Back on the stand: the height is set to exactly 0, so no error builds up over many
        // jumps, and the next jump is allowed.
        if (figure_->positionY() <= 0 && velocity_ <= 0)
        {
            figure_->setPositionY(0);
            busy_ = false;
            rising_ = false;
        }
    }
    // 3. Contact with the next platform.
    if (!runArmed_ || steps_ > kSteps - 1)
        return;
    const int next = steps_ + 1;
    // The half widths 30 and 72.5 touch at a distance of 102.5, so a platform at -110 or further
    // left cannot overlap the figure yet.
    if (platforms_[size_t(next)]->positionX() <= -110)
        return;
    const eng::Rect p = platformRect(next);
    const eng::Rect f = figureRect();
    if (!p.intersects(f))
        return;
    // One contact has two outcomes: a figure whose middle is at or above the landing height lands,
    // a lower one is knocked off.
    if (f.midY() >= kLandingY)
        land(next);
    else
        miss(next);
}

void LayerJollySantaEvent::land(int index)
{
    // 4. Landing.
    setSantaState(platformRect(index).minX() < margin() + 700 ? JollySantaType::Miss : JollySantaType::Land);
    if (!rising_)
        return;
    // Ends the flight in tick, which would otherwise keep moving the figure against the actions
    // started below.
    rising_ = false;
    // The platform stays at the x where it was met; resetTowerView centres it later.
    platforms_[size_t(index)]->stopAllActions();
    steps_ += 1;
    // Keeps two platforms in view ahead of the figure. Indexes past the top are ignored by
    // showPlatform.
    showPlatform(steps_ + 1);
    showPlatform(steps_ + 2);
    rollStepCoins();
    // giftPer holds the step that earns each gift, indexed by the gifts already owned. The count
    // is tested first, which keeps the index below kGifts.
    if (gifts_ < kGifts && steps_ == giftPer[size_t(gifts_)])
    {
        addGiftCount(1);
        gifts_ = getGiftCount();
        showGiftReached();
    }
    // The steps are kept on every landing, so a board closed between two jumps keeps them.
    setSteps(steps_);
    updateGiftIcons();
    figure_->stopAllActions();
    // The figure starts 80 up and settles to 0 in the same 0.145 s in which the column sinks by
    // one spacing, so both arrive together.
    figure_->setPositionY(80);
    figure_->runAction(eng::moveBy(0.14545454f, {0, -80}));
    const bool topped = gifts_ >= kGifts;
    // With the last gift the run is over at once. busy_ then stays set through the 2 s pause,
    // until the payout popup is added; on other landings it clears as soon as the column has sunk.
    if (topped)
        runArmed_ = false;
    column_->runAction(eng::seq(eng::moveBy(0.14545454f, {0, -kPlatformSpacing}),
                                eng::callFunc(
                                    [this, topped]
                                    {
                                        playSound("twostoryOnto_hei_equal");
                                        if (!topped)
                                            busy_ = false;
                                    }),
                                eng::delay(topped ? 2.0f : 0.0f),
                                eng::callFunc(
                                    [this, topped]
                                    {
                                        if (!topped)
                                            return;
                                        busy_ = false;
                                        addPopupOnce(LayerJollySantaCongrats::kNameEntry,
                                                     [] { return LayerJollySantaCongrats::create(); });
                                    })));
}

void LayerJollySantaEvent::miss(int index)
{
    // 5. The platform hit the figure below the landing height: the run ends.
    runArmed_ = false;
    rising_ = false;
    // Held through the whole fall, so no button works before the tower is reset or the payout
    // opens.
    busy_ = true;
    playSound("twostoryOnto_cap_containment");
    for (eng::Node* target : tapTargets_)
        target->setVisible(false);
    playRevokeAnimation(1);
    figure_->stopAllActions();
    platforms_[size_t(index)]->stopAllActions();
    // A miss costs no height: the steps reached are stored and the next run starts from them.
    setSteps(steps_);
    if (hintShown_)
    {
        hintShown_ = false;
        play(hintTimeline_.get(), 210, 230);
    }
    setSantaState(JollySantaType::Fail1);
    // The fall takes 2.0 s: 0.5 s sideways, 0.8 s down with the fade in its last 0.3 s, then
    // pauses of 0.2 s and 0.5 s.
    figure_->runAction(eng::seq(
        eng::moveBy(0.5f, {160, 0}), eng::callFunc([this] { setSantaState(JollySantaType::Fail2); }),
        eng::spawn(eng::moveBy(0.8f, {0, -60}), eng::seq(eng::delay(0.5f), eng::fadeOut(0.3f))), eng::delay(0.2f),
        eng::callFunc([this] { setSantaState(JollySantaType::Start); }), eng::delay(0.5f),
        eng::callFunc(
            [this]
            {
                busy_ = false;
                // With no coins waiting and no new gift there is nothing to pay, and the tower is
                // simply reset. Otherwise the payout popup takes over and sees to the reset when
                // it closes.
                if (getPendingCoins() < 1 && getGiftCount() == getShownGiftCount())
                    resetTowerView();
                else
                    addPopupOnce(LayerJollySantaCongrats::kNameEntry, [] { return LayerJollySantaCongrats::create(); });
            })));
}

void LayerJollySantaEvent::showPlatform(int i)
{
    if (i >= 0 && i < kPlatforms)
        platforms_[size_t(i)]->setVisible(true);
}

void LayerJollySantaEvent::rollStepCoins()
{
    const int r = int(eng::random::next() % 100);
    // Rolls 86 to 99 pass, so about 14 landings in 100 give coins.
    if (r <= 85)
        return;
    playSound("twostoryOnto_rid_invoke");
    // The low two bits are both zero in one case of four: that gives 2000, the rest 1000.
    const int coins = (eng::random::next() & 3) == 0 ? 2000 : 1000;
    // The coins only wait here; payRun grants and clears them when the run ends.
    addPendingCoins(coins);
    playCsbEffect(figureHolder_, "shape/iterator/tall_pizza.csb", figure_->position() + eng::Vec2{0, 140}, 50, 0);
}

void LayerJollySantaEvent::startRun()
{
    playSound("twostoryOnto_hap_snapshot");
    busy_ = true;
    play(playTimeline_.get(), 0, 55);
    eng::ui::Button* playButton = buttons_[3];
    // Times from the tap: ticket label at 0.58 s, hint at 1.0 s, platforms at 4.08 s. busy_ clears
    // with the hint, but jump still refuses until runArmed_ is set with the platforms.
    playButton->runAction(eng::seq(eng::delay(0.5833333f),
                                   eng::callFunc(
                                       [this]
                                       {
                                           playSound("twostoryOnto_fin_mouthtomouth");
                                           updateView();
                                       }),
                                   eng::delay(0.41666666f),
                                   eng::callFunc(
                                       [this]
                                       {
                                           hintShown_ = true;
                                           play(hintTimeline_.get(), 1, 185);
                                           busy_ = false;
                                       }),
                                   eng::delay(3.0833333f),
                                   eng::callFunc(
                                       [this]
                                       {
                                           runArmed_ = true;
                                           tutorialTimer_ = 0;
                                           // resetTowerView hid the platforms above the figure, so
                                           // the first two are shown before type 0 sends them in.
                                           showPlatform(steps_ + 1);
                                           showPlatform(steps_ + 2);
                                           playRevokeAnimation(0);
                                       })));
}

// Type 0 sends the platforms in, 1 stops them, 2 pauses them and 3 lets them go on. Each call
// first hides the tutorial's tap targets.
void LayerJollySantaEvent::playRevokeAnimation(int type)
{
    for (eng::Node* target : tapTargets_)
        target->setVisible(false);
    switch (type)
    {
    case 0:
        // The platforms above the figure slide in from the left, 2 s each and started 1.5 s apart.
        // At step 5, platform 6 leaves at once, 7 after 1.5 s and 8 after 3 s, whether or not the
        // figure has landed in between.
        for (int i = steps_ + 1; i <= kSteps; ++i)
        {
            eng::Sprite* p = platforms_[size_t(i)];
            const float y = p->positionY();
            p->stopAllActions();
            p->setPositionX(-420 - margin());
            p->runAction(eng::seq(eng::delay(float(i - steps_ - 1) * 1.5f), eng::moveTo(2.0f, {0, y})));
        }
        break;
    case 1:
        // Stopping drops the slides, so type 3 cannot bring them back; a pause keeps them where
        // they are.
        for (eng::Sprite* p : platforms_)
            p->stopAllActions();
        break;
    case 2:
        for (eng::Sprite* p : platforms_)
            p->pause();
        break;
    case 3:
        for (eng::Sprite* p : platforms_)
            p->resume();
        break;
    default:
        break;
    }
}

void LayerJollySantaEvent::setSantaState(JollySantaType state)
{
    if (!figure_)
        return;
    // Land and Miss queue the looping "start" after their single animation. Jump and both fail
    // states do not, so the caller must set the next state.
    switch (state)
    {
    case JollySantaType::Start:
        figure_->setAnimation(0, "start", true);
        break;
    case JollySantaType::Jump:
        figure_->setAnimation(0, "jump", false);
        break;
    case JollySantaType::Land:
        figure_->setAnimation(0, "jump1", false);
        figure_->addAnimation(0, "start", true);
        break;
    case JollySantaType::Fail1:
        figure_->setAnimation(0, "fail1", false);
        break;
    case JollySantaType::Fail2:
        figure_->setAnimation(0, "fail2", false);
        break;
    case JollySantaType::Miss:
        figure_->setAnimation(0, "miss", false);
        figure_->addAnimation(0, "start", true);
        break;
    }
}

// --- views ---------------------------------------------------------------------------------------

void LayerJollySantaEvent::updateView()
{
    ticketText_->setText(std::to_string(getTickets()));
    // With all gifts reached the play button offers the restart, so its caption changes with it.
    LangText::setLangStringById(playCaption_, gifts_ >= kGifts ? 617 : 616);
}

void LayerJollySantaEvent::refreshBoard()
{
    // Draws the board from steps_, gifts_ and purchaseLevel_, so those must be reloaded first, as
    // reloadClimb does.
    updateView();
    seriesMarks_[0]->setVisible(purchaseLevel_ >= 1);
    seriesMarks_[1]->setVisible(purchaseLevel_ >= 2);
    purchaseBar_->setPercent(purchasePercent(purchaseLevel_));
    frame(stripTimeline_.get(), gifts_ > 0 ? 120 : 0);
    for (int n = 1; n <= kGifts; ++n)
    {
        const size_t k = size_t(n - 1);
        giftMarkers_[k]->setVisible(n == gifts_);
        // Frame 50 is the end of the animation onGiftShown plays for a new gift; frame 0 is the
        // gift not yet reached.
        frame(giftTimelines_[k].get(), n <= gifts_ ? 50 : 0);
        giftImages_[k]->setColor(n <= gifts_ ? kWhite : kGrey);
        countNodes_[k]->setVisible(n == gifts_);
    }
    stepBar_->setPercent(float(steps_) / float(kSteps) * 100.0f);
    noGift_->setVisible(gifts_ == 0);
    frame(playTimeline_.get(), 0);
    resetTowerView();
    // resetTowerView has just set both opacities to 0 and started a fade-in. A full redraw cancels
    // the fades, and without the two setOpacity calls the tower would stay invisible.
    column_->stopAllActions();
    figure_->stopAllActions();
    column_->setOpacity(255);
    figure_->setOpacity(255);
    // At 4 gifts the marker stays at the last gift's place.
    const int m = std::min(gifts_, kGifts - 1);
    for (int n = 0; n < kGifts; ++n)
        markerFrames_[size_t(n)]->setVisible(n == m);
    marker_->setPositionY(nodeSalutePosY[size_t(m)]);
    updateGiftIcons();
}

void LayerJollySantaEvent::resetTowerView()
{
    frame(playTimeline_.get(), 0);
    figure_->stopAllActions();
    figure_->setPosition(0, 0);
    setSantaState(JollySantaType::Start);
    for (int i = 0; i < kPlatforms; ++i)
    {
        eng::Sprite* p = platforms_[size_t(i)];
        p->stopAllActions();
        p->setVisible(false);
        p->setPosition(0, float(i) * kPlatformSpacing);
        // Platforms up to the current step stand in place; the ones above wait hidden beyond the
        // left edge until a run sends them in.
        if (i <= steps_)
            p->setVisible(true);
        else
            p->setPositionX(-420 - margin());
    }
    // Lowers the column so that the current platform ends at the base height: at step 3, platform
    // 3 sits three spacings up and the column three spacings down.
    column_->setPositionY(kColumnBaseY - float(steps_) * kPlatformSpacing);
    column_->setOpacity(0);
    figure_->setOpacity(0);
    column_->runAction(eng::fadeIn(0.6f));
    figure_->runAction(eng::fadeIn(0.6f));
}

void LayerJollySantaEvent::updateGiftIcons()
{
    for (int n = 0; n < kGifts; ++n)
        giftImages_[size_t(n)]->setColor(n < gifts_ ? kWhite : kGrey);
    // Two quick landings would otherwise leave two fills moving the bar at once.
    stepBar_->stopAllActions();
    stepBar_->runAction(eng::ui::fillTo(0.5f, float(steps_) / float(kSteps) * 100.0f));
}

void LayerJollySantaEvent::showGiftReached()
{
    playSound(gifts_ >= kGifts ? "twostoryOnto_sic_data_bound" : "twostoryOnto_sci_grade");
    play(markerTimeline_.get(), 0, 60);
    // Copied because the last callback comes 1.58 s later, when a reload may have changed gifts_.
    const int reached = gifts_;
    marker_->runAction(
        eng::seq(eng::delay(0.25f),
                 eng::callFunc(
                     [this] {
                         addParticle(marker_, "shape/iterator/lesson/acro_slowly.plist", {0.5f, 0.5f}, {0, 0}, 1.0f);
                     }),
                 eng::delay(0.41666666f),
                 eng::callFunc(
                     [this] {
                         playEffectNode(marker_, {0, -55}, "shape/iterator/tall_many_to_many.csb", 55);
                     }),
                 eng::delay(0.9166667f),
                 eng::callFunc(
                     [this, reached]
                     {
                         // The marker points at the next gift to win: after the first gift index 1
                         // is shown, which is "gift_2". After the fourth it stays on the last one.
                         const int m = std::min(reached, kGifts - 1);
                         for (int n = 0; n < kGifts; ++n)
                             markerFrames_[size_t(n)]->setVisible(n == m);
                         if (reached < kGifts)
                         {
                             marker_->setPositionY(nodeSalutePosY[size_t(m)]);
                             frame(markerTimeline_.get(), 0);
                         }
                     })));
}

void LayerJollySantaEvent::onGiftShown()
{
    playSound("twostoryOnto_top_away");
    // Read before markGiftsShown brings the shown count up to date; the loop needs the old value.
    const int shown = getShownGiftCount();
    // Plays each gift not shown so far: with one shown and three reached, gifts 2 and 3 unfold.
    for (int n = shown + 1; n <= gifts_ && shown <= 3; ++n)
        play(giftTimelines_[size_t(n - 1)].get(), 0, 50);
    markGiftsShown();
    resetTowerView();
    updateView();
    // The gift count is also the pack tier, 0 to 4; it is copied for the callbacks that run up to
    // 2.5 s later.
    const int tier = getGiftCount();
    runAction(eng::seq(eng::delay(0.9166667f),
                       eng::callFunc(
                           [this, tier]
                           {
                               play(stripTimeline_.get(), 0, 35);
                               for (int n = 1; n <= kGifts; ++n)
                                   giftMarkers_[size_t(n - 1)]->setVisible(n == tier);
                           }),
                       eng::delay(0.6666666f),
                       eng::callFunc(
                           [this] {
                               playEffectNode(this, {0, 0}, "shape/iterator/tall_cotton.csb", 50);
                           }),
                       eng::delay(0.9166667f),
                       eng::callFunc(
                           [this, tier]
                           {
                               // Leaves only the new tier's button; reloadClimb shows all of them
                               // again.
                               for (int t = 0; t < kTiers; ++t)
                                   buttons_[size_t(4 + t)]->setVisible(t == tier);
                               showShopPack(tier, true);
                           })));
}

void LayerJollySantaEvent::showShopPack(int tier, bool animated)
{
    // The tier indexes the reward tables and the scale list, so it is forced into range first.
    tier = std::clamp(tier, 0, kTiers - 1);
    previewOpen_ = true;
    eng::ui::LayoutRoot* preview = eng::ui::LayoutLoader::load(getTableString(kPreview));
    preview->setName("JollySantaPackPreview");
    root_->addChild(preview, 5);
    eng::ui::Timeline* tl = preview->runTimeline();
    static constexpr float kScale[kTiers] = {0.42f, 0.4f, 0.4f, 0.4f, 0.38f};
    for (int row = 0; row < kTiers; ++row)
    {
        eng::Node* r = eng::ui::child<eng::Node>(preview, "row_" + std::to_string(row));
        r->setVisible(row == tier);
        if (row != tier)
            continue;
        // A pack holds three items more than its tier number: three in tier 0, seven in tier 4.
        for (int j = 0; j < tier + 3; ++j)
        {
            eng::Node* cell = eng::ui::child<eng::Node>(r, "cell_" + std::to_string(j));
            if (eng::Node* icon =
                    GameItemStore::getNode(shopRewardItems[tier][j], shopRewardItemsCount[tier][j], 5, true))
            {
                icon->setScale(kScale[tier]);
                if (eng::Node* text = icon->seekByName("Text"))
                    text->setScale(1.1f);
                cell->addChild(icon);
            }
        }
    }
    if (animated)
    {
        playSound("twostoryOnto_tho_binary");
        tl->play(0, 100, false);
        // 1.667 s is the length of the 100 frames. Until then previewOpen_ keeps further pack taps
        // from stacking previews.
        preview->runAction(eng::seq(eng::delay(1.6666666f),
                                    eng::callFunc(
                                        [this]
                                        {
                                            playSound("twostoryOnto_hai_windows");
                                            previewOpen_ = false;
                                        }),
                                    eng::removeSelf()));
    }
    else
    {
        tl->play(0, 15, false);
        preview->runAction(eng::seq(eng::delay(1.0f), eng::callFunc([this] { previewOpen_ = false; })));
    }
}

void LayerJollySantaEvent::showShopInfo()
{
    // Held for the 100 frames the text is up, so repeated taps do not add a second one.
    infoOpen_ = true;
    eng::ui::LayoutRoot* info = eng::ui::LayoutLoader::load(getTableString(kInfo));
    info->setName("JollySantaShopInfo");
    root_->addChild(info, 5);
    LangText::setLangString(eng::ui::child<eng::ui::Text>(info, "txDes"), LangText::getString(kTextFile, 7));
    info->runTimeline()->play(0, 100, false);
    info->runAction(eng::seq(eng::delay(1.6666666f), eng::callFunc([this] { infoOpen_ = false; }), eng::removeSelf()));
}

void LayerJollySantaEvent::playEffectNode(eng::Node* parent, eng::Vec2 position, const char* layout, int frames)
{
    if (!parent)
        return;
    eng::ui::LayoutRoot* effect = eng::ui::LayoutLoader::load(layout);
    effect->setPosition(position);
    parent->addChild(effect);
    effect->runTimeline()->play(0, frames, true);
    // The timeline loops, but the node is removed after one pass: 55 frames last 0.917 s.
    effect->runAction(eng::seq(eng::delay(float(frames) / 60.0f), eng::removeSelf()));
    // Not every effect layout needs this node; where it exists, its title gets the event's name
    // text.
    if (eng::Node* node = eng::ui::findAs<eng::Node>(effect, "Node"))
    {
        showTitlePair(node, 110, 111, LangText::getString(kTextFile, 0));
    }
}

// --- the shop's lock and series ------------------------------------------------------------------

void LayerJollySantaEvent::startDoorLock()
{
    purchaseBar_->setPercent(0);
    play(timeline_.get(), 60, 80);
    play(seriesTimeline_.get(), 60, 80);
    play(lockTimeline_.get(), 0, 25);
    endDoorTime = -1;
    lockShown_ = true;
    // Never shows a negative time, even if the end has already passed.
    lockText_->setText(formatTime(std::max(doorSecondsLeft(), 0)));
    // The name matters: onDoorTick stops the timer by it.
    schedule([this](float) { onDoorTick(); }, 1.0f, "door_tick");
    lockPanel_->stopAllActions();
    lockPanel_->runAction(
        eng::seq(eng::delay(0.5f), eng::show(), eng::scaleTo(0.1333333f, 1.1f), eng::scaleTo(0.0833333f, 1.0f)));
    eng::ui::Button* buy = buttons_[2];
    buy->stopAllActions();
    // Ends hidden at a scale of 0.1, the size from which endDoorLock grows the button back.
    buy->runAction(
        eng::seq(eng::delay(0.0333333f), eng::scaleTo(0.0833333f, 1.1f), eng::scaleTo(0.1333333f, 0.1f), eng::hide()));
    buttons_[9]->setVisible(false);
    shopNode_->setVisible(false);
}

void LayerJollySantaEvent::onDoorTick()
{
    const int left = doorSecondsLeft();
    // Zero still counts as locked, so the clock shows its last value for a tick before the shop
    // opens.
    if (left < 0)
    {
        endDoorLock();
        lockShown_ = false;
        unschedule("door_tick");
        return;
    }
    lockText_->setText(formatTime(left));
}

void LayerJollySantaEvent::endDoorLock()
{
    // Clears the stored end first, so the lock is over even if the board closes during the
    // animations.
    writeDoorEnd(0);
    buttons_[9]->setVisible(true);
    shopNode_->setVisible(true);
    play(timeline_.get(), 90, 110);
    play(seriesTimeline_.get(), 90, 110);
    play(lockTimeline_.get(), 40, 55);
    lockPanel_->stopAllActions();
    lockPanel_->runAction(eng::seq(eng::delay(1.0f / 60.0f), eng::scaleTo(0.1333333f, 1.1f),
                                   eng::scaleTo(0.0833333f, 0.1f), eng::hide()));
    eng::ui::Button* buy = buttons_[2];
    buy->stopAllActions();
    buy->runAction(
        eng::seq(eng::delay(0.1666667f), eng::show(), eng::scaleTo(0.1333333f, 1.1f), eng::scaleTo(0.0833333f, 1.0f)));
}

void LayerJollySantaEvent::advancePurchaseBar(const PackClaim& claim)
{
    // A claim that does not count towards the series leaves the bar and the run alone.
    if (!claim.counted)
        return;
    frame(seriesTimeline_.get(), 0);
    purchaseLevel_ = claim.level;
    // Done at once and not with the bonus callback 1.1 s later, because a landing in between would
    // write old steps into the tower that the claim has reset.
    if (claim.bonus)
        haltRun();
    purchaseBar_->stopAllActions();
    purchaseBar_->runAction(
        eng::seq(eng::ui::fillTo(0.6f, float(purchaseLevel_) / float(kSeriesLength) * 100.0f),
                 eng::callFunc(
                     [this]
                     {
                         seriesMarks_[0]->setVisible(purchaseLevel_ >= 1);
                         seriesMarks_[1]->setVisible(purchaseLevel_ >= 2);
                     }),
                 eng::delay(0.5f),
                 eng::callFunc(
                     [this, claim]
                     {
                         if (!claim.bonus)
                             return;
                         // The next series starts from an empty bar.
                         purchaseLevel_ = 0;
                         eng::Node* host = parent() ? parent() : this;
                         // addPopupOnce would refuse a second popup of this name. The lock and the
                         // reload normally come from the bonus popup, so they would never happen
                         // and busy_ would stay set after haltRun.
                         if (host->childByName(getTableString(LayerJollySantaCongrats::kNameEntry)))
                         {
                             // A payout popup is up: the bonus shows on the board alone.
                             startDoorLock();
                             reloadClimb();
                             return;
                         }
                         // Raised just around the creation, because LayerJollySantaCongrats::init
                         // reads it. Left on, it would make the next run's payout pass for a bonus
                         // and pay nothing.
                         checkLevelReward = true;
                         addPopupOnce(LayerJollySantaCongrats::kNameEntry,
                                      [&claim] { return LayerJollySantaCongrats::createBonus(claim.bonusCoins); });
                         checkLevelReward = false;
                     })));
}

void LayerJollySantaEvent::haltRun()
{
    // The store holds a fresh tower now: no landing or miss of this run may write into it.
    runArmed_ = false;
    rising_ = false;
    // Stays set until reloadClimb clears it.
    busy_ = true;
    playRevokeAnimation(1);
    // Also drops the callbacks waiting in the sequences of land and miss, which could still open a
    // payout popup or clear busy_.
    figure_->stopAllActions();
    column_->stopAllActions();
    // A miss may have been cut off in the middle of its fade.
    figure_->setOpacity(255);
}

void LayerJollySantaEvent::restartClimb()
{
    // The stored climb is reset first, since reloadClimb reads the members back from it.
    resetClimb();
    reloadClimb();
}

void LayerJollySantaEvent::reloadClimb()
{
    // Clears the flags whichever way the run ended, including the busy_ left by haltRun, so the
    // play button works again.
    runArmed_ = false;
    rising_ = false;
    busy_ = false;
    hintShown_ = false;
    checkLevelReward = false;
    tutorialTimer_ = 0;
    steps_ = getSteps();
    gifts_ = getGiftCount();
    purchaseLevel_ = getSeries() - 1;
    for (int t = 0; t < kTiers; ++t)
        buttons_[size_t(4 + t)]->setVisible(true);
    // Comes last, as it draws from the members just read.
    refreshBoard();
}
