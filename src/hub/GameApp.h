#pragma once
// The application delegate: the launch sequence that prepares the view, the resources, the
// language text, the launch statistics and analytics and runs the first scene, and the pause and
// resume of the frame loop and the audio when the app leaves and re-enters the foreground.

#include <string>

/// What the app asks of the GL context; the host reads it before it makes a view.
struct GlContextAttrs
{
    int redBits = 0;
    int greenBits = 0;
    int blueBits = 0;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
    int multisamplingCount = 0;
};

class GameApp
{
public:
    /// The window name a host gives the view it makes for the app.
    static constexpr const char* kWindowName = "Peaks";
    /// Design height in points; the width follows the screen aspect.
    static constexpr int kDesignHeight = 720;
    static constexpr int kMinDesignWidth = 1080;
    /// The widest screen aspect x 100 taken as it is (10:1); a larger value is capped to it.
    static constexpr int kMaxAspect = 1000;
    /// The install-version marker written at the first launch.
    static constexpr int kInstallVersion = 5;
    static constexpr const char* kSpriteSheet = "twostoryOnto_dif_battery.plist";

    GameApp() = default;
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;
    /// Pauses all audio.
    ~GameApp();

    /// Asks for 8-bit RGBA, a 24-bit depth and an 8-bit stencil buffer, no multisampling.
    void initGLContextAttrs();
    static const GlContextAttrs& glContextAttrs();

    /// The launch sequence; runs the first scene. Returns true.
    bool applicationDidFinishLaunching();
    /// Stops the frame loop, then pauses all audio.
    void applicationDidEnterBackground();
    /// Restarts the frame loop, then resumes all audio.
    void applicationWillEnterForeground();

    /// Design width for a screen aspect x 100 (-1 when unknown): aspect x 7.2 truncated, at least 1080
    /// (the aspect capped at kMaxAspect).
    static int designWidthForAspect(int aspect);
    /// The "game_start" data, or empty when the launch lies outside the first game year since
    /// the first launch (or the clock was set back by a day or more).
    static std::string gameStartData(int launches, int firstLaunchTime, int now, int level, int language, int version);
};
