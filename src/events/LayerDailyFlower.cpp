/*
 * Pays one reward a day along a cycle of kSteps steps and shows it as a plant being watered. The
 * model part stores the day of the last claim and its step, and derives today's step from the two.
 * In the layer a tap on the claim button leads through water, grow, showRewards and flyReward to
 * close, each started by the actions of the one before. The payment is made once, in grow;
 * boosters_ and held_ then carry what was paid on to the flights.
 */
#include "src/events/LayerDailyFlower.h"

#include "src/cardgame/LevelData.h"
#include "src/core/CoinBalance.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"
#include "src/core/EventPopup.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{

using F = LayerDailyFlower;

// String-table entries of the layout's children.
enum Entry : int
{
    kLayout = 6190,
    kStretch = 6191,
    kDayRow = 6192,
    kSlotPrefix = 6193,
    kSlotLabel = 6194,
    kToday = 6195,
    kClaimedA = 6196,
    kClaimedB = 6197,
    kNormalFace = 6198,
    kClaimableFace = 6199,
    kBubble = 6200,
    kHint = 6201,
    kHolder = 6202,
    kClaim = 6203,
    kRain = 6204,
    kPanel = 41,
    kBackground = 6,
    kClose = 50,
    kTitleText = 89,
    kTitleImage = 90,
};

// Must stay non-zero: onButtonTouched takes tag 0 as the close button and every other tag as a
// claim.
constexpr int kClaimTag = 2;

eng::KeyValueStore& store()
{
    return eng::KeyValueStore::shared();
}

eng::ColorLayer* dimOver(eng::Node* background, int alpha)
{
    // Without a background the dim falls back to the 1280 x 720 layout size; the 1.2 scale below
    // then makes it 1536 x 864, so it reaches past the edges.
    const eng::Size size = background ? background->contentSize() : eng::Size{1280, 720};
    eng::ColorLayer* dim = eng::ColorLayer::create({0, 0, 0, uint8_t(alpha)}, size.width, size.height);
    dim->setScale(1.2f);
    return dim;
}

} // namespace

// --- the model ----------------------------------------------------------------------------------

bool LayerDailyFlower::hasShow = false;

// Not a pure read: when the streak is broken, or nothing valid is stored, it writes step 0 before
// returning it. With day 100 and step 2 stored, day 100 gives 2, day 101 gives 3 and day 105 gives
// 0. The stored day is left alone, so repeated calls on day 105 still give 0.
int LayerDailyFlower::getTodayIndex()
{
    const int today = getDayOfYear();
    const int day = store().getInt(kDayKey, -1);
    const int step = store().getInt(kIndexKey, -1);
    if (day != -1 && step >= 0 && step < kSteps)
    {
        // The day after a claim moves one step on, and the last step wraps round to 0.
        if (today == day + 1)
            return (step + 1) % kSteps;
        if (today == day)
            return step;
    }
    if (day != -1 && (step < 0 || step >= kSteps))
        ENG_LOGW("daily flower: stored step %d is not a step; the cycle starts again", step);
    store().setInt(kIndexKey, 0);
    return 0;
}

// hasShow lives in memory only, so the popup is offered once per run of the app, and again after a
// restart while today is unclaimed.
bool LayerDailyFlower::shouldShowPopup()
{
    return !hasShow && getDayOfYear() != store().getInt(kDayKey, -1) && LevelData::level() >= kMinLevel;
}

// With no claim stored the day reads as -1, which matches no day of the year.
bool LayerDailyFlower::isClaimedToday()
{
    return getDayOfYear() == store().getInt(kDayKey, -1);
}

void LayerDailyFlower::saveClaim()
{
    // The step must be stored before the day. Once the day reads as today, getTodayIndex returns
    // the stored step unchanged, so the other order would store yesterday's step again and the
    // cycle would not move on.
    store().setInt(kIndexKey, getTodayIndex());
    store().setInt(kDayKey, getDayOfYear());
}

