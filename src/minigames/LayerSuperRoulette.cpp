// The super roulette's wheel screen: the free spin paid at the tap, its prize shown by the wheel,
// the progress flight and the reward popup; the hint without tickets; the offer once the bar is full.
#include "src/minigames/LayerSuperRoulette.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/LayerRewardItems.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/minigames/LayerSuperRouletteHelp.h"
#include "src/minigames/LayerSuperRouletteOffer.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillTo.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
using S = LayerSuperRoulette;
constexpr const char* kLayout = "super_roulette/roulette_main.csb";
constexpr const char* kHighlightLayout = "super_roulette/roulette_highlight.csb";

// Every string of this screen comes from the one table kTexts, so callers pass only the row id.
std::string text(int id)
{
    return LangText::getText(S::kTexts, id);
}
} // namespace

LayerSuperRoulette* LayerSuperRoulette::create()
{
    return eng::makeObject<LayerSuperRoulette>();
}

bool LayerSuperRoulette::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, kLayout, kRootName);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    const float width = float(UiTheme::screenSize);
    // The shift is measured from a width of 1280. On a screen narrower than 1200 the panel shrinks
    // and both side groups move inward by half the missing width: at 1100 the shift is -90, so
    // "left" goes 90 to the right and "right" goes 90 to the left. A group that is not found is
    // skipped.
    if (width < 1200)
    {
        panel->setScale(0.85f);
        const float shift = (width - 1280.0f) / 2.0f;
        if (eng::Node* left = child<eng::Node>(parts.root, "left"))
            left->setPositionX(left->positionX() - shift);
        if (eng::Node* right = child<eng::Node>(parts.root, "right"))
            right->setPositionX(right->positionX() + shift);
    }
    // The layout holds the title twice, as a picture for language 0 and as text for the other
    // languages; exactly one of the two is visible.
    const bool english = LangText::getLanguageIndex() == 0;
    eng::ui::Text* title = child<eng::ui::Text>(panel, "title");
    std::string titleText = text(0);
    LangText::setLangString(title, titleText);
    title->setVisible(!english);
    child<eng::Node>(panel, "title_image")->setVisible(english);
    std::string line1 = text(1), line2 = text(2), hintText = text(11);
    LangText::setLangString(child<eng::ui::Text>(panel, "text_1"), line1);
    LangText::setLangStringWrapped(child<eng::ui::Text>(panel, "text_2"), line2, 3);

    // One handler serves the three buttons; onButton() tells them apart by the tags 0, 1 and 2 set
    // below.
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    spin_ = child<eng::ui::Button>(panel, "spin");
    spin_->setTag(0);
    spin_->setTouchCallback(handler);
    UiTheme::updateButton85Theme(spin_);
    std::string spinText = text(3);
    LangText::setLangString(child<eng::ui::Text>(spin_, "Text"), spinText);
    eng::ui::Button* help = child<eng::ui::Button>(panel, "help");
    help->setTag(1);
    help->setTouchCallback(handler);
    close_ = child<eng::ui::Button>(panel, "close");
    close_->setTag(2);
    close_->setTouchCallback(handler);
    UiTheme::updateButtonCloseTheme(close_);

    hint_ = child<eng::Node>(panel, "hint");
    LangText::setLangStringWrapped(child<eng::ui::Text>(hint_, "Text"), hintText, 2);
    hint_->setVisible(false);
    wheel_ = child<eng::Node>(panel, "wheel");
    tickets_ = child<eng::ui::Text>(panel, "tickets");
    bar_ = child<eng::ui::ProgressBar>(panel, "bar");
    highlight_ = child<eng::Node>(panel, "highlight");
    highlight_->setVisible(false);
    highlightTimeline_ = playNodeTimeline(highlight_, kHighlightLayout, 0, 50, false);

    updateView();
    // The delay does more than let the opening frames pass. While init() runs the layer has no
    // parent yet, and openOffer() does nothing with a null host, so a full bar checked directly
    // here would open no offer.
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::callFunc(
                                                    [this]
                                                    {
                                                        if (timeline_)
                                                            timeline_->play(25, 65, true);
                                                        if (TutorialGuideLayer* guide = TutorialGuideLayer::instance)
                                                            guide->tryShowSuperRouletteGuide0(spin_);
                                                        // A full bar left from an earlier visit.
                                                        if (getProgress() > 1)
                                                            openOffer(parent());
                                                    })));
    return true;
}

// Shows the stored tickets and bar at once, without animation. The offer and the quit popup call
// it after the stored bar has gone back to 0.
void LayerSuperRoulette::updateView()
{
    if (tickets_)
        tickets_->setText(std::to_string(ticket()));
    // Progress 0, 1 and 2 give 0, 50 and 100 percent.
    if (bar_)
        bar_->setPercent(float(getProgress()) * 50.0f);
}

void LayerSuperRoulette::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // The feedback call stands first in the condition, so it runs even while the screen is
    // closing; only then does closing_ stop the tap.
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    switch (widget->tag())
    {
    // The order of the tests decides: with progress 2 and 60 tickets the offer opens and no ticket
    // is spent, with progress 1 and 29 tickets the hint shows, and with 30 tickets a spin starts.
    case 0:
        playSound("twostoryOnto_htt_zoo");
        // A full bar is spent on the offer first: a third spin of a cycle would raise nothing.
        if (getProgress() > 1)
            openOffer(parent());
        else if (ticket() < kSpinCost)
            showHint();
        else
            spin();
        break;
    // The page becomes a sibling of this screen on the host and is looked up there by name, so
    // repeated taps do not stack pages.
    case 1:
        if (eng::Node* host = parent())
            if (!host->childByName(LayerSuperRouletteHelp::kNodeName))
                if (LayerSuperRouletteHelp* page = LayerSuperRouletteHelp::create())
                    host->addChild(page, 0, LayerSuperRouletteHelp::kNodeName);
        break;
    case 2:
        // Set before the closing starts and not cleared again, so a later tap can neither close
        // twice nor start a spin.
        closing_ = true;
        closeEventPopup(this, timeline_.get());
        break;
    default:
        break;
    }
}

