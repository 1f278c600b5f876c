// The dream dash board's own popups: the stage reward, the board prize with its count-up, the
// gift box, the timed gift and the free-dice gift. Each reward is written when it is decided,
// with what caused it; the popups' flights only show it.

#include "src/boardgames/DreamDashLayer.h"

#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LayerChestOpen.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Particles.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace
{

// Shared by the gift box, which picks an entry at random, and the timed gift, which walks the list
// in order.
constexpr std::array<int, 15> kGiftKinds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 19, 18};
// Lacks the 18 and 19 of kGiftKinds. The % 13 in showStageReward must match its length.
constexpr std::array<int, 13> kStageThirdKinds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20};
// None of these squares appears in a row of kPrizeSquares, so a gift placed from this list doesn't
// fall on a board prize. The % 14 in placeTimedGift must match the length.
constexpr std::array<int, 14> kGiftSquares = {3, 5, 7, 8, 10, 11, 13, 15, 16, 18, 20, 21, 23, 28};

float shift()
{
    return float(UiTheme::layoutOffsetX());
}

/// Adds a reward the way its kind counts: dice and gold stars are the event's own, the rest the
/// item store's.
void grant(int kind, int count)
{
    // Gold stars are added to the current board's stored count, so this has to run before the
    // board changes. A kind that is no valid item adds nothing.
    if (kind == int(GameItem::DreamDashGoldStars))
        DreamDashLayer::addGoldStars(count);
    else if (isValidItem(toGameItem(kind)))
        GameItemStore::addCount(toGameItem(kind), count);
}

} // namespace

eng::ui::LayoutRoot* DreamDashLayer::makePopup(int layoutEntry, int z, eng::Ptr<eng::ui::Timeline>& timeline)
{
    // Shared start of the popups: loads the layout, attaches it to this layer and hands its
    // timeline back through the reference. The callers then find their own nodes under the panel
    // at entry 2368, so each layout must have one.
    eng::ui::LayoutRoot* layout = eng::ui::LayoutLoader::load(getTableString(layoutEntry));
    addChild(layout, z);
    timeline = layout->runTimeline();
    // Laid into the board's layer: the board's controls under the popup get nothing.
    addTouchDim(layout, tableChild<eng::Node>(layout, 6), 170, 1.2f, DimOver::ItsLayout);
    eng::Node* panel = tableChild<eng::Node>(layout, 2368);
    // The panel carries two title nodes. Language index 0 shows the one at entry 2429, and the
    // other languages show the text at 2430, which the callers fill in.
    const bool english = LangText::getLanguageIndex() == 0;
    tableChild<eng::Node>(panel, 2429)->setVisible(english);
    tableChild<eng::Node>(panel, 2430)->setVisible(!english);
    return layout;
}

void DreamDashLayer::removePopup()
{
    // Drops everything that points into the popup together with it, as the claim methods and
    // showStageReward test these members to tell whether a popup is open. The free-dice popup has
    // members of its own and isn't touched here.
    if (backgroundEffect_)
        backgroundEffect_->removeFromParent();
    backgroundEffect_ = nullptr;
    if (popup_)
        popup_->removeFromParent();
    popup_ = nullptr;
    popupTimeline_ = nullptr;
    buttons_[kTagStageReward] = nullptr;
    buttons_[kTagBoardPrize] = nullptr;
}

// --- stage reward --------------------------------------------------------------------------------

