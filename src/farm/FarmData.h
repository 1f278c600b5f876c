#pragma once
// The farm's production side: level, experience, cash, the barn, eight factories with their
// production queues and output trays, the unlocked products and the three customer orders. All
// of it is one star-joined list of 248 ints under "farm_config"; the rest are constant tables.
//
// Every accessor that takes a product (0..23), a factory (0..7), a queue position (0..4), a tray
// position (0..5) or an order slot (0..2) checks it: a read outside the range gives the quiet
// default (150 s, cost 300, an empty icon, an empty order, 0), a write outside it is logged and
// ignored, so a bad stored value can never write into another field of the list.

#include <functional>
#include <vector>

/// The eight factories, 0..7.
enum class FarmFactoryType : int
{
};

/// The 24 products, 0..23; factory f makes products 3f, 3f + 1 and 3f + 2. None marks an empty
/// queue or tray position and "no product".
enum class FarmProductType : int
{
    None = -1,
};

/// Indexes into the farm's state list. The per-factory, per-product and per-slot fields are
/// bases that callers add to (`EFarmConfig::CustomerPicture + slot`); the typed accessors below
/// do that with range checks.
enum class EFarmConfig : int
{
    Level = 0,     // farm level from 0 (shown as level + 1)
    Exp = 1,       // experience gathered toward the next level
    Cash = 2,      // farm cash
    BarnLevel = 3, // barn level from 0
    // Factory f owns the 18 fields from 4 + 18 f: built flag, queue 0..4, start time, tray 0..5,
    // usable queue positions.
    FactoryBuilt = 4,
    FactoryQueue = 5,
    FactoryStartTime = 10,
    FactoryOutput = 11,
    FactoryQueueSlots = 17,
    BarnStock = 149,       // + product
    Order = 174,           // + 15 slot: an order record
    CustomerPicture = 220, // + slot
    ProductUnlocked = 223, // + product
};

constexpr EFarmConfig operator+(EFarmConfig base, int offset)
{
    return EFarmConfig(int(base) + offset);
}

class FarmData
{
public:
    static constexpr int kConfigCount = 248;
    static constexpr int kFactoryCount = 8;
    static constexpr int kProductCount = 24;
    static constexpr int kProductsPerFactory = 3;
    static constexpr int kFactoryStride = 18;
    static constexpr int kQueueSize = 5;
    static constexpr int kOutputSize = 6;
    static constexpr int kMinQueueSlots = 2;
    static constexpr int kOrderSlots = 3;
    /// Ints an order slot holds; a record uses at most 14 of them.
    static constexpr int kOrderRecordSize = 15;
    static constexpr int kMaxOrderKinds = 3;
    static constexpr int kMaxOrderRewards = 3;
    static constexpr int kCustomerPictureCount = 15;
    static constexpr int kStartCash = 100;
    /// Production time and cost of anything outside the product table.
    static constexpr int kDefaultProductSeconds = 150;
    static constexpr int kDefaultProductCost = 300;
    static constexpr int kExpItem = 67;
    static constexpr int kCoinsItem = 11;

    // --- constant tables -----------------------------------------------------------------------

