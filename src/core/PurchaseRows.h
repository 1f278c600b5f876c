#pragma once
// The rows of the one purchase poll (SceneBase::dispatchBoughtItems): each product group's row
// grants what a pending purchase pays and adds its popup. The core keeps its own rows (coin packs,
// packages, flash sales, the welcome pack); each feature registers its rows from its folder's
// registration file. The poll runs the rows in the order of their keys, whoever registered first.

#include "src/core/GameItem.h"
#include "src/core/LayerStoreCoins.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/storage/KeyValueStore.h"

#include <initializer_list>
#include <string_view>

class PurchaseRows
{
public:
    /// Grants the pending purchases of one product group on `scene`.
    using Row = void (*)(eng::Node* scene);
    /// Adds a row at `order` (the row numbers 1..43 of the poll); a second row at one order is
    /// refused and logged.
    static void registerRow(int order, Row row);
    /// Runs every row in order.
    static void runAll(eng::Node* scene);
};

/// What the rows share: the pending counters, the one-batch grant and the popup helpers.
namespace purchase
{

/// The scene's child named by string-table entry `entry`.
eng::Node* childOf(eng::Node* scene, int entry);
/// "close E": the offer the player bought from leaves at once.
void closeEntry(eng::Node* scene, int entry);
bool pending(int n);
/// The first pending index of first..last, 0 for none.
int firstPending(int first, int last);
void addEach(std::initializer_list<GameItem> items, int count);

/// Runs fn on the scene's child named by entry when it is of type T.
template <class T, class Fn> void onChild(eng::Node* scene, int entry, Fn fn)
{
    if (T* node = dynamic_cast<T*>(childOf(scene, entry)))
        fn(node);
}

/// A new T added at z under name; null (nothing added) when it cannot be made.
template <class T> T* addPopup(eng::Node* scene, int z, std::string_view name = {})
{
    T* popup = T::create();
    if (!popup)
    {
        ENG_LOGW("purchase popup %.*s could not be made; the purchase is granted without it", int(name.size()),
                 name.data());
        return nullptr;
    }
    if (name.empty())
        scene->addChild(popup, z);
    else
        scene->addChild(popup, z, name);
    return popup;
}

/// One purchase of product n: its counter loses one and fn writes what it grants, committed in
/// one store batch, so an end of the app between them neither loses nor repeats the purchase.
/// The popups shown afterwards only animate.
template <class Fn> void grant(int n, Fn fn)
{
    eng::KeyValueStore::Batch batch;
    LayerStoreCoins::changeItemBought(n, false);
    fn();
    if (!batch.commit())
        ENG_LOGE("purchase of product %d could not be written; it stays pending", n);
}

} // namespace purchase
