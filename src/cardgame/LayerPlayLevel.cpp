/*
 * Builds the popup from which a level is started: it wires the buttons, fills in the booster row
 * and refreshes itself once a second. The play buttons check lives and then go to startLevel,
 * which either swaps in a new level scene or, inside a running level, asks for a restart by
 * notification. A watched video takes a longer path: playVideoBoosterReward spins through
 * pictures, draws a booster and then calls the same startLevel. The static isSelect and
 * videoFinalBooster hold the choices beyond the popup's own life, so init resets both. The flags
 * closing_ and starting_ keep a second tap from closing or starting twice.
 */
#include "src/cardgame/LayerPlayLevel.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "src/core/PopupLayout.h"
#include "src/core/RewardPopupSupport.h"
#include "src/cardgame/LevelData.h"
#include "src/cardgame/SceneGameDirect.h"
#include "src/core/MapScene.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/LayerHouseAd.h"
#include "src/core/LayerLivesRefill.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/LivesManager.h"
#include "src/cardgame/NodeBoosterButton.h"
#include "src/core/RewardedVideo.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"

#include <string>

// One flag per start booster, indexed by the item's offset from StartBooster1. Being static, it
// keeps its values after the popup is gone until the next init clears them.
std::array<bool, LayerPlayLevel::kBoosterCount> LayerPlayLevel::isSelect{};
// Holds the item number of the booster drawn after a video, not an index; -1 means none was drawn
// for this popup.
int LayerPlayLevel::videoFinalBooster = -1;

namespace
{
void (*closedStep)() = nullptr;
} // namespace

// There is a single slot: a later registration replaces the earlier one, and null turns the step
// off. It runs only when the popup is closed, not when a level is started from it.
void LayerPlayLevel::registerClosedStep(void (*step)())
{
    closedStep = step;
}

namespace
{

// String-table entries of the popup's widgets.
constexpr int kBackground = 6;
constexpr int kPanelOuter = 41;
constexpr int kPanel = 7;
constexpr int kCloseButton = 50;
constexpr int kCaptionHolder = 90;
constexpr int kPlayButton = 196;
// Looked up twice, once in the panel and once in the video panel, which has a play button of its
// own.
constexpr int kCaption = 198;
constexpr int kPictureInner = 710;
constexpr int kParticleAnchor = 123;
constexpr int kVideoPanelText = 1038;
constexpr int kTimeHolder = 2897;
constexpr int kPictureHolder = 3222;
constexpr int kMarkerA = 3806;
constexpr int kMarkerB = 3807;
constexpr int kMarkerC = 3808;
constexpr int kVideoPanel = 3811;
constexpr int kVideoButton = 3813;
constexpr int kBoosterRow = 3819;
constexpr int kUnlimitedBox = 3820;
constexpr int kUnlimitedIcons = 3821;
// This entry and kUnlimitedIcon are name prefixes: the code appends the booster's index plus one,
// so the numbering in the layout starts at 1.
constexpr int kBoosterPlace = 3823;
constexpr int kUnlimitedIcon = 3825;
// Unlike its neighbours, this entry gives the layout to load for the reward, not the name of a
// widget in the popup.
constexpr int kVideoLayout = 3826;

constexpr int kVideoMinLevel = 21;
constexpr const char* kTickKey = "play_level_tick";

// Themes 1 to 6 pick entries 0 to 5; any other value, 0 included, falls back to the default
// layout, so the array is never read out of range.
const char* layoutFile(int theme)
{
    static constexpr const char* kFiles[6] = {"macro/plus_clipboard.csb",    "festival/moth_stir.csb",
                                              "spirit/moth_australia.csb",   "break/spli_american.csb",
                                              "rough/each_asynchronous.csb", "careless/each_debugger.csb"};
    return theme >= 1 && theme <= 6 ? kFiles[theme - 1] : "twostoryOnto_comp_church.csb";
}

// The number is appended to the name's closing 10, so n = 1 gives booster_item_101.png. Callers
// pass an index plus one, never a bare index.
std::string pictureFrame(int n)
{
    return "device/flood/booster_item_10" + std::to_string(n) + ".png";
}

} // namespace

LayerPlayLevel* LayerPlayLevel::create(bool inLevel)
{
    return eng::makeObject<LayerPlayLevel>(inLevel);
}

