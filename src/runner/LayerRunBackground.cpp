/*
 * Scrolls two front and two back tile sprites leftwards at different speeds while the world is
 * allowed to move. init() finds the tiles in the loaded layout and copies their starting x into
 * x_; update() then moves and wraps x_ and places the sprites from it. A tile the layout lacks
 * stays null and is skipped.
 */
#include "src/runner/LayerRunBackground.h"

#include "src/runner/LayerRunWorld.h"
#include "src/runner/RunNames.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"

#include <cmath>
#include <string>

LayerRunBackground* LayerRunBackground::create()
{
    return eng::makeObject<LayerRunBackground>();
}

bool LayerRunBackground::init()
{
    if (!Node::init())
        return false;
    eng::Node* layout = eng::ui::LayoutLoader::load(run_names::name(run_names::kBackgroundLayout));
    addChild(layout);
    eng::Node* front = eng::ui::child<eng::Node>(layout, run_names::name(run_names::kFrontTiles));
    eng::Node* back = eng::ui::child<eng::Node>(layout, run_names::name(run_names::kBackTiles));
    const std::string tile = run_names::name(run_names::kTile);
    for (int i = 0; i < 2; ++i)
    {
        front_[size_t(i)] = eng::ui::child<eng::Sprite>(front, tile + std::to_string(i + 1));
        back_[size_t(i)] = eng::ui::child<eng::Sprite>(back, tile + std::to_string(i + 1));
        if (back_[size_t(i)])
            back_[size_t(i)]->setNearestFilter(true);
    }
    for (int i = 0; i < 2; ++i)
    {
        x_[size_t(i)] = front_[size_t(i)] ? front_[size_t(i)]->positionX() : 0;
        x_[size_t(i + 2)] = back_[size_t(i)] ? back_[size_t(i)]->positionX() : 0;
    }
    scheduleUpdate();
    return true;
}

void LayerRunBackground::update(float dt)
{
    if (!LayerRunWorld::canMove)
        return;
    const bool slow = LayerRunWorld::isSlowDown;
    for (size_t i = 0; i < 4; ++i)
    {
        eng::Sprite* tile = i < 2 ? front_[i] : back_[i - 2];
        if (!tile)
            continue;
        const float speed = i < 2 ? (slow ? kSlowFrontSpeed : kFrontSpeed) : (slow ? kSlowBackSpeed : kBackSpeed);
        x_[i] -= dt * speed;
        if (x_[i] < kWrapAt)
            x_[i] += kWrapBy;
        // Rounding touches the drawn position alone, while x_ keeps its fraction. At 60 updates a
        // second a back tile moves 0.83 per update; flooring x_ itself would turn its 50 points a
        // second into 60.
        tile->setPositionX(std::floor(x_[i]));
    }
}