void DreamDashLayer::showStageReward()
{
    // The stage reward and the board prize share popup_, so one can't open over the other, and a
    // call made while either is open does nothing and pays nothing.
    if (popup_)
        return;
    playSound("twostoryOnto_one_crosstab");
    popup_ = makePopup(2423, 5, popupTimeline_);
    popup_->setName("DreamDashStageReward");
    eng::Node* panel = tableChild<eng::Node>(popup_.get(), 2368);
    eng::ui::Button* claim = tableChild<eng::ui::Button>(panel, 2427);
    claim->setTag(kTagStageReward);
    // Taps go through onButtonTouch like those of the other buttons, with the tag telling them
    // apart. The same tag is the index into buttons_.
    claim->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); });
    UiTheme::updateButton85Theme(claim);
    buttons_[kTagStageReward] = claim;
    LangText::setLangStringById(tableChild<eng::ui::Text>(claim, 2432), 310);

    // The three rewards are settled here and kept in slots_, so that the grant, the cells and the
    // later flights all use the same kinds and counts.
    const int third = kStageThirdKinds[size_t(draw() % 13)];
    const int diceCount = draw() % 2 + 1;
    const int thirdCount = rewardCount(third, CountTable::StageThird, random_);
    slots_[0] = {GameItem::DreamDashGoldStars, 1500, nullptr};
    slots_[1] = {GameItem::DreamDashDice, diceCount, nullptr};
    slots_[2] = {toGameItem(third), thirdCount, nullptr};
    // Paid now, in the store batch of the stage it rewards.
    for (const Slot& slot : slots_)
        grant(toInt(slot.item), slot.count);
    for (int i = 0; i < 3; ++i)
    {
        Slot& slot = slots_[size_t(i)];
        // The holder node is kept even when no reward cell could be made for it, since
        // claimStageReward starts the flight from its position.
        slot.cell = eng::ui::child<eng::Node>(panel, getTableString(102) + std::to_string(i + 1));
        if (eng::Node* cell = GameItemStore::createRewardCell(slot.item, slot.count, 0, true, false, 1.0f))
        {
            cell->setScale(0.85f);
            slot.cell->addChild(cell);
        }
    }
    // The callback holds its own reference to the timeline, so it doesn't depend on
    // popupTimeline_, which removePopup clears. The opening frames 0 to 36 play first, and the
    // idle part follows at 0.6 s.
    eng::Ptr<eng::ui::Timeline> timeline = popupTimeline_;
    timeline->play(0, 36, false);
    popup_->runAction(eng::seq(eng::delay(0.6f), eng::callFunc([timeline] { timeline->play(36, 335, true); })));
    LangText::setLangStringById(tableChild<eng::ui::Text>(panel, 2430), 553);
    // passStage has stored the raised stage before it returns StageReward, so 1 here means that
    // the first stage was just passed and 2 the second.
    LangText::setLangStringByIdWrapped(tableChild<eng::ui::Text>(panel, 1461), stage() == 1 ? 554 : 555, 2);
    playBackgroundEffect(tableChild<eng::Node>(panel, 2433));
}