// All three conditions must hold, and the ad level must lie strictly below the current one. With a
// ready video, level 21 gets the offer when firstAdLevel is 20 but not when it is 21; level 20
// never gets it.
bool LayerPlayLevel::videoOfferShown(int level, int firstAdLevel, bool videoReady)
{
    return level >= kVideoMinLevel && firstAdLevel < level && videoReady;
}

bool LayerPlayLevel::init(bool inLevel)
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    inLevel_ = inLevel;
    level_ = LevelData::level();
    LevelData::loadLevel(level_);

    playSound("twostoryOnto_pla_unknown");
    root_ = eng::ui::LayoutLoader::load(layoutFile(GameConfig::ui_theme));
    root_->setName(kRootName); // so that host scripts and tests reach the buttons by path
    addChild(root_);
    root_->setPositionX(root_->positionX() + float(UiTheme::layoutOffsetX()));
    addTouchDim(root_, child<eng::Node>(root_, getTableString(kBackground)), 170);
    timeline_ = root_->runTimeline();
    timeline_->play(0, 20, false);

    eng::Node* panel = child<eng::Node>(child<eng::Node>(root_, getTableString(kPanelOuter)), getTableString(kPanel));
    // The three markers share one place in the setup: only the middle entry, kMarkerB, stays
    // visible.
    for (int entry : {kMarkerA, kMarkerB, kMarkerC})
        if (eng::Node* marker = child<eng::Node>(panel, getTableString(entry)))
            marker->setVisible(entry == kMarkerB);
    const auto handler = [this](eng::ui::Widget* widget, eng::ui::TouchEvent event) { onButton(widget, event); };
    close_ = child<eng::ui::Button>(panel, getTableString(kCloseButton));
    if (close_ != nullptr)
    {
        // The tags are what onButton switches on: 0 closes, 1 plays, 2 asks for the video. Both
        // play buttons carry 1, so they behave the same.
        close_->setTag(0);
        close_->setTouchCallback(handler);
        UiTheme::applyButtonVisualAndHitScale(close_, 1.2f);
    }
    play_ = child<eng::ui::Button>(panel, getTableString(kPlayButton));
    videoPanel_ = child<eng::Node>(panel, getTableString(kVideoPanel));
    videoPlay_ = child<eng::ui::Button>(videoPanel_, getTableString(kPlayButton));
    video_ = child<eng::ui::Button>(videoPanel_, getTableString(kVideoButton));
    videoPicture_ =
        child<eng::ui::Image>(child<eng::Node>(video_, getTableString(kPictureHolder)), getTableString(kPictureInner));
    for (eng::ui::Button* button : {play_, videoPlay_})
        if (button != nullptr)
        {
            button->setTag(1);
            button->setTouchCallback(handler);
        }
    if (video_ != nullptr)
    {
        video_->setTag(2);
        video_->setTouchCallback(handler);
    }

    // Decided once, while the popup is built; the one-second tick does not look at it again.
    // Exactly one of the video panel and the plain play button is shown, and
    // playVideoBoosterReward later swaps them back.
    const bool offer = videoOfferShown(level_, getRemoteValue(kRemoteFirstAdLevel), RewardedVideo::isReady);
    if (videoPanel_ != nullptr)
        videoPanel_->setVisible(offer);
    if (play_ != nullptr)
        play_->setVisible(!offer);

    LangText::setLangStringById(child<eng::ui::Text>(videoPanel_, getTableString(kVideoPanelText)), 43);
    LangText::setLangString(child<eng::ui::Text>(child<eng::Node>(panel, getTableString(kCaptionHolder)), "Text"),
                            LangText::getStringById(38) + " " + std::to_string(level_));
    for (eng::ui::Button* button : {play_, videoPlay_, video_})
        if (button != nullptr)
            LangText::setLangStringById(button->title(), 39);
    LangText::setLangStringById(child<eng::ui::Text>(panel, getTableString(kCaption)), 40);

    eng::Node* row = child<eng::Node>(panel, getTableString(kBoosterRow));
    // Stays true only if each booster is either in stock or running on unlimited time. One booster
    // with a count of 0 and no unlimited time is enough to make it false.
    bool allAvailable = true;
    for (int k = 0; k < kBoosterCount; ++k)
    {
        // Must be cleared before the updateView call below, which selects the boosters on
        // unlimited time again.
        isSelect[size_t(k)] = false;
        const GameItem booster = toGameItem(k + toInt(GameItem::StartBooster1));
        NodeBoosterButton* button = NodeBoosterButton::create(booster);
        boosters_[size_t(k)] = button;
        if (button != nullptr)
            button->setNodes(child<eng::Node>(row, getTableString(kBoosterPlace) + std::to_string(k + 1)), this);
        if (GameItemStore::getCount(booster) <= 0 && !GameItemStore::isUnlimitedActive(booster))
            allAvailable = false;
    }
    // Below level 9 the button is raised by 15 whatever the stock; from level 9 on, only when
    // allAvailable held for the whole row.
    if ((level_ < 9 || allAvailable) && play_ != nullptr)
        play_->setPositionY(play_->positionY() + 15.0f);

    unlimitedBox_ = child<eng::Node>(root_, getTableString(kUnlimitedBox));
    if (unlimitedBox_ != nullptr)
        unlimitedBox_->setVisible(false);
    eng::Node* icons = child<eng::Node>(unlimitedBox_, getTableString(kUnlimitedIcons));
    for (int k = 0; k < kBoosterCount; ++k)
        unlimitedIcons_[size_t(k)] = child<eng::Node>(icons, getTableString(kUnlimitedIcon) + std::to_string(k + 1));
    unlimitedTime_ = child<eng::ui::Text>(child<eng::Node>(icons, getTableString(kTimeHolder)), "Text");

    // The one-time booster tutorial of a booster unlocking on this level, on the map's overlay
    // (setGuideLayer); a popup opened inside a level has no overlay and shows no tutorial.
    runAfterDelay(
        this, [this] { showBoosterGuide(); }, 0.33f);

    pictureIndex_ = 0;
    videoFinalBooster = -1;
    updateView();

    eng::Notifications::instance().addObserver(this, RewardedVideo::kWatchedNotification,
                                               [this]
                                               {
                                                   // The notification does not say which offer was
                                                   // watched, so the type is compared; videos requested
                                                   // for other purposes are ignored here.
                                                   if (RewardedVideo::type == kVideoBooster)
                                                       playVideoBoosterReward();
                                               });
    schedule(
        [this](float)
        {
            ++pictureIndex_;
            updateView();
        },
        1.0f, kTickKey);

    if (LayerStoreCoins::isShowOurBigAd)
    {
        // Cleared before the ad is shown, so one request leads to one ad and the next popup starts
        // without it.
        LayerStoreCoins::isShowOurBigAd = false;
        LayerHouseAd::showAd(this);
    }
    return true;
}

