/*
 * Draws one of nine rewards, pays it and shows it. init settles the draw first and then calls pay,
 * so the reward is written before the animation starts and showGrant only presents it. The balloon
 * is the one draw with no item to store: its effect is the call to launchFireBalloon on the
 * journey board. Usually the popup plays through and removes itself, but a balloon drawn at guide
 * step 0 stops partway and waits for onButton to carry on.
 */
#include "src/boardgames/LayerAsiaJourneyChestOpen.h"

#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/TutorialGuideLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"

namespace
{
using J = LayerAsiaJourneyEvent;
constexpr eng::Vec2 kCounterTarget{50, 612};
constexpr int kPotItem = int(GameItem::AsiaJourneyPoints);
constexpr int kDiceItem = int(GameItem::AsiaJourneyDice);

} // namespace

// Both arrays share one index: draw 4 is item 33 with a count of 2,000.
const std::array<int, 9> LayerAsiaJourneyChestOpen::rewardItems = {3, 6, 32, 0, 33, 34, 33, 5, 33};
const std::array<int, 9> LayerAsiaJourneyChestOpen::rewardItemCount = {2, 2, 2, 1, 2000, 1, 3000, 2, 5000};

LayerAsiaJourneyChestOpen* LayerAsiaJourneyChestOpen::create()
{
    return eng::makeObject<LayerAsiaJourneyChestOpen>();
}

LayerAsiaJourneyEvent* LayerAsiaJourneyChestOpen::board() const
{
    // Before the popup is added (its draw in init) the board is looked for on the main scene.
    eng::Node* host = parent();
    if (!host)
        host = MapScene::instance ? static_cast<eng::Node*>(MapScene::instance) : eng::Stage::instance().runningScene();
    return host ? host->childAs<J>(getTableString(J::kNameEntry)) : nullptr;
}

bool LayerAsiaJourneyChestOpen::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(2890), 0, 0, 220, {});
    parts.root->setName(kRootName);
    timeline_ = parts.timeline;
    spot_ = tableChild<eng::Node>(tableChild<eng::Node>(tableChild<eng::Node>(parts.root, 170), 1724), 57);
    button_ = tableChild<eng::ui::Button>(parts.root, 2900);
    button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    // Only the guided balloon path below enables the button; other draws finish by themselves.
    button_->setEnabled(false);

    // The balloon stays in the draw only when the board is there to carry the piece 10 cells or
    // more; otherwise one of the first five rewards is drawn instead.
    drawn_ = eng::random::next() % 9;
    // The draw must be final before the icon and pay use it. A refused balloon is replaced by an
    // index from 0 to 4.
    if (drawn_ == kBalloon)
    {
        J* journey = board();
        if (!journey || journey->getBalloonSteps() <= 9)
            drawn_ = eng::random::next() % 5;
    }
    if (eng::Node* icon =
            GameItemStore::getNode(toGameItem(rewardItems[size_t(drawn_)]), rewardItemCount[size_t(drawn_)], 0, true))
    {
        icon->setScale(1.3f);
        spot_->addChild(icon);
    }
    pay();

    // The timeline stops at frame 100, reached after 1.6667 seconds at 60 frames a second; only
    // then can the button be tapped.
    if (drawn_ == kBalloon && J::getGuideStep() == 0)
    {
        guided_ = true;
        timeline_->play(0, 100, false);
        runAction(eng::seq(eng::delay(1.6667f), eng::callFunc(
                                                    [this]
                                                    {
                                                        if (TutorialGuideLayer::instance)
                                                            TutorialGuideLayer::instance->tryShowAsiaFireBalloonGuide(
                                                                spot_);
                                                        playSound("twostoryOnto_mis_thin");
                                                        button_->setEnabled(true);
                                                    })));
        return true;
    }
    // The 150 frames last 2.5 seconds, equal to the two delays together; showGrant runs at about
    // frame 119.
    timeline_->play(0, 150, false);
    runAction(
        eng::seq(eng::delay(1.9833f), eng::callFunc([this] { showGrant(); }), eng::delay(0.5167f), eng::removeSelf()));
    return true;
}

void LayerAsiaJourneyChestOpen::pay()
{
    playSound("twostoryOnto_spr_floor");
    eng::KeyValueStore::Batch batch;
    // Opening counts for the task whatever was drawn, the balloon included.
    J::addTaskProgress(EAsiaJourneyTaskType::TaskOpenChests, 1);
    const int item = rewardItems[size_t(drawn_)];
    const int count = rewardItemCount[size_t(drawn_)];
    if (item == kPotItem)
        J::setExtraCoins(J::getExtraCoins() + count); // the pot is the journey's own
    else if (drawn_ != kBalloon)
        GameItemStore::addCount(toGameItem(item), count);
    if (!batch.commit())
        ENG_LOGE("journey chest reward %d could not be written", drawn_);
}

void LayerAsiaJourneyChestOpen::showGrant()
{
    playSound("twostoryOnto_mis_thin");
    spot_->setVisible(false);
    const eng::Vec2 from = spot_->toWorld({});
    const int item = rewardItems[size_t(drawn_)];
    const int count = rewardItemCount[size_t(drawn_)];
    eng::Vec2 to = kCounterTarget;
    J* journey = board();
    if (journey)
    {
        if (item == kPotItem)
        {
            to = journey->potNode()->toWorld({});
            // The growth waits 0.8 seconds, but this popup leaves 0.5167 seconds after showGrant,
            // so the action runs on the journey board, and keep holds a reference to that board
            // until the action is done.
            eng::Ptr<J> keep = journey;
            journey->runAction(eng::seq(eng::delay(0.8f), eng::callFunc([keep] { keep->showPotGrowth(); })));
        }
        else if (item == kDiceItem)
            to = journey->dieNode()->toWorld({});
        else if (drawn_ == kBalloon)
            journey->launchFireBalloon(from);
    }
    // The balloon is no item, so it has no flight to a counter.
    if (drawn_ == kBalloon)
        return;
    // The flight is hosted by the parent, where there is one, so that it can outlast this popup.
    // Both points are converted from world space to the host's.
    eng::Node* host = parent() ? parent() : this;
    GameItemStore::flyPaidItemEffect(toGameItem(item), host, host->toNode(from), host->toNode(to), count, 0.8f, false);
    playSound("twostoryOnto_com_persistence");
}

void LayerAsiaJourneyChestOpen::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (event != eng::ui::TouchEvent::Ended || !guided_ || !button_->isEnabled())
        return;
    // Disabled at once, so that the balloon is launched a single time.
    button_->setEnabled(false);
    timeline_->play(100, 150, false);
    // The balloon leaves 0.4833 seconds after the tap and the popup goes after 1 second, when the
    // 50 closing frames, about 0.83 seconds, have played.
    runAction(eng::seq(eng::delay(0.4833f),
                       eng::callFunc(
                           [this]
                           {
                               spot_->setVisible(false);
                               if (J* journey = board())
                                   journey->launchFireBalloon(spot_->toWorld({}));
                           }),
                       eng::delay(0.5167f), eng::removeSelf()));
}
