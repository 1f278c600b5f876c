// The car race's screen: five lanes with their cars, places and finish panels, the status line,
// the countdown, play into the next level and close (into the start popup once the race closed).
#include "src/minigames/LayerCarRaceEvent.h"

#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"
#include "src/minigames/LayerCarRaceStart.h"
#include "src/minigames/LayerStarTournamentEvent.h"
#include "src/core/MiniGamePopup.h"
#include "src/minigames/NodeCarRaceReward.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace
{

using R = LayerCarRaceEvent;

std::string text(int id)
{
    return LangText::getText(R::kTexts, id);
}

void setText(eng::ui::Text* label, int id)
{
    std::string value = text(id);
    LangText::setLangString(label, value);
}

} // namespace

LayerCarRaceEvent* LayerCarRaceEvent::create()
{
    return eng::makeObject<LayerCarRaceEvent>();
}

// Draws the cars where they were last shown and moves them afterwards: updateRivals brings the
// stored positions up to now, updateView places the cars, and animateCars covers the difference.
// The lane pointers must be filled before updateView, which uses them without null checks.
bool LayerCarRaceEvent::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, getTableString(3116), kRootName);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;

    // Language index 0 hides the title text and shows another node in its place; other languages
    // do the reverse.
    const bool english = LangText::getLanguageIndex() == 0;
    eng::ui::Text* title = tableChild<eng::ui::Text>(panel, 89);
    setText(title, 25);
    title->setVisible(!english);
    tableChild<eng::Node>(panel, 90)->setVisible(english);

    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    play_ = tableChild<eng::ui::Button>(panel, 2774);
    // One handler serves all the buttons: tag 0 is play, 1 is close, and 2..6 are the badge
    // buttons of lanes 0..4.
    play_->setTag(0);
    play_->setTouchCallback(handler);
    UiTheme::updateButton85Theme(play_);
    setText(eng::ui::child<eng::ui::Text>(play_, "Text"), 28);
    close_ = tableChild<eng::ui::Button>(panel, 50);
    close_->setTag(1);
    close_->setTouchCallback(handler);
    UiTheme::updateButtonCloseTheme(close_);
    status_ = tableChild<eng::ui::Text>(panel, 1038);
    setText(status_, 29);

    // The rivals' names come from the star tournament's static list, which is loaded only while it
    // is empty.
    if (LayerStarTournamentEvent::names.empty())
        LayerStarTournamentEvent::loadNames();
    const std::string laneName = getTableString(102);
    for (int i = 0; i < kCars; ++i)
    {
        eng::Node* lane = eng::ui::child<eng::Node>(panel, laneName + std::to_string(i));
        eng::Node* holder = tableChild<eng::Node>(lane, 3127);
        if (i == 0)
            if (auto* image = dynamic_cast<eng::ui::Image*>(holder))
                image->loadTexture("shape/profile/destructor/past_write_only.png");
        eng::ui::Text* name = tableChild<eng::ui::Text>(holder, 1815);
        if (i == 0)
        {
            setText(name, 30);
        }
        else
        {
            const auto& names = LayerStarTournamentEvent::names;
            // Rival i takes entry i, so entry 0 goes unused here; a list that is too short leaves
            // the name empty.
            LangText::setLangString(name, size_t(i) < names.size() ? names[size_t(i)] : std::string());
        }
        badges_[size_t(i)] = tableChild<eng::Node>(lane, 3129);
        eng::ui::Button* badgeButton = tableChild<eng::ui::Button>(badges_[size_t(i)], 3130);
        // The inner button's tag carries the lane, while the badge node's own tag carries the
        // place that updateView writes. onButton needs both.
        badgeButton->setTag(i + 2);
        badgeButton->setTouchCallback(handler);
        cars_[size_t(i)] = tableChild<eng::Node>(lane, 3131);
        playNodeTimeline(cars_[size_t(i)], getTableString(3132), 0, 50, true);
        positionTexts_[size_t(i)] = eng::ui::child<eng::ui::Text>(tableChild<eng::Node>(cars_[size_t(i)], 294), "Text");
        rewardPanels_[size_t(i)] = tableChild<eng::Node>(lane, 57);
        NodeCarRaceReward* reward = NodeCarRaceReward::create();
        reward->setNodes(rewardPanels_[size_t(i)], rewardPanels_[size_t(i)]);
        if (i == 0 && reward->image())
            reward->image()->loadTexture("shape/profile/destructor/past_hungry.png");
        rewards_[size_t(i)] = reward;
        if (auto* scroll = tableChild<eng::ui::ScrollPanel>(rewardPanels_[size_t(i)], 426))
            scroll->setScrollBarWidth(0);
        // Stays hidden until updateView or showFinish finds the car finished in one of the first
        // three places.
        rewardPanels_[size_t(i)]->setVisible(false);
    }
    const std::string tipName = getTableString(750);
    for (int j = 0; j < 3; ++j)
    {
        tooltips_[size_t(j)] = eng::ui::child<eng::Node>(panel, tipName + std::to_string(j));
        tooltips_[size_t(j)]->setVisible(false);
        // Tooltip 0 gets text 41 and tooltip 2 gets text 39, in reverse of the places: onButton
        // shows tooltip 2 - p for place p.
        setText(tableChild<eng::ui::Text>(tooltips_[size_t(j)], 225), 41 - j);
    }

    countdown_ = CountdownText::create();
    countdown_->setNodes(tableChild<eng::Node>(panel, CountdownText::kNameEntry), this, CountdownText::kLayoutFile);
    countdown_->setSeconds(getSecondsLeft());
    // Each tick asks for the remaining time again instead of counting down, so the label cannot
    // drift from the event's end.
    schedule([this](float) { countdown_->setSeconds(getSecondsLeft()); }, 1.0f, "race_tick");

    updateRivals();
    updateView();
    animateCars();
    return true;
}

