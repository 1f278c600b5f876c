/*
 * Draws three rewards, grants them while the popup is being built, and then plays a two-press show
 * over them. init fills the cards and leaves the button hidden; setType adds the chest and
 * schedules the button's appearance. The first press runs open and the second runs collect, with
 * opened_ choosing between them. Nothing after init changes the rewards, so the cards, the coin
 * flight and the granted amounts all come from the same rewards_.
 */
#include "src/core/LayerChestReward.h"

#include "src/core/CsbEffectPlayer.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

namespace
{
// String-table entries, looked up with getTableString where they are used. kCardPrefix is
// completed with the card's number, 1 to 3.
constexpr int kLayout = 3168;
constexpr int kPanel = 41;
constexpr int kButton = 10;
constexpr int kChestHolder = 719;
constexpr int kCards = 3174;
constexpr int kCardPrefix = 3175;
constexpr int kCardBack = 824;
constexpr int kCardEffect = 3177;
constexpr int kCardReward = 1395;
constexpr int kBurst = 954;
} // namespace

LayerChestReward* LayerChestReward::create()
{
    return eng::makeObject<LayerChestReward>();
}

// Themes 3 to 6 keep their back in a folder of their own, so 4 gives
// "images/cards4/poker_back7.png". Any value outside 1 to 6 falls to the default frame.
std::string LayerChestReward::cardBackFrame(int cardTheme)
{
    switch (cardTheme)
    {
    case 1:
        return "device/filter/cons_infinite.png";
    case 2:
        return "device/past/gard_lead.png";
    case 3:
    case 4:
    case 5:
    case 6:
        return "images/cards" + std::to_string(cardTheme) + "/poker_back7.png";
    default:
        return "chopstick/chan_fair.png";
    }
}

bool LayerChestReward::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    root_ = openCentredLayout(this, getTableString(kLayout), timeline_, 0, 20);

    eng::Node* panel = child<eng::Node>(root_, getTableString(kPanel));
    button_ = child<eng::ui::Button>(panel, getTableString(kButton));
    if (button_)
    {
        button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
        // Stays hidden until the sequence started by setType shows it; onButton ignores presses on
        // a hidden button.
        button_->setVisible(false);
        UiTheme::updateButton85Theme(button_);
        LangText::setLangStringById(child<eng::ui::Text>(button_, "Text"), 35);
    }
    chestHolder_ = child<eng::Node>(panel, getTableString(kChestHolder));
    eng::Node* cards = child<eng::Node>(panel, getTableString(kCards));

    // Slot 2's item and its 20 % test come first, then the two coin counts.
    GameItem middle = static_cast<GameItem>(2 + randomInt() % 5);
    // For non-negative draws the line above gives item values 2 to 6. Here 20 of the 100
    // remainders, 0 to 19, replace that with item 0 or 1, which takes one more draw, so the coin
    // counts below start from a different draw in that case.
    if (randomInt() % 100 <= 19)
        middle = static_cast<GameItem>(randomInt() % 2);
    rewards_[1] = {middle, 1};
    // Coin counts run from 1000 to 1450 in steps of 50: a remainder of 7 gives 1350.
    rewards_[0] = {GameItem::Coins, 1000 + 50 * (randomInt() % 10)};
    rewards_[2] = {GameItem::Coins, 1000 + 50 * (randomInt() % 10)};
    // Has to follow all three assignments, because pay reads rewards_. It comes before the cards
    // are looked up, so the grant does not depend on what the layout contains.
    pay();

    for (int k = 0; k < 3; ++k)
    {
        // Node names count from 1 while cards_ and rewards_ count from 0: the first card shows
        // rewards_[0]. A card that is not found stays null here and is skipped again in open.
        eng::Node* card = child<eng::Node>(cards, getTableString(kCardPrefix) + std::to_string(k + 1));
        cards_[size_t(k)] = card;
        if (auto* back = child<eng::Sprite>(card, getTableString(kCardBack)))
            back->setFrame(cardBackFrame(GameConfig::card_theme));
        child<eng::Node>(card, getTableString(kCardEffect));
        if (eng::Node* holder = child<eng::Node>(card, getTableString(kCardReward)))
        {
            if (eng::Node* icon =
                    GameItemStore::getNode(rewards_[size_t(k)].item, rewards_[size_t(k)].count, -15, false))
            {
                icon->setPosition(45, 80);
                icon->setScale(0.6f);
                holder->addChild(icon);
            }
        }
    }
    return true;
}

