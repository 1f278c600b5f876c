// The dice journey's board layer: the scrolling path with its piece and cells, the bottom panels,
// the buttons, and what a roll does on it (the move, the arrivals, the bolts into the final
// building, the fire balloon, coin awards and the pot).

#include "src/boardgames/LayerAsiaJourneyEvent.h"

#include "src/boardgames/AsiaJourneyBolts.h"
#include "src/boardgames/AsiaJourneyDicePanels.h"
#include "src/boardgames/AsiaJourneyExtraCoins.h"
#include "src/boardgames/AsiaJourneyPackComplete.h"
#include "src/boardgames/AsiaJourneySuperDice.h"
#include "src/boardgames/AsiaJourneyTaskIcon.h"
#include "src/boardgames/BoardButtons.h"
#include "src/boardgames/LayerAsiaJourneyBigWin.h"
#include "src/boardgames/LayerAsiaJourneyBuild.h"
#include "src/boardgames/LayerAsiaJourneyChestOpen.h"
#include "src/boardgames/LayerAsiaJourneyHelp.h"
#include "src/boardgames/LayerAsiaJourneyShopExtraCoins.h"
#include "src/boardgames/LayerAsiaJourneyShopSuperDice.h"
#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <string>

namespace
{

using asia_journey::blockMapTouches;
using asia_journey::worldOf;

// Handed to NodeCoins::showAddEffect by awardCoins as the point the coins fly to, whatever node
// they start from.
constexpr eng::Vec2 kCoinTarget{50, 612};
constexpr const char* kDiceFolder = "shape/work/slowly/";
// Die frames by face: on the path normal, super; at the end normal, super.
constexpr const char* kDieFrames[8][4] = {
    {"cano_neighbour.png", "filt_compiler.png", "cano_surfer.png", "filt_lonely.png"},
    {"cano_national.png", "filt_rooster.png", "cano_widely.png", "filt_digest.png"},
    {"cano_africa.png", "filt_bb.png", "filt_cry.png", "filt_afraid.png"},
    {"cano_her.png", "filt_interoperability.png", "filt_cleanup.png", "filt_odbc.png"},
    {"cano_http.png", "filt_library.png", "filt_footfeet.png", "filt_carelessly.png"},
    {"cano_zoo.png", "filt_textbook.png", "filt_error.png", "filt_disease.png"},
    {"cano_today.png", "filt_should.png", "filt_leaflet.png", "filt_worry.png"},
    {"cano_opinion.png", "filt_ok.png", "filt_thread.png", "filt_assignment.png"},
};
// Indexed by building number, which is the cell's kind minus kFirstBuildingKind, so the order here
// has to follow the order of the building kinds.
constexpr const char* kBuildingFrames[8] = {"cano_else.png",    "cano_radio.png",       "cano_subscript.png",
                                            "cano_coach.png",   "cano_destination.png", "cano_scary.png",
                                            "cano_tourist.png", "cano_sdk.png"};

// Whole thousands only, because the division drops the rest: a pot of 12,999 reads "+12K" and one
// of 999 reads "+0K".
std::string potLabel()
{
    return "+" + std::to_string(LayerAsiaJourneyEvent::getExtraCoins() / 1000) + "K";
}

// Null while no guide layer exists, so callers test the result before each use, and delayed
// callbacks ask again instead of keeping the pointer.
TutorialGuideLayer* guide()
{
    return TutorialGuideLayer::instance;
}

/// Plays from..to once, from `to` when the timeline already stands there.
void playTo(eng::ui::Timeline* timeline, int from, int to)
{
    if (!timeline)
        return;
    if (timeline->currentFrame() == to)
        timeline->play(to, to, false);
    else
        timeline->play(from, to, false);
}

// Takes hold + 0.4 seconds in all and ends at scale 0. It grows from the node's current scale, so
// callers set the scale to 0 and stop older actions first, or two runs would pull on the same
// scale.
eng::Ptr<eng::Action> popBubble(float scale, float hold)
{
    return eng::seq(eng::scaleTo(0.2f, scale), eng::delay(hold), eng::scaleTo(0.2f, 0.0f));
}

} // namespace

LayerAsiaJourneyEvent* LayerAsiaJourneyEvent::create()
{
    return eng::makeObject<LayerAsiaJourneyEvent>();
}

// The dice observer added in init captures this layer; left registered, a later notification would
// call into a destroyed object.
LayerAsiaJourneyEvent::~LayerAsiaJourneyEvent()
{
    eng::Notifications::instance().removeAllObservers(this);
}

// Popups are added next to the layer when it has a parent, otherwise inside it. openOnce and
// onDiceChanged both search here, so a popup added anywhere else would be missed by them.
eng::Node* LayerAsiaJourneyEvent::host()
{
    return parent() ? parent() : this;
}

// The name is both the search key and the name the new child gets, which is what stops a second
// tap from stacking a second popup. Returns null when one is already open or creation fails, so a
// caller that uses the result has to test it.
template <class T> T* LayerAsiaJourneyEvent::openOnce(std::string_view name)
{
    eng::Node* to = host();
    if (to->childByName(name))
        return nullptr;
    T* popup = T::create();
    if (popup)
        to->addChild(popup, 0, name);
    return popup;
}

