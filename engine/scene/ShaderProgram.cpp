#include "engine/scene/ShaderProgram.h"

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

namespace eng
{
namespace
{

// The source of a stage; false when the file is missing (logged once).
bool readStage(std::string_view file, std::string& source)
{
    if (file == ShaderProgram::kBuiltinVertex)
        return true;
    Resources& resources = Resources::shared();
    if (file.empty() || !resources.exists(file))
    {
        const std::string name(file);
        logOnce("ShaderProgram " + name, LogLevel::Warn,
                "ShaderProgram: shader file '" + name + "' is missing; the program draws as plain");
        return false;
    }
    source = resources.readText(file);
    return true;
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
    std::string vertexSource;
    const bool vertexOk = readStage(vertexFile, vertexSource);
    const bool fragmentOk = readStage(fragmentFile, program->fragmentSource_);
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