void LayerChestReward::setType(int type)
{
    // A second call keeps the first chest, so its type cannot be changed and the sequence below is
    // not started twice.
    if (chest_)
        return;
    chest_ = type == 0
                 ? eng::Skeleton::create("ear_rule/ear_avenue/chest_blue.skel", "ear_rule/ear_avenue/chest_blue.atlas")
                 : eng::Skeleton::create("ear_rule/ear_overflow/chest_purple.skel",
                                         "ear_rule/ear_overflow/chest_purple.atlas");
    chest_->setTimeScale(1.0f);
    chest_->setScale(0.6f);
    chest_->setPosition(0, 0);
    if (chestHolder_)
        chestHolder_->addChild(chest_);
    // Times from here: the second clip starts at 0.5 s, the button appears at 1.4 s and the
    // looping clip follows at about 1.77 s. A press can therefore arrive before the last step,
    // which is why that step tests opened_.
    chest_->setAnimation(0, "init", false);
    eng::ui::Button* button = button_;
    eng::Skeleton* chest = chest_;
    // The root is the popup's child: these steps never outlive the popup.
    root_->runAction(eng::seq(eng::delay(0.5f),
                              eng::callFunc(
                                  [chest]
                                  {
                                      playSound("twostoryOnto_dat_way");
                                      chest->setAnimation(0, "whereabouts", false);
                                  }),
                              eng::delay(0.9f), eng::callFunc([button] { button->setVisible(true); }),
                              eng::delay(0.36667f),
                              eng::callFunc(
                                  [this]
                                  {
                                      // An early press has started the opening already.
                                      if (!opened_)
                                          chest_->setAnimation(0, "standby", true);
                                  })));
}

void LayerChestReward::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Feedback runs for every touch event; only the end of a touch goes on to act.
    pressFeedback(widget, event);
    if (event != eng::ui::TouchEvent::Ended)
        return;
    playSound("twostoryOnto_htt_zoo");
    // The click has already sounded by now, even for a press that is dropped here. Hidden covers
    // the time before the chest is ready and the reveal; disabled covers the closing.
    if (!button_ || !button_->isVisible() || !button_->isEnabled())
        return;
    if (!opened_)
        open();
    else
        collect();
}

