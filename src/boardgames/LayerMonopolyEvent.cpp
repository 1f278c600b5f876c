// The monopoly board layer: its widgets, screen fitting, buttons and refreshes, and the game on
// it: the throw, the walk, the squares, the plane, the random reward, building and the final prize.

#include "src/boardgames/LayerMonopolyEvent.h"

#include "src/boardgames/BoardButtons.h"
#include "src/boardgames/LayerMonopolyHelp.h"
#include "src/boardgames/LayerMonopolyOpenBox.h"
#include "src/boardgames/LayerMonopolyReward3.h"
#include "src/boardgames/LayerMonopolyWonderlandGarden.h"
#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LayerMessageBox.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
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
#include <string>

namespace
{

constexpr const char* kDiceSkel = "ear_rule/ear_open/dice_white.skel";
constexpr const char* kDiceAtlas = "ear_rule/ear_open/dice_white.atlas";
// Where arrive() sends a won item. It gets no margin shift, unlike the point the flight starts
// from.
constexpr eng::Vec2 kItemTarget{40, 600};

// Finds the label by the node name "Text", so callers pass the group or button that holds it.
eng::ui::Text* textOf(eng::Node* parent)
{
    return eng::ui::child<eng::ui::Text>(parent, "Text");
}

/// A child found in the first container that has it, made in the first one when none has.
eng::Node* lookup(std::string_view name, std::initializer_list<eng::Node*> containers)
{
    // Null containers are skipped, and the order of the list decides when two of them hold the
    // same name. The list must not be empty, because the fallback reads its first entry.
    for (eng::Node* c : containers)
        if (eng::Node* found = c ? eng::ui::findChild(c, name) : nullptr)
            return found;
    return eng::ui::child<eng::Node>(*containers.begin(), name);
}

int margin()
{
    return UiTheme::layoutOffsetX();
}

/// A black layer of alpha 170 the size of the layout's child 6, scaled 1.2, inside it. The popup
/// lies on the board's layer: the board's controls under it get nothing.
void dimBehind(eng::ui::LayoutRoot* root)
{
    addTouchDim(root, tableChild<eng::Node>(root, 6), 170, 1.2f, DimOver::ItsLayout);
}

eng::Vec2 coinTarget()
{
    return coinCounterTarget();
}

} // namespace

LayerMonopolyEvent* LayerMonopolyEvent::create()
{
    return eng::makeObject<LayerMonopolyEvent>();
}

// Null until init() has bound the throw button. close() and updateActionButtons() use the result
// without a test, so they need a finished init().
eng::Node* LayerMonopolyEvent::throwButton() const
{
    return buttons_[kTagThrow];
}

// Finds the cost board by the name updateCashBoard() gives it, so the result is null until that
// method has made the board.
eng::Node* LayerMonopolyEvent::cashBoard() const
{
    return buildingsLayer_ ? buildingsLayer_->childByName(getTableString(5178)) : nullptr;
}

// Adds a popup only when no child has its name yet, so repeated taps cannot stack copies. A null
// result means either that one is already there or that its creation failed. The body stands in
// this source file, so other source files cannot instantiate the template.
template <class T> T* LayerMonopolyEvent::addOnce(std::string_view name, int z)
{
    if (childByName(name))
        return nullptr;
    T* popup = T::create();
    if (popup)
        addChild(popup, z, name);
    return popup;
}