void DreamDashLayer::claimStageReward()
{
    eng::ui::Button* claim = buttons_[kTagStageReward];
    // A disabled button means the claim is already under way, so a second tap does nothing. The
    // reward itself was granted when the popup opened.
    if (!popup_ || !claim || !claim->isEnabled())
        return;
    claim->setEnabled(false);
    const float s = shift();
    const float width = float(UiTheme::screenSize);
    // Targets are in slot order: gold stars, dice, then the drawn item. A change to the order of
    // slots_ needs the same change here.
    const eng::Vec2 targets[3] = {{s + 850, 653}, {width - 120, 110}, {50, 560}};
    eng::Node* host = parent() ? parent() : this;
    // The flights start at 0, 0.2 and 0.4 s. They are launched from actions on the popup, which
    // must therefore outlast the last start; it is removed at 1.0 s. The flying items are given to
    // the host, not the popup, so they can finish after it has gone.
    for (int i = 0; i < 3; ++i)
    {
        // Each callback gets its own copy of the slot, because slots_ may be refilled by a later
        // popup.
        const Slot slot = slots_[size_t(i)];
        const eng::Vec2 from = slot.cell ? slot.cell->toWorld({}) : eng::Vec2{};
        const eng::Vec2 to = targets[i];
        popup_->runAction(eng::seq(eng::delay(0.2f * float(i)), eng::callFunc(
                                                                    [host, slot, from, to]
                                                                    {
                                                                        GameItemStore::flyPaidItemEffect(
                                                                            slot.item, host, from, to, slot.count, 0.6f,
                                                                            false);
                                                                        playSound("twostoryOnto_com_persistence");
                                                                    })));
    }
    claim->runAction(eng::seq(eng::scaleTo(0.3f, 0.1f), eng::hide()));
    eng::Ptr<eng::ui::Timeline> timeline = popupTimeline_;
    // This sequence runs on the layer and not on the popup, since it goes on after the popup is
    // removed: closing frames at 0.4 s, the star label at 0.8 s, then the removal and the board's
    // change at 1.0 s.
    runAction(eng::seq(eng::delay(0.4f),
                       eng::callFunc(
                           [timeline]
                           {
                               timeline->play(343, 365, false);
                               playSound("twostoryOnto_one_crosstab");
                           }),
                       eng::delay(0.4f),
                       eng::callFunc(
                           [this]
                           {
                               // The store has held the new stars since the popup opened. The copy
                               // that goes with the label is brought up to date here, once the
                               // flights have started.
                               goldCopy_ = goldStars();
                               updateStarLabel();
                           }),
                       eng::delay(0.2f),
                       eng::callFunc(
                           [this]
                           {
                               removePopup();
                               eng::ui::LayoutRoot* up = eng::ui::LayoutLoader::load(getTableString(2421));
                               up->setPosition({640, 280});
                               addChild(up, 5);
                               up->runTimeline()->play(0, 70, false);
                               up->runAction(eng::seq(eng::delay(1.25f), eng::removeSelf()));
                               playEntryEffect();
                               // The stage number picks the tree that goes: stage 1 replaces
                               // tree_1 with tree_2, and stage 2 replaces tree_2 with tree_3. The
                               // clamp keeps both names within those three.
                               const int s = std::clamp(stage(), 1, 2);
                               eng::Node* node =
                                   eng::ui::child<eng::Node>(panel_, "node_bg_" + std::to_string(board() + 1));
                               eng::Node* grown = eng::ui::child<eng::Node>(node, "tree_" + std::to_string(s + 1));
                               eng::Node* old = eng::ui::child<eng::Node>(node, "tree_" + std::to_string(s));
                               grown->setScale(0.1f);
                               grown->setVisible(true);
                               grown->runAction(eng::seq(eng::scaleTo(0.3f, 1.3f), eng::scaleTo(0.1f, 1.0f)));
                               // The wait equals the 0.3 + 0.1 s in which the new tree grows, so
                               // the old one starts to fade when its successor has reached full
                               // size.
                               old->runAction(eng::seq(eng::delay(0.4f), eng::fadeOut(0.3f), eng::hide()));
                           })));
}

// --- board prize ---------------------------------------------------------------------------------