    /// Per product: production minutes, farm cash to queue one.
    static constexpr int productProduceTimeAndCost[kProductCount][2] = {
        {10, 10},  {20, 20},   {30, 30}, {15, 15},  {30, 30},   {55, 60}, {20, 20},   {40, 40},
        {75, 90},  {25, 25},   {55, 60}, {90, 120}, {30, 30},   {75, 90}, {115, 180}, {40, 40},
        {80, 100}, {130, 240}, {50, 50}, {95, 120}, {150, 300}, {42, 25}, {60, 40},   {70, 75},
    };
    /// Per product: the one-product order record (1, p, 1, 2, 67, experience, 11, coins), the
    /// per-unit values of a generated order.
    static constexpr int orderDataSingle[kProductCount][8] = {
        {1, 0, 1, 2, 67, 8, 11, 1500},    {1, 1, 1, 2, 67, 16, 11, 3000},    {1, 2, 1, 2, 67, 60, 11, 3000},
        {1, 3, 1, 2, 67, 30, 11, 2300},   {1, 4, 1, 2, 67, 60, 11, 4500},    {1, 5, 1, 2, 67, 120, 11, 8460},
        {1, 6, 1, 2, 67, 40, 11, 3000},   {1, 7, 1, 2, 67, 80, 11, 5800},    {1, 8, 1, 2, 67, 180, 11, 11800},
        {1, 9, 1, 2, 67, 50, 11, 3750},   {1, 10, 1, 2, 67, 120, 11, 8460},  {1, 11, 1, 2, 67, 240, 11, 15000},
        {1, 12, 1, 2, 67, 60, 11, 3000},  {1, 13, 1, 2, 67, 180, 11, 11800}, {1, 14, 1, 2, 67, 360, 11, 12000},
        {1, 15, 1, 2, 67, 80, 11, 4000},  {1, 16, 1, 2, 67, 200, 11, 8500},  {1, 17, 1, 2, 67, 480, 11, 14500},
        {1, 18, 1, 2, 67, 100, 11, 7200}, {1, 19, 1, 2, 67, 240, 11, 14760}, {1, 20, 1, 2, 67, 600, 11, 26100},
        {1, 21, 1, 2, 67, 100, 11, 9200}, {1, 22, 1, 2, 67, 240, 11, 18760}, {1, 23, 1, 2, 67, 600, 11, 36100},
    };
    static constexpr const char* productIcons[kProductCount] = {
        "bright/plane/roll_combo.png",       "bright/plane/roll_firewall.png", "bright/plane/roll_parameter.png",
        "bright/plane/roll_table_level.png", "bright/plane/roll_teapot.png",   "bright/plane/roll_adadvertisement.png",
        "bright/plane/roll_stir.png",        "bright/plane/roll_safety.png",   "bright/plane/roll_melon.png",
        "bright/plane/roll_api.png",         "bright/plane/roll_atomic.png",   "bright/plane/roll_cli.png",
        "bright/plane/roll_get.png",         "bright/plane/roll_visitor.png",  "bright/plane/roll_slow.png",
        "bright/plane/roll_coffee.png",      "bright/plane/roll_cotton.png",   "bright/plane/roll_event.png",
        "bright/plane/roll_eighteenth.png",  "bright/plane/roll_club.png",     "bright/plane/roll_pizza.png",
        "bright/plane/roll_describe.png",    "bright/plane/roll_email.png",    "bright/plane/roll_app.png",
    };
    /// Per factory: the icon for the flag false, then for true.
    static constexpr const char* factoryIcons[kFactoryCount][2] = {
        {"bright/model/roll_evening.png", "bright/model/roll_right.png"},
        {"bright/model/roll_variable.png", "bright/model/roll_northern.png"},
        {"bright/model/roll_multi_tasking.png", "bright/model/roll_mutable.png"},
        {"bright/model/roll_borrow.png", "bright/model/roll_pleasure.png"},
        {"bright/model/roll_metre.png", "bright/model/roll_row.png"},
        {"bright/model/roll_coke.png", "bright/model/roll_interpreter.png"},
        {"bright/model/roll_item.png", "bright/model/roll_hall.png"},
        {"bright/model/roll_refactoring.png", "bright/model/roll_first.png"},
    };
    /// Per factory: farm cash to open queue positions 2, 3 and 4 (0 and 1 are always open).
    static constexpr int factoryExtendCosts[kFactoryCount][3] = {
        {50, 100, 200},    {120, 300, 600},   {200, 500, 1000},  {300, 800, 1500},
        {500, 1000, 2000}, {600, 1200, 2500}, {600, 1200, 2500}, {600, 1200, 2500},
    };
    static constexpr int kBarnRows = 21;
    /// Per barn level: capacity, farm cash to upgrade from that level.
    static constexpr int barnData[kBarnRows][2] = {
        {15, 200}, {20, 240}, {25, 280}, {30, 320},   {35, 360},   {40, 400},   {45, 450},
        {50, 500}, {55, 550}, {60, 600}, {65, 650},   {70, 700},   {75, 750},   {80, 800},
        {85, 850}, {90, 900}, {95, 950}, {100, 1000}, {105, 1050}, {110, 1100}, {115, 1150},
    };
    static constexpr int kExpRows = 20;
    /// Experience needed to leave level L.
    static constexpr int upgradeExps[kExpRows] = {20,  100,  300,  500,  540,  600,  640,  700,  720,  800,
                                                  840, 1080, 1400, 2000, 2500, 3000, 3500, 4000, 5000, 6000};
    static constexpr int kRewardRows = 17;
    /// Granted on leaving level L: coins, farm cash, the product unlocked (-1: none).
    static constexpr int upgradeRewards[kRewardRows][3] = {
        {1000, 10, 1},  {1100, 11, 2},  {1200, 12, 4},  {1300, 13, 5},  {1400, 14, 7},  {1500, 15, 8},
        {1600, 16, 10}, {1700, 17, 11}, {1800, 18, 13}, {1900, 19, 14}, {2000, 20, 16}, {2000, 21, 17},
        {2000, 22, 19}, {2000, 23, 20}, {2000, 24, 22}, {2000, 25, 23}, {2500, 25, -1},
    };
    static constexpr int kBoosterRows = 14;
    /// Boosters an order may carry: GameItem, count, price in coins.
    static constexpr int orderBoosterPrice[kBoosterRows][3] = {
        {1, 1, 6000},  {0, 1, 7500}, {6, 1, 7500}, {3, 1, 6000},  {45, 1, 4000},  {4, 1, 7500}, {5, 1, 7500},
        {8, 10, 7500}, {7, 8, 7500}, {9, 8, 7500}, {10, 8, 7500}, {13, 20, 7500}, {2, 5, 7500}, {46, 1, 15000},
    };
    /// The first product of each factory, unlocked at the first run.
    static constexpr int initUnlockProducts[kFactoryCount] = {0, 3, 6, 9, 12, 15, 18, 21};
    /// The orders of slots 0, 1 and 2 at the first run.
    static constexpr int orderData[kOrderSlots][8] = {
        {1, 0, 1, 2, 67, 8, 11, 1500},
        {1, 0, 2, 2, 67, 16, 11, 3000},
        {1, 1, 1, 2, 67, 16, 11, 3000},
    };
    static constexpr const char* customerPictures[kCustomerPictureCount] = {
        "bright/playground/grat_mouthtomouth.png", "bright/playground/grat_height.png",
        "bright/playground/grat_equal.png",        "bright/playground/grat_frenchman.png",
        "bright/playground/grat_unboxing.png",     "bright/playground/grat_qualified.png",
        "bright/playground/grat_hi.png",           "bright/playground/grat_shine.png",
        "bright/playground/grat_by.png",           "bright/playground/grat_success.png",
        "bright/playground/grat_range.png",        "bright/playground/grat_dump.png",
        "bright/playground/grat_american.png",     "bright/playground/grat_pronoun.png",
        "bright/playground/grat_experience.png",
    };

