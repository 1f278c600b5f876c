#pragma once
// A shader program as the headless engine keeps it: an opaque object with a name, the source
// texts it was built from and a grey flag that tests and tree dumps can see. It doubles as the
// per-sprite program state: uniforms are kept by name.

#include "engine/base/RefCounted.h"

#include <map>
#include <string>
#include <string_view>

namespace eng
{

class ShaderProgram : public RefCounted
{
public:
    /// The name of the engine's built-in position–texture–colour vertex stage.
    static constexpr std::string_view kBuiltinVertex = "builtin:position_texture_color";

    /// A program known only by name.
    static ShaderProgram* create(std::string_view name, bool grey = false);
    /// A program from a vertex and a fragment file read through Resources (kBuiltinVertex for the
    /// built-in vertex stage). A missing file is logged once; the program still exists but
    /// isBuilt() is false. The name is the fragment file's.
    static ShaderProgram* createFromFiles(std::string_view vertexFile, std::string_view fragmentFile);

    bool init(std::string_view name, bool grey);

    const std::string& name() const { return name_; }
    bool isGrey() const { return grey_; }
    void setGrey(bool grey) { grey_ = grey; }
    const std::string& vertexFile() const { return vertexFile_; }
    const std::string& fragmentFile() const { return fragmentFile_; }
    const std::string& fragmentSource() const { return fragmentSource_; }
    /// Both stages had their source.
    bool isBuilt() const { return built_; }
    /// Builds the program again from the kept sources (after the graphics context was lost);
    /// the object stays the same.
    void rebuild() { ++builds_; }
    /// How often the program was built: 1 after making, +1 per rebuild.
    int buildCount() const { return builds_; }

    void setUniform(std::string_view name, float value) { uniforms_[std::string(name)] = value; }
    /// 0 for a uniform never set.
    float uniform(std::string_view name) const;

private:
    std::string name_;
    std::string vertexFile_;
    std::string fragmentFile_;
    std::string fragmentSource_;
    std::map<std::string, float, std::less<>> uniforms_;
    int builds_ = 1;
    bool grey_ = false;
    bool built_ = true;
};

} // namespace eng