void DreamDashLayer::showBoardComplete()
{
    if (popup_)
        return;
    playSound("twostoryOnto_wai_alone");
    popup_ = makePopup(2434, 5, popupTimeline_);
    popup_->setName("DreamDashBoardPrize");
    popupTimeline_->gotoFrameAndPause(0);
    eng::Node* panel = tableChild<eng::Node>(popup_.get(), 2368);
    eng::Node* prizePanel = tableChild<eng::Node>(panel, 2438);
    eng::Node* starPanel = tableChild<eng::Node>(panel, 2439);
    starPanel->setVisible(false);
    // Board and stars are taken before completeBoard runs below. After it, board() gives the next
    // board and the stars are cleared, so the popup would show the wrong prize and no stars.
    const int board = this->board();
    const int stars = std::max(goldStars(), 0);
    goldCopy_ = stars;
    eng::ui::Text* starText = tableChild<eng::ui::Text>(starPanel, 2402);
    char text[32];
    // Thousands and one digit of hundreds, cut off and not rounded: 1500 stars read "+1,5k" and
    // 12345 read "+12,3k".
    std::snprintf(text, sizeof text, "+%d,%dk", stars / 1000, (stars % 1000) / 100);
    starText->setText(text);
    prizePanel->setPosition({0, -30});
    eng::ui::Button* claim = tableChild<eng::ui::Button>(panel, 2427);
    claim->setTag(kTagBoardPrize);
    claim->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); });
    UiTheme::updateButton85Theme(claim);
    // The button stays hidden and disabled until countUpPrize has finished, on one of its two
    // paths.
    claim->setVisible(false);
    claim->setEnabled(false);
    buttons_[kTagBoardPrize] = claim;
    popupTimeline_->play(0, 43, false);
    prizeLabel_ = tableChild<eng::ui::Text>(prizePanel, 2402);
    prizeLabel_->setText("0");
    // The count-up stops at the board's own prize. prizePaid_ is that amount plus the gold stars,
    // and replaces it on the label in the star phase.
    prizeTarget_ = moneyTotalData[size_t(board)];
    // The prize (coins and gold stars) and the board's completion are written now, with the
    // stage that passed; the count-up only shows them.
    prizePaid_ = completeBoard();
    tickAccumulator_ = 0;
    tickSound_ = true;
    counting_ = true;
    goldPhaseDone_ = false;
    // The key lets countUpPrize unschedule itself by name when the count is done.
    schedule([this](float dt) { countUpPrize(dt); }, 0.04f, "dream_prize_count");
    LangText::setLangStringById(tableChild<eng::ui::Text>(panel, 2430), 312);
    LangText::setLangStringByIdWrapped(tableChild<eng::ui::Text>(panel, 1461), 557, 2);
    playBackgroundEffect(tableChild<eng::Node>(panel, 2433));
    eng::Node* emitters = tableChild<eng::Node>(popup_.get(), 951);
    for (int entry : {2091, 2092, 2451, 2452, 2453})
        if (auto* p = eng::ui::findAs<eng::Particles>(emitters, getTableString(entry)))
            p->setDuration(3.0f);
}

