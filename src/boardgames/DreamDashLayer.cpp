// The dream dash board layer: its widgets, showing, buttons and hints, and the game on it: the
// throw, the hops with their money, the landing prizes and their flights.

#include "src/boardgames/DreamDashLayer.h"

#include "src/boardgames/BoardButtons.h"
#include "src/boardgames/LayerDreamDashHelp.h"
#include "src/boardgames/LayerDreamDashSale.h"
#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Skeleton.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{

eng::KeyValueStore& store()
{
    return eng::KeyValueStore::shared();
}

// Added for widgets on the right and subtracted for those on the left. With an offset of 40 the
// roll button stands at 552.9 and the sale button at -585.31, so both follow the edges. init also
// moves the whole layer by it.
float shift()
{
    return float(UiTheme::layoutOffsetX());
}

std::string starText(int stars)
{
    // Thousands, a comma and one cut digit, not a rounded one: 12340 gives "+12,3k", 1999 gives
    // "+1,9k" and 900 gives "+0,9k".
    char text[32];
    std::snprintf(text, sizeof text, "+%d,%dk", stars / 1000, (stars % 1000) / 100);
    return text;
}

/// The count shown on a prize icon of a kind.
int iconCount(int kind)
{
    // These amounts are repeated where the prize is paid: landPrize has 200 and 400 for kinds 22
    // and 23, showPrizeFly has 4000, 2000 and 1500 for 11, 21 and 19. Change both places together,
    // or the icon would promise another amount than the landing gives.
    switch (kind)
    {
    case 11:
        return 4000;
    case 19:
        return 1500;
    case 21:
        return 2000;
    case 22:
        return 200;
    case 23:
        return 400;
    default:
        return 1;
    }
}

} // namespace

DreamDashLayer* DreamDashLayer::create()
{
    return eng::makeObject<DreamDashLayer>();
}

DreamDashLayer::~DreamDashLayer() = default;

// Null for a tag outside the table and also for a button the layout did not hold, since the binder
// leaves such a slot as it was.
eng::ui::Button* DreamDashLayer::button(int tag) const
{
    return tag >= 0 && tag < int(buttons_.size()) ? buttons_[size_t(tag)] : nullptr;
}

