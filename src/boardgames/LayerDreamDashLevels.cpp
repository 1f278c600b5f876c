/*
 * Shows the five boards of a dream dash round and leads on to the sale, the help and the dice
 * board. init binds the nodes and ends with show, which starts the countdown and calls
 * updateLevels to set each board's frame. Progress and one-time flags live in the key-value store,
 * so they outlast the screen. Touches meet in onButtonTouch, where the tag selects the action. A
 * finished round pays its coins first, then shows the reward popup and, after its claim button,
 * the notice.
 */
#include "src/boardgames/LayerDreamDashLevels.h"

#include "src/boardgames/BoardButtons.h"
#include "src/boardgames/DreamDashLayer.h"
#include "src/boardgames/LayerDreamDashHelp.h"
#include "src/boardgames/LayerDreamDashSale.h"
#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Skeleton.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace
{

eng::KeyValueStore& store()
{
    return eng::KeyValueStore::shared();
}

} // namespace

LayerDreamDashLevels* LayerDreamDashLevels::create()
{
    return eng::makeObject<LayerDreamDashLevels>();
}

// Gives null for a tag outside the table, and also for the reward and notice buttons once their
// popups are gone, so callers have to test the result.
eng::ui::Button* LayerDreamDashLevels::button(int tag) const
{
    return tag >= 0 && tag < int(buttons_.size()) ? buttons_[size_t(tag)] : nullptr;
}

bool LayerDreamDashLevels::init()
{
    if (!Node::init())
        return false;
    playSound("twostoryOnto_one_crosstab");
    root_ = eng::ui::LayoutLoader::load(getTableString(4710));
    root_->setName(kRootName); // so that host scripts and tests reach the buttons by path
    addChild(root_);
    const float s = float(UiTheme::layoutOffsetX());
    panel_ = tableChild<eng::Node>(root_, 2368);
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); };
    const auto bind = board_ui::buttonBinder(buttons_, handler);
    eng::Node* countdownGroup = tableChild<eng::Node>(panel_, 2374);
    // The whole layer is moved by s at the end of init, so the offsets here add to that. With s at
    // 40, the -40 of the countdown group cancels the layer's move, while the close group's own +40
    // is added to it.
    countdownGroup->setPositionX(-489.67f - s);
    countdown_ = tableChild<eng::ui::Text>(countdownGroup, 94);
    eng::ui::child<eng::Node>(panel_, "bg")->setScale(1.2f);
    closeGroup_ = tableChild<eng::Node>(root_, 2376);
    closeGroup_->setPositionX(s - 30);
    bind(tableChild<eng::ui::Button>(closeGroup_, 1457), kTagClose);
    // Reads the slot that bind has just filled, so the two calls cannot change places.
    UiTheme::updateButtonCloseTheme(buttons_[kTagClose]);
    eng::ui::Button* sale = tableChild<eng::ui::Button>(panel_, 2378);
    sale->setPositionX(sale->positionX() - s);
    bind(sale, kTagSale);
    eng::ui::Button* help = tableChild<eng::ui::Button>(panel_, 2393);
    help->setPositionX(s + 500);
    bind(help, kTagHelp);
    eng::ui::Button* play = tableChild<eng::ui::Button>(panel_, 4722);
    bind(play, kTagPlay);
    UiTheme::updateButton85Theme(play);
    LangText::setLangStringById(tableChild<eng::ui::Text>(play, 4727), 247);
    LangText::setLangString(tableChild<eng::ui::Text>(sale, 329), LangText::getString("hit_merge.csv", 96));
    // The four turns add up to zero (15 - 30 + 25 - 10), so the button ends each wobble at its
    // starting angle and does not drift over the endless repeats.
    sale->runAction(
        eng::repeatForever(eng::seq(eng::delay(3.0f), eng::rotateBy(0.1f, 15.0f), eng::rotateBy(0.2f, -30.0f),
                                    eng::rotateBy(0.16f, 25.0f), eng::rotateBy(0.07f, -10.0f))));
    guide_ = tableChild<eng::Node>(panel_, 4733);
    eng::Node* guideInner = tableChild<eng::Node>(tableChild<eng::Node>(guide_, 2403), 2404);
    UiTheme::updatePanelImageTheme(tableChild<eng::Node>(guideInner, 2409));
    // Boards are numbered from 1 in node names and tags but from 0 in boards_, hence the n - 1.
    for (int n = 1; n <= 5; ++n)
    {
        Board& b = boards_[size_t(n - 1)];
        b.node = eng::ui::child<eng::Node>(panel_, "btn_level_" + std::to_string(n));
        b.touch = tableChild<eng::ui::Widget>(b.node, 4722);
        b.btn = eng::ui::child<eng::ui::Button>(b.node, "btn");
        b.btn2 = eng::ui::child<eng::ui::Button>(b.node, "btn_2");
        // All three widgets of a board carry its number as tag, so a touch on any of them counts
        // for the same board. Tags 1 to 5 are taken by this: another button with such a tag would
        // be handled as a board.
        for (eng::ui::Widget* w :
             {b.touch, static_cast<eng::ui::Widget*>(b.btn), static_cast<eng::ui::Widget*>(b.btn2)})
        {
            w->setTag(n);
            w->setTouchCallback(handler);
        }
        b.touch->setTouchEnabled(true);
        eng::ui::child<eng::Node>(b.node, "icon_" + std::to_string(n))->setVisible(true);
        tableChild<eng::Node>(b.node, 1461)->setVisible(false);
    }
    pointer_ = eng::Skeleton::create("ear_rule/ear_blank/dq_doily_beenies.skel",
                                     "ear_rule/ear_blank/dq_doily_beenies.atlas", 1.2f);
    pointer_->setAnimation(0, "animation", true);
    pointer_->setPosition(490, 436);
    pointer_->setRotation(90);
    // Stays hidden until the first-visit guide has moved on to the first board.
    pointer_->setVisible(false);
    addChild(pointer_, 100);
    for (auto [anim, x, y] : {std::tuple{"animation1", -480.0f, -68.0f}, std::tuple{"animation2", 490.0f, -134.0f}})
    {
        eng::Skeleton* balloon =
            eng::Skeleton::create("ear_rule/ear_found/balloon.skel", "ear_rule/ear_found/balloon.atlas", 1.0f);
        balloon->setAnimation(0, anim, true);
        balloon->setPosition(x, y);
        panel_->addChild(balloon);
    }
    guide_->setVisible(false);
    setPositionX(s);
    setVisible(false);

    rootTimeline_ = root_->runTimeline();
    rootTimeline_->gotoFrameAndPause(0);
    // Each board has its own timeline because the boards rest on different frames at the same
    // time. A timeline that did not load stays null, and so later uses test for it.
    for (Board& b : boards_)
    {
        b.timeline = eng::ui::LayoutLoader::loadTimeline(getTableString(4711));
        if (b.timeline)
        {
            b.node->runAction(b.timeline.get());
            b.timeline->gotoFrameAndPause(0);
        }
    }
    // Has to come last: show plays the root timeline, reads the bound buttons and sets the boards'
    // frames.
    show();
    return true;
}

