/*
 * Turns the player's card level and a few stored integers into a repeating reward track, and draws
 * it. The static half works out how many tiers the level has reached and compares that with two
 * stored claim counts, free and paid. Claiming raises those counts and pays the items in one store
 * batch. The screen half binds its widgets once in init(), and updateView() then redraws whatever
 * depends on the store, both on opening and after a claim. A finished cycle is moved on by
 * close(), which changes the cycle index, and with it the VIP key and the level range.
 */
#include "src/passes/LayerFlowerPass.h"

#include "src/cardgame/LevelData.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/passes/LayerFlowerPassBuy.h"

#include "engine/base/Log.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Skeleton.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace
{
constexpr const char* kCycleKey = "flower_show_index";
// Both claimed keys hold a count that doubles as the index of the first unclaimed tier: 3 means
// tiers 0, 1 and 2 are done.
constexpr const char* kClaimedKey = "flower_collect_index";
constexpr const char* kVipClaimedKey = "flower_vcollect_index";
// Grows by one per cycle and is stored unwrapped. getVariant() reduces it to 0..2, while init()
// uses the full value for the row labels.
constexpr const char* kVariantKey = "flower_reward_index";
constexpr const char* kResetKey = "flower_reset";
// The cycle index is appended, so a purchase belongs to one cycle.
constexpr const char* kVipKeyPrefix = "flower_vip";

// String-table entries of the pass screen.
constexpr int kLayout = 4000;
constexpr int kCyclePanel = 4002;
constexpr int kGroupText = 4004;
constexpr int kProgressText = 4005;
constexpr int kProgressBar = 4006;
constexpr int kTitleBlue = 4007;
constexpr int kTitlePurple = 4008;
constexpr int kClaimButton = 4009;
constexpr int kBuyOpenButton = 4010;
constexpr int kBuyButton = 4011;
constexpr int kPricePanel = 4012;
constexpr int kPriceButton = 4013;
constexpr int kPriceText = 4014;
constexpr int kBoughtMark = 4015;
constexpr int kPriceCaption = 4016;
constexpr int kPriceBuyCaption = 4017;
constexpr int kTitleText = 4018;
constexpr int kMarker = 4021;
constexpr int kRowPrefix = 4022;
constexpr int kFreeCell = 4023;
constexpr int kVipCell = 4024;
constexpr int kFreeClaimed = 4025;
constexpr int kFreeClaimable = 4026;
constexpr int kVipClaimed = 4027;
constexpr int kVipLock = 4028;
constexpr int kConnector = 4029;
constexpr int kTierLabel = 4030;
constexpr int kReached = 4031;
constexpr int kVipLabel = 4032;

// Node name given to the looping effects. setHighlight() looks a cell's effect up by it, so
// another child of a cell with this name would be mistaken for the highlight.
constexpr const char* kLight = "light";
constexpr const char* kBlueEdge = "ear_rule/ear_part/edging_light_blue/edging_light_blue";
constexpr const char* kYellowEdge = "ear_rule/ear_part/edging_light_yellow/edging_light_yellow";

// Set on the buttons by wireButton() in init() and switched on in onButtonTouched().
enum Tag
{
    kTagClose = 0,
    kTagClaim = 1,
    kTagOpenBuy = 2,
    kTagBuy = 3,
    kTagPriceBuy = 4,
};

eng::KeyValueStore& store()
{
    return eng::KeyValueStore::shared();
}

// In cycle 3 this is "flower_vip3". Raising the cycle index therefore ends VIP without erasing
// anything, and a VIP write lands on whichever cycle is stored at that moment.
std::string vipKey()
{
    return kVipKeyPrefix + std::to_string(LayerFlowerPass::getCycleIndex());
}

/// The first level of the current cycle.
int cycleStart()
{
    // Levels count from 1: cycle 0 starts at level 1, cycle 2 at 401.
    return LayerFlowerPass::kCycleLevels * LayerFlowerPass::getCycleIndex() + 1;
}

// The level is the one still to be won, so in cycle 0 level 200 is not over yet and 201 is.
bool cycleOver(int level)
{
    return LayerFlowerPass::kCycleLevels * LayerFlowerPass::getCycleIndex() + LayerFlowerPass::kCycleLevels < level;
}

// Guards the table lookups, since std::array's [] does no range check.
bool validTier(int tier)
{
    return tier >= 0 && tier < LayerFlowerPass::kTiers;
}

// Expects base.skel and base.atlas side by side. Returns null when there is no parent to hang the
// effect on, so callers that go on to adjust the skeleton test the result first.
eng::Skeleton* addLoopingSkeleton(eng::Node* parent, const std::string& base, const char* animation, int z = 0)
{
    if (!parent)
        return nullptr;
    eng::Skeleton* skeleton = eng::Skeleton::create(base + ".skel", base + ".atlas");
    skeleton->setAnimation(0, animation, true);
    parent->addChild(skeleton, z, kLight);
    return skeleton;
}

} // namespace

