// One cell of the merge board: its item, a generator's state, the bubble and the look.

#include "src/merge/NodeMergeItem.h"

#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"
#include "src/merge/ItemMergeBuildV2Count.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeBuild.h"
#include "src/merge/NodeMergePutInProgress.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/input/TouchDispatch.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr const char* kLight = "configuration/rollerskating/light.png";
constexpr const char* kBuildCheck = "runtime/undersea/less_hmn.png";
constexpr int kBubbleLayout = 6948;
constexpr int kHintLayout = 6945;
constexpr int kHintName = 6944;
constexpr int kRotatingLightLayout = 6939;
// These entries name child nodes. badge() and putInBar() search by the same names the children
// were added under, so both sides must use the same entry.
constexpr int kPutInName = 6938;
constexpr int kBadgeName = 6937;

/// A layout node looping its timeline over frames 0..to.
eng::Node* loopingLayout(int entry, int to)
{
    eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::load(getTableString(entry));
    if (eng::ui::Timeline* timeline = root->runTimeline())
        timeline->play(0, to, true);
    return root;
}
} // namespace

NodeMergeItem* NodeMergeItem::create()
{
    return eng::makeObject<NodeMergeItem>();
}

NodeMergeItem::~NodeMergeItem()
{
    // The listener's callbacks capture this node, so it has to leave the dispatcher before the
    // node is gone.
    if (listener_)
        eng::Stage::instance().touches().remove(listener_.get());
}

bool NodeMergeItem::init()
{
    if (!Node::init())
        return false;
    listener_ = eng::TouchListener::create();
    listener_->swallows = true;
    listener_->onBegan = [this](const eng::Touch& t) { return onTouchBegan(t); };
    listener_->hits = [this](const eng::Touch& t) { return takesTouch(t); };
    listener_->onMoved = [this](const eng::Touch& t) { onTouchMoved(t); };
    listener_->onEnded = [this](const eng::Touch& t) { onTouchEnded(t); };
    // A cancelled touch is not a drop: the item glides back and the board's onDrop is not called.
    listener_->onCancelled = [this](const eng::Touch&)
    {
        touchMoved_ = false;
        snapToCell();
    };
    eng::Stage::instance().touches().add(listener_.get(), this);
    // This tick is what notices that a bubble or a cool-down has ended, so the change can show up
    // to about a second late.
    schedule([this](float dt) { onTick(dt); }, 1.0f, "merge_item_tick");
    return true;
}

std::string NodeMergeItem::describe() const
{
    if (type_ == 0)
        return "empty";
    std::string text = "item=" + std::to_string(type_) + "," + std::to_string(level_);
    if (charged_)
        text += " charges=" + std::to_string(charges_);
    if (inBubble_)
        text += " bubble";
    return text;
}

void NodeMergeItem::init(int type, int level, int col, int row, LayerMergeBoard* board)
{
    type_ = type;
    level_ = level;
    col_ = col;
    row_ = row;
    board_ = board;
    // The icon is built once. A second call only rebinds the fields, and the picture follows at
    // the next updateView().
    if (icon_ == nullptr)
    {
        icon_ = type == 0 ? eng::Sprite::create() : eng::Sprite::createWithFrameName(getIconPath(type, level));
        icon_->setScale(kIconScale);
        addChild(icon_);
    }
}

eng::Vec2 NodeMergeItem::cellWorld() const
{
    // Uses the cell's fixed position and not the node's own, so the result stays put while the
    // item is dragged or glides back.
    const eng::Vec2 centre = LayerMergeBoard::getCellPosition(col_, row_);
    return parent() != nullptr ? parent()->toWorld(centre) : centre;
}

void NodeMergeItem::applyBirthRecord()
{
    birthData_ = getBirthData(type_, level_);
    // A badge counts down the cell's old contents; the view adds one for the new when due.
    removeBadge();
    if (birthData_ == nullptr)
    {
        // A plain item holds no generator state: no light, no badge, no products.
        charged_ = false;
        charges_ = 0;
        coolDownEnd_ = 0;
        return;
    }
    if (birthData_->startsCharged)
    {
        charged_ = true;
        charges_ = birthData_->charges;
    }
    else
    {
        charged_ = false;
        charges_ = 0;
        // A generator that starts empty waits out one cool-down first: with 120 seconds at game
        // time 1000 it is due at 1120.
        coolDownEnd_ = getGameTime() + birthData_->coolDown;
    }
}

