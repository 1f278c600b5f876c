/*
 * Runs the bingo board of one stage: it draws balls, marks the cards and ends the stage. A draw
 * starts in onDrawTouch or from a queued auto-draw, and onDrawPressed takes its whole result from
 * commitDraw before anything moves. showBall, onBallArrived, showMarks and showLine then play that
 * result step by step, passing it on by value. busy_ locks the buttons during these steps, while
 * complete_ and closing_ stop further draws. finishStage hands over to the event layer and removes
 * the board.
 */
#include "src/minigames/LayerBingoMain.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/minigames/LayerBingoTicketShop.h"
#include "src/minigames/LayerPandaBingoEvent.h"
#include "src/minigames/LayerPandaBingoHelp.h"
#include "src/core/MiniGamePopup.h"
#include "src/minigames/NodeBingoBall.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace
{
using Bingo = LayerPandaBingoEvent;
using eng::ui::child;

const char* const kBingoText = "hit_bingo.csv";
// Seconds from the start of the machine in onDrawPressed until showBall, 3.3 in all.
constexpr float kMachineToBall = 2.8f + 0.5f;
// Shared by the new ball and the balls it pushes along, so that they move in step.
constexpr float kBallMove = 0.5f;

std::string cellName(int cell)
{
    return "cell_" + std::to_string(cell);
}
} // namespace

LayerBingoMain* LayerBingoMain::create()
{
    return eng::makeObject<LayerBingoMain>();
}

bool LayerBingoMain::init()
{
    if (!Node::init())
        return false;
    // The action captures nothing and checks the layer it is given, so it keeps no pointer to this
    // board and ignores a layer of another type.
    TutorialGuideLayer::setTagAction(23,
                                     [](eng::Node* layer)
                                     {
                                         if (auto* board = dynamic_cast<LayerBingoMain*>(layer))
                                             board->showGuide();
                                     });
    const PopupParts parts = openEventPopup(this, kLayout, kRootName);
    root_ = parts.root;
    timeline_ = parts.timeline;

    busy_ = hold_ = auto_ = complete_ = closing_ = false;
    // This flag is static and keeps its value from an earlier board, so each new board has to
    // clear it; finishStage sets it.
    s_isComplete = false;
    holdTimer_ = 0;
    const int stage = Bingo::getStage();
    cardCount_ = Bingo::cardCount(stage);

    const auto wire = [this](eng::ui::Button* button, int tag)
    {
        button->setTag(tag);
        button->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    };
    wire(child<eng::ui::Button>(root_, "close"), 0);
    wire(child<eng::ui::Button>(root_, "help"), 1);
    drawButton_ = child<eng::ui::Button>(root_, "draw");
    drawButton_->setTag(2);
    // The draw button needs the Began and Ended events one by one to detect a hold, so it has its
    // own handler instead of onButton.
    drawButton_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onDrawTouch(w, e); });
    LangText::setLangString(drawButton_->title(), LangText::getText(kBingoText, 9));
    ticketText_ = child<eng::ui::Text>(root_, "tickets");
    autoHint_ = child<eng::Node>(root_, "hint_auto");
    hint1_ = child<eng::Node>(root_, "hint_1");
    hint2_ = child<eng::Node>(root_, "hint_2");
    hint1_->setVisible(false);
    hint2_->setVisible(false);
    ballRow_ = child<eng::Node>(root_, "balls");
    eng::Node* machine = child<eng::Node>(root_, "machine");
    machine_ = eng::ui::LayoutLoader::loadTimeline("panda_bingo/bingo_machine.csb");
    machine->runAction(machine_.get());
    machine_->gotoFrameAndPause(0);

    rebuildPool();
    for (int card = 0; card < 2; ++card)
    {
        panels_[size_t(card)] = child<eng::Node>(root_, "card_" + std::to_string(card));
        panels_[size_t(card)]->setVisible(card < cardCount_);
        highlight_[size_t(card)] = {};
        if (card < cardCount_)
            layOutCard(card);
    }
    // Two cards are moved 220 apart from their layout positions, one to each side; a single card
    // stays where the layout puts it.
    if (cardCount_ == 2)
    {
        panels_[0]->setPositionX(panels_[0]->positionX() - 220.0f);
        panels_[1]->setPositionX(panels_[1]->positionX() + 220.0f);
    }
    restoreBalls();
    refreshTickets();
    scheduleUpdate();

    if (Bingo::getGuideStep() == 3)
    {
        hint1_->setVisible(true);
        hint2_->setVisible(true);
        if (TutorialGuideLayer::instance)
            TutorialGuideLayer::instance->tryShowPandaBingoGuide3(hint1_);
    }

    // A stage whose last line was stored but whose advance was not (the app ended in between):
    // its cards take no more marks, so the stage ends now instead of eating tickets for nothing.
    if (isStageComplete())
    {
        ENG_LOGI("panda bingo: stage %d was complete when the board opened", stage);
        complete_ = busy_ = true;
        finishStage(0.5f);
    }
    return true;
}