bool LayerMonopolyEvent::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    // stepCash() is handed this source for the cash of each step. init() overwrites the member, so
    // a substitute has to be set after init().
    random_ = [] { return eng::random::next(); };
    const std::string layout = getTableString(5131);
    root_ = eng::ui::LayoutLoader::load(layout);
    root_->setName(kRootName); // so that host scripts and tests reach the buttons by path
    addChild(root_);
    rootTimeline_ = root_->runTimeline();
    // Holds the first frame until the delayed call below plays the opening. That call also runs
    // updateActionButtons(), which picks the throw button or the no-dice panel once everything
    // here is set up.
    rootTimeline_->gotoFrameAndPause(0);
    playSound("twostoryOnto_fil_modifier");

    // Runs ahead of the code in init() that reads tickets and dice, so the labels filled further
    // down show the counts it leaves behind.
    convertTickets();
    runAction(eng::seq(eng::delay(0.1f), eng::callFunc(
                                             [this]
                                             {
                                                 rootTimeline_->play(0, 75, false);
                                                 updateActionButtons();
                                             })));

    eng::Node* main = tableChild<eng::Node>(root_, 41);
    eng::Node* background = tableChild<eng::Node>(main, 5134);
    eng::Node* board = tableChild<eng::Node>(main, 2759);
    eng::Node* lower = tableChild<eng::Node>(main, 5137);
    eng::Node* top = tableChild<eng::Node>(board, 5136);
    eng::Node* left = tableChild<eng::Node>(top, 5151);
    eng::Node* right = tableChild<eng::Node>(top, 5152);
    eng::Node* titles = tableChild<eng::Node>(top, 5156);
    cashText_ = textOf(tableChild<eng::Node>(left, 5160));
    titleText_ = tableChild<eng::ui::Text>(titles, 111);
    extraText_ = tableChild<eng::ui::Text>(titles, 5159);

    // Screen fitting; every shift is 0 on a 1280-wide design.
    const int width = UiTheme::screenSize;
    const float m = float(margin());
    // For a width of 1560 the background becomes 1.44 times as wide and the two dice groups move
    // 280 to the right. For a width of 1136 the main node is centred at 568 and those groups move
    // 144 to the left.
    if (width < 1280)
        main->setPositionX(float(width / 2));
    if (width > 1280)
    {
        background->setContentSize({background->contentSize().width * 1.2f * 1.2f, background->contentSize().height});
        root_->setPositionX(root_->positionX() + m);
    }
    lower->setPositionX(lower->positionX() - m);
    left->setPositionX(-m);
    right->setPositionX(m);
    eng::Node* noDiceGroup = tableChild<eng::Node>(lower, 5169);
    eng::Node* throwGroup = tableChild<eng::Node>(lower, 5162);
    noDiceGroup->setPositionX(noDiceGroup->positionX() + float(width - 1280));
    throwGroup->setPositionX(throwGroup->positionX() + float(width - 1280));

    // Squares, buildings and plots.
    eng::Node* builtHolder = tableChild<eng::Node>(board, 5138);
    buildingsLayer_ = tableChild<eng::Node>(board, 5139);
    eng::Node* plotHolder = tableChild<eng::Node>(board, 5140);
    // Index i joins a building, its plot and its entry in buildCost. Buildings go up in this
    // order, so getBuildingCount() is also the index of the next one to build.
    for (int i = 0; i < kBuildings; ++i)
    {
        const std::string n = std::to_string(i + 1);
        buildings_[size_t(i)] = lookup(getTableString(5146) + n, {builtHolder, buildingsLayer_});
        plots_[size_t(i)] = lookup(getTableString(710) + n, {plotHolder, tableChild<eng::Node>(board, 5141),
                                                             tableChild<eng::Node>(board, 5142)});
    }
    diceParent_ = tableChild<eng::Node>(board, 2756);
    eng::Node* squares = tableChild<eng::Node>(board, 5144);
    // Squares are stored from 0 but named from 1 in the layout: stored square 0 is Node_1. A
    // square may lie in either of two holders, which is why the marker changes its parent during a
    // walk.
    for (int i = 0; i < kSquares; ++i)
        squares_[size_t(i)] = lookup("Node_" + std::to_string(i + 1), {squares, tableChild<eng::Node>(board, 5145)});
    marker_ = tableChild<eng::Node>(squares, 5176);
    countdown_ = textOf(tableChild<eng::Node>(lower, 779));

    // Buttons.
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonsTouch(w, e); };
    // The binder puts each button into buttons_ at its tag. The code below depends on that when it
    // reads buttons_[kTagClose] straight back, and so does throwButton().
    const auto bind = board_ui::buttonBinder(buttons_, handler);
    helpContainer_ = tableChild<eng::Node>(right, 5153);
    bind(tableChild<eng::ui::Button>(helpContainer_, 51), kTagHelp);
    helpContainer_->setVisible(false);
    bind(tableChild<eng::ui::Button>(right, 50), kTagClose);
    UiTheme::updateButtonCloseTheme(buttons_[kTagClose]);
    eng::ui::Button* throwButton = tableChild<eng::ui::Button>(throwGroup, 2761);
    bind(throwButton, kTagThrow);
    // A failed load leaves the timeline null, so the uses of throwTimeline_ test it first. Without
    // it the button still works but shows no frames.
    throwTimeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(5164));
    if (throwTimeline_)
        throwButton->runAction(throwTimeline_.get());
    throwCaption_ = textOf(tableChild<eng::Node>(throwButton, 1892));
    diceText_ = tableChild<eng::ui::Text>(tableChild<eng::Node>(throwButton, 245), 254);
    eng::ui::Button* shop = tableChild<eng::ui::Button>(lower, 919);
    bind(shop, kTagShop);
    LangText::setLangString(textOf(shop), LangText::getString("hit_open_box.csv", 28));
    noDicePanel_ = tableChild<eng::Node>(noDiceGroup, 2772);
    noDiceTimeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(5171));
    if (noDiceTimeline_)
        noDicePanel_->runAction(noDiceTimeline_.get());
    noDiceText_ = tableChild<eng::ui::Text>(noDicePanel_, 111);
    eng::ui::Button* play = tableChild<eng::ui::Button>(noDicePanel_, 5173);
    bind(play, kTagPlay);
    UiTheme::updateButton85Theme(play);
    playCaption_ = textOf(play);
    ticketBar_ = tableChild<eng::ui::ProgressBar>(noDicePanel_, 2776);
    ticketText_ = tableChild<eng::ui::Text>(noDicePanel_, 2777);
    // A negative count is taken as 0, because % keeps the sign in C++ and -3 would show as
    // "-3/12". A count of 5 shows as "5/12".
    const int tickets = std::max(getTickets(), 0);
    ticketText_->setText(std::to_string(tickets % 12) + "/12");
    ticketBar_->setPercent(float(tickets) * 100.0f / 12.0f);

    markerTimeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(5177));
    if (markerTimeline_)
    {
        marker_->runAction(markerTimeline_.get());
        markerTimeline_->play(0, 80, true);
    }
    // Both dice are made once, hidden, and reused by each throw, so doThrow() has to clear what
    // the last throw left running on them.
    for (eng::Skeleton*& die : dice_)
    {
        die = eng::Skeleton::create(kDiceSkel, kDiceAtlas, 0.5f);
        die->setAnchor({0.5f, 0.5f});
        die->setScale(0.5f);
        die->setVisible(false);
        diceParent_->addChild(die, 10);
    }

    refreshBoard();
    updateCashBoard(BuildCashBoardStatus::Appear);
    // Hidden so that the delayed updateActionButtons() finds it invisible and plays its appearing
    // frames; that method does nothing for a button that already shows.
    throwButton->setVisible(false);
    if (noDiceTimeline_)
        noDiceTimeline_->gotoFrameAndPause(0);
    if (throwTimeline_)
        throwTimeline_->gotoFrameAndPause(0);
    // With all buildings standing there is no next plot, so the prize popup opens at once. This
    // also covers a layer that was closed before the prize was collected.
    if (getBuildingCount() >= kBuildings)
        showFinalReward();
    schedule([this](float) { onSecondTick(); }, 1.0f, "monopoly_tick");
    // The schedule first fires after a second, so this call fills the countdown for the time until
    // then.
    onSecondTick();
    return true;
}