void NodeMergeItem::set(int type, int level, bool refresh)
{
    type_ = type;
    level_ = level;
    applyBirthRecord();
    if (refresh)
        updateView();
}

// Stores the values unchecked and draws nothing. It belongs after set(), which would overwrite the
// charges and cool-down from the generator record, and the look follows at the next updateView().
void NodeMergeItem::setGeneratorState(bool charged, int charges, int coolDownEnd, bool putInDone, int putIn0,
                                      int putIn1)
{
    charged_ = charged;
    charges_ = charges;
    coolDownEnd_ = coolDownEnd;
    putInDone_ = putInDone;
    putInCounts_ = {putIn0, putIn1};
}

eng::Node* NodeMergeItem::badge() const
{
    return childByName(getTableString(kBadgeName));
}

eng::Node* NodeMergeItem::putInBar() const
{
    return childByName(getTableString(kPutInName));
}

void NodeMergeItem::removeBadge()
{
    if (eng::Node* b = badge())
        b->removeFromParent();
}

void NodeMergeItem::onTick(float)
{
    updateView();
}

void NodeMergeItem::updateView()
{
    // Keeps the node alive to the end of the call, even if a step below drops the last other
    // reference to it.
    eng::Ptr<NodeMergeItem> keep(this);
    if (icon_ != nullptr)
    {
        if (type_ == 0)
            icon_->setFrame(eng::SpriteFrame{});
        else
            icon_->setFrame(getIconPath(type_, level_));
    }
    // expireBubble() empties the cell and runs updateView() for the empty state itself, so nothing
    // is left to do here. A cell flagged as in a bubble but lacking a timer record also counts as
    // run out.
    if (inBubble_ && getBubbleLeft(col_, row_) == 0)
    {
        expireBubble();
        return;
    }

    // Both parts are needed, because produce() leaves charged_ set when a recharging generator has
    // spent its last charge.
    const bool lit = charged_ && charges_ > 0;
    if (lit && lightSprite_ == nullptr)
    {
        lightSprite_ = eng::Sprite::createWithFrameName(kLight);
        lightSprite_->setScale(kIconScale);
        addChild(lightSprite_, -1);
    }
    else if (!lit && lightSprite_ != nullptr)
    {
        lightSprite_->removeFromParent();
        lightSprite_ = nullptr;
    }

    const bool rotates = type_ == 7 || type_ == 8;
    if (rotates && rotatingLight_ == nullptr)
    {
        rotatingLight_ = loopingLayout(kRotatingLightLayout, 80);
        rotatingLight_->setName("nodeRotateLight");
        addChild(rotatingLight_, -2);
    }
    else if (!rotates && rotatingLight_ != nullptr)
    {
        rotatingLight_->removeFromParent();
        rotatingLight_ = nullptr;
    }

    bool need = type_ != 0 && LayerMergeBuild::isNeededByCurrentBuilding(type_, level_);
    // Feeding lasts until each entry is full: with needs of 2 and 3, counts of 2 and 1 still keep
    // the bar. While it lasts, the bar stands in for the build mark, which is why need is switched
    // off.
    const MergePutInData* putIn = type_ == 13 && !putInDone_ ? getPutInData(type_, level_) : nullptr;
    bool feeding = false;
    if (putIn != nullptr)
        for (int i = 0; i < putIn->count; ++i)
            feeding = feeding || putInCounts_[size_t(i)] < putIn->entries[size_t(i)].need;
    if (feeding)
    {
        need = false;
        if (putInBar() == nullptr)
            if (NodeMergePutInProgress* bar = NodeMergePutInProgress::create())
            {
                bar->setScale(kIconScale);
                addChild(bar, 1, getTableString(kPutInName));
                bar->setItem(this);
            }
    }
    else if (eng::Node* bar = putInBar())
        bar->removeFromParent();
    if (need && buildMark_ == nullptr)
    {
        buildMark_ = eng::Sprite::createWithFrameName(kBuildCheck);
        buildMark_->setName("buildCheck");
        buildMark_->setPosition(20, -25);
        addChild(buildMark_, 2);
    }
    else if (!need && buildMark_ != nullptr)
    {
        buildMark_->removeFromParent();
        buildMark_ = nullptr;
    }

    // A record with a cool-down must hold at least one charge. recharge() sets coolDownEnd_ to 0
    // and calls updateView() again, and only the refilled charges keep that inner call from coming
    // back here without end.
    if (charges_ <= 0 && birthData_ != nullptr && birthData_->coolDown > 0)
    {
        if (getGameTime() >= coolDownEnd_)
            recharge();
        else if (badge() == nullptr)
            if (ItemMergeBuildV2Count* count = ItemMergeBuildV2Count::create())
            {
                count->setScale(0.5f);
                count->setPosition(35, 35);
                addChild(count, 3, getTableString(kBadgeName));
                count->setItem(this);
            }
    }
}