void LayerChestReward::open()
{
    // Set before anything else, so the closed chest's pending loop does not replace the opening
    // clip and the next accepted press collects.
    opened_ = true;
    // Hidden until the reveal is nearly over, so that collect cannot start in the middle of it.
    button_->setVisible(false);
    stopAllActions();
    if (chest_)
    {
        // The opening clip runs at 1.3 times normal speed; the sequence below sets the speed back
        // to 1 before it starts the next clip.
        chest_->setTimeScale(1.3f);
        chest_->setAnimation(0, "oppen1", false);
    }
    playSound("twostoryOnto_sol_driver");

    eng::Node* holder = chestHolder_;
    // Captures the holder alone, by value. The sound plays even without a holder, and each loaded
    // effect removes itself after 2 s, so the three bursts do not pile up.
    const auto burst = [holder]
    {
        playSound("twostoryOnto_swe_model");
        if (!holder)
            return;
        eng::Node* effect = eng::ui::LayoutLoader::load(getTableString(kBurst));
        holder->addChild(effect);
        effect->runAction(eng::seq(eng::delay(2.0f), eng::removeSelf()));
    };
    const auto alive = [](eng::Node* card)
    {
        if (!card)
            return;
        // The turns (2, -4, 2) and the moves (2, -4, 2) both add up to zero, so the endless repeat
        // sways the card without letting it drift. A turn cycle takes 4 s and a move cycle 3.6 s.
        card->runAction(eng::repeatForever(
            eng::spawn(eng::seq(eng::rotateBy(1.0f, 2.0f), eng::rotateBy(2.0f, -4.0f), eng::rotateBy(1.0f, 2.0f)),
                       eng::seq(eng::moveBy(0.8f, {0, 2}), eng::moveBy(2.0f, {0, -4}), eng::moveBy(0.8f, {0, 2})))));
        CsbEffectPlayer* player = CsbEffectPlayer::create();
        player->play("twostoryOnto_fram_bake.csb", eng::ui::findChild(card, getTableString(kCardEffect)));
    };
    // A node of its own carries the card sequence, beside the chest sequence run on the popup
    // below, and removes itself at the end. Bursts come at about 0.37, 1.23 and 2.07 s, and each
    // card comes alive 0.5 s after its burst.
    eng::Node* reveal = eng::Node::create();
    addChild(reveal);
    std::array<eng::Node*, 3> cards = cards_;
    reveal->runAction(eng::seq(
        eng::delay(0.36667f), eng::callFunc(burst), eng::delay(0.5f),
        eng::callFunc([alive, cards] { alive(cards[0]); }), eng::delay(0.36667f), eng::callFunc(burst),
        eng::delay(0.5f), eng::callFunc([alive, cards] { alive(cards[1]); }), eng::delay(1.0f / 3.0f),
        eng::callFunc(burst), eng::delay(0.5f), eng::callFunc([alive, cards] { alive(cards[2]); }), eng::removeSelf()));

    eng::ui::Timeline* timeline = timeline_.get();
    eng::ui::Button* button = button_;
    eng::Skeleton* chest = chest_;
    // Runs in parallel with the card sequence, so the delays of both must be changed together. The
    // chest clip changes at about 0.87 s and restarts at about 1.64 s. The button returns at about
    // 2.41 s, slightly before the third card comes alive at about 2.57 s.
    runAction(eng::seq(eng::delay(0.15384616f), eng::callFunc([timeline] { timeline->play(30, 196, false); }),
                       eng::delay(0.7179462f),
                       eng::callFunc(
                           [chest]
                           {
                               if (!chest)
                                   return;
                               chest->setTimeScale(1.0f);
                               chest->setAnimation(0, "oppen2", false);
                           }),
                       eng::delay(0.76667f),
                       eng::callFunc(
                           [chest]
                           {
                               if (chest)
                                   chest->setAnimation(0, "oppen2", false);
                           }),
                       eng::delay(0.76667f),
                       eng::callFunc(
                           [button, chest]
                           {
                               button->setVisible(true);
                               // The same button now collects, so its text changes from entry 35
                               // to entry 36.
                               LangText::setLangStringById(eng::ui::child<eng::ui::Text>(button, "Text"), 36);
                               if (chest)
                                   chest->setAnimation(0, "box", true);
                           })));
}

void LayerChestReward::collect()
{
    // opened_ stays true, so it is the disabled button that keeps a second press from closing the
    // popup and flying the coins again.
    button_->setEnabled(false);
    closePopupLayout(this, timeline_.get(), false, 300, 320);
    const long long coins = coinTotal();
    // The flight is given the popup's parent, as the popup itself is already closing. Both coin
    // cards fly as one sum: 1000 and 1450 give 2450.
    if (coins > 0)
        NodeCoins::showPaidEffect(parent(), {640, 360}, coinCounterTarget(), int(coins), &heldCoins_);
}

// Adds up the coin slots and skips the booster. pay and collect both use it, so the amount held
// and granted equals the amount flown.
long long LayerChestReward::coinTotal() const
{
    long long coins = 0;
    for (const Item& reward : rewards_)
        if (reward.item == GameItem::Coins)
            coins += reward.count;
    return coins;
}

void LayerChestReward::pay()
{
    // The rewards are granted as soon as they are drawn, in the batch of the opened chest's count;
    // the cards and the coin flight of collect only show them, and the counters count the coins
    // in as they land.
    for (const Item& reward : rewards_)
        if (reward.item != GameItem::Coins)
            GameItemStore::grantItem(reward.item, reward.count);
    // The hold is entered before the coins are added, with the same sum; collect later hands
    // heldCoins_ to the flight.
    heldCoins_.add(int(coinTotal()));
    NodeCoins::addCoins(int(coinTotal()));
}