// Handles the buttons bound in init() as well as the build and collect buttons made later, told
// apart by tag. Press feedback gets each event, but only a finished touch acts, and none acts once
// close() has set closing_.
void LayerMonopolyEvent::onButtonsTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!sender)
        return;
    pressFeedback(sender, event);
    if (event != eng::ui::TouchEvent::Ended || closing_)
        return;
    playSound("twostoryOnto_htt_zoo");
    switch (sender->tag())
    {
    case kTagHelp:
        addOnce<LayerMonopolyHelp>(getTableString(kHelpEntry), 0);
        break;
    case kTagClose:
        // A building under way keeps the board until its reward popup is up.
        if (!building_)
            close();
        break;
    case kTagThrow:
        // doThrow() spends a die without testing again, so the conditions are all tested here: a
        // die in hand, no walk and no building under way.
        if (getDiceCount() >= 1 && !walking_ && !building_)
            doThrow();
        break;
    case kTagPlay:
        MapScene::showStartPopup(MapScene::kPlayLevelLayer);
        break;
    case kTagBuild:
        build();
        break;
    case kTagCollect:
        collectFinalPrize();
        break;
    case kTagShop:
        addOnce<LayerMonopolyWonderlandGarden>(getTableString(kShopEntry), 0);
        break;
    default:
        break;
    }
}

// closing_ is set first and not cleared here, so taps during the closing frames do nothing. Frames
// 200 to 247 take 47/60 = 0.78333 s at 60 frames a second, which is the delay before the map is
// notified and the layer removes itself.
void LayerMonopolyEvent::close()
{
    closing_ = true;
    rootTimeline_->play(200, 247, false);
    if (noDicePanel_->isVisible())
        animateNoDicePanel(BuildCashBoardStatus::Disappear);
    if (throwButton()->isVisible())
        animateThrowButton(BuildCashBoardStatus::Disappear);
    runAction(
        eng::seq(eng::delay(0.78333f),
                 eng::callFunc([] { eng::Notifications::instance().post(MapScene::kCheckShowLayerNotification); }),
                 eng::removeSelf()));
}

// --- the throw and the walk -------------------------------------------------------------------------

void LayerMonopolyEvent::doThrow()
{
    // Starts a throw that goes on by itself through the dice, moveMarkerStep() and arrive().
    // walking_ stays set all that time, a plane flight included, and bars another throw until
    // arrive() clears it.
    walking_ = true;
    stepsWalked_ = 0;
    // The die is spent before the numbers are drawn, so a walk that is cut short has still cost
    // one.
    addDice(-1);
    updateDiceCount();
    playSound("twostoryOnto_mai_parentheses");
    updateCashBoard(BuildCashBoardStatus::Disappear);

    eng::ui::Button* button = buttons_[kTagThrow];
    if (throwTimeline_)
        throwTimeline_->gotoFrameAndPause(25);
    // Stays disabled until arrive() enables it at the end of the walk. The grey tint set next
    // lasts only for the first 0.1 s of the sequence below.
    button->setEnabled(false);
    button->setColor({160, 160, 160});
    button->setScale(1.0f);
    eng::Node* diceHolder = diceText_ ? diceText_->parent() : nullptr;
    eng::Node* caption = throwCaption_ ? throwCaption_->parent() : nullptr;
    // The button shrinks and recovers in 0.2 s, then the dice count and the caption pop and the
    // particles start. Half a second later the button goes into the same 155 to 430 loop as its
    // idle state. The captured nodes lie inside the button that runs the action.
    button->runAction(eng::seq(
        eng::scaleTo(0.1f, 0.8f), eng::tintTo(0.0f, {255, 255, 255}), eng::scaleTo(0.1f, 1.0f),
        eng::callFunc(
            [diceHolder, caption, button]
            {
                if (diceHolder)
                {
                    diceHolder->setScale(1.5f);
                    diceHolder->runAction(
                        eng::seq(eng::scaleTo(0.18f, 1.9f), eng::delay(0.02f), eng::scaleTo(0.18f, 1.5f)));
                }
                if (caption && button->isVisible())
                {
                    caption->setScale(1.0f);
                    caption->runAction(eng::seq(eng::scaleTo(0.18f, 1.22f), eng::scaleTo(0.2f, 0.1f), eng::hide()));
                }
                addParticle(button, "difference/twostoryOnto_man_job.plist", {0.5f, 0.5f}, {244.36f, 16.07f}, 1.5f);
                addParticle(button, "difference/twostoryOnto_con_lifeboat.plist", {0.5f, 0.5f}, {244.36f, 16.07f},
                            1.7f);
            }),
        eng::delay(0.5f),
        eng::callFunc(
            [this]
            {
                if (throwTimeline_)
                    throwTimeline_->play(155, 430, true);
            })));

    // The remainder is 0 to 5, hence the + 1: draws of 9 and 16 give 4 and 5, so nine steps. The
    // result is fixed here; the animations only show it.
    const int d1 = draw() % 6 + 1;
    const int d2 = draw() % 6 + 1;
    stepsLeft_ = d1 + d2;
    // The first die lands at x from -45 to -64 and the second from 45 to 64, both at y from -10 to
    // 19, so they lie on opposite sides of the holder's origin.
    const float x1 = -float(45 + draw() % 20);
    const float y1 = float(draw() % 30 - 10);
    const float x2 = float(45 + draw() % 20);
    const float y2 = float(draw() % 30 - 10);
    dice_[0]->setPosition(x1, y1);
    dice_[1]->setPosition(x2, y2);
    // A short walk can end while the last dice still show: the second die is busy for 2.85 s, but
    // two steps starting at 1.35 s are over at about 1.81 s. Without stopping the old actions,
    // their fade and hide would hit the new throw.
    for (eng::Skeleton* die : dice_)
    {
        die->stopAllActions();
        die->setVisible(false);
    }
    dice_[0]->setAnimation(0, "dice_throw" + std::to_string(d1), false);
    dice_[0]->runAction(eng::seq(eng::show(), eng::fadeIn(0.01f), eng::delay(2.3f), eng::fadeOut(0.5f), eng::hide()));
    eng::Skeleton* second = dice_[1];
    // The second die follows 0.04 s behind the first and alone starts the walk, 0.04 + 0.01 + 1.3
    // = 1.35 s after the throw. Starting it from both dice would run two walks over the same
    // stepsLeft_.
    dice_[1]->runAction(
        eng::seq(eng::delay(0.04f), eng::show(), eng::fadeIn(0.01f),
                 eng::callFunc([second, d2] { second->setAnimation(0, "dice_throw" + std::to_string(d2), false); }),
                 eng::delay(1.3f), eng::callFunc([this] { moveMarkerStep(); }), eng::delay(1.0f), eng::fadeOut(0.5f),
                 eng::hide()));
}

