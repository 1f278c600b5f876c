/*
 * Holds the level in play in static members and keeps two marks in the key-value store that carry
 * progress over the end of the app. loadLevel reads a file, loadFromBytes unscrambles, parses and
 * checks it, and assign replaces the members; a failed load clears them, so the getters never see
 * a mix of two levels. The won mark is set by markWonAndPaid, removed by advanceWonLevel and
 * looked at again at launch by settleWonLevel.
 */
#include "src/cardgame/LevelData.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "src/cardgame/LevelCipher.h"

#include <algorithm>
#include <random>

namespace
{

/// The lookup rule of the priced lists: entry n, the last entry for every larger n.
int stepped(const std::vector<int>& list, int n, int fallback)
{
    // Must come before the clamp: with an empty list its upper bound would be -1, below the lower
    // bound, which std::clamp does not allow.
    if (list.empty())
        return fallback;
    return list[static_cast<size_t>(std::clamp(n, 0, static_cast<int>(list.size()) - 1))];
}
} // namespace

bool LevelData::isWonAndPaid(int level)
{
    // An absent mark reads as 0, so without the test for 1 or more, level 0 would count as won and
    // paid.
    return level >= 1 && eng::KeyValueStore::shared().getInt(kWonPaidKey, 0) == level;
}

void LevelData::markWonAndPaid(int level)
{
    eng::KeyValueStore::shared().setInt(kWonPaidKey, level);
}

int LevelData::movedLevel()
{
    return eng::KeyValueStore::shared().getInt(kMovedKey, 0);
}

void LevelData::markMoved(int level)
{
    eng::KeyValueStore::shared().setInt(kMovedKey, level);
}

void LevelData::clearMoved()
{
    // Writes only when a mark is there, so calling it again costs no store write.
    if (movedLevel() != 0)
        eng::KeyValueStore::shared().setInt(kMovedKey, 0);
}

int LevelData::advanceWonLevel()
{
    const int next = level() + 1;
    // Both values go in one batch because a cleared mark beside the old level would let the same
    // win be paid twice. A failed commit is only logged, and the new number is returned all the
    // same.
    eng::KeyValueStore::Batch batch;
    setLevel(next);
    eng::KeyValueStore::shared().setInt(kWonPaidKey, 0);
    if (!batch.commit())
        ENG_LOGE("the advance to level %d could not be written", next);
    return next;
}

bool LevelData::settleWonLevel()
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    const int mark = store.getInt(kWonPaidKey, 0);
    if (mark == 0)
        return false;
    // With level 12 stored, a mark of 12 moves the level to 13; a mark of 11 is cleared and the
    // level stays 12.
    if (mark == level())
    {
        ENG_LOGI("level %d was won and paid before the app ended; the level advances", mark);
        advanceWonLevel();
        return true;
    }
    ENG_LOGW("%s names level %d while the level is %d; cleared", kWonPaidKey, mark, level());
    store.setInt(kWonPaidKey, 0);
    return false;
}

int LevelData::getDataType()
{
    return level() <= kLastLevelOfSet1 ? 1 : 0;
}

std::string LevelData::levelFileName(int level, int dataType)
{
    return std::string(dataType == 1 ? "equal/frenchman" : "persistence/waitingroom") + std::to_string(level) + ".data";
}

bool LevelData::loadLevel(int level)
{
    // The data set follows the stored current level, not the argument. With both at 500 the name
    // is equal/frenchman500.data, with both at 501 it is persistence/waitingroom501.data.
    const std::string name = levelFileName(level, getDataType());
    std::vector<uint8_t> bytes = eng::Resources::shared().readBytes(name);
    if (bytes.empty())
    {
        ENG_LOGE("level file %s: missing or empty", name.c_str());
        clear();
        return false;
    }
    // On failure loadFromBytes has already logged the cause and cleared the members.
    if (!loadFromBytes(std::move(bytes), name))
        return false;
    loadedLevel = level;
    return true;
}

bool LevelData::loadFromBytes(std::vector<uint8_t> bytes, std::string_view source)
{
    // The vector was taken by value, so unscrambling in place changes this function's own bytes.
    // text only views them and is valid no longer than they are.
    level_cipher::apply(bytes.data(), bytes.size());
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    LevelFile file;
    std::string error;
    if (!level_file::parse(text, file, error))
    {
        ENG_LOGE("level file %.*s: %s", static_cast<int>(source.size()), source.data(), error.c_str());
        clear();
        return false;
    }
    if (file.cards.empty())
    {
        ENG_LOGE("level file %.*s: desk: the main table has no cards", static_cast<int>(source.size()), source.data());
        clear();
        return false;
    }
    // Structure problems are logged and the level is still loaded; only a parse error or an empty
    // main table refuses it.
    for (const std::string& problem : level_file::checkStructure(file))
        ENG_LOGW("level file %.*s: %s", static_cast<int>(source.size()), source.data(), problem.c_str());
    assign(std::move(file));
    loadedLevel = -1; // loadLevel sets the number; bytes from elsewhere have none
    return true;
}

