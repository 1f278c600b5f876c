/*
 * Keeps one map from guide id to registered guide: registerGuide writes it, find reads it, and
 * isRunning asks find and then the feature's own probe.
 */
#include "src/core/GuideSteps.h"

#include "src/core/GameUtils.h"

#include "engine/base/Log.h"

#include <map>

namespace
{
std::map<GuideId, FeatureGuide>& guides()
{
    // Built on the first call, so a registration made during another source file's static
    // initialisation still finds a constructed map.
    static std::map<GuideId, FeatureGuide> registered;
    return registered;
}
} // namespace

GuideStepStore GuideStepStore::key(std::string key)
{
    return {[key] { return getUserInt(key, 0); }, [key](int v) { setIntDefault(key, v); }};
}

void GuideSteps::registerGuide(GuideId id, FeatureGuide guide)
{
    guides()[id] = std::move(guide);
}

const FeatureGuide* GuideSteps::find(GuideId id)
{
    const auto it = guides().find(id);
    if (it == guides().end())
    {
        ENG_LOGW("guide %d: no feature registered its steps; not shown", int(id));
        return nullptr;
    }
    return &it->second;
}

bool GuideSteps::isRunning(GuideId id)
{
    const FeatureGuide* guide = find(id);
    return guide != nullptr && (!guide->running || guide->running());
}
