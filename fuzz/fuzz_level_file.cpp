// Feeds arbitrary bytes to the level reader as a scrambled level file, then lays the level out
// on a card table and plays it greedily: nothing may crash or read or write out of bounds,
// whatever the file's ids, covers, counts and kinds.

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "src/cardgame/CardTableModel.h"
#include "src/cardgame/LevelData.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = []
    {
        eng::setLogSink([](eng::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;

    eng::random::seed(1);
    if (!LevelData::loadFromBytes(std::vector<uint8_t>(data, data + size), "fuzz"))
        return 0;
    CardTableModel table(30);
    table.restart();
    table.turnUpFreeCards();
    table.landStockDraw(table.drawFromStock(true).card);
    // A bounded greedy game: a playable card, an obstacle or a draw, with an undo now and then.
    for (int move = 0; move < 400; ++move)
    {
        const CardRef hint = table.findRemovableCard();
        if (hint != kNoCard)
        {
            switch (table.classifyTap(hint))
            {
            case TapAction::Play:
                table.playToWaste(hint);
                table.landOnWaste(hint);
                break;
            case TapAction::ClearWheat:
                table.clearWheat(hint);
                break;
            case TapAction::ClearLeaf:
                table.clearLeaf(hint);
                break;
            case TapAction::ClearHay:
                table.clearHay(hint);
                break;
            case TapAction::BreakIce:
                table.breakIce(hint);
                break;
            case TapAction::ClearBomb:
                table.clearBombCard(hint);
                break;
            case TapAction::BreakStone:
                table.breakStone(hint);
                break;
            default:
                break;
            }
        }
        else if (!table.stockCards().empty())
        {
            table.landStockDraw(table.drawFromStock(false).card);
        }
        if (move % 7 == 3)
            table.undo();
        if (table.tableCards().empty() && table.endOfTable() == CardTableModel::TableEnd::Won)
            break;
        if (hint == kNoCard && table.stockCards().empty())
            break;
    }
    table.payOutStock();
    return 0;
}
