/*
 * Plays a one-shot particle burst from a layout. play reads the burst's settings from the holder
 * node's extension data, sends each child of the holder outwards with random variation, and
 * removes the player when the time is up. One instance serves one play, since it joins the parent
 * and later takes itself away.
 */
#include "src/core/CsbEffectPlayer.h"

#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

CsbEffectPlayer* CsbEffectPlayer::create()
{
    return eng::makeObject<CsbEffectPlayer>();
}

void CsbEffectPlayer::play(std::string_view layout, eng::Node* parent)
{
    if (!parent)
    {
        ENG_LOGW("effect player without a parent");
        return;
    }
    parent_ = parent;
    layout_ = eng::ui::LayoutLoader::load(layout);
    addChild(layout_, 0);
    parent->addChild(this);

    // Defaults for settings that the data leaves out. time is in sixtieths of a second, start and
    // end are scales in percent.
    float time = 1, start = 30, distance = 50, end = 0;
    eng::Node* holder = eng::ui::findChild(layout_, getTableString(170));
    if (holder && holder->extensionData().size() >= 3)
    {
        // Names and values alternate, in any order: "time*90*end*20" sets time to 90 and end to
        // 20. Unknown names and a last name without a value are ignored.
        const std::vector<std::string> fields = splitString(holder->extensionData(), "*", false);
        for (size_t i = 0; i + 1 < fields.size(); i += 2)
        {
            const float value = float(std::atof(fields[i + 1].c_str()));
            if (!std::isfinite(value))
                continue;
            if (fields[i] == "time")
                time = value;
            else if (fields[i] == "start")
                start = value;
            else if (fields[i] == "distance")
                distance = value;
            else if (fields[i] == "end")
                end = value;
        }
    }
    const float t = std::max(0.0f, time / 60.0f);
    // The longest particle runs t + 0.05 * 5 = t + 0.25 s, so 0.3 s lets each one finish before
    // the player is removed. A wider random range below needs a longer lifetime. With time 90, t
    // is 1.5 and the lifetime 1.8.
    lifetime_ = t + 0.3f;
    if (holder)
    {
        const auto distanceOf = [](const eng::Node* p)
        {
            const int x = int(p->positionX());
            const int y = int(p->positionY());
            return int(std::floor(std::sqrt(double(x) * x + double(y) * y)));
        };
        // The largest distance must be known before any particle moves, as it sets the push of
        // each.
        int most = 0;
        for (const auto& particle : holder->children())
            most = std::max(most, distanceOf(particle.get()));
        for (const auto& ptr : holder->children())
        {
            eng::Node* particle = ptr.get();
            const int d = distanceOf(particle);
            // A particle at the origin has no direction: it scatters as one at distance 1.
            const int w = most / std::max(d, 1);
            const float a = std::atan2(particle->positionY(), particle->positionX());
            // Whole-number division gives inner particles the stronger push. With most 100 and
            // distance 50, a particle at 100 has w 1 and reaches 140, while one at 20 has w 5 and
            // reaches 220.
            const float reach = std::floor(float(d) + distance * float(w) * 0.8f);
            // The two factors, 0.5 to 0.9, are drawn apart, so the target strays a little from the
            // straight line out.
            const float fx = 0.5f + 0.1f * float(randomInt() % 5);
            const float fy = 0.5f + 0.1f * float(randomInt() % 5);
            const eng::Vec2 target{fx * reach * std::cos(a), fy * reach * std::sin(a)};
            const float duration = t + 0.05f * float(randomInt() % 6);
            particle->setScale(start / 100.0f * 0.5f + 0.05f * float(randomInt() % 5));
            particle->setRotation(float(randomInt() % 360));
            particle->setOpacity(uint8_t(128 + randomInt() % 127));
            const float endScale = end / 100.0f + 0.01f * float(randomInt() % 6);
            // From -500 to 450 degrees, so particles spin either way.
            const float turn = 50.0f * float(randomInt() % 20) - 500.0f;
            particle->runAction(eng::seq(eng::spawn(eng::moveTo(duration, target), eng::scaleTo(duration, endScale),
                                                    eng::rotateBy(duration, turn),
                                                    eng::ease(eng::fadeTo(duration, 0), eng::Easing::SineIn)),
                                         eng::hide()));
        }
    }
    // Runs without a holder too, so a layout with no particles is still cleared away.
    runAction(eng::seq(eng::delay(lifetime_), eng::removeSelf()));
}
