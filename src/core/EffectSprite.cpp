#include "src/core/EffectSprite.h"

#include "src/core/Effect.h"
#include "src/core/EffectGrey.h"

#include "engine/scene/Stage.h"

#include <algorithm>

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

EffectSprite::EffectSprite()
{
    effects_.reserve(2);
}

EffectSprite::~EffectSprite() = default;

void EffectSprite::setDefaultEffect(Effect* effect)
{
    if (effect == defaultEffect_.get())
        return;
    if (effect)
        effect->setTarget(this);
    defaultEffect_ = effect;
    if (effect && effect->getGLProgramState())
        setShader(effect->getGLProgramState());
}

void EffectSprite::addEffect(Effect* effect, int order)
{
    if (!effect)
        return;
    effect->setTarget(this);
    effects_.push_back({order, effect});
    std::stable_sort(effects_.begin(), effects_.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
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
        const eng::Rect box = transform.applyRect({{0, 0}, contentSize()});
        insideView_ = box.intersects(eng::Stage::instance().visibleRect());
    }
    std::vector<DrawPass> passes;
    if (!insideView_)
        return passes;
    auto entry = effects_.begin();
    for (; entry != effects_.end() && entry->order < 0; ++entry)
        if (eng::ShaderProgram* program = entry->effect->getGLProgramState())
            passes.push_back({program, entry->effect.get()});
    passes.push_back({shader(), nullptr});
    for (; entry != effects_.end(); ++entry)
        if (eng::ShaderProgram* program = entry->effect->getGLProgramState())
            passes.push_back({program, entry->effect.get()});
    return passes;
}
