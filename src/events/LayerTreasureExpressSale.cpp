/*
 * Draws the sale's screen and plays its animations, while tickets, marker cell and wagons stay in
 * the static model, changed through calls such as addTickets, setMarkerCell and loadWagon. init
 * looks up the widgets, binds the five buttons and calls updateView, which redraws the screen from
 * the stored state. A spin goes from onButton through spin and spinWithBudget to moveMarker, which
 * repeats itself step by step until land flies the prize to a wagon. Spin and close are disabled
 * at the start of that path and enabled at its end. departTrain plays the train leaving and coming
 * back empty.
 */
#include "src/events/LayerTreasureExpressSale.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/events/LayerTreasureExpressHelp.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <string>

namespace
{

using S = LayerTreasureExpressSale;

// String-table entries of the layout's children.
enum Entry : int
{
    kLayout = 799,
    kPanel = 41,
    kMainPanel = 7,
    kTrainHolder = 803,
    kTrainBox = 426,
    kTrain = 805,
    kTrainTimeline = 806,
    kWagons = 807,
    // Completed with a wagon number from 0 to 3; kCellPrefix below likewise takes a cell number
    // from 0 to 11.
    kWagonPrefix = 808,
    kWagonSlot = 809,
    kWagonLabel = 254,
    kTitleText = 89,
    kTitleImage = 90,
    kBoard = 814,
    kMarker = 815,
    kMarkerTimeline = 816,
    kProgress = 226,
    kSpin = 819,
    kBubble = 820,
    kTip = 821,
    kSpare = 822,
    kCellPrefix = 102,
    kCellLabel = 826,
    kBuy = 72,
    kHelp = 828,
    kRefresh = 829,
    kFreeText = 830,
    kFreeCount = 831,
    kCostBadge = 832,
    kTicketBox = 834,
    kTicketCount = 837,
    kClose = 50,
};

std::string text(int id)
{
    return LangText::getString(S::kTextFile, id);
}

void setWrapped(eng::Node* label, int id, int lines)
{
    std::string s = text(id);
    LangText::setLangStringWrapped(label, s, lines);
}

std::string cellCountText(int count)
{
    // A count of 100 reads "X100", while 101 and above are written by formatThousands without the
    // X.
    return count < 101 ? "X" + std::to_string(count) : LangText::formatThousands(count);
}

bool isCoinCell(int c)
{
    // This picks the number format of the wagon labels and does not look at rewardItems, so moving
    // the coin prizes to other cells means changing it too.
    return c == 2 || c == 8;
}

/// Shown at once, grown to full size in 0.33 s, held 1.5 s; `thenShrink` shrinks it away again.
void popIn(eng::Node* node, bool thenShrink)
{
    if (!node)
        return;
    // Ends an earlier run first, so that two sequences never change the scale at the same time.
    node->stopAllActions();
    node->setVisible(false);
    node->setScale(0);
    std::vector<eng::Ptr<eng::Action>> steps = {eng::show(), eng::ease(eng::scaleTo(0.33f, 1.0f), eng::Easing::BackOut),
                                                eng::delay(1.5f)};
    if (thenShrink)
    {
        steps.push_back(eng::ease(eng::scaleTo(0.33f, 0.0f), eng::Easing::BackOut));
        // Hidden as well as scaled to 0; the show step at the start of the next run makes the node
        // visible again.
        steps.push_back(eng::hide());
    }
    node->runAction(eng::sequence(std::move(steps)));
}

} // namespace

float LayerTreasureExpressSale::stepWait(int stepsLeft)
{
    // Slows the marker over its last steps: 7 or more steps left wait 0.025 s, 4 left wait 0.1 s
    // and 0 left wait 0.2 s.
    return stepsLeft < 8 ? float(8 - stepsLeft) * 0.025f : 0.025f;
}