void LayerBingoMain::layOutCard(int card)
{
    cards_[size_t(card)] = dealCard(card);
    eng::Node* panel = panels_[size_t(card)];
    for (int cell = 0; cell < Bingo::kCells; ++cell)
    {
        // Cells run row by row: cell 7 is row 1, column 2, and at scale 1 lands at x 186.8, y
        // 260.6. Rows count downwards while y grows upwards, hence the minus.
        const int row = cell / 5, column = cell % 5;
        eng::Node* node = child<eng::Node>(panel, cellName(cell));
        node->setPosition(42.8f + 72.0f * float(column) * scale_, 332.5f - 71.9f * float(row) * scale_);
        cells_[size_t(card)][size_t(cell)] = node;
        const int n = cards_[size_t(card)][size_t(cell)];
        if (eng::ui::Text* text = child<eng::ui::Text>(node, "Text"))
            text->setText(cell == Bingo::kCentreCell ? std::string() : std::to_string(n));
        eng::Node* mark = child<eng::Node>(node, "mark");
        // The centre cell shows neither a number nor a mark, whatever is stored for it.
        mark->setVisible(cell != Bingo::kCentreCell && Bingo::isMarked(card, cell));
        marks_[size_t(card)][size_t(cell)] = mark;
    }
    eng::Node* win = child<eng::Node>(panel, "win");
    winPanels_[size_t(card)] = win;
    // hasLine also fills the highlight array, which is not wanted here: a line won earlier only
    // shows the win panel, so the array is cleared again below.
    const bool lined = hasLine(card, &highlight_[size_t(card)]);
    win->setVisible(lined);
    highlight_[size_t(card)] = {};
}

void LayerBingoMain::restoreBalls()
{
    balls_.clear();
    const int count = Bingo::calledBallCount();
    // Walks from the newest ball back to the oldest, so balls_[0] is the latest and sits at x 0.
    // onBallArrived keeps this order by inserting at the front. Balls beyond kBallsShown are
    // created too, but hidden.
    for (int i = count - 1, shown = 0; i >= 0; --i, ++shown)
    {
        NodeBingoBall* ball = NodeBingoBall::create();
        ball->setNumber(Bingo::getCalledBall(i));
        ball->setPosition(kBallStep * float(shown), 0);
        ball->setVisible(shown < kBallsShown);
        ballRow_->addChild(ball);
        balls_.push_back(ball);
    }
}

void LayerBingoMain::refreshTickets()
{
    if (ticketText_)
        ticketText_->setText(std::to_string(Bingo::getTickets()));
}

void LayerBingoMain::update(float dt)
{
    if (!hold_)
        return;
    holdTimer_ += dt;
    // The auto_ check makes a long hold switch auto-draw on once and not on each frame after that.
    // No draw starts here; that happens on release.
    if (holdTimer_ > kHoldSeconds && !auto_)
        setAutoDraw(true);
}