int LayerDailyFlower::coinsOfStep(int step)
{
    // Below the last step the coins grow by 500 a step: step 0 pays 2000, step 1 pays 2500. The
    // last step pays a flat 5000, and a negative step counts as 0.
    return step >= kSteps - 1 ? 5000 : 2000 + 500 * std::max(step, 0);
}

int LayerDailyFlower::boostersOfStep(int step)
{
    // Steps 0 to 2 give no booster, 3 to 5 give one, and from 6 on two.
    return step >= 6 ? 2 : step >= 3 ? 1 : 0;
}

// The step only selects the coins here; saveClaim works out the step to store by itself. Callers
// therefore pass the value of getTodayIndex, so that the two agree. A null held is allowed and
// skips the holding.
void LayerDailyFlower::claimStep(int step, const std::vector<GameItem>& boosters, HeldCoins* held)
{
    // The day is paid in the batch that records its claim: the flights that follow only show it,
    // so a layer or an app that goes during them neither loses the rewards nor pays them twice.
    eng::KeyValueStore::Batch batch;
    saveClaim();
    const int coins = coinsOfStep(step);
    if (held)
        held->add(coins);
    CoinBalance::addCoins(coins);
    for (GameItem booster : boosters)
        GameItemStore::addCount(booster, 1);
    if (!batch.commit())
        ENG_LOGE("daily flower: the claim of step %d could not be written", step);
}

// --- the layer ----------------------------------------------------------------------------------

LayerDailyFlower* LayerDailyFlower::create()
{
    return eng::makeObject<LayerDailyFlower>();
}

bool LayerDailyFlower::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    setName(kName);
    const PopupParts parts = openEventPopup(this, getTableString(kLayout), kRootName, 0, 30, 200);
    root_ = parts.root;
    timeline_ = parts.timeline;
    background_ = tableChild<eng::Node>(root_, kBackground);
    eng::Node* panel = tableChild<eng::Node>(root_, kPanel);
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); };

    close_ = bindCloseButton(tableChild<eng::ui::Button>(panel, kClose), handler);
    showEventTitle(panel, LangText::getStringById(104));

    eng::Node* stretch = tableChild<eng::Node>(panel, kStretch);
    const eng::Size size = stretch->contentSize();
    // The strip follows the design width: at 1600 it grows by 320, and below 1280 it shrinks.
    stretch->setContentSize({size.width + float(UiTheme::screenSize - 1280), size.height});

    claim_ = tableChild<eng::ui::Button>(panel, kClaim);
    claim_->setTag(kClaimTag);
    claim_->setTouchCallback(handler);
    UiTheme::updateButton85Theme(claim_);
    LangText::setLangStringById(child<eng::ui::Text>(claim_, "Text"), 106);

    eng::Node* row = tableChild<eng::Node>(panel, kDayRow);
    // On narrow designs the row of days is shrunk and moved left to fit.
    if (UiTheme::screenSize < 1200)
    {
        row->setScale(0.85f);
        row->setPositionX(row->positionX() - 50);
    }
    // updateView addresses these parts by their position in this list, so the order here and the
    // indices there must change together.
    const int parts5[5] = {kToday, kClaimedA, kClaimedB, kNormalFace, kClaimableFace};
    for (int i = 0; i < kSteps; ++i)
    {
        eng::Node* slot = child<eng::Node>(row, getTableString(kSlotPrefix) + std::to_string(i + 1));
        LangText::setLangStringById(tableChild<eng::ui::Text>(slot, kSlotLabel), 108);
        for (int p = 0; p < 5; ++p)
            slots_[size_t(i)][size_t(p)] = tableChild<eng::Node>(slot, parts5[p]);
    }
    bubble_ = tableChild<eng::Node>(panel, kBubble);
    hint_ = tableChild<eng::ui::Text>(bubble_, kHint);
    holder_ = tableChild<eng::Node>(panel, kHolder);
    flower_ = eng::Skeleton::create("ear_rule/ear_brightly/daily_flower.skel",
                                    "ear_rule/ear_brightly/daily_flower.atlas", 1.0f);
    flower_->setPosition(0, 0);
    holder_->addChild(flower_);

    // Comes after all the lookups, since it uses the slots, both buttons, the hint and the flower.
    updateView();
    // Set only at the end, so a failed init does not count as shown.
    hasShow = true;
    return true;
}