bool DreamDashLayer::init()
{
    if (!Node::init())
        return false;
    // Has to be set before show(), which draws the board's prizes from it; the dice and the money
    // of each hop use the same source.
    random_ = [] { return eng::random::next(); };
    store().setInt("dream_showtime", getGameTime());
    root_ = eng::ui::LayoutLoader::load(getTableString(2366));
    root_->setName(kRootName); // so that host scripts and tests reach the buttons by path
    addChild(root_);
    convertTickets();

    const float s = shift();
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); };
    // The binder keeps a reference to buttons_ and fills it as each button is found, so a slot can
    // be read only after its own bind call, as the close button's theme does below.
    const auto bind = board_ui::buttonBinder(buttons_, handler);
    panel_ = tableChild<eng::Node>(root_, 2368);
    eng::Node* titles = tableChild<eng::Node>(panel_, 2369);
    LangText::setLangStringById(tableChild<eng::ui::Text>(titles, 2370), 566);
    boardPrizeText_ = tableChild<eng::ui::Text>(titles, 2371);
    starLabel_ = tableChild<eng::ui::Text>(tableChild<eng::Node>(titles, 2372), 2373);
    eng::Node* countdownGroup = tableChild<eng::Node>(panel_, 2374);
    countdownGroup->setPositionX(-489.67f - s);
    countdown_ = tableChild<eng::ui::Text>(countdownGroup, 94);
    closeGroup_ = tableChild<eng::Node>(root_, 2376);
    closeGroup_->setPositionX(s - 30);
    bind(tableChild<eng::ui::Button>(closeGroup_, 1457), kTagClose);
    UiTheme::updateButtonCloseTheme(buttons_[kTagClose]);
    eng::ui::Button* sale = tableChild<eng::ui::Button>(panel_, 2378);
    sale->setPositionX(-545.31f - s);
    bind(sale, kTagSale);
    LangText::setLangStringById(tableChild<eng::ui::Text>(sale, 2379), 550);
    LangText::setLangString(tableChild<eng::ui::Text>(sale, 329), LangText::getString("hit_merge.csv", 96));
    sale->runAction(
        eng::repeatForever(eng::seq(eng::delay(5.0f), eng::rotateBy(0.1f, 5.0f), eng::rotateBy(0.2f, -10.0f),
                                    eng::rotateBy(0.2f, 10.0f), eng::rotateBy(0.1f, -5.0f))));
    eng::ui::Button* roll = tableChild<eng::ui::Button>(panel_, 2381);
    bind(roll, kTagRoll);
    rollButton_ = roll;
    diceIcon_ = tableChild<eng::Node>(roll, 2382);
    diceHolder_ = tableChild<eng::Node>(roll, 2383);
    diceText_ = tableChild<eng::ui::Text>(diceHolder_, 2384);
    rollHint_ = tableChild<eng::Node>(roll, 2385);
    LangText::setLangStringById(tableChild<eng::ui::Text>(rollHint_, 2386), 300);
    outOfDice_ = tableChild<eng::Node>(panel_, 2387);
    outOfDice_->setVisible(false);
    eng::ui::Button* play = tableChild<eng::ui::Button>(outOfDice_, 2388);
    bind(play, kTagPlay);
    UiTheme::updateButton85Theme(play);
    LangText::setLangStringById(tableChild<eng::ui::Text>(play, 2390), 302);
    LangText::setLangStringByIdWrapped(tableChild<eng::ui::Text>(outOfDice_, 2389), 301, 3);
    ticketBar_ = tableChild<eng::ui::ProgressBar>(outOfDice_, 2391);
    ticketText_ = tableChild<eng::ui::Text>(outOfDice_, 2392);
    eng::ui::Button* help = tableChild<eng::ui::Button>(panel_, 2393);
    help->setPositionX(s + 500);
    bind(help, kTagHelp);

    moneyGroup_ = tableChild<eng::Node>(panel_, 2394);
    moneyBar_ = tableChild<eng::ui::ProgressBar>(moneyGroup_, 788);
    barGlow_ = tableChild<eng::Node>(moneyGroup_, 2396);
    barGlow_->setVisible(false);
    marker_ = tableChild<eng::Node>(panel_, 2397);
    prizeLayer_ = tableChild<eng::Node>(panel_, 2398);
    // The twelve money labels sit under the marker in the layout. They are moved to the panel so
    // that they do not ride along with its hops and bobbing, and so that markerPoint places them
    // in the same space as the marker.
    for (int i = 0; i < 12; ++i)
    {
        eng::Node* label = eng::ui::child<eng::Node>(marker_, "img_money_" + std::to_string(i + 1));
        label->changeParent(panel_, 20);
        label->setVisible(false);
        label->setScale(0.01f);
        moneyLabels_[size_t(i)] = label;
    }
    for (int i = 0; i < 2; ++i)
    {
        dice_[i] = eng::Skeleton::create("ear_rule/ear_open/dice_white.skel", "ear_rule/ear_open/dice_white.atlas");
        dice_[i]->setAnchor({0.5f, 0.5f});
        panel_->addChild(dice_[i], 10);
        dice_[i]->setScale(0.5f);
        dice_[i]->setVisible(false);
    }
    finger_ = eng::Skeleton::create("ear_rule/ear_blank/dq_doily_beenies.skel",
                                    "ear_rule/ear_blank/dq_doily_beenies.atlas", 1.1f);
    finger_->setAnimation(0, "animation", true);
    finger_->setPosition(s + 980, 135);
    finger_->setRotation(-90);
    finger_->setVisible(false);
    addChild(finger_, 100);
    const auto hintTexts = [](eng::Node* hint, int text)
    {
        eng::Node* inner = tableChild<eng::Node>(hint, 2404);
        eng::ui::Text* label = tableChild<eng::ui::Text>(inner, 2405);
        LangText::setLangStringByIdWrapped(label, text, 2);
        UiTheme::updateBoardTextTheme(label);
        UiTheme::updatePanelImageTheme(tableChild<eng::Node>(inner, 2409));
    };
    hintBubble_ = tableChild<eng::Node>(panel_, 2403);
    hintBubble_->setVisible(false);
    if (UiTheme::screenSize > 1280)
        hintBubble_->setContentSize(
            {hintBubble_->contentSize().width * 1.2f, hintBubble_->contentSize().height * 1.2f});
    hintTexts(hintBubble_, 551);
    firstHint_ = tableChild<eng::Node>(panel_, 2410);
    firstHint_->setVisible(false);
    hintTexts(firstHint_, 552);
    // A tap area for closing the first hint early. It grows five times from its anchor corner and
    // stays hidden until landPrize shows it together with the hint.
    firstHintArea_ = tableChild<eng::ui::Button>(firstHint_, 2411);
    firstHintArea_->setVisible(false);
    firstHintArea_->setAnchor({0, 0});
    firstHintArea_->setScale(5);
    bind(firstHintArea_, kTagFirstHint);
    banner_ = tableChild<eng::Node>(panel_, 2418);
    banner_->setVisible(false);
    LangText::setLangStringById(tableChild<eng::ui::Text>(banner_, 2420), 568);
    eng::Skeleton* plane =
        eng::Skeleton::create("ear_rule/ear_eat/airplane.skel", "ear_rule/ear_eat/airplane.atlas", 1.0f);
    tableChild<eng::Node>(banner_, 2419)->addChild(plane, 100, "plane");
    // Dice can change while the board is open, and the notification brings the label and the
    // panels up to date. The gift observer must be in place before show(), which may post that
    // notification 0.6 seconds later.
    eng::Notifications::instance().addObserver(this, kDiceNotification, [this] { refreshDice(); });
    eng::Notifications::instance().addObserver(this, kFirstGiftNotification, [this] { showFreeDiceGift(); });
    setPositionX(s);
    rootTimeline_ = root_->runTimeline();
    rootTimeline_->gotoFrameAndPause(0);
    // show() places the marker by square_, so the stored square is read first.
    square_ = square();
    show();
    return true;
}

