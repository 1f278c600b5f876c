/*
 * Holds the table of purchase rows and the small helpers they call. registerRow keeps the table
 * sorted by order, so runAll simply walks it from front to back.
 */
#include "src/core/PurchaseRows.h"

#include "src/core/GameItemStore.h"
#include "src/core/StringTable.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
std::vector<std::pair<int, PurchaseRows::Row>>& rows()
{
    // Built on the first call, so rows can be registered during static initialisation, whichever
    // source file comes first.
    static std::vector<std::pair<int, PurchaseRows::Row>> table;
    return table;
}
} // namespace

void PurchaseRows::registerRow(int order, Row row)
{
    auto& table = rows();
    // Finds the first key not below order, which is both the insertion point and the place a
    // duplicate would be. With keys 3 and 9, order 5 goes in before 9.
    const auto at = std::lower_bound(table.begin(), table.end(), order,
                                     [](const std::pair<int, Row>& entry, int key) { return entry.first < key; });
    if (!row || (at != table.end() && at->first == order))
    {
        ENG_LOGE("purchase row %d refused: empty or registered twice", order);
        return;
    }
    table.insert(at, {order, row});
}

void PurchaseRows::runAll(eng::Node* scene)
{
    for (const auto& [order, row] : rows())
        row(scene);
}

namespace purchase
{

eng::Node* childOf(eng::Node* scene, int entry)
{
    return scene->childByName(getTableString(entry));
}

void closeEntry(eng::Node* scene, int entry)
{
    if (eng::Node* offer = childOf(scene, entry))
        offer->removeFromParent();
}

bool pending(int n)
{
    return LayerStoreCoins::isItemBought(n);
}

// Since 0 means none, first should be at least 1.
int firstPending(int first, int last)
{
    for (int n = first; n <= last; ++n)
        if (pending(n))
            return n;
    return 0;
}

void addEach(std::initializer_list<GameItem> items, int count)
{
    for (GameItem item : items)
        GameItemStore::addCount(item, count);
}

} // namespace purchase
