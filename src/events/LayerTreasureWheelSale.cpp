/*
 * Drives the two-wheel sale popup, from the purchase through the spin to the moment a paid slot
 * turns elite. A spin draws both results first, and the wheels then merely turn to them; when the
 * left wheel has stopped, the reward popup is added beside this one. The claim notification starts
 * the second half, which either refreshes the view at once or first flies the prize onto its slot.
 * The spin and close buttons stay disabled from the start of the spin until that refresh. The
 * first close press opens a confirm popup and a later one really closes the sale.
 */
#include "src/events/LayerTreasureWheelSale.h"

#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"
#include "src/events/LayerSaleTreasureWheelComplete.h"
#include "src/events/LayerSaleTreasureWheelHelp.h"
#include "src/events/LayerTreasureWheelCloseConfirm.h"
#include "src/events/LayerTreasureWheelConfirm.h"
#include "src/core/CountdownText.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/base/Random.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Particles.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{

using S = LayerTreasureWheelSale;

// String-table entries of the layout's children.
enum Entry : int
{
    kLayout = 6060,
    kLeftPanel = 6061,
    kRightPanel = 6062,
    kCentrePanel = 6063,
    kCoins = 6064,
    kLeftWheel = 6065,
    kRightWheel = 6066,
    kLightTimelineA = 6067,
    kLightTimelineB = 6068,
    // The entries with Prefix in their name stand for numbered families of children; tableChild
    // receives the number as an extra argument.
    kSlotMarkPrefix = 6069,
    kSlotLabelPrefix = 6070,
    kLeftHighlightPrefix = 6071,
    kRightHighlightPrefix = 6072,
    kSpin = 6073,
    kHelp = 6074,
    kHint = 6075,
    kHintTimeline = 6076,
    kSpinGlow = 6077,
    kSpinGlowTimeline = 6078,
    kPrize = 6079,
    kEliteBox = 6080,
    kEliteCount = 6081,
    kInfo = 6082,
    kPlainInfo = 6083,
    kBoughtCaption = 6084,
    kNotBoughtCaption = 6085,
    kSpinPlainFace = 6086,
    kSpinBoughtFace = 6087,
    kCountdown = 6088,
    kCaptionPrefix = 6089,
    kBuy = 72,
    kClose = 50,
    kTitleText = 89,
    kTitleImage = 90,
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

/// Twelve turns less the slot's angle, slowing out twice over 3.9 s.
eng::Ptr<eng::Action> wheelTurn(int slot)
{
    // Slot 3 turns by 4320 - 135 = 4185 degrees, which is eleven full turns and 225 degrees. The
    // turn is relative, so the wheel must stand at 0 beforehand or it would stop at the wrong
    // slot.
    return eng::ease(eng::ease(eng::rotateBy(3.9f, 4320.0f - 45.0f * float(slot)), eng::Easing::SineOut),
                     eng::Easing::SineOut);
}

// Lets updateView see whether the pulse is already running, and lets stopPulse end it without
// touching the button's other actions.
constexpr int kPulseTag = 7001;
// Texts of the hint banner and of the spin button's two faces.
constexpr int kHintText = 23;
constexpr int kSpinPlainText = 27;
constexpr int kSpinBoughtText = 28;

} // namespace

eng::Node* LayerTreasureWheelSale::popupPanel(eng::Node* root)
{
    return eng::ui::child<eng::Node>(root, getTableString(41));
}

// Shared by the confirm popups: entry names the label in the string table and id picks the
// wording. A line count of 0 means no wrapping.
void LayerTreasureWheelSale::setPopupText(eng::Node* parent, int entry, int id, int lines)
{
    std::string s = text(id);
    eng::ui::Text* label = tableChild<eng::ui::Text>(parent, entry);
    if (lines > 0)
        LangText::setLangStringWrapped(label, s, lines);
    else
        LangText::setLangString(label, s);
}

eng::ui::Button*
LayerTreasureWheelSale::bindPopupButton(eng::Node* panel, int tag,
                                        std::function<void(eng::ui::Widget*, eng::ui::TouchEvent)> handler)
{
    // Tag 0 picks the close child and its theme, any other tag the purchase child. The handler
    // later reads the same tag to choose its action.
    eng::ui::Button* b = tableChild<eng::ui::Button>(panel, tag == 0 ? kClose : kBuy);
    b->setTag(tag);
    b->setTouchCallback(std::move(handler));
    if (tag == 0)
        UiTheme::updateButtonCloseTheme(b);
    else
        UiTheme::updateButton85Theme(b);
    return b;
}