// Brings the whole board in line with the stored state: prizes, scenery, marker, money bar, dice
// or ticket panel, and labels. It then starts the one-second countdown and decides on the
// free-dice gift and the sale banner. Positions are set outright, so it does not depend on where
// earlier animations left the widgets.
void DreamDashLayer::show()
{
    setVisible(true);
    playSound("twostoryOnto_one_crosstab");
    rootTimeline_->play(0, 70, false);
    layoutBoard();
    const int b = board();
    // One step is a third of the bar. With a step of 1000 the marks read 1000, 2000 and 3000, and
    // 1500 collected fills the bar to 50 percent.
    const int step = moneyData[size_t(b)];
    for (int i = 0; i < 3; ++i)
        if (eng::Node* mark = eng::ui::child<eng::Node>(moneyGroup_, "gold_item_" + std::to_string(i + 1)))
            tableChild<eng::ui::Text>(mark, 2402)->setText(std::to_string(step * (i + 1)));
    // Only the present board's background is shown, with one of its four trees: stage 0 shows
    // tree_1 and stage 3 shows tree_4.
    for (int i = 0; i < kBoards; ++i)
    {
        eng::Node* node = eng::ui::child<eng::Node>(panel_, "node_bg_" + std::to_string(i + 1));
        node->setVisible(i == b);
        for (int t = 1; t <= 4; ++t)
            eng::ui::child<eng::Node>(node, "tree_" + std::to_string(t))->setVisible(i == b && t == stage() + 1);
    }
    // The bobbing never ends by itself, so it is stopped before the marker is placed; otherwise a
    // second one would run on top of it.
    marker_->stopAllActions();
    marker_->setPosition(markerPoint(square_) + eng::Vec2{0, 46});
    marker_->runAction(eng::repeatForever(eng::seq(eng::moveBy(0.66f, {0, 10}), eng::moveBy(0.66f, {0, -10}))));
    moneyBar_->setPercent(float(money()) * 100.0f / float(3 * step));

    const float s = shift();
    rollButton_->setPosition({s + 512.9f, -324.4f});
    outOfDice_->setPosition({s + 474.99f, -218.76f});
    const bool hasDice = getDiceCount() >= 1;
    rollButton_->setVisible(hasDice);
    outOfDice_->setVisible(!hasDice);
    const int tickets = std::max(getTickets(), 0);
    ticketBar_->setPercent(float(tickets) * 100.0f / 12.0f);
    ticketText_->setText(std::to_string(tickets % 12) + "/12");
    diceText_->setText(std::to_string(getDiceCount()));
    goldCopy_ = goldStars();
    starLabel_->setText(starText(goldCopy_));
    boardPrizeText_->setText(std::to_string(moneyTotalData[size_t(b)]));
    if (store().getInt("dream_showtime", 0) == 0)
        store().setInt("dream_showtime", getGameTime());
    updateCountdown(0);
    schedule([this](float dt) { updateCountdown(dt); }, 1.0f, "dream_countdown");
    showRollHint();
    animateDiceIcon(1);

    // The free-dice gift: a purchase's 5-dice gift that found no board waits for this one;
    // otherwise the return gift after two days away.
    const int now = getGameTime();
    if (bFirstBuy)
        runAction(eng::seq(eng::delay(0.6f), eng::callFunc([this] { showFreeDiceGift(); })));
    else if (now - store().getInt("intervalTime", now) > 172799)
        runAction(eng::seq(eng::delay(0.6f), eng::callFunc(
                                                 []
                                                 {
                                                     bFirstBuy = false;
                                                     eng::Notifications::instance().post(kFirstGiftNotification);
                                                 })));
    // Written after the test above. Written earlier, the gap would come out as 0 and the return
    // gift would not appear.
    store().setInt("intervalTime", now);
    // The sale banner: at most every 1,800 s, and not within a day of a first-purchase bonus.
    if (now - store().getInt("intervalFirstBuyTime", 0) > 86399 && now - store().getInt("intervalFlyTime", 0) > 1799)
    {
        // Stamped when the banner is scheduled, not when it has flown, so opening the board again
        // during the flight does not start another one.
        store().setInt("intervalFlyTime", now);
        runAction(eng::seq(
            eng::delay(0.6f),
            eng::callFunc(
                [this]
                {
                    playSound("twostoryOnto_loa_trip");
                    if (auto* plane =
                            dynamic_cast<eng::Skeleton*>(tableChild<eng::Node>(banner_, 2419)->childByName("plane")))
                        plane->setAnimation(0, "airplane_fly1", true);
                    tableChild<eng::Node>(banner_, 2420)->setPosition({80, 45});
                    banner_->setPosition({400, 0});
                    banner_->setVisible(true);
                    banner_->setOpacity(0);
                    // Slides in from 400 over 1.2 seconds while fading in during the first half,
                    // rests for 2 seconds, then leaves to -400. The delay inside the last spawn
                    // puts the fade-out in the second half of that move.
                    banner_->runAction(eng::seq(
                        eng::spawn(eng::fadeIn(0.6f), eng::moveTo(1.2f, {0, 0})), eng::delay(2.0f),
                        eng::callFunc([] { playSound("twostoryOnto_boo_young"); }),
                        eng::spawn(eng::seq(eng::delay(0.6f), eng::fadeOut(0.6f)), eng::moveTo(1.2f, {-400, 0})),
                        eng::hide()));
                })));
    }
    playEntryEffect();
}

// Draws a new set of prizes and replaces their icons. prizeIcons_ runs parallel to prizes_, so
// icon i always belongs to prize i, and land() relies on that to find where a prize's flight
// starts.
void DreamDashLayer::layoutBoard()
{
    prizes_ = layoutPrizes(random_);
    for (eng::Node*& icon : prizeIcons_)
    {
        if (icon)
            icon->removeFromParent();
        icon = nullptr;
    }
    // Dropped along with the old icons, so that updateCountdown and landPrize, which test it, do
    // not touch an icon from an earlier layout.
    giftIcon_ = nullptr;
    for (size_t i = 0; i < prizes_.size(); ++i)
    {
        const Prize& p = prizes_[i];
        // Square 0 marks an unused slot. A prize on the start square is therefore stored as square
        // 30, the value landed_ has when the marker gets there.
        if (p.square == 0)
            continue;
        const GameItem kind = toGameItem(p.kind);
        // A kind without a valid item or node leaves its icon slot null, but the prize stays in
        // prizes_ and still counts when landed on.
        eng::Node* icon = isValidItem(kind) ? GameItemStore::getNode(kind, iconCount(p.kind), 0, false) : nullptr;
        if (!icon)
            continue;
        icon->setPosition(markerPoint(p.square) + eng::Vec2{0, 10});
        icon->setScale(0.5f);
        prizeLayer_->addChild(icon);
        prizeIcons_[i] = icon;
    }
    // Puts a gift back that is already out and not yet taken. A time left equal to the full window
    // counts as not started; that case belongs to land(), which puts the first gift out.
    if (store().getBool("showGiftTime", false) && !store().getBool("getGiftTime", false) &&
        getGiftSecondsLeft() != kGiftWindow)
        placeTimedGift();
}