bool LayerTreasureExpressSale::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(kLayout), 0, 35);
    root_ = parts.root;
    root_->setName(kRootName);
    timeline_ = parts.timeline;
    eng::Node* panel = tableChild<eng::Node>(root_, kPanel);
    eng::Node* main = parts.panel ? parts.panel : tableChild<eng::Node>(panel, kMainPanel);

    eng::Node* trainBox = tableChild<eng::Node>(tableChild<eng::Node>(panel, kTrainHolder), kTrainBox);
    // The box is a scroll view that only clips the train's trip off screen: no bar, no drag.
    if (auto* scroll = dynamic_cast<eng::ui::ScrollPanel*>(trainBox))
    {
        scroll->setScrollBarVisible(false);
        scroll->setTouchEnabled(false);
    }
    train_ = tableChild<eng::Node>(trainBox, kTrain);
    trainTimeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(kTrainTimeline));
    // The timeline runs as an action on the train and rests at frame 0 until departTrain plays it.
    train_->runAction(trainTimeline_.get());
    trainTimeline_->gotoFrameAndPause(0);
    eng::Node* wagons = tableChild<eng::Node>(train_, kWagons);
    for (int i = 0; i < kWagons; ++i)
    {
        eng::Node* wagon = child<eng::Node>(wagons, getTableString(kWagonPrefix) + std::to_string(i));
        slots_[size_t(i)] = tableChild<eng::Node>(wagon, kWagonSlot);
        wagonLabels_[size_t(i)] = tableChild<eng::ui::Text>(wagon, kWagonLabel);
    }

    eng::Node* titleImage = eng::ui::findChild(main, getTableString(kTitleImage));
    eng::ui::Text* title = tableChild<eng::ui::Text>(main, kTitleText);
    const bool english = LangText::getLanguageIndex() == 0;
    if (titleImage)
        titleImage->setVisible(english);
    // The text title is hidden only when the English picture is there to replace it.
    title->setVisible(!english || !titleImage);
    LangText::setLangString(title, text(0));

    eng::Node* board = tableChild<eng::Node>(main, kBoard);
    marker_ = tableChild<eng::Node>(board, kMarker);
    markerTimeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(kMarkerTimeline));
    marker_->runAction(markerTimeline_.get());
    markerTimeline_->gotoFrameAndPause(0);
    progress_ = tableChild<eng::ui::Text>(board, kProgress);
    for (int i = 0; i < kCells; ++i)
    {
        cells_[size_t(i)] = child<eng::Node>(board, getTableString(kCellPrefix) + std::to_string(i));
        cellLabels_[size_t(i)] = tableChild<eng::ui::Text>(cells_[size_t(i)], kCellLabel);
    }

    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    // The tag is also the index into buttons_, so the Tag values have to stay within 0 to 4 and be
    // distinct. onButton switches on the same tag.
    const auto bind = [&](eng::Node* parent, int entry, int tag)
    {
        eng::ui::Button* b = tableChild<eng::ui::Button>(parent, entry);
        b->setTag(tag);
        b->setTouchCallback(handler);
        buttons_[size_t(tag)] = b;
        return b;
    };
    UiTheme::updateButtonCloseTheme(bind(main, kClose, kCloseTag));
    eng::ui::Button* spinButton = bind(board, kSpin, kSpinTag);
    UiTheme::updateButton69Theme(spinButton);
    LangText::setLangString(child<eng::ui::Text>(spinButton, "Text"), text(3));
    // An endless one-second pulse that stretches the button slightly in height, then in width.
    spinButton->runAction(
        eng::repeatForever(eng::seq(eng::scaleTo(0.5f, 0.98f, 1.02f), eng::scaleTo(0.5f, 1.02f, 0.98f))));
    eng::ui::Button* buy = bind(main, kBuy, kBuyTag);
    UiTheme::updateButton85Theme(buy);
    price_ = child<eng::ui::Text>(buy, "Text");
    eng::ui::Button* refreshButton = bind(board, kRefresh, kRefreshTag);
    freeText_ = tableChild<eng::ui::Text>(refreshButton, kFreeText);
    LangText::setLangString(freeText_, text(11));
    freeCount_ = tableChild<eng::ui::Text>(refreshButton, kFreeCount);
    costBadge_ = tableChild<eng::Node>(refreshButton, kCostBadge);
    bind(board, kHelp, kHelpTag);

    bubble_ = tableChild<eng::Node>(board, kBubble);
    setWrapped(child<eng::ui::Text>(bubble_, "Text"), 9, 3);
    // Starts at scale 0, so it is not seen until updateView finds a full train and pops it in.
    bubble_->setScale(0);
    tip_ = tableChild<eng::Node>(board, kTip);
    tip_->setVisible(false);
    tipLabel_ = child<eng::ui::Text>(tip_, "Text");
    eng::Node* spare = tableChild<eng::Node>(board, kSpare);
    spare->setVisible(false);
    setWrapped(child<eng::ui::Text>(spare, "Text"), 16, 2);
    ticketCount_ = tableChild<eng::ui::Text>(tableChild<eng::Node>(root_, kTicketBox), kTicketCount);

    // Has to come after the lookups above: updateView checks root_ and then uses the widgets
    // without testing them.
    updateView();
    scheduleOnce(
        [this](float)
        {
            // The guide instance is looked up when the timer fires, a third of a second after
            // opening, not when it is set.
            if (TutorialGuideLayer* guide = TutorialGuideLayer::instance)
                guide->tryShowTreasureExpressGuide1(buttons_[kSpinTag]);
        },
        1.0f / 3.0f, "spin_guide");
    return true;
}