    // --- state and persistence -----------------------------------------------------------------

    /// Reads "farm_config" again: a list of one field reads as all zeros, a short one is padded.
    static void load();
    static void save();
    /// Forgets the loaded list, so the next access reads the store.
    static void unload();
    /// 0 (logged) outside 0..247.
    static int get(EFarmConfig slot);
    /// Saves only when the value differs.
    static void set(EFarmConfig slot, int value);
    /// Adds and saves.
    static void change(EFarmConfig slot, int delta);
    /// Every field to 0, saved.
    static void reset();
    /// The first-run state (first products unlocked, empty queues and trays, the three initial
    /// orders and customers, 100 cash), written at once; does nothing once product 0 is unlocked.
    static void setupInitialData();

    // --- level, experience and cash ------------------------------------------------------------

    static int level() { return get(EFarmConfig::Level); }
    static int exp() { return get(EFarmConfig::Exp); }
    static int cash() { return get(EFarmConfig::Cash); }
    /// Experience needed to leave a level: the table for 0..18, then (level - 21) x 500 + 5000.
    static int levelExp(int level);
    /// Farm cash += delta (no floor), saved; posts "farm_cash_change".
    static void addCash(int delta);
    /// Experience += delta. When it is then above (not equal to) the level's requirement, the
    /// rewards of the level being left are granted (grantLevelUpRewards), the surplus carries
    /// over and the level rises by one, all in one store batch with the experience; then the
    /// level-up handler shows it. At most one level per call. Posts "farm_exp_change" in every case.
    static void addExp(int delta);
    /// Coins, farm cash and the product unlock of leaving a level (levelUpRewards).
    static void grantLevelUpRewards(int level);
    /// What opens the level-up popup, which only shows the rewards addExp granted; it gets the
    /// level being left and runs after the level rose, inside the same store batch.
    using LevelUpHandler = std::function<void(int levelLeft)>;
    static void setLevelUpHandler(LevelUpHandler handler);
    /// Coins, farm cash, product (-1: none) granted on leaving a level; the last row from 17 on,
    /// empty for a negative level.
    static std::vector<int> levelUpRewards(int level);
    /// The experience size of a generated order: the current level's requirement / 3.
    static int orderExpTarget();