void DreamDashLayer::onButtonTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // During a throw every button is dead, closing included, until collectMoney has counted in the
    // last money or land() finds nothing left in flight.
    if (busy_ || !widget)
        return;
    const int tag = widget->tag();
    if (tag == kTagFirstHint)
    {
        if (event == eng::ui::TouchEvent::Ended)
        {
            // Disabled at once, so that a second tap during the fade cannot start the folding
            // again.
            widget->setEnabled(false);
            widget->stopAllActions();
            widget->runAction(eng::seq(eng::delay(1.0f / 6.0f), eng::hide()));
            // Cancels the hint's own timed folding from landPrize, which would otherwise play
            // frames 83 to 92 a second time.
            firstHint_->stopAllActions();
            rootTimeline_->play(83, 92, false);
            firstHint_->runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::hide()));
        }
        return;
    }
    pressFeedback(widget, event);
    if (event != eng::ui::TouchEvent::Ended)
        return;
    if (tag == kTagClose || tag == kTagSale || tag == kTagPlay || tag == kTagHelp)
        playSound("twostoryOnto_htt_zoo");
    switch (tag)
    {
    case kTagClose:
        // A popup of the board ends by its own button or sequence: closing would lose its reward.
        if (!hasOpenPopup())
            close();
        break;
    case kTagSale:
        if (!childByName(LayerDreamDashSale::kNodeName))
            if (LayerDreamDashSale* s = LayerDreamDashSale::create())
                addChild(s, 2, LayerDreamDashSale::kNodeName);
        break;
    case kTagRoll:
        if (getDiceCount() < 1 || hasOpenPopup())
            break;
        // Counts rolls for showRollHint, which stops hinting once three have been made.
        store().setInt("showDiceGuideTimes", store().getInt("showDiceGuideTimes", 0) + 1);
        hintBubble_->setVisible(false);
        finger_->setVisible(false);
        closeGroup_->setVisible(true);
        // The first roll ends the guide. From then on the flag keeps showRollHint from showing the
        // finger and hiding the close button.
        if (!store().getBool("showDreamDashGuide", false))
        {
            rootTimeline_->play(100, 160, false);
            store().setBool("showDreamDashGuide", true);
        }
        playSound("twostoryOnto_mai_parentheses");
        throwDice();
        break;
    case kTagPlay:
        MapScene::showStartPopup(MapScene::kPlayLevelLayer);
        break;
    case kTagStageReward:
        claimStageReward();
        break;
    case kTagBoardPrize:
        claimBoardPrize();
        break;
    case kTagHelp:
        // Help is hung on the board's parent, unlike the sale popup, which is a child of the
        // board. Without a parent the tap does nothing, and the name check prevents a second copy.
        if (eng::Node* host = parent())
            if (!host->childByName(LayerDreamDashHelp::kNodeName))
                if (LayerDreamDashHelp* h = LayerDreamDashHelp::create())
                    host->addChild(h, 2, LayerDreamDashHelp::kNodeName);
        break;
    case kTagFreeDice:
        claimFreeDice();
        break;
    default:
        break;
    }
}

void DreamDashLayer::close()
{
    // The layer lives on for the length of its closing animation, and this flag stops another call
    // from opening the start popup and scheduling the removal twice.
    if (closing_)
        return;
    closing_ = true;
    playSound("twostoryOnto_one_crosstab");
    MapScene::showStartPopup(2);
    rootTimeline_->play(335, 360, false);
    // Matches the timeline: frames 335 to 360 are 25 frames, and 25 / 60 is 0.41666 seconds.
    runAction(eng::seq(eng::delay(0.41666666f), eng::removeSelf()));
}

void DreamDashLayer::refreshDice()
{
    diceText_->setText(std::to_string(getDiceCount()));
    // The panels change only when the roll button is hidden and there is a die to throw, so
    // further notifications just renew the number and do not replay the entrance.
    if (!rollButton_->isVisible() && getDiceCount() >= 1)
        switchDicePanel(true);
}

void DreamDashLayer::switchDicePanel(bool diceAvailable)
{
    const float s = shift();
    if (diceAvailable)
    {
        outOfDice_->setPosition({s + 474.99f, -218.76f});
        outOfDice_->runAction(eng::seq(eng::show(), eng::delay(0.1f), eng::moveTo(0.2f, {s + 474.99f, -158.76f}),
                                       eng::moveTo(0.25f, {s + 474.99f, -518.76f}), eng::hide()));
        rollButton_->setPosition({s + 512.9f, -624.4f});
        // Undoes what the other branch leaves behind, which ends with the button scaled to 1.1 and
        // moved down.
        rollButton_->setColor({255, 255, 255});
        rollButton_->setScale(1.0f);
        rollButton_->runAction(eng::seq(eng::show(), eng::delay(0.1f), eng::moveTo(0.2f, {s + 512.9f, -274.4f}),
                                        eng::moveTo(0.25f, {s + 512.9f, -324.4f})));
        return;
    }
    outOfDice_->setPosition({s + 474.99f, -518.76f});
    outOfDice_->runAction(eng::seq(eng::delay(0.2f), eng::show(), eng::moveTo(0.2f, {s + 474.99f, -158.76f}),
                                   eng::moveTo(0.15f, {s + 474.99f, -218.76f})));
    rollButton_->setColor({160, 160, 160});
    // Moves relative to where the button stands: from -324.4 up 50 and down 300, so it ends hidden
    // at -574.4.
    rollButton_->runAction(eng::seq(eng::scaleTo(0.1f, 0.8f), eng::tintTo(0.0f, {255, 255, 255}),
                                    eng::scaleTo(0.1f, 1.0f),
                                    eng::spawn(eng::scaleTo(0.2f, 1.1f), eng::moveBy(0.2f, {0, 50})),
                                    eng::spawn(eng::scaleTo(0.15f, 1.1f), eng::moveBy(0.15f, {0, -300})), eng::hide()));
}

