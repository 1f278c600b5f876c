// The wish wheel's screen: the wheel at the best percentage's rest angle, the spin with its burst
// and the best label's raise, the tickets taken as the spin ends, and the buy button.
#include "src/minigames/LayerWishWheelEvent.h"

#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/base/Random.h"
#include "engine/scene/Particles.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace
{
using W = LayerWishWheelEvent;
constexpr const char* kLayout = "wish_wheel/wish_wheel_main.csb";

std::string salesText(int id)
{
    return LangText::getText("hit_sales.csv", id);
}
std::string wheelText(int id)
{
    return LangText::getText("hit_treasure_wheel.csv", id);
}
} // namespace

LayerWishWheelEvent* LayerWishWheelEvent::create()
{
    return eng::makeObject<LayerWishWheelEvent>();
}

bool LayerWishWheelEvent::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, kLayout, kRootName, 0, 325);
    timeline_ = parts.timeline;
    panel_ = parts.panel;
    if (UiTheme::screenSize > 1280)
        panel_->setContentSize({float(UiTheme::screenSize), panel_->contentSize().height});
    wheel_ = child<eng::Node>(panel_, "wheel");
    // The wheel opens turned to the stored best, so a best of 30, segment 3, shows it at 135
    // degrees.
    wheel_->setRotation(restAngle(getBest()));
    // Even lamps loop frames 0 to 120 and odd ones 60 to 180, which puts neighbours 60 frames
    // apart. A lamp that isn't found in the layout is skipped.
    for (int i = 0; i < kSegments; ++i)
        if (eng::Node* lamp = child<eng::Node>(wheel_, "lamp_" + std::to_string(i)))
            playNodeTimeline(lamp, "wish_wheel/wish_wheel_lamp.csb", i % 2 == 0 ? 0 : 60, i % 2 == 0 ? 120 : 180, true);
    highlight_ = child<eng::Node>(panel_, "highlight");
    highlight_->setVisible(false);
    marker_ = child<eng::Node>(panel_, "marker");
    prizePanel_ = child<eng::Node>(panel_, "prize");

    // Language index 0 hides the title text, though it is still filled in.
    const bool english = LangText::getLanguageIndex() == 0;
    eng::ui::Text* title = child<eng::ui::Text>(panel_, "title");
    std::string titleText = salesText(18);
    LangText::setLangString(title, titleText);
    title->setVisible(!english);
    std::string ends = salesText(1), line25 = wheelText(25), line26 = wheelText(26), buyText = wheelText(27);
    LangText::setLangString(child<eng::ui::Text>(panel_, "ends"), ends);
    LangText::setLangStringWrapped(child<eng::ui::Text>(panel_, "text_25"), line25, 2);
    LangText::setLangStringWrapped(child<eng::ui::Text>(panel_, "text_26"), line26, 2);

    // One handler serves all three buttons, and onButton tells them apart by tag: 0 closes, 1
    // spins, 2 buys. A tag changed here must change in its switch too.
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    close_ = child<eng::ui::Button>(panel_, "close");
    close_->setTag(0);
    close_->setTouchCallback(handler);
    UiTheme::updateButtonCloseTheme(close_);
    spin_ = child<eng::ui::Button>(panel_, "spin");
    spin_->setTag(1);
    spin_->setTouchCallback(handler);
    buy_ = child<eng::ui::Button>(panel_, "buy");
    buy_->setTag(2);
    buy_->setTouchCallback(handler);
    UiTheme::updateButton85Theme(buy_);
    LangText::setLangString(child<eng::ui::Text>(buy_, "Text"), buyText);
    buy_->runAction(eng::repeatForever(eng::seq(eng::scaleTo(0.5f, 0.97f), eng::scaleTo(0.5f, 1.03f))));

    best_ = child<eng::ui::Text>(panel_, "best");
    tickets_ = child<eng::ui::Text>(panel_, "tickets");
    ready_ = child<eng::Node>(panel_, "ready");
    notReady_ = child<eng::Node>(panel_, "not_ready");
    // Label k shows entry k of rewardItems and rewardCount, coins first, so the layout's numbering
    // must follow those arrays.
    for (int k = 0; k < 5; ++k)
        prizes_[size_t(k)] = child<eng::ui::Text>(prizePanel_, "prize_" + std::to_string(k));
    // Comes after all the lookups, because updateView tests only best_ for null and then uses the
    // other labels freely.
    updateView();
    return true;
}

// Redraws the labels from the stored model. Besides init and spin, the purchase row calls it once
// payPrize has reset the wheel, when it shows 30%, 10/10 and 23000 coins. It does not turn the
// wheel.
void LayerWishWheelEvent::updateView()
{
    ++updateViewCount_;
    if (!best_)
        return;
    const int best = getBest();
    best_->setText(std::to_string(best) + "%");
    tickets_->setText(std::to_string(ticket()) + "/10");
    for (int k = 0; k < 5; ++k)
        prizes_[size_t(k)]->setText("x" + LangText::formatThousands(prizeCount(k, best)));
    // Ready and not ready are exact opposites around the ten tickets a spin costs: 9 shows the
    // second, 10 the first. Tickets may pile up past ten, so the label can read 12/10.
    const int stored = ticket();
    ready_->setVisible(stored > 9);
    notReady_->setVisible(stored < 10);
    spin_->setEnabled(true);
}