// Moves the marker by one square and calls itself again from the end of the jump, until stepsLeft_
// is 0. Then the square reached decides: 6 starts the plane, any other goes to arrive(). Both
// doThrow() and playPlane() enter here after setting stepsLeft_.
void LayerMonopolyEvent::moveMarkerStep()
{
    if (stepsLeft_ >= 1)
    {
        const int from = getSquare();
        // Each jump starts from the stored square, so small errors in the marker's position cannot
        // add up over a walk.
        marker_->setPosition(squares_[size_t(from)]->position());
        if (markerTimeline_)
            markerTimeline_->gotoFrameAndPause(0);
        playSound("twostoryOnto_boo_certainly");
        // The remainder closes the ring: after the last square, kSquares - 1, comes square 0.
        const int next = (from + 1) % kSquares;
        eng::Node* target = squares_[size_t(next)];
        // Counted down before the jump, so the call made on landing sees only the steps still to
        // go.
        --stepsLeft_;
        marker_->runAction(eng::seq(eng::jumpTo(0.23f, target->position(), 25, 1),
                                    eng::callFunc(
                                        [this, next, target]
                                        {
                                            // The marker moves under the square's parent, keeping its timeline and
                                            // actions.
                                            if (target->parent() && marker_->parent() != target->parent())
                                                marker_->changeParent(target->parent());
                                            const int cash = stepCash(random_);
                                            {
                                                // The new square and its cash are written as one
                                                // batch at each step. If the game stops in the
                                                // middle of a walk, the marker stands on the last
                                                // square reached and that square's cash is kept; the
                                                // steps still to go are not part of the batch.
                                                eng::KeyValueStore::Batch batch;
                                                setSquare(next);
                                                addCash(cash);
                                                batch.commit();
                                            }
                                            ++stepsWalked_;
                                            if (eng::Node* holder = target->parent())
                                            {
                                                eng::ui::LayoutRoot* note =
                                                    eng::ui::LayoutLoader::load(getTableString(5194));
                                                note->setPosition(target->position() + eng::Vec2{0, 25});
                                                holder->addChild(note, 20);
                                                note->runTimeline()->play(0, 60, false);
                                                if (eng::ui::Text* text = textOf(tableChild<eng::Node>(note, 170)))
                                                    text->setText("+" + std::to_string(cash));
                                                // The note plays 60 frames, one second at 60 a
                                                // second, and then removes itself. It hangs on the
                                                // square's holder, so it stays in place while the
                                                // marker moves on.
                                                note->runAction(eng::seq(eng::delay(1.0f), eng::removeSelf()));
                                            }
                                            moveMarkerStep();
                                        })));
        return;
    }
    const int square = getSquare();
    // Tested only when the steps have run out, so passing over square 6 does not start the plane.
    if (square == 6)
    {
        playPlane();
        return;
    }
    arrive();
}

// Ends the walk: it frees the throw button, restarts the marker's loop and applies the effect of
// the stored square. The branches that break share the refresh and the offer at the end. The
// random reward returns early and refreshes when its own popup closes; the box refreshes at once
// but makes no offer.
void LayerMonopolyEvent::arrive()
{
    walking_ = false;
    buttons_[kTagThrow]->setEnabled(true);
    if (markerTimeline_)
        markerTimeline_->play(0, 80, true);
    const int square = getSquare();
    const Square effect = squareEffect(square);
    const float m = float(margin());
    // The table holds positions for the 1280-wide design, so the margin is added to x to meet the
    // shifted board.
    const eng::Vec2 from{effect.fromX + m, effect.fromY};
    // Flights are hung on the parent where there is one. As children of this layer they would
    // vanish with it if the player closed the board during a flight.
    eng::Node* host = parent() ? parent() : this;
    switch (effect.effect)
    {
    case SquareEffect::StartBonus:
    {
        addCash(effect.amount);
        eng::ui::LayoutRoot* bonus = eng::ui::LayoutLoader::load(getTableString(5197));
        bonus->setPosition(squares_[0]->position());
        if (eng::Node* holder = squares_[0]->parent())
            holder->addChild(bonus, 20);
        bonus->runTimeline()->play(0, 75, false);
        // 75 frames at 60 a second are 1.25 s, so the bonus goes when its animation ends.
        bonus->runAction(eng::seq(eng::delay(1.25f), eng::removeSelf()));
        break;
    }
    case SquareEffect::Item:
        GameItemStore::flyItemEffect(toGameItem(effect.item), host, from, kItemTarget, 1, 0.6f, false);
        playSound("twostoryOnto_com_persistence");
        break;
    case SquareEffect::Coins:
        NodeCoins::showAddEffect(host, from, coinTarget(), effect.amount);
        break;
    case SquareEffect::RandomReward:
        showRandomReward();
        return;
    case SquareEffect::OpenBox:
        if (!childByName(LayerMonopolyOpenBox::kNodeName))
            if (LayerMonopolyOpenBox* box = LayerMonopolyOpenBox::create())
                addChild(box, 1, LayerMonopolyOpenBox::kNodeName);
        updateCashBoard(BuildCashBoardStatus::Appear);
        updateActionButtons();
        return;
    default:
        break;
    }
    updateCashBoard(BuildCashBoardStatus::Appear);
    updateActionButtons();
    offerWonderlandGarden(effect.offer);
}

