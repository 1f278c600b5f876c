/*
 * Keeps the state of a monthly quest in the key-value store and shows it as a scrolling row of
 * tiers. The static half derives the reached tiers from a counter of won levels and holds the two
 * claimed lists, which are reloaded from the store before they are indexed. The screen half builds
 * its rows once in init(), and updateView() then sets what each row shows from that state. A claim
 * press runs through claim() to claimTier(), which marks and pays in one batch, and then refreshes
 * the view and posts the icon notification.
 */
#include "src/passes/LayerMonthlyQuest.h"

#include "src/cardgame/LevelData.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/passes/LayerMonthlyQuestRewards.h"

#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Skeleton.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

namespace
{
// Saved progress lives under these strings; after a rename the old values would no longer be found
// and would read as 0 or empty.
constexpr const char* kMonthKey = "monthly_index";
constexpr const char* kFinishedKey = "monthly_finished_level";
constexpr const char* kVipKey = "monthly_vip";
constexpr const char* kCollectedKey = "monthly_collected";
constexpr const char* kCollectedVipKey = "monthly_collected_vip";

// String-table entries of the quest screen.
constexpr int kLayout = 4043;
constexpr int kRowLayout = 4050;
constexpr int kProgressGroup = 4044;
constexpr int kMonthText = 4045;
constexpr int kDaysText = 4046;
constexpr int kInfo1 = 4034;
constexpr int kInfo2 = 4036;
constexpr int kInfo3 = 4037;
constexpr int kLevelsText = 4047;
constexpr int kProgressText = 4005;
constexpr int kProgressBar = 4006;
constexpr int kTierNow = 4048;
constexpr int kTierNext = 4049;
constexpr int kBuyButton = 4011;
constexpr int kFreeCell = 4023;
constexpr int kVipCell = 4024;
constexpr int kFreeClaimed = 4025;
constexpr int kVipClaimed = 4027;
constexpr int kVipClaim = 4051;
constexpr int kFreeClaim = 4052;
constexpr int kTierLabel = 4030;
constexpr int kReached = 4031;

constexpr const char* kLight = "light";

// The claim tags are ranges: with 30 tiers, VIP uses 10 to 39 and free 50 to 79. More than 40
// tiers would make the VIP range run into the free one.
enum Tag
{
    kTagClose = 0,
    kTagRewards = 2,
    kTagBuy = 3,
    kTagBuy2 = 4,
    kTagVipClaim = 10,  // + tier
    kTagFreeClaim = 50, // + tier
};

eng::KeyValueStore& store()
{
    return eng::KeyValueStore::shared();
}

// Parses flags joined by '*' into exactly kTiers entries: "1*0*1" gives claimed, unclaimed,
// claimed and 27 more unclaimed. An empty string gives 30 unclaimed tiers.
void readList(const char* key, std::vector<bool>& list)
{
    list.clear();
    const std::string joined = store().getString(key, "");
    if (!joined.empty())
    {
        std::string_view rest = joined;
        while (true)
        {
            const size_t star = rest.find('*');
            const std::string_view field = rest.substr(0, star);
            // A field that does not parse leaves value at 0, so damaged text counts as unclaimed;
            // only the number 1 means claimed.
            int value = 0;
            std::from_chars(field.data(), field.data() + field.size(), value);
            list.push_back(value == 1);
            // find() returns npos at the last field, where substr has already taken the whole
            // rest; leaving here also avoids npos + 1 wrapping to 0 and looping forever.
            if (star == std::string_view::npos)
                break;
            rest.remove_prefix(star + 1);
        }
    }
    if (list.size() > size_t(LayerMonthlyQuest::kTiers))
    {
        ENG_LOGW("monthly quest: \"%s\" holds %zu tiers; the first %d are kept", key, list.size(),
                 LayerMonthlyQuest::kTiers);
        list.resize(size_t(LayerMonthlyQuest::kTiers));
    }
    // A short list (or a single field) stands for unclaimed tiers after its end.
    list.resize(size_t(LayerMonthlyQuest::kTiers), false);
}

// The inverse of readList: 30 flags become 59 characters, with no star at either end.
std::string joinList(const std::vector<bool>& list)
{
    std::string joined;
    for (size_t i = 0; i < list.size(); ++i)
    {
        if (i > 0)
            joined += '*';
        joined += list[i] ? '1' : '0';
    }
    return joined;
}

bool validTier(int tier)
{
    return tier >= 0 && tier < LayerMonthlyQuest::kTiers;
}

} // namespace