void DreamDashLayer::countUpPrize(float elapsed)
{
    // Runs in two phases: ticks that move the number towards prizeTarget_, then one pass that
    // either frees the claim button or starts the star animation.
    tickAccumulator_ += elapsed;
    // With ticks of about 0.04 s the sound comes on every second one.
    if (tickSound_ && tickAccumulator_ >= 0.06f)
    {
        tickAccumulator_ = 0;
        playSound("twostoryOnto_foo_error");
    }
    if (counting_ && prizeLabel_)
    {
        // The label's text is the running value; no separate counter is kept, so nothing else may
        // write to the label while counting_ is set.
        const int value = std::atoi(prizeLabel_->text().c_str());
        const int d = prizeTarget_ - value;
        // Moves a sixth of the gap per tick, then half of it from 6 down to 3, and snaps below 3.
        // For a target of 100 the label goes 0, 16, 30, 41 and so on. The thresholds matter
        // because of integer division: a gap of 7 still moves by 1 and one of 3 by 1, while a gap
        // of 1 halved would never close.
        if (std::abs(d) >= 7)
            prizeLabel_->setText(std::to_string(value + d / 6));
        else if (std::abs(d) < 3)
        {
            tickSound_ = false;
            counting_ = false;
            prizeLabel_->setText(std::to_string(prizeTarget_));
        }
        else
            prizeLabel_->setText(std::to_string(value + d / 2));
        if (counting_)
            return;
    }
    // Reached in the same tick that snaps the number, or when there is no label to count on.
    // goldPhaseDone_ keeps the rest from running twice.
    unschedule("dream_prize_count");
    if (goldPhaseDone_)
        return;
    goldPhaseDone_ = true;
    eng::Node* panel = popup_ ? tableChild<eng::Node>(popup_.get(), 2368) : nullptr;
    eng::ui::Button* claim = buttons_[kTagBoardPrize];
    if (!panel || !claim)
        return;
    // goldCopy_ still holds the stars taken before the board was completed; the stored count is of
    // no use here because completeBoard has cleared it.
    if (goldCopy_ <= 0)
    {
        // No gold stars to add: the board is complete as it stands and the prize can be claimed.
        claim->setVisible(true);
        claim->setEnabled(true);
        return;
    }
    eng::Node* prizePanel = tableChild<eng::Node>(panel, 2438);
    eng::Node* starPanel = tableChild<eng::Node>(panel, 2439);
    eng::Ptr<eng::ui::Timeline> timeline = popupTimeline_;
    // The steps below run on separate nodes and are tied together by their delays alone: the prize
    // moves aside at 0.4 s, the stars appear at 0.7 s, the effects burst at 1.0 s and the total is
    // shown at 1.2 s. Changing one delay means checking the others.
    prizePanel->runAction(eng::seq(eng::delay(0.4f),
                                   eng::callFunc(
                                       [timeline]
                                       {
                                           playSound("twostoryOnto_cho_mainland");
                                           timeline->play(43, 168, false);
                                       }),
                                   eng::moveTo(0.2f, {-85, -30})));
    const int total = prizePaid_;
    starPanel->runAction(eng::seq(eng::delay(0.7f), eng::show()));
    eng::Node* effects = tableChild<eng::Node>(popup_.get(), 2446);
    effects->runAction(eng::seq(
        eng::delay(1.0f),
        eng::callFunc(
            [effects]
            {
                playSound("twostoryOnto_ins_window");
                struct Fx
                {
                    const char* file;
                    float x, y, scale, scaleX;
                };
                static constexpr Fx kFx[] = {
                    {"difference/twostoryOnto_les_roundtrip.plist", 704, 320, 1.0f, 1.0f},
                    {"difference/twostoryOnto_les_roundtrip.plist", 643, 312, 0.85f, 0.85f},
                    {"difference/twostoryOnto_les_roundtrip.plist", 735, 319, 1.2f, 1.2f},
                    {"difference/twostoryOnto_les_roundtrip.plist", 584, 317, 0.8f, 0.8f},
                    {"difference/twostoryOnto_les_roundtrip.plist", 547, 323, 0.9f, 0.9f},
                    {"difference/twostoryOnto_int_insect.plist", 663.98f, 320, 1.0f, 0.8f},
                    {"difference/twostoryOnto_win_twice.plist", 625.97f, 320, 1.0f, 0.98f},
                    {"difference/twostoryOnto_hid_black.plist", 640.78f, 317, 1.0f, 1.0f},
                    {"difference/twostoryOnto_mec_family.plist", 640, 300, 1.0f, 1.0f},
                };
                // One burst made of several particle systems, some of them the same file at other
                // places and sizes. The horizontal scale is set after the overall one, so an entry
                // such as 1.0 with 0.8 comes out narrower than it is tall.
                for (const Fx& fx : kFx)
                    if (eng::Particles* p = addParticle(effects, fx.file, {0.5f, 0.5f}, {fx.x, fx.y}, fx.scale))
                        p->setScaleX(fx.scaleX);
            })));
    claim->setVisible(false);
    // Starts small so that the scale action can grow it when it is shown.
    claim->setScale(0.1f);
    eng::ui::Text* label = prizeLabel_;
    // The prize panel returns to the middle with the sum of both amounts: with 1500 stars the
    // label goes from the board prize to 1500 more. The button appears 0.5 s later and can be
    // tapped only when it has grown to full size, 1.8 s from here.
    claim->runAction(eng::seq(eng::delay(1.2f),
                              eng::callFunc(
                                  [prizePanel, starPanel, label, total]
                                  {
                                      prizePanel->setPosition({0, -30});
                                      starPanel->setVisible(false);
                                      label->setScale(1.0f);
                                      label->setText(std::to_string(total));
                                  }),
                              eng::delay(0.5f), eng::show(), eng::scaleTo(0.1f, 1.0f),
                              eng::callFunc([claim] { claim->setEnabled(true); })));
    // The stars are now part of the prize, so the board's own star label drops to zero.
    goldCopy_ = 0;
    updateStarLabel();
}

