/*
 * Supplies the star shortage's texts, themed layouts and root name to the shared popup base, which
 * does all the work and keeps a reference to kStars, hence its static storage.
 */
#include "src/farm/FarmLayerNotEnoughStars.h"

namespace
{
constexpr FarmLayerNotEnough::Kind kStars{
    .layouts = {"bright/how_cloudy.csb", "macro/plus_you.csb", "festival/moth_single_threaded.csb",
                "spirit/moth_top.csb", "break/spli_command.csb", "rough/spli_loader.csb",
                "careless/each_manipulator.csb"},
    .title = 99,
    .message = 100,
    .rootName = "FarmLayerNotEnoughStarsRoot",
};
} // namespace

FarmLayerNotEnoughStars::FarmLayerNotEnoughStars() : FarmLayerNotEnough(kStars) {}

FarmLayerNotEnoughStars* FarmLayerNotEnoughStars::create()
{
    return eng::makeObject<FarmLayerNotEnoughStars>();
}
