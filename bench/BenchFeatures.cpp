// Every feature's rows are in the tables before any benchmark runs, as after the game's launch:
// a benchmark that builds a scene without launching the game measures the same rows.

#include "src/hub/RegisterFeatures.h"

namespace
{
[[maybe_unused]] const bool kFeaturesRegistered = (registerFeatures(), true);
} // namespace