// A position off the path reads as a plain cell, so callers can compare the kind without checking
// the range first.
int LayerAsiaJourneyEvent::kindAt(int position) const
{
    return position >= 0 && position < int(kinds_.size()) ? kinds_[size_t(position)] : kPlainKind;
}

eng::Node* LayerAsiaJourneyEvent::cell(int position) const
{
    return position >= 0 && position < int(cells_.size()) ? cells_[size_t(position)] : nullptr;
}

// Null both for a position off the path and for a cell whose kind has no animation, such as a coin
// or chest cell.
eng::ui::Timeline* LayerAsiaJourneyEvent::cellTimeline(int position) const
{
    return position >= 0 && position < int(cellTimelines_.size()) ? cellTimelines_[size_t(position)].get() : nullptr;
}

bool LayerAsiaJourneyEvent::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    random_ = [] { return eng::random::next(); };
    loadConfigs();
    // Bonus dice of shop purchases whose popups went with an ended app are paid on opening.
    AsiaJourneyPackComplete::payOwedBonusDice();
    convertTickets();

    playSound("twostoryOnto_pla_unknown");
    root_ = eng::ui::LayoutLoader::load(getTableString(2719));
    root_->setName(kRootName); // so that host scripts and tests reach the buttons by path
    addChild(root_);
    rootTimeline_ = root_->runTimeline();
    // The opening part of the root timeline; close() plays the closing part, frames 102 to 136, of
    // the same timeline.
    rootTimeline_->play(0, 35, false);
    addPopupDim(root_);

    // One handler serves the layer's buttons and tells them apart by tag, so a new button needs
    // its own tag and a case in onButton.
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    const auto bind = board_ui::buttonBinder(buttons_, handler);

    // The path: the start node and the 375 cells with their kinds and looks.
    eng::Node* main = tableChild<eng::Node>(root_, 41);
    guideButton_ = tableChild<eng::ui::Button>(main, 2723);
    bind(guideButton_, kTagGuide);
    scroll_ = tableChild<eng::ui::ScrollPanel>(main, 426);
    if (scroll_)
    {
        scroll_->setDirection(eng::ui::ScrollDirection::Horizontal);
        scroll_->setScrollBarWidth(0);
    }
    path_ = tableChild<eng::Node>(tableChild<eng::Node>(scroll_, 170), 2727);
    eng::Node* start = tableChild<eng::Node>(path_, 2728);
    LangText::setLangStringById(tableChild<eng::ui::Text>(start, 2730), 616);
    // The three arrays run in parallel and are indexed by path position. They are filled with null
    // nodes and plain kinds first, so a position without a timeline can be told by its null entry.
    cells_.assign(kPositions, nullptr);
    kinds_.assign(kPositions, kPlainKind);
    cellTimelines_.assign(kPositions, nullptr);
    // The start node takes position 0, so the stored path index can be used as an array index
    // without any shift.
    cells_[0] = start;
    kinds_[0] = kStartKind;
    const std::string cellPrefix = getTableString(382);
    for (int q = 1; q <= kLastCell; ++q)
    {
        // The layout counts cells from 0 and the path from 1: position 1 is the node with suffix
        // 0, position 375 the one with suffix 374. The layout must hold a node for each number,
        // since its extension data is read right away to get the kind.
        eng::Node* c = child<eng::Node>(path_, cellPrefix + std::to_string(q - 1));
        cells_[size_t(q)] = c;
        kinds_[size_t(q)] = kindFromText(c->extensionData());
    }
    if (kinds_[kLastCell] != kFinalKind)
    {
        // The last cell is the final building whatever its layout says.
        ENG_LOGW("asia journey: last cell of kind %d read as the final building", kinds_[kLastCell]);
        kinds_[kLastCell] = kFinalKind;
    }
    // The last cell is left out because it loads its own timeline below, and the start node has
    // none.
    for (int q = 1; q < kLastCell; ++q)
    {
        const int k = kinds_[size_t(q)];
        // Zero means this kind has no timeline. Plain cells share one table entry, while each
        // building kind has its own, found by adding the kind to a base number.
        int entry = 0;
        if (k == kPlainKind)
            entry = 2732;
        else if (k >= kFirstBuildingKind && k < kFinalKind)
            entry = 2730 + k;
        if (entry == 0)
            continue;
        if (eng::ui::Timeline* t = eng::ui::LayoutLoader::loadTimeline(getTableString(entry)))
        {
            cells_[size_t(q)]->runAction(t);
            cellTimelines_[size_t(q)] = t;
        }
    }
    eng::Node* last = cells_[kLastCell];
    if (eng::ui::Timeline* t = eng::ui::LayoutLoader::loadTimeline(getTableString(2740)))
    {
        last->runAction(t);
        // Held on the first frame until landFinalBolt plays the finale from 0 to 101.
        t->gotoFrameAndPause(0);
        cellTimelines_[kLastCell] = t;
    }
    piece_ = tableChild<eng::Node>(path_, 2741);
    pieceTimeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(2742));
    if (pieceTimeline_)
    {
        piece_->runAction(pieceTimeline_.get());
        pieceTimeline_->play(0, 80, true);
    }

    // The bonus panel and the top bar.
    bonusPanel_ = tableChild<eng::Node>(main, 1279);
    LangText::setLangString(tableChild<eng::ui::Text>(bonusPanel_, 2747),
                            LangText::getString("hit_asia_journey.csv", 30));
    potNode_ = tableChild<eng::Node>(bonusPanel_, 2750);
    potText_ = tableChild<eng::ui::Text>(bonusPanel_, 2751);
    eng::Node* top = tableChild<eng::Node>(root_, 47);
    // Moves the top bar by the width beyond 1280: a screen 1400 wide puts it at x = 120, one of
    // exactly 1280 leaves it at 0.
    top->setPositionX(float(UiTheme::screenSize - 1280));
    eng::ui::Button* closeButton = tableChild<eng::ui::Button>(top, 50);
    bind(closeButton, kTagClose);
    UiTheme::updateButtonCloseTheme(closeButton);
    extraCoinsNode_ = tableChild<eng::Node>(top, 2754);
    if (AsiaJourneyExtraCoins* counter = AsiaJourneyExtraCoins::create())
        counter->setNodes(extraCoinsNode_, this);
    superDiceNode_ = tableChild<eng::Node>(top, 2755);
    if (AsiaJourneySuperDice* counter = AsiaJourneySuperDice::create())
        counter->setNodes(superDiceNode_, this);

    // The roll panel and the ticket panel, then the build panel.
    dice_ = asia_journey::findDicePanels(top);
    bind(dice_.rollButton, kTagRoll);
    bind(dice_.playButton, kTagPlay);
    // The bubble starts at scale 0 and waits 0.7 seconds, a little longer than the 35 opening
    // frames take at 60 per second (0.58), so the guide is asked for once the layer stands in
    // place.
    dice_.hintBubble->setScale(0);
    dice_.hintBubble->stopAllActions();
    dice_.hintBubble->runAction(eng::seq(eng::delay(0.7f),
                                         eng::callFunc(
                                             [this]
                                             {
                                                 if (guide())
                                                     guide()->tryShowAsiaJourneyGuide0(guideButton_);
                                             }),
                                         eng::scaleTo(0.2f, 1.0f), eng::delay(2.0f)));
    buildPanel_ = tableChild<eng::Node>(top, 2778);
    buildTimeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(2779));
    if (buildTimeline_)
        buildPanel_->runAction(buildTimeline_.get());
    eng::Node* buildGroup = tableChild<eng::Node>(buildPanel_, 705);
    eng::ui::Button* buildClose = tableChild<eng::ui::Button>(buildGroup, 2761);
    if (buildClose)
    {
        // This button shares kTagClose with the top bar's close button, so a tap on it closes the
        // whole journey layer and not just the build panel.
        buildClose->setTag(kTagClose);
        buildClose->setTouchCallback(handler);
    }
    buildImage_ = tableChild<eng::Sprite>(buildClose, 641);
    eng::ui::Button* build = tableChild<eng::ui::Button>(buildGroup, 2774);
    bind(build, kTagBuild);
    UiTheme::updateButton69Theme(build);
    LangText::setLangString(child<eng::ui::Text>(build, "Text"), LangText::getString("hit_asia_journey.csv", 34));

    // The side buttons, the task icon and the last cell's widgets.
    eng::Node* side = tableChild<eng::Node>(root_, 44);
    bind(tableChild<eng::ui::Button>(side, 51), kTagHelp);
    if (AsiaJourneyTaskIcon* icon = AsiaJourneyTaskIcon::create())
        icon->setNodes(tableChild<eng::Node>(side, 2787), this);
    fullMark_ = tableChild<eng::Node>(last, 686);
    finalHint_ = tableChild<eng::Node>(last, 2789);
    std::string finalHintText = LangText::getString("hit_asia_journey.csv", 28);
    LangText::setLangStringWrapped(tableChild<eng::ui::Text>(finalHint_, 2790), finalHintText, 2);
    finalPotText_ = tableChild<eng::ui::Text>(tableChild<eng::Node>(last, 2750), 2751);
    eng::Node* finalGroup = tableChild<eng::Node>(last, 2793);
    finalBar_ = tableChild<eng::ui::ProgressBar>(finalGroup, 56);
    finalProgress_ = tableChild<eng::Node>(finalGroup, 2795);
    finalFlash_ = tableChild<eng::Node>(finalProgress_, 2796);
    // Stays hidden until the last bolt of a roll hands it to flashOut.
    finalFlash_->setVisible(false);
    finalText_ = tableChild<eng::ui::Text>(finalGroup, 2777);

    // The notification name is matched as text, so whoever posts it has to use exactly this
    // spelling.
    eng::Notifications::instance().addObserver(this, "aisa_dice_changed", [this] { onDiceChanged(); });

    // The three panels are parked on the frames that the code behind updateView compares against.
    // With the roll timeline at 370, showRollReady slides the roll panel in from frame 0; with the
    // ticket timeline at 70, playTo holds it there instead of playing its exit. Parking must
    // therefore come before updateView.
    if (buildTimeline_)
        buildTimeline_->gotoFrameAndPause(21);
    if (dice_.rollTimeline)
        dice_.rollTimeline->gotoFrameAndPause(370);
    if (dice_.ticketTimeline)
        dice_.ticketTimeline->gotoFrameAndPause(70);
    updateView();
    return true;
}