void LayerTreasureExpressSale::updateView()
{
    ++updateViewCount_;
    if (!root_)
        return;
    const int loaded = getFilledWagons();
    const int tickets = ticket();
    const int free = getFreeRefreshes();
    // The 10 is written out here and in onButton, so a change of kSpinCost has to be made in both
    // texts too.
    progress_->setText(text(12) + std::to_string(tickets) + "/10");
    ticketCount_->setText("x" + std::to_string(tickets));
    marker_->setPosition(cells_[size_t(index())]->position());
    // Buying and refreshing need 4 loaded wagons and spinning needs fewer, so this never leaves
    // spin enabled together with the other two.
    buttons_[kBuyTag]->setEnabled(loaded > 3);
    buttons_[kRefreshTag]->setEnabled(loaded > 3);
    buttons_[kSpinTag]->setEnabled(loaded < 4);
    costBadge_->setVisible(free < 1);
    freeText_->setVisible(free > 0);
    freeCount_->setVisible(free > 0);
    // May be zero or negative after paid refreshes, but the text is hidden in those cases and so
    // shows just positive numbers.
    freeCount_->setText(std::to_string(free) + "/1");
    for (int i = 0; i < kWagons; ++i)
    {
        eng::Node* slot = slots_[size_t(i)];
        // Clears the prize of the last redraw; without this a new icon would be stacked on it at
        // each call.
        slot->removeAllChildren();
        eng::ui::Text* label = wagonLabels_[size_t(i)];
        const int c = getWagonCell(i);
        label->setVisible(i < loaded && isCell(c));
        // A wagon past the loaded count may still have a cell stored, so both tests are needed
        // before a prize is drawn.
        if (i >= loaded || !isCell(c))
            continue;
        const int count = getRewardCount(c);
        if (eng::Node* prize = GameItemStore::getNode(GameItem(rewardItems[size_t(c)]), count, 0, false))
        {
            // The icon's own count is hidden because the wagon label shows it.
            if (eng::Node* t = prize->seekByName("Text"))
                t->setVisible(false);
            prize->setScale(0.6f);
            slot->addChild(prize);
        }
        label->setText(isCoinCell(c) ? LangText::formatThousands(count) : "x" + std::to_string(count));
    }
    for (int i = 0; i < kCells; ++i)
        cellLabels_[size_t(i)]->setText(cellCountText(getRewardCount(i)));
    price_->setText(priceText());
    if (loaded < 4)
    {
        bubble_->stopAllActions();
        bubble_->setScale(0);
    }
    else if (!bubbleShown_)
        popIn(bubble_, false);
    // Remembers that the bubble is out, so repeated redraws of a full train do not pop it in
    // again. Dropping below 4 wagons rearms it.
    bubbleShown_ = loaded >= 4;
}