// --- tables ---------------------------------------------------------------------------------------

const LayerFlowerPass::Table LayerFlowerPass::noramlRewards = {3, -1, 4, -1, 6, -1, 5, -1, 3, -1,
                                                               4, -1, 5, -1, 6, -1, 3, 6,  1, 0};
// Copies of the table above, which must stay defined before them: objects in one source file are
// initialised from top to bottom.
const LayerFlowerPass::Table LayerFlowerPass::noramlRewards2 = LayerFlowerPass::noramlRewards;
const LayerFlowerPass::Table LayerFlowerPass::noramlRewards3 = LayerFlowerPass::noramlRewards;
const LayerFlowerPass::Table LayerFlowerPass::vipRewards = {3, 5, 4, 4, 6, 0, 5, 2, 3, 3, 4, 1, 5, 4, 6, 5, 3, 6, 1, 0};
const LayerFlowerPass::Table LayerFlowerPass::vipRewards2 = {3, 2, 4, 1, 5, 0, 5, 4, 3, 2,
                                                             4, 1, 5, 5, 6, 3, 3, 6, 1, 0};
// Paired by index with vipRewards2: tier 1 gives item 2 nine times. The first variant has no count
// table because it gives one of each.
const LayerFlowerPass::Table LayerFlowerPass::vipReward2Count = {7, 9, 7, 1, 7, 9, 7, 4, 7, 7,
                                                                 7, 9, 7, 4, 7, 4, 7, 7, 7, 7};
const LayerFlowerPass::Table LayerFlowerPass::vipRewards3 = {3, 0, 4, 0, 6, 1, 5, 0, 3, 2,
                                                             4, 6, 5, 3, 6, 5, 3, 6, 1, 0};