void LevelData::readCard(CardData& out, const CardData& parsed)
{
    out = parsed;
    if (out.t == CardData::kNoSuit)
    {
        // A suit drawn from the clock second: every such card read in one second gets the same,
        // and the game's own random sequence is left alone.
        std::minstd_rand second(static_cast<uint32_t>(eng::Clock::epochSeconds()));
        out.t = static_cast<int>(second() % 4);
    }
}

void LevelData::assign(LevelFile&& file)
{
    // Needed first because the cards below are appended. It also sets loadedLevel to 0, which
    // loadFromBytes then turns into -1 and loadLevel into the level's number.
    clear();
    for (const CardData& parsed : file.cards)
        readCard(cards.emplace_back(), parsed);
    for (const std::vector<CardData>& table : file.extraTablesCards)
    {
        std::vector<CardData>& into = extraTablesCards.emplace_back();
        for (const CardData& parsed : table)
            readCard(into.emplace_back(), parsed);
    }
    bottomNum = file.bottomNum;
    bottomCardRewardCoins = file.bottomCardRewardCoins;
    bottomCardRewardScores = std::move(file.bottomCardRewardScores);
    continuousRewardCoins = std::move(file.continuousRewardCoins);
    continuousRewardScores = std::move(file.continuousRewardScores);
    bottomCardCost = std::move(file.bottomCardCost);
    cancelCost = std::move(file.cancelCost);
    boosterCost = std::move(file.boosterCost);
    wildCost = file.wildCost;
    starScores = std::move(file.starScores);
    boosterType = std::move(file.boosterType);
    cardSendInterval = file.cardSendInterval;
    cardFlyInterval = file.cardFlyInterval;
    passRate = file.passRate;
    sendCardPosY = file.sendCardPosY;
    firstCardNum = file.firstCardNum;
}

void LevelData::clear()
{
    cards.clear();
    extraTablesCards.clear();
    bottomNum = 0;
    // This 10, like the -1 of firstCardNum below, repeats the initial value in the class
    // declaration, so the two places must change together.
    bottomCardRewardCoins = 10;
    bottomCardRewardScores.clear();
    continuousRewardCoins.clear();
    continuousRewardScores.clear();
    bottomCardCost.clear();
    cancelCost.clear();
    boosterCost.clear();
    wildCost = 0;
    starScores.clear();
    boosterType.clear();
    cardSendInterval = 0;
    cardFlyInterval = 0;
    passRate = 0;
    sendCardPosY = 0;
    firstCardNum = -1;
    loadedLevel = 0;
}

int LevelData::getDrawCardCost(int n)
{
    // With costs 50, 100, 200, n = 0 gives 50 and n = 7 gives 200; a level without the list gives
    // 1000.
    return stepped(bottomCardCost, n, 1000);
}

int LevelData::getUndoCost(int n)
{
    return stepped(cancelCost, n, 100);
}

int LevelData::getTableCount()
{
    return 1 + static_cast<int>(extraTablesCards.size());
}

int LevelData::getTableCardCount(int t)
{
    // Table 1 is extraTablesCards[0]. tableCard picks its table by the same rule, so a count from
    // here fits the indexes used there.
    if (t >= 1 && t <= static_cast<int>(extraTablesCards.size()))
        return static_cast<int>(extraTablesCards[static_cast<size_t>(t - 1)].size());
    return static_cast<int>(cards.size());
}

const CardData& LevelData::tableCard(int t, int i)
{
    // Static, so the returned reference stays valid after the call. A reference to a real card
    // lasts only until the next clear or load.
    static const CardData kEmpty;
    const std::vector<CardData>& table =
        t >= 1 && t <= static_cast<int>(extraTablesCards.size()) ? extraTablesCards[static_cast<size_t>(t - 1)] : cards;
    if (i < 0 || i >= static_cast<int>(table.size()))
    {
        ENG_LOGW("level data: card %d of table %d asked for, the table has %zu", i, t, table.size());
        return kEmpty;
    }
    return table[static_cast<size_t>(i)];
}