// Hides every hint and brings the close button back before deciding whether to hint again, so it
// also serves as a reset after a landing. Nothing more is shown after three rolls or while the
// roll button is hidden.
void DreamDashLayer::showRollHint()
{
    hintBubble_->setVisible(false);
    finger_->setVisible(false);
    closeGroup_->setVisible(true);
    rollHint_->setVisible(false);
    if (store().getInt("showDiceGuideTimes", 0) > 2 || !rollButton_->isVisible())
        return;
    rollHint_->setScale(0.01f);
    rollHint_->runAction(eng::seq(eng::delay(0.9166667f),
                                  eng::callFunc(
                                      [this]
                                      {
                                          // Until the first roll the guide points at the button
                                          // and the board cannot be left.
                                          if (!store().getBool("showDreamDashGuide", false))
                                          {
                                              finger_->setVisible(true);
                                              hintBubble_->setVisible(true);
                                              closeGroup_->setVisible(false);
                                          }
                                      }),
                                  eng::show(), eng::scaleTo(0.2f, 1.0f)));
}

// Keeps the dice icon moving by calling itself at the end of each run. Opening the board starts
// with 1, which leads to 2, and 2 repeats itself. A throw starts 3, an immediate wiggle, which
// goes on to 4 and then back to 2.
void DreamDashLayer::animateDiceIcon(int variant)
{
    // A throw can cut in at any point of a run, and the moves are relative, so the icon is put
    // back to its rest state first. Without this each interruption would leave it a little further
    // off.
    diceIcon_->stopAllActions();
    diceIcon_->setScale(0.88f);
    diceIcon_->setPosition({128, 50});
    diceIcon_->setRotation(0);
    const auto up = [] { return eng::spawn(eng::moveBy(1.2f, {0, 15}), eng::scaleTo(1.2f, 0.95f)); };
    const auto down = [] { return eng::spawn(eng::moveBy(1.2f, {0, -15}), eng::scaleTo(1.2f, 0.88f)); };
    const auto wiggle = []
    {
        // The turns add up to zero: -15 + 30 - 28 + 26 - 23 + 10. A changed angle has to be
        // balanced by another, or the icon would end each run tilted.
        return eng::seq(eng::rotateBy(0.1f, -15), eng::rotateBy(0.2f, 30), eng::rotateBy(0.18f, -28),
                        eng::rotateBy(0.16f, 26), eng::rotateBy(0.13f, -23), eng::rotateBy(0.06f, 10));
    };
    eng::Ptr<eng::Action> body;
    int next = 2;
    switch (variant)
    {
    case 1:
        body = eng::seq(eng::delay(0.6f), up(), down(), wiggle());
        break;
    case 3:
        body = wiggle();
        next = 4;
        break;
    case 4:
        body = eng::seq(up(), down(), wiggle());
        break;
    default:
        body = eng::seq(up(), down(), up(), down(), wiggle());
        break;
    }
    diceIcon_->runAction(eng::seq(body, eng::callFunc([this, next] { animateDiceIcon(next); })));
}

void DreamDashLayer::playBarEffect()
{
    addParticle(moneyBar_, "difference/twostoryOnto_sus_runtime.plist", {0.5f, 0.5f}, {119, 28}, 1.0f);
    addParticle(moneyBar_, "difference/twostoryOnto_dev_getter.plist", {0.5f, 0.5f}, {119, 0}, 1.0f);
    addParticle(moneyBar_, "difference/twostoryOnto_tur_idl.plist", {0.5f, 0.5f}, {119, 10}, 1.2f);
    // Both a landing and an arriving money bag call this, so a glow still running is stopped and
    // started again from dark.
    barGlow_->stopAllActions();
    barGlow_->setOpacity(0);
    barGlow_->runAction(eng::seq(eng::show(), eng::fadeIn(0.5f), eng::delay(0.5f), eng::fadeOut(0.5f), eng::hide()));
}

void DreamDashLayer::playEntryEffect()
{
    if (entryEffect_)
        return;
    eng::ui::LayoutRoot* effect = eng::ui::LayoutLoader::load(getTableString(2457));
    effect->setPosition({0, -50});
    tableChild<eng::Node>(panel_, 2456)->addChild(effect, 20);
    effect->runTimeline()->play(0, 100, false);
    entryEffect_ = effect;
    // The pointer is cleared before the node removes itself, so it does not outlive the effect and
    // a later show() can play it again. The 2.5 seconds leave room for the 100 frames.
    effect->runAction(eng::seq(eng::delay(2.5f), eng::callFunc([this] { entryEffect_ = nullptr; }), eng::removeSelf()));
}