// Covers the close button too, so the screen can't be left by it while spin() has the buttons
// switched off.
void LayerWishWheelEvent::setButtonsEnabled(bool enabled)
{
    spin_->setEnabled(enabled);
    close_->setEnabled(enabled);
    buy_->setEnabled(enabled);
}

void LayerWishWheelEvent::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // closing_ makes the screen deaf to further taps during its closing animation, so the removal
    // is scheduled once.
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    switch (widget->tag())
    {
    case 0:
        closing_ = true;
        highlight_->setVisible(false);
        playSound("twostoryOnto_thi_tall");
        // Frames 500 to 531 are 31 frames, and 31 / 60 is the 0.5167 s waited below before the
        // node removes itself. Change the two together, or the animation is cut short or the
        // screen lingers.
        if (timeline_)
            timeline_->play(500, 531, false);
        runAction(eng::seq(eng::delay(0.5167f), eng::removeSelf()));
        break;
    case 1:
        // This is the check that a spin can be paid for; spin() itself makes none. With fewer than
        // ten tickets the button opens the level start popup instead, since won levels bring
        // tickets.
        if (ticket() < kSpinCost)
        {
            playSound("twostoryOnto_htt_zoo");
            MapScene::showStartPopup(MapScene::kPlayLevelLayer);
        }
        else
        {
            spin();
        }
        break;
    case 2:
        playSound("twostoryOnto_htt_zoo");
        // Only sends the purchase request. The prize is granted later by the purchase poll's row,
        // which then refreshes this screen.
        sendJavaMessage(kProductCode);
        break;
    default:
        break;
    }
}

void LayerWishWheelEvent::spin()
{
    spin_->stopAllActions();
    spin_->setScale(1);
    setButtonsEnabled(false);
    // The result is fixed and the spin counted before anything moves; the animation merely shows
    // it.
    const int segment = drawSegment();
    const int percent = wheelPercent[size_t(segment)];
    playSound("twostoryOnto_lea_thread");
    wheel_->stopAllActions();
    // rotateBy is relative, so the turn has to start from 0 to stop on the drawn segment. Segment
    // 2 turns 4320 + 90 degrees, twelve full rounds and then 90, which is also restAngle(200).
    wheel_->setRotation(0);
    // The steps run in sequence: a 6 s turn eased out twice, the highlight, 0.5 s, the burst or
    // the unlocking, 1 s, then the payment and the raise. The new best is stored only in the last
    // step, so the earlier ones still compare against the old one. A result equal to the best
    // counts as no raise.
    wheel_->runAction(eng::seq(
        eng::ease(eng::ease(eng::rotateBy(6.0f, spinDegrees(segment)), eng::Easing::SineOut), eng::Easing::SineOut),
        eng::callFunc(
            [this, percent]
            {
                highlight_->setVisible(true);
                if (percent > getBest())
                    marker_->runAction(eng::rotateTo(0.5f, 90.0f));
            }),
        eng::delay(0.5f),
        eng::callFunc(
            [this, percent]
            {
                if (percent > getBest())
                {
                    // Positions go through world space because the wheel and the label sit under
                    // the panel while the burst is a child of this node. Its 1 s jump fills the
                    // delay that follows, so it lands on the label as the raise begins.
                    if (eng::Particles* p = addParticle(this, "unique/midd_activate.plist", {0.5f, 0.5f},
                                                        toNode(wheel_->toWorld({})), 1))
                        p->runAction(
                            eng::seq(eng::jumpTo(1.0f, toNode(best_->toWorld({})), 100, 1), eng::removeSelf()));
                    playSound("twostoryOnto_com_persistence");
                }
                else
                {
                    setButtonsEnabled(true);
                }
            }),
        eng::delay(1.0f),
        eng::callFunc(
            [this, percent]
            {
                // Runs for both outcomes, ahead of the early return below. The ticket label
                // changes at the moment the button has shrunk to nothing.
                spin_->runAction(eng::seq(eng::scaleTo(0.2f, 1.1f), eng::scaleTo(0.233f, 0.0f),
                                          eng::callFunc(
                                              [this]
                                              {
                                                  // Ten tickets are taken from the count at this
                                                  // moment, not from one read at the start, so 12
                                                  // become 2. The key is the model's kTicketKey
                                                  // written out, and the two must stay equal.
                                                  const int left = std::max(0, ticket()) - kSpinCost;
                                                  eng::KeyValueStore::shared().setInt("wwt", left);
                                                  tickets_->setText(std::to_string(ticket()) + "/10");
                                              }),
                                          eng::scaleTo(0.3f, 1.1f), eng::scaleTo(0.1f, 1.0f)));
                if (percent <= getBest())
                    return;
                marker_->runAction(eng::rotateTo(0.5f, 0.0f));
                // Must precede the updateView call below, which reads the best back from the store
                // to work out the new prizes.
                setBest(percent);
                // The prize panel shrinks to zero, its numbers are swapped while it can't be seen,
                // and it grows back.
                prizePanel_->runAction(eng::seq(eng::scaleTo(0.2f, 1.1f), eng::scaleTo(0.2f, 0.0f),
                                                eng::callFunc([this] { updateView(); }), eng::scaleTo(0.2f, 1.1f),
                                                eng::scaleTo(0.2f, 1.0f),
                                                eng::callFunc(
                                                    [this]
                                                    {
                                                        // updateView has enabled only the spin button; this
                                                        // frees close and buy as well.
                                                        setButtonsEnabled(true);
                                                        highlight_->setVisible(false);
                                                    })));
            })));
}