// Redraws the lanes from two positions per car. The stored one decides the ranking and the number
// on the car; the shown one decides where the car stands and whether its prize panel replaces it.
// A car that has finished but has not been animated yet therefore still stands on the track.
void LayerCarRaceEvent::updateView()
{
    for (eng::Node* badge : badges_)
        badge->setVisible(false);
    const auto ranking = getRanking();
    for (int p = 0; p < 3; ++p)
    {
        const int c = ranking[size_t(p)];
        eng::Node* badge = badges_[size_t(c)];
        badge->setVisible(true);
        badge->setTag(p);
        if (auto* image = dynamic_cast<eng::ui::Image*>(badge))
            image->loadTexture(NodeCarRaceReward::placeImage(p));
        if (getShownPosition(c) > kFinish - 1)
        {
            rewards_[size_t(c)]->showPlace(p);
            rewardPanels_[size_t(c)]->setVisible(true);
            cars_[size_t(c)]->setVisible(false);
        }
    }
    bool anyMoved = false;
    for (int i = 0; i < kCars; ++i)
    {
        const int position = getPosition(i);
        anyMoved = anyMoved || position >= 1;
        // A finished car's stored position keeps growing, so the number is capped: 17 reads as 15.
        positionTexts_[size_t(i)]->setText(std::to_string(std::min(position, kFinish)));
        cars_[size_t(i)]->setPositionX(float(carX(getShownPosition(i))));
        if (getShownPosition(i) > kFinish - 1)
            badges_[size_t(i)]->setVisible(false);
    }
    // The numbers appear on all five cars together, once any car has left the start.
    for (eng::ui::Text* label : positionTexts_)
        label->setVisible(anyMoved);
    // Play also goes away when the player's own car is shown at the finish, even if other places
    // are still open.
    play_->setVisible(isRaceOpen() && getShownPosition(0) <= kFinish - 1);
    setText(status_, isRaceOpen() ? 29 : (getPlayerPlace() > 2 ? 38 : 37));
}

// Runs when a car arrives. Fourth and fifth place have no prize panel, so those cars are left
// standing. For the first three the car itself is hidden later, by the updateView call that
// animateCars queues.
void LayerCarRaceEvent::showFinish(int car)
{
    const int p = placeOf(car);
    if (p > 2)
        return;
    rewardPanels_[size_t(car)]->setVisible(true);
    rewards_[size_t(car)]->showPlace(p);
    if (eng::ui::Timeline* timeline = rewards_[size_t(car)]->placeTimeline(p))
        timeline->play(0, 224, false);
}