// --- tables ---------------------------------------------------------------------------------------

const LayerMonthlyQuest::Table LayerMonthlyQuest::noramlRewards = {11, 5, 6, 4, 11, 3, 4, 5, 2, 11, 5, 6, 3, 4,  11,
                                                                   3,  4, 5, 6, 11, 5, 6, 3, 4, 11, 0, 1, 2, 12, 11};
// Runs parallel to noramlRewards, with the tier as index: tier 0 pays 1000 of item 11 and tier 29
// pays 5000 of it. The amounts above 1 all fall on item 11, so the two tables have to be edited
// together.
const LayerMonthlyQuest::Table LayerMonthlyQuest::normalCounts = {
    1000, 1, 1, 1, 1500, 1, 1, 1, 1, 2000, 1, 1, 1, 1, 2500, 1, 1, 1, 1, 3000, 1, 1, 1, 1, 4000, 1, 1, 1, 1, 5000};
const LayerMonthlyQuest::Table LayerMonthlyQuest::vipRewards = {30, 0, 1,  2,  11, 3, 4, 28, 29, 11, 5, 6, 27, 26, 11,
                                                                3,  4, 28, 29, 11, 5, 6, 27, 26, 11, 0, 1, 2,  4,  11};
// Runs parallel to vipRewards. Over the whole track, items 26 and 27 add up to 50 each and items
// 28 and 29 to 25 each; these are the items that reset() takes back.
const LayerMonthlyQuest::Table LayerMonthlyQuest::vipCounts = {5, 5, 5,  5,  20000, 5, 5, 10, 10, 20000,
                                                               5, 5, 15, 15, 20000, 5, 5, 15, 15, 20000,
                                                               5, 5, 35, 35, 20000, 5, 5, 5,  5,  20000};

// Shared by the model and every screen instance. Both lists are empty at start and after reset(),
// so call loadCollected() before indexing them.
std::vector<bool> LayerMonthlyQuest::collected;
std::vector<bool> LayerMonthlyQuest::collectedVip;

// --- model ----------------------------------------------------------------------------------------

bool LayerMonthlyQuest::isUnlocked()
{
    return LevelData::level() > 66;
}

// A getter that can write: 0 stands for no stored month, so the first call after a reset() fixes
// the current month as the quest's month.
int LayerMonthlyQuest::getMonthIndex()
{
    int month = store().getInt(kMonthKey, 0);
    if (month == 0)
    {
        month = currentMonth();
        store().setInt(kMonthKey, month);
    }
    return month;
}

void LayerMonthlyQuest::reset()
{
    // Groups the writes below, so that the cleared progress, the month and the item counters are
    // stored together.
    eng::KeyValueStore::Batch batch;
    store().setInt(kVipKey, 0);
    store().setString(kCollectedKey, "");
    store().setString(kCollectedVipKey, "");
    store().setInt(kFinishedKey, 0);
    store().setInt(kMonthKey, 0);
    // Walks the enum values from the first to the last bonus item, so the items in between must
    // stay contiguous. Adding the negated count brings each counter to exactly 0.
    for (int item = toInt(GameItem::BonusLevelCoinsPercent); item <= toInt(GameItem::BonusStarChestPercent); ++item)
        GameItemStore::addCount(toGameItem(item), -GameItemStore::getCount(toGameItem(item)));
    if (!batch.commit())
        ENG_LOGE("monthly quest: the new month could not be written");
    // Drops last month's marks from memory as well; the next loadCollected() refills both lists
    // with unclaimed tiers.
    collected.clear();
    collectedVip.clear();
}