void DreamDashLayer::claimBoardPrize()
{
    eng::ui::Button* claim = buttons_[kTagBoardPrize];
    // Nothing is paid here: completeBoard added the coins when the popup opened. The check stops a
    // second tap from starting the closing sequence again.
    if (!popup_ || !claim || !claim->isEnabled())
        return;
    playSound("twostoryOnto_cla_moment");
    claim->setEnabled(false);
    NodeCoins::showPaidEffect(parent() ? parent() : this, {590, 330}, {50, 560}, prizePaid_);
    // Clears whatever is left of the appearing animation so that it can't work against the
    // shrinking one.
    claim->stopAllActions();
    claim->runAction(eng::seq(eng::scaleTo(0.3f, 0.1f), eng::hide()));
    eng::Ptr<eng::ui::Timeline> timeline = popupTimeline_;
    // Marks the layer as on its way out, since the sequence below ends by removing it.
    closing_ = true;
    // Leaves 2.5 s for the coin effect, then opens the start popup while this one plays its
    // closing frames. The second delay is the length of the 22 frames from 262 to 284 at 60 a
    // second. The popup's members are cleared before the layer removes itself.
    runAction(eng::seq(eng::delay(2.5f),
                       eng::callFunc(
                           [timeline]
                           {
                               timeline->play(262, 284, false);
                               playSound("twostoryOnto_one_crosstab");
                               MapScene::showStartPopup(2);
                           }),
                       eng::delay(0.36666667f), eng::callFunc([this] { removePopup(); }), eng::removeSelf()));
}

// --- gift box ------------------------------------------------------------------------------------

void DreamDashLayer::showGiftBox()
{
    playSound("twostoryOnto_one_crosstab");
    eng::Ptr<eng::ui::Timeline> timeline;
    // The box lives in local variables and not in popup_, so it doesn't block the stage or board
    // popup and more than one can be open. Its z of 10 puts it above those, which use 5.
    eng::ui::LayoutRoot* box = makePopup(2470, 10, timeline);
    box->setPosition({640, 360});
    timeline->gotoFrameAndPause(0);
    eng::Node* holder = tableChild<eng::Node>(box, 170);
    const int kind = kGiftKinds[size_t(draw() % 15)];
    const int count = rewardCount(kind, CountTable::GiftBox, random_);
    grant(kind, count); // the box's reward is the player's from the moment it is drawn
    // Counts the boxes whose sequence is still running; the last callback below takes this one off
    // again.
    ++giftBoxes_;
    timeline->play(0, 290, false);
    const float s = shift();
    const float width = float(UiTheme::screenSize);
    // Chooses where the reward flies to on screen: kinds 18 and 19 have places of their own and
    // the rest share one.
    const eng::Vec2 screenTarget = kind == 18   ? eng::Vec2{width - 125, 120}
                                   : kind == 19 ? eng::Vec2{s + 850, 660}
                                                : eng::Vec2{50, 560};
    eng::Ptr<eng::ui::Timeline> keep = timeline;
    // The whole show is one chain on the box: particles at 1.58 s and 2.03 s, the reward cell at
    // 2.95 s, its flight at 4.28 s, the star label at 5.28 s and the removal at 5.78 s. Each delay
    // counts from the step before, so a longer one pushes back all that follow.
    box->runAction(eng::seq(
        eng::delay(1.5833334f),
        eng::callFunc(
            [box]
            {
                playSound("twostoryOnto_bla_constructor");
                eng::Node* group = tableChild<eng::Node>(tableChild<eng::Node>(box, 2474), 2475);
                for (int entry : {2476, 2477, 2478})
                    if (auto* p = eng::ui::findAs<eng::Particles>(group, getTableString(entry)))
                    {
                        p->setVisible(true);
                        p->resetSystem();
                    }
            }),
        eng::delay(0.45f),
        eng::callFunc(
            [box]
            {
                eng::Node* group = tableChild<eng::Node>(tableChild<eng::Node>(box, 2474), 2480);
                for (int entry = 2481; entry <= 2485; ++entry)
                    if (auto* p = eng::ui::findAs<eng::Particles>(group, getTableString(entry)))
                    {
                        p->setVisible(true);
                        p->resetSystem();
                    }
            }),
        eng::delay(0.9166667f),
        eng::callFunc(
            [holder, kind, count]
            {
                if (eng::Node* cell = GameItemStore::createRewardCell(toGameItem(kind), count, 0, true, false, 1.0f))
                {
                    holder->addChild(cell);
                    // The cell lasts exactly as long as the delay before the flight, so it
                    // disappears when the flying item takes its place.
                    cell->runAction(eng::seq(eng::delay(1.3333334f), eng::removeSelf()));
                }
            }),
        eng::delay(1.3333334f),
        eng::callFunc(
            [holder, kind, count, screenTarget, s]
            {
                holder->setVisible(true);
                const eng::Vec2 from = holder->toWorld({-s - 640, -360});
                // The box was placed at (640, 360), so the target loses that and the layout shift
                // before the holder converts it to world space. With no shift, (50, 560) becomes
                // (-590, 200).
                GameItemStore::flyPaidItemEffect(toGameItem(kind), holder, from,
                                                 holder->toWorld(screenTarget - eng::Vec2{s + 640, 360}), count, 0.6f,
                                                 false);
                playSound("twostoryOnto_com_persistence");
            }),
        eng::delay(1.0f),
        eng::callFunc(
            [this, kind]
            {
                if (kind == int(GameItem::DreamDashGoldStars))
                {
                    // The stars were stored when the box opened; the label waits until the flight
                    // has had a second to arrive.
                    goldCopy_ = goldStars();
                    updateStarLabel();
                }
            }),
        eng::delay(0.5f), eng::callFunc([this] { --giftBoxes_; }), eng::removeSelf()));
}