void LayerDailyFlower::updateView()
{
    if (!root_)
        return;
    const int t = getTodayIndex();
    const bool claimed = isClaimedToday();
    for (int i = 0; i < kSteps; ++i)
    {
        auto& s = slots_[size_t(i)];
        // With t = 3, slots 0 to 2 are done in either case; slot 3 joins them once today is
        // claimed and changes from the claimable face to the normal one.
        const bool done = i < t || (i == t && claimed);
        s[0]->setVisible(i == t);
        s[1]->setVisible(done);
        s[2]->setVisible(done);
        s[3]->setVisible(i != t || claimed);
        s[4]->setVisible(i == t && !claimed);
    }
    // The close button and the claim button take turns: the popup offers no close button until
    // today's reward is claimed.
    close_->setVisible(claimed);
    claim_->setVisible(!claimed);
    // A claim moves the plant to the next idle picture, so the index runs from 0 to kSteps and
    // idleNames needs one entry more than there are steps.
    flower_->setAnimation(0, idleNames[size_t(t + (claimed ? 1 : 0))], true);
    LangText::setLangStringByIdWrapped(hint_, claimed ? 107 : 105, 3);
}

void LayerDailyFlower::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    if (widget->tag() == 0)
    {
        // Set before the closing starts, so further taps, and the close() at the end of a reward
        // flight still running, do nothing.
        closing_ = true;
        closeWithFrames(this, timeline_.get(), 483, 513, 0.5f);
        return;
    }
    // One claim a day: a tap while a claim runs, or once today is claimed, pays nothing.
    if (claiming_ || isClaimedToday())
        return;
    // Guards the seconds between the tap and the stored claim, when isClaimedToday is still false.
    claiming_ = true;
    playSound("twostoryOnto_htt_zoo");
    const int step = getTodayIndex();
    water(step);
}

void LayerDailyFlower::water(int step)
{
    claim_->setEnabled(false);
    claim_->runAction(eng::scaleTo(0.5f, 0.0f));
    bubble_->runAction(eng::seq(eng::delay(0.3f), eng::scaleTo(0.2f, 0.0f)));
    timeline_->play(120, 247, false);
    eng::Skeleton* rain =
        eng::Skeleton::create("ear_rule/ear_subset/rainning.skel", "ear_rule/ear_subset/rainning.atlas", 1.0f);
    rain->setPosition(0, 0);
    rain->setAnimation(0, "animation", true);
    // Added under a name because grow finds and removes it by that name.
    holder_->addChild(rain, 1, getTableString(kRain));
    playSound("twostoryOnto_sub_wait");
    // The rain falls for 2.2 seconds before grow pays. The idle loop then waits for the growing
    // animation's own length, as setting it earlier would cut that animation short.
    runAction(eng::seq(eng::delay(2.2f), eng::callFunc([this, step] { grow(step); }),
                       eng::delay(growTime[size_t(step)]),
                       eng::callFunc(
                           [this, step]
                           {
                               // The claim button stays off: today is claimed.
                               flower_->setAnimation(0, idleNames[size_t(step + 1)], true);
                           })));
}

void LayerDailyFlower::grow(int step)
{
    holder_->removeChildByName(getTableString(kRain));
    flower_->setAnimation(0, growNames[size_t(step)], false);
    boosters_.clear();
    // Each booster is drawn separately as item 3 or 4, so two boosters may be the same. The draw
    // comes before the payment so that the list paid is the one the flights show.
    for (int b = 0; b < boostersOfStep(step); ++b)
        boosters_.push_back(toGameItem(eng::random::next() % 2 + 3));
    // Nothing is paid or recorded before this point: if the app goes during the rain, today can
    // still be claimed.
    claimStep(step, boosters_, &held_);
    LangText::setLangStringByIdWrapped(hint_, 107, 3);
    bubble_->runAction(eng::seq(eng::delay(1.0f), eng::scaleTo(0.2f, 1.0f), eng::callFunc([this] { showRewards(); })));
}