void LayerMonthlyQuest::countMonthlyLevel()
{
    // The same limit as in isUnlocked(), written the other way round; the two have to change
    // together. Going through getFinishedLevels() also repairs a negative stored value: -5 reads
    // as 0 and is stored as 1.
    if (LevelData::level() >= 67)
        store().setInt(kFinishedKey, getFinishedLevels() + 1);
}

bool LayerMonthlyQuest::isVip()
{
    return store().getInt(kVipKey, 0) == 1;
}

void LayerMonthlyQuest::setVip()
{
    store().setInt(kVipKey, 1);
}

int LayerMonthlyQuest::getFinishedLevels()
{
    return std::max(store().getInt(kFinishedKey, 0), 0);
}

// Integer division drops the unfinished tier: 47 levels give 4 tiers. From 300 levels on the
// result stays at 30, which keeps it usable as a loop bound over the lists.
int LayerMonthlyQuest::getReachedTiers()
{
    return std::min(getFinishedLevels() / kLevelsPerTier, kTiers);
}

void LayerMonthlyQuest::loadCollected()
{
    readList(kCollectedKey, collected);
    readList(kCollectedVipKey, collectedVip);
}

void LayerMonthlyQuest::saveCollected()
{
    // Lists that were never loaded, or were cleared by reset(), would otherwise overwrite the
    // stored flags with short strings. Loading replaces both lists, so marks set before it would
    // be lost; claimTier() therefore loads before it marks.
    if (collected.size() < size_t(kTiers) || collectedVip.size() < size_t(kTiers))
        loadCollected();
    eng::KeyValueStore::Batch batch;
    store().setString(kCollectedKey, joinList(collected));
    store().setString(kCollectedVipKey, joinList(collectedVip));
    if (!batch.commit())
        ENG_LOGE("monthly quest: the claimed tiers could not be written");
}

// With 47 counted levels and two free tiers claimed, this gives 2 without VIP, and 6 with VIP and
// no VIP tier claimed. It reloads the shared lists on the way.
int LayerMonthlyQuest::monthlyQuestClaimableCount()
{
    loadCollected();
    const int r = getReachedTiers();
    const bool vip = isVip();
    int count = 0;
    for (int i = 0; i < r; ++i)
    {
        count += collected[size_t(i)] ? 0 : 1;
        if (vip)
            count += collectedVip[size_t(i)] ? 0 : 1;
    }
    return count;
}

// Checks the claim against freshly loaded lists, then marks, saves and pays inside one batch. A
// refusal and a failed write both return an empty Item, which claim() takes as nothing claimed.
Item LayerMonthlyQuest::claimTier(int tier, bool vip, const Payer& pay)
{
    loadCollected();
    std::vector<bool>& list = vip ? collectedVip : collected;
    // validTier() has to come first, since it guards the list index later in the same condition.
    // The VIP test keeps a paid reward locked even when its tier is reached.
    if (!validTier(tier) || tier >= getReachedTiers() || list[size_t(tier)] || (vip && !isVip()))
    {
        ENG_LOGW("monthly quest: tier %d (%s) cannot be claimed now", tier + 1, vip ? "VIP" : "free");
        return {};
    }
    const int item = vip ? vipRewards[size_t(tier)] : noramlRewards[size_t(tier)];
    const int count = vip ? vipCounts[size_t(tier)] : normalCounts[size_t(tier)];
    // The item and the claimed mark go in one write.
    eng::KeyValueStore::Batch batch;
    list[size_t(tier)] = true;
    // saveCollected() opens a batch of its own inside this one, so the single write depends on
    // that inner commit leaving the writing to the outer batch.
    saveCollected();
    // -1 stands for no reward: the tier is still marked as claimed, but nothing is paid.
    if (item != -1)
    {
        if (pay)
            pay({toGameItem(item), count});
        else
            GameItemStore::addCount(toGameItem(item), count);
    }
    if (!batch.commit())
    {
        ENG_LOGE("monthly quest: the claim of tier %d could not be written; nothing was paid", tier + 1);
        // Rereads the store so that the mark set above does not stay in memory after a failed
        // write.
        loadCollected();
        return {};
    }
    return item == -1 ? Item{} : Item{toGameItem(item), count};
}

