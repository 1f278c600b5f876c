// The snowman rider's ride screen: the track, the snowman, the ride and its tutorial pauses.

#include "src/passes/LayerSnowmanRiderEvent.h"

#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItem.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/passes/LayerSnowmanRiderHelp.h"
#include "src/passes/LayerSnowmanRiderShop.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillTo.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{

using E = LayerSnowmanRiderEvent;
using Row = std::array<int, E::kColumns>;

// String-table entries of the screen.
constexpr int kLayout = 7150;
constexpr int kTrackPanel = 7151;
constexpr int kTrack = 7152;
constexpr int kRideBar = 7153;
constexpr int kRoadTimeline = 7154;
constexpr int kRewardStrip = 7155;
constexpr int kRewardSlot = 7156;
constexpr int kPricePanel = 7157;
constexpr int kPriceTickets = 7158;
constexpr int kPriceText = 7159;
constexpr int kPriceTimeline = 7160;
constexpr int kNotEnough = 7161;
constexpr int kNotEnoughText = 7162;
constexpr int kClose = 7163;
constexpr int kHelp = 7164;
constexpr int kBuy = 7165;
constexpr int kGoPlay = 7166;
constexpr int kPlay = 7167;
constexpr int kNextRide = 7168;
constexpr int kTitleImage = 7169;
constexpr int kTitleText = 7170;
constexpr int kGuideTarget = 7171;
constexpr int kCoinEffect = 7172;
constexpr int kFlyer = 7173;
constexpr int kFlyerCoinPile = 7174;
constexpr int kFinishEffect = 7175;
constexpr int kCheer = 7176;
constexpr int kLastTrackPiece = 7177;
constexpr int kBackdrop = 7178;
constexpr int kMainPanel = 7179;
constexpr int kShopName = 570;

constexpr int kItemTag = 10000;
// The distance at which init places one more copy of the last track piece, to the right of the
// original.
constexpr float kTrackPiece = 1076.0f;
constexpr eng::Vec2 kSnowmanStart{280, 333};
// The finish moves the snowman 360 to the right, and 280 + 360 gives this 640, so a reopened
// finished ride shows him at the same x.
constexpr eng::Vec2 kSnowmanFinished{640, 333};
constexpr eng::Vec2 kSlotIcon{63, 77.5f};

// Columns lie 360 apart: column 0 is at 178.9 and column 10 at 3778.9. update inverts this formula
// to find the column near the snowman, so both must change together.
float cellX(int column)
{
    return 178.9f + 360.0f * float(column);
}

// Row 0 is the top lane at 450, row 1 the middle at 301 and row 2 the bottom at 152.
float cellY(int row)
{
    return 450.0f - 149.0f * float(row);
}

bool isCoin(int kind)
{
    return kind == E::kCoinPileKind || kind == E::kCoinKind;
}

// A track row from its non-empty cells (column, kind, count); the rest is empty.
struct Cell3
{
    int column, kind, count;
};
// Gives the kinds and the counts as a pair. Kinds have to be filled with -1 first, because 0 is a
// real item kind and a zeroed row would be full of it.
template <size_t N> constexpr std::pair<Row, Row> row(const Cell3 (&cells)[N])
{
    Row kinds{};
    Row counts{};
    for (int& k : kinds)
        k = -1;
    for (const Cell3& c : cells)
    {
        kinds[size_t(c.column)] = c.kind;
        counts[size_t(c.column)] = c.count;
    }
    return {kinds, counts};
}

constexpr int P = E::kCoinPileKind; // a coin pile of 900
constexpr int B = E::kCoinKind;     // a coin bag of 10,000
constexpr int M = E::kMarkerKind;

// Each lane of this ride has a booster in columns 9, 24, 37 and 48, so the rider meets four of
// them whichever way he steers. The ride ends on the fourth catch, so a column changed in one lane
// must change in the other two.
constexpr Cell3 kRide1Top[] = {{9, 5, 6},    {17, P, 900},   {18, B, 10000}, {19, P, 900}, {24, 1, 3},
                               {28, P, 900}, {29, B, 10000}, {30, P, 900},   {37, 3, 10},  {42, P, 900},
                               {43, P, 900}, {48, 2, 20},    {55, M, 0}};
constexpr Cell3 kRide1Middle[] = {{9, 0, 3},    {13, P, 900}, {14, P, 900}, {16, P, 900}, {20, P, 900},
                                  {21, P, 900}, {22, P, 900}, {24, 2, 20},  {26, P, 900}, {27, P, 900},
                                  {31, P, 900}, {32, P, 900}, {37, 1, 3},   {39, P, 900}, {40, P, 900},
                                  {45, P, 900}, {46, P, 900}, {48, 1, 3},   {55, M, 0}};
constexpr Cell3 kRide1Bottom[] = {{9, 6, 6},    {15, P, 900}, {24, 4, 6}, {33, P, 900}, {34, B, 10000},
                                  {35, P, 900}, {37, 0, 3},   {48, 4, 6}, {55, M, 0}};
// The same rule holds here with columns 11, 23, 34 and 45. Coins may differ between lanes, as they
// do not count towards the four catches.
constexpr Cell3 kRide2Top[] = {{4, P, 900},  {5, P, 900},  {11, 4, 3},     {15, P, 900}, {16, P, 900}, {20, P, 900},
                               {21, P, 900}, {23, 1, 3},   {25, B, 10000}, {34, 2, 20},  {38, P, 900}, {39, P, 900},
                               {40, P, 900}, {41, P, 900}, {45, 3, 10},    {55, M, 0}};