const LayerFlowerPass::Table LayerFlowerPass::vipReward3Count = {4, 5, 4, 1, 4, 4, 4, 3, 4, 6,
                                                                 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
// Indexed by getVariant(), like the reward tables, so the order here must match theirs: variant 1
// sells vipRewards2 for "$6.99" under code 137.
const std::array<LayerFlowerPass::Price, 3> LayerFlowerPass::prices = {{
    {"$0.99", 79, 29},
    {"$6.99", 137, 87},
    {"$3.99", 138, 88},
}};

// --- model ----------------------------------------------------------------------------------------

bool LayerFlowerPass::isUnlocked()
{
    return LevelData::level() > 35;
}

bool LayerFlowerPass::checkShowClaimForm()
{
    return cycleOver(LevelData::level());
}

bool LayerFlowerPass::isVip()
{
    // A key that was never written reads as 0, so a new cycle starts without VIP.
    return store().getInt(vipKey(), 0) == 1;
}

void LayerFlowerPass::setVip()
{
    store().setInt(vipKey(), 1);
}

void LayerFlowerPass::grantVip()
{
    setVip();
    // Turns the unopened -1 into 0 and leaves a stored 5 at 5. With -1 left in place,
    // hasUnclaimedRewards() would find -1 < 0 and report a reward to a VIP who has reached no
    // tier.
    setVipClaimedTiers(std::max(getVipClaimedTiers(), 0));
}

int LayerFlowerPass::getCycleIndex()
{
    return store().getInt(kCycleKey, 0);
}

void LayerFlowerPass::setCycleIndex(int k)
{
    store().setInt(kCycleKey, k);
}

int LayerFlowerPass::getClaimedTiers()
{
    return store().getInt(kClaimedKey, 0);
}

void LayerFlowerPass::setClaimedTiers(int n)
{
    store().setInt(kClaimedKey, n);
}

int LayerFlowerPass::getVipClaimedTiers()
{
    // -1 stands for a paid track that has not been opened. The claim loops test i >= w, so they
    // treat it like 0.
    return store().getInt(kVipClaimedKey, -1);
}

void LayerFlowerPass::setVipClaimedTiers(int n)
{
    store().setInt(kVipClaimedKey, n);
}

int LayerFlowerPass::getRewardVariantIndex()
{
    return store().getInt(kVariantKey, 0);
}

void LayerFlowerPass::advanceRewardVariant()
{
    store().setInt(kVariantKey, getRewardVariantIndex() + 1);
}

bool LayerFlowerPass::isCycleEnded()
{
    return store().getInt(kResetKey, 0) == 1;
}

void LayerFlowerPass::setCycleEnded(bool ended)
{
    store().setInt(kResetKey, ended ? 1 : 0);
}

// Counts full groups of ten won since the cycle began. In cycle 0, level 10 gives 0, level 11
// gives 1, level 200 gives 19 and level 201 gives 20. Later levels stay at 20 until the cycle is
// advanced.
int LayerFlowerPass::getReachedTiers()
{
    const long long done = static_cast<long long>(LevelData::level()) - cycleStart();
    // A level up to nine short of the cycle's start still counts as 0 tiers; ten or more short
    // gives -1. Callers must be ready for the negative value.
    if (done < 0)
        return done <= -kLevelsPerTier ? -1 : 0;
    return int(std::min<long long>(done / kLevelsPerTier, kTiers));
}

int LayerFlowerPass::getVariant()
{
    const int v = getRewardVariantIndex() % 3;
    // The remainder of a negative number is negative in C++, so a stored -1 becomes 2 here instead
    // of indexing before the tables.
    return v < 0 ? v + 3 : v;
}

int LayerFlowerPass::getFreeReward(int tier)
{
    // An invalid tier gives the same -1 as an empty one, so callers need just one test.
    if (!validTier(tier))
        return -1;
    const Table* tables[] = {&noramlRewards, &noramlRewards2, &noramlRewards3};
    return (*tables[getVariant()])[size_t(tier)];
}

int LayerFlowerPass::getFreeRewardCount(int)
{
    return 1;
}

int LayerFlowerPass::getVipReward(int tier)
{
    if (!validTier(tier))
        return -1;
    const Table* tables[] = {&vipRewards, &vipRewards2, &vipRewards3};
    return (*tables[getVariant()])[size_t(tier)];
}

int LayerFlowerPass::getVipRewardCount(int tier)
{
    // Zero makes claimAll() skip the entry.
    if (!validTier(tier))
        return 0;
    switch (getVariant())
    {
    case 1:
        return vipReward2Count[size_t(tier)];
    case 2:
        return vipReward3Count[size_t(tier)];
    default:
        return 1;
    }
}

// Adds up item amounts, not tiers. With variant 0, three tiers reached, one free tier claimed and
// no paid ones, a VIP gets 4: free tier 1 is empty, free tier 2 gives 1 and the paid tiers give 3.
// Without VIP the result is 1.
int LayerFlowerPass::flowerPassClaimableCount()
{
    const int t = getReachedTiers();
    if (t <= 0)
        return 0;
    const int c = getClaimedTiers();
    const int w = getVipClaimedTiers();
    const bool vip = isVip();
    int count = 0;
    for (int i = 0; i < t; ++i)
    {
        if (i >= c && getFreeReward(i) != -1)
            count += getFreeRewardCount(i);
        if (vip && i >= w && getVipReward(i) != -1)
            count += getVipRewardCount(i);
    }
    return count;
}

// With ignoreVip the paid track counts even if it has not been bought.
bool LayerFlowerPass::hasUnclaimedRewards(bool ignoreVip)
{
    const int t = getReachedTiers();
    const int c = getClaimedTiers();
    // Reached free tiers may all be empty: with one claimed and two reached, only tier 1 is left
    // and it holds -1, so the free track has nothing to offer.
    for (int i = std::max(c, 0); i < t; ++i)
        if (getFreeReward(i) != -1)
            return true;
    // No table lookup is needed here, because the paid tables have no empty tier.
    return getVipClaimedTiers() < t && (ignoreVip || isVip());
}

int LayerFlowerPass::groupProgress(int level)
{
    // Level 15 gives 4. A level of 0 or less gives a negative remainder, shown as 0 below.
    const int p = (level - 1) % kLevelsPerTier;
    if (p > 0)
        return p;
    if (p < 0)
        return 0;
    // On a group boundary the group just finished is shown full, so level 11 gives 10. The first
    // level of a cycle, such as 1 or 201, has no finished group behind it and gives 0.
    return level % kCycleLevels == 1 ? 0 : kLevelsPerTier;
}

std::vector<Item> LayerFlowerPass::claimAll(const Payer& pay)
{
    // The counts are read once, before the loop. The setters below store t while the loop still
    // runs, and rereading them would make the remaining tiers look claimed.
    const int t = getReachedTiers();
    const int c = getClaimedTiers();
    const int w = getVipClaimedTiers();
    const bool vip = isVip();
    std::vector<Item> items;
    // Merges by the converted GameItem, so an item found in several tiers or in both tracks
    // becomes one entry, in order of first appearance.
    const auto add = [&items](int item, int count)
    {
        if (item < 0 || count <= 0)
            return;
        const GameItem g = toGameItem(item);
        for (Item& entry : items)
            if (entry.item == g)
            {
                entry.count += count;
                return;
            }
        items.push_back({g, count});
    };
    // The items and the claimed counts go in one write: an app ended at any moment has either
    // both or neither.
    eng::KeyValueStore::Batch batch;
    // Both tracks jump straight to t, however many tiers lie between. Without VIP the paid count
    // is left alone, so a later purchase in the same cycle can still claim the earlier tiers.
    for (int i = 0; i < kTiers; ++i)
    {
        if (i < t && i >= w && vip)
        {
            add(getVipReward(i), getVipRewardCount(i));
            setVipClaimedTiers(t);
        }
        // Empty tiers are passed over too: with one claimed and two reached, nothing is added, yet
        // the count becomes 2 and is still committed below.
        if (c <= i && i < t)
        {
            add(getFreeReward(i), getFreeRewardCount(i));
            setClaimedTiers(t);
        }
    }
    // Paying comes before the commit so that the item writes join the same batch as the counts. A
    // payer must therefore write during the call, not later.
    if (!items.empty())
    {
        if (pay)
            pay(items);
        else
            for (const Item& entry : items)
                GameItemStore::addCount(entry.item, entry.count);
    }
    // To the caller, a failed write looks the same as having nothing to claim.
    if (!batch.commit())
    {
        ENG_LOGE("level pass: the claim could not be written; nothing was paid");
        return {};
    }
    return items;
}

// Moves on by exactly one cycle, however far ahead the level is. VIP needs no reset, as the new
// index selects another key.
void LayerFlowerPass::advanceCycle()
{
    eng::KeyValueStore::Batch batch;
    advanceRewardVariant();
    setCycleEnded(false);
    setCycleIndex(getCycleIndex() + 1);
    // A count left at 20 would make all the new cycle's tiers appear claimed.
    setClaimedTiers(0);
    setVipClaimedTiers(0);
    if (!batch.commit())
        ENG_LOGE("level pass: the next cycle could not be written");
}

// --- screen ---------------------------------------------------------------------------------------

LayerFlowerPass::LayerFlowerPass() : LayerPassScreen(kLayout, kRootName) {}

LayerFlowerPass* LayerFlowerPass::create()
{
    return eng::makeObject<LayerFlowerPass>();
}

// Binds the widgets and fills in what stays fixed while the screen is open: icons, tier labels and
// price. Many of the bound pointers are tested before use, so a layout lacking those nodes still
// opens.
bool LayerFlowerPass::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    openLayout();

    const int level = LevelData::level();
    // The caption below names the last level of the current group of ten: at level 37 it is 37 - 6
    // + 9 = 40.
    cyclePanel_ = bindProgressOrDone(kCyclePanel, cycleOver(level));
    LangText::setLangString(child<eng::ui::Text>(cyclePanel_, getTableString(kGroupText)),
                            LangText::getStringById(130) + " " + std::to_string(level - (level - 1) % 10 + 9));
    progressText_ = child<eng::ui::Text>(cyclePanel_, getTableString(kProgressText));
    progressBar_ = child<eng::ui::ProgressBar>(cyclePanel_, getTableString(kProgressBar));
    showTierProgress(progressText_, progressBar_, groupProgress(level));

    addLoopingSkeleton(child<eng::Node>(root_, getTableString(kTitleBlue)),
                       "ear_rule/ear_part/Cross_light_square/Cross_light_square", "blue_light");
    addLoopingSkeleton(child<eng::Node>(root_, getTableString(kTitlePurple)),
                       "ear_rule/ear_part/Cross_light_square/Cross_light_square", "purple_light");

    close_ = wireCloseButton();
    claim_ = wireButton(root_, kClaimButton, kTagClaim);
    if (claim_)
        LangText::setLangStringById(claim_->title(), 131);
    buyOpen_ = wireButton(root_, kBuyOpenButton, kTagOpenBuy);
    if (buyOpen_)
    {
        LangText::setLangStringById(buyOpen_->title(), 132);
        const std::string green = "ear_rule/ear_part/farm_pass_green/farm_pass_green";
        if (eng::Skeleton* a = addLoopingSkeleton(buyOpen_, green, "animation1"))
            a->setPosition(2, 7);
        // A second animation from the same files lies over the first at the same spot, running at
        // 0.9 speed so that the two do not move at one rate.
        if (eng::Skeleton* b = eng::Skeleton::create(green + ".skel", green + ".atlas"))
        {
            b->setAnimation(0, "animation2", true);
            b->setTimeScale(0.9f);
            b->setPosition(2, 7);
            buyOpen_->addChild(b, 0, kLight);
        }
    }
    buy_ = wireButton(root_, kBuyButton, kTagBuy);
    if (buy_)
        LangText::setLangStringById(buy_->title(), 132);
    eng::Node* pricePanel = child<eng::Node>(root_, getTableString(kPricePanel));
    priceButton_ = wireButton(pricePanel, kPriceButton, kTagPriceBuy);
    if (priceButton_)
    {
        const std::string gold = "ear_rule/ear_part/farm_pass_gold/farm_pass_gold";
        addLoopingSkeleton(priceButton_, gold, "animation1");
        if (eng::Skeleton* b = addLoopingSkeleton(priceButton_, gold, "animation2"))
            b->setTimeScale(0.9f);
    }
    LangText::setLangStringById(child<eng::ui::Text>(root_, getTableString(kTitleText)), 129);
    LangText::setLangStringById(child<eng::ui::Text>(pricePanel, getTableString(kPriceCaption)), 322);
    LangText::setLangStringById(child<eng::ui::Text>(priceButton_, getTableString(kPriceBuyCaption)), 133);
    priceText_ = child<eng::ui::Text>(priceButton_, getTableString(kPriceText));
    // The text is set just here; updateView() merely shows or hides it.
    if (priceText_)
        priceText_->setText(currentPrice().text);
    boughtMark_ = child<eng::Node>(priceButton_, getTableString(kBoughtMark));

    bindHintAndList();
    // The marker sits inside the scrolled content, so it moves along with the rows.
    if (list_)
        marker_ = child<eng::Node>(list_->inner(), getTableString(kMarker));
    eng::Node* rows = list_ ? list_->inner() : nullptr;
    // Labels follow the reward index rather than the cycle index; advanceCycle() raises both
    // together. With index 1 the rows run from 210 to 400.
    const int variantLevel = kCycleLevels * getRewardVariantIndex();
    for (int i = 0; i < kTiers; ++i)
    {
        // The nodes hang at different depths: the free claimed mark is inside its cell, the
        // claimable mark directly on the row, and the reached mark under the label. Moving one in
        // the layout means changing its parent here.
        TierRow& row = tiers_[size_t(i)];
        row.row = child<eng::Node>(rows, getTableString(kRowPrefix) + std::to_string(i));
        row.freeCell = child<eng::ui::Widget>(row.row, getTableString(kFreeCell));
        row.vipCell = child<eng::ui::Widget>(row.row, getTableString(kVipCell));
        row.freeClaimed = child<eng::Node>(row.freeCell, getTableString(kFreeClaimed));
        row.freeClaimable = child<eng::Node>(row.row, getTableString(kFreeClaimable));
        row.vipClaimed = child<eng::Node>(row.vipCell, getTableString(kVipClaimed));
        row.vipLock = child<eng::Node>(row.vipCell, getTableString(kVipLock));
        row.connector = child<eng::Node>(row.row, getTableString(kConnector));
        row.label = child<eng::ui::Text>(row.row, getTableString(kTierLabel));
        row.reached = child<eng::Node>(row.label, getTableString(kReached));
        // Lifts the marks above the reward icon, which is added to the same cell later.
        for (eng::Node* mark : {row.vipClaimed, row.vipLock})
            if (mark)
                mark->setLocalZ(1);
        if (row.label)
            row.label->setText(std::to_string(variantLevel + 10 * (i + 1)));
        LangText::setLangStringById(child<eng::ui::Text>(row.row, getTableString(kVipLabel)), 128);

        // Cells are display only, as claiming goes through the one claim button.
        const auto fill = [](eng::ui::Widget* cell, int item, int count)
        {
            if (!cell)
                return;
            cell->setEnabled(false);
            if (item == -1)
            {
                // updateView() reads this visibility back to tell an empty free tier from a filled
                // one, so nothing else should toggle the cell.
                cell->setVisible(false);
                return;
            }
            if (eng::Node* icon = GameItemStore::getNode(toGameItem(item), count, 5, false))
            {
                icon->setPosition(48.5f, 63.5f);
                icon->setScale(0.5f);
                // The count is enlarged to offset the icon's shrinking: 0.5 times 1.5 leaves it at
                // 0.75 of its own size.
                if (eng::Node* text = icon->childByName("Text"))
                    text->setScale(1.5f);
                cell->addChild(icon);
            }
        };
        fill(row.vipCell, getVipReward(i), getVipRewardCount(i));
        fill(row.freeCell, getFreeReward(i), getFreeRewardCount(i));
        if (row.freeClaimable && getFreeReward(i) == -1)
            row.freeClaimable->setVisible(false);
    }

    // Has to follow the row loop, since it reads the bound rows and the cell visibility set there.
    updateView();
    return true;
}

