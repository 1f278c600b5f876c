/*
 * Draws three rewards into static arrays, shows them as cards and lets the player ask for the
 * video that pays them. The arrays are the hand-over to the reward popup, which copies them when
 * it is set up, so a redraw has to come after that. Once the popup is open, a one-second schedule
 * keeps the counter, marks, buttons and countdown in step with the watches left and with
 * RewardedVideo::isReady. Taps are told apart by button tag and ignored once closing has begun.
 */
#include "src/core/LayerFreeCoins.h"

#include "src/core/PlayerLevel.h"
#include "src/core/FreeCoinsWatches.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LayerFreeCoinsReward.h"
#include "src/core/LayerMessageBox.h"
#include "src/core/PopupLayout.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/RewardedVideo.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

// Static, so the draw outlives the popup: a video reported after it has closed still pays the last
// cards. Until refreshReward has run once, a reported video would pay these three 1000-coin cards.
std::array<GameItem, LayerFreeCoins::kCards> LayerFreeCoins::items = {GameItem::Coins, GameItem::Coins,
                                                                      GameItem::Coins};
std::array<int, LayerFreeCoins::kCards> LayerFreeCoins::counts = {1000, 1000, 1000};

namespace
{

// String-table entries of the popup.
constexpr int kLayout = 3346;
constexpr int kCloseButton = 50;
constexpr int kWatchButton = 3352;
constexpr int kCardArea = 114;
constexpr int kDrawAgain = 829;
constexpr int kMarkPrefix = 258;
constexpr int kUsedText = 117;
constexpr int kCardHolder = 3174;
constexpr int kCardPrefix = 3358;
constexpr int kBurstGroup = 719;
constexpr int kBurstHolder = 3360;
constexpr int kSpinner = 3364;
constexpr int kWaiting = 3361;
constexpr int kCountdown = 679;
constexpr int kBurstLayout = 954;
constexpr int kBoardText = 171;
constexpr int kTitleText = 89;
constexpr int kTitleImage = 90;

// The booster a card shows, by the draw mod 3.
constexpr GameItem kBoosters[] = {GameItem::StartBooster1, GameItem::StartBooster2, GameItem::Undo};

constexpr UiTheme::ByTheme kMessageLayouts = {
    "twostoryOnto_comp_manifest.csb",
    "macro/plus_clique.csb",
    "festival/moth_adverb.csb",
    "spirit/moth_old.csb",
    "break/spli_file.csb",
    "rough/spli_imagine.csb",
    "careless/each_macro.csb",
};

const char* messageLayout(int theme)
{
    return UiTheme::layoutForTheme(kMessageLayouts, theme);
}

} // namespace

bool LayerFreeCoins::shouldShow()
{
    // Strictly greater: level 30 gives false, and 31 is the first level to give true.
    return PlayerLevel::level() > 30;
}

void LayerFreeCoins::checkRenewWatches()
{
    FreeCoinsWatches::checkRenew(getGameTime());
}

void LayerFreeCoins::onVideoWatched(eng::Node* scene)
{
    if (!scene)
        return;
    // The order matters. The reward popup copies items and counts and spends the watch in its
    // init, while refreshReward below overwrites both arrays and asks how many watches are left.
    // If the redraw came first, the player would be paid cards that were not the ones on show.
    if (LayerFreeCoinsReward* reward = LayerFreeCoinsReward::create())
        scene->addChild(reward, 1, LayerFreeCoinsReward::kName);
    // The cast gives null when no free-coins popup is open. The 1.5 seconds equal the pause before
    // the reward popup's flight, and the same value selects the resting branch at the end of
    // refreshReward.
    if (auto* popup = dynamic_cast<LayerFreeCoins*>(scene->childByName(getTableString(kNameEntry))))
        popup->refreshReward(1.5f);
}

LayerFreeCoins* LayerFreeCoins::create()
{
    return eng::makeObject<LayerFreeCoins>();
}