constexpr Cell3 kRide2Middle[] = {{2, P, 900},  {3, P, 900},  {7, P, 900},  {8, B, 10000},  {9, P, 900},
                                  {11, 1, 6},   {13, P, 900}, {14, P, 900}, {18, B, 10000}, {23, 0, 3},
                                  {27, P, 900}, {28, P, 900}, {29, P, 900}, {31, P, 900},   {32, P, 900},
                                  {34, 1, 3},   {36, P, 900}, {43, P, 900}, {45, 4, 10},    {55, M, 0}};
constexpr Cell3 kRide2Bottom[] = {{4, P, 900},  {5, P, 900},  {11, 2, 20},    {15, P, 900}, {16, P, 900}, {20, P, 900},
                                  {21, P, 900}, {23, 5, 6},   {25, B, 10000}, {34, 4, 6},   {38, P, 900}, {39, P, 900},
                                  {40, P, 900}, {41, P, 900}, {45, 0, 3},     {55, M, 0}};

// In this pattern kind 0 marks a place where buildTrack rolls a random booster; it does not stand
// for item 0. Its four columns are the same in each lane.
constexpr Cell3 kTemplate[] = {{11, 0, 0}, {23, 0, 0}, {35, 0, 0}, {48, 0, 0}, {55, M, 0}};

// Kinds and counts come from the same cell lists, so the two tables always match cell for cell.
// The template argument picks which half of each pair is copied.
template <bool Counts> constexpr E::Track makeTrack()
{
    const std::pair<Row, Row> rows[2][3] = {{row(kRide1Top), row(kRide1Middle), row(kRide1Bottom)},
                                            {row(kRide2Top), row(kRide2Middle), row(kRide2Bottom)}};
    E::Track t{};
    for (size_t ride = 0; ride < 2; ++ride)
        for (size_t r = 0; r < 3; ++r)
            t[ride][r] = Counts ? rows[ride][r].second : rows[ride][r].first;
    return t;
}

/// The text with its first "%d" replaced by n; a language text is never used as a format.
std::string withNumber(std::string text, int n)
{
    if (const size_t at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(n));
    return text;
}

// Returns 0 to n - 1, and 0 for an n of 0 or less, which also keeps the modulo from dividing by
// zero.
int randomBelow(int n)
{
    return n > 0 ? int(eng::random::next() % unsigned(n)) : 0;
}

} // namespace

const E::Track LayerSnowmanRiderEvent::rewardItems = makeTrack<false>();
const E::Track LayerSnowmanRiderEvent::rewardItemsCounts = makeTrack<true>();
const std::array<Row, E::kRows> LayerSnowmanRiderEvent::m_initRewardItems = {row(kTemplate).first, row(kTemplate).first,
                                                                             row(kTemplate).first};
const std::array<Row, E::kRows> LayerSnowmanRiderEvent::m_initRewardItemsCounts = {Row{}, Row{}, Row{}};

LayerSnowmanRiderEvent* LayerSnowmanRiderEvent::create()
{
    return eng::makeObject<LayerSnowmanRiderEvent>();
}

LayerSnowmanRiderEvent::~LayerSnowmanRiderEvent()
{
    // A paused running sound would otherwise stay held for good.
    if (runningSound_ >= 0)
        eng::Audio::instance().stop(runningSound_);
}

