#pragma once
// Everything the game grants, counts or shows as a reward, and the one table that says, for
// each item, where an add goes, what a new player owns, which icon layout shows it and how its
// count is written.

#include <array>
#include <cstdint>
#include <string_view>

enum class GameItem : int32_t
{
    None = -1, // an empty reward slot
    WildCard = 0,
    AddFiveCards = 1,
    Undo = 2,
    StartBooster1 = 3,
    StartBooster2 = 4,
    StartBooster3 = 5,
    StartBooster4 = 6,
    UnlimitedStartBooster1 = 7,
    UnlimitedStartBooster2 = 8,
    UnlimitedStartBooster3 = 9,
    UnlimitedStartBooster4 = 10,
    Coins = 11,
    LivesRefill = 12,
    UnlimitedLives = 13,
    MonopolyDice = 14,
    LevelCoinBonusTime = 15,
    CountedItem16 = 16,
    CountedItem17 = 17,
    DreamDashDice = 18,
    DreamDashGoldStars = 19,
    JackpotFreeDrops = 20,
    CoinBag = 21,
    CountedItem22 = 22,
    CountedItem23 = 23,
    CountedItem24 = 24,
    CountedItem25 = 25,
    BonusLevelCoinsPercent = 26,
    BonusLivesRefillPercent = 27,
    BonusLevelChestPercent = 28,
    BonusStarChestPercent = 29,
    BonusAllPercent = 30,
    JigsawPiece = 31,
    AsiaJourneyDice = 32,
    AsiaJourneyPoints = 33,
    AsiaJourneyBalloon = 34,
    MergeType23Level4 = 35,
    MergeType24Level4 = 36,
    MergeType25Level4 = 37,
    MergeType26Level1 = 38,
    MergeType26Level2 = 39,
    MergeType26Level3 = 40,
    MergeType26Level4 = 41,
    MergeType28Level1 = 42,
    MergeType28Level2 = 43,
    MergeType28Level3 = 44,
    MergeChest0 = 45,
    MergeChest1 = 46,
    MergeChest2 = 47,
    MergeRubies = 48,
    MergeType27Level1 = 49,
    MergeType27Level2 = 50,
    MergeType27Level3 = 51,
    PandaHomeTicket = 52,
    EggSmashTicket = 53,
    EggSmashBox1 = 54,
    EggSmashBox2 = 55,
    PandaMazeTicket = 56,
    PandaMazeThriller = 57,
    PandaMazePumpkinEnergy = 58,
    CountedItem59 = 59,
    PandaMazeHarvest = 60,
    JollySantaTicket = 61,
    DecorateHomeTicket = 62,
    PandaBingoTicket = 63,
    OpenBoxTicket = 64,
    OpenBoxProgress = 65,
    CountedItem66 = 66,
    FarmExp = 67,
    FarmCash = 68,
};

inline constexpr int kGameItemCount = 69;

constexpr int toInt(GameItem item)
{
    return static_cast<int>(item);
}
/// The item of a value read from a table, a file or the store; GameItem::None outside 0..68.
constexpr GameItem toGameItem(int value)
{
    return value >= 0 && value < kGameItemCount ? static_cast<GameItem>(value) : GameItem::None;
}
constexpr bool isValidItem(GameItem item)
{
    return toInt(item) >= 0 && toInt(item) < kGameItemCount;
}

/// A reward: an item and its count.
struct Item
{
    GameItem item = GameItem::None;
    int count = 0;
};

/// Where `GameItemStore::addCount` sends an add.
enum class ItemRoute
{
    Counter,             // this store's "booster_count" counter
    UnlimitedTime,       // n minutes on the item's own end time
    Coins,               // NodeCoins::addCoins
    UnlimitedLives,      // LivesManager::addUnlimitedLives, n minutes
    MonopolyDice,        // LayerMonopolyEvent::addDice
    DreamDashDice,       // DreamDashLayer::addDice
    JackpotFreeDrops,    // SceneJackpot::addFreeDrops
    AllBonusPercents,    // n to each of the four monthly perks
    AsiaJourneyDice,     // LayerAsiaJourneyEvent::addDice
    MergeBoardItem,      // n items onto the merge board's waiting list
    MergeChest,          // ItemMergeChest::addChests, kind by item
    MergeRubies,         // MergeConfig::addRubies
    PandaHomeTickets,    // LayerPandaHome::addTickets
    EggSmashTickets,     // LayerEggSmash::addTickets
    PandaMazeTickets,    // PandaMazeLayer::addTickets
    PandaMazeLives,      // PandaMazeLayer::addLives
    PandaMazePumpkin,    // PandaMazeLayer::addPumpkinEnergy
    PandaMazeHarvest,    // PandaMazeLayer::addHarvestCount
    JollySantaTickets,   // LayerJollySantaEvent::addTickets
    DecorateHomeTickets, // LayerDecorateHomeEvent::addTickets
    PandaBingoTickets,   // LayerPandaBingoEvent::addTickets
    OpenBoxTickets,      // LayerOpenBoxEvent::addTickets
    FarmExp,             // FarmData::addExp
    FarmCash,            // FarmData::addCash
    Dropped,             // kept by its feature; an add through the store does nothing
};