void LayerSuperRoulette::showHint()
{
    // A tap during a running hint starts it afresh. Without the stop, the older sequence would
    // shrink and hide the new hint too early. One run takes 0.33 + 1.5 + 0.33 = 2.16 s.
    hint_->stopAllActions();
    hint_->setScale(0);
    hint_->setVisible(true);
    hint_->runAction(eng::seq(eng::ease(eng::scaleTo(0.33f, 1.5f), eng::Easing::BackOut), eng::delay(1.5f),
                              eng::scaleTo(0.33f, 0.0f), eng::hide()));
}

// Locks the buttons that could start a second spin or close the screen while the wheel turns. The
// help button is left usable.
void LayerSuperRoulette::setButtonsEnabled(bool enabled)
{
    spin_->setEnabled(enabled);
    close_->setEnabled(enabled);
}

void LayerSuperRoulette::spin()
{
    // Repeats the conditions of onButton() because spin() is public and payFreeSpin() does not
    // check them. With 45 tickets and progress 1 the spin goes on and leaves 15 tickets and
    // progress 2.
    if (ticket() < kSpinCost || getProgress() > 1)
        return;
    setButtonsEnabled(false);
    const int segment = payFreeSpin();
    const GameItem item = GameItem(rewardItems[size_t(segment)]);
    const int count = rewardCount[size_t(segment)];
    // Only the ticket label is refreshed here. updateView() would also show the bar's new step,
    // which is already stored but is meant to appear after the flight.
    if (tickets_)
        tickets_->setText(std::to_string(ticket()));
    playSound("twostoryOnto_asy_magic");
    wheel_->stopAllActions();
    // The turn is relative, so the wheel has to start from 0 or it would stop on another segment
    // than the one paid. Segment 3 turns 4320 - 135 = 4185 degrees, which is eleven full turns and
    // 225 degrees.
    wheel_->setRotation(0);
    wheel_->runAction(eng::seq(
        eng::ease(eng::ease(eng::rotateBy(6.0f, spinDegrees(segment)), eng::Easing::SineOut), eng::Easing::SineOut),
        eng::callFunc(
            [this, item, count]
            {
                playSound("twostoryOnto_mar_process");
                highlight_->setVisible(true);
                if (highlightTimeline_)
                    highlightTimeline_->play(0, 55, false);
                // The progress flight from the wheel to the bar.
                const eng::Vec2 from = wheel_->toWorld({185.5f, 185.5f});
                const eng::Vec2 to = bar_->toWorld({0, 0});
                // The wheel and the bar have their own coordinate spaces, so both points go
                // through world space and then into this layer's, where the trail is a child. The
                // trail removes itself after 0.8 s.
                if (eng::Particles* trail = addParticle(this, "unique/shor_nurse.plist", {0.5f, 0.5f}, toNode(from), 1))
                    trail->runAction(
                        eng::seq(eng::curveTo(0.8f, toNode(GameItemStore::getFlyControlPoint(from, to)),
                                              toNode(GameItemStore::getFlyControlPoint(from, to)), toNode(to)),
                                 eng::removeSelf()));
                // Counted from the moment the wheel stops: 1.3 s covers the 0.8 s flight and half
                // a second more.
                runAction(eng::seq(eng::delay(1.3f),
                                   eng::callFunc(
                                       [this, item, count]
                                       {
                                           playSound("twostoryOnto_eig_club");
                                           // The store has held the new step since payFreeSpin();
                                           // the bar catches up only now, for instance from 50 to
                                           // 100.
                                           bar_->runAction(eng::ui::fillTo(0.5f, float(getProgress()) * 50.0f));
                                           // With a full bar the buttons stay locked here, and the
                                           // later step releases them just before the offer opens.
                                           if (getProgress() <= 1)
                                               setButtonsEnabled(true);
                                           // The popup goes on the host, beside this screen.
                                           // Without a host it is skipped, which costs no prize
                                           // because the store was written at the tap.
                                           if (eng::Node* host = parent())
                                               if (LayerRewardItems* popup = LayerRewardItems::create())
                                               {
                                                   host->addChild(popup);
                                                   popup->addItem(item, count);
                                                   popup->showPaid();
                                               }
                                       }),
                                   eng::delay(1.5f),
                                   eng::callFunc(
                                       [this]
                                       {
                                           if (getProgress() <= 1)
                                               return;
                                           // Released before the offer opens, because the offer
                                           // does not touch this screen's buttons and they must
                                           // work again once it is gone.
                                           setButtonsEnabled(true);
                                           playSound("twostoryOnto_htt_zoo");
                                           openOffer(parent());
                                       })));
            })));
}

void LayerSuperRoulette::openOffer(eng::Node* host)
{
    if (!host)
        return;
    // The quit popup finds the offer by this same table entry, so both places have to use one
    // name.
    const std::string name = getTableString(kOfferNameEntry);
    if (host->childByName(name))
        return;
    if (LayerSuperRouletteOffer* offer = LayerSuperRouletteOffer::create())
        host->addChild(offer, 0, name);
}