void LayerDreamDashLevels::show()
{
    playSound("twostoryOnto_one_crosstab");
    setVisible(true);
    rootTimeline_->play(0, 70, false);
    // Zero stands for "not shown yet", so the game time is stored on the first showing and kept by
    // later ones.
    if (store().getInt("dream_showtime", 0) == 0)
        store().setInt("dream_showtime", getGameTime());
    // Called once by hand so that the time is filled in at once, without waiting for the first
    // tick a second later.
    updateCountdown(0);
    schedule([this](float dt) { updateCountdown(dt); }, 1.0f, "dream_levels_countdown");
    eng::Node* titles = tableChild<eng::Node>(panel_, 2369);
    LangText::setLangStringById(tableChild<eng::ui::Text>(titles, 4715), 553);
    LangText::setLangStringById(tableChild<eng::ui::Text>(titles, 2370), 562);
    LangText::setLangStringById(tableChild<eng::ui::Text>(buttons_[kTagSale], 2379), 550);
    updateLevels();
    guide_->setVisible(false);
    pointer_->setVisible(false);
    closeGroup_->setVisible(true);
    // The guide starts one layer above the first board and covers it; the guide's sequence later
    // swaps the two values.
    boards_[0].node->setLocalZ(14);
    guide_->setLocalZ(15);
    if (!store().getBool("showDreamDashLevelGuide", false))
    {
        guide_->setVisible(true);
        closeGroup_->setVisible(false);
        // Stored before the guide has played, so leaving it halfway does not bring it back on the
        // next visit.
        store().setBool("showDreamDashLevelGuide", true);
        guide_->runAction(eng::seq(eng::delay(2.2f), eng::callFunc([this] { rootTimeline_->play(100, 110, false); }),
                                   eng::delay(1.0f / 6.0f),
                                   eng::callFunc(
                                       [this]
                                       {
                                           // After about 2.4 seconds (2.2 plus a sixth) the first
                                           // board rises above the guide and the pointer appears.
                                           // The close group stays hidden until a tap on that
                                           // board or the play button shows it again.
                                           guide_->setLocalZ(14);
                                           boards_[0].node->setLocalZ(15);
                                           rootTimeline_->gotoFrameAndPause(160);
                                           pointer_->setVisible(true);
                                       })));
    }
}