// --- screen ---------------------------------------------------------------------------------------

LayerMonthlyQuest::LayerMonthlyQuest() : LayerPassScreen(kLayout, kRootName) {}

LayerMonthlyQuest* LayerMonthlyQuest::create()
{
    return eng::makeObject<LayerMonthlyQuest>();
}

// Builds the screen once from the current counters. Texts and rows are filled here, while whatever
// depends on claims or VIP is left to updateView().
bool LayerMonthlyQuest::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const int f = getFinishedLevels();
    openLayout();

    progressGroup_ = bindProgressOrDone(kProgressGroup, f >= kLevelsPerTier * kTiers);

    LangText::setLangString(child<eng::ui::Text>(root_, getTableString(kMonthText)),
                            std::to_string(currentMonth()) + " " + LangText::getStringById(147));
    // Counts the days after today: 20 on the 10th of a 30-day month, 0 on the last day.
    LangText::setLangString(child<eng::ui::Text>(root_, getTableString(kDaysText)),
                            std::to_string(daysInMonth() - currentDayOfMonth()) + " " + LangText::getStringById(125));
    LangText::setLangStringById(child<eng::ui::Text>(root_, getTableString(kInfo1)), 148);
    LangText::setLangStringById(child<eng::ui::Text>(root_, getTableString(kInfo2)), 126);
    LangText::setLangStringById(child<eng::ui::Text>(root_, getTableString(kInfo3)), 127);
    // With f = 47, 7 levels are done in the current tier, the text says 3 are left, and the two
    // tier numbers read 4 and 5.
    const int inTier = f % kLevelsPerTier;
    LangText::setLangString(child<eng::ui::Text>(progressGroup_, getTableString(kLevelsText)),
                            LangText::getStringById(145) + " " + std::to_string(kLevelsPerTier - inTier) + " " +
                                LangText::getStringById(146));
    auto* progressText = child<eng::ui::Text>(progressGroup_, getTableString(kProgressText));
    auto* progressBar = child<eng::ui::ProgressBar>(progressGroup_, getTableString(kProgressBar));
    showTierProgress(progressText, progressBar, inTier);
    if (auto* now = child<eng::ui::Text>(progressGroup_, getTableString(kTierNow)))
        now->setText(std::to_string(f / kLevelsPerTier));
    if (auto* next = child<eng::ui::Text>(progressGroup_, getTableString(kTierNext)))
        next->setText(std::to_string(f / kLevelsPerTier + 1));

    wireCloseButton();
    buy_ = wireButton(root_, kBuyButton, kTagBuy);
    if (buy_)
        LangText::setLangString(buy_->title(), LangText::getStringById(143) + " " + kPriceText);
    bindHintAndList();

    // Without a list no row is built; the TierRow pointers then stay null, which updateView()
    // checks for.
    for (int i = 0; i < kTiers && list_; ++i)
    {
        TierRow& row = tiers_[size_t(i)];
        eng::ui::LayoutRoot* layout = eng::ui::LayoutLoader::load(getTableString(kRowLayout));
        // Rows stand 137 apart, from x = 78 for tier 0 to 4051 for tier 29. The scroll offset at
        // the end of init() relies on the same step.
        layout->setPosition(float(78 + 137 * i), 175);
        list_->addItem(layout, 0, "tier_" + std::to_string(i));
        row.row = layout;
        auto* freeCell = child<eng::ui::Widget>(layout, getTableString(kFreeCell));
        auto* vipCell = child<eng::ui::Widget>(layout, getTableString(kVipCell));
        row.freeCell = freeCell;
        row.vipCell = vipCell;
        // Cells let touches through, so a drag that begins on a cell can still reach the scrolling
        // list.
        for (eng::ui::Widget* cell : {freeCell, vipCell})
            if (cell)
                cell->setSwallowTouches(false);
        // The tier index is carried in the tag, and onButtonTouched() subtracts the base to get it
        // back.
        row.vipClaim = wireButton(layout, kVipClaim, kTagVipClaim + i);
        row.freeClaim = wireButton(layout, kFreeClaim, kTagFreeClaim + i);
        if (row.vipClaim)
        {
            row.vipClaim->setLocalZ(1);
            UiTheme::updateButton69Theme(row.vipClaim);
            LangText::setLangStringById(row.vipClaim->title(), 133);
        }
        if (row.freeClaim)
        {
            UiTheme::updateButton69Theme(row.freeClaim);
            LangText::setLangStringById(row.freeClaim->title(), 144);
        }
        // Puts the reward icon into a cell, or hides the whole cell when the item is -1. The
        // label's 1.5 partly undoes the icon's 0.55, for 0.825 in total.
        const auto fill = [](eng::Node* cell, int item, int count)
        {
            if (!cell)
                return;
            if (item == -1)
            {
                cell->setVisible(false);
                return;
            }
            if (eng::Node* icon = GameItemStore::getNode(toGameItem(item), count, 5, true))
            {
                icon->setPosition(52.5f, 69);
                icon->setScale(0.55f);
                if (eng::Node* text = icon->childByName("Text"))
                    text->setScale(1.5f);
                cell->addChild(icon);
            }
        };
        fill(vipCell, vipRewards[size_t(i)], vipCounts[size_t(i)]);
        fill(freeCell, noramlRewards[size_t(i)], normalCounts[size_t(i)]);
        row.freeClaimed = child<eng::Node>(freeCell, getTableString(kFreeClaimed));
        row.vipClaimed = child<eng::Node>(vipCell, getTableString(kVipClaimed));
        // Lifts the claimed marks above the light that updateView() adds to the VIP cell at z 0.
        for (eng::Node* mark : {row.freeClaimed, row.vipClaimed})
            if (mark)
                mark->setLocalZ(1);
        row.reached = child<eng::Node>(layout, getTableString(kReached));
        if (auto* label = child<eng::ui::Text>(layout, getTableString(kTierLabel)))
            label->setText(std::to_string(i + 1));
    }

    // The guide instance is looked up when the timer fires, not now, because it may have changed
    // by then; a screen already closing shows no guide.
    scheduleOnce(
        [this](float)
        {
            if (TutorialGuideLayer* guide = TutorialGuideLayer::instance; guide && !closing_)
                guide->tryShowMonthlyQuestGuide1(progressGroup_);
        },
        1.0f / 3.0f, "monthly_quest_guide");

    // Brings the tier in progress to x = 425 in the view: with f = 60 the offset is -475 and row 6
    // stands at 900. From 28 tiers on the limit of -3392 takes over. Below 60 levels the list
    // stays at its start.
    if (f > 59 && list_)
        list_->setInnerPosition({float(std::max(347 - 137 * (f / kLevelsPerTier), -3392)), -2.0f});
    // Comes last, because it works on buy_ and the rows bound above.
    updateView();
    return true;
}