bool LayerSnowmanRiderEvent::init()
{
    using eng::ui::Button;
    using eng::ui::Text;
    if (!Node::init())
        return false;
    playSound("twostoryOnto_pla_unknown");

    root_ = eng::ui::LayoutLoader::load(getTableString(kLayout));
    root_->setName(kRootName);
    addChild(root_);
    root_->setPositionX(root_->positionX() + float(UiTheme::layoutOffsetX()));
    addTouchDim(root_, tableChild<eng::Node>(root_, kBackdrop), 170);
    timeline_ = root_->runTimeline();
    timeline_->play(0, 30, false);
    eng::Node* main = tableChild<eng::Node>(root_, kMainPanel);

    // The track: items scroll under a snowman that stays in the track panel.
    trackPanel_ = tableChild<eng::Node>(main, kTrackPanel);
    track_ = tableChild<eng::ui::ScrollPanel>(trackPanel_, kTrack);
    if (root_->isAuto())
    {
        for (eng::Node* n : {trackPanel_, static_cast<eng::Node*>(track_)})
        {
            n->setAnchor({0, 0});
            n->setPosition(0, 0);
        }
        trackPanel_->setContentSize({1280, 600});
        track_->setContentSize({1280, 600});
    }
    track_->setDirection(eng::ui::ScrollDirection::Horizontal);
    track_->setScrollBarWidth(0);
    track_->setTouchEnabled(false); // swipes steer the snowman; they never drag the track
    // The inner area must be wider than the view, or there would be nothing to scroll. A layout
    // that already has a wider one keeps its own width.
    if (track_->innerSize().width <= track_->contentSize().width)
        track_->setInnerSize({kTrackWidth, track_->contentSize().height});
    // One more piece is added after the last one to lengthen the track. It takes the size, scale
    // and depth of the original so that the two join up.
    if (eng::Node* last = eng::ui::findChild(track_, getTableString(kLastTrackPiece)))
    {
        eng::Node* copy = eng::ui::LayoutLoader::load(getTableString(kLastTrackPiece));
        copy->setContentSize(last->contentSize());
        copy->setScale(last->scaleX(), last->scaleY());
        copy->setPosition(last->positionX() + kTrackPiece, last->positionY());
        track_->addItem(copy, last->localZ(), "NodeTrack_19_Copy");
    }
    progress_ = tableChild<eng::ui::ProgressBar>(main, kRideBar);
    progress_->setPercent(0);
    // The road animation is attached now but held at frame 0 until startRide plays it.
    roadTimeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(kRoadTimeline));
    trackPanel_->runAction(roadTimeline_.get());
    roadTimeline_->gotoFrameAndPause(0);

    eng::Node* strip = tableChild<eng::Node>(main, kRewardStrip);
    // Slots are named from 1 in the layout and indexed from 0 here. Indices 0 to 3 take the
    // boosters and index 4 the coins.
    for (int i = 0; i < kRewardPairs; ++i)
        slots_[size_t(i)] = eng::ui::child<eng::Node>(strip, getTableString(kRewardSlot) + std::to_string(i + 1));

    // Texts.
    const bool imageTitle = LangText::getLanguageIndex() == 0;
    tableChild<eng::Node>(main, kTitleImage)->setVisible(imageTitle);
    Text* title = tableChild<Text>(main, kTitleText);
    title->setVisible(!imageTitle);
    LangText::setLangStringById(title, 614);
    pricePanel_ = tableChild<eng::Node>(main, kPricePanel);
    priceTickets_ = tableChild<Text>(pricePanel_, kPriceTickets);
    priceText_ = tableChild<Text>(pricePanel_, kPriceText);
    priceTimeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(kPriceTimeline));
    pricePanel_->runAction(priceTimeline_.get());
    priceTimeline_->gotoFrameAndPause(0);
    notEnough_ = tableChild<eng::Node>(main, kNotEnough);
    // The number 5 is put into the text here; the go-play button passes the same number to
    // showStartPopup.
    LangText::setLangString(tableChild<Text>(notEnough_, kNotEnoughText), withNumber(LangText::getStringById(615), 5));

    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); };
    // The tag doubles as the index into buttons_, so buttons_[4] is the play button and
    // buttons_[5] the next-ride button. onButtonTouched switches on the same numbers.
    const auto wire = [&](Button* b, int tag)
    {
        b->setTag(tag);
        b->setTouchCallback(handler);
        buttons_[size_t(tag)] = b;
    };
    wire(tableChild<Button>(main, kClose), 0);
    wire(tableChild<Button>(main, kHelp), 1);
    wire(tableChild<Button>(main, kBuy), 2);
    wire(tableChild<Button>(notEnough_, kGoPlay), 3);
    wire(tableChild<Button>(main, kPlay), 4);
    wire(tableChild<Button>(main, kNextRide), 5);
    UiTheme::updateButtonCloseTheme(buttons_[0]);
    UiTheme::updateButton69Theme(buttons_[2]);
    UiTheme::updateButton41Theme(buttons_[3]);
    UiTheme::updateButton85Theme(buttons_[4]);
    UiTheme::updateButton85Theme(buttons_[5]);
    LangText::setLangStringById(buttons_[3]->title(), 302);
    LangText::setLangStringById(buttons_[4]->title(), 616);
    LangText::setLangStringById(buttons_[5]->title(), 617);
    guideTarget_ = tableChild<eng::Node>(main, kGuideTarget);

    // The snowman, then the ride on the track.
    snowman_ = eng::Skeleton::create("ear_rule/ear_yoyo/panda.skel", "ear_rule/ear_yoyo/panda.atlas");
    snowman_->setAnchor({0.5f, 0.5f});
    trackPanel_->addChild(snowman_.get(), 1000);
    // A finished ride stays on show until the player starts the next, so the screen may open with
    // the snowman already at the end.
    const bool finished = isFinished();
    snowman_->setPosition(finished ? kSnowmanFinished : kSnowmanStart);
    snowman_->setAnimation(0, finished ? "end" : "start", true);
    // The order matters: buildTrack resets the flags that updateView reads, and updateView may
    // jump the finished track to its end, which needs the items in place.
    buildTrack();
    showStrip();
    updateView();
    scheduleUpdate();

    listener_ = eng::TouchListener::create();
    listener_->onBegan = [this](const eng::Touch& t) { return onTouchBegan(t); };
    listener_->onMoved = [this](const eng::Touch& t) { onTouchMoved(t); };
    listener_->onEnded = [this](const eng::Touch& t) { onTouchEnded(t); };
    listener_->anywhere = true; // a swipe anywhere moves the rider between lanes
    eng::Stage::instance().touches().add(listener_.get(), this);

    // The first guide points at the play button, so it waits for onEnter. Without it the button
    // pops in right away.
    playGuidePending_ = getGuideStep() == 1 && TutorialGuideLayer::instance != nullptr;
    if (!playGuidePending_)
        popInPlayButton();
    return true;
}