// Pays a finished round if one is owed, then sets the boards in one of two ways: straight to their
// resting frames, or with the step from the old board to the current one when showDiceLevelAni
// asks for it.
void LayerDreamDashLevels::updateLevels()
{
    const int round = DreamDashLayer::round();
    // The stored board read into 0..4 before it selects a board node.
    const int cur = DreamDashLayer::board();
    // Clamped because it is used as an index into the five boards; a stored 7 would be read as 4.
    const int old = std::clamp(store().getInt("dice_level_old", 0), 0, 4);
    (void)round;
    tableChild<eng::ui::Text>(tableChild<eng::Node>(panel_, 2369), 2371)->setText(std::to_string(kRoundPrize));
    if (store().getBool("bCompleteAllBoards", false))
    {
        // The round's prize and the flag that owes it are written together.
        eng::KeyValueStore::Batch batch;
        store().setBool("bCompleteAllBoards", false);
        GameItemStore::addCount(GameItem::Coins, kRoundPrize);
        if (!batch.commit())
            ENG_LOGE("dream dash: the round prize could not be written");
        // The coins are already added at this point. The popup only displays the prize, so closing
        // the screen before it appears does not affect the payment.
        runAction(eng::seq(eng::delay(0.3f), eng::callFunc([this] { showRoundReward(); })));
    }
    if (!store().getBool("showDiceLevelAni", false))
    {
        // Nothing to animate, so each board jumps to its resting frame. With cur at 2, boards 0
        // and 1 stand at 110, board 2 at 195, and boards 3 and 4 at 0 with their buttons off.
        for (int i = 0; i < 5; ++i)
        {
            Board& b = boards_[size_t(i)];
            b.btn->setEnabled(i <= cur);
            if (b.timeline)
                b.timeline->gotoFrameAndPause(i < cur ? 110 : i == cur ? 195 : 0);
        }
        return;
    }
    // Cleared before the animation starts, so one advance is animated once.
    store().setBool("showDiceLevelAni", false);
    // The current board takes no touch until its own animation has ended, when the last callback
    // turns it on again.
    boards_[size_t(cur)].touch->setTouchEnabled(false);
    // The board just left plays up to 110, the frame where finished boards rest; the loop skips
    // its frames so as not to cut that short.
    if (boards_[size_t(old)].timeline)
        boards_[size_t(old)].timeline->play(60, 110, false);
    for (int i = 0; i < 5; ++i)
    {
        Board& b = boards_[size_t(i)];
        // With cur at 3 and old at 2, boards 3 and 4 are switched off at frame 0, boards 0 and 1
        // stand at 110, and board 2 goes on playing.
        if (i >= cur)
        {
            b.btn->setEnabled(false);
            if (b.timeline && i != old)
                b.timeline->gotoFrameAndPause(0);
        }
        // With cur at 0 this overrides the frame 0 set just above: with old at 4, boards 0 to 3
        // stand at 110 beside board 4, until board 0 plays its own frames from 120.
        if ((cur == 0 || i < cur - 1) && b.timeline && i != old)
            b.timeline->gotoFrameAndPause(110);
    }
    Board& next = boards_[size_t(cur)];
    // At 60 frames a second the waits match the frames played: 50 frames (60 to 110) take 0.83
    // seconds, and 75 frames (120 to 195) take 1.25. The captured reference points into boards_, a
    // member of the layer that runs the sequence.
    runAction(eng::seq(eng::delay(0.8333333f),
                       eng::callFunc(
                           [&next]
                           {
                               if (next.timeline)
                                   next.timeline->play(120, 195, false);
                           }),
                       eng::delay(1.25f),
                       eng::callFunc(
                           [&next]
                           {
                               next.btn->setEnabled(true);
                               next.touch->setTouchEnabled(true);
                           })));
}