// popBubble() has to come first: it clears inBubble_, and with that flag still set the
// updateView() below would find the bubble over and call this method again.
void NodeMergeItem::expireBubble()
{
    // The bubble ran out: the bubble and its item go.
    popBubble();
    birthData_ = nullptr;
    charged_ = false;
    charges_ = 0;
    coolDownEnd_ = 0;
    type_ = 0;
    level_ = 0;
    removeBadge();
    updateView();
    hideMergeHint();
    stopAllActions();
    setPosition(LayerMergeBoard::getCellPosition(col_, row_));
    if (board_ != nullptr)
    {
        // Only a selection on this very cell is dropped; one elsewhere on the board stays.
        if (board_->selection() == MergeCell{col_, row_})
        {
            board_->setSelection({});
            board_->updateView();
        }
        // The board is written at once, so that a reload does not find the item freed.
        board_->save();
    }
}

// Beyond the item itself this resets the put-in state and the leaving flag, so the cell takes
// touches again. It has no step of its own for saving the board; that is left to the caller.
void NodeMergeItem::clear()
{
    birthData_ = nullptr;
    charged_ = false;
    charges_ = 0;
    coolDownEnd_ = 0;
    type_ = 0;
    level_ = 0;
    putInDone_ = false;
    putInCounts_ = {};
    leaving_ = false;
    removeBadge();
    updateView();
    hideMergeHint();
    // Actions stop before the scale and position are set, otherwise a glide still running would
    // move the emptied cell away again.
    stopAllActions();
    setScale(1.0f);
    setPosition(LayerMergeBoard::getCellPosition(col_, row_));
    setLocalZ(0);
}

// Refills to the record's full number of charges whatever was left. The time is not checked here;
// updateView() does that before it calls.
void NodeMergeItem::recharge()
{
    if (birthData_ == nullptr || birthData_->coolDown <= 0)
        return;
    removeBadge();
    coolDownEnd_ = 0;
    charges_ = birthData_->charges;
    charged_ = true;
    updateView();
}

MergeItemData NodeMergeItem::produce()
{
    if (!charged_ || charges_ <= 0)
        return {};
    // tryPutIn() stops each counter at its entry's need, so the sums meet only when all entries
    // are full: needs of 2 and 3 with 2 and 2 put in give 4 of 5, and nothing comes out.
    if (const MergePutInData* putIn = getPutInData(type_, level_))
    {
        int have = 0, need = 0;
        for (int i = 0; i < putIn->count; ++i)
        {
            have += putInCounts_[size_t(i)];
            need += putIn->entries[size_t(i)].need;
        }
        if (have < need)
            return {};
    }
    MergeItemData product;
    if (const MergeBirthItems* table = getBirthItems(type_, level_))
        product = drawProduct(*table, randomInt() % 100);
    // The charge is spent even when the draw gives (0, 0).
    charges_ -= 1;
    if (charges_ <= 0)
    {
        // A generator that recharges keeps its cell and starts the cool-down now. Any other is
        // cleared on its last product, so after this call type() and level() may already be 0.
        if (birthData_ != nullptr && birthData_->recharges)
        {
            coolDownEnd_ = getGameTime() + birthData_->coolDown;
            updateView();
        }
        else
            clear();
    }
    return product;
}

