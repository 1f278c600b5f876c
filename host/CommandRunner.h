#pragma once
// The host's command interpreter: one command per line, its result printed as a line on the
// output and any error on the error stream. It steps the stage only through the frame stepper it
// is given, so a test drives it without the process and the host paces the same frames in real time.

#include "engine/base/Math.h"

#include <cstdint>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace eng
{
class KeyValueStore;
class Scene;
} // namespace eng
namespace platform
{
class DesktopBridge;
}

namespace host
{

class HostApp;

class CommandRunner
{
public:
    /// Frames are always 1/60 s long, so a run depends only on its commands, seed and clock.
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    struct Context
    {
        eng::KeyValueStore* store = nullptr;       // null: KeyValueStore::shared()
        platform::DesktopBridge* bridge = nullptr; // null: `remote` is refused
        HostApp* app = nullptr;                    // null: `background`/`foreground` are refused
        /// Steps one frame; empty: Stage::step(kFrameSeconds).
        std::function<void()> stepFrame;
    };

    enum class Outcome
    {
        Done,   // the command ran
        Failed, // bad command or argument; reported on the error stream
        Quit,
    };

    CommandRunner(std::ostream& out, std::ostream& err, Context context);

    /// Runs one line (blank lines and lines starting with '#' do nothing).
    Outcome execute(std::string_view line);
    /// Runs every line until `quit` or the end of the input; the number of failed commands.
    int run(std::istream& in);

    /// Frames stepped through this runner.
    uint64_t framesStepped() const { return frames_; }

private:
    Outcome tap(std::string_view args);
    /// Hit-tests every touchable widget under a path (default the scene) at its centre.
    Outcome reach(std::string_view args);
    /// The shown texts under a path that overlap another or show a name in place of words.
    Outcome texts(std::string_view args);
    Outcome wait(std::string_view args);
    Outcome frames(std::string_view args);
    /// The merge board's feature season for this run (players keep 0).
    Outcome mergeSeason(std::string_view args);
    /// The villa in place of the farm as the map's background for this run (players have the farm).
    Outcome villa(std::string_view args);
    /// Opens a popup of the map's popup table by its number, as the features do.
    Outcome popup(std::string_view args);
    Outcome autoplay(std::string_view args);
    Outcome tree(std::string_view args);
    Outcome key(std::string_view args);
    Outcome keyGet(std::string_view args);
    Outcome keySet(std::string_view args);
    Outcome clock(std::string_view args);
    Outcome remote(std::string_view args);
    Outcome buy(std::string_view args);
    Outcome video(std::string_view args);
    Outcome videoStatus(std::string_view args);
    Outcome background(bool enter);
    Outcome touch(std::string_view args);
    Outcome press(std::string_view args);
    Outcome contextLost(std::string_view args);
    Outcome snapshot(std::string_view args);
    /// Beside a snapshot: the drawn boxes of its texts and buttons, for picture-check.
    static bool writeBoxes(const eng::Scene* scene, const std::string& path, eng::Size pixels);
    Outcome event(std::string_view args);
    /// Builds the running map again, as a return to it does, so that it shows the events now
    /// running; nothing on another scene.
    void rebuildMap();

    Outcome fail(std::string_view command, const std::string& message);
    void step(int64_t n);
    eng::KeyValueStore& store() const;

    std::ostream& out_;
    std::ostream& err_;
    Context context_;
    uint64_t frames_ = 0;
};

} // namespace host