// --- the view ----------------------------------------------------------------------------------------

void LayerAsiaJourneyEvent::updateView()
{
    if (!piece_)
        return; // not built
    const int p = getPathIndex();
    // During a move the stored index is already ahead of the piece, so placing the piece here
    // would make it skip its running jump or slide.
    if (!moving_)
    {
        if (eng::Node* c = cell(p))
            piece_->setPosition(c->position());
    }
    // The piece is not shown on the final building; rolls made there send bolts instead of moving
    // it.
    piece_->setVisible(p < kLastCell);
    scrollToPiece(0);
    updateBottomNodes();

    // Read once before the loop, so that all plain cells show the same state: frame 20 while the
    // extra coins time runs, frame 0 otherwise.
    const bool extraCoins = getExtraCoinsSecondsLeft() > 0;
    const int finalProgress = getBuildingProgress(kBuildings);
    for (int q = 0; q < kPositions; ++q)
    {
        const int k = kinds_[size_t(q)];
        eng::ui::Timeline* t = cellTimelines_[size_t(q)].get();
        if (k == kFinalKind)
        {
            fullMark_->setVisible(finalProgress >= kFinalCap);
            finalHint_->stopAllActions();
            finalHint_->setScale(0);
            // The hint pops up by itself only while the piece stands at the end and no bolt has
            // landed yet; otherwise it stays at scale 0.
            if (p == kLastCell && finalProgress == 0)
                finalHint_->runAction(popBubble(1.2f, 3.0f));
            finalBar_->setPercent(float(finalProgress));
            finalText_->setText(std::to_string(finalProgress) + "/100");
        }
        else if (k == kPlainKind && t)
            t->gotoFrameAndPause(extraCoins ? 20 : 0);
        else if (k >= kFirstBuildingKind && k < kFinalKind && t)
        {
            // Buildings behind the piece count as built without a look at their progress; only the
            // one under it is checked. With the piece at 40, a building at 38 shows frame 49, one
            // at 40 shows it only at kBuildingCap, and one at 45 shows frame 0.
            const bool built = q < p || (q == p && getBuildingProgress(k - kFirstBuildingKind) >= kBuildingCap);
            t->gotoFrameAndPause(built ? 49 : 0);
        }
    }
    potText_->setText(potLabel());
    finalPotText_->setText(potLabel());
}

