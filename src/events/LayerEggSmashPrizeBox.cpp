/*
 * Presents the pending prize of the egg smash and pays it out when the player claims it. init
 * reads the pending cell and picks the matching layout variant; onButton draws the contents if the
 * prize is a box, records claim and payout in one batch, and only then starts the animations. Both
 * animation paths end in finish, which reports back to the board and removes the popup. The board
 * is found by name under the common parent, so the popup has to be added there.
 */
#include "src/events/LayerEggSmashPrizeBox.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"
#include "src/core/EventPopup.h"
#include "src/events/LayerEggSmash.h"
#include "src/events/LayerEggSmashMysteryEggs.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{

using E = LayerEggSmash;

// Gives an item value from 2 to 6: a draw of 13 leaves 3, and 3 + 2 is 5.
GameItem booster()
{
    return GameItem(eng::random::next() % 5 + 2);
}

// Gives null when there is no host, no child of that name, or the child is of another type.
LayerEggSmash* board(eng::Node* host)
{
    return host ? dynamic_cast<LayerEggSmash*>(host->childByName(getTableString(E::kNameEntry))) : nullptr;
}

} // namespace

LayerEggSmashPrizeBox* LayerEggSmashPrizeBox::create()
{
    return eng::makeObject<LayerEggSmashPrizeBox>();
}

std::vector<Item> LayerEggSmashPrizeBox::drawSmallBox()
{
    GameItem b = booster();
    // Remainders 0 to 19 are 20 cases out of 100; in those the booster is replaced by item value 0
    // or 1.
    if (eng::random::next() % 100 <= 19)
        b = GameItem(eng::random::next() % 2);
    return {{GameItem::Coins, 2000}, {b, 1}};
}

// The two items are drawn and replaced independently, so both can turn out the same.
std::vector<Item> LayerEggSmashPrizeBox::drawBigBox()
{
    GameItem a = booster();
    GameItem b = booster();
    if (eng::random::next() % 100 <= 19)
        a = GameItem(eng::random::next() % 2);
    if (eng::random::next() % 100 <= 19)
        b = GameItem(eng::random::next() % 2);
    // Gives 2000, 3000, 4000 or 5000 coins: a draw of 7 leaves 3, so 5000.
    const int coins = (eng::random::next() % 4) * 1000 + 2000;
    return {{a, 1}, {b, 1}, {GameItem::Coins, coins}};
}

bool LayerEggSmashPrizeBox::init()
{
    if (!Node::init())
        return false;
    cell_ = E::pendingCell();
    // Without a pending prize there is nothing to claim, and init fails.
    if (cell_ < 0)
        return false;
    // Item and count are copied here because claiming can lay the next board, after which the cell
    // may hold something else.
    item_ = E::cellItem(cell_);
    count_ = E::cellCount(cell_);
    PopupParts parts = openPopupLayout(this, getTableString(935), 0, 40, 170);
    timeline_ = parts.timeline;
    panel_ = tableChild<eng::Node>(parts.root, 41);
    // Cell 0 uses variant 940 with an extra text, the other cells use 939; the one not used is
    // hidden.
    eng::Node* variant = tableChild<eng::Node>(panel_, cell_ == 0 ? 940 : 939);
    tableChild<eng::Node>(panel_, cell_ == 0 ? 939 : 940)->setVisible(false);
    if (cell_ == 0)
    {
        LangText::setLangStringById(tableChild<eng::ui::Text>(tableChild<eng::Node>(variant, 942), 89), 679);
        LangText::setLangStringByIdWrapped(tableChild<eng::ui::Text>(variant, 111), 680, 2);
    }
    else
        LangText::setLangStringById(tableChild<eng::ui::Text>(variant, 89), 678);
    claim_ = tableChild<eng::ui::Button>(variant, 136);
    claim_->setTag(0);
    LangText::setLangStringById(eng::ui::child<eng::ui::Text>(claim_, "Text"), 3);
    claim_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    holder_ = tableChild<eng::Node>(variant, 946);
    const bool box = item_ == int(GameItem::EggSmashBox1) || item_ == int(GameItem::EggSmashBox2);
    if (!box)
        holder_->setPositionY(holder_->positionY() + 10);
    if (eng::Node* icon = GameItemStore::createRewardCell(GameItem(item_), count_, 15, !box, false, 1.0f))
    {
        icon->setScale(1.3f);
        // Lets playBoxAnimation find the icon again to hide it when the box appears.
        icon->setTag(101);
        holder_->addChild(icon);
    }
    tableChild<eng::Node>(panel_, 947)->setVisible(false);
    tableChild<eng::Node>(panel_, 948)->setVisible(false);
    return true;
}

