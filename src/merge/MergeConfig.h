#pragma once
// The merge board's store of small integers (a star-joined list of 125 slots under
// "merge_config"), the list of items waiting to be placed on the board ("merge_add_items") and
// the ruby market's eight offers, which live in slots 0..48.

#include "src/merge/MergeItemData.h"

#include <array>
#include <vector>

enum class EMergeConfig : int
{
    RubyMarketRefresh = 0, // game time of the market's next refresh; 0 = never
    RubyOffersFirst = 1,   // offer k at slots 1 + 6k .. 6 + 6k
    Rubies = 50,
    OrderPopupRefresh = 51,
    WaitingChests0 = 52,
    WaitingChests1 = 53,
    WaitingChests2 = 54,
    LastVisit = 56,
    IntroGuideStep = 57,
    VideoItemsToday = 58,
    VideoItemsDay = 59,
    VideoChestsToday = 60,
    VideoChestsDay = 61,
    VideoChestWaitFrom = 62,
    BuildV2Current = 63,
    BuildV2Collected = 64,
    PlaneCount = 65,
    BuildV2TimersFirst = 66, // 66 + 10 b + u
    PlaneViewHidden = 117,
    PlaneRewardsClaimed = 118,
    BossDrops = 119,
    BossVip = 120,
    BossFreeClaimed = 121,
    BossPaidClaimed = 122,
    WelcomeShown = 123,
    ResetCount = 124,
};

/// One ruby-market offer, six consecutive slots.
struct RubyMarketOffer
{
    int type = 0;
    int level = 0;
    int stock = 0;    // items left, never below 0
    int percent = 0;  // a whole percentage, multiple of 10
    int currency = 0; // 0 free, 1 coins, 2 rubies
    int price = 0;    // full price in that currency

    friend bool operator==(const RubyMarketOffer&, const RubyMarketOffer&) = default;
};

class MergeConfig
{
public:
    static constexpr int kConfigCount = 125;
    static constexpr int kRubyOffers = 8;
    static constexpr int kCollectionSets = 16;

    static int get(int slot);
    static int get(EMergeConfig slot) { return get(int(slot)); }
    /// Saves and notifies only when the value differs.
    static void set(int slot, int value);
    static void set(EMergeConfig slot, int value) { set(int(slot), value); }
    /// Adds (no floor) and saves.
    static void change(int slot, int delta);
    static void change(EMergeConfig slot, int delta) { change(int(slot), delta); }
    static void load();
    static void save();
    /// Forgets the loaded list, so the next access reads the store.
    static void unload();
    /// A new run: reads the store again, zeroes slots 0..123 and counts the reset in slot 124.
    /// Posts nothing.
    static void reset();
    /// The feature season: 0 (the first build mode, the seaside store, the orders board) for
    /// players; tests and host scripts switch the season-1 features on through `seasonForTests`.
    static int season();
    /// The season `season` answers; players always keep 0.
    static int seasonForTests;
    static int getCollectionSetCount();
    /// Whether the main scene may offer the merge welcome: not shown yet, "merge_guide" above 1,
    /// the event running and the card level above 31.
    static bool isMergeEntryOpen();

    static int getRubies();
    /// Rubies = max(0, rubies + n); posts "ruby_count_change".
    static void addRubies(int n);

    static std::vector<MergeItemData> getPlateAddItems();
    /// Appends one item to the waiting list and stores the list.
    static void addItemsToPlate(int type, int level);
    static void clearPlateAddItems();
    /// Takes the first waiting item equal to (type, level) out of the stored list; whether one was.
    static bool removePlateAddItem(int type, int level);

    /// Seconds to the market's next refresh, by the local clock's 6-hour blocks; a due or
    /// never-made refresh is made first.
    static int getRubyMarketSecondsLeft();
    /// Draws eight new offers and saves.
    static void refreshRubyMarket();
    /// The eight offers, drawn first when none ever were.
    static std::array<RubyMarketOffer, kRubyOffers> getRubyMarketOffers();
    /// Lowers by one the stock of the offer bought (by index 0..7) when it has stock left; saves.
    /// Whether it did.
    static bool markRubyOfferBought(int offer);
    /// For callers without an index: lowers the first offer of that item that has stock left.
    static bool markRubyOfferBought(int type, int level);
};
