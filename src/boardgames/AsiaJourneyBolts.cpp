/*
 * Builds three short effects out of engine actions. They keep no state here; what links them is
 * the land callback, through which a caller can react to each arriving bolt.
 */
#include "src/boardgames/AsiaJourneyBolts.h"

#include "src/core/GameEffects.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace asia_journey
{

void flyBolts(eng::Node* layer, eng::Vec2 source, eng::Vec2 target, int bolts, float height,
              std::function<void(int)> land)
{
    // Spreads the starts over at most 1.2 s: 12 bolts start 0.1 s apart, while 3 would give 0.4
    // and are capped at 0.2.
    const float gap = std::min(1.2f / float(bolts), 0.2f);
    for (int i = 0; i < bolts; ++i)
    {
        eng::Sprite* bolt = eng::Sprite::createWithFrameName("shape/work/destructor/filt_transactional.png");
        bolt->setPosition(source);
        bolt->setScale(0.3f);
        bolt->setVisible(false);
        layer->addChild(bolt, 50);
        // Each bolt stays hidden until its turn. The two 23-frame scalings together last as long
        // as the 46-frame jump, so it lands at its smallest.
        bolt->runAction(eng::seq(
            eng::delay(gap * float(i)), eng::callFunc([] { playSound("twostoryOnto_tb_disturb"); }), eng::show(),
            eng::spawn(eng::jumpTo(46.0f / 60.0f, target, height, 1),
                       eng::seq(eng::scaleTo(23.0f / 60.0f, 0.5f), eng::scaleTo(23.0f / 60.0f, 0.2f))),
            eng::callFunc([land, i] { land(i); }), eng::removeSelf()));
    }
}

void bumpBar(eng::Node* bar)
{
    // A bump may still be running when the next bolt lands; stopping it and resetting the scale
    // starts each one from 1.
    bar->stopAllActions();
    bar->setScale(1);
    bar->runAction(eng::seq(eng::scaleTo(0.05f, 1.05f), eng::scaleTo(0.05f, 1.0f)));
}

void flashOut(eng::Node* flash)
{
    // Restores what an earlier flash changed, so it can be replayed even midway.
    flash->stopAllActions();
    flash->setScale(0.5f);
    flash->setOpacity(255);
    flash->setVisible(true);
    flash->runAction(eng::seq(eng::spawn(eng::scaleTo(0.5f, 2.0f), eng::fadeTo(0.5f, 0)), eng::hide()));
}

} // namespace asia_journey