void DreamDashLayer::playBackgroundEffect(eng::Node* on)
{
    // One looping effect at a time: it is not removed here, and further calls are ignored while
    // the pointer is set.
    if (backgroundEffect_ || !on)
        return;
    eng::ui::LayoutRoot* effect = eng::ui::LayoutLoader::load(getTableString(2454));
    on->addChild(effect);
    effect->runTimeline()->play(0, 155, true);
    backgroundEffect_ = effect;
}

void DreamDashLayer::updateStarLabel()
{
    // Shows goldCopy_, not the store, so the label changes only when this is called and can wait
    // for the flying stars to arrive.
    starLabel_->setText(starText(goldCopy_));
    if (eng::Node* box = starLabel_->parent())
    {
        box->setScale(1.0f);
        box->runAction(eng::seq(eng::scaleTo(0.15f, 1.4f), eng::delay(0.105f), eng::scaleTo(0.15f, 1.0f)));
    }
}

// Reads the time left afresh on each tick and ignores the elapsed time passed in, so late ticks do
// not make the countdown drift. The board's own time is held at 0 once it has run out.
void DreamDashLayer::updateCountdown(float)
{
    if (countdown_)
        countdown_->setText(formatTime(std::max(getSecondsLeft(), 0)));
    if (giftActive_ && giftLabel_)
    {
        int left = getGiftSecondsLeft();
        // At exactly 0 the gift can still be taken; it ends on the first tick below that. Clearing
        // giftActive_ makes landPrize give nothing for it and lets collectMoney reset its stored
        // state at the next stage.
        if (left < 0)
        {
            giftActive_ = false;
            if (giftIcon_)
                giftIcon_->setVisible(false);
            left = 0;
        }
        giftLabel_->setText(formatTimeShort(left));
    }
}

// --- the throw ---------------------------------------------------------------------------------------

void DreamDashLayer::throwDice()
{
    // A throw runs in a fixed order: the die is paid, the numbers are drawn, and after 1.5 seconds
    // step() hops square by square. Each hop sends money to the bar, land() gives the prize, and
    // the last money to arrive unlocks the board in collectMoney.
    if (getDiceCount() < 1 || busy_)
        return;
    setDiceCount(getDiceCount() - 1);
    if (getDiceCount() < 1)
        switchDicePanel(false);
    else
    {
        rollButton_->setColor({160, 160, 160});
        rollButton_->runAction(
            eng::seq(eng::scaleTo(0.1f, 0.8f), eng::tintTo(0.0f, {255, 255, 255}), eng::scaleTo(0.1f, 1.0f),
                     eng::callFunc(
                         [this]
                         {
                             diceHolder_->setScale(1.5f);
                             diceHolder_->runAction(
                                 eng::seq(eng::scaleTo(0.18f, 2.3f), eng::delay(0.02f), eng::scaleTo(0.18f, 1.5f)));
                             if (rollButton_->isVisible())
                             {
                                 rollHint_->setScale(1.0f);
                                 rollHint_->runAction(
                                     eng::seq(eng::scaleTo(0.18f, 1.22f), eng::scaleTo(0.2f, 0.1f), eng::hide()));
                             }
                             addParticle(rollButton_, "difference/twostoryOnto_man_job.plist", {0.5f, 0.5f},
                                         {206.04f, 37.33f}, 1.7f);
                             addParticle(rollButton_, "difference/twostoryOnto_con_lifeboat.plist", {0.5f, 0.5f},
                                         {206.04f, 37.33f}, 1.2f);
                         })));
    }
    animateDiceIcon(3);
    const int tickets = std::max(getTickets(), 0);
    ticketBar_->setPercent(float(tickets) * 100.0f / 12.0f);
    ticketText_->setText(std::to_string(tickets % 12) + "/12");
    diceText_->setText(std::to_string(getDiceCount()));

    int d1 = 2;
    int d2 = 4;
    // The very first throw is fixed at 2 and 4, so the marker goes 6 squares. firstThrow_ then
    // stays set until a money bag takes off, which shows the first hint on arrival.
    if (!store().getBool("firstDashTool", false))
    {
        store().setBool("firstDashTool", true);
        firstThrow_ = true;
    }
    else
    {
        // A remainder of 0..5 becomes a face of 1..6: a draw of 5 gives 6 and a draw of 6 gives 1
        // again.
        d1 = draw() % 6 + 1;
        d2 = draw() % 6 + 1;
    }
    stepsLeft_ = d1 + d2;
    // One money label flies per hop, so a throw of 2 and 4 expects 6 arrivals. collectMoney counts
    // them down and frees the buttons at the last one.
    inFlight_ = stepsLeft_;
    // The dice stay longer for longer walks, as each hop takes 0.2 seconds: a sum of 7 holds them
    // for 2.5 seconds and 12 for 3.5. Sums of 2 and 3 both hold for 1.7.
    const float t = stepsLeft_ >= 4 ? 1.5f + 0.2f * float(stepsLeft_ - 2) : 1.7f;
    dice_[0]->setPosition({-100, -35});
    dice_[1]->setPosition({20, -45});
    for (int i = 0; i < 2; ++i)
    {
        eng::Skeleton* die = dice_[i];
        const int value = i == 0 ? d1 : d2;
        die->stopAllActions();
        die->setVisible(false);
        die->runAction(
            eng::seq(eng::delay(i == 0 ? 0.0f : 0.04f),
                     eng::callFunc([die, value] { die->setAnimation(0, "dice_throw" + std::to_string(value), false); }),
                     eng::show(), eng::fadeIn(0.01f), eng::delay(t), eng::fadeOut(0.8f), eng::hide()));
    }
    square_ = square();
    // Set before the walk is scheduled, so no button can start a second throw in the 1.5 seconds
    // before the first hop.
    busy_ = true;
    runAction(eng::seq(eng::delay(1.5f), eng::callFunc([this] { step(); })));
}