// Picks which of the three bottom panels shows: the build panel on an unfinished building, else
// the ticket panel without dice, else the roll panel. A finished building falls through to the
// dice check.
void LayerAsiaJourneyEvent::updateBottomNodes()
{
    if (!dice_.diceText)
        return;
    const int p = getPathIndex();
    const int d = getDice();
    dice_.diceText->setText(std::to_string(d));
    showDiceFace(dice_.dieSprite, p == kLastCell);
    asia_journey::showTickets(dice_);
    const int k = kindAt(p);
    if (p != kLastCell && k >= kFirstBuildingKind && k < kFinalKind)
    {
        showBuildingImage(buildImage_, k - kFirstBuildingKind);
        if (getBuildingProgress(k - kFirstBuildingKind) != kBuildingCap)
        {
            if (dice_.ticketTimeline)
                dice_.ticketTimeline->gotoFrameAndPause(1);
            if (dice_.rollTimeline)
                dice_.rollTimeline->gotoFrameAndPause(1);
            if (buildTimeline_)
                buildTimeline_->play(0, 21, false);
            // Leaving here keeps the roll and ticket panels on frame 1, where they were just put;
            // going on would slide one of them in over the build panel.
            return;
        }
    }
    if (d < 1)
        showNoDice();
    else
        showRollReady();
    if (buildTimeline_)
        buildTimeline_->gotoFrameAndPause(1);
}

// Ticket panel out, roll panel in. This runs on each refresh, so it has to cope with a roll panel
// that is already showing.
void LayerAsiaJourneyEvent::showRollReady()
{
    playTo(dice_.ticketTimeline.get(), 50, 70);
    if (!dice_.rollTimeline)
        return;
    // Frame 370 is the end of the exit that showNoDice plays, so the panel slides in from 0. On
    // any other frame it is taken as showing and jumps straight to 21, the end of the entrance.
    if (dice_.rollTimeline->currentFrame() == 370)
        dice_.rollTimeline->play(0, 21, false);
    else
        dice_.rollTimeline->gotoFrameAndPause(21);
    eng::ui::Timeline* roll = dice_.rollTimeline.get();
    runAfterDelay(
        dice_.rollPanel,
        [roll]
        {
            // The delay of 0.35 seconds is the length of the 21 entrance frames at 60 per second.
            // If the timeline has left frame 21 by then, because the panel was sent out or a roll
            // began, the idle loop must not take it over.
            if (roll->currentFrame() == 21)
                roll->play(30, 250, true);
        },
        0.35f);
}

// The reverse of showRollReady: the roll panel leaves and the ticket panel enters. Through playTo,
// a panel that already stands on its end frame stays there, so repeated refreshes do not replay
// the slide.
void LayerAsiaJourneyEvent::showNoDice()
{
    playTo(dice_.rollTimeline.get(), 350, 370);
    playTo(dice_.ticketTimeline.get(), 0, 21);
}

