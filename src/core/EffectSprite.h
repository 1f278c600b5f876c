#pragma once
// A sprite drawn with a replaceable default effect (the grey look of a spent or locked icon).

#include "engine/base/RefCounted.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transform.h"

#include <string_view>
#include <vector>

class Effect;

class EffectSprite : public eng::Sprite
{
public:
    /// One pass of a draw: the program it uses (null for the engine's default program).
    struct DrawPass
    {
        eng::ShaderProgram* program;
    };

    static EffectSprite* create();
    /// From a picture file; a missing file gets the default size (logged).
    static EffectSprite* create(std::string_view file);
    EffectSprite();
    ~EffectSprite() override;
    const char* typeName() const override { return "EffectSprite"; }

    /// Makes the effect the default: its program draws the sprite. An effect without a program
    /// state (its shader could not be built) leaves the sprite's own program in place.
    void setDefaultEffect(Effect* effect);
    Effect* defaultEffect() const { return defaultEffect_.get(); }

    /// A new effect sprite with the sprite's position, scale and frame, drawn grey. The caller
    /// adds it; the given sprite is not changed. Null without a sprite.
    static EffectSprite* createGreyCopy(eng::Sprite* sprite);

    /// The passes of one draw under the world transform: the sprite with its own program, or
    /// nothing when the content box lies outside the visible rectangle; that answer is computed
    /// again only when transformChanged says the transform moved.
    std::vector<DrawPass> draw(const eng::Transform& transform, bool transformChanged);

private:
    eng::Ptr<Effect> defaultEffect_;
    bool insideView_ = true;
};