void LayerCarRaceEvent::animateCars()
{
    float longest = 0;
    for (int i = 0; i < kCars; ++i)
    {
        const int shown = getShownPosition(i);
        // Comparing with the capped target keeps a finished car from being driven again: shown 15
        // and stored 17 give target 15, so it is skipped.
        const int target = std::min(getPosition(i), kFinish);
        if (shown >= target)
            continue;
        // The time follows the uncapped distance: from 12 to a stored 18 takes 1.8 s although the
        // car stops at 15.
        const float seconds = float(getPosition(i) - shown) * 0.3f;
        longest = std::max(longest, seconds);
        const int car = i;
        cars_[size_t(i)]->runAction(
            eng::seq(eng::moveTo(seconds, {float(carX(target)), 5.0f}), eng::callFunc(
                                                                            [this, car]
                                                                            {
                                                                                const int reached = getPosition(car);
                                                                                // Saved only on arrival, so a run that is cut short
                                                                                // is played again from the old place. The reward
                                                                                // test in the sequence below depends on this value
                                                                                // for the player's car.
                                                                                setShownPosition(car, reached);
                                                                                if (reached > kFinish - 1)
                                                                                    showFinish(car);
                                                                            })));
    }
    if (longest <= 0)
        return;
    setButtonsEnabled(false);
    playSound("twostoryOnto_eai_lady");
    // Waits for the slowest car. With no reward due the buttons come back then; with one they stay
    // off for another second, until the panels are redrawn and the prize is about to be granted.
    runAction(eng::seq(eng::delay(longest),
                       eng::callFunc(
                           [this]
                           {
                               if (!isRewardDue())
                                   setButtonsEnabled(true);
                           }),
                       eng::delay(1.0f),
                       eng::callFunc(
                           [this]
                           {
                               updateView();
                               // Asked before grantReward, because a collected reward is no longer
                               // due and the buttons would stay disabled.
                               if (isRewardDue())
                                   setButtonsEnabled(true);
                               grantReward();
                           })));
}

void LayerCarRaceEvent::setButtonsEnabled(bool enabled)
{
    play_->setEnabled(enabled);
    close_->setEnabled(enabled);
}

void LayerCarRaceEvent::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event))
        return;
    const int tag = widget->tag();
    // Badge taps are handled ahead of the closing_ test and never close the screen. The badge's
    // own tag gives the place to explain.
    if (tag >= 2)
    {
        const int p = badges_[size_t(tag - 2)]->tag();
        if (p < 0 || p > 2)
            return;
        eng::Node* tip = tooltips_[size_t(2 - p)];
        // Puts the tip beside the tapped lane, 73 units apart: lane 0 (tag 2) gives 405 and lane 4
        // (tag 6) gives 113.
        tip->setPositionY(551.0f - 73.0f * float(tag));
        // Ends an earlier showing of the same tip, whose pending shrink would otherwise act on the
        // new one.
        tip->stopAllActions();
        tip->setVisible(true);
        tip->setScale(0);
        tip->runAction(eng::seq(eng::ease(eng::scaleTo(0.3f, 1.0f), eng::Easing::SineOut), eng::delay(2.0f),
                                eng::ease(eng::scaleTo(0.3f, 0.0f), eng::Easing::SineIn)));
        return;
    }
    if (closing_)
        return;
    // Not cleared again, so a second tap during the closing frames cannot queue another sequence.
    closing_ = true;
    playSound("twostoryOnto_thi_tall");
    if (timeline_)
        timeline_->play(80, 100, false);
    // Read at the tap and captured by value, so the branch below follows the race as it stood
    // before the delay.
    const bool open = isRaceOpen();
    // The node removes itself last, after the callback. The start popup is added to the running
    // scene, not to this node, and so outlives it.
    runAction(eng::seq(eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [tag, open]
                           {
                               if (tag == 0)
                               {
                                   eng::Notifications::instance().post(MapScene::kCheckShowLayerNotification);
                                   MapScene::showStartPopup(MapScene::kPlayLevelLayer);
                               }
                               else if (open)
                               {
                                   eng::Notifications::instance().post(MapScene::kCheckShowLayerNotification);
                               }
                               else
                               {
                                   // Collects a prize that is still waiting; one already granted
                                   // after the animation is not paid twice.
                                   grantReward();
                                   // The start popup opens once: one already up (the map's chain
                                   // opened it) stays the only one.
                                   addOnceTo<LayerCarRaceStart>(eng::Stage::instance().runningScene(),
                                                                getTableString(MapScene::layerNameEntry(19)));
                               }
                           }),
                       eng::removeSelf()));
}