void LayerAsiaJourneyEvent::showDiceFace(eng::Sprite* sprite, bool atEnd)
{
    // A stored face outside 0 to 7 leaves the sprite's present frame alone and keeps the table
    // lookup in range.
    const int face = getLastFace();
    if (!sprite || face < 0 || face > 7)
        return;
    // The end of the path adds 2 and a running super dice time adds 1, so a super die at the final
    // building uses column 2 + 1 = 3, and a normal die on the path column 0.
    const int column = (atEnd ? 2 : 0) + (getSuperSecondsLeft() > 0 ? 1 : 0);
    sprite->setFrame(std::string(kDiceFolder) + kDieFrames[face][column]);
}

void LayerAsiaJourneyEvent::showBuildingImage(eng::Sprite* sprite, int building)
{
    if (!sprite || building < 0 || building > 7)
        return;
    sprite->setFrame(std::string("shape/work/catalog/") + kBuildingFrames[building]);
}

// Centres the view on a point 20 to the right of the piece; a duration of 0 jumps there at once.
void LayerAsiaJourneyEvent::scrollToPiece(float duration)
{
    if (!scroll_ || !piece_)
        return;
    const float x = piece_->positionX() + 20;
    const float half = scroll_->contentSize().width / 2;
    // The distance the view can travel. With a view 1280 wide over a path of 13,280 it is 12,000,
    // so a piece at 6,620 gives (6,640 - 640) / 12,000 = 50 percent. In the first half view the
    // percent stays 0, and a range of 0 or less is never divided by.
    const float range = scroll_->innerSize().width - scroll_->contentSize().width;
    float percent = 0;
    if (x > half && range > 0)
        percent = std::clamp((x - half) / range * 100.0f, 0.0f, 100.0f);
    scroll_->scrollToPercentHorizontal(percent, duration, false);
}

void LayerAsiaJourneyEvent::onDiceChanged()
{
    // While the build popup is open the bottom panels are left as they are; otherwise a change in
    // dice could swap panels underneath it.
    if (!host()->childByName(getTableString(kBuildEntry)))
        updateBottomNodes();
}

// --- buttons -----------------------------------------------------------------------------------------

void LayerAsiaJourneyEvent::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!sender)
        return;
    // Feedback gets each touch event, including those ignored below, so a pressed button can also
    // return to its normal look while the layer is closing.
    pressFeedback(sender, event);
    if (event != eng::ui::TouchEvent::Ended || closing_)
        return;
    switch (sender->tag())
    {
    case kTagClose:
        // Taps on close are dropped during a move, since the running actions still hold this layer
        // and the map's touches are blocked until they finish.
        if (!moving_)
            close();
        break;
    case kTagRoll:
        roll();
        break;
    case kTagPlay:
        playSound("twostoryOnto_htt_zoo");
        MapScene::showStartPopup(MapScene::kPlayLevelLayer);
        break;
    case kTagBuild:
    {
        const int k = kindAt(getPathIndex());
        if (moving_ || k < kFirstBuildingKind || k >= kFinalKind)
            break;
        playSound("twostoryOnto_htt_zoo");
        // The popup is created without arguments, so the building number has to be set before
        // openOnce builds it.
        LayerAsiaJourneyBuild::buildingIndex = k - kFirstBuildingKind;
        openOnce<LayerAsiaJourneyBuild>(getTableString(kBuildEntry));
        break;
    }
    case kTagHelp:
        playSound("twostoryOnto_htt_zoo");
        openOnce<LayerAsiaJourneyHelp>("LayerAsiaJourneyHelp");
        break;
    case kTagGuide:
        if (!guide())
            break;
        if (getGuideStep() == 1)
        {
            // In step 1 the guide button is moved to the bonus panel's position, so that the next
            // tap lands there; step 2 then points at the die.
            guideButton_->setPosition(bonusPanel_->position());
            guide()->tryShowAsiaJourneyGuide1(bonusPanel_);
        }
        else if (getGuideStep() == 2)
            guide()->tryShowAsiaJourneyGuide2(dice_.dieNode);
        break;
    default:
        break;
    }
}

void LayerAsiaJourneyEvent::close()
{
    // Set first so that further taps do nothing while the layer plays its exit; otherwise a second
    // tap on close would start the sequence again.
    closing_ = true;
    rootTimeline_->play(102, 136, false);
    playSound("twostoryOnto_thi_tall");
    // The wait of 34/60 seconds covers frames 102 to 136. The notification goes out just before
    // the layer removes itself, and its callback captures nothing from the layer.
    runAction(
        eng::seq(eng::delay(34.0f / 60.0f),
                 eng::callFunc([] { eng::Notifications::instance().post(MapScene::kCheckShowLayerNotification); }),
                 eng::removeSelf()));
}

// --- the roll and the move ---------------------------------------------------------------------------

