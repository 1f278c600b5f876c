#include "engine/scene/Particles.h"

#include "engine/base/Log.h"
#include "engine/scene/DataFile.h"
#include "engine/scene/PictureSurface.h"
#include "engine/storage/Resources.h"

#include <cJSON.h>

#include <algorithm>
#include <map>
#include <optional>

namespace eng
{

namespace
{

constexpr double kEpsilon = 1e-6; // summed frame deltas: 60 frames of 1/60 s make one second
constexpr double kMaxDuration = 1e6;

/// The durations of particle files' timing files, read once per particle file (none: no usable file).
std::map<std::string, std::optional<float>, std::less<>>& durations()
{
    static auto* table = new std::map<std::string, std::optional<float>, std::less<>>();
    return *table;
}

std::optional<float> timingOf(std::string_view file)
{
    auto& files = durations();
    if (auto it = files.find(file); it != files.end())
        return it->second;
    std::optional<float> duration;
    const std::string path = dataFilePath("particles", file);
    readJsonResource(path,
                     [&](const cJSON& root)
                     {
                         double seconds = 0;
                         if (!jsonNumber(root, "duration", seconds))
                         {
                             ENG_LOGW("%s: no \"duration\" in seconds; the default is used", path.c_str());
                             return;
                         }
                         duration = seconds < 0 ? Particles::kForever : float(std::min(seconds, kMaxDuration));
                     });
    files.emplace(std::string(file), duration);
    return duration;
}

} // namespace

Particles* Particles::create(std::string_view file)
{
    return makeObject<Particles>(file);
}

bool Particles::init(std::string_view file)
{
    file_ = file;
    setAnchor({0.5f, 0.5f});
    // The check only logs, once per file: a file already logged missing needs no lookup.
    const std::string key = "Particles " + file_;
    if (!loggedOnce(key) && !Resources::shared().exists(file))
        logMissingArt(ArtKind::Particles, key,
                      "Particles: particle file '" + file_ + "' is missing; the system runs unseen");
    if (const std::optional<float> duration = timingOf(file_))
        setDuration(*duration);
    return true;
}

void Particles::paint(PictureSurface& surface) const
{
    // The file is not drawn here: a stand-in box the size of a missing picture, never its name.
    const Size size = contentSize();
    paintStandInBox(surface, {anchor().x * size.width, anchor().y * size.height}, kStandInBoxSize, file_);
}

std::string Particles::describe() const
{
    return formatString("file=\"%s\" %s", file_.c_str(), active_ ? "active" : "stopped");
}

void Particles::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void Particles::update(float dt)
{
    if (active_)
    {
        elapsed_ += dt;
        if (duration_ >= 0 && double(elapsed_) + kEpsilon >= double(duration_))
            finish();
    }
    // The scheduler keeps this node alive until update returns.
    if (removePending_ && autoRemove_)
        removeFromParent();
}

void Particles::resetSystem()
{
    elapsed_ = 0;
    active_ = true;
    removePending_ = false;
}

void Particles::stopSystem()
{
    if (active_)
        finish();
}

void Particles::finish()
{
    active_ = false;
    removePending_ = true;
}

void Particles::clearTimingCache()
{
    durations().clear();
}

} // namespace eng