// Flies the marker on from square 6. walking_ is still set, since arrive() has not run, so no
// throw can come in between. The two delays add up to about 2.183 s, the length of the 131 frames
// at 60 a second, and the flight then continues as an ordinary walk.
void LayerMonopolyEvent::playPlane()
{
    const float m = float(margin());
    eng::ui::LayoutRoot* plane = eng::ui::LayoutLoader::load(getTableString(5199));
    plane->setPosition({m + 640, 360});
    addChild(plane, 1);
    plane->runTimeline()->play(0, 131, false);
    playSound("twostoryOnto_loa_trip");
    const bool english = LangText::getLanguageIndex() == 0;
    eng::Node* captionGroup =
        tableChild<eng::Node>(tableChild<eng::Node>(tableChild<eng::Node>(plane, 5201), 5202), 5203);
    if (eng::ui::Text* caption = tableChild<eng::ui::Text>(captionGroup, 5204))
    {
        caption->setVisible(!english);
        LangText::setLangString(caption, LangText::getString("hit_super_roulette.csv", 12));
    }
    tableChild<eng::Node>(captionGroup, 5205)->setVisible(english);
    plane->runAction(eng::seq(eng::delay(1.5667f), eng::callFunc([] { playSound("twostoryOnto_boo_young"); }),
                              eng::delay(0.6167f),
                              eng::callFunc(
                                  [this]
                                  {
                                      // The twelve extra steps go through moveMarkerStep() one by
                                      // one, so each of them stores its square and pays step cash
                                      // like a thrown step.
                                      stepsLeft_ = 12;
                                      moveMarkerStep();
                                  }),
                              eng::removeSelf()));
}

// Draws one of three equally listed prizes, grants it at once and then plays a popup that needs no
// tap. The index w picks everything that belongs together: the text 306 + w, the amount, the
// picture and the point the icon flies to. For w = 1 that is text 307, "+1" and one more die.
void LayerMonopolyEvent::showRandomReward()
{
    const float m = float(margin());
    eng::ui::LayoutRoot* layout = eng::ui::LayoutLoader::load(getTableString(5206));
    layout->setPositionX(layout->positionX() + m);
    addChild(layout, 5, kRandomRewardName);
    // The dim layer takes the touches meant for the board. That matters here because arrive() has
    // already enabled the throw button again.
    dimBehind(layout);
    eng::Ptr<eng::ui::Timeline> timeline = layout->runTimeline();
    timeline->play(0, 40, false);
    playSound("twostoryOnto_hit_client");

    const int w = draw() % 3;
    eng::Node* panel = tableChild<eng::Node>(tableChild<eng::Node>(layout, 2368), 7);
    LangText::setLangStringById(tableChild<eng::ui::Text>(panel, 111), 306 + w);
    static constexpr const char* kAmounts[3] = {"8000", "+1", "+5000"};
    tableChild<eng::ui::Text>(panel, 254)->setText(kAmounts[w]);
    eng::Node* coinsNode = tableChild<eng::Node>(panel, 3223);
    if (w == 2)
        textOf(coinsNode)->setText(kAmounts[2]);
    tableChild<eng::Node>(panel, 5215)->setVisible(w == 0);
    tableChild<eng::Node>(panel, 5216)->setVisible(w == 1);
    coinsNode->setVisible(w == 2);
    eng::Node* icon = tableChild<eng::Node>(tableChild<eng::Node>(layout, 2368), 57);
    for (int i = 0; i < 3; ++i)
        eng::ui::child<eng::Node>(icon, "Image" + std::to_string(i + 1))->setVisible(i == w);

    // The prize is written as soon as it is drawn; the icon's flight only shows it.
    float offer = -1;
    if (w == 0)
    {
        addCash(8000);
        offer = 1.1f;
    }
    else if (w == 1)
    {
        addDice(1);
        updateDiceCount();
    }
    else
    {
        addExtraCoins(5000);
        offer = 0.9f;
    }
    const int width = UiTheme::screenSize;
    const eng::Vec2 targets[3] = {{float(792 - width), 318}, {m + 520, -200}, {221, 303}};
    icon->setVisible(false);
    // The sequence runs on the icon inside this layout and ends by removing the layout. The
    // reference held by the last callback keeps the layout alive until that call is through.
    eng::Ptr<eng::Node> keep = layout;
    // The icon waits 1 s and flies for 0.8 s; half a second later the popup plays its 22 closing
    // frames and goes. The throw button and the cost board are refreshed at that last moment, and
    // for the cash prize also when the icon lands, since 8000 may make the next building
    // affordable.
    icon->runAction(
        eng::seq(eng::delay(1.0f), eng::show(), eng::callFunc([] { playSound("twostoryOnto_chu_benefit"); }),
                 eng::spawn(eng::moveTo(0.8f, targets[w]), eng::scaleTo(0.8f, 0.5f)), eng::hide(),
                 eng::callFunc(
                     [this, w, offer]
                     {
                         playSound("twostoryOnto_bla_constructor");
                         if (w == 0)
                         {
                             updateCashBoard(BuildCashBoardStatus::Appear);
                             updateActionButtons();
                         }
                         if (offer >= 0)
                             offerWonderlandGarden(offer);
                     }),
                 eng::delay(0.5f), eng::callFunc([timeline] { timeline->play(182, 204, false); }), eng::delay(0.3667f),
                 eng::callFunc(
                     [this, keep]
                     {
                         updateCashBoard(BuildCashBoardStatus::Appear);
                         updateActionButtons();
                         keep->removeFromParent();
                     })));
}

// --- building and the final prize -------------------------------------------------------------------