// Can be called again at any time after init(), since it derives every visible state from the
// store and keeps none of its own.
void LayerMonthlyQuest::updateView()
{
    loadCollected();
    const int r = getReachedTiers();
    const bool vip = isVip();
    if (buy_)
        buy_->setVisible(!vip);
    for (int i = 0; i < kTiers; ++i)
    {
        const TierRow& row = tiers_[size_t(i)];
        const bool reached = i < r;
        const bool freeClaimed = collected[size_t(i)];
        const bool vipClaimed = collectedVip[size_t(i)];
        if (row.freeClaimed)
            row.freeClaimed->setVisible(freeClaimed);
        if (row.row)
            row.row->setColor(reached ? eng::Color3B{255, 255, 255} : eng::Color3B{200, 200, 200});
        if (row.freeClaim)
            row.freeClaim->setVisible(reached && !freeClaimed);
        if (row.vipClaim)
        {
            // Without VIP the button shows on every reached tier, whatever the claimed list says,
            // and leads to the rewards overview. With VIP it becomes a claim button, takes the
            // free button's text and goes away once the tier is claimed.
            row.vipClaim->setVisible(reached && (!vip || !vipClaimed));
            LangText::setLangStringById(row.vipClaim->title(), vip ? 144 : 133);
        }
        if (eng::Node* cell = row.vipCell)
        {
            eng::Node* light = cell->childByName(kLight);
            // The light does not depend on VIP, so reached paid rewards also glow for players who
            // have not bought it. Looking it up by name first keeps repeated updates from stacking
            // several lights in one cell.
            if (reached && !vipClaimed)
            {
                if (!light)
                {
                    eng::Skeleton* edge =
                        eng::Skeleton::create("ear_rule/ear_part/edging_light_yellow/edging_light_yellow.skel",
                                              "ear_rule/ear_part/edging_light_yellow/edging_light_yellow.atlas");
                    edge->setAnimation(0, "animation", true);
                    edge->setScale(1.105f);
                    cell->addChild(edge, 0, kLight);
                }
            }
            else if (light)
                light->removeFromParent();
        }
        if (row.vipClaimed)
            row.vipClaimed->setVisible(reached && vipClaimed && vip);
        if (row.reached)
            row.reached->setVisible(reached);
    }
}

