/*
 * Loads the layout for the current level and scrolls it with a negative speed until the finish
 * marker nears the right edge. init puts the run state, which is static and so outlives a single
 * world, back to its start values, and nothing moves until startMoving sets canMove. update then
 * shifts the content each frame and ends the scroll by raising isToPos and dropping canMove, while
 * slowDown and speedUp switch the speed in between.
 */
#include "src/runner/LayerRunWorld.h"

#include "src/runner/LayerMonkeyRunEvent.h"
#include "src/runner/RunNames.h"

#include "engine/base/Log.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"

#include <algorithm>
#include <cmath>

LayerRunWorld* LayerRunWorld::create()
{
    return eng::makeObject<LayerRunWorld>();
}

int LayerRunWorld::level()
{
    // Wide enough for any stored level: a damaged one is clamped, never wrapped.
    const long long index =
        static_cast<long long>(LayerMonkeyRunEvent::getLevel()) + std::min(LayerMonkeyRunRestart::times(), 5);
    if (index >= 1 && index <= kLevels)
        return int(index);
    // Level 18 after 7 restarts gives 18 + 5 = 23, which plays as 20.
    const int clamped = int(std::clamp<long long>(index, 1, kLevels));
    ENG_LOGW("runner: level index %lld outside 1..%d, playing %d", index, kLevels, clamped);
    return clamped;
}

int LayerRunWorld::nextLevel()
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    const int stored = store.getInt("monkey_run_level", 1);
    store.setInt("monkey_run_level", stored < 13 ? stored + 1 : 1);
    return level();
}

void LayerRunWorld::slowDown()
{
    speed = kSlowSpeed;
    isSlowDown = true;
}

void LayerRunWorld::speedUp()
{
    speed = kSpeed;
    isSlowDown = false;
}

bool LayerRunWorld::init()
{
    if (!Node::init())
        return false;
    speed = kSpeed;
    // The level layouts are consecutive entries from kLevelLayout1, so level 1 takes offset 0.
    content_ = eng::ui::LayoutLoader::load(run_names::name(run_names::kLevelLayout1 + level() - 1));
    content_->setPosition(0, 0);
    addChild(content_);
    marker_ = eng::ui::child<eng::Node>(content_, run_names::name(run_names::kFinishMarker));
    marker_->setVisible(false);
    eng::Skeleton* flag =
        eng::Skeleton::create("ear_firmware/ear_authorization/flag.skel", "ear_firmware/ear_authorization/flag.atlas");
    flag->setPosition(marker_->positionX() + 43, marker_->positionY());
    flag->setAnimation(0, "animation", true);
    flag->setTimeScale(0.5f);
    content_->addChild(flag);
    isToPos = false;
    canMove = false;
    isSlowDown = false;
    progress = 0;
    screenW = eng::Stage::instance().visibleSize().width;
    scheduleUpdate();
    return true;
}

void LayerRunWorld::update(float dt)
{
    if (!canMove)
        return;
    const float x = content_->positionX() + dt * speed;
    const float markerX = marker_->positionX();
    // On a stage 1280 wide the scroll stops once this step would bring the marker left of x 1080.
    // The step itself is dropped, and progress keeps the value of the frame before.
    if (x + markerX < screenW - 200)
    {
        isToPos = true;
        canMove = false;
        return;
    }
    progress = markerX > 0 ? std::fabs(x) / markerX : 1.0f;
    content_->setPositionX(x);
}