// Both the observer and the guide's tap callback capture this popup, so they have to be dropped
// with it. The guide is touched only while it is still the current instance, since the stored
// pointer may outlive the overlay.
LayerPlayLevel::~LayerPlayLevel()
{
    eng::Notifications::instance().removeAllObservers(this);
    if (guide_ != nullptr && TutorialGuideLayer::instance == guide_)
        guide_->setBoosterTap({});
}

// Has to be called before the delayed showBoosterGuide fires, about a third of a second after
// init, or no tutorial appears. Null only forgets the overlay.
void LayerPlayLevel::setGuideLayer(TutorialGuideLayer* guide)
{
    guide_ = guide;
    if (guide_ == nullptr)
        return;
    // The overlay's guided tap on a booster reaches that booster's button.
    guide_->setBoosterTap(
        [this](GameItem booster)
        {
            const int k = toInt(booster) - toInt(GameItem::StartBooster1);
            NodeBoosterButton* button = boosterButton(k);
            // The tap is handed on as a finished touch, so a guided tap takes the same path as a
            // tap on the button itself.
            if (button != nullptr && button->button() != nullptr)
                button->onTap(button->button(), eng::ui::TouchEvent::Ended);
        });
}

void LayerPlayLevel::showBoosterGuide()
{
    if (guide_ == nullptr || TutorialGuideLayer::instance != guide_)
        return;
    for (int k = 0; k < kBoosterCount; ++k)
    {
        const GameItem booster = toGameItem(k + toInt(GameItem::StartBooster1));
        NodeBoosterButton* button = boosters_[size_t(k)];
        if (button == nullptr || button->button() == nullptr || GameItemStore::getUnlockLevel(booster) != level_)
            continue;
        // Measured here and not in init, in world coordinates, because the overlay is not part of
        // this popup's layout.
        const eng::Rect box = button->button()->worldBoundingBox();
        guide_->tryShowBoosterGuide({box.midX(), box.midY()}, booster,
                                    [booster](eng::Node* look, eng::Node* owner)
                                    { NodeBoosterButton::addGuideCopy(booster, look, owner); });
    }
}