// Tags are matched first singly and then by range. VIP is read again at the press, so the choice
// between claiming and opening the overview follows the store and not the button's current text.
void LayerMonthlyQuest::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    const int tag = widget->tag();
    if (tag == kTagClose)
        close();
    else if (tag == kTagRewards)
        openRewards();
    else if (tag == kTagBuy || tag == kTagBuy2)
        sendJavaMessage(kProductCode);
    else if (tag >= kTagVipClaim && tag < kTagVipClaim + kTiers)
    {
        if (isVip())
            claim(tag - kTagVipClaim, true);
        else
            openRewards();
    }
    else if (tag >= kTagFreeClaim && tag < kTagFreeClaim + kTiers)
        claim(tag - kTagFreeClaim, false);
}

void LayerMonthlyQuest::close()
{
    // The notification goes out on every close, even when nothing was claimed, so the icon's
    // listeners can refresh.
    playClose();
    eng::Notifications::instance().post(kIconNotification);
}

void LayerMonthlyQuest::openRewards()
{
    playSound("twostoryOnto_htt_zoo");
    // The overview is added to this screen's parent as a sibling at z 2, so without a parent there
    // is nowhere to show it. The name check keeps a second press from opening another copy.
    eng::Node* host = parent();
    if (!host)
        return;
    const std::string name = getTableString(kRewardsNodeNameEntry);
    if (host->childByName(name))
        return;
    if (LayerMonthlyQuestRewards* rewards = LayerMonthlyQuestRewards::create())
        host->addChild(rewards, 2, name);
}

// Passes the reward popup as the payer, so the popup's payment happens inside claimTier()'s batch.
// The view is refreshed even after a refusal, which brings outdated buttons back in line with the
// store; the notification is posted only when an item was really claimed.
void LayerMonthlyQuest::claim(int tier, bool vip)
{
    eng::Node* host = parent();
    const Item claimed =
        claimTier(tier, vip, [host, vip](const Item& item) { payInRewardPopup(host, {item}, vip ? 0 : 3); });
    updateView();
    if (claimed.item != GameItem::None)
        eng::Notifications::instance().post(kIconNotification);
}
