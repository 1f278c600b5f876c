/*
 * Runs a pick-three-of-four prize popup. Setup draws all four prizes and places their icons before
 * any tap, so a tap only reveals and pays what is already decided. Each opening commits its prize
 * to the store, and the third one plays the frames that lead to the claim. The claim pays nothing
 * more: it flies the opened prizes to their counters, then closes the popup and has the parent
 * board refresh.
 */
#include "src/boardgames/LayerMonopolyOpenBox.h"

#include "src/boardgames/LayerMonopolyEvent.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
// String-table entries of the four box layouts, in box order.
constexpr int kBoxLayouts[LayerMonopolyOpenBox::kBoxes] = {5266, 5268, 5270, 5272};

std::string countText(int n)
{
    return "(" + std::to_string(n) + "/3)";
}
} // namespace

Item LayerMonopolyOpenBox::drawPrize()
{
    // The item is drawn first and a count is drawn only for items 7 to 11, so the number of shared
    // draws used varies. Items 7 to 10 give 10 to 15, item 11 gives 2,000 to 2,599, item 13 gives
    // 30 and the others 1. For item 8, a second draw of 17 gives 10 + 17 % 6 = 15.
    const int item = eng::random::next() % 15;
    int count = 1;
    if (item >= 7 && item <= 10)
        count = 10 + eng::random::next() % 6;
    else if (item == 11)
        count = 2000 + eng::random::next() % 600;
    else if (item == 13)
        count = 30;
    return {toGameItem(item), count};
}

LayerMonopolyOpenBox* LayerMonopolyOpenBox::create()
{
    return eng::makeObject<LayerMonopolyOpenBox>();
}

bool LayerMonopolyOpenBox::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(5259), 0, 35, 170, {});
    parts.root->setName(kRootName);
    timeline_ = parts.timeline;
    eng::Node* container = tableChild<eng::Node>(parts.root, 2368);
    LangText::setLangStringById(tableChild<eng::ui::Text>(container, 1038), 311);
    count_ = tableChild<eng::ui::Text>(container, 5264);
    count_->setText(countText(0));
    // One handler serves the claim and the boxes and tells them apart by tag: boxes use 0 to 3, so
    // the claim's 5 must stay outside that range.
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); };
    claim_ = tableChild<eng::ui::Button>(container, 5255);
    claim_->setTag(kTagClaim);
    UiTheme::updateButton85Theme(claim_);
    LangText::setLangStringById(eng::ui::child<eng::ui::Text>(claim_, "Text"), 310);
    claim_->setTouchCallback(handler);

    for (int i = 0; i < kBoxes; ++i)
    {
        Box& box = boxes_[size_t(i)];
        box.prize = drawPrize();
        box.node = eng::ui::child<eng::Node>(container, "Node_" + std::to_string(i + 1));
        box.node->setScale(0.9f);
        eng::ui::LayoutRoot* layout = eng::ui::LayoutLoader::load(getTableString(kBoxLayouts[i]));
        box.node->addChild(layout);
        box.timeline = layout->runTimeline();
        box.timeline->play(0, 0, false);
        box.button = tableChild<eng::ui::Button>(layout, 10);
        box.button->setTag(i);
        box.button->setTouchCallback(handler);
        eng::Node* spot = tableChild<eng::Node>(tableChild<eng::Node>(layout, 170), 170);
        // A prize without an icon leaves its box empty to look at, but is still paid when the box
        // opens.
        if (eng::Node* icon = GameItemStore::getNode(box.prize.item, box.prize.count, 0, true))
        {
            icon->setScale(1.15f);
            spot->addChild(icon);
        }
        // The callback holds its own counted reference to the timeline. The boxes appear one after
        // another, at 0.2, 0.4, 0.6 and 0.8 s, each with its sound half a second later.
        eng::Ptr<eng::ui::Timeline> t = box.timeline;
        box.node->runAction(eng::seq(eng::delay(0.2f + 0.2f * float(i)), eng::callFunc([t] { t->play(0, 85, false); }),
                                     eng::delay(0.5f), eng::callFunc([] { playSound("twostoryOnto_mee_tool"); })));
    }
    return true;
}