void LayerDailyFlower::showRewards()
{
    // The claim is stored by now, so on that day this returns the step just paid, not the next
    // one.
    const int step = getTodayIndex();
    addChild(dimOver(background_, 170), 1);
    // This layer's own children are placed in screen coordinates, so the layout's centre of 640
    // needs the offset: a design width of 1600 gives 160 and puts a lone reward at 800.
    const float o = float(UiTheme::layoutOffsetX());
    const int boosters = int(boosters_.size());
    std::vector<float> places;
    if (boosters == 0)
        places = {o + 640};
    else if (boosters == 1)
        places = {o + 540, o + 740};
    else
        places = {o + 490, o + 640, o + 790};
    playSound("twostoryOnto_com_persistence");
    // Index 0 is the coins, and boosters follow from 1, hence the k - 1. Each booster starts 0.3
    // seconds after the one before, so the highest index finishes last and closes the popup.
    for (int k = 0; k <= boosters; ++k)
    {
        const GameItem item = k == 0 ? GameItem::Coins : boosters_[size_t(k - 1)];
        const int count = k == 0 ? coinsOfStep(step) : 1;
        eng::Node* node = GameItemStore::createRewardEffectNode(item, count, 0, true);
        if (!node)
            continue;
        node->setPosition(o + 390, 360);
        addChild(node, 1);
        flyReward(node, k, item, count, {places[size_t(k)], 360}, k == 0 ? 0.0f : 0.3f * float(k), k == boosters);
    }
}

void LayerDailyFlower::flyReward(eng::Node* node, int k, GameItem item, int count, eng::Vec2 place, float hold,
                                 bool last)
{
    std::vector<eng::Ptr<eng::Action>> steps;
    if (k == 2)
        playSound("twostoryOnto_com_persistence");
    if (hold > 0)
    {
        // Hidden first, so that a waiting reward is not seen at the common starting point.
        steps.push_back(eng::hide());
        steps.push_back(eng::delay(hold));
        steps.push_back(eng::show());
        steps.push_back(eng::callFunc([] { playSound("twostoryOnto_com_persistence"); }));
    }
    steps.push_back(eng::jumpTo(1.0f, place, 100, 1));
    steps.push_back(eng::delay(1.0f));
    steps.push_back(eng::callFunc(
        [this, k, item, count, place]
        {
            // The claim paid these already; the flights show them arriving.
            eng::Node* scene = parent() ? parent() : this;
            // The flight is added to the parent, so the place is taken from this layer's space to
            // world space and then into the parent's.
            const eng::Vec2 from = scene->toNode(toWorld(place));
            const eng::Vec2 to = scene->toNode(NodeCoins::endPos);
            if (k == 0)
            {
                // The slots change to claimed and the close button appears only now, as the coins
                // leave; the store has held the claim since grow.
                updateView();
                NodeCoins::showPaidEffect(scene, from, to, count, &held_);
            }
            else
            {
                GameItemStore::flyPaidItemEffect(item, scene, from, to, count, 0.6f, false);
                playSound("twostoryOnto_com_persistence");
            }
        }));
    steps.push_back(eng::delay(0.3f));
    steps.push_back(eng::scaleTo(0.5f, 0.0f));
    // After its hold a reward takes 1 + 1 + 0.3 + 0.5 = 2.8 seconds; with two boosters the last
    // one holds 0.6, so the popup closes after about 3.4.
    if (last)
        steps.push_back(eng::callFunc([this] { close(); }));
    node->runAction(eng::sequence(std::move(steps)));
}

void LayerDailyFlower::close()
{
    // The player may already have used the close button, which shows while the rewards are still
    // flying.
    if (closing_)
        return;
    closing_ = true;
    closeEventPopup(this, timeline_.get(), 483, 513, 25.0f / 60.0f);
}