// --- timed gift ----------------------------------------------------------------------------------

void DreamDashLayer::placeTimedGift()
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    // A new square is drawn while "showGiftTime" is unset. Once it is set, the stored square is
    // used, so the gift stays where it was when the board is opened again.
    if (!store.getBool("showGiftTime", false))
        store.setInt("timeGiftPos", kGiftSquares[size_t(draw() % 14)]);
    int square = store.getInt("timeGiftPos", 0);
    // A missing or out-of-range square falls back to the first entry of the list, square 3.
    if (square < 1 || square >= kSquares)
        square = kGiftSquares[0];
    const size_t n = prizes_.size();
    if (prizes_.size() <= n)
        prizes_.push_back({});
    // The gift goes in after the board's prizes, so their indexes stay as layoutPrizes returned
    // them.
    prizes_[n] = {25, square};
    // The icon is loaded once. Later calls move and relabel the same one.
    if (!giftIcon_)
    {
        giftIcon_ = eng::ui::LayoutLoader::load(getTableString(629));
        giftLabel_ = eng::ui::child<eng::ui::Text>(giftIcon_, "Text");
        prizeLayer_->addChild(giftIcon_);
        prizeIcons_[std::min(n, prizeIcons_.size() - 1)] = giftIcon_;
    }
    // getGiftSecondsLeft gives -1 when no gift is open, which is shown as zero.
    giftLabel_->setText(formatTimeShort(std::max(getGiftSecondsLeft(), 0)));
    giftIcon_->setPosition(markerPoint(square) + eng::Vec2{0, 10});
    giftIcon_->setScale(0.5f);
    giftIcon_->setVisible(false);
    eng::ui::LayoutRoot* icon = giftIcon_;
    // The icon stays hidden and the gift inactive for the first second. If giftIcon_ has changed
    // or been cleared by then, the callback leaves everything alone instead of reviving an old
    // gift.
    runAction(eng::seq(eng::delay(1.0f), eng::callFunc(
                                             [this, icon]
                                             {
                                                 if (icon != giftIcon_)
                                                     return;
                                                 giftActive_ = true;
                                                 icon->setVisible(true);
                                                 updateCountdown(0);
                                             })));
}