void LayerMonopolyEvent::build()
{
    // i is the next building. The test against kBuildings has to stand before the read of
    // buildCost[i], which has no entry for a finished board. Cash equal to the cost is enough.
    const int i = getBuildingCount();
    if (building_ || i >= kBuildings || getCash() < buildCost[size_t(i)])
        return;
    building_ = true;
    // Has to run before the count is raised: updateCashBoard() places the board at the plot of the
    // current count, so afterwards the board would jump to the next plot while it fades.
    updateCashBoard(BuildCashBoardStatus::Disappear);
    eng::Node* board = cashBoard();
    if (board)
        board->removeChildByName(getTableString(5186));
    // updateCashBoard() enables this button again, but only once building_ is cleared.
    if (eng::ui::Button* buildButton = board ? tableChild<eng::ui::Button>(board, 1570) : nullptr)
        buildButton->setEnabled(false);
    // The payment and the new building are written together at the tap.
    {
        eng::KeyValueStore::Batch batch;
        addCash(-buildCost[size_t(i)]);
        eng::KeyValueStore::shared().setInt("monopoly_finish_count", i + 1);
        batch.commit();
    }
    eng::Node* plot = plots_[size_t(i)];
    eng::Node* house = buildings_[size_t(i)];
    // The sequence gets a node of its own because it ends with removeSelf(), which on the layer
    // itself would take the whole board away.
    eng::Node* runner = eng::Node::create();
    addChild(runner);
    // The first 0.25 s let the 15 disappearing frames of the cost board finish. The effect then
    // covers the plot, the house rises at about 2.08 s and the reward popup comes at about 3.92 s.
    runner->runAction(eng::seq(eng::delay(0.25f),
                               eng::callFunc(
                                   [this, plot]
                                   {
                                       playSound("twostoryOnto_pou_boring");
                                       plot->setVisible(false);
                                       eng::ui::LayoutRoot* effect = eng::ui::LayoutLoader::load(getTableString(5189));
                                       effect->setPosition(plot->position());
                                       buildingsLayer_->addChild(effect, 2, kBuildEffectName);
                                       effect->runTimeline()->play(0, 210, false);
                                   }),
                               eng::delay(1.8333f),
                               eng::callFunc(
                                   [this, house]
                                   {
                                       buildingsLayer_->removeChildByName(kBuildEffectName);
                                       house->setVisible(true);
                                       house->setScale(0);
                                       house->setOpacity(0);
                                       // The house stretches to 1.5 times its height, squashes to
                                       // 0.8 and settles at 1.0 within 0.7 s. The last scale must
                                       // be 1, as it is the one the house keeps.
                                       house->runAction(eng::spawn(
                                           eng::fadeIn(0.5f),
                                           eng::seq(eng::scaleTo(0.3f, 1.0f, 1.5f), eng::scaleTo(0.2f, 1.1f, 0.8f),
                                                    eng::scaleTo(0.1f, 1.0f, 1.05f), eng::scaleTo(0.1f, 1.0f, 1.0f))));
                                       playSound("twostoryOnto_anc_brace");
                                   }),
                               eng::delay(1.8333f),
                               eng::callFunc(
                                   [this]
                                   {
                                       // Set before the popup is made, so that the popup already
                                       // finds it true while it is being created.
                                       isMonopoly = true;
                                       if (LayerMonopolyReward3* reward = LayerMonopolyReward3::create())
                                           addChild(reward, 1, LayerMonopolyReward3::kNodeName);
                                       building_ = false;
                                   }),
                               eng::removeSelf()));
}

void LayerMonopolyEvent::refreshAfterPopup()
{
    // Below the full count the shop may be offered after 0.2 s. At the full count there is nothing
    // left to pay for, so the prize popup comes instead.
    if (getBuildingCount() < kBuildings)
        offerWonderlandGarden(0.2f);
    else
        showFinalReward();
    refreshBoard();
    updateCashBoard(BuildCashBoardStatus::Appear);
    // Both timelines go back to their first frame before updateActionButtons() plays either of
    // them forward.
    if (noDiceTimeline_)
        noDiceTimeline_->gotoFrameAndPause(0);
    if (throwTimeline_)
        throwTimeline_->gotoFrameAndPause(0);
    updateActionButtons();
}

// Can be called from init() and after each popup, because a second call finds the popup by name
// and returns. The collect button goes through onButtonsTouch(), which leads to
// collectFinalPrize().
void LayerMonopolyEvent::showFinalReward()
{
    if (childByName(kFinalName))
        return;
    playSound("twostoryOnto_wai_alone");
    eng::ui::LayoutRoot* layout = eng::ui::LayoutLoader::load(getTableString(5218));
    layout->setPositionX(layout->positionX() + float(margin()));
    addChild(layout, 5, kFinalName);
    dimBehind(layout);
    layout->runTimeline()->play(0, 40, false);
    eng::Node* panel = tableChild<eng::Node>(layout, 2368);
    eng::ui::Button* collect = tableChild<eng::ui::Button>(panel, 2427);
    collect->setTag(kTagCollect);
    UiTheme::updateButton85Theme(collect);
    collect->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonsTouch(w, e); });
    buttons_[kTagCollect] = collect;
    // English has a drawn title in the layout, so the text title shows only in the other
    // languages. Exactly one of the two is visible.
    const bool english = LangText::getLanguageIndex() == 0;
    eng::ui::Text* caption = tableChild<eng::ui::Text>(panel, 2430);
    LangText::setLangStringById(caption, 312);
    LangText::setLangStringByIdWrapped(tableChild<eng::ui::Text>(panel, 1461), 313, 2);
    LangText::setLangStringById(tableChild<eng::ui::Text>(collect, 2432), 248);
    tableChild<eng::Node>(panel, 2429)->setVisible(english);
    caption->setVisible(!english);
    eng::Node* prize = tableChild<eng::Node>(panel, 4760);
    addParticle(prize, "difference/twostoryOnto_gol_parser.plist", {0.5f, 0.5f}, {160, -70}, 1.0f);
    tableChild<eng::ui::Text>(prize, 1469)->setText(LangText::formatThousands(kFinalPrize + getExtraCoins()));
}