void LayerPlayLevel::showPicture(int n)
{
    if (auto* image = dynamic_cast<eng::ui::Image*>(videoPicture_))
        image->loadTexture(pictureFrame(n));
}

// Runs from init and then every second, so the countdown stays current and the box disappears once
// no unlimited time is left. The picture wraps round: index 0 shows picture 1, and index
// kBoosterCount shows picture 1 again.
void LayerPlayLevel::updateView()
{
    showPicture(pictureIndex_ % kBoosterCount + 1);
    for (NodeBoosterButton* button : boosters_)
        if (button != nullptr)
            button->updateView();
    int shown = -1;
    for (int k = 0; k < kBoosterCount; ++k)
    {
        const GameItem booster = toGameItem(k + toInt(GameItem::StartBooster1));
        if (!GameItemStore::isUnlocked(booster) || !GameItemStore::isUnlimitedActive(booster))
            continue;
        // Each unlocked booster on unlimited time is selected, but shown keeps just the last one.
        // If indexes 0 and 1 are both active, both are selected while the box shows the icon and
        // time of index 1. Nothing here clears a selection.
        isSelect[size_t(k)] = true;
        shown = k;
    }
    if (unlimitedBox_ != nullptr)
        unlimitedBox_->setVisible(shown >= 0);
    if (shown < 0)
        return;
    for (int k = 0; k < kBoosterCount; ++k)
        if (unlimitedIcons_[size_t(k)] != nullptr)
            unlimitedIcons_[size_t(k)]->setVisible(k == shown);
    if (unlimitedTime_ != nullptr)
        unlimitedTime_->setText(formatTimeShort(
            GameItemStore::getUnlimitedBoosterTimeLeft(toGameItem(shown + toInt(GameItem::StartBooster1)))));
}

bool LayerPlayLevel::hasLives() const
{
    return LivesManager::hasUnlimitedLives() || LivesManager::getLives() > 0;
}

// The refill is added to the popup's parent, so it does not depend on the popup staying open. The
// name check keeps repeated taps from stacking a second one; without a parent nothing happens.
void LayerPlayLevel::openLivesRefill()
{
    eng::Node* owner = parent();
    if (owner == nullptr || owner->childByName(kLivesRefillName) != nullptr)
        return;
    if (LayerLivesRefill* refill = LayerLivesRefill::create())
        owner->addChild(refill, 0, kLivesRefillName);
}

void LayerPlayLevel::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    using eng::ui::TouchEvent;
    if (widget == nullptr)
        return;
    // Comes before the guard so that the button still reacts to every touch phase, even when the
    // tap itself will be ignored.
    pressFeedback(widget, event);
    // Nothing more once the popup is closing or the level is starting.
    if (event != TouchEvent::Ended || closing_ || starting_)
        return;
    switch (widget->tag())
    {
    case 0:
        close();
        return;
    case 1:
        playSound("twostoryOnto_htt_zoo");
        if (!hasLives())
        {
            openLivesRefill();
            return;
        }
        for (eng::ui::Button* button : {play_, videoPlay_})
            if (button != nullptr)
                button->setEnabled(false);
        startLevel();
        return;
    case 2:
        // Lives are checked before the video is requested, because the reward ends in startLevel,
        // which does not check them.
        if (!hasLives())
        {
            openLivesRefill();
            return;
        }
        playSound("twostoryOnto_htt_zoo");
        RewardedVideo::request(kVideoBooster);
        return;
    default:
        return;
    }
}

void LayerPlayLevel::close()
{
    // Set first, so taps during the closing animation are ignored by onButton.
    closing_ = true;
    timeline_->play(80, 100, false);
    playSound("twostoryOnto_thi_tall");
    // Copied so that the delayed callback needs nothing from the popup. The callback runs before
    // removeSelf: first the registered step, then, inside a level, the notification that leaves
    // it.
    const bool inLevel = inLevel_;
    runAction(eng::seq(eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [inLevel]
                           {
                               if (closedStep != nullptr)
                                   closedStep();
                               if (inLevel)
                               {
                                   // Written before the post, so that whoever handles the
                                   // notification already finds the new value.
                                   MapScene::fromType = EnterLevelFromType::LevelLeft;
                                   eng::Notifications::instance().post("go_to_level");
                               }
                           }),
                       eng::removeSelf()));
}