// Takes the touches of the whole screen and of its two popups. The scale or press feedback follows
// each event, while actions wait for the end of the touch. After close has begun, nothing is
// handled.
void LayerDreamDashLevels::onButtonTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!widget || closing_)
        return;
    const int tag = widget->tag();
    if (tag >= 1 && tag <= 5)
    {
        // The scaling is applied to the board's touch widget, whichever of its three widgets was
        // hit, and a cancelled touch restores the size too.
        eng::ui::Widget* touch = boards_[size_t(tag - 1)].touch;
        if (event == eng::ui::TouchEvent::Began)
            touch->setScale(0.9f);
        else if (event == eng::ui::TouchEvent::Ended || event == eng::ui::TouchEvent::Cancelled)
            touch->setScale(1.0f);
    }
    else
        pressFeedback(widget, event);
    if (event != eng::ui::TouchEvent::Ended)
        return;
    playSound("twostoryOnto_htt_zoo");
    if (tag >= 1 && tag <= 5)
    {
        // Tags count from 1 and board() from 0: when board() is 2, only tag 3 passes and goes on
        // to the default case. Finished and later boards stop here.
        if (tag != DreamDashLayer::board() + 1)
            return;
    }
    switch (tag)
    {
    case kTagClose:
        close();
        break;
    case kTagSale:
        // The name lookup keeps a second tap from stacking another sale popup on the first.
        if (!childByName(LayerDreamDashSale::kNodeName))
            if (LayerDreamDashSale* sale = LayerDreamDashSale::create())
                addChild(sale, 2, LayerDreamDashSale::kNodeName);
        break;
    case kTagHelp:
        // Help is added to the parent, beside this screen, unlike the sale, which becomes a child
        // of it; with no parent it does not open.
        if (eng::Node* host = parent())
            if (!host->childByName(LayerDreamDashHelp::kNodeName))
                if (LayerDreamDashHelp* help = LayerDreamDashHelp::create())
                    host->addChild(help, 2, LayerDreamDashHelp::kNodeName);
        break;
    case kTagCongratulation:
        if (!reward_)
            break;
        // Switched off at once, because a second tap during the delay would queue another removal
        // of the same popup.
        widget->setEnabled(false);
        playSound("twostoryOnto_one_crosstab");
        rewardTimeline_->play(346, 368, false);
        runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::callFunc(
                                                        [this]
                                                        {
                                                            // The notice is put up before the reward goes, so
                                                            // one follows the other without a gap. The button
                                                            // slot is cleared along with the popup that holds
                                                            // the button, or button() would hand out a stale
                                                            // pointer.
                                                            showRoundNotice();
                                                            reward_->removeFromParent();
                                                            reward_ = nullptr;
                                                            buttons_[kTagCongratulation] = nullptr;
                                                        })));
        break;
    case kTagNotice:
        if (!notice_)
            break;
        widget->setEnabled(false);
        playSound("twostoryOnto_one_crosstab");
        noticeTimeline_->play(335, 357, false);
        runAction(eng::seq(eng::delay(0.5f), eng::callFunc(
                                                 [this]
                                                 {
                                                     notice_->removeFromParent();
                                                     notice_ = nullptr;
                                                     buttons_[kTagNotice] = nullptr;
                                                 })));
        break;
    default:
        // The play button and the current board open the dice board.
        guide_->setVisible(false);
        pointer_->setVisible(false);
        closeGroup_->setVisible(true);
        // Removal waits for the closing frames, so this object still exists when the start popup
        // is requested right after.
        close();
        MapScene::showStartPopup(1);
        break;
    }
}

void LayerDreamDashLevels::showRoundReward()
{
    if (reward_)
        return;
    playSound("twostoryOnto_wai_alone");
    reward_ = eng::ui::LayoutLoader::load(getTableString(4756));
    reward_->setName("DreamDashRoundReward");
    addChild(reward_.get(), 5);
    rewardTimeline_ = reward_->runTimeline();
    // Laid into the levels screen: the screen's controls under the popup get nothing.
    addTouchDim(reward_.get(), tableChild<eng::Node>(reward_.get(), 6), 170, 1.2f, DimOver::ItsLayout);
    eng::Node* panel = tableChild<eng::Node>(reward_.get(), 2368);
    rewardLabel_ = tableChild<eng::ui::Text>(tableChild<eng::Node>(panel, 4760), 1469);
    eng::ui::Button* claim = tableChild<eng::ui::Button>(panel, 2427);
    claim->setTag(kTagCongratulation);
    claim->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); });
    UiTheme::updateButton85Theme(claim);
    // Hidden until countUpReward reaches the full prize, so the popup cannot be dismissed during
    // the count.
    claim->setVisible(false);
    buttons_[kTagCongratulation] = claim;
    const bool english = LangText::getLanguageIndex() == 0;
    tableChild<eng::Node>(panel, 2429)->setVisible(english);
    eng::ui::Text* title = tableChild<eng::ui::Text>(panel, 2430);
    title->setVisible(!english);
    LangText::setLangStringById(title, 312);
    LangText::setLangStringByIdWrapped(tableChild<eng::ui::Text>(panel, 1461), 313, 2);
    LangText::setLangStringById(tableChild<eng::ui::Text>(claim, 2432), 310);
    // The callback captures its own counted reference, so it can start the loop without going
    // through the screen's rewardTimeline_ member.
    eng::Ptr<eng::ui::Timeline> timeline = rewardTimeline_;
    timeline->play(0, 47, false);
    // The wait is the length of the opening, 47 frames at 60 a second; after that, frames 47 to
    // 346 loop until the claim button plays the ending from 346.
    reward_->runAction(eng::seq(eng::delay(0.78333336f), eng::callFunc([timeline] { timeline->play(47, 346, true); })));
    rewardLabel_->setText("0");
    countUpReward();
}

