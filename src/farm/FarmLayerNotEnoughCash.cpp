/*
 * Supplies the texts and themed layouts for the farm cash shortage, and opens the popup on a
 * parent under a fixed node name.
 */
#include "src/farm/FarmLayerNotEnoughCash.h"

#include "src/core/FarmPopup.h"

namespace
{
// The base keeps a reference to this, so it has static storage.
constexpr FarmLayerNotEnough::Kind kCash{
    .layouts = {"bright/how_floor.csb", "macro/plus_precedence.csb", "festival/moth_long.csb", "spirit/moth_room.csb",
                "break/spli_wave.csb", "rough/spli_boring.csb", "careless/each_lifeboat.csb"},
    .title = 26,
    .message = 27,
    .rootName = nullptr,
};
} // namespace

FarmLayerNotEnoughCash::FarmLayerNotEnoughCash() : FarmLayerNotEnough(kCash) {}

FarmLayerNotEnoughCash* FarmLayerNotEnoughCash::create()
{
    return eng::makeObject<FarmLayerNotEnoughCash>();
}

void FarmLayerNotEnoughCash::open(eng::Node* parent)
{
    farm_popup::addOnce(parent, create(), 0, kNodeName);
}