// Pays the prize once and starts the next round. collecting_ blocks a second tap until the popup
// is gone; without it the prize could be paid twice during the closing frames.
void LayerMonopolyEvent::collectFinalPrize()
{
    eng::ui::LayoutRoot* layout = childAs<eng::ui::LayoutRoot>(kFinalName);
    if (collecting_ || !layout)
        return;
    collecting_ = true;
    // Worked out before reset() runs, so nothing the reset changes can alter the amount paid.
    const int amount = kFinalPrize + std::max(getExtraCoins(), 0);
    // The prize and the new cycle are written together at the tap.
    {
        eng::KeyValueStore::Batch batch;
        NodeCoins::showAddEffect(parent() ? parent() : this, {float(margin()) + 640, 360}, coinTarget(), amount);
        reset();
        batch.commit();
    }
    if (buttons_[kTagCollect])
        buttons_[kTagCollect]->setEnabled(false);
    layout->runTimeline()->play(262, 284, false);
    runAction(eng::seq(eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [this]
                           {
                               if (LayerMessageBox* box =
                                       LayerMessageBox::create("manipulator/obje_http.csb", 303, 305, 302, 2, false))
                                   addChild(box, 10);
                               refreshBoard();
                               updateCashBoard(BuildCashBoardStatus::Appear);
                               // Hidden first, so that updateActionButtons() below brings it back
                               // with its appearing frames when there are dice to throw.
                               throwButton()->setVisible(false);
                               if (noDiceTimeline_)
                                   noDiceTimeline_->gotoFrameAndPause(0);
                               if (throwTimeline_)
                                   throwTimeline_->gotoFrameAndPause(0);
                               updateActionButtons();
                               schedule([this](float) { onSecondTick(); }, 1.0f, "monopoly_tick");
                               removeChildByName(kFinalName);
                               // The button has just been removed with its popup, so the pointer
                               // kept for its tag has to go too.
                               buttons_[kTagCollect] = nullptr;
                               collecting_ = false;
                           })));
}

// Opens the shop after a delay, but only for a player who is stuck: no dice and not enough cash
// for the next building. A negative delay means no offer at all.
void LayerMonopolyEvent::offerWonderlandGarden(float delay)
{
    if (delay < 0)
        return;
    runAction(eng::seq(eng::delay(delay), eng::callFunc(
                                              [this]
                                              {
                                                  // Tested when the delay is over and not when the
                                                  // offer is made, so dice or cash gained in the
                                                  // meantime still prevent the popup.
                                                  if (getDiceCount() <= 0 && !canBuild())
                                                      addOnce<LayerMonopolyWonderlandGarden>(getTableString(kShopEntry),
                                                                                             0);
                                              })));
}

// --- refreshes --------------------------------------------------------------------------------------

void LayerMonopolyEvent::refreshBoard()
{
    if (!titleText_)
        return; // the layer is not built yet
    LangText::setLangStringById(titleText_, 299);
    LangText::setLangStringById(throwCaption_, 300);
    LangText::setLangStringByIdWrapped(noDiceText_, 301, 3);
    LangText::setLangStringById(playCaption_, 302);
    updateDiceCount();
    extraText_->setText("+" + std::to_string(getExtraCoins()));
    cashText_->setText(std::to_string(getCash()));
    const int built = getBuildingCount();
    // With two buildings standing, buildings 0 and 1 show and the plots from 2 on show, so each
    // place has exactly one of the two.
    for (int i = 0; i < kBuildings; ++i)
    {
        buildings_[size_t(i)]->setVisible(i < built);
        plots_[size_t(i)]->setVisible(i >= built);
    }
    // During a walk the marker belongs to the jump in progress; setting it on the stored square
    // would pull it back.
    if (!walking_)
    {
        eng::Node* square = squares_[size_t(getSquare())];
        if (square->parent() && marker_->parent() != square->parent())
            marker_->changeParent(square->parent());
        marker_->setPosition(square->position());
        if (markerTimeline_)
            markerTimeline_->play(0, 80, true);
    }
}

void LayerMonopolyEvent::updateDiceCount()
{
    if (!diceText_)
        return;
    const int dice = getDiceCount();
    diceText_->setText(std::to_string(dice));
    // Two digits need more room than one, so 10 and above are drawn a little smaller.
    diceText_->setScale(dice > 9 ? 0.7f : 0.8f);
}

// Chooses what the player can do next. With dice and too little cash the throw button shows; with
// dice and enough cash it goes away, so that building comes first; without dice the no-dice panel
// shows whether or not a building is affordable. The visibility tests let it be called after any
// change without replaying frames.
void LayerMonopolyEvent::updateActionButtons()
{
    eng::Node* throwNode = throwButton();
    if (getDiceCount() > 0)
    {
        if (noDicePanel_->isVisible())
            animateNoDicePanel(BuildCashBoardStatus::Disappear);
        const bool affordable = canBuild();
        if (!affordable && !throwNode->isVisible())
            animateThrowButton(BuildCashBoardStatus::Appear);
        if (affordable && throwNode->isVisible())
            animateThrowButton(BuildCashBoardStatus::Disappear);
        return;
    }
    // The frames start only when the panel was hidden, so a repeated call does not restart them.
    if (!noDicePanel_->isVisible() && noDiceTimeline_)
        noDiceTimeline_->play(0, 20, false);
    noDicePanel_->setVisible(true); // its appear frames show it
    if (throwNode->isVisible())
        animateThrowButton(BuildCashBoardStatus::Disappear);
}