void LayerSnowmanRiderEvent::onEnter()
{
    Node::onEnter();
    if (!playGuidePending_)
        return;
    // Cleared before the guide is tried, so that entering the scene again does not show it twice.
    // A result of 0 makes the button pop in as usual.
    playGuidePending_ = false;
    if (TutorialGuideLayer::instance == nullptr ||
        TutorialGuideLayer::instance->tryShowSnowmanRiderGuide1(buttons_[4]) == 0)
        popInPlayButton();
}

void LayerSnowmanRiderEvent::popInPlayButton()
{
    eng::ui::Button* play = buttons_[4];
    // Grows from a tenth to slightly over full size and settles at 1.0, about 0.42 s in all.
    // closeLayer plays the reverse.
    play->setScale(0.1f);
    play->runAction(eng::seq(eng::delay(0.02f), eng::scaleTo(0.25f, 1.1f), eng::scaleTo(0.15f, 1.0f)));
}

// Rides with index 0 and 1 read the fixed tables, later ones the cells buildTrack rolled. Out of
// range gives -1, the same as an empty cell, so callers need no check of their own.
int LayerSnowmanRiderEvent::cellKind(int row, int column) const
{
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return -1;
    return rideIndex_ < 2 ? rewardItems[size_t(rideIndex_)][size_t(row)][size_t(column)]
                          : cells_[size_t(row)][size_t(column)].kind;
}

int LayerSnowmanRiderEvent::cellCount(int row, int column) const
{
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return 0;
    return rideIndex_ < 2 ? rewardItemsCounts[size_t(rideIndex_)][size_t(row)][size_t(column)]
                          : cells_[size_t(row)][size_t(column)].count;
}

eng::ui::Button* LayerSnowmanRiderEvent::button(int tag) const
{
    return tag >= 0 && tag < int(buttons_.size()) ? buttons_[size_t(tag)] : nullptr;
}

float LayerSnowmanRiderEvent::scrolledPercent() const
{
    // The inner area moves to negative x as it scrolls. If the end lies at -18000 and the area
    // stands at -9000, the result is 50. An end of 0 or more means there is nothing to scroll; it
    // counts as 100 and avoids a division by zero.
    const float end = track_->innerXForPercent(100);
    if (end >= 0)
        return 100;
    return std::clamp(track_->innerPosition().x / end * 100.0f, 0.0f, 100.0f);
}

void LayerSnowmanRiderEvent::buildTrack()
{
    // Swipes are ignored from here until startRide clears this flag, so the snowman cannot change
    // lanes while he waits.
    busy_ = true;
    riding_ = false;
    finishing_ = false;
    lastCaughtColumn_ = -1;
    buttonsBlocked_ = false;
    tutorialOn_ = false;
    tutorialElapsed_ = 0;
    // The first tutorial pause comes 3.5 s after the play button is pressed, when the ride has
    // been running for about 0.8 s.
    threshold_ = 3.5f;
    caught_ = 0;
    rideIndex_ = effectiveRideNumber() - 1;
    haul_ = Haul{};
    // A finished ride has its haul read back from the stored values, with index 4 holding the
    // coins. Otherwise the haul starts empty.
    if (isFinished())
    {
        for (int k = 0; k < 4; ++k)
        {
            haul_.kinds[size_t(k)] = getRewardKind(k);
            haul_.counts[size_t(k)] = getRewardCount(k);
        }
        haul_.coins = getRewardCount(4);
        haul_.lane = getConfig(kLaneSlot);
    }
    lane_ = haul_.lane;

    // The old nodes must leave the track before the cells are cleared, since the cells hold the
    // only pointers kept to them. On the first build there are none.
    for (auto& cells : cells_)
        for (Cell& cell : cells)
        {
            if (cell.node)
                cell.node->removeFromParent();
            cell = Cell{};
        }
    if (rideIndex_ >= 2)
    {
        // Each lane is rolled separately. Columns 0 and 1 stay empty, the boosters land in 11, 23,
        // 35 and 48, and coins can appear in the columns between, up to 47.
        for (size_t r = 0; r < size_t(kRows); ++r)
        {
            int boosters = 0;
            for (size_t c = 0; c < size_t(kColumns); ++c)
            {
                Cell& cell = cells_[r][c];
                cell.kind = m_initRewardItems[r][c];
                cell.count = m_initRewardItemsCounts[r][c];
                if (c < 2 || boosters >= 4)
                    continue; // after the fourth booster the row stays as the template has it
                if (cell.kind == 0)
                {
                    cell.kind = randomBelow(7);
                    // The count starts at the kind's base and gains 0 up to its spread less one: a
                    // base of 3 with a spread of 4 would give 3 to 6.
                    cell.count = kBoosterBase[size_t(cell.kind)] + randomBelow(kBoosterSpread[size_t(cell.kind)]);
                    ++boosters;
                }
                else if (cell.kind == -1)
                {
                    // Rolls 0 to 19 give a coin pile, 98 and 99 a coin bag, and the other 78 leave
                    // the cell empty, so per cell the chances are 20, 2 and 78 percent.
                    const int roll = randomBelow(100);
                    if (roll < 20)
                        cell = Cell{nullptr, kCoinPileKind, 900};
                    else if (roll >= 98)
                        cell = Cell{nullptr, kCoinKind, 10000};
                }
            }
        }
    }

    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
        {
            const int kind = cellKind(r, c);
            const int count = cellCount(r, c);
            // Empty cells, the marker and kinds without a game item get no node. update ignores
            // cells with a null node, so these can never be caught.
            if (kind == -1 || kind == kMarkerKind || toGameItem(kind) == GameItem::None)
                continue;
            eng::Node* node = GameItemStore::getNode(toGameItem(kind), count, 20, true);
            if (!node)
                continue;
            node->setTag(kItemTag);
            node->setPosition(cellX(c), cellY(r));
            node->setScale(rideIndex_ < 2 && kind != kCoinPileKind ? 0.7f : 0.6f);
            eng::ui::Text* label = eng::ui::findAs<eng::ui::Text>(node, "Text");
            // The store's own label is hidden first and then shown again as X3, for instance, for
            // boosters alone. Coins stay without a number on the track.
            if (label)
                label->setVisible(false);
            if (label && !isCoin(kind) && count != 0)
            {
                label->setVisible(true);
                label->setText("X" + std::to_string(count));
                label->setScale(1.1f);
                label->setPositionY(label->positionY() - 5);
            }
            track_->addItem(node);
            cells_[size_t(r)][size_t(c)].node = node;
        }
}

