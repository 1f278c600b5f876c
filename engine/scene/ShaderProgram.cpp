#include "engine/scene/ShaderProgram.h"

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

namespace eng
{
namespace
{

// Whether a stage's file is there; a missing one is logged once.
bool stageFound(std::string_view file)
{
    if (file == ShaderProgram::kBuiltinVertex)
        return true;
    if (!file.empty() && Resources::shared().exists(file))
        return true;
    const std::string name(file);
    logOnce("ShaderProgram " + name, LogLevel::Warn,
            "ShaderProgram: shader file '" + name + "' is missing; the program draws as plain");
    return false;
}

} // namespace

ShaderProgram* ShaderProgram::create(std::string_view name, bool grey)
{
    return makeObject<ShaderProgram>(name, grey);
}

ShaderProgram* ShaderProgram::createFromFiles(std::string_view vertexFile, std::string_view fragmentFile)
{
    ShaderProgram* program = create(fragmentFile);
    program->vertexFile_ = vertexFile;
    program->fragmentFile_ = fragmentFile;
    // Only the fragment's source is kept; the vertex stage's file need only be there.
    const bool vertexOk = stageFound(vertexFile);
    const bool fragmentOk = stageFound(fragmentFile);
    if (fragmentOk && fragmentFile != kBuiltinVertex)
        program->fragmentSource_ = Resources::shared().readText(fragmentFile);
    program->built_ = vertexOk && fragmentOk;
    return program;
}

bool ShaderProgram::init(std::string_view name, bool grey)
{
    name_ = name;
    grey_ = grey;
    return true;
}

float ShaderProgram::uniform(std::string_view name) const
{
    const auto it = uniforms_.find(name);
    return it == uniforms_.end() ? 0.0f : it->second;
}

} // namespace eng