bool NodeMergeItem::levelUp()
{
    if (type_ == 0)
        return false;
    if (level_ < getMaxLevel(type_))
        ++level_;
    else if (canPromote(type_))
    {
        const int n = getUnlockedChainCount();
        const int own = getMaxLevel(type_);
        // The search starts at a random chain and wraps around: n = 5 and r = 7 try chains 3, 4,
        // 5, 1, 2. With n = 0 the loop does not run and the merge is refused.
        const int r = eng::random::next();
        int chosen = 0;
        for (int i = 0; i < n && chosen == 0; ++i)
        {
            const int c = (r + i) % n + 1;
            // Only a chain with a higher cap qualifies, so that the level raised below still
            // exists in it.
            if (getMaxLevel(c) > own)
                chosen = c;
        }
        if (chosen == 0)
            return false;
        type_ = chosen;
        ++level_;
    }
    else
        return false;
    applyBirthRecord();
    // The callback owns a reference, so the node outlives the shrink even if it is taken off the
    // board meanwhile.
    eng::Ptr<NodeMergeItem> keep(this);
    runAction(
        eng::seq(eng::scaleTo(0.1f, 0.0f), eng::callFunc([keep] { keep->updateView(); }), eng::scaleTo(0.2f, 1.0f)));
    updateView();
    return true;
}

bool NodeMergeItem::tryPutIn(int type, int level, bool commit)
{
    if (type_ != 13 || putInDone_)
        return false;
    const MergePutInData* putIn = getPutInData(type_, level_);
    if (putIn == nullptr)
        return false;
    for (int i = 0; i < putIn->count; ++i)
    {
        const MergePutInEntry& entry = putIn->entries[size_t(i)];
        // A full entry is passed over, so a later entry asking for the same item can still take
        // it. Without commit the answer is the same but no counter moves.
        if (entry.type != type || entry.level != level || putInCounts_[size_t(i)] >= entry.need)
            continue;
        if (commit)
        {
            ++putInCounts_[size_t(i)];
            if (auto* bar = dynamic_cast<NodeMergePutInProgress*>(putInBar()))
                bar->updateView();
        }
        return true;
    }
    return false;
}

void NodeMergeItem::setBubble(bool on, bool persist, int seconds)
{
    if (on)
    {
        // A second call adds no second bubble node, though with persist it still goes through the
        // timer step.
        if (bubbleNode_ == nullptr)
        {
            inBubble_ = true;
            bubbleNode_ = loopingLayout(kBubbleLayout, 9);
            bubbleNode_->setName("NodeBubble");
            addChild(bubbleNode_, 4);
        }
        // Without persist only the picture and the flag are set. The cell's timer record must then
        // exist already, or the next updateView() takes the bubble as run out and empties the
        // cell.
        if (persist)
        {
            addBubbleTimer(col_, row_, seconds);
            saveBubbles();
        }
        return;
    }
    // The timer record goes whenever a bubble was shown; persist only decides whether the stored
    // list is written now.
    inBubble_ = false;
    if (bubbleNode_ != nullptr)
    {
        removeBubbleTimer(col_, row_);
        bubbleNode_->removeFromParent();
        bubbleNode_ = nullptr;
        if (persist)
            saveBubbles();
    }
}

void NodeMergeItem::popBubble()
{
    if (!inBubble_)
        return;
    inBubble_ = false;
    if (bubbleNode_ != nullptr)
    {
        // The old bubble fades and removes itself. The pointer is dropped at once, so setBubble()
        // can build a new one during the fade.
        bubbleNode_->runAction(eng::seq(eng::fadeOut(0.3f), eng::removeSelf()));
        bubbleNode_ = nullptr;
    }
    removeBubbleTimer(col_, row_);
    saveBubbles();
}

