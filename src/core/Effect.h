#pragma once
// A shader effect on sprites: a program made of the engine's built-in position-texture-colour
// vertex stage and a fragment file, rebuilt from the kept fragment text when the renderer is
// recreated (the graphics context was lost).

#include "engine/base/RefCounted.h"
#include "engine/scene/ShaderProgram.h"

#include <string>
#include <string_view>

class EffectSprite;

class Effect : public eng::RefCounted
{
public:
    /// Posted by the platform when the renderer was recreated.
    static constexpr const char* kRendererRecreated = "event_renderer_recreated";

    Effect();
    ~Effect() override;
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;

    /// Builds the program from the fragment file. True when a usable program state exists; a
    /// fragment file that is missing or empty leaves none (logged), so sprites keep their own look.
    bool initGLProgramState(std::string_view fragmentFile);
    /// The program state; null until a program was built.
    eng::ShaderProgram* getGLProgramState() const { return programState_.get(); }
    const std::string& fragmentSource() const { return fragmentSource_; }

    /// Called when the effect is put on a sprite; nothing here.
    virtual void setTarget(EffectSprite* sprite) {}

private:
    void onRendererRecreated();

    eng::Ptr<eng::ShaderProgram> programState_;
    std::string fragmentSource_;
};