void LayerEggSmashPrizeBox::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // The button is disabled on the first accepted tap, so a second one cannot pay the prize
    // again.
    if (!popupButtonFeedback(widget, event) || !claim_->isEnabled())
        return;
    claim_->setEnabled(false);
    // EggSmashBox2 is the small box and EggSmashBox1 the big one. The result goes into paid_
    // because the box animation reads it again later.
    if (item_ == int(GameItem::EggSmashBox2))
        paid_ = drawSmallBox();
    else if (item_ == int(GameItem::EggSmashBox1))
        paid_ = drawBigBox();
    else
        paid_ = {{GameItem(item_), count_}};

    // The claim, its payout and (after the grand prize) the next board are one save.
    eng::KeyValueStore::Batch batch;
    E::claimPending();
    const eng::Vec2 from = holder_->toWorld({0, 0});
    for (const Item& it : paid_)
    {
        if (it.item == GameItem::Coins)
            NodeCoins::showAddEffect(parent(), {float(UiTheme::layoutOffsetX()) + 640, 335},
                                     NodeCoins::endPos - eng::Vec2{0, 71}, it.count);
        else
            GameItemStore::flyItemEffect(it.item, parent(), from, {40, 675}, it.count, 0.6f, false);
    }
    // Committed before the animations start, so the save does not wait for them.
    batch.commit();

    // Only boxes hold more than one entry, two for the small and three for the big; a plain prize
    // closes straight away.
    if (paid_.size() > 1)
        playBoxAnimation(item_ == int(GameItem::EggSmashBox1));
    else
    {
        runAction(eng::seq(eng::delay(0.3f), closingFramesStep(timeline_.get(), 180, 200)));
        // Matches the step above: 0.3 s of waiting plus 20 frames at 60 a second is 0.6333 s.
        finish(0.6333f);
    }
}

// Swaps the icon for the box after 0.5833 s, fills the box about 0.92 s in, and lets finish start
// at 2.1166 s.
void LayerEggSmashPrizeBox::playBoxAnimation(bool big)
{
    eng::Node* box = tableChild<eng::Node>(panel_, big ? 948 : 947);
    if (timeline_)
        timeline_->play(60, 78, false);
    runAction(eng::seq(
        eng::delay(0.5833f),
        eng::callFunc(
            [this, box]
            {
                box->setVisible(true);
                if (eng::Node* icon = holder_->childByTag(101))
                    icon->setVisible(false);
            }),
        eng::delay(0.3333f),
        eng::callFunc(
            [this, box]
            {
                playSound("twostoryOnto_pol_nonumber");
                // The slots inside the box are numbered from 1, so entry k goes into slot k + 1.
                for (size_t k = 0; k < paid_.size(); ++k)
                    if (eng::Node* cell =
                            GameItemStore::createRewardCell(paid_[k].item, paid_[k].count, 8, true, false, 1.0f))
                        eng::ui::child<eng::Node>(box, getTableString(382) + std::to_string(k + 1))->addChild(cell);
                if (timeline_)
                    timeline_->play(90, 125, false);
            })));
    // For the grand prize the notice is added when this popup hides. The popup is still attached
    // then, so parent() gives the host, and the name check prevents a second notice.
    if (big && cell_ == 0)
        runAction(eng::seq(eng::delay(2.1166f), eng::callFunc(
                                                    [this]
                                                    {
                                                        if (eng::Node* host = parent();
                                                            host && !host->childByName(LayerEggSmashMysteryEggs::kName))
                                                            host->addChild(LayerEggSmashMysteryEggs::create(), 0,
                                                                           LayerEggSmashMysteryEggs::kName);
                                                    })));
    finish(2.1166f);
}

// Hides the popup after the delay, informs the board 0.1 s later and removes itself another 0.1 s
// after that. Removal has to come last, because finding the board needs the popup's parent.
void LayerEggSmashPrizeBox::finish(float delay)
{
    runAction(eng::seq(eng::delay(delay), eng::callFunc([this] { setVisible(false); }), eng::delay(0.1f),
                       eng::callFunc(
                           [this]
                           {
                               if (LayerEggSmash* b = board(parent()))
                                   b->onPrizeClaimed();
                           }),
                       eng::delay(0.1f), eng::removeSelf()));
}