// Makes one hop and calls itself from the end of that hop's jump, until no steps are left and
// land() takes over.
void DreamDashLayer::step()
{
    if (stepsLeft_ <= 0)
    {
        land();
        return;
    }
    --stepsLeft_;
    // landed_ keeps the number before the wrap while square_ goes back to 0. From square 28 a
    // throw of 3 gives landed_ 29, 30, 1 and square_ 29, 0, 1. land() compares prizes with
    // landed_, so a prize stored at 30 is found.
    landed_ = square_ + 1;
    square_ = landed_ == kSquares ? 0 : landed_;
    // Stored on every hop, so a walk that is cut short keeps the squares already passed.
    store().setInt("m_arrowIndex", square_);
    marker_->stopAllActions();
    marker_->runAction(
        eng::seq(eng::jumpTo(0.2f, markerPoint(square_) + eng::Vec2{0, 46}, 25, 1), eng::callFunc(
                                                                                        [this]
                                                                                        {
                                                                                            showStepMoney();
                                                                                            step();
                                                                                        })));
}

void DreamDashLayer::showStepMoney()
{
    playSound("twostoryOnto_boo_certainly");
    const int amount = hopMoney(random_);
    // Twelve labels are enough for the longest throw. Across the wrap a label can come up twice,
    // for squares 24 and 0, but those are six hops or 1.2 seconds apart and a flight takes 1.0. A
    // slower flight or a faster hop would let stopAllActions below cut off a label whose money has
    // not been collected, and the board would stay locked.
    eng::Node* label = moneyLabels_[size_t(square_ % 12)];
    if (eng::ui::Text* text = tableChild<eng::ui::Text>(label, 2399))
        text->setText("+" + std::to_string(amount));
    const eng::Vec2 p = markerPoint(square_);
    label->stopAllActions();
    label->setPosition(p + eng::Vec2{0, 64});
    label->setScale(0.05f);
    // The money is collected by the label's arrival, not when it is drawn, so the bar grows as
    // each label reaches it.
    label->runAction(eng::seq(eng::show(), eng::spawn(eng::moveBy(0.4f, {0, 100}), eng::scaleTo(0.4f, 0.6f)),
                              eng::curveTo(0.6f, {p.x, p.y + 218}, {-145, -59}, {-145, -159}),
                              eng::callFunc([this, amount] { collectMoney(amount); }), eng::hide()));
}

// Every amount ends here, from hop labels and money bags alike. It stores the new sum and moves
// the bar, and only the last arrival of a throw looks at whether a stage has been passed.
void DreamDashLayer::collectMoney(int amount)
{
    moneyGroup_->setScale(1.0f);
    moneyGroup_->runAction(eng::seq(eng::scaleTo(0.1f, 1.06f), eng::scaleTo(0.1f, 1.0f)));
    const int step = moneyData[size_t(board())];
    const int total = money() + amount;
    store().setInt("collect_money", total);
    moneyBar_->setPercent(float(total) * 100.0f / float(3 * step));
    // A 2 and 4 throw that ends on a money bag waits for seven arrivals, because landPrize adds
    // one. Checking the stage earlier could open a reward while money is still flying.
    if (--inFlight_ > 0)
        return;
    busy_ = false;
    // The stage passed and what it pays are written together.
    eng::KeyValueStore::Batch batch;
    switch (passStage())
    {
    case StageResult::None:
        // No stage was passed and the dice are gone, so the sale opens after a short pause. The
        // name is checked when the pause ends, as the player may have opened the sale in the
        // meantime.
        if (getDiceCount() < 1)
            runAction(eng::seq(eng::delay(0.4f), eng::callFunc(
                                                     [this]
                                                     {
                                                         if (!childByName(LayerDreamDashSale::kNodeName))
                                                             if (LayerDreamDashSale* s = LayerDreamDashSale::create())
                                                                 addChild(s, 2, LayerDreamDashSale::kNodeName);
                                                     })));
        return;
    case StageResult::StageReward:
        showStageReward();
        break;
    case StageResult::BoardPrize:
        showBoardComplete();
        break;
    }
    // A gift that was taken or ran out has its stored state cleared once a stage is passed, which
    // lets land() put out a new one. A gift still running keeps its state and carries over.
    if (!giftActive_)
    {
        store().setDouble("giftTime_endTime", 0.0);
        store().setBool("showGiftTime", false);
        store().setBool("getGiftTime", false);
    }
    if (!batch.commit())
        ENG_LOGE("dream dash: the stage passed could not be written");
}

void DreamDashLayer::land()
{
    marker_->stopAllActions();
    marker_->setPosition(markerPoint(square_) + eng::Vec2{0, 46});
    marker_->runAction(eng::repeatForever(eng::seq(eng::moveBy(0.66f, {0, 10}), eng::moveBy(0.66f, {0, -10}))));
    runAction(eng::seq(eng::delay(1.0f), eng::callFunc([this] { playBarEffect(); })));
    // Only the board's prizes and the timed gift's slot are looked at; square 0 is reached as 30.
    int kind = -1;
    eng::Vec2 from = markerPoint(square_);
    // Unused slots hold square 0 and are left out explicitly. The start square still matches,
    // since landed_ is 30 there.
    for (size_t i = 0; i < prizes_.size(); ++i)
        if (prizes_[i].square != 0 && prizes_[i].square == landed_)
        {
            kind = prizes_[i].kind;
            if (prizeIcons_[i])
                from = prizeIcons_[i]->toWorld({});
        }
    showRollHint();
    if (!store().getBool("showGiftTime", false) && getGiftSecondsLeft() == kGiftWindow)
    {
        // Done after the search above, so a gift put out by this landing cannot also be won by it.
        placeTimedGift();
        store().setBool("showGiftTime", true);
    }
    if (kind == -1)
    {
        // The label of the last hop has normally only just taken off, so the board usually stays
        // locked here and collectMoney frees it.
        if (inFlight_ <= 0)
            busy_ = false;
        return;
    }
    playSound("twostoryOnto_cla_moment");
    landPrize(kind, from);
}

