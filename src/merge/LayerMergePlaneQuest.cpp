/*
 * Shows the next plane rewards on four cards and pays them out in order. The saved number of
 * claims drives it: entryOf and needOf turn a claim number into a table entry and a plane
 * requirement, and updateView fills the cards from the current claim onwards. claimNext grants the
 * reward, advances the number and opens a LayerMergeRewardList. When that popup reports that it is
 * done, onRewardCollected slides the cards by one place, puts them back and calls updateView with
 * the advanced number.
 */
#include "src/merge/LayerMergePlaneQuest.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/core/FarmPopup.h"
#include "src/core/ItemMergeTips.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/LayerMergeRewardList.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/MergeUi.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <limits>
#include <string>

using merge_ui::at;
using merge_ui::setShown;

namespace
{
constexpr const char* kSound = "twostoryOnto_cra_equality";
// The distance of one card place, to the left.
constexpr float kCardStep = -272.0f;

constexpr std::array<GameItem, LayerMergePlaneQuest::kEntries> items(std::array<int, LayerMergePlaneQuest::kEntries> v)
{
    std::array<GameItem, LayerMergePlaneQuest::kEntries> out{};
    for (size_t i = 0; i < v.size(); ++i)
        out[i] = toGameItem(v[i]);
    return out;
}
} // namespace

// This table and the two below share one index: entry 0 is 2 of item 45 for 80 planes. A list that
// is too short still compiles and is padded with zeros, so keep each at kEntries values.
const std::array<GameItem, LayerMergePlaneQuest::kEntries> LayerMergePlaneQuest::rewardItems =
    items({45, 48, 42, 11, 45, 11, 45, 48, 41, 11, 45, 11, 45, 48, 43,
           11, 45, 11, 46, 48, 41, 11, 46, 11, 48, 11, 41, 11, 46});
const std::array<int, LayerMergePlaneQuest::kEntries> LayerMergePlaneQuest::rewardItemsCounts = {
    2,    10, 1,    4000, 2,  5000, 3,    15, 1,     5000, 3,     6000, 4,     20, 1,
    6000, 4,  8000, 1,    30, 1,    8000, 1,  10000, 40,   10000, 2,    10000, 2};
const std::array<int, LayerMergePlaneQuest::kEntries> LayerMergePlaneQuest::rewardPlaneNeeds = {
    80,   120,  180,  240,  300,  400,  500,  600,  800,  1000, 1200, 1400,  1600,  1800, 2000,
    2400, 2800, 3200, 3600, 4000, 4500, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000};

// Past the table the result cycles through entries 21 to 28: claim 29 gives 21, claim 36 gives 28
// and claim 37 gives 21 again. A negative claim counts as 0.
int LayerMergePlaneQuest::entryOf(int claim)
{
    claim = std::max(0, claim);
    if (claim < kEntries)
        return claim;
    return claim - 8 - 8 * ((claim - kEntries) / 8);
}

int LayerMergePlaneQuest::needOf(int claim)
{
    claim = std::max(0, claim);
    if (claim < kEntries)
        return rewardPlaneNeeds[size_t(claim)];
    // A garbage claim count far past the ladder needs more planes than can ever be held.
    return int(std::min<long long>(12000 + 1000LL * (claim - kEntries), std::numeric_limits<int>::max()));
}

// The same comparison as in claimNext, so the two must change together.
bool LayerMergePlaneQuest::checkShowClaimForm()
{
    return MergeConfig::get(EMergeConfig::PlaneCount) >= needOf(MergeConfig::get(EMergeConfig::PlaneRewardsClaimed));
}

LayerMergePlaneQuest* LayerMergePlaneQuest::create()
{
    return eng::makeObject<LayerMergePlaneQuest>();
}