// Can be repeated with the same state: an effect already present is kept running, and switching
// off a cell without one does nothing.
void LayerFlowerPass::setHighlight(eng::Node* cell, bool on, const char* skeleton, int z)
{
    if (!cell)
        return;
    eng::Node* light = cell->childByName(kLight);
    if (!on)
    {
        if (light)
            light->removeFromParent();
        return;
    }
    if (!light)
        addLoopingSkeleton(cell, skeleton, "animation", z);
}

void LayerFlowerPass::updateView()
{
    const int level = LevelData::level();
    const int t = getReachedTiers();
    // The reached count can be -1, which would put the marker and the scroll position off the
    // track.
    const int shown = std::clamp(t, 0, kTiers);
    const int c = getClaimedTiers();
    const int w = getVipClaimedTiers();
    const bool vip = isVip();

    if (marker_)
    {
        // Rows are 105 apart, so three reached tiers put the marker at 318. It is hidden with no
        // tier reached and with all 20.
        marker_->setPositionX(float(105 * shown + 3));
        marker_->setVisible(t > 0 && t < kTiers);
    }
    // Scrolls once 60 levels of the cycle are done: six tiers give 297 - 630 = -333. From 18 tiers
    // on the limit of -1507 applies. This runs on each refresh, so a claim also brings a list
    // scrolled by hand back here.
    if (list_ && level - cycleStart() > 59)
        list_->setInnerPosition({float(std::max(297 - 105 * shown, -1507)), -2.0f});

    if (claim_)
        claim_->setEnabled(hasUnclaimedRewards(false));
    for (eng::ui::Button* button : {buyOpen_, buy_})
        if (button)
            button->setVisible(!vip);
    // The price button stays visible for a VIP, disabled and with the bought mark in place of the
    // price.
    if (priceButton_)
        priceButton_->setEnabled(!vip);
    if (priceText_)
        priceText_->setVisible(!vip);
    if (boughtMark_)
        boughtMark_->setVisible(vip);
    // Applies in one direction: a refresh without VIP does not move the button back.
    if (vip && claim_)
    {
        claim_->setPositionX(631);
        LangText::setLangStringById(claim_->title(), 132);
    }

    for (int i = 0; i < kTiers; ++i)
    {
        const TierRow& row = tiers_[size_t(i)];
        const bool freeShown = row.freeCell && row.freeCell->isVisible();
        // A connector shows only when the next tier is reached as well: with three reached, rows 0
        // and 1 have one.
        if (row.connector)
            row.connector->setVisible(i < t - 1);
        if (row.freeClaimed)
            row.freeClaimed->setVisible(i < c);
        // An empty tier is never marked claimable, although it lies within the reached range.
        const bool freeClaimable = c <= i && i < t && freeShown;
        if (row.freeClaimable)
            row.freeClaimable->setVisible(freeClaimable);
        setHighlight(row.freeCell, freeClaimable, kBlueEdge, 0);
        if (row.vipLock)
            row.vipLock->setVisible(!vip);
        // VIP is not tested here, so reached paid tiers glow for a player without it too, beneath
        // the lock.
        setHighlight(row.vipCell, w <= i && i < t, kYellowEdge, 0);
        if (row.vipClaimed)
            row.vipClaimed->setVisible(i < t && i < w && vip);
        if (row.reached)
            row.reached->setVisible(i < t);
    }
}

