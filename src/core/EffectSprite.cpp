/*
 * Makes sprites whose program comes from a replaceable effect and lists the passes that draw them.
 * A grey copy takes over the frame, position and scale of another sprite and then gets the grey
 * effect.
 */
#include "src/core/EffectSprite.h"

#include "src/core/Effect.h"
#include "src/core/EffectGrey.h"

#include "engine/scene/Stage.h"

EffectSprite* EffectSprite::create()
{
    return eng::makeObject<EffectSprite>();
}

EffectSprite* EffectSprite::create(std::string_view file)
{
    EffectSprite* sprite = create();
    if (sprite)
        sprite->setPicture(file);
    return sprite;
}

EffectSprite::EffectSprite() = default;

EffectSprite::~EffectSprite() = default;

void EffectSprite::setDefaultEffect(Effect* effect)
{
    if (effect == defaultEffect_.get())
        return;
    if (effect)
        effect->setTarget(this);
    defaultEffect_ = effect;
    // An effect without a program is still remembered as the default, but the shader set before
    // stays.
    if (effect && effect->getGLProgramState())
        setShader(effect->getGLProgramState());
}

EffectSprite* EffectSprite::createGreyCopy(eng::Sprite* sprite)
{
    if (!sprite)
        return nullptr;
    EffectSprite* copy = create();
    if (!copy)
        return nullptr;
    copy->setFrame(sprite->frame());
    copy->setPosition(sprite->position());
    copy->setScale(sprite->scaleX(), sprite->scaleY());
    copy->setDefaultEffect(EffectGrey::create());
    return copy;
}

std::vector<EffectSprite::DrawPass> EffectSprite::draw(const eng::Transform& transform, bool transformChanged)
{
    if (transformChanged)
    {
        // The content box is mapped by the transform before the test. insideView_ starts true, so
        // the sprite counts as visible until a first test says otherwise.
        const eng::Rect box = transform.applyRect({{0, 0}, contentSize()});
        insideView_ = box.intersects(eng::Stage::instance().visibleRect());
    }
    std::vector<DrawPass> passes;
    if (!insideView_)
        return passes;
    passes.push_back({shader()});
    return passes;
}