void LayerMonopolyOpenBox::onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event))
        return;
    if (sender->tag() == kTagClaim)
        claim();
    else if (sender->tag() >= 0 && sender->tag() < kBoxes)
        openBox(sender->tag());
}

void LayerMonopolyOpenBox::openBox(int i)
{
    Box& box = boxes_[size_t(i)];
    // Refuses a fourth box, a box already open, and openings after the claim has disabled its
    // button, which would be paid but not flown.
    if (opened_ >= 3 || box.open || !claim_->isEnabled())
        return;
    playSound("twostoryOnto_con_fax");
    for (const char* plist : {"difference/twostoryOnto_bat_help.plist", "difference/twostoryOnto_thr_sheep.plist",
                              "difference/twostoryOnto_sti_polite.plist"})
        addParticle(box.button, plist, {0.5f, 0.5f}, {119, 63}, 1.0f);
    box.timeline->play(200, 240, false);
    box.button->setTouchEnabled(false);
    // The box is paid as it opens; the claim only flies it.
    {
        // The scope ends the batch before the counter and the animation are touched. A failed
        // commit is logged and the box still counts as opened.
        eng::KeyValueStore::Batch batch;
        box.open = true;
        if (box.prize.item == GameItem::Coins)
            heldCoins_.add(box.prize.count);
        GameItemStore::addCount(box.prize.item, box.prize.count);
        if (!batch.commit())
            ENG_LOGE("monopoly open box %d could not be written", i);
    }
    ++opened_;
    count_->setText(countText(opened_));
    if (opened_ == 3)
    {
        // The label has already been set to (3/3) when the count moves on to 4, so openedCount()
        // returns 4, not 3, once the picking is over.
        opened_ = 4;
        timeline_->play(35, 75, false);
    }
}

void LayerMonopolyOpenBox::claim()
{
    if (!claim_->isEnabled())
        return;
    playSound("twostoryOnto_htt_zoo");
    // Disabling the button makes the claim run once and also blocks further openings through the
    // check in openBox().
    claim_->setEnabled(false);
    eng::Node* board = parent();
    // Flights are placed in the board's parent where there is one, else in the board, else in this
    // popup. Start points are converted from world space into that host.
    eng::Node* host = board && board->parent() ? board->parent() : (board ? board : this);
    const float w = float(UiTheme::screenSize);
    int k = 0;
    for (const Box& box : boxes_)
    {
        if (!box.open)
            continue;
        const Item prize = box.prize;
        const eng::Vec2 from = host->toNode(box.node->toWorld({}));
        const eng::Vec2 to = prize.item == GameItem::MonopolyDice ? eng::Vec2{w - 120, 110} : eng::Vec2{40, 600};
        // The counter k advances only for opened boxes, so an unopened one leaves no gap: with
        // boxes 0, 2 and 3 open the flights start at 0, 0.3 and 0.6 s.
        runAfterDelay(
            this,
            [this, host, prize, from, to]
            {
                GameItemStore::flyPaidItemEffect(prize.item, host, from, to, prize.count, 0.6f, false, &heldCoins_);
                playSound("twostoryOnto_com_persistence");
            },
            0.3f * float(k++));
    }
    // The wait lets the last flight start, at 0.6 s, well before the popup leaves. The 0.3667 s
    // then covers frames 182 to 204 at 60 per second.
    runAction(eng::seq(eng::delay(1.9f), eng::callFunc([this] { timeline_->play(182, 204, false); }),
                       eng::delay(0.3667f), eng::callFunc([this] { close(); })));
}

void LayerMonopolyOpenBox::close()
{
    if (closed_)
        return;
    closed_ = true;
    // Keeps the popup alive until the function returns, since leaving the parent may drop the last
    // other reference. The board is refreshed first, because parent() no longer gives it after the
    // removal.
    eng::Ptr<LayerMonopolyOpenBox> keep = this;
    if (auto* board = dynamic_cast<LayerMonopolyEvent*>(parent()))
        board->refreshAfterPopup();
    removeFromParent();
}