// Puts an icon into a slot of the strip, replacing the one with the same tag. Tags are the slot
// number plus 3, so the boosters use 3 to 6 and the coins 7; prepareNextRide relies on this to
// remove them.
void LayerSnowmanRiderEvent::setRewardIcon(int slot, int kind, int count, int tag)
{
    eng::Node* holder = slots_[size_t(slot)];
    holder->removeChildByTag(tag);
    eng::Node* icon = GameItemStore::getNode(toGameItem(kind), count, 5, true);
    if (!icon)
        return;
    icon->setScale(0.68f);
    icon->setTag(tag);
    icon->setPosition(kSlotIcon);
    holder->addChild(icon);
    if (eng::ui::Text* label = eng::ui::findAs<eng::ui::Text>(icon, "Text"))
    {
        label->setScale(1.15f);
        if (slot == 4)
        {
            // The coin label is remembered so that collectReward can update the number without
            // building the icon again for each coin.
            coinLabel_ = label;
            label->setText(LangText::formatThousands(count));
        }
    }
}

void LayerSnowmanRiderEvent::showStrip()
{
    // setRewardIcon is about to remove the old coin icon, so the pointer to its label must not
    // outlive it.
    coinLabel_ = nullptr;
    if (isFinished())
    {
        // Only the boosters still marked as shown are drawn, each in its own slot, so a gap stays
        // where one is not. The coins are shown in either case.
        for (int i = 0; i < 4; ++i)
            if (isRewardShown(i))
                setRewardIcon(i, getRewardKind(i), getRewardCount(i), i + 3);
        setRewardIcon(4, kCoinKind, getRewardCount(4), 7);
        return;
    }
    setRewardIcon(4, kCoinKind, 0, 7);
}

void LayerSnowmanRiderEvent::updateView()
{
    eng::ui::Button* play = buttons_[4];
    // Finished comes first and overrides the rest: the play button and price give way to the
    // next-ride button, the track and bar jump to the end, and the shop opens only while the haul
    // is not bought.
    if (isFinished())
    {
        notEnough_->setVisible(false);
        pricePanel_->setVisible(false);
        play->setVisible(false);
        buttons_[5]->setVisible(true);
        buttons_[2]->setEnabled(!isBought());
        track_->jumpToPercentHorizontal(100);
        progress_->setPercent(100);
        return;
    }
    buttons_[5]->setVisible(false);
    buttons_[2]->setEnabled(false);
    if (riding_ || finishing_)
        return; // the ride's own panels stay as the ride left them
    play->setVisible(true);
    // Without enough tickets the play button stays in view but disabled, and the notice takes the
    // place of the price.
    if (!hasEnoughTickets())
    {
        notEnough_->setVisible(true);
        pricePanel_->setVisible(false);
        play->setEnabled(false);
        return;
    }
    notEnough_->setVisible(false);
    pricePanel_->setVisible(true);
    priceTickets_->setText(std::to_string(getTickets()));
    LangText::setLangString(priceText_, LangText::getStringById(508) + " " + std::to_string(getRideCost()));
    play->setEnabled(true);
}

void LayerSnowmanRiderEvent::startRide()
{
    // Nothing is paid or started unless the ride is new, affordable and not running. riding_ turns
    // true only after 2.7 s, so until then the button disabled below is what prevents a second
    // payment.
    if (isFinished() || !hasEnoughTickets() || riding_)
        return;
    playSound("twostoryOnto_get_turkey");
    tutorialOn_ = true;
    tutorialElapsed_ = 0;
    eng::ui::Button* play = buttons_[4];
    play->setEnabled(false);
    // The tickets are paid at the press, before the start animation, and the number shown is
    // refreshed at once.
    addTickets(-getRideCost());
    priceTickets_->setText(std::to_string(getTickets()));
    priceTimeline_->play(140, 290, false);
    // Counted from the press, the start sound plays at 2.0 s, the snowman runs and can be steered
    // at 2.7 s, the track and bar move at 2.8 s, and the running sound begins at 3.0 s.
    play->runAction(eng::seq(eng::delay(2.0f), eng::callFunc([] { playSound("twostoryOnto_dis_song"); }),
                             eng::delay(0.7f),
                             eng::callFunc(
                                 [this]
                                 {
                                     playSound("twostoryOnto_aus_neck");
                                     busy_ = false;
                                     riding_ = true;
                                     snowman_->setAnimation(0, "run", true);
                                 }),
                             eng::delay(0.1f),
                             eng::callFunc(
                                 [this]
                                 {
                                     roadTimeline_->play(0, 2500, true);
                                     pricePanel_->setVisible(false);
                                     // The track and the bar get the same duration, so the bar
                                     // shows how far the ride has come. The final false is also
                                     // passed for an even pace to match the bar.
                                     track_->scrollToPercentHorizontal(100, kRideSeconds, false);
                                     progress_->runAction(eng::ui::fillTo(kRideSeconds, 100));
                                 }),
                             eng::delay(0.2f),
                             eng::callFunc(
                                 [this]
                                 {
                                     // The id is kept because finish and closeLayer pause this
                                     // sound and the destructor stops it.
                                     runningSound_ = eng::Audio::instance().playEffect(kRunSound, true, 1.0f);
                                     buttons_[4]->setVisible(false);
                                 })));
}