bool LayerMergePlaneQuest::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(6868), 0, 20, 170, kSound);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    merge_ui::bindCloseButton(panel, handler);
    merge_ui::setTitleText(panel, merge_ui::text(55));
    LangText::setLangString(at<eng::ui::Text>(panel, 111), merge_ui::text(69));
    planesText_ = at<eng::ui::Text>(at<eng::Node>(panel, 6462), 6894);
    timeText_ = at<eng::ui::Text>(panel, 679);

    eng::Node* container = at<eng::Node>(panel, 426);
    for (int i = 0; i < kCards; ++i)
    {
        Card& c = cards_[size_t(i)];
        c.node = eng::ui::child<eng::Node>(container, getTableString(6880) + std::to_string(i));
        // The tag keeps the card's home position, from which onRewardCollected restores it after
        // the slide. It is an int, so a fraction is cut off.
        c.node->setTag(int(c.node->positionX()));
        c.timeline = eng::ui::LayoutLoader::loadTimeline(getTableString(6881));
        if (c.timeline)
        {
            // The timeline is attached to its card before it plays; frames 0 to 100 are the idle
            // loop.
            c.node->runAction(c.timeline.get());
            c.timeline->play(0, 100, true);
        }
        c.holder = at<eng::Node>(at<eng::Node>(c.node, 294), 6883);
        c.claim = at<eng::ui::Button>(c.node, 10);
        c.claimNeed = at<eng::ui::Text>(c.claim, 254);
        c.locked = at<eng::ui::Button>(c.node, 6886);
        c.lockedNeed = at<eng::ui::Text>(c.locked, 254);
        // Claim buttons get tags 1 to 4 and locked ones 5 to 8, which leaves 0 for closing.
        // onButton treats the nonzero tags alike, so a locked card also tries the next claim.
        farm_popup::wire(c.claim, i + 1, handler);
        farm_popup::wire(c.locked, i + 5, handler);
        UiTheme::updateButton85Theme(c.claim);
        UiTheme::updateButton85Theme(c.locked);
        c.claimed = at<eng::Node>(c.node, 6890);
        LangText::setLangString(at<eng::ui::Text>(c.claimed, 6891), merge_ui::text(70));
    }
    updateView();
    // Registered after the cards are filled, since the callback works on them.
    eng::Notifications::instance().addObserver(this, LayerMergeRewardList::kCompleteNotification,
                                               [this] { onRewardCollected(); });
    return true;
}

void LayerMergePlaneQuest::updateView()
{
    const int planes = MergeConfig::get(EMergeConfig::PlaneCount);
    const int claimed = MergeConfig::get(EMergeConfig::PlaneRewardsClaimed);
    if (planesText_ != nullptr)
        planesText_->setText(std::to_string(planes));
    const int s = std::max(0, LayerMergeEntry::getSecondsLeft());
    // Up to a full day the time is shown as a clock; above that as days, counting the started one:
    // 90,000 seconds show as 2.
    if (timeText_ != nullptr)
        timeText_->setText(s < 86401 ? formatTime(s)
                                     : std::to_string(s / 86400 + 1) + " " + LangText::getStringById(438));
    for (int i = 0; i < kCards; ++i)
    {
        Card& c = cards_[size_t(i)];
        // Card 0 stands for the next claim and the others for the ones after it. With 28 claims
        // made, the cards show entries 28, 21, 22 and 23.
        const int entry = entryOf(claimed + i);
        if (c.holder != nullptr)
        {
            // updateView runs again after a claim, so the old icon has to go before the new one is
            // added.
            c.holder->removeAllChildren();
            if (eng::Node* icon =
                    GameItemStore::getNode(rewardItems[size_t(entry)], rewardItemsCounts[size_t(entry)], 20, false))
                c.holder->addChild(icon);
        }
        const std::string need = "X" + std::to_string(needOf(claimed + i));
        if (c.claimNeed != nullptr)
            c.claimNeed->setText(need);
        if (c.lockedNeed != nullptr)
            c.lockedNeed->setText(need);
        // Depends on the place alone, not on the planes held: the first card shows its claim
        // button even when there are too few, and claimNext then shows the tips.
        setShown(c.claim, i == 0);
        setShown(c.locked, i != 0);
        setShown(c.claimed, false);
    }
}