    // --- barn ----------------------------------------------------------------------------------

    static int barnCount(FarmProductType p);
    /// Adds without a bound and saves.
    static void changeBarnCount(FarmProductType p, int delta);
    /// The sum of the positive stocks.
    static int barnTotalCount();
    /// 15 + 5 b for barn levels 0..19, then (b - 20) x 5 + 100.
    static int barnCapacity(int barnLevel);
    /// Farm cash to upgrade from a barn level: 1000 at level 0, the table for 1..19, then 1150.
    static int barnUpgradeCost(int barnLevel);

    // --- products ------------------------------------------------------------------------------

    /// Production seconds.
    static int productTime(FarmProductType p);
    static int productCost(FarmProductType p);
    static bool isProductUnlocked(FarmProductType p);
    static void unlockProduct(FarmProductType p);
    /// Empty outside 0..23.
    static const char* productIcon(FarmProductType p);
    /// Product k (0..2) of a factory.
    static FarmProductType productOf(FarmFactoryType f, int k)
    {
        return FarmProductType(int(f) * kProductsPerFactory + k);
    }

    // --- factories -----------------------------------------------------------------------------

    static bool isFactoryBuilt(FarmFactoryType f);
    static void setFactoryBuilt(FarmFactoryType f);
    /// The product at queue position k, None when empty (a stored value outside 0..23 reads None).
    static FarmProductType queueProduct(FarmFactoryType f, int k);
    static void setQueueProduct(FarmFactoryType f, int k, FarmProductType p);
    /// The finished product at tray position k, None when empty.
    static FarmProductType outputProduct(FarmFactoryType f, int k);
    static void setOutputProduct(FarmFactoryType f, int k, FarmProductType p);
    /// Game time the head of the queue started; 0 while production stands still.
    static int productionStartTime(FarmFactoryType f);
    static void setProductionStartTime(FarmFactoryType f, int gameTime);
    /// Usable queue positions, 2..5; a stored value below 2 is saved as 2.
    static int queueSlotCount(FarmFactoryType f);
    static void setQueueSlotCount(FarmFactoryType f, int count);
    /// Farm cash to open queue position k; 0 for the free positions 0 and 1.
    static int queueSlotCost(FarmFactoryType f, int k);
    /// The first empty usable queue position, -1 when none.
    static int firstFreeQueueSlot(FarmFactoryType f);
    /// The first empty tray position, -1 when none.
    static int firstFreeOutputSlot(FarmFactoryType f);
    static int outputCount(FarmFactoryType f);
    static bool isOutputFull(FarmFactoryType f);
    static bool isOutputEmpty(FarmFactoryType f);
    /// The queue head holds a product and the tray has room.
    static bool canProduce(FarmFactoryType f);
    /// Moves the queued products to the front of the usable positions, in their order.
    static void compactQueue(FarmFactoryType f);
    /// Moves the finished products of every built factory from its queue into its tray, each
    /// product timed from the end of the one before it.
    static void updateProduction();
    /// The same for one factory (built or not), as the factory screen runs it.
    static void updateProduction(FarmFactoryType f);
    /// Empty outside 0..7.
    static const char* factoryIcon(FarmFactoryType f, bool flag);

    // --- orders --------------------------------------------------------------------------------

    /// An order record: the kind count n (0..3), n pairs (product, count), the reward count r
    /// (0..3), r pairs (GameItem, count); the first reward is (67, experience), the second
    /// (11, coins).
    static bool isValidOrderRecord(const std::vector<int>& record);
    /// The 15 ints of slot 0..2; empty for another slot or a damaged record (bad counts).
    static std::vector<int> getOrder(int slot);
    /// Writes a record (at most 15 ints) over the slot from its start; later ints keep their values.
    static void saveOrder(int slot, const std::vector<int>& record);
    /// A new order record; empty when no built factory has an unlocked product (the caller keeps
    /// the old order).
    static std::vector<int> generateOrder();
    /// A product of a built factory: mostly an unlocked one, about one in five the next locked
    /// one of its factory; None when no built factory has an unlocked product.
    static FarmProductType pickOrderProduct();
    /// 1 (65 %), 2 (28 %) or 3 (7 %) product kinds.
    static int drawOrderKindCount();
    /// Customer picture i (0..14); picture 0 for another i.
    static const char* customerPicture(int i);

private:
    static int factoryField(FarmFactoryType f, EFarmConfig field, int offset = 0);
};