void LayerBingoMain::setAutoDraw(bool on)
{
    // Sets only the flag, the button text and the hint. Switching off does not cancel a queued
    // draw, but queueAutoDraw checks the flag again before drawing.
    auto_ = on;
    if (drawButton_)
        LangText::setLangString(drawButton_->title(), LangText::getText(kBingoText, on ? 10 : 9));
    if (autoHint_)
        autoHint_->setVisible(!on);
}

void LayerBingoMain::onDrawTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    using eng::ui::TouchEvent;
    pressFeedback(widget, event);
    switch (event)
    {
    case TouchEvent::Began:
        // A press that begins while a draw is playing does not count as a hold, so it can't turn
        // into auto-draw.
        if (!auto_ && !hold_ && !busy_)
        {
            hold_ = true;
            holdTimer_ = 0;
        }
        return;
    case TouchEvent::Ended:
        // hold_ separates two releases. The one ending the hold that switched auto-draw on still
        // has hold_ set, so it goes on to the first draw. A later press never set hold_ in Began,
        // because auto_ was already on, so its release switches auto-draw off.
        if (auto_ && !hold_)
        {
            setAutoDraw(false);
            return;
        }
        hold_ = false;
        if (!busy_)
            onDrawPressed();
        return;
    case TouchEvent::Cancelled:
        hold_ = false;
        return;
    default:
        return;
    }
}

void LayerBingoMain::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // While a draw is playing, close and help don't respond, so the board is not closed in the
    // middle of its animations.
    if (!popupButtonFeedback(widget, event) || busy_ || closing_)
        return;
    switch (widget->tag())
    {
    case 0:
        closeBoard();
        return;
    case 1:
        if (parent() && !parent()->childByName(LayerPandaBingoHelp::kName))
            if (LayerPandaBingoHelp* help = LayerPandaBingoHelp::create())
                parent()->addChild(help, 0, LayerPandaBingoHelp::kName);
        return;
    default:
        return;
    }
}

void LayerBingoMain::closeBoard()
{
    // Set before anything else, because a queued auto-draw may still fire during the closing
    // animation and checks this flag.
    closing_ = true;
    if (LayerPandaBingoEvent* event = eventLayer())
        event->updateView();
    closeEventPopup(this, timeline_.get(), 100, 130, 0.5f);
}

// Reached through guide action 23, registered in init; it swaps the two hints for the next guide
// step, which points at the draw button.
void LayerBingoMain::showGuide()
{
    hint1_->setVisible(false);
    hint2_->setVisible(false);
    if (TutorialGuideLayer::instance)
        TutorialGuideLayer::instance->tryShowPandaBingoGuide4(drawButton_);
}

void LayerBingoMain::onDrawPressed()
{
    if (complete_ || closing_)
        return;
    if (!Bingo::canPlay())
    {
        // Restores the button text and the hint before the ticket shop opens. The name check below
        // keeps a second shop from being added.
        setAutoDraw(false);
        const std::string shopName = getTableString(LayerBingoTicketShop::kNameEntry);
        if (parent() && !parent()->childByName(shopName))
            if (LayerBingoTicketShop* shop = LayerBingoTicketShop::create())
                parent()->addChild(shop, 0, shopName);
        return;
    }
    // The result is fixed here, before the animation; the later steps only show it.
    const Draw draw = commitDraw();
    if (draw.number == 0)
    {
        // Every number is called: nothing is paid and auto-draw stops.
        setAutoDraw(false);
        return;
    }
    playSound("twostoryOnto_cha_bad");
    refreshTickets();
    // Set only once there is a ball to show, so the early returns above leave the buttons usable.
    busy_ = true;
    // Known more than three seconds before the winning line is shown. Setting it now makes the
    // callbacks of showMarks and showLine leave busy_ on, so no further draw can slip in.
    if (draw.stageComplete)
        complete_ = true;
    machine_->play(0, 180, false);
    runAfterDelay(
        this, [this, draw] { showBall(draw); }, kMachineToBall);
}