void LayerSnowmanRiderEvent::pauseTrack()
{
    // The scroll, the bar and the road animation are held together and let go together by
    // resumeTrack. Holding only some would leave the bar out of step with the track. The snowman
    // keeps moving on the spot.
    track_->pause();
    progress_->pause();
    roadTimeline_->pause();
}

void LayerSnowmanRiderEvent::resumeTrack()
{
    track_->resume();
    progress_->resume();
    roadTimeline_->resume();
}

bool LayerSnowmanRiderEvent::overlayVisible()
{
    TutorialGuideLayer* guide = TutorialGuideLayer::instance;
    return guide && guide->isVisible();
}

void LayerSnowmanRiderEvent::update(float dt)
{
    // 1. The tutorial's pauses in the first ride.
    const int step = getGuideStep();
    // The timer runs only in steps 2 to 4, and the screen's buttons stay blocked from here until
    // the touch that ends the last guide, or the next buildTrack.
    if (tutorialOn_ && step >= 2 && step <= 4)
    {
        buttonsBlocked_ = true;
        tutorialElapsed_ += dt;
        if (tutorialElapsed_ > threshold_)
        {
            // Switched off so that the pause happens once. The swipe that answers the guide turns
            // the timer on again from 0.
            tutorialOn_ = false;
            tutorialElapsed_ = 0;
            pauseTrack();
            TutorialGuideLayer* guide = TutorialGuideLayer::instance;
            if (step == 2)
            {
                // This is the wait before the next pause, counted from the swipe that resumes the
                // ride: 1.0 s after this guide and 2.5 s after the one below.
                threshold_ = 1.0f;
                if (guide)
                    guide->tryShowSnowmanRiderGuide2(guideTarget_);
            }
            else if (step == 3)
            {
                threshold_ = 2.5f;
                if (guide)
                    guide->tryShowSnowmanRiderGuide3(guideTarget_);
            }
            else if (guide)
            {
                guide->tryShowSnowmanRiderGuide4(guideTarget_);
            }
            if (!guide)
                resumeTrack(); // no overlay to take the step's swipe: the ride goes on
        }
    }

    // 2. Catches: only the columns next to the snowman can touch it.
    if (!riding_ || finishing_ || caught_ >= 4)
        return;
    const eng::Vec2 s = trackPanel_->toWorld(snowman_->position());
    // The snowman's box reaches 50 to each side and 50 down from his position, and an item's box
    // 40 each way. They meet when the centres are less than 90 apart sideways. The height range of
    // 130 is below the row spacing of 149, so at an unscaled size just one lane touches at a time.
    const eng::Rect snowmanBox(s.x - 50, s.y - 50, 100, 50);
    eng::Node* inner = track_->inner();
    const float x = inner->toNode(s).x;
    // Rounds to the closest column: x = 1300 gives 1121.1 / 360, about 3.1, so 3, and columns 2 to
    // 4 are tested. The bounds in the loop keep the range inside the table near either end.
    const int near = int(std::lround((x - cellX(0)) / 360.0f));
    for (int r = 0; r < kRows; ++r)
        for (int c = std::max(0, near - 1); c <= std::min(kColumns - 1, near + 1); ++c)
        {
            eng::Node* node = cells_[size_t(r)][size_t(c)].node;
            // One catch per column: a snowman who changes lanes beside a column cannot take a
            // second item from it. Caught items are hidden, so the visibility test leaves them
            // out.
            if (!node || !node->isVisible() || c == lastCaughtColumn_)
                continue;
            const eng::Vec2 w = inner->toWorld(node->position());
            if (!snowmanBox.intersects(eng::Rect(w.x - 40, w.y - 40, 80, 80)))
                continue;
            catchCell(r, c);
            // The return matters, because finish has stored the haul and nothing more may be
            // caught after it.
            if (caught_ >= 4)
            {
                finish();
                return;
            }
        }
}