void LayerTreasureExpressSale::showTip(int textId)
{
    setWrapped(tipLabel_, textId, 3);
    popIn(tip_, true);
}

void LayerTreasureExpressSale::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event))
        return;
    switch (widget->tag())
    {
    case kCloseTag:
        if (closing_)
            return;
        closing_ = true;
        closePopupLayout(this, timeline_.get(), true);
        break;
    case kSpinTag:
        playSound("twostoryOnto_htt_zoo");
        // The full train is tested first, then the tickets, so neither refusal spends anything.
        if (getFilledWagons() >= 4)
            showTip(14);
        else if (ticket() < kSpinCost)
            showTip(15);
        else
        {
            addTickets(-kSpinCost); // spent at the tap: a spin cut short by the app's end is lost
            // Only the progress text is renewed here; the full updateView follows when the prize
            // reaches its wagon.
            progress_->setText(text(12) + std::to_string(ticket()) + "/10");
            spin();
        }
        break;
    case kBuyTag:
        playSound("twostoryOnto_htt_zoo");
        // This just sends the purchase request for the current tier. The prizes and the emptying
        // of the wagons come from the purchase poll, not from this tap.
        sendJavaMessage(productCode());
        break;
    case kRefreshTag:
        // False means the refresh was not made, so there is no sound and no redraw.
        if (refresh())
        {
            playSound("twostoryOnto_wsd_cold");
            updateView();
        }
        break;
    case kHelpTag:
        playSound("twostoryOnto_htt_zoo");
        // The help page becomes a sibling of this layer, so nothing opens while the layer has no
        // parent.
        if (eng::Node* parent = this->parent())
            if (LayerTreasureExpressHelp* help = LayerTreasureExpressHelp::create())
                parent->addChild(help, 0, LayerTreasureExpressHelp::kName);
        break;
    default:
        break;
    }
}

void LayerTreasureExpressSale::spin()
{
    spinWithBudget(chooseStepBudget());
}

void LayerTreasureExpressSale::spinWithBudget(int budget)
{
    // Blocks a second spin over the running one and keeps the player from closing the screen
    // before the prize is loaded. land enables both buttons again.
    buttons_[kSpinTag]->setEnabled(false);
    buttons_[kCloseTag]->setEnabled(false);
    // The run counts on its own copy of the cell; the stored one changes when land is reached.
    markerCell_ = index();
    stepsTaken_ = 0;
    // A negative budget is treated as 0, which still makes one step.
    moveMarker(std::max(budget, 0));
}

void LayerTreasureExpressSale::moveMarker(int stepsLeft)
{
    // Steps before testing what is left, so a budget of 3 makes 4 steps: from cell 8 the marker
    // visits 9, 10, 11 and, by the wrap, 0.
    markerCell_ = (markerCell_ + 1) % kCells;
    ++stepsTaken_;
    markerTimeline_->play(2, 10, false);
    const float d = stepWait(stepsLeft);
    const eng::Vec2 target = cells_[size_t(markerCell_)]->position();
    // Each step takes three waits: one before the jump and two after it. That is 0.075 s at full
    // speed and 0.6 s for the last step.
    marker_->runAction(eng::seq(
        eng::delay(d),
        eng::callFunc([stepsLeft] { playSound(stepsLeft < 1 ? "twostoryOnto_sho_ok" : "twostoryOnto_lon_digest"); }),
        eng::place(target), eng::delay(2 * d),
        eng::callFunc(
            [this, stepsLeft]
            {
                // The next step is started from the end of this one's sequence, so the steps never
                // overlap.
                if (stepsLeft > 0)
                    moveMarker(stepsLeft - 1);
                else
                    land();
            })));
}