void DreamDashLayer::openTimedGift()
{
    // The kind isn't drawn but taken in turn, so 15 gifts go through the whole list and the 16th
    // starts again with its first entry. Only the count may depend on the random source.
    const int kind = kGiftKinds[size_t(timedGiftCounter_ % 15)];
    ++timedGiftCounter_;
    const int count = rewardCount(kind, CountTable::TimedGift, random_);
    // The chest pays the item store's kinds as it is given them; gold stars are the event's own.
    if (kind == int(GameItem::DreamDashGoldStars))
        addGoldStars(count);
    if (LayerChestOpen* chest = LayerChestOpen::create())
    {
        (parent() ? parent() : this)->addChild(chest);
        chest->addRewardItem(toGameItem(kind), count);
    }
    // The stars are stored already; the label follows after 5.3 s, when the chest has had time to
    // play.
    if (kind == int(GameItem::DreamDashGoldStars))
        runAction(eng::seq(eng::delay(5.3f), eng::callFunc(
                                                 [this]
                                                 {
                                                     goldCopy_ = goldStars();
                                                     updateStarLabel();
                                                 })));
}

// --- free-dice gift ------------------------------------------------------------------------------

void DreamDashLayer::showFreeDiceGift()
{
    // Uses its own members beside popup_, so the gift can be open together with a stage or board
    // popup but not twice.
    if (freeDice_)
        return;
    playSound("twostoryOnto_one_crosstab");
    freeDice_ = makePopup(2459, 5, freeDiceTimeline_);
    freeDice_->setName("DreamDashFreeDice");
    eng::Node* panel = tableChild<eng::Node>(freeDice_.get(), 2368);
    eng::ui::Text* amount = tableChild<eng::ui::Text>(tableChild<eng::Node>(panel, 2438), 2402);
    eng::ui::Button* claim = tableChild<eng::ui::Button>(panel, 2427);
    claim->setTag(kTagFreeDice);
    claim->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); });
    UiTheme::updateButton85Theme(claim);
    buttons_[kTagFreeDice] = claim;
    LangText::setLangStringById(tableChild<eng::ui::Text>(panel, 2430), 553);
    // The amount is fixed on opening, and claimFreeDice pays this same number. bFirstBuy is
    // cleared by the claim and not here, so a gift that was never claimed still offers 5 the next
    // time.
    freeDiceCount_ = bFirstBuy ? 5 : 1;
    if (bFirstBuy)
        LangText::setLangStringById(tableChild<eng::ui::Text>(panel, 1461), 567);
    else
        LangText::setLangStringByIdWrapped(tableChild<eng::ui::Text>(panel, 1461), 557, 2);
    amount->setText("x" + std::to_string(freeDiceCount_));
    eng::Ptr<eng::ui::Timeline> timeline = freeDiceTimeline_;
    timeline->play(0, 36, false);
    freeDice_->runAction(eng::seq(eng::delay(0.6f), eng::callFunc([timeline] { timeline->play(36, 335, true); })));
}

void DreamDashLayer::claimFreeDice()
{
    eng::ui::Button* claim = buttons_[kTagFreeDice];
    // Guards against a second tap, which would pay the dice again during the 0.5 s in which the
    // popup closes.
    if (!freeDice_ || !claim || !claim->isEnabled())
        return;
    playSound("twostoryOnto_cla_moment");
    claim->setEnabled(false);
    // The dice are the player's at the tap; the popup only plays out.
    setDiceCount(getDiceCount() + freeDiceCount_);
    bFirstBuy = false;
    freeDiceTimeline_->play(335, 357, false);
    playSound("twostoryOnto_one_crosstab");
    // setDiceCount posts no notification, so the board's dice are refreshed from here. The 0.5 s
    // covers the 22 closing frames, and clearing freeDice_ at the end lets the gift open again.
    runAction(eng::seq(eng::delay(0.5f), eng::callFunc(
                                             [this]
                                             {
                                                 refreshDice();
                                                 if (freeDice_)
                                                     freeDice_->removeFromParent();
                                                 freeDice_ = nullptr;
                                                 buttons_[kTagFreeDice] = nullptr;
                                                 freeDiceTimeline_ = nullptr;
                                             })));
}