void LayerMonopolyEvent::animateNoDicePanel(BuildCashBoardStatus status)
{
    if (!noDiceTimeline_)
        return;
    switch (status)
    {
    case BuildCashBoardStatus::Appear:
        noDicePanel_->setVisible(true);
        noDiceTimeline_->play(0, 20, false);
        break;
    case BuildCashBoardStatus::Disappear:
    {
        noDiceTimeline_->play(50, 70, false);
        eng::Node* panel = noDicePanel_;
        // The panel must stay visible while its 20 closing frames run, 1/3 s at 60 a second;
        // hiding it at once would skip them.
        runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::callFunc([panel] { panel->setVisible(false); })));
        break;
    }
    case BuildCashBoardStatus::Shown:
        noDiceTimeline_->gotoFrameAndPause(20);
        break;
    case BuildCashBoardStatus::Idle:
        // Start and end are the same frame, so the loop simply holds the finished look.
        noDiceTimeline_->play(20, 20, true);
        break;
    }
}

// The frame ranges are shared with doThrow(): 0 to 25 appear, 75 to 100 disappear and 155 to 430
// loop while idle. Appearing and disappearing both take 25/60 = 0.41667 s at 60 frames a second,
// and the delayed calls wait that long before looping or hiding.
void LayerMonopolyEvent::animateThrowButton(BuildCashBoardStatus status)
{
    eng::Node* button = throwButton();
    switch (status)
    {
    case BuildCashBoardStatus::Appear:
        // Its appear frames show it (the layout's timeline carries the look).
        button->setVisible(true);
        if (throwTimeline_)
            throwTimeline_->play(0, 25, false);
        button->runAction(eng::seq(eng::delay(0.41667f), eng::callFunc(
                                                             [this]
                                                             {
                                                                 if (throwTimeline_)
                                                                     throwTimeline_->play(155, 430, true);
                                                             })));
        break;
    case BuildCashBoardStatus::Disappear:
        if (throwTimeline_)
            throwTimeline_->play(75, 100, false);
        button->runAction(eng::seq(eng::delay(0.41667f), eng::hide()));
        break;
    case BuildCashBoardStatus::Shown:
        if (throwTimeline_)
            throwTimeline_->gotoFrameAndPause(25);
        break;
    case BuildCashBoardStatus::Idle:
        if (throwTimeline_)
            throwTimeline_->play(155, 430, true);
        break;
    }
}

// Keeps a single cost board and moves it to the plot of the next building. Whatever the status, it
// refreshes position, text, colour and pointer first; the status only chooses the frames played
// afterwards.
void LayerMonopolyEvent::updateCashBoard(BuildCashBoardStatus status)
{
    const int b = getBuildingCount();
    for (int i = 0; i < kBuildings; ++i)
        if (i != b)
            plots_[size_t(i)]->removeAllChildren();
    // With everything built, b is past the last entry of plots_ and buildCost, so nothing below
    // may run.
    if (b >= kBuildings)
        return;
    const std::string name = getTableString(5178);
    eng::Node* board = buildingsLayer_->childByName(name);
    // Made by the first call and found by name in later ones. cashBoardTimeline_ is taken only
    // here, so it belongs to that one board.
    if (!board)
    {
        eng::ui::LayoutRoot* made = eng::ui::LayoutLoader::load(getTableString(5179));
        buildingsLayer_->addChild(made, 1, name);
        cashBoardTimeline_ = made->runTimeline();
        board = made;
    }
    board->setPosition(plots_[size_t(b)]->position() + eng::Vec2{0, 20});
    eng::Node* texts = tableChild<eng::Node>(board, 294);
    LangText::setLangStringById(tableChild<eng::ui::Text>(texts, 5182), 304);
    eng::ui::Text* cost = tableChild<eng::ui::Text>(texts, 226);
    cost->setText(std::to_string(buildCost[size_t(b)]));
    eng::ui::Button* buildButton = tableChild<eng::ui::Button>(board, 1570);
    buildButton->setTag(kTagBuild);
    buildButton->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonsTouch(w, e); });
    buttons_[kTagBuild] = buildButton;
    // While a building is going up the button stays as build() left it, so a refresh in between
    // cannot bring back the tap.
    if (!building_)
        buildButton->setEnabled(true);
    const std::string highlightName = getTableString(5186);
    eng::Node* highlight = board->childByName(highlightName);
    // The same comparison as in build(), so the colour agrees with what a tap will do: one coin
    // short is red without a pointer, and the exact cost gets the pointer.
    if (getCash() < buildCost[size_t(b)])
    {
        if (highlight)
            board->removeChild(highlight);
        highlight = nullptr;
        cost->setColor({255, 0, 0});
    }
    else
    {
        cost->setColor({194, 114, 218});
        if (!highlight)
        {
            eng::Skeleton* finger = eng::Skeleton::create("ear_rule/ear_blank/dq_doily_beenies.skel",
                                                          "ear_rule/ear_blank/dq_doily_beenies.atlas");
            finger->setAnimation(0, "animation", true);
            finger->setPosition(0, 139);
            // The name is what finds the pointer again, here to avoid adding a second one and in
            // build() to remove it.
            board->addChild(finger, 0, highlightName);
            highlight = finger;
        }
    }
    switch (status)
    {
    case BuildCashBoardStatus::Appear:
        if (cashBoardTimeline_)
            cashBoardTimeline_->play(0, 15, false);
        if (highlight)
            highlight->setVisible(true);
        break;
    case BuildCashBoardStatus::Disappear:
        if (cashBoardTimeline_)
            cashBoardTimeline_->play(15, 30, false);
        if (highlight)
            highlight->setVisible(false);
        break;
    case BuildCashBoardStatus::Shown:
        if (cashBoardTimeline_)
            cashBoardTimeline_->gotoFrameAndPause(15);
        if (highlight)
            highlight->setVisible(true);
        break;
    case BuildCashBoardStatus::Idle:
        break;
    }
}

void LayerMonopolyEvent::onSecondTick()
{
    // Once the event's time has run out the seconds are held at 0, so the label does not show a
    // negative time.
    if (countdown_)
        countdown_->setText(formatTime(std::max(getSecondsLeft(), 0)));
}