void LayerTreasureExpressSale::land()
{
    const int c = markerCell_;
    playSound("twostoryOnto_fra_terrific");
    // Saved before the flight, so the marker's new place is stored even while the prize is still
    // moving.
    setMarkerCell(c);
    markerTimeline_->play(2, 10, false);
    // The first empty wagon is the target, since the prize is not counted until arrive: with 2
    // loaded it is slot 2, the third wagon. The limit of 3 keeps the index inside slots_.
    const int wagon = std::min(getFilledWagons(), 3);
    eng::Node* cell = cells_[size_t(c)];
    eng::Node* cellParent = cell->parent();
    const auto arrive = [this, c]
    {
        // The wagon is loaded before updateView, which then draws the prize in its slot and sets
        // the spin button again by the new count.
        loadWagon(c);
        buttons_[kSpinTag]->setEnabled(true);
        buttons_[kCloseTag]->setEnabled(true);
        updateView();
        if (TutorialGuideLayer* guide = TutorialGuideLayer::instance)
            guide->tryShowTreasureExpressGuide2(train_);
    };
    eng::Node* prize = GameItemStore::getNode(GameItem(rewardItems[size_t(c)]), getRewardCount(c), 5, false);
    if (!prize || !cellParent)
    {
        // With nothing to fly, the prize is loaded at once; otherwise the wagon would stay empty
        // and the buttons disabled.
        arrive();
        return;
    }
    prize->setScale(0.6f);
    prize->setPosition(cell->position());
    cellParent->addChild(prize, 10);
    // The slot lies in the train and the prize beside the cell, so the slot's origin is converted
    // through world coordinates into the cell parent's space.
    const eng::Vec2 to = cellParent->toNode(slots_[size_t(wagon)]->toWorld({0, 0}));
    // The flying icon is hidden before arrive draws the wagon's own one, and removed after it.
    prize->runAction(eng::seq(eng::moveTo(0.8f, to), eng::hide(), eng::callFunc(arrive), eng::removeSelf()));
}

void LayerTreasureExpressSale::departTrain()
{
    if (!root_)
        return;
    bubble_->stopAllActions();
    bubble_->setScale(0);
    bubble_->setVisible(false);
    // Lets the bubble pop in again for the next full train.
    bubbleShown_ = false;
    // Held disabled for the trip of about 4.5 s, so the screen is not closed while the train is
    // away.
    for (int tag : {kBuyTag, kCloseTag, kRefreshTag})
        buttons_[size_t(tag)]->setEnabled(false);
    trainTimeline_->play(60, 140, true);
    playSound("twostoryOnto_ite_bounds");
    const float y = train_->positionY();
    // The train leaves to the left, and the wagons are redrawn out of view half a second later. It
    // then jumps to x 1300 and drives in from the right to stop at 431.
    train_->runAction(eng::seq(eng::moveTo(2.0f, {-300, y}), eng::delay(0.5f),
                               eng::callFunc(
                                   [this]
                                   {
                                       // The purchase's grant emptied the wagons already.
                                       updateView();
                                       playSound("twostoryOnto_cal_project");
                                   }),
                               eng::place({1300, y}), eng::moveTo(2.0f, {431, y}),
                               eng::callFunc(
                                   [this]
                                   {
                                       trainTimeline_->gotoFrameAndPause(0);
                                       // Enabled before updateView, which then disables buy and
                                       // refresh again if the train is not full. Close has to be
                                       // enabled here because updateView does not touch it.
                                       for (int tag : {kBuyTag, kCloseTag, kRefreshTag})
                                           buttons_[size_t(tag)]->setEnabled(true);
                                       updateView();
                                   })));
}

LayerTreasureExpressSale* LayerTreasureExpressSale::create()
{
    return eng::makeObject<LayerTreasureExpressSale>();
}
