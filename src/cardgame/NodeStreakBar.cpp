/*
 * Runs the streak bar as a loop of cycles: drawCycle picks a reward and a goal, advanceStreak
 * fills marks, and a full bar is paid by payReward, which draws the next cycle after a second. In
 * between, count_ stays at the goal, so isPaying turns away further steps and undos. The count,
 * the marks and the cycle are the whole state; updateView redraws the bar from them. setNodes has
 * to run first, as it finds the images and measures the widths that updateView uses.
 */
#include "src/cardgame/NodeStreakBar.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Timeline.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/cardgame/LevelTaskReports.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/NodeCoins.h"
#include "src/core/StringTable.h"

#include <string>

namespace
{
// String-table entries of the bar's layout: the holder, the six marks, the background, the reward.
constexpr int kHolder = 41;
// The marks take consecutive entries, 705 to 710, so mark k is found at kFirstMark + k.
constexpr int kFirstMark = 705;
constexpr int kBackground = 641;
constexpr int kReward = 57;
// Used when the layout gives no distance between the first two marks.
constexpr float kDefaultStepWidth = 60.0f;
} // namespace

NodeStreakBar* NodeStreakBar::create()
{
    return eng::makeObject<NodeStreakBar>();
}

bool NodeStreakBar::init()
{
    if (!eng::Node::init())
        return false;
    setName("NodeStreakBar");
    cycleNumber_ = 0;
    return true;
}

int NodeStreakBar::markOf(int cardKind)
{
    return cardKind == 5 ? kAnyMark : cardKind + 1;
}

// Compares each counted mark with the first counted one. {3, 4, 7, 3, 0, 0} skips 7 and 0; 3 and 4
// differ but both give (n - 1) / 2 = 1, so the result is 2. {2, 3} gives 0 and 1, so the result is
// 1.
int NodeStreakBar::multiplierOf(const std::array<int, kSteps>& marks)
{
    int first = 0;
    bool same = true;
    bool pair = true;
    for (int mark : marks)
    {
        // Steps beyond the goal hold 0 and must not spoil a match. With wild marks alone, first
        // stays 0 and same stays true, which pays 4.
        if (mark < 1 || mark == kAnyMark)
            continue;
        if (first == 0)
        {
            first = mark;
            continue;
        }
        same = same && mark == first;
        pair = pair && (mark - 1) / 2 == (first - 1) / 2;
    }
    if (same)
        return 4;
    return pair ? 2 : 1;
}

// The first three cycles are steered: cards nine times in ten, else coins; then the one of those
// two that did not come first; then wild cards. Later cycles are an even pick by roll % 3. roll
// must not be negative, since -1 % 3 is -1 in C++ and that is no reward kind.
NodeStreakBar::Cycle NodeStreakBar::drawCycle(int r, int previousKind, int roll)
{
    switch (r)
    {
    case 0:
        // Remainders 90 to 99 give coins, so 10 of 100.
        return roll % 100 > 89 ? Cycle{kRewardCoins, 4} : Cycle{kRewardCards, 5};
    case 1:
        return previousKind != kRewardCoins ? Cycle{kRewardCoins, 4} : Cycle{kRewardCards, 5};
    case 2:
        return {kRewardWildCards, 5};
    default:
    {
        const int kind = roll % 3;
        return {kind, kind == kRewardCoins ? 4 : 5};
    }
    }
}

void NodeStreakBar::setNodes(eng::Node* bar, eng::Node* parent)
{
    using eng::ui::child;
    bar_ = bar;
    parent_ = parent;
    if (bar == nullptr)
        return;
    eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::load(kLayout);
    bar->addChild(root);
    timeline_ = root->runTimeline();
    timeline_->gotoFrameAndPause(0);
    holder_ = child<eng::Node>(root, getTableString(kHolder));
    background_ = child<eng::Node>(holder_, getTableString(kBackground));
    for (int k = 0; k < kSteps; ++k)
    {
        markImages_[size_t(k)] = child<eng::ui::Image>(holder_, getTableString(kFirstMark + k));
        highlights_[size_t(k)] = child<eng::ui::Image>(markImages_[size_t(k)], "Image");
    }
    reward_ = child<eng::ui::Image>(holder_, getTableString(kReward));
    // The distance between two neighbouring marks is the width of one step, by which updateView
    // shortens the background.
    if (markImages_[0] != nullptr && markImages_[1] != nullptr)
        stepWidth_ = std::abs(markImages_[1]->positionX() - markImages_[0]->positionX());
    if (stepWidth_ <= 0.0f)
        stepWidth_ = kDefaultStepWidth;
    // Must be read before the first updateView, which changes this very width.
    if (background_ != nullptr)
        fullWidth_ = background_->contentSize().width;
    if (parent_ != nullptr && this->parent() == nullptr)
        parent_->addChild(this);
    rollReward();
    updateView();
}

void NodeStreakBar::restart()
{
    stopAllActions();
    removeAllChildren();
    cycleNumber_ = 0;
    // With the number back at 0, the next draw follows the first-cycle rule again.
    cycle_ = Cycle{};
    rollReward();
    updateView();
}

void NodeStreakBar::rollReward()
{
    count_ = 0;
    marks_.fill(0);
    // The old kind is passed in before it is overwritten; cycle number 1 depends on it.
    cycle_ = drawCycle(cycleNumber_, cycle_.kind, randomInt());
}