void LayerBingoMain::showBall(const Draw& draw)
{
    NodeBingoBall* ball = NodeBingoBall::create();
    ball->setNumber(draw.number);
    // The new ball starts one step left of the row and slides to 0 while the shown balls move one
    // step right, which leaves the first place free for it.
    ball->setPosition(-kBallStep, 0);
    ballRow_->addChild(ball);
    for (size_t i = 0; i < balls_.size() && i < size_t(kBallsShown); ++i)
        balls_[i]->runAction(eng::moveBy(kBallMove, {kBallStep, 0}));
    // The reference held by the callback keeps the ball valid until onBallArrived receives it.
    eng::Ptr<NodeBingoBall> keep(ball);
    ball->runAction(eng::seq(eng::moveTo(kBallMove, {0, 0}),
                             eng::callFunc([this, draw, keep] { onBallArrived(draw, keep.get()); })));
}

void LayerBingoMain::onBallArrived(const Draw& draw, NodeBingoBall* ball)
{
    // The last shown ball has just moved out of the row. It is hidden before the insert below
    // shifts the indexes: with kBallsShown at 5 it is balls_[4] now and balls_[5] afterwards.
    if (balls_.size() > size_t(kBallsShown - 1))
        balls_[size_t(kBallsShown - 1)]->setVisible(false);
    balls_.insert(balls_.begin(), ball);
    // Cleared before showMarks, which sets it again at once if a card was hit; a miss thus frees
    // the button straight away.
    busy_ = false;
    showMarks(draw, ball);
}

void LayerBingoMain::showMarks(const Draw& draw, NodeBingoBall* ball)
{
    float longest = 0;
    bool any = false;
    for (int card = 0; card < cardCount_; ++card)
    {
        const int cell = draw.cells[size_t(card)];
        // A negative cell means the number is not on this card.
        if (cell < 0)
            continue;
        any = true;
        busy_ = true;
        eng::Node* target = cells_[size_t(card)][size_t(cell)];
        const eng::Vec2 from = toNode(ball->toWorld({0, 0}));
        const eng::Vec2 to = toNode(target->toWorld({0, 0}));
        // Sparks fly at 1200 units a second, so 600 units take half a second. The longest flight
        // decides when the follow-up may start, as two cards can be at different distances.
        const float seconds = distance(from.x, from.y, to.x, to.y) / 1200.0f;
        longest = std::max(longest, seconds);
        eng::Node* spark = addParticle(this, "unique/shor_nurse.plist", {0.5f, 0.5f}, from, 0.5f);
        if (spark)
            spark->runAction(eng::seq(eng::spawn(eng::curveTo(seconds, GameItemStore::getFlyControlPoint(from, to),
                                                              GameItemStore::getFlyControlPoint(from, to), to),
                                                 eng::scaleTo(0.2f, 1.0f)),
                                      eng::removeSelf()));
        const bool lined = draw.lined[size_t(card)];
        // The mark waits on its own delay, as long as the flight, so it appears even if no
        // particle could be created.
        runAfterDelay(
            this,
            [this, card, cell, lined]
            {
                eng::Node* mark = marks_[size_t(card)][size_t(cell)];
                mark->setVisible(true);
                if (eng::Node* holder = cells_[size_t(card)][size_t(cell)])
                    playCsbEffect(holder, "panda_bingo/bingo_sparkle.csb", {0, 0}, 30, 0);
                if (!lined)
                {
                    playNodeTimeline(mark, "panda_bingo/bingo_mark.csb", 0, 60, false);
                    // After the draw that ends the stage, busy_ stays set so that the board
                    // remains locked until finishStage removes it.
                    if (!complete_)
                        busy_ = false;
                    return;
                }
                showLine(card, 0);
            },
            seconds);
    }
    if (!any)
    {
        // A miss has no flight to wait for, so the next automatic draw follows after half a
        // second.
        if (auto_ && !complete_)
            queueAutoDraw(0.5f);
        return;
    }
    // The 4.2 seconds outlast showLine, whose last step comes 2.3 seconds after the mark, so the
    // win is seen before the board closes. Otherwise auto-draw goes on about 1.17 seconds after
    // the last mark.
    if (complete_)
        finishStage(longest + 4.2f);
    else if (auto_)
        queueAutoDraw(longest + 1.0f / 6.0f + 1.0f);
}

