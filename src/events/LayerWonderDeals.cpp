/*
 * Runs a popup with a row of deal cards, where only the first is unlocked and the row moves on by
 * one when its deal is taken. The stored deal index decides what is shown: card k displays deal
 * index + k, and a refresh rereads it. A tap on card 0 either sends a purchase message for a
 * priced deal or grants a free one, flies its rewards to the coins and then slides the row. Two
 * flags, one for sliding and one for closing, keep taps from starting a second action meanwhile.
 */
#include "src/events/LayerWonderDeals.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/LayerGiftReward.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"
#include "src/core/EventPopup.h"
#include "src/events/NodeWonderDealsItem.h"
#include "src/core/CountdownText.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{

using W = LayerWonderDeals;

// String-table entries of the layout's children.
enum Entry : int
{
    kLayout = 6150,
    kBlocker = 6151,
    kHeader = 6152,
    kSecondLabel = 6153,
    // A name prefix, not a whole name: the card's number from 0 is appended to find its node.
    kCardPrefix = 6154,
    kCountdown = 6161,
    kPanel = 41,
    kBackground = 6,
    kClose = 50,
    kTitleText = 89,
    kTitleImage = 90,
};

/// The input blocker: its own dim, and while shown it takes the touches on the row.
void addBlocker(eng::Node* node)
{
    if (!node)
        return;
    const eng::Size size = node->contentSize();
    eng::ColorLayer* dim = eng::ColorLayer::create({0, 0, 0, 170}, size.width, size.height);
    // Scaled past the node's own size so that the dim also covers a margin around it.
    dim->setScale(1.2f);
    node->addChild(dim, -1);
    blockTouchesUnder(dim);
}

} // namespace

LayerWonderDeals* LayerWonderDeals::create()
{
    return eng::makeObject<LayerWonderDeals>();
}

// Binds the layout's nodes to the cards, countdown and close button. The cards must all exist
// before the closing updateView(), which uses each one without a null check.
bool LayerWonderDeals::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, getTableString(kLayout), kRootName, 0, 55);
    root_ = parts.root;
    timeline_ = parts.timeline;
    eng::Node* panel = tableChild<eng::Node>(root_, kPanel);
    blocker_ = tableChild<eng::Node>(root_, kBlocker);
    addBlocker(blocker_);
    // Hidden until a reward flies, since a visible blocker would keep the cards from being tapped.
    blocker_->setVisible(false);
    if (UiTheme::screenSize > 1280)
        tableChild<eng::Node>(panel, kHeader)->setScale(1.2f);

    showEventTitle(panel, LangText::getString(kTextFile, 21));
    LangText::setLangString(tableChild<eng::ui::Text>(panel, kSecondLabel), LangText::getString(kTextFile, 23));

    const int d = getDealIndex();
    for (int k = 0; k < kCards; ++k)
    {
        eng::Node* itemNode = eng::ui::child<eng::Node>(panel, getTableString(kCardPrefix) + std::to_string(k));
        NodeWonderDealsItem* card = NodeWonderDealsItem::create();
        card->setDeal(d + k, k == 0);
        card->setNodes(itemNode, this, k);
        cards_[size_t(k)] = card;
        // The layout position is kept as the card's home; the slide in advance() moves cards
        // between these points and finally puts each back on its own.
        homes_[size_t(k)] = itemNode->position();
    }

    countdown_ = CountdownText::create();
    countdown_->setNodes(tableChild<eng::Node>(panel, kCountdown), this, CountdownText::kLayoutFile);
    // Set once here so the right time shows before the first tick, a second later.
    countdown_->setSeconds(getSecondsLeft());
    schedule([this](float) { onTick(); }, 1.0f, "wonder_deals_tick");

    close_ = bindCloseButton(tableChild<eng::ui::Button>(panel, kClose),
                             [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); });
    updateView();
    return true;
}

void LayerWonderDeals::onTick()
{
    countdown_->setSeconds(getSecondsLeft());
}

// Rebinds the row to the current index: with index 5, card 0 shows deal 5 unlocked and card 1
// shows deal 6 locked. The call is counted even when there is no root to draw on.
void LayerWonderDeals::updateView()
{
    ++updateViewCount_;
    if (!root_)
        return;
    const int d = getDealIndex();
    for (int k = 0; k < kCards; ++k)
    {
        cards_[size_t(k)]->setDeal(d + k, k == 0);
        cards_[size_t(k)]->updateView();
    }
}

void LayerWonderDeals::onCardButton(int k)
{
    // Only the unlocked first card acts; the buttons of locked cards stay enabled in the layout.
    NodeWonderDealsItem* card = this->card(k);
    if (!card || !card->isUnlocked() || sliding_ || closing_)
        return;
    playSound("twostoryOnto_htt_zoo");
    const int deal = card->dealIndex();
    // A non-zero value means the deal is paid: this branch sends the request and records which
    // deal it was for, but grants nothing and leaves the row in place.
    if (getRewardValue(deal, 1) != 0)
    {
        sendJavaMessage(kProductCode);
        setBuyDeal(deal);
        return;
    }
    claimFree(k);
}