// Runs 60 steps of a thirtieth of a second, two seconds in all, with the label's tag as the step
// counter. The action belongs to the label, so it goes when the reward popup is removed.
void LayerDreamDashLevels::countUpReward()
{
    eng::ui::Text* label = rewardLabel_;
    eng::ui::Button* claim = buttons_[kTagCongratulation];
    label->setTag(0);
    label->runAction(eng::repeat(
        eng::seq(eng::delay(1.0f / 30.0f), eng::callFunc(
                                               [label, claim]
                                               {
                                                   const int n = label->tag() + 1;
                                                   label->setTag(n);
                                                   const float d = std::trunc(float(kRoundPrize) / 60.0f * float(n));
                                                   if (n < 60)
                                                   {
                                                       // Only the thousands follow the real share of the
                                                       // prize; the rest is a pattern that changes with
                                                       // every step. A share of 12,345 at step 7 shows
                                                       // 12,000 + 777 + 210 = 12,987. When the step ends in
                                                       // 9 the pattern is 1,209 and carries into the
                                                       // thousands.
                                                       const int shown = 1000 * int(d / 1000.0f) + 111 * (n % 10) + 210;
                                                       label->setText(LangText::formatThousands(shown));
                                                       return;
                                                   }
                                                   // The last step writes the exact prize, whatever the
                                                   // pattern showed before, and only then brings in the
                                                   // claim button.
                                                   label->setText(LangText::formatThousands(kRoundPrize));
                                                   claim->setVisible(true);
                                                   claim->setEnabled(true);
                                                   claim->runAction(
                                                       eng::seq(eng::scaleTo(0.3f, 1.1f), eng::scaleTo(0.1f, 1.0f)));
                                               })),
        60));
}

// Follows the reward popup and pays nothing. Its OK button comes back through onButtonTouch, which
// removes the notice and clears its slot; until then the test on notice_ prevents a second one.
void LayerDreamDashLevels::showRoundNotice()
{
    if (notice_)
        return;
    playSound("twostoryOnto_one_crosstab");
    notice_ = eng::ui::LayoutLoader::load(getTableString(4767));
    notice_->setName("DreamDashRoundNotice");
    addChild(notice_.get(), 5);
    noticeTimeline_ = notice_->runTimeline();
    eng::Node* panel = tableChild<eng::Node>(notice_.get(), 2368);
    eng::ui::Button* ok = tableChild<eng::ui::Button>(panel, 2427);
    ok->setTag(kTagNotice);
    ok->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); });
    UiTheme::updateButton85Theme(ok);
    buttons_[kTagNotice] = ok;
    LangText::setLangStringById(tableChild<eng::ui::Text>(panel, 2430), 553);
    LangText::setLangStringByIdWrapped(tableChild<eng::ui::Text>(panel, 1461), 565, 3);
    LangText::setLangStringById(tableChild<eng::ui::Text>(ok, 2432), 561);
    eng::Ptr<eng::ui::Timeline> timeline = noticeTimeline_;
    timeline->play(0, 36, false);
    // The 36 opening frames take 0.6 seconds at 60 a second, and then frames 36 to 335 repeat
    // until OK plays the ending.
    notice_->runAction(eng::seq(eng::delay(0.6f), eng::callFunc([timeline] { timeline->play(36, 335, true); })));
}

void LayerDreamDashLevels::close()
{
    if (closing_)
        return;
    // Blocks all further touches in onButtonTouch as well as a second call here. The removal is
    // delayed by the length of the closing, 25 frames at 60 a second.
    closing_ = true;
    playSound("twostoryOnto_one_crosstab");
    rootTimeline_->play(335, 360, false);
    runAction(eng::seq(eng::delay(0.41666666f), eng::removeSelf()));
}

void LayerDreamDashLevels::updateCountdown(float)
{
    // The time left is read afresh at each call, not counted down here, so a late tick causes no
    // drift. A negative value, once the time has run out, is shown as zero.
    if (countdown_)
        countdown_->setText(formatTime(std::max(0, DreamDashLayer::getSecondsLeft())));
}