LayerTreasureWheelSale* LayerTreasureWheelSale::create()
{
    return eng::makeObject<LayerTreasureWheelSale>();
}

LayerTreasureWheelSale::~LayerTreasureWheelSale()
{
    // The observer's callback captures this, so it has to be withdrawn before the object is gone.
    eng::Notifications::instance().removeAllObservers(this);
}

bool LayerTreasureWheelSale::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, getTableString(kLayout), kRootName, 0, 50);
    root_ = parts.root;
    timeline_ = parts.timeline;
    const float offset = float(UiTheme::layoutOffsetX());
    eng::Node* left = tableChild<eng::Node>(root_, kLeftPanel);
    eng::Node* right = tableChild<eng::Node>(root_, kRightPanel);
    eng::Node* centre = tableChild<eng::Node>(root_, kCentrePanel);
    // The side panels move outwards by the same offset, the left one to the left and the right one
    // to the right, while the centre keeps its place.
    left->setPositionX(left->positionX() - offset);
    right->setPositionX(right->positionX() + offset);
    // On narrow screens the timeline jumps to frame 50, the end of the range given to
    // openEventPopup above, and the centre is shrunk to 85 percent.
    if (UiTheme::screenSize < 1280)
    {
        timeline_->gotoFrameAndPause(50);
        centre->setScale(0.85f);
    }

    if (NodeCoins* coins = NodeCoins::create())
        coins->setNodes(tableChild<eng::Node>(left, kCoins), left, true);

    showEventTitle(centre, text(0));

    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); };
    // Stores the button under its tag as well as wiring it, which is how stopPulse, updateView and
    // setButtonsActive find it later. A new tag therefore has to fit into buttons_.
    const auto bind = [&](eng::Node* parent, int entry, int tag)
    {
        eng::ui::Button* b = tableChild<eng::ui::Button>(parent, entry);
        b->setTag(tag);
        b->setTouchCallback(handler);
        buttons_[size_t(tag)] = b;
        return b;
    };
    UiTheme::updateButton85Theme(bind(right, kBuy, kBuyTag));
    bind(centre, kHelp, kHelpTag);
    eng::ui::Button* spinButton = bind(centre, kSpin, kSpinTag);
    UiTheme::updateButtonCloseTheme(bind(centre, kClose, kCloseTag));
    spinPlainFace_ = tableChild<eng::Node>(spinButton, kSpinPlainFace);
    spinBoughtFace_ = tableChild<eng::Node>(spinButton, kSpinBoughtFace);
    // Like the title, the faces and the hint banner show their picture in English and their text
    // in every other language.
    showEventTitle(spinPlainFace_, text(kSpinPlainText));
    showEventTitle(spinBoughtFace_, text(kSpinBoughtText));

    notBoughtCaption_ = tableChild<eng::ui::Text>(right, kNotBoughtCaption);
    LangText::setLangString(notBoughtCaption_, text(1));
    boughtCaption_ = tableChild<eng::ui::Text>(spinButton, kBoughtCaption);
    LangText::setLangString(boughtCaption_, text(2));
    plainInfo_ = tableChild<eng::ui::Text>(right, kPlainInfo);
    LangText::setLangString(plainInfo_, text(4));
    info_ = tableChild<eng::ui::Text>(right, kInfo);
    // The text ids are not consecutive, so they are listed in the order of the caption labels 0 to
    // 3.
    const int captions[] = {18, 19, 20, 24};
    for (int k = 0; k < 4; ++k)
        LangText::setLangString(tableChild<eng::ui::Text>(right, kCaptionPrefix, k), text(captions[k]));

    countdown_ = CountdownText::create();
    countdown_->setNodes(tableChild<eng::Node>(centre, kCountdown), this, CountdownText::kLayoutFile);
    // Set at once, because the scheduled tick brings its first update only after a second.
    countdown_->setSeconds(getSecondsLeft());

    hint_ = tableChild<eng::Node>(centre, kHint);
    showEventTitle(hint_, text(kHintText));
    playNodeTimeline(hint_, getTableString(kHintTimeline), 0, 120, true);
    playNodeTimeline(tableChild<eng::Node>(spinButton, kSpinGlow), getTableString(kSpinGlowTimeline), 0, 120, true);

    wheels_[0] = tableChild<eng::Node>(centre, kLeftWheel);
    wheels_[1] = tableChild<eng::Node>(centre, kRightWheel);
    for (int w = 0; w < 2; ++w)
    {
        // The left wheel's leading light is the one numbered 0, the right wheel's the one numbered
        // 2. Leading lights play timeline A and the others timeline B, each looping over frames 0
        // to 60.
        const std::string first = w == 0 ? "NodeWheelLight0" : "NodeWheelLight2";
        for (const eng::Ptr<eng::Node>& light : wheels_[size_t(w)]->children())
        {
            // The wheels have other children besides their lights, and those must not be given a
            // light timeline.
            if (light->name().find("NodeWheelLight") == std::string::npos)
                continue;
            const bool isFirst = light->name().find(first) != std::string::npos;
            playNodeTimeline(light.get(), getTableString(isFirst ? kLightTimelineA : kLightTimelineB), 0, 60, true);
        }
        for (int k = 0; k < 2; ++k)
            highlights_[size_t(w)][size_t(k)] =
                tableChild<eng::Node>(centre, w == 0 ? kLeftHighlightPrefix : kRightHighlightPrefix, k);
    }
    // Marks and labels are looked up on the right wheel alone: its slots can turn elite, and
    // onRewardClaimed later flies the prize to one of them.
    for (int i = 0; i < kSlots; ++i)
    {
        marks_[size_t(i)] = tableChild<eng::Node>(wheels_[1], kSlotMarkPrefix, i);
        labels_[size_t(i)] = tableChild<eng::ui::Text>(wheels_[1], kSlotLabelPrefix, i);
    }
    prize_ = tableChild<eng::Node>(right, kPrize);
    eliteBox_ = tableChild<eng::Node>(right, kEliteBox);
    eliteCount_ = tableChild<eng::ui::Text>(eliteBox_, kEliteCount);

    // Comes after all the lookups, since the refresh uses the buttons, labels, marks and
    // highlights collected above.
    updateView();
    schedule([this](float) { onTick(); }, 1.0f, "treasure_wheel_tick");
    // The claim arrives as a notification, so the reward popup needs no pointer back to this one.
    eng::Notifications::instance().addObserver(this, kClaimedNotification, [this] { onRewardClaimed(); });
    return true;
}