bool LayerMergePlaneQuest::claimNext()
{
    const int planes = MergeConfig::get(EMergeConfig::PlaneCount);
    // A negative stored number is treated as 0, so the number saved below is at least 1.
    const int claimed = std::max(0, MergeConfig::get(EMergeConfig::PlaneRewardsClaimed));
    if (planes < needOf(claimed))
    {
        ItemMergeTips::showCall(merge_ui::text(71));
        return false;
    }
    const int entry = entryOf(claimed);
    const GameItem item = rewardItems[size_t(entry)];
    const int count = rewardItemsCounts[size_t(entry)];
    {
        // The reward is granted with the claim that earns it; the popup only shows it.
        eng::KeyValueStore::Batch batch;
        LayerMergeRewardList::grant(item, count);
        MergeConfig::set(EMergeConfig::PlaneRewardsClaimed, claimed + 1);
        batch.commit();
    }
    // The popup becomes a sibling of this layer where there is a parent.
    eng::Node* host = parent() != nullptr ? parent() : this;
    LayerMergeRewardList* popup = LayerMergeRewardList::create();
    host->addChild(popup, 0, LayerMergeRewardList::kNodeName);
    // Marks the reward as already granted, so the popup's own claim doesn't add it again.
    popup->setPaidReward(item, count);
    MergeConfig::change(EMergeConfig::PlaneCount, 0);
    return true;
}

// The steps are timed by delays: the claim button shrinks until 1/3 s, the claimed mark grows
// until 2/3 s, the cards slide until 7/6 s, and at 2.5 s the row is reset. Changing one duration
// means checking the others.
void LayerMergePlaneQuest::onRewardCollected()
{
    using namespace eng;
    Card& first = cards_[0];
    if (first.claim != nullptr)
        first.claim->runAction(scaleTo(1.0f / 3.0f, 0.0f));
    if (first.claimed != nullptr)
    {
        first.claimed->setScale(0.0f);
        first.claimed->setVisible(true);
        first.claimed->runAction(seq(delay(1.0f / 3.0f), scaleTo(1.0f / 3.0f, 1.0f)));
    }
    for (int i = 0; i < kCards; ++i)
    {
        Card& c = cards_[size_t(i)];
        // The steps for the whole row hang on the last card's action, so they run once and not
        // four times.
        const bool last = i == kCards - 1;
        c.node->runAction(seq(delay(2.0f / 3.0f), moveBy(0.5f, {kCardStep, 0.0f}),
                              callFunc(
                                  [this, last]
                                  {
                                      if (!last)
                                          return;
                                      // After the slide the second card stands in the first place,
                                      // so its locked button is swapped for the claim button. This
                                      // takes 7/6 s and fits into the 4/3 s pause before the
                                      // reset.
                                      Card& second = cards_[1];
                                      if (second.timeline)
                                          second.timeline->play(100, 130, false);
                                      if (second.locked != nullptr)
                                          second.locked->runAction(seq(delay(0.5f), scaleTo(1.0f / 3.0f, 0.0f)));
                                      if (second.claim != nullptr)
                                      {
                                          second.claim->setScale(0.0f);
                                          second.claim->setVisible(true);
                                          second.claim->runAction(seq(delay(5.0f / 6.0f), scaleTo(1.0f / 3.0f, 1.0f)));
                                      }
                                  }),
                              delay(4.0f / 3.0f),
                              callFunc(
                                  [this, i, last]
                                  {
                                      Card& card = cards_[size_t(i)];
                                      if (card.timeline)
                                          card.timeline->play(0, 100, true);
                                      if (!last)
                                          return;
                                      // Undoes the shrinking from above; updateView sets
                                      // visibility but not scale, so these buttons would otherwise
                                      // stay at size 0.
                                      if (cards_[0].claim != nullptr)
                                          cards_[0].claim->setScale(1.0f);
                                      if (cards_[1].locked != nullptr)
                                          cards_[1].locked->setScale(1.0f);
                                      // The cards jump back home and are refilled in the same
                                      // step. Card 0 now shows what card 1 showed, so the row
                                      // appears to stay where it slid to.
                                      for (Card& each : cards_)
                                          each.node->setPositionX(float(each.node->tag()));
                                      updateView();
                                  })));
    }
}

void LayerMergePlaneQuest::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    // Tag 0 closes the popup; closing_ then blocks further claims during the animation.
    if (widget->tag() == 0)
    {
        closing_ = true;
        playSound(kSound);
        closePopupLayout(this, timeline_.get(), false);
        return;
    }
    claimNext();
}