// Takes the deal on card k without payment. The stored index moves on at once, while the cards
// still show the old row until the slide ends, so the deal number is read from the card first.
void LayerWonderDeals::claimFree(int k)
{
    NodeWonderDealsItem* card = cards_[size_t(k)];
    const int deal = card->dealIndex();
    // sliding_ is set only when the slide begins, so until then the disabled button is what stops
    // a second tap.
    card->button()->setEnabled(false);
    // The free deal and the step past it are written together: the deal cannot be claimed again,
    // whatever ends the slide (a close, a scene change, the app).
    {
        eng::KeyValueStore::Batch batch;
        grantDeal(deal);
        advanceDealIndex();
        if (!batch.commit())
            ENG_LOGE("wonder deals: the free deal %d could not be written", deal);
    }
    const int n = rewardCount(deal);
    for (int i = 0; i < n; ++i)
    {
        eng::Node* slot = card->rewardSlot(1, i);
        eng::Node* cell = GameItemStore::createRewardCellForItem(reward(deal, i), 0, true);
        if (!cell)
        {
            // The first reward's flight is what starts the slide; if it has no cell, the slide
            // starts directly. Other missing cells are just skipped.
            if (i == 0)
                advance();
            continue;
        }
        cell->setScale(0.6f);
        // The cell is a child of the layer, so world positions are converted to the layer's space.
        // Without a reward slot it starts from the card's own origin.
        cell->setPosition(toNode(slot ? slot->toWorld({0, 0}) : card->itemNode()->toWorld({0, 0})));
        addChild(cell, 10);
        const eng::Vec2 top = toNode({LayerGiftReward::getRewardPosition(n, i).x, 300.0f});
        const eng::Vec2 coins = toNode(NodeCoins::endPos);
        const eng::Vec2 c1 = GameItemStore::getFlyControlPoint(top, coins);
        const eng::Vec2 c2 = GameItemStore::getFlyControlPoint(top, coins);
        // The flight lasts 0.8 + 0.5 + 0.6 = 1.9 s: up to the row of rewards, a pause, then along
        // a curve to the coins.
        cell->runAction(eng::seq(eng::callFunc([this] { blocker_->setVisible(true); }),
                                 eng::spawn(eng::jumpTo(0.8f, top, 150, 1), eng::scaleTo(0.8f, 0.8f)), eng::delay(0.5f),
                                 eng::callFunc([] { playSound("twostoryOnto_com_persistence"); }),
                                 eng::spawn(eng::curveTo(0.6f, c1, c2, coins), eng::scaleTo(0.6f, 0.5f)),
                                 eng::callFunc(
                                     [this, i]
                                     {
                                         // All cells take equally long, so cell 0 alone lifts the
                                         // blocker and starts the slide; otherwise advance() would
                                         // run once per reward.
                                         if (i != 0)
                                             return;
                                         blocker_->setVisible(false);
                                         advance();
                                     }),
                                 eng::removeSelf()));
    }
}

// Animates the row one place to the left. The cards_ array is not reordered: nodes move to look
// like the next row, then snap home while updateView() gives them the new deals, so the swap is
// not noticed.
void LayerWonderDeals::advance()
{
    if (!root_)
        return;
    sliding_ = true;
    NodeWonderDealsItem* first = cards_[0];
    first->itemNode()->runAction(
        eng::seq(eng::moveBy(25.0f / 60.0f, {-200, 0}), eng::callFunc(
                                                            [this, first]
                                                            {
                                                                first->timeline()->gotoFrameAndPause(0);
                                                                // Once off to the left, the first card waits at the
                                                                // last home to stand in for the deal entering the
                                                                // row.
                                                                first->itemNode()->setPosition(homes_[kCards - 1]);
                                                            })));
    for (int k = 1; k < kCards; ++k)
    {
        NodeWonderDealsItem* card = cards_[size_t(k)];
        card->timeline()->play(0, 55, false);
        card->button()->setEnabled(false);
        // Each card starts with the others but takes 2/60 s longer than the one before it: card 1
        // needs 27/60 s, card 2 needs 29/60 s.
        std::vector<eng::Ptr<eng::Action>> steps = {eng::moveTo(float(25 + 2 * k) / 60.0f, homes_[size_t(k - 1)])};
        if (k == 1)
        {
            steps.push_back(eng::callFunc(
                [card]
                {
                    playSound("wonder_deal_unlock");
                    card->timeline()->play(58, NodeWonderDealsItem::kUnlockedFrame, false);
                }));
            // Leaves time for the unlock animation. The row is restored 27 + 79 = 106 frames of
            // 1/60 s, about 1.77 s, after the start, when the other moves are over and can't
            // override the home positions.
            steps.push_back(eng::delay(79.0f / 60.0f));
            steps.push_back(eng::callFunc(
                [this]
                {
                    // The deal index moved on when the deal was taken; the cards go home and
                    // show it.
                    for (int j = 0; j < kCards; ++j)
                    {
                        cards_[size_t(j)]->itemNode()->setPosition(homes_[size_t(j)]);
                        cards_[size_t(j)]->button()->setEnabled(true);
                    }
                    // Cleared only here, so card taps are ignored for the whole slide and unlock.
                    sliding_ = false;
                    updateView();
                }));
        }
        card->itemNode()->runAction(eng::sequence(std::move(steps)));
    }
}

void LayerWonderDeals::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_ || widget->tag() != 0)
        return;
    // Set before the closing animation so that further touches can neither restart it nor act on a
    // card. Frames 188 to 211 are 23 frames, matching the 23/60 s passed along.
    closing_ = true;
    closeWithFrames(this, timeline_.get(), 188, 211, 23.0f / 60.0f);
}
