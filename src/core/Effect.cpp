/*
 * Builds a shader program from a fragment file and holds it for the sprites that draw with it. The
 * constructor subscribes to the renderer-recreated event, whose handler rebuilds the held program
 * in place.
 */
#include "src/core/Effect.h"

#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/Resources.h"

Effect::Effect()
{
    eng::Notifications::instance().addObserver(this, kRendererRecreated, [this] { onRendererRecreated(); });
}

Effect::~Effect()
{
    // The observer's lambda captures this, so the subscription must end before the object does.
    eng::Notifications::instance().removeAllObservers(this);
}

bool Effect::initGLProgramState(std::string_view fragmentFile)
{
    eng::Resources& resources = eng::Resources::shared();
    const std::string path = resources.fullPath(fragmentFile);
    const std::string source = path.empty() ? std::string() : resources.readText(fragmentFile);
    if (source.empty())
    {
        ENG_LOGW("Effect: fragment shader '%.*s' is missing or empty; the sprite keeps its own look",
                 int(fragmentFile.size()), fragmentFile.data());
        // A failed call keeps a program built earlier, so the result tells whether one exists, not
        // whether this file was built.
        return programState_ != nullptr;
    }
    fragmentSource_ = source;
    eng::ShaderProgram* program = eng::ShaderProgram::createFromFiles(eng::ShaderProgram::kBuiltinVertex, fragmentFile);
    if (!program->isBuilt())
        return programState_ != nullptr;
    programState_ = program;
    return true;
}

void Effect::onRendererRecreated()
{
    // The same program object is built again from the kept sources, so every sprite that uses
    // it keeps it.
    if (programState_)
        programState_->rebuild();
}