void LayerTreasureWheelSale::onTick()
{
    countdown_->setSeconds(getSecondsLeft());
}

void LayerTreasureWheelSale::stopPulse()
{
    eng::ui::Button* spinButton = buttons_[kSpinTag];
    spinButton->stopActionByTag(kPulseTag);
    // The pulse may be cut off anywhere between 1.0 and 1.1, so the normal size is put back by
    // hand.
    spinButton->setScale(1.0f);
}

void LayerTreasureWheelSale::showHighlights(int wheel, bool shown)
{
    for (eng::Node* node : highlights_[size_t(wheel)])
        node->setVisible(shown);
}

// Brings the whole popup in line with the purchase state and the elite slots. It also ends a spin,
// by clearing the highlights and hiding the prize, so it should not run while the wheels are
// turning.
void LayerTreasureWheelSale::updateView()
{
    ++updateViewCount_;
    // Without a loaded layout there is nothing to refresh, though the call has been counted
    // already.
    if (!root_)
        return;
    const bool bought = isBought();
    buttons_[kBuyTag]->setVisible(!bought);
    notBoughtCaption_->setVisible(!bought);
    boughtCaption_->setVisible(bought);
    eng::ui::Button* spinButton = buttons_[kSpinTag];
    if (bought)
    {
        setWrapped(info_, 3, 3);
        // The view can be refreshed several times during one purchase. Without this test each
        // refresh would add another endless pulse to the button.
        if (!spinButton->actionByTag(kPulseTag))
        {
            eng::Ptr<eng::Action> pulse =
                eng::repeatForever(eng::seq(eng::scaleTo(0.5f, 1.1f), eng::scaleTo(0.5f, 1.0f)));
            pulse->setTag(kPulseTag);
            spinButton->runAction(pulse.get());
        }
    }
    else
    {
        setWrapped(info_, 17, 2);
        stopPulse();
    }
    showHighlights(0, false);
    showHighlights(1, false);
    prize_->setVisible(false);
    spinPlainFace_->setVisible(!bought);
    spinBoughtFace_->setVisible(bought);
    for (int i = 0; i < kSlots; ++i)
    {
        const bool elite = isEliteSlot(i);
        marks_[size_t(i)]->setVisible(elite);
        // An elite slot shows the fixed elite amount in place of its own entry in the booster
        // table.
        labels_[size_t(i)]->setText("x" + std::to_string(elite ? kEliteBoosters : rewardBoosterCount[size_t(i)]));
    }
    const int elite = countEliteSlots();
    eliteCount_->setText(std::to_string(elite));
    // After a purchase exactly one of the two is visible: the counter box from two elite slots on,
    // the plain text for none or one. Before a purchase both are hidden.
    eliteBox_->setVisible(elite >= 2 && bought);
    plainInfo_->setVisible(elite < 2 && bought);
}

