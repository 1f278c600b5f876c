#include "engine/scene/ShaderProgram.h"

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

namespace eng
{
namespace
{

void logMissingStage(std::string_view file)
{
    const std::string name(file);
    logOnce("ShaderProgram " + name, LogLevel::Warn,
            "ShaderProgram: shader file '" + name + "' is missing; the program draws as plain");
}

// Whether a stage's file is there; a missing one is logged once.
bool stageFound(std::string_view file)
{
    if (file == ShaderProgram::kBuiltinVertex || (!file.empty() && Resources::shared().exists(file)))
        return true;
    logMissingStage(file);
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
    bool fragmentOk = true;
    if (fragmentFile != kBuiltinVertex)
    {
        // Found once and read: a missing file is logged here, an unreadable one by the read.
        ResourceFile fragment = fragmentFile.empty() ? ResourceFile() : Resources::shared().open(fragmentFile, false);
        fragmentOk = fragment.found();
        if (!fragmentOk)
            logMissingStage(fragmentFile);
        std::string source(fragment.size(), '\0');
        if (fragment.read(source.data(), source.size()))
            program->fragmentSource_ = std::move(source);
    }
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