void LayerSnowmanRiderEvent::catchCell(int row, int column)
{
    lastCaughtColumn_ = column;
    const int kind = cellKind(row, column);
    const int count = cellCount(row, column);
    if (isCoin(kind))
        playCsbEffect(slots_[4], getTableString(kCoinEffect), {63, 63}, 31, 0);
    eng::Node* node = cells_[size_t(row)][size_t(column)].node;
    // The node is hidden but kept, as its position is still needed below; buildTrack removes it
    // later.
    node->setVisible(false);
    eng::ui::LayoutRoot* flyer = eng::ui::LayoutLoader::load(getTableString(kFlyer));
    flyer->setPosition(node->position());
    track_->inner()->addChild(flyer, 1);
    flyer->runTimeline()->play(0, 30, false);
    // A coin pile uses a picture already in the flyer's layout, while the other kinds get a store
    // icon hung into it. The coin bag's number is hidden, as on the track.
    if (kind == kCoinPileKind)
    {
        eng::Node* pile = tableChild<eng::Node>(flyer, kFlyerCoinPile);
        pile->setVisible(true);
        pile->setScale(0.96f);
    }
    else if (eng::Node* icon = GameItemStore::getNode(toGameItem(kind), count, 20, true))
    {
        icon->setScale(0.62f);
        if (kind == kCoinKind)
            if (eng::Node* label = eng::ui::findAs<eng::Node>(icon, "Text"))
                label->setVisible(false);
        eng::ui::child<eng::Node>(eng::ui::child<eng::Node>(flyer, "Node"), "tool")->addChild(icon);
    }
    const eng::Vec2 p = node->position();
    // The copy hops 300 high and lands 100 further right within half a second, then removes
    // itself.
    flyer->runAction(eng::seq(eng::jumpTo(0.5f, {p.x + 100, p.y}, 300, 1), eng::removeSelf()));
    collectReward(row, column);
}

void LayerSnowmanRiderEvent::collectReward(int row, int column)
{
    const int kind = cellKind(row, column);
    const int count = cellCount(row, column);
    // Coins only add to the running total and never raise caught_, so any number of them may be
    // taken before the ride ends.
    if (isCoin(kind))
    {
        playSound("twostoryOnto_und_yip");
        haul_.coins += count;
        if (coinLabel_)
            coinLabel_->setText(LangText::formatThousands(haul_.coins));
        return;
    }
    // Guards the four-entry arrays, since caught_ is the index written below.
    if (caught_ >= 4)
        return;
    playSound("twostoryOnto_ser_contract");
    // Boosters fill the haul in the order caught, so the first lands in entry 0 and in slot 0 of
    // the strip, with tag 3.
    haul_.kinds[size_t(caught_)] = kind;
    haul_.counts[size_t(caught_)] = count;
    setRewardIcon(caught_, kind, count, caught_ + 3);
    ++caught_;
}

void LayerSnowmanRiderEvent::finish()
{
    // busy_ stops swipes and finishing_ stops catches. finishing_ also keeps a lane change still
    // in progress from clearing busy_ when it ends.
    busy_ = true;
    finishing_ = true;
    haul_.lane = lane_;
    // Stored before the celebration starts, so the haul does not depend on the animation being
    // played to its end.
    storeFinishedRide(haul_);
    const float runOn = runOnSeconds(scrolledPercent());
    const auto cheer = [this](eng::Vec2 at)
    {
        eng::ui::LayoutRoot* node = eng::ui::LayoutLoader::load(getTableString(kCheer));
        node->setPosition(at);
        snowman_->addChild(node);
        node->runTimeline()->play(0, 120, false);
        node->runAction(eng::seq(eng::delay(2.0f), eng::removeSelf()));
    };
    // The snowman runs on for 360, then come the final animation and three cheers half a second
    // apart. The shop opens about 2.7 s after he stops, once the last cheer has had time to go at
    // 2.0 s.
    snowman_->runAction(
        eng::seq(eng::moveBy(runOn, {360, 0}),
                 eng::callFunc(
                     [this, cheer]
                     {
                         if (runningSound_ >= 0)
                             eng::Audio::instance().pause(runningSound_);
                         playSound("twostoryOnto_fre_unboxing");
                         snowman_->setAnimation(0, "end", true);
                         roadTimeline_->pause();
                         playCsbEffect(slots_[0]->parent(), getTableString(kFinishEffect), {0, 0}, 145, 0);
                         cheer({-80, 80});
                     }),
                 eng::delay(0.5f),
                 eng::callFunc(
                     [cheer] {
                         cheer({250, 80});
                     }),
                 eng::delay(0.5f),
                 eng::callFunc(
                     [cheer] {
                         cheer({50, 150});
                     }),
                 eng::delay(1.7167f),
                 eng::callFunc(
                     [this]
                     {
                         // The flags go back to rest before updateView, which leaves the panels
                         // alone while a ride is marked as running.
                         tutorialOn_ = false;
                         finishing_ = false;
                         riding_ = false;
                         updateView();
                         addToParent(LayerSnowmanRiderShop::create(), kShopName);
                     })));
}

void LayerSnowmanRiderEvent::addToParent(eng::Node* popup, int nameEntry)
{
    eng::Node* host = parent();
    const std::string name = getTableString(nameEntry);
    // The name serves as the key against duplicates: if the parent already has a child called
    // this, the new popup is not added. A layer without a parent adds nothing.
    if (!popup || !host || host->childByName(name))
        return;
    host->addChild(popup, 0, name);
}

bool LayerSnowmanRiderEvent::onTouchBegan(const eng::Touch& touch)
{
    (void)touch;
    // The last guide asks for no swipe, so a touch anywhere removes it, lets the ride go on and
    // frees the buttons.
    if (overlayVisible() && getGuideStep() == 5)
    {
        TutorialGuideLayer::instance->removeGuide();
        resumeTrack();
        buttonsBlocked_ = false;
        tutorialOn_ = true;
    }
    return true;
}