void LayerAsiaJourneyEvent::roll()
{
    // Covers the die's jump, the walk, the bolts, the finale and the balloon's flight, so a second
    // die can't be spent during any of them.
    if (moving_)
        return;
    // On an unfinished building the build panel stands in for the roll panel: the journey goes
    // on once the building is complete.
    const int here = kindAt(getPathIndex());
    if (here >= kFirstBuildingKind && here < kFinalKind &&
        getBuildingProgress(here - kFirstBuildingKind) < kBuildingCap)
        return;
    if (getDice() < 1)
    {
        openDiceShop();
        return;
    }
    playSound("twostoryOnto_car_street");
    // Each way out of a roll has to undo both the touch block and moving_. arrivalEffect does so
    // after a walk, playLightning when there are no bolts, and landFinalBolt after the last bolt
    // or the finale.
    blockMapTouches(true);
    moving_ = true;
    // The die, its face and the task counts are written together at the tap; the die's jump only
    // shows the face.
    const int value = spendDie(draw() % 8);
    asia_journey::playRoll(dice_, getSuperSecondsLeft() > 0 ? 40 : 0,
                           [this, value]
                           {
                               // Runs with moving_ still set, so the new dice count and face
                               // appear while the piece stays where it is for the move to start.
                               updateView();
                               if (getPathIndex() == kLastCell)
                                   playLightning(value);
                               else
                                   moveBy(value);
                           });
}

// The plan splits the distance into jumps and slides from the kinds of the cells ahead, and
// stepPiece then uses it up one cell at a time. An empty plan goes straight to arrive().
void LayerAsiaJourneyEvent::moveBy(int cells)
{
    moving_ = true;
    plan_ = planMove(kinds_, getPathIndex(), cells);
    stepPiece();
}

void LayerAsiaJourneyEvent::stepPiece()
{
    const int p = getPathIndex();
    if (plan_.jumps >= 1)
    {
        --plan_.jumps;
        playSound("twostoryOnto_bre_rough");
        // The index is stored before the animation starts, so an interrupted move still leaves the
        // piece on the cell it was heading for. Each call advances by one: a plan of 2 jumps and 3
        // slides makes five steps, and the sixth call arrives.
        setPathIndex(p + 1);
        // The slide's sound starts together with the last jump. Its handle is kept because only
        // arrive() stops it.
        if (plan_.jumps == 0 && plan_.slides > 0)
            slideSound_ = playSound("twostoryOnto_met_il");
        eng::Node* target = cell(p + 1);
        piece_->runAction(eng::seq(eng::jumpTo(0.5f, target ? target->position() : piece_->position(), 60, 1),
                                   eng::callFunc(
                                       [this]
                                       {
                                           addTaskProgress(EAsiaJourneyTaskType::TaskMoveSteps, 1);
                                           // The next step starts before the scroll, which reads
                                           // the piece's position at that moment: the view moves
                                           // toward the cell just reached while the piece is
                                           // already leaving it.
                                           stepPiece();
                                           scrollToPiece(0.5f);
                                       })));
        return;
    }
    if (plan_.slides >= 1)
    {
        --plan_.slides;
        setPathIndex(p + 1);
        eng::Node* target = cell(p + 1);
        const float seconds = plan_.slideSeconds;
        piece_->runAction(eng::seq(eng::moveTo(seconds, target ? target->position() : piece_->position()),
                                   eng::callFunc(
                                       [this, seconds]
                                       {
                                           addTaskProgress(EAsiaJourneyTaskType::TaskMoveSteps, 1);
                                           stepPiece();
                                           scrollToPiece(seconds);
                                       })));
        return;
    }
    arrive();
}

// Ends the slide's sound and shows a burst on the cell. The cell's effect is carried by the
// burst's own action, so the roll is not released until that callback runs.
void LayerAsiaJourneyEvent::arrive()
{
    if (slideSound_ != eng::Audio::kNoSound)
        eng::Audio::instance().stop(slideSound_);
    slideSound_ = eng::Audio::kNoSound;
    playSound("twostoryOnto_pai_ms");
    eng::ui::LayoutRoot* burst = eng::ui::LayoutLoader::load(getTableString(2800));
    burst->setPosition(piece_->position());
    if (piece_->parent())
        piece_->parent()->addChild(burst, 10);
    burst->runTimeline()->play(0, 132, false);
    // The effect comes at frame 88 of the burst's 132, and the burst is removed a third of a
    // second later, before its timeline has played out.
    burst->runAction(eng::seq(eng::delay(88.0f / 60.0f), eng::callFunc([this] { arrivalEffect(); }),
                              eng::delay(1.0f / 3.0f), eng::removeSelf()));
}

void LayerAsiaJourneyEvent::arrivalEffect()
{
    // Released before the cell's effect, because updateView places the piece and the popups opened
    // below need an unblocked screen.
    moving_ = false;
    blockMapTouches(false);
    const int p = getPathIndex();
    const int k = kindAt(p);
    if (k == kPlainKind)
    {
        // A plain cell pays only while the extra coins time runs; a coin cell pays the same kind
        // of draw at any time.
        if (getExtraCoinsSecondsLeft() > 0)
            awardCoins(piece_, cellCoins(random_));
    }
    else if (k == kCoinKind)
        awardCoins(piece_, cellCoins(random_));
    else if (k == kChestKind)
        openOnce<LayerAsiaJourneyChestOpen>("LayerAsiaJourneyChestOpen");
    else if (k == kFinalKind)
    {
        playSound("twostoryOnto_int_start");
        updateView();
        // updateView may just have started this hint if progress is 0. It is reset and started
        // afresh, so on arrival it shows whatever the progress is.
        finalHint_->setScale(0);
        finalHint_->stopAllActions();
        finalHint_->runAction(popBubble(1.2f, 3.0f));
    }
    else if (k >= kFirstBuildingKind)
    {
        // The final kind lies above the building kinds and has been handled earlier in the chain;
        // without that order it would be opened here as an ordinary building.
        const int b = k - kFirstBuildingKind;
        updateView();
        startBuildingTimer(b);
        LayerAsiaJourneyBuild::buildingIndex = b;
        // In guide step 3 the player is led to tap the build button instead of getting the popup
        // at once. That branch also returns before the dice check, so no shop opens over the
        // guide.
        if (getGuideStep() != 3)
            openOnce<LayerAsiaJourneyBuild>(getTableString(kBuildEntry));
        else
        {
            eng::Node* build = buttons_[kTagBuild];
            eng::Node* here = cell(p);
            runAfterDelay(
                this,
                [build, here]
                {
                    if (guide())
                        guide()->tryShowAsiaJourneyGuide3(build, here);
                },
                0.5f);
            return;
        }
    }
    // After the last die the shop opens as well, even if a chest or build popup was opened just
    // above.
    if (getDice() == 0)
        openDiceShop();
}