void NodeMergeItem::snapToCell()
{
    // Whatever was running, a hint's pulse included, is cut off so that it cannot work against the
    // glide. The settle takes 0.32 s, and z falls back to 0 only at its end, keeping the item
    // above its neighbours on the way.
    stopAllActions();
    eng::Ptr<NodeMergeItem> keep(this);
    runAction(eng::seq(
        eng::spawn(eng::moveTo(0.15f, LayerMergeBoard::getCellPosition(col_, row_)), eng::scaleTo(0.15f, 0.8f)),
        eng::scaleTo(0.1f, 1.1f), eng::scaleTo(0.07f, 1.0f), eng::callFunc([keep] { keep->setLocalZ(0); })));
}

void NodeMergeItem::playHint()
{
    runAction(eng::seq(eng::scaleTo(0.2f, 1.2f), eng::scaleTo(0.2f, 1.0f), eng::scaleTo(0.2f, 1.2f),
                       eng::scaleTo(0.2f, 1.0f)));
}

void NodeMergeItem::showMergeHint()
{
    // The hint layout is built on first use and afterwards only hidden and shown, so its loop is
    // not loaded again.
    if (mergeHint_ == nullptr)
    {
        mergeHint_ = loopingLayout(kHintLayout, 100);
        addChild(mergeHint_, 5, getTableString(kHintName));
    }
    mergeHint_->setVisible(true);
}

void NodeMergeItem::hideMergeHint()
{
    if (mergeHint_ != nullptr)
        mergeHint_->setVisible(false);
}

bool NodeMergeItem::isWildStone() const
{
    return type_ >= 23 && type_ <= 25 && level_ == 4;
}

int NodeMergeItem::getWildStrength() const
{
    // Chains 23, 24 and 25 at level 4 give 1, 2 and 3. Everything else counts by its level, so
    // chain 24 at level 3 gives 3.
    return isWildStone() ? type_ - 22 : level_;
}

bool NodeMergeItem::takesTouch(const eng::Touch& touch) const
{
    if (leaving_ || board_ == nullptr)
        return false;
    // Measured from where the node is now, in world units: a centre at x = 300 takes touches
    // between 260 and 340, both ends excluded. Empty cells accept touches too.
    const eng::Vec2 centre = parent() != nullptr ? parent()->toWorld(position()) : position();
    return std::abs(touch.location.x - centre.x) < kTouchHalf && std::abs(touch.location.y - centre.y) < kTouchHalf;
}

bool NodeMergeItem::onTouchBegan(const eng::Touch& touch)
{
    if (!takesTouch(touch))
        return false;
    touchStart_ = touch.location;
    touchMoved_ = false;
    board_->hideSelectionFrame();
    return true;
}

void NodeMergeItem::onTouchMoved(const eng::Touch& touch)
{
    if (type_ == 0 || leaving_ || board_ == nullptr)
        return;
    touchMoved_ = true;
    // Both points are taken into the parent's space before subtracting, so the item keeps up with
    // the finger on a scaled board: at scale 0.5, a move of 20 on screen becomes 40 here.
    const eng::Vec2 moved = parent() != nullptr ? parent()->toNode(touch.location) - parent()->toNode(touchStart_)
                                                : touch.location - touchStart_;
    // The offset is added to the cell's position, not to the current one, so repeated move events
    // do not add up.
    setPosition(LayerMergeBoard::getCellPosition(col_, row_) + moved);
    setLocalZ(1);
    board_->onDragMove({col_, row_}, touch.location);
}

void NodeMergeItem::onTouchEnded(const eng::Touch& touch)
{
    // The item can vanish while the finger is down, for example when its bubble ends on a tick,
    // and then there is nothing to drop.
    if (type_ == 0 || leaving_ || board_ == nullptr)
        return;
    // A tap that never moved arrives here as well; the board gets it as a drop at the touch's last
    // location.
    board_->onDrop({col_, row_}, touch.location);
}