void LayerFlowerPass::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Touches that popupButtonFeedback() does not accept, and those arriving while the screen is
    // closing, are dropped.
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    switch (widget->tag())
    {
    case kTagClose:
        close();
        return;
    case kTagClaim:
        claim();
        return;
    case kTagOpenBuy:
        // The buy popup becomes a sibling of this screen, under a fixed name. Looking that name up
        // first keeps repeated taps from stacking popups.
        if (eng::Node* host = parent())
        {
            const std::string name = getTableString(kBuyNodeNameEntry);
            if (!host->childByName(name))
                if (LayerFlowerPassBuy* buy = LayerFlowerPassBuy::create())
                    host->addChild(buy, 2, name);
        }
        playSound("twostoryOnto_htt_zoo");
        return;
    case kTagBuy:
    case kTagPriceBuy:
        // Sends the current variant's code, such as 138 for variant 2. Nothing is unlocked here;
        // the paid track opens through grantVip().
        sendJavaMessage(currentPrice().productCode);
        return;
    default:
        return;
    }
}

void LayerFlowerPass::close()
{
    playClose();
    // The acknowledged cycle end: the next cycle starts as the screen closes.
    if (isCycleEnded())
        advanceCycle();
    // Posted after the cycle change, so a listener that reads the store on this notice finds the
    // new cycle.
    eng::Notifications::instance().post(kIconNotification);
}

void LayerFlowerPass::claim()
{
    eng::Node* host = parent();
    // The popup is made inside claimAll()'s batch, which lets its payment share the write with the
    // claimed counts. It goes on the parent, not on this screen.
    claimAll([host](const std::vector<Item>& items) { payInRewardPopup(host, items, 3); });
    // Rereads the store, so the marks and the claim button show what was actually written.
    updateView();
}