void LayerBingoMain::showLine(int card, float after)
{
    (void)after;
    // Called for the highlight array, which tells the loop below which cells of the card should
    // glow.
    hasLine(card, &highlight_[size_t(card)]);
    for (int cell = 0; cell < Bingo::kCells; ++cell)
    {
        if (!highlight_[size_t(card)][size_t(cell)])
            continue;
        eng::Node* glow =
            playCsbEffect(cells_[size_t(card)][size_t(cell)], "panda_bingo/bingo_glow.csb", {0, 0}, 32, 0);
        if (glow)
            glow->runAction(eng::seq(eng::delay(0.583f), eng::removeSelf()));
    }
    runAfterDelay(
        this, [] { playSound("twostoryOnto_cal_golf"); }, 0.3f);
    runAfterDelay(
        this,
        [this, card]
        {
            eng::Node* win = winPanels_[size_t(card)];
            win->setVisible(true);
            // The skeleton is created once for each win panel and found again by name. If it can't
            // be created, the lookup below gives null and the panel appears without it.
            if (!win->childByName("spine"))
                if (eng::Skeleton* spine =
                        eng::Skeleton::create("panda_bingo/bingo_win.json", "panda_bingo/bingo_win.atlas"))
                    win->addChild(spine, 0, "spine");
            if (auto* spine = dynamic_cast<eng::Skeleton*>(win->childByName("spine")))
                spine->setAnimation(0, "win", false);
        },
        1.3f);
    runAfterDelay(
        this,
        [this]
        {
            if (!complete_)
                busy_ = false;
        },
        2.3f);
}

void LayerBingoMain::queueAutoDraw(float after)
{
    // The flags are checked when the delay is over and not when the draw is queued, since the
    // player may have stopped auto-draw or closed the board in the meantime.
    runAfterDelay(
        this,
        [this]
        {
            if (auto_ && !complete_ && !closing_)
                onDrawPressed();
        },
        after);
}

void LayerBingoMain::finishStage(float after)
{
    // Both callers may have set these flags already, but nothing may draw or close during the
    // wait, so they are set here in any case.
    complete_ = true;
    busy_ = true;
    auto_ = false;
    // Counted from the call with a delay of 0.5, as init uses it: the board starts to close at 0.5
    // seconds, the reward is granted at 1.167 and the board is removed at 1.25. Removal has to be
    // last because the earlier steps find the event layer through this board's parent.
    runAction(eng::seq(eng::delay(after),
                       eng::callFunc(
                           [this]
                           {
                               s_isComplete = true;
                               closing_ = true;
                               if (timeline_)
                                   timeline_->play(100, 130, false);
                               if (LayerPandaBingoEvent* event = eventLayer())
                                   event->scrollToStage();
                           }),
                       eng::delay(0.667f),
                       eng::callFunc(
                           [this]
                           {
                               // With an event layer the reward is its task, and the return keeps
                               // the fallback below from running as well.
                               if (LayerPandaBingoEvent* event = eventLayer())
                               {
                                   event->grantStageReward();
                                   return;
                               }
                               // No event layer to show it: the stage ends all the same.
                               if (!Bingo::isRewardStarted())
                                   Bingo::payStageReward(Bingo::getStage());
                               // Has to follow the payment, which reads the current stage;
                               // advancing first would pay the reward of the next one.
                               Bingo::advanceStage();
                           }),
                       eng::delay(0.083f), eng::removeSelf()));
}

LayerPandaBingoEvent* LayerBingoMain::eventLayer() const
{
    if (!parent())
        return nullptr;
    // Looked up by name on each call instead of being stored, so a layer that has been removed
    // gives null and not a stale pointer. Callers must check the result.
    return dynamic_cast<LayerPandaBingoEvent*>(parent()->childByName(getTableString(Bingo::kNameEntry)));
}