// Locks the spin and close buttons together with the hint; the purchase and help buttons are left
// alone.
void LayerTreasureWheelSale::setButtonsActive(bool active)
{
    buttons_[kSpinTag]->setEnabled(active);
    buttons_[kCloseTag]->setEnabled(active);
    hint_->setVisible(active);
}

void LayerTreasureWheelSale::spin()
{
    stopPulse();
    // Prevents a second spin and keeps the popup from being closed while the result is pending.
    // The lock is lifted at the end of onRewardClaimed.
    setButtonsActive(false);
    boughtCaption_->setVisible(false);

    // Both results are settled before anything moves. The right slot depends on the purchase
    // number, the left one is a plain random draw, and onRewardClaimed later reads the right one
    // back from this member.
    rewardIndexRight = chooseRightSlot(spinPurchaseNumber());
    rewardIndexLeft = eng::random::next() % kSlots;
    playSound("twostoryOnto_arr_note");

    eng::Node* rightWheel = wheels_[1];
    // A previous turn leaves the wheel at its slot's angle. Stopping it and returning to 0 gives
    // the relative turn a known start.
    rightWheel->stopAllActions();
    rightWheel->setRotation(0);
    rightWheel->runAction(eng::seq(wheelTurn(rewardIndexRight), eng::callFunc(
                                                                    [this]
                                                                    {
                                                                        playSound("twostoryOnto_int_journalist");
                                                                        showHighlights(1, true);
                                                                    })));
    eng::Node* leftWheel = wheels_[0];
    leftWheel->stopAllActions();
    // The left wheel starts half a second later, so it stops at 0.5 + 3.9 = 4.4 s against 3.9 s
    // for the right one. The reward popup follows one second after that, at 5.4 s.
    leftWheel->runAction(eng::seq(eng::delay(0.5f),
                                  eng::callOnNode(
                                      [](eng::Node* wheel)
                                      {
                                          playSound("twostoryOnto_arr_note");
                                          // The reset waits until the delay is over, so the wheel
                                          // keeps showing its old slot until it starts to turn.
                                          wheel->setRotation(0);
                                      }),
                                  wheelTurn(rewardIndexLeft),
                                  eng::callFunc(
                                      [this]
                                      {
                                          playSound("twostoryOnto_int_journalist");
                                          showHighlights(0, true);
                                      }),
                                  eng::delay(1.0f),
                                  eng::callFunc(
                                      [this]
                                      {
                                          // The parent is looked up when the callback runs,
                                          // because this popup may have been taken off the scene
                                          // by then.
                                          eng::Node* host = parent();
                                          if (!host)
                                              return;
                                          if (auto* reward = LayerSaleTreasureWheelComplete::create())
                                              host->addChild(reward, 0, LayerSaleTreasureWheelComplete::kName);
                                      })));
}