void DreamDashLayer::landPrize(int kind, eng::Vec2 from)
{
    const float s = shift();
    const float width = float(UiTheme::screenSize);
    // Flights are hung on the board's parent when there is one, and on the board itself otherwise.
    eng::Node* host = parent() ? parent() : this;
    switch (kind)
    {
    case 18:
        showPrizeFly(18, from, {width - 125, 120});
        runAction(eng::seq(eng::delay(1.3f), eng::callFunc([this] { showRollHint(); })));
        break;
    case 19:
        showPrizeFly(19, from, {s + 850, 660});
        runAction(eng::seq(eng::delay(1.0f), eng::callFunc([this] { updateStarLabel(); })));
        break;
    case 22:
    case 23:
    {
        playSound("twostoryOnto_com_persistence");
        const int amount = kind == 22 ? 200 : 400;
        // Counted before the bag takes off. The last hop's label is still in the air at this
        // moment, so the count cannot have reached 0 and the stage check waits for the bag as
        // well.
        ++inFlight_;
        busy_ = true;
        eng::Node* bag = GameItemStore::getNode(toGameItem(kind), amount, 0, false);
        if (!bag)
        {
            // Without a bag to fly the money is paid at once, which also takes back the count
            // added above. Skipping this call would leave the board locked.
            collectMoney(amount);
            break;
        }
        host->addChild(bag, 50);
        const eng::Vec2 start = host->toNode(from);
        bag->setPosition(start);
        bag->setScale(0.5f);
        bag->setVisible(false);
        const eng::Vec2 target = host->toNode(toWorld({s + 495, 215}));
        // Copied and cleared now because the callback runs about 1.3 seconds later; the copy lets
        // just this one bag show the first hint.
        const bool first = firstThrow_;
        firstThrow_ = false;
        bag->runAction(eng::seq(
            eng::delay(0.4f), eng::show(), eng::moveBy(0.3f, {0, 120}),
            eng::spawn(eng::curveTo(0.6f, {start.x, start.y + 300}, host->toNode(toWorld({s + 495, 315})), target),
                       eng::seq(eng::delay(0.4f), eng::scaleTo(0.2f, 0.1f))),
            eng::callFunc(
                [this, amount, first]
                {
                    collectMoney(amount);
                    playBarEffect();
                    if (first)
                    {
                        rootTimeline_->play(32, 70, false);
                        firstHint_->setVisible(true);
                        // The hint and its tap area are timed to end together: 5.83 + 0.17 seconds
                        // here, and 1.0 + 5.0 for the area below.
                        firstHint_->runAction(eng::seq(eng::delay(5.8333335f),
                                                       eng::callFunc([this] { rootTimeline_->play(83, 92, false); }),
                                                       eng::delay(1.0f / 6.0f), eng::hide()));
                        firstHintArea_->setVisible(true);
                        // Taps do nothing during the first second, so that the hint is not closed
                        // by accident before it can be read.
                        firstHintArea_->setEnabled(false);
                        firstHintArea_->runAction(eng::seq(eng::delay(1.0f),
                                                           eng::callFunc([this] { firstHintArea_->setEnabled(true); }),
                                                           eng::delay(5.0f), eng::hide()));
                    }
                }),
            eng::hide(), eng::removeSelf()));
        break;
    }
    case 25:
        // A gift whose time has run out gives nothing. For a live one the flag is cleared and
        // getGiftTime stored before it opens, so that layoutBoard does not put it out again.
        if (giftActive_)
        {
            if (giftIcon_)
                giftIcon_->setVisible(false);
            giftActive_ = false;
            store().setBool("getGiftTime", true);
            openTimedGift();
        }
        break;
    case 24:
        showGiftBox();
        break;
    default:
        showPrizeFly(kind, from, {50, 560});
        break;
    }
}

void DreamDashLayer::showPrizeFly(int kind, eng::Vec2 from, eng::Vec2 to)
{
    eng::Node* host = parent() ? parent() : this;
    // Kinds 0..6, 18 and 20 fly as one item each. Coins and gold stars have their own branches
    // below because they carry amounts.
    if ((kind >= 0 && kind <= 6) || kind == 20 || kind == 18)
    {
        GameItemStore::flyItemEffect(toGameItem(kind), host, from, to, 1, 0.6f, false);
        playSound("twostoryOnto_com_persistence");
    }
    else if (kind == 11 || kind == 21)
        NodeCoins::showAddEffect(host, from, to, kind == 11 ? 4000 : 2000);
    else if (kind == 19)
    {
        // The stars are added here, before their flight, and the flight only shows them. goldCopy_
        // is renewed at once too, while the label waits for the updateStarLabel call that
        // landPrize sets for 1.0 second later.
        addGoldStars(1500);
        goldCopy_ = goldStars();
        GameItemStore::flyPaidItemEffect(GameItem::DreamDashGoldStars, host, from, to, 1500, 0.6f, false);
        playSound("twostoryOnto_com_persistence");
    }
}
