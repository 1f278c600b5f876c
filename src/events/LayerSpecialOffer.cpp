/*
 * Pays out and displays four fixed packs whose contents sit in two parallel tables, one of item
 * ids and one of counts. grantPack and the completion popup both read the tables through
 * entryCount and entry, so what is paid and what is shown come from the same place. initContent
 * prepares the sale screen, giving the four buy buttons the tags 1 to 4.
 */
#include "src/events/LayerSpecialOffer.h"

#include "src/core/CoinBalance.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
// A name prefix: the pack's tag, 1 to 3, is appended to find its node.
constexpr int kPackPrefix = 6178;
constexpr int kLargePack = 6179;
constexpr int kLargeText = 6180;
constexpr int kLargeSecondText = 6181;
constexpr int kLabel = 6177;
constexpr int kBuy = 136;
} // namespace

int LayerSpecialOffer::entryCount(int pack)
{
    // Pack 3 gives 7, packs 0 to 2 give 4, and anything else, such as -1 or 4, gives 0, so loops
    // over a bad pack do nothing.
    return pack == 3 ? 7 : pack >= 0 && pack < 3 ? 4 : 0;
}

Item LayerSpecialOffer::entry(int pack, int m)
{
    // This test also covers a bad pack, whose entry count is 0, so the tables are never indexed
    // out of range.
    if (m < 0 || m >= entryCount(pack))
        return {};
    return {toGameItem(rewards[size_t(pack)][size_t(m)]), rewardsCount[size_t(pack)][size_t(m)]};
}

void LayerSpecialOffer::grantPack(int pack)
{
    const int k = entryCount(pack);
    if (k == 0)
    {
        ENG_LOGW("special offer: pack %d does not exist; nothing is granted", pack);
        return;
    }
    // Stops one short of the end, because the last entry is coins and goes to CoinBalance instead
    // of the item store. Pack 0 adds 5 of item 2, 4 of item 5 and 4 of item 1, then 60000 coins.
    for (int m = 0; m < k - 1; ++m)
    {
        const Item item = entry(pack, m);
        GameItemStore::addCount(item.item, item.count);
    }
    CoinBalance::addCoins(entry(pack, k - 1).count);
}

void LayerSpecialOffer::initContent(eng::Node* panel)
{
    using eng::ui::child;
    for (int tag = 1; tag <= 3; ++tag)
    {
        eng::Node* pack = child<eng::Node>(panel, getTableString(kPackPrefix) + std::to_string(tag));
        // Tags count from 1 and buy_ from 0, so tag 3 lands in buy_[2] and the large pack below
        // takes buy_[3].
        buy_[size_t(tag - 1)] = bindButton(pack, getTableString(kBuy), tag);
        LangText::setLangString(child<eng::ui::Text>(pack, getTableString(kLabel)),
                                LangText::getString("hit_sales.csv", member().labelId));
    }
    eng::Node* large = child<eng::Node>(panel, getTableString(kLargePack));
    buy_[3] = bindButton(large, getTableString(kBuy), 4);
    LangText::setLangString(child<eng::ui::Text>(large, getTableString(kLargeText)),
                            LangText::getString("hit_panda_maze.csv", 37));
    LangText::setLangString(child<eng::ui::Text>(large, getTableString(kLargeSecondText)),
                            LangText::getString("hit_panda_maze.csv", 38));
    // Runs last, once the four buttons have been stored in buy_.
    for (eng::ui::Button* button : buy_)
        UiTheme::updateButton69Theme(button);
}