void LayerPlayLevel::startLevel()
{
    // Needed besides the check in onButton, because the reward sequence calls this method
    // directly.
    if (starting_)
        return;
    starting_ = true;
    if (!inLevel_)
    {
        SceneGameDirect* scene = SceneGameDirect::createScene();
        if (scene == nullptr)
        {
            ENG_LOGW("level start: the level scene of level %d could not be built", level_);
            // Undoes what the tap had locked, flag and buttons alike, so the player can try again
            // after a failed build.
            starting_ = false;
            for (eng::ui::Button* button : {play_, videoPlay_})
                if (button != nullptr)
                    button->setEnabled(true);
            return;
        }
        eng::Stage::instance().replaceScene(scene, 0.6f);
        return;
    }
    closing_ = true;
    timeline_->play(80, 100, false);
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
    // Posted at once, without waiting for the third of a second in which the popup plays its
    // closing frames and removes itself.
    eng::Notifications::instance().post("restart_game");
}

void LayerPlayLevel::playVideoBoosterReward()
{
    using eng::ui::child;
    if (videoPanel_ != nullptr)
        videoPanel_->setVisible(false);
    if (play_ != nullptr)
        play_->setVisible(true);
    playSound("twostoryOnto_dtd_signal");

    eng::ui::LayoutRoot* layer = eng::ui::LayoutLoader::load(getTableString(kVideoLayout));
    addChild(layer, 1, kVideoLayerName);
    layer->setPositionX(layer->positionX() + float(UiTheme::layoutOffsetX()));
    // Over the start popup: its buttons under the video offer get nothing.
    addTouchDim(layer, child<eng::Node>(layer, getTableString(kBackground)), 170, 1.2f, DimOver::ItsLayout);
    eng::Ptr<eng::ui::Timeline> timeline = layer->runTimeline();
    timeline->play(0, 176, false);
    eng::Node* inner = child<eng::Node>(child<eng::Node>(layer, getTableString(kPanelOuter)), getTableString(kPanel));
    auto* picture = child<eng::ui::Image>(inner, getTableString(kPictureInner));
    eng::Node* anchor =
        child<eng::Node>(child<eng::Node>(layer, getTableString(kPanelOuter)), getTableString(kParticleAnchor));
    const auto showOn = [picture](int n)
    {
        if (picture != nullptr)
            picture->loadTexture(pictureFrame(n));
    };

    // A node of its own carries the sequence and the spin, so both end with its removeSelf. As a
    // child of the popup it also goes when the popup goes, which matters because its callbacks
    // capture this.
    eng::Node* timer = eng::Node::create();
    addChild(timer);
    timer->runAction(eng::seq(eng::delay(1.0f / 6.0f),
                              eng::callFunc(
                                  [this, timer, showOn]
                                  {
                                      timer->schedule(
                                          [this, showOn](float)
                                          {
                                              // The popup's one-second tick advances the same
                                              // index, so a picture may be skipped during the
                                              // spin; the result does not depend on it.
                                              ++pictureIndex_;
                                              showOn(pictureIndex_ % kBoosterCount + 1);
                                          },
                                          0.1f, "spin");
                                  }),
                              eng::delay(2.1333f),
                              eng::callFunc(
                                  [this, timer, showOn]
                                  {
                                      // The spin has to stop before the drawn picture is set, or
                                      // its next step, a tenth of a second later, would replace
                                      // it.
                                      timer->unschedule("spin");
                                      const int r = eng::random::range(0, kBoosterCount - 1);
                                      pictureIndex_ = r;
                                      // One draw feeds both values: r = 0 stores StartBooster1
                                      // itself and shows picture 1. It is stored before startLevel
                                      // runs, so the choice is in place when the level is built or
                                      // restarted.
                                      videoFinalBooster = r + toInt(GameItem::StartBooster1);
                                      showOn(r + 1);
                                  }),
                              eng::delay(0.21667f),
                              eng::callFunc(
                                  [anchor]
                                  {
                                      if (anchor == nullptr)
                                          return;
                                      if (eng::Particles* particle =
                                              addParticle(anchor, "unique/midd_collapse.plist", {0.5f, 0.5f}, {}, 1.0f))
                                          particle->setLocalZ(100);
                                  }),
                              eng::delay(1.2f), eng::callFunc([this] { startLevel(); }), eng::removeSelf()));
    (void)timeline;
}