void LayerSnowmanRiderEvent::onTouchMoved(const eng::Touch& touch)
{
    // The distance is that between two touch events, not from where the finger came down, so a
    // slow drag made of small moves never reaches kSwipe.
    swipe(touch.location.y - touch.previous.y);
}

void LayerSnowmanRiderEvent::swipe(float dy)
{
    const int step = getGuideStep();
    // busy_ holds before the start, during a lane change and after the fourth catch. In guide step
    // 2 swipes are ignored altogether.
    if (busy_ || step == 2)
        return;
    const bool overlay = overlayVisible();
    // lane_ runs from -1 at the bottom through 0 to 1 at the top. Up is allowed from -1 and 0,
    // down from 0 and 1, so the rider cannot leave the track.
    const bool up = dy >= kSwipe && lane_ < 1;
    const bool down = dy <= -kSwipe && lane_ >= 0;
    int move = 0;
    if (!overlay && step != 3 && step != 4)
    {
        move = up ? 1 : down ? -1 : 0;
    }
    else
    {
        // In steps 3 and 4 only the taught direction counts: up in step 3, down in step 4. With
        // the overlay showing in some other step nothing moves.
        if (step == 3 && up)
            move = 1;
        else if (step == 4 && down)
            move = -1;
        if (move != 0 && overlay)
        {
            // The right swipe answers the guide: the timer starts again from 0 for the next pause
            // and the held track goes on.
            tutorialOn_ = true;
            tutorialElapsed_ = 0;
            TutorialGuideLayer::instance->removeGuide();
            resumeTrack();
        }
    }
    if (move == 0)
        return;
    // The lane number is kept for the limits above and for the stored haul; catches go by the
    // snowman's real position, so he can also catch halfway through a change.
    lane_ += move;
    busy_ = true;
    playSound("twostoryOnto_dis_export");
    snowman_->setAnimation(0, "jump", false);
    // The run is queued behind the jump, so he falls back into it without a timer of his own.
    snowman_->addAnimation(0, "run", true);
    snowman_->runAction(eng::seq(eng::moveBy(kLaneSeconds, {0, kLaneStep * float(move)}), eng::callFunc(
                                                                                              [this]
                                                                                              {
                                                                                                  if (!finishing_)
                                                                                                      busy_ = false;
                                                                                              })));
}

void LayerSnowmanRiderEvent::onButtonTouched(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || buttonsBlocked_)
        return;
    switch (sender->tag())
    {
    case 1:
        playSound("twostoryOnto_htt_zoo");
        addToParent(LayerSnowmanRiderHelp::create(), LayerSnowmanRiderHelp::kNameEntry);
        break;
    case 2:
        addToParent(LayerSnowmanRiderShop::create(), kShopName);
        break;
    case 3:
        playSound("twostoryOnto_htt_zoo");
        MapScene::showStartPopup(5);
        break;
    case 4:
        startRide();
        break;
    case 5:
        playSound("twostoryOnto_htt_zoo");
        prepareNextRide();
        break;
    default:
        // Tag 0, the close button, ends up here, as does a tag without a case; only the former has
        // its button disabled.
        closeLayer(sender->tag() == 0);
        break;
    }
}

void LayerSnowmanRiderEvent::closeLayer(bool disableClose)
{
    // Keeps a second tap from starting the closing again while the layer is still there for half a
    // second.
    if (disableClose)
        buttons_[0]->setEnabled(false);
    playSound("twostoryOnto_thi_tall");
    // The sound is only paused here; the destructor stops it for good when the layer goes.
    if (runningSound_ >= 0)
        eng::Audio::instance().pause(runningSound_);
    timeline_->play(70, 100, false);
    buttons_[4]->runAction(eng::seq(eng::delay(0.02f), eng::scaleTo(0.15f, 1.1f), eng::scaleTo(0.25f, 0.1f)));
    // Half a second covers the 30 closing frames at 60 frames per second. The notification is
    // posted just before the layer removes itself.
    runAction(
        eng::seq(eng::delay(0.5f),
                 eng::callFunc([] { eng::Notifications::instance().post(MapScene::kCheckShowLayerNotification); }),
                 eng::removeSelf()));
}

void LayerSnowmanRiderEvent::prepareNextRide()
{
    // Comes first, because buildTrack and updateView read the ride number and the finished state
    // afresh.
    startNextRide();
    // A scroll still running would carry the new track along, so it ends before the items are
    // rebuilt and the view jumps back to the start.
    track_->stopAutoScroll();
    buildTrack();
    track_->jumpToPercentHorizontal(0);
    // The ride can end before the bar is full, so its fill action may still be running and would
    // overwrite the 0 set next.
    progress_->stopAllActions();
    progress_->setPercent(0);
    snowman_->stopAllActions();
    snowman_->setPosition(kSnowmanStart);
    snowman_->setAnimation(0, "start", true);
    roadTimeline_->gotoFrameAndPause(0);
    // Clears the four boosters by their tags 3 to 6. The coin icon with tag 7 stays, and only its
    // number goes back to 0.
    for (int i = 0; i < 4; ++i)
        slots_[size_t(i)]->removeChildByTag(i + 3);
    if (coinLabel_)
    {
        coinLabel_->setText("0");
        coinLabel_->setScale(1.15f);
    }
    updateView();
}