void LayerAsiaJourneyEvent::openDiceShop()
{
    // The visible extra coins counter decides which shop is offered; when it is hidden or absent,
    // the super dice shop opens.
    if (extraCoinsNode_ && extraCoinsNode_->isVisible())
        openOnce<LayerAsiaJourneyShopExtraCoins>(getTableString(kExtraShopEntry));
    else
        openOnce<LayerAsiaJourneyShopSuperDice>("LayerAsiaJourneyShopSuperDice");
}

// --- the final building ------------------------------------------------------------------------------

void LayerAsiaJourneyEvent::playLightning(int bolts)
{
    // A roll can bring no bolts. As no landing callback would then follow, the roll has to be
    // released here.
    if (bolts < 1)
    {
        moving_ = false;
        blockMapTouches(false);
        return;
    }
    moving_ = true;
    // The bolts are children of this layer, so both ends are converted from world space into its
    // own space.
    const eng::Vec2 source = toNode(worldOf(dice_.dieNode));
    const eng::Vec2 target = toNode(worldOf(finalProgress_));
    asia_journey::flyBolts(this, source, target, bolts, 80, [this, bolts](int i) { landFinalBolt(i, bolts); });
}

// Runs once per bolt and adds one point, reading the stored progress each time. From 97, a roll of
// 3 stores 98, 99 and then kFinalCap, and any further bolts keep the cap.
void LayerAsiaJourneyEvent::landFinalBolt(int i, int n)
{
    const int a = getBuildingProgress(kBuildings);
    playSound("twostoryOnto_bin_cairo");
    // A negative stored value means the first bolt only brings the progress to 0.
    setBuildingProgress(kBuildings, a < 0 ? 0 : (a < 99 ? a + 1 : kFinalCap));
    asia_journey::bumpBar(finalProgress_);
    if (i + 1 == n)
    {
        asia_journey::flashOut(finalFlash_);
        // Here a is the progress before this last bolt, so 98 ends at 99 and frees the roll, while
        // 99 or more has filled the building and starts the finale.
        if (a < 99)
        {
            moving_ = false;
            blockMapTouches(false);
            if (getDice() == 0)
                openDiceShop();
        }
        else
        {
            // The final building is full: the finale, then the big win. While it stays full every
            // roll here plays the finale again, so a big win left unpaid still opens.
            playSound("twostoryOnto_piz_describe");
            if (eng::ui::Timeline* t = cellTimeline(kLastCell))
                t->play(0, 101, false);
            runAfterDelay(
                this,
                [this]
                {
                    // Kept set through the 101 frames of the finale, about 1.68 seconds, so that
                    // no roll or close can cut in before the big win opens.
                    moving_ = false;
                    blockMapTouches(false);
                    const std::string name = getTableString(kBigWinEntry);
                    openOnce<LayerAsiaJourneyBigWin>(name);
                },
                101.0f / 60.0f);
        }
    }
    // Refreshes the bar and its text after each bolt. It does not touch the last cell's timeline,
    // so the finale started above plays on.
    updateView();
}

// --- effects other screens start ---------------------------------------------------------------------