bool LayerFreeCoins::init()
{
    if (!Node::init())
        return false;
    playSound("twostoryOnto_cra_equality");
    root_ = openCentredLayout(this, getTableString(kLayout), timeline_, 0, 20);

    using eng::ui::child;
    eng::Node* panel = popupPanel(root_);
    close_ = child<eng::ui::Button>(panel, getTableString(kCloseButton));
    watch_ = child<eng::ui::Button>(panel, getTableString(kWatchButton));
    watchLabel_ = watch_ ? child<eng::ui::Text>(watch_, "Text") : nullptr;
    eng::Node* area = child<eng::Node>(panel, getTableString(kCardArea));
    drawAgain_ = child<eng::ui::Button>(area, getTableString(kDrawAgain));
    for (int k = 0; k < 4; ++k)
        marks_[size_t(k)] = child<eng::Node>(area, getTableString(kMarkPrefix) + std::to_string(k));
    used_ = child<eng::ui::Text>(area, getTableString(kUsedText));
    eng::Node* holder = child<eng::Node>(area, getTableString(kCardHolder));
    for (int k = 0; k < kCards; ++k)
        cards_[size_t(k)] = child<eng::Node>(holder, getTableString(kCardPrefix) + std::to_string(k));
    eng::Node* burstGroup = child<eng::Node>(area, getTableString(kBurstGroup));
    burstHolder_ = child<eng::Node>(burstGroup, getTableString(kBurstHolder));
    eng::Node* spinner = child<eng::Node>(burstGroup, getTableString(kSpinner));
    waiting_ = child<eng::Node>(area, getTableString(kWaiting));
    countdown_ = child<eng::ui::Text>(waiting_, getTableString(kCountdown));

    bindPopupButtons({{close_, kTagClose}, {watch_, kTagWatch}, {drawAgain_, kTagDrawAgain}},
                     [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
    UiTheme::updateButtonCloseTheme(close_);
    UiTheme::updateButton85Theme(watch_);
    LangText::setLangStringById(watchLabel_, 23);

    for (eng::Node* card : cards_)
        if (card)
        {
            card->runAction(eng::repeatForever(
                eng::seq(eng::rotateBy(1.0f, 2.0f), eng::rotateBy(2.0f, -4.0f), eng::rotateBy(1.0f, 2.0f))));
            // Both loops end where they began (2 - 4 + 2), so a card never drifts away. The bob
            // takes 3.6 seconds and the sway 4, so the two line up again only every 36 seconds.
            card->runAction(eng::repeatForever(
                eng::seq(eng::moveBy(0.8f, {0, 2}), eng::moveBy(2.0f, {0, -4}), eng::moveBy(0.8f, {0, 2}))));
        }
    if (spinner)
        spinner->runAction(eng::repeatForever(eng::rotateBy(1.0f, 90.0f)));

    eng::ui::Text* board = child<eng::ui::Text>(panel, getTableString(kBoardText));
    LangText::setLangStringById(board, 25);
    eng::ui::Text* title = child<eng::ui::Text>(panel, getTableString(kTitleText));
    LangText::setLangStringById(title, 22);
    eng::Node* titleImage = child<eng::Node>(panel, getTableString(kTitleImage));
    // Language index 0 gets the title as a picture, the others get the translated text; never
    // both.
    const bool english = LangText::getLanguageIndex() == 0;
    if (title)
        title->setVisible(!english);
    if (titleImage)
        titleImage->setVisible(english);

    // Called once directly so the view is right before the schedule's first tick. It also renews
    // the watches, whose number decides in refreshReward whether the draw animation plays.
    updateView();
    schedule([this](float) { updateView(); }, 1.0f, "free_coins_view");
    refreshReward(0.5f);

    UiTheme::updateBoardTextTheme(board);
    UiTheme::updatePanelImageTheme(panel);
    if (GameConfig::ui_theme != 0 && board)
        board->setPositionY(board->positionY() - 5);
    return true;
}

// Fills both arrays completely before touching any card. A missing card node is skipped, but its
// reward stays in the draw and is still paid.
void LayerFreeCoins::refreshReward(float delay)
{
    for (int k = 0; k < kCards; ++k)
    {
        items[size_t(k)] = GameItem::Coins;
        counts[size_t(k)] = 1000 + 50 * (eng::random::next() % 4);
    }
    const int c = eng::random::next();
    // Remainders 0 to 79, 80 of 100, turn one coin card into a booster; the rest leave three cards
    // of 1000, 1050, 1100 or 1150 coins. With c = 179 the remainders are 79 and 2, so a
    // GameItem::Undo is drawn. At game time 1000020 it lands on card 1000020 % 3 = 0, and as
    // 1000020 % 100 = 20 is at most 27, its count is 2. The other two boosters come singly.
    if (c % 100 <= 79)
    {
        const size_t j = size_t(getGameTime() % kCards);
        items[j] = kBoosters[c % 3];
        counts[j] = c % 3 == 2 && getGameTime() % 100 <= 27 ? 2 : 1;
    }
    for (int k = 0; k < kCards; ++k)
    {
        eng::Node* card = cards_[size_t(k)];
        if (!card)
            continue;
        card->removeAllChildren();
        if (eng::Node* icon = GameItemStore::getNode(items[size_t(k)], counts[size_t(k)], -15, false))
        {
            icon->setPosition(45, 80);
            icon->setScale(0.6f);
            card->addChild(icon);
        }
    }

    if (FreeCoinsWatches::left() > 0 && RewardedVideo::isReady)
    {
        // The sequence runs on a node of its own that removes itself at the end, so another draw
        // starts a separate sequence and leaves this one alone.
        eng::Node* runner = eng::Node::create();
        addChild(runner);
        eng::Ptr<eng::ui::Timeline> timeline = timeline_;
        eng::Node* burstHolder = burstHolder_;
        runner->runAction(eng::seq(eng::delay(delay),
                                   eng::callFunc(
                                       [timeline]
                                       {
                                           timeline->play(32, 72, false);
                                           playSound("twostoryOnto_beg_sad");
                                       }),
                                   eng::delay(0.38333333f),
                                   eng::callFunc(
                                       [burstHolder]
                                       {
                                           if (!burstHolder)
                                               return;
                                           eng::Node* burst = eng::ui::LayoutLoader::load(getTableString(kBurstLayout));
                                           burst->setPosition(121, 101);
                                           burstHolder->addChild(burst);
                                           burst->runAction(eng::seq(eng::delay(2.0f), eng::removeSelf()));
                                       }),
                                   eng::removeSelf()));
    }
    else if (delay == 1.5f)
    {
        // Reached after a video when no watch is left or no further video is ready: the timeline
        // rests on frame 20 instead of playing the draw. Comparing floats for equality works here
        // because 1.5 is exactly representable.
        timeline_->gotoFrameAndPause(20);
    }
}

void LayerFreeCoins::updateView()
{
    checkRenewWatches();
    const int left = FreeCoinsWatches::left();
    if (used_)
        used_->setText(std::to_string(FreeCoinsWatches::kMaxWatches - left) + "/4");
    // Marks fill from index 0 as watches are used: with 3 left only mark 0 shows (3 < 4, but not 3
    // < 3), with 1 left marks 0 to 2, with none left all four.
    for (int k = 0; k < 4; ++k)
        if (marks_[size_t(k)])
            marks_[size_t(k)]->setVisible(left < 4 - k);
    if (left < 1)
    {
        const int seconds = FreeCoinsWatches::secondsToNext(getGameTime());
        if (countdown_ && seconds >= 0)
            countdown_->setText(formatTimeShort(seconds));
        if (drawAgain_)
            drawAgain_->setEnabled(false);
        if (waiting_)
            waiting_->setVisible(true);
        if (watch_)
            watch_->setVisible(false);
        return;
    }
    if (waiting_)
        waiting_->setVisible(false);
    if (watch_)
        watch_->setVisible(true);
    LangText::setLangStringById(watchLabel_, RewardedVideo::isReady ? 23 : 24);
    // For half a second after a tap on draw-again, the action with this tag is still running and
    // the button must stay disabled; without the check a tick in that time could enable it early.
    if (drawAgain_ && !drawAgain_->actionByTag(kTagDrawAgain))
        drawAgain_->setEnabled(RewardedVideo::isReady);
}

void LayerFreeCoins::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Only events the feedback helper passes on are handled, and closing_ keeps a tap made after
    // close() from asking for a video or closing twice.
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    switch (widget->tag())
    {
    case kTagDrawAgain:
    {
        refreshReward(0.01f);
        drawAgain_->setEnabled(false);
        eng::ui::Button* button = drawAgain_;
        eng::Ptr<eng::Action> enable =
            eng::seq(eng::delay(0.5f), eng::callFunc([button] { button->setEnabled(true); }));
        enable->setTag(kTagDrawAgain);
        drawAgain_->runAction(enable.get());
        return;
    }
    case kTagWatch:
        // Every tap with a video ready and a watch left asks, so a video closed before its end
        // leaves the button working; a report pays once, the request being used up on delivery.
        if (RewardedVideo::isReady && FreeCoinsWatches::left() > 0)
            RewardedVideo::request(kVideoFreeCoins);
        else if (!RewardedVideo::isReady && parent())
        {
            if (LayerMessageBox* box =
                    LayerMessageBox::create(messageLayout(GameConfig::ui_theme), 46, 47, 48, 2, false))
                parent()->addChild(box, 0);
        }
        return;
    case kTagClose:
        close();
        return;
    default:
        return;
    }
}

void LayerFreeCoins::close()
{
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true, 200, 220);
}