bool NodeStreakBar::advanceStreak(int cardKind)
{
    if (!bar_ || !bar_->isVisibleInTree() || isPaying())
        return false;
    // Marks fill from the highest index down: with a goal of 5 the first card takes index 4 and
    // the fifth takes index 0. The isPaying check above keeps the index from falling below 0.
    const int step = cycle_.needed - count_ - 1;
    marks_[size_t(step)] = markOf(cardKind);
    ++count_;
    if (eng::ui::Image* mark = markImages_[size_t(step)])
    {
        mark->loadTexture("device/pumpkin/type" + std::to_string(marks_[size_t(step)]) + ".png");
        mark->setVisible(true);
        mark->setScale(0.0f);
        mark->runAction(eng::scaleTo(0.3f, 1.0f));
    }
    if (eng::ui::Image* light = highlights_[size_t(step)])
    {
        light->setVisible(true);
        light->setOpacity(0);
        light->runAction(eng::fadeIn(0.3f));
    }
    // count_ has already been raised here, so isPaying is true from this point until the next
    // cycle is drawn.
    if (count_ >= cycle_.needed)
    {
        payReward();
        LevelTaskReports::reportTask(AdventurePassType::CompleteStreak);
    }
    return cycle_.needed > 5 && count_ == cycle_.needed - 1;
}

// The card kind is not needed: the fill order alone tells which mark is newest. With a goal of 5
// and a count of 2, indexes 4 and 3 are filled and 5 - 2 = 3 is cleared.
void NodeStreakBar::decreaseStreak(int)
{
    if (count_ <= 0 || isPaying())
        return;
    const int step = cycle_.needed - count_;
    marks_[size_t(step)] = 0;
    --count_;
    updateView();
}

void NodeStreakBar::resetStreak()
{
    count_ = 0;
    marks_.fill(0);
    updateView();
}

eng::Vec2 NodeStreakBar::barWorldPosition() const
{
    return bar_ ? bar_->toWorld({0.0f, 0.0f}) : eng::Vec2{};
}

void NodeStreakBar::payReward()
{
    // Taken from the marks now, because rollReward clears them later.
    const int multiplier = multiplierOf(marks_);
    const eng::Vec2 from = barWorldPosition();
    ++paidCycles_;
    if (cycle_.kind == kRewardCoins)
    {
        // Both ends of the flight are world positions and are converted into the space of the node
        // that carries the coins. The amount is 100, 200 or 400.
        eng::Node* flyParent = parent_ != nullptr ? parent_ : this;
        NodeCoins::showAddEffect(flyParent, flyParent->toNode(from), flyParent->toNode(NodeCoins::endPos),
                                 multiplier * 100);
    }
    else if (LayerCardTable* table = LayerCardTable::getInstance())
    {
        table->insertRewardCardsIntoStock(multiplier, cycle_.kind == kRewardWildCards, from);
    }
    if (reward_ != nullptr)
        reward_->setVisible(false);
    // The full bar stays in view for a second. The number is raised before rollReward, which draws
    // by it; then the new reward picture slides from y 100 to its place.
    runAfterDelay(
        this,
        [this]
        {
            ++cycleNumber_;
            rollReward();
            updateView();
            if (reward_ != nullptr)
            {
                reward_->setPosition(0.0f, 100.0f);
                reward_->setVisible(true);
                reward_->runAction(eng::moveTo(0.3f, {0.0f, 0.0f}));
            }
        },
        1.0f);
}

void NodeStreakBar::updateView()
{
    // The width is worked out from the full width each time, so repeated calls do not shrink it
    // further. A goal of 4 leaves 2 steps out; at 60 a step the background is 120 narrower.
    const int missing = kSteps - cycle_.needed;
    if (background_ != nullptr && fullWidth_ > 0.0f)
    {
        const eng::Size size = background_->contentSize();
        background_->setContentSize({fullWidth_ - stepWidth_ * float(missing), size.height});
    }
    for (int k = 0; k < kSteps; ++k)
    {
        eng::ui::Image* mark = markImages_[size_t(k)];
        if (mark == nullptr)
            continue;
        const int image = marks_[size_t(k)];
        mark->setVisible(k < cycle_.needed);
        // Mark 0 has no picture to load; an empty step is told by its hidden highlight.
        if (image > 0)
            mark->loadTexture("device/pumpkin/type" + std::to_string(image) + ".png");
        if (eng::ui::Image* light = highlights_[size_t(k)])
            light->setVisible(image > 0);
    }
    if (reward_ != nullptr)
        reward_->loadTexture("device/pumpkin/reward" + std::to_string(cycle_.kind + 1) + ".png");
}

void NodeStreakBar::addGuideCopy(eng::Node* bar, eng::Node* holder)
{
    NodeStreakBar* copy = create();
    copy->setNodes(bar, holder);
    // setNodes returns before joining the holder when bar is null, so the copy is added here in
    // that case.
    if (!copy->parent())
        holder->addChild(copy);
    copy->updateView();
}

void NodeStreakBar::show()
{
    updateView();
    if (timeline_)
        timeline_->gotoFrameAndPause(0);
}

void NodeStreakBar::hide()
{
    updateView();
    if (timeline_)
        timeline_->gotoFrameAndPause(0);
}