void LayerAsiaJourneyEvent::launchFireBalloon(eng::Vec2 from)
{
    playSound("twostoryOnto_com_live");
    const int p = getPathIndex();
    const int s = getBalloonSteps();
    eng::Node* targetCell = cell(std::min(p + s, kLastCell));
    // Taken before the path scrolls. Only its height is used, because the horizontal scroll
    // changes the cell's x during the flight.
    const eng::Vec2 targetWorld = worldOf(targetCell);
    eng::Node* balloon = GameItemStore::getNode(GameItem::AsiaJourneyBalloon, 0, 0, true);
    // An empty node stands in when no balloon picture is available: the sequence that moves the
    // piece runs on this node, so it must exist.
    if (!balloon)
        balloon = eng::Node::create();
    balloon->setScale(1.2f);
    balloon->setPosition(toNode(from));
    addChild(balloon, 100);
    // Keeps rolls and closing out during the flight, and keeps updateView from placing the piece
    // before the balloon lands.
    moving_ = true;
    piece_->runAction(eng::scaleTo(0.33f, 0.0f));
    balloon->runAction(eng::seq(eng::spawn(eng::moveTo(0.5f, toNode(worldOf(piece_))), eng::scaleTo(0.5f, 1.0f)),
                                eng::delay(0.33f),
                                eng::callFunc(
                                    [this, p, s, targetCell]
                                    {
                                        setPathIndex(p + s);
                                        // The piece is moved while shrunk to scale 0, so the jump
                                        // is not seen. The scroll then takes 1.5 seconds, as long
                                        // as the balloon's glide, so the path passes beneath a
                                        // balloon that holds its x.
                                        if (targetCell)
                                            piece_->setPosition(targetCell->position());
                                        scrollToPiece(1.5f);
                                    }),
                                eng::moveTo(1.5f, toNode({from.x, targetWorld.y})),
                                eng::callFunc(
                                    [this]
                                    {
                                        piece_->runAction(eng::scaleTo(0.33f, 1.0f));
                                        // Landing pays on any kind of cell while the extra coins
                                        // time runs. arrivalEffect is not called, so a chest or
                                        // building reached by balloon opens no popup here.
                                        if (getExtraCoinsSecondsLeft() > 0)
                                            awardCoins(piece_, cellCoins(random_));
                                        // Cleared before updateView, which then puts the piece on
                                        // the cell of the stored index.
                                        moving_ = false;
                                        updateView();
                                    }),
                                eng::delay(0.33f), eng::scaleTo(0.33f, 0.0f), eng::removeSelf()));
}

void LayerAsiaJourneyEvent::awardCoins(eng::Node* from, int coins, float showDelay)
{
    // A missing source node or an amount of zero or less pays nothing, counts nothing and shows
    // nothing.
    if (!from || coins <= 0)
        return;
    // Paid and counted now; the coins fly into the balance once the award's number has shown.
    {
        eng::KeyValueStore::Batch batch;
        eng::Node* scene = MapScene::instance ? static_cast<eng::Node*>(MapScene::instance) : host();
        // The flight waits showDelay for the number to appear plus the 1.25 seconds it stays; with
        // a delay of 0.5 the coins leave at 1.75.
        NodeCoins::showAddEffect(scene, worldOf(from), kCoinTarget, coins, showDelay + 1.25f);
        addTaskProgress(EAsiaJourneyTaskType::TaskCollectCoins, coins);
        batch.commit();
    }
    // The source may be removed before the delay is over, so a counted reference keeps it alive
    // for the callback.
    eng::Ptr<eng::Node> at = from;
    runAfterDelay(
        this,
        [at, coins]
        {
            playSound("twostoryOnto_mis_thin");
            eng::Node* holder = at->parent();
            // A source that has left the scene only loses its number; the coins were handled
            // before the delay began.
            if (!holder)
                return;
            eng::ui::LayoutRoot* award = eng::ui::LayoutLoader::load(getTableString(2802));
            award->setPosition(at->position());
            award->setScale(1.3f);
            holder->addChild(award, 20);
            eng::ui::child<eng::ui::Text>(award, "Text")->setText(LangText::formatThousands(coins));
            award->runTimeline()->play(0, 75, false);
            award->runAction(eng::seq(eng::delay(1.25f), eng::removeSelf()));
        },
        showDelay);
}

void LayerAsiaJourneyEvent::addExtraCoins(int coins)
{
    // The pot is written at once; its labels change when the pot has swollen.
    setExtraCoins(getExtraCoins() + coins);
    showPotGrowth();
}

void LayerAsiaJourneyEvent::showPotGrowth()
{
    addParticle(potNode_, "unique/shor_arrow.plist", {0.5f, 0.5f}, {49, 35}, 1.0f);
    // A second growth during the first drops the rest of the old sequence, including its label
    // change. Nothing is lost, as the new sequence writes both labels from the stored pot when it
    // reaches full size.
    potNode_->stopAllActions();
    potNode_->runAction(eng::seq(eng::scaleTo(1.0f / 6.0f, 1.5f),
                                 eng::callFunc(
                                     [this]
                                     {
                                         potText_->setText(potLabel());
                                         finalPotText_->setText(potLabel());
                                     }),
                                 eng::delay(1.0f / 6.0f), eng::scaleTo(1.0f / 6.0f, 1.0f)));
}

// Plays the plain cells' change to frame 20, the same frame updateView shows while the extra coins
// time runs, as a wave along the path.
void LayerAsiaJourneyEvent::animateAllGatePoints()
{
    // Counts only the cells that play, so skipped ones leave no gap in the wave. Each starts two
    // frames after the one before: the first at 0, the third at 4/60 of a second.
    int k = 0;
    const std::string marker = getTableString(833);
    for (int q = 0; q < kPositions; ++q)
    {
        eng::ui::Timeline* t = cellTimelines_[size_t(q)].get();
        if (kinds_[size_t(q)] != kPlainKind || !t)
            continue;
        eng::Node* mark = cells_[size_t(q)]->childByName(marker);
        // A cell whose marker child is visible is left out of the wave.
        if (mark && mark->isVisible())
            continue;
        eng::Ptr<eng::ui::Timeline> keep = t;
        runAfterDelay(
            cells_[size_t(q)], [keep] { keep->play(1, 20, false); }, 2.0f * float(k) / 60.0f);
        ++k;
    }
}