/// How an icon writes the count.
enum class ItemLabel
{
    Times,     // "X" and n
    Minutes,   // n and "min"
    Thousands, // n with "," every three digits
    GoldStars, // "+%d,%dk" of n / 1000 and (n % 1000) / 100
    PlusK,     // "+", n / 1000 and "K", on the plain label only
    Percent,   // n and "%"
    Hidden,    // both labels hidden
    NoIcon,    // the item has no icon
};

struct GameItemInfo
{
    GameItem item;
    std::string_view name;
    ItemRoute route;
    int startCount; // the count of a counter never stored: a new player's stock
    int iconEntry;  // string-table entry naming the icon layout; -1 for no icon
    ItemLabel label;
};

namespace game_item_table
{
using R = ItemRoute;
using L = ItemLabel;
using G = GameItem;
inline constexpr std::array<GameItemInfo, kGameItemCount> kItems{{
    // item, name, add route, start count, icon entry, count label
    {G::WildCard, "WildCard", R::Counter, 2, 603, L::Times},
    {G::AddFiveCards, "AddFiveCards", R::Counter, 2, 604, L::Times},
    {G::Undo, "Undo", R::Counter, 3, 605, L::Times},
    {G::StartBooster1, "StartBooster1", R::Counter, 3, 606, L::Times},
    {G::StartBooster2, "StartBooster2", R::Counter, 3, 607, L::Times},
    {G::StartBooster3, "StartBooster3", R::Counter, 3, 608, L::Times},
    {G::StartBooster4, "StartBooster4", R::Counter, 3, 609, L::Times},
    {G::UnlimitedStartBooster1, "UnlimitedStartBooster1", R::UnlimitedTime, 3, 610, L::Minutes},
    {G::UnlimitedStartBooster2, "UnlimitedStartBooster2", R::UnlimitedTime, 3, 611, L::Minutes},
    {G::UnlimitedStartBooster3, "UnlimitedStartBooster3", R::UnlimitedTime, 3, 612, L::Minutes},
    {G::UnlimitedStartBooster4, "UnlimitedStartBooster4", R::UnlimitedTime, 3, 613, L::Minutes},
    {G::Coins, "Coins", R::Coins, 3, 614, L::Thousands},
    {G::LivesRefill, "LivesRefill", R::Counter, 3, 615, L::Times},
    {G::UnlimitedLives, "UnlimitedLives", R::UnlimitedLives, 3, 616, L::Minutes},
    {G::MonopolyDice, "MonopolyDice", R::MonopolyDice, 3, 617, L::Times},
    {G::LevelCoinBonusTime, "LevelCoinBonusTime", R::UnlimitedTime, 3, 618, L::Minutes},
    {G::CountedItem16, "CountedItem16", R::Counter, 3, 619, L::Times},
    {G::CountedItem17, "CountedItem17", R::Counter, 3, 620, L::Times},
    {G::DreamDashDice, "DreamDashDice", R::DreamDashDice, 3, 621, L::Times},
    {G::DreamDashGoldStars, "DreamDashGoldStars", R::Dropped, 3, 623, L::GoldStars},
    {G::JackpotFreeDrops, "JackpotFreeDrops", R::JackpotFreeDrops, 3, 622, L::Times},
    {G::CoinBag, "CoinBag", R::Counter, 3, 624, L::Times},
    {G::CountedItem22, "CountedItem22", R::Counter, 3, 625, L::Thousands},
    {G::CountedItem23, "CountedItem23", R::Counter, 3, 625, L::Thousands},
    {G::CountedItem24, "CountedItem24", R::Counter, 3, 628, L::Hidden},
    {G::CountedItem25, "CountedItem25", R::Counter, 3, 629, L::Times},
    {G::BonusLevelCoinsPercent, "BonusLevelCoinsPercent", R::Counter, 0, 634, L::Percent},
    {G::BonusLivesRefillPercent, "BonusLivesRefillPercent", R::Counter, 0, 635, L::Percent},
    {G::BonusLevelChestPercent, "BonusLevelChestPercent", R::Counter, 0, 636, L::Percent},
    {G::BonusStarChestPercent, "BonusStarChestPercent", R::Counter, 0, 637, L::Percent},
    {G::BonusAllPercent, "BonusAllPercent", R::AllBonusPercents, 0, 638, L::Percent},
    {G::JigsawPiece, "JigsawPiece", R::Counter, 3, 639, L::Times},
    {G::AsiaJourneyDice, "AsiaJourneyDice", R::AsiaJourneyDice, 3, 640, L::Times},
    {G::AsiaJourneyPoints, "AsiaJourneyPoints", R::Counter, 3, 642, L::PlusK},
    {G::AsiaJourneyBalloon, "AsiaJourneyBalloon", R::Counter, 3, 643, L::Hidden},
    {G::MergeType23Level4, "MergeType23Level4", R::Counter, 3, 630, L::Times},
    {G::MergeType24Level4, "MergeType24Level4", R::Counter, 3, 631, L::Times},
    {G::MergeType25Level4, "MergeType25Level4", R::Counter, 3, 632, L::Times},
    {G::MergeType26Level1, "MergeType26Level1", R::MergeBoardItem, 3, 644, L::Times},
    {G::MergeType26Level2, "MergeType26Level2", R::MergeBoardItem, 3, 645, L::Times},
    {G::MergeType26Level3, "MergeType26Level3", R::MergeBoardItem, 3, 646, L::Times},
    {G::MergeType26Level4, "MergeType26Level4", R::MergeBoardItem, 3, 647, L::Times},
    {G::MergeType28Level1, "MergeType28Level1", R::MergeBoardItem, 3, 648, L::Times},
    {G::MergeType28Level2, "MergeType28Level2", R::MergeBoardItem, 3, 649, L::Times},
    {G::MergeType28Level3, "MergeType28Level3", R::MergeBoardItem, 3, 650, L::Times},
    {G::MergeChest0, "MergeChest0", R::MergeChest, 3, 633, L::Times},
    {G::MergeChest1, "MergeChest1", R::MergeChest, 3, 651, L::Times},
    {G::MergeChest2, "MergeChest2", R::MergeChest, 3, 652, L::Times},
    {G::MergeRubies, "MergeRubies", R::MergeRubies, 3, 653, L::Times},
    {G::MergeType27Level1, "MergeType27Level1", R::MergeBoardItem, 3, 654, L::Times},
    {G::MergeType27Level2, "MergeType27Level2", R::MergeBoardItem, 3, -1, L::NoIcon},
    {G::MergeType27Level3, "MergeType27Level3", R::MergeBoardItem, 3, -1, L::NoIcon},
    {G::PandaHomeTicket, "PandaHomeTicket", R::PandaHomeTickets, 3, 655, L::Times},
    {G::EggSmashTicket, "EggSmashTicket", R::EggSmashTickets, 3, 656, L::Times},
    {G::EggSmashBox1, "EggSmashBox1", R::Counter, 3, 657, L::Times},
    {G::EggSmashBox2, "EggSmashBox2", R::Counter, 3, 658, L::Times},
    {G::PandaMazeTicket, "PandaMazeTicket", R::PandaMazeTickets, 3, 659, L::Times},
    {G::PandaMazeThriller, "PandaMazeThriller", R::PandaMazeLives, 3, 660, L::Times},
    {G::PandaMazePumpkinEnergy, "PandaMazePumpkinEnergy", R::PandaMazePumpkin, 3, 661, L::Times},
    {G::CountedItem59, "CountedItem59", R::Counter, 3, 662, L::Times},
    {G::PandaMazeHarvest, "PandaMazeHarvest", R::PandaMazeHarvest, 3, 663, L::Times},
    {G::JollySantaTicket, "JollySantaTicket", R::JollySantaTickets, 3, 664, L::Times},
    {G::DecorateHomeTicket, "DecorateHomeTicket", R::DecorateHomeTickets, 3, 665, L::Times},
    {G::PandaBingoTicket, "PandaBingoTicket", R::PandaBingoTickets, 3, 666, L::Times},
    {G::OpenBoxTicket, "OpenBoxTicket", R::OpenBoxTickets, 3, 667, L::Times},
    {G::OpenBoxProgress, "OpenBoxProgress", R::Dropped, 3, 668, L::Times},
    {G::CountedItem66, "CountedItem66", R::Dropped, 3, -1, L::NoIcon},
    {G::FarmExp, "FarmExp", R::FarmExp, 3, 669, L::Times},
    {G::FarmCash, "FarmCash", R::FarmCash, 3, -1, L::NoIcon},
}};
} // namespace game_item_table

/// The table row of an item; null for GameItem::None and any value outside 0..68.
constexpr const GameItemInfo* gameItemInfo(GameItem item)
{
    return isValidItem(item) ? &game_item_table::kItems[size_t(toInt(item))] : nullptr;
}
