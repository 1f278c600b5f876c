#include "src/events/NodeEggSmashShopItem.h"

NodeEggSmashShopItem* NodeEggSmashShopItem::create()
{
    return eng::makeObject<NodeEggSmashShopItem>();
}