void LayerTreasureWheelSale::onRewardClaimed()
{
    const int slot = rewardIndexRight;
    // The common end of both paths below: refresh first, then release the buttons that spin()
    // locked. It is copied into the animation's last step.
    const auto finish = [this]
    {
        updateView();
        setButtonsActive(true);
    };
    // With no valid slot, or one that is elite already, nothing changes on the wheel, so the
    // flight is skipped and the popup is ready again at once.
    if (!validSlot(slot) || isEliteSlot(slot))
    {
        finish();
        return;
    }
    // A slot paid for the first time: its prize flies onto it and it turns into an x100 slot.
    playSound("twostoryOnto_acr_farming");
    eng::Node* mark = marks_[size_t(slot)];
    eng::Node* prizeParent = prize_->parent();
    // An earlier flight could still be moving or hiding the prize, so it is stopped before the
    // prize is shown and put at its starting place.
    prize_->stopAllActions();
    prize_->setVisible(true);
    prize_->setScale(1.3f);
    prize_->setPosition(-269.13f, -141.14f);
    // The mark sits on the turned wheel and the prize under another parent, so the position goes
    // through world coordinates. That also takes the wheel's rotation into account.
    const eng::Vec2 target = prizeParent ? prizeParent->toNode(mark->toWorld({0, 0})) : mark->position();
    const auto stepA = [this, slot]
    {
        playSound("twostoryOnto_fes_spirit");
        marks_[size_t(slot)]->setVisible(true);
        // Written directly because the slot is not marked elite until the next step; asking
        // isEliteSlot here would still give false.
        labels_[size_t(slot)]->setText("x100");
        if (eng::Node* host = prize_->parent())
            if (eng::Particles* p = addParticle(host, "unique/midd_write_only.plist", {0.5f, 0.5f},
                                                prize_->position() + eng::Vec2{0, 130}, 1.0f))
                p->setLocalZ(100);
    };
    const auto stepB = [this, slot, finish]
    {
        // The counter box takes the place of both info texts whatever the count is; the closing
        // refresh then restores the choice that fits the number of elite slots.
        info_->setVisible(false);
        plainInfo_->setVisible(false);
        eliteBox_->setVisible(true);
        if (eng::Node* host = eliteCount_->parent())
            addParticle(host, "unique/midd_collapse.plist", {0.5f, 0.5f}, eliteCount_->position(), 0.3f);
        eliteCount_->runAction(eng::seq(eng::scaleTo(0.2f, 3.0f),
                                        eng::callFunc(
                                            [this, slot]
                                            {
                                                // The slot is marked while the number is at its
                                                // largest, and the count is read afterwards, so the
                                                // text includes the new slot. Two elite slots become
                                                // three at this moment.
                                                markEliteSlot(slot);
                                                eliteCount_->setText(std::to_string(countEliteSlots()));
                                            }),
                                        eng::scaleTo(0.4f, 0.3f), eng::delay(1.0f), eng::callFunc(finish)));
    };
    // The prize waits 0.6 s, flies for 0.5 s and shrinks for 0.1 s, so stepA comes at 1.2 s and
    // stepB at 2.2 s. The buttons return about 1.6 s after that.
    prize_->runAction(eng::seq(eng::delay(0.6f), eng::moveTo(0.5f, target), eng::scaleTo(0.1f, 1.0f), eng::hide(),
                               eng::callFunc(stepA), eng::delay(1.0f), eng::callFunc(stepB)));
}

void LayerTreasureWheelSale::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Feedback comes first and can reject the touch; the flag then drops presses made while the
    // popup is closing.
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    eng::Node* host = parent();
    switch (widget->tag())
    {
    case kCloseTag:
        playSound("twostoryOnto_htt_zoo");
        // The question is asked once in the life of this popup. The flag is set as soon as the
        // first press arrives, so the next close press goes straight to the closing below.
        if (!closeAsked_)
        {
            closeAsked_ = true;
            if (!host)
                return;
            // Two or more elite slots bring up the confirm popup that has a title alone; none or
            // one bring up the longer offer. Either is added to the parent, beside this popup,
            // under the name from the string table.
            if (countEliteSlots() > 1)
            {
                if (auto* confirm = LayerTreasureWheelCloseConfirm::create())
                    host->addChild(confirm, 0, getTableString(LayerTreasureWheelCloseConfirm::kNameEntry));
            }
            else if (auto* confirm = LayerTreasureWheelConfirm::create())
                host->addChild(confirm, 0, getTableString(LayerTreasureWheelConfirm::kNameEntry));
            return;
        }
        // Set before the closing frames start, so that no button can begin anything new while they
        // play.
        closing_ = true;
        closeEventPopup(this, timeline_.get(), 80, 100);
        break;
    case kBuyTag:
        playSound("twostoryOnto_htt_zoo");
        sendJavaMessage(kProductCode);
        break;
    case kSpinTag:
        playSound("twostoryOnto_htt_zoo");
        // The same button serves both states: with a purchase in hand it spins, without one it
        // sends the same product message as the purchase button.
        if (isBought())
            spin();
        else
        {
            playSound("twostoryOnto_htt_zoo");
            sendJavaMessage(kProductCode);
        }
        break;
    case kHelpTag:
        playSound("twostoryOnto_htt_zoo");
        // The lookup by name keeps a second rules page from being stacked on one that is still
        // open.
        if (host && !host->childByName(LayerSaleTreasureWheelHelp::kName))
            if (auto* help = LayerSaleTreasureWheelHelp::create())
                host->addChild(help, 0, LayerSaleTreasureWheelHelp::kName);
        break;
    default:
        break;
    }
}
