/*
 * Reads a test script line by line and turns each line into an action on the running game:
 * touches, frames, stored keys, clock moves, platform reports, and dumps of what is on screen. The
 * run loop hands a line to the dispatcher, which splits off the first word and passes the trimmed
 * rest to one handler. Handlers check their arguments, act, and print a result line to one stream
 * or an error to the other; the outcome they return is what the loop counts. Game time moves
 * through one stepping routine, whose frame counter also tells whether the launch has run yet.
 * Some commands step frames themselves, while others only queue or set something that shows once a
 * later command steps.
 */
#include "host/CommandRunner.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/input/InputOrder.h"
#include "engine/input/TouchTrail.h"
#include "engine/picture/Picture.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Covers.h"
#include "engine/ui/Pictures.h"
#include "engine/ui/Reach.h"
#include "engine/ui/TextBoxes.h"
#include "host/HostApp.h"
#include "host/HostOptions.h"
#include "platform/DesktopBridge.h"
#include "platform/NativeHandlers.h"
#include "src/hub/CardTableAutoplay.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/cardgame/LevelData.h"
#include "src/hub/SceneMain.h"
#include "src/core/CoinBalance.h"
#include "src/merge/MergeConfig.h"
#include "src/home/VillaLayer.h"
#include "src/core/EventScheduler.h"
#include "src/core/FreeCoinsWatches.h"
#include "src/core/LivesManager.h"
#include "src/core/StarList.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace host
{
namespace
{

// About 46 hours of frames: far more than any script needs, small enough that a typo such as
// "frames 99999999999" cannot hang the host.
constexpr int64_t kMaxFrames = 10'000'000;
/// Touch ids and coordinates a script may use: ten fingers are plenty; points far outside the
/// design rectangle help no test.
constexpr int kMaxTouchId = 9;
/// A first tap steps the launch at most this long for its first scene to settle.
constexpr int kMaxLaunchFrames = 10 * 60;
constexpr float kMaxTouchCoordinate = 100'000;

/// A text's path: its label's, or, for the unnamed label inside a text widget, the widget's.
std::string textPath(const eng::Node* scene, const eng::Node* label)
{
    // An unnamed label adds an empty last part to the path, so "popup/title/" comes back as
    // "popup/title".
    std::string path = eng::pathOf(scene, label);
    if (!path.empty() && path.back() == '/')
        path.pop_back();
    return path;
}

// The result is a view into the caller's text, with nothing copied, so that text must outlive it.
// Carriage returns count as blanks, so a script with Windows line ends reads the same.
std::string_view trim(std::string_view s)
{
    const size_t begin = s.find_first_not_of(" \t\r\n");
    // Empty or all-blank text ends here; without this the substr below would start at npos and
    // throw.
    if (begin == std::string_view::npos)
        return {};
    const size_t end = s.find_last_not_of(" \t\r\n");
    return s.substr(begin, end - begin + 1);
}

/// Splits off the first whitespace-separated word; `rest` is the trimmed remainder.
std::string_view firstWord(std::string_view s, std::string_view& rest)
{
    // The text is taken by value, so a caller may pass the same variable as both arguments:
    // firstWord(rest, rest) returns the next word and moves rest past it. keySet, touch and
    // snapshot walk their arguments this way.
    s = trim(s);
    const size_t space = s.find_first_of(" \t");
    if (space == std::string_view::npos)
    {
        // A lone word leaves the rest empty, which handlers read as "no further argument".
        rest = {};
        return s;
    }
    // Trimming the remainder lets several blanks separate two words: "key   get x" gives "key" and
    // "get x".
    rest = trim(s.substr(space));
    return s.substr(0, space);
}

// Reads a number only if the whole text is one: "12" gives 12, while "12x", " 12", "+12" and empty
// text give nothing. A value too large for T gives nothing as well, so callers need no overflow
// check of their own. from_chars ignores the locale, so the decimal mark is a point everywhere.
template <class T> std::optional<T> parseNumber(std::string_view text)
{
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    // from_chars accepts "inf" and "nan". They are refused here because a NaN would pass range
    // checks written as "less than 0 or greater than the limit", both of which are false for it.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value))
            return std::nullopt;
    return value;
}

/// An optional sign and digits only: text the user meant as an integer.
bool looksLikeInteger(std::string_view text)
{
    // Only a minus counts as a sign, as in parseNumber. "-5" is an integer here, while "+5" and a
    // lone "-" are not, and keySet goes on to treat those as text.
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Writes the shortest text that reads back as exactly the same double, so 0.1 prints as "0.1" and
// not with a tail of digits.
std::string formatDouble(double value)
{
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc())
        return eng::formatString("%.17g", value);
    // to_chars writes no terminating zero, so the end pointer bounds the text. In the search
    // below, the "n" catches "inf" and "nan", which must not get ".0" added.
    std::string text(buffer, ptr);
    // Keep a double recognisable as one: "2" would read back as an int.
    if (text.find_first_of(".eEn") == std::string::npos)
        text += ".0";
    return text;
}

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a type is added. The "?" covers a value outside the enumeration.
const char* typeName(eng::KeyValueStore::Type type)
{
    switch (type)
    {
    case eng::KeyValueStore::Type::Int:
        return "int";
    case eng::KeyValueStore::Type::Bool:
        return "bool";
    case eng::KeyValueStore::Type::Double:
        return "double";
    case eng::KeyValueStore::Type::String:
        return "string";
    }
    return "?";
}

// Each type is read through its own getter, so the type passed in should be the one typeOf gave
// for this key. Both callers, keyGet and keySet, do that.
std::string storedValue(const eng::KeyValueStore& store, std::string_view name, eng::KeyValueStore::Type type)
{
    switch (type)
    {
    case eng::KeyValueStore::Type::Int:
        return std::to_string(store.getInt(name));
    case eng::KeyValueStore::Type::Bool:
        return store.getBool(name) ? "true" : "false";
    case eng::KeyValueStore::Type::Double:
        return formatDouble(store.getDouble(name));
    case eng::KeyValueStore::Type::String:
        return store.getString(name);
    }
    return {};
}

/// What the game reads for an unset key, for the keys whose default one constant of the game
/// defines; null for any other key.
const char* gameDefaultOf(std::string_view name)
{
    // Looks the name up by exact match in a small table built from the game's own constants, so a
    // change to a constant reaches this output without an edit here.
    struct KeyDefault
    {
        std::string_view key;
        int value;
    };
    static constexpr KeyDefault kDefaults[] = {
        {CoinBalance::kKey, CoinBalance::kStartCoins},
        {LivesManager::kLivesKey, LivesManager::kMaxLives},
        {LevelData::kLevelKey, LevelData::kFirstLevel},
        {FreeCoinsWatches::kLeftKey, FreeCoinsWatches::kMaxWatches},
    };
    // The texts are made once, on the first call, and kept for the life of the program. The
    // returned pointer therefore stays valid, and callers neither copy nor free it.
    static const auto kTexts = []
    {
        std::array<std::string, std::size(kDefaults)> texts;
        for (size_t i = 0; i < std::size(kDefaults); ++i)
            texts[i] = std::to_string(kDefaults[i].value);
        return texts;
    }();
    for (size_t i = 0; i < std::size(kDefaults); ++i)
        if (kDefaults[i].key == name)
            return kTexts[i].c_str();
    return nullptr;
}

/// A key the game reads as a number: stored as one now, or one whose default the game defines.
bool readsAsNumber(const eng::KeyValueStore& store, std::string_view name)
{
    // The stored type wins over the table. A key from the table that was stored with --string
    // counts as text from then on, and a plain "key set" may then write other text to it. A stored
    // bool counts as a number here.
    const auto type = store.typeOf(name);
    if (type)
        return *type != eng::KeyValueStore::Type::String;
    return gameDefaultOf(name) != nullptr;
}

} // namespace

// The two streams are kept by reference and must outlive the runner; the context is moved in.
CommandRunner::CommandRunner(std::ostream& out, std::ostream& err, Context context)
    : out_(out), err_(err), context_(std::move(context))
{
}

eng::KeyValueStore& CommandRunner::store() const
{
    // A context without a store falls back to the shared one. The key commands come through here,
    // so reads and writes go to the same store.
    return context_.store ? *context_.store : eng::KeyValueStore::shared();
}

// Returns the failed outcome after printing, so a handler can report and leave in one statement.
// Messages go to the error stream, which keeps the normal output free of them.
CommandRunner::Outcome CommandRunner::fail(std::string_view command, const std::string& message)
{
    err_ << "error: " << command << ": " << message << std::endl;
    return Outcome::Failed;
}

// Runs n frames one after another; zero or a negative n runs none. Handlers must come through here
// instead of stepping the stage themselves, because tap and villa take a frame count of 0 to mean
// that the launch has not run.
void CommandRunner::step(int64_t n)
{
    for (int64_t i = 0; i < n; ++i)
    {
        // A hook in the context replaces the plain stage step, so whoever set it decides what a
        // frame includes.
        if (context_.stepFrame)
            context_.stepFrame();
        else
            eng::Stage::instance().step(kFrameSeconds);
        ++frames_;
    }
}

// Returns the number of failed commands. A failure does not stop the script, so later lines still
// run; quit does stop it and leaves the remaining lines unread.
int CommandRunner::run(std::istream& in)
{
    int failed = 0;
    std::string line;
    while (std::getline(in, line))
    {
        const Outcome outcome = execute(line);
        if (outcome == Outcome::Quit)
            break;
        if (outcome == Outcome::Failed)
            ++failed;
    }
    return failed;
}

// Blank lines and lines whose first visible character is "#" succeed without output. A "#" further
// along is part of the arguments: "tap a #b" reaches tap as "a #b" and is refused there for its
// blank.
CommandRunner::Outcome CommandRunner::execute(std::string_view line)
{
    line = trim(line);
    if (line.empty() || line.front() == '#')
        return Outcome::Done;
    // Both views point into the line, so they are valid only while the caller keeps it; run reads
    // the next line only after this returns.
    std::string_view args;
    const std::string_view command = firstWord(line, args);
    if (command == "tap")
        return tap(args);
    if (command == "wait")
        return wait(args);
    if (command == "frames")
        return frames(args);
    if (command == "autoplay")
        return autoplay(args);
    if (command == "tree")
        return tree(args);
    if (command == "reach")
        return reach(args);
    if (command == "texts")
        return texts(args);
    if (command == "key")
        return key(args);
    if (command == "clock")
        return clock(args);
    if (command == "remote")
        return remote(args);
    if (command == "buy")
        return buy(args);
    if (command == "video")
        return video(args);
    if (command == "videostatus")
        return videoStatus(args);
    if (command == "snapshot")
        return snapshot(args);
    if (command == "event")
        return event(args);
    if (command == "background")
        return background(true);
    if (command == "foreground")
        return background(false);
    if (command == "touch")
        return touch(args);
    if (command == "press")
        return press(args);
    if (command == "context-lost")
        return contextLost(args);
    if (command == "merge-season")
        return mergeSeason(args);
    if (command == "popup")
        return popup(args);
    if (command == "villa")
        return villa(args);
    if (command == "help")
    {
        out_ << hostUsage();
        return Outcome::Done;
    }
    if (command == "quit")
    {
        // With an argument, quit is refused and the script goes on, so a mistyped line does not
        // end the run early.
        if (!args.empty())
            return fail("quit", "takes no argument");
        out_ << "quit" << std::endl;
        return Outcome::Quit;
    }
    return fail(command, "unknown command (try 'help')");
}

// Sends a real touch to the point where the node is drawn instead of calling its callback, so
// anything lying over the node takes the tap as it would for a player. It succeeds when the named
// node, or another with the same path, gets the touch, and otherwise fails naming what took it.
CommandRunner::Outcome CommandRunner::tap(std::string_view args)
{
    if (args.empty() || args.find_first_of(" \t") != std::string_view::npos)
        return fail("tap", "expects one node path, as 'tap popup/okButton'");
    // A tap before any frame ran would find the launch's first scene still opening (the first
    // level's deal): the launch is stepped until it has settled, as a player waits for it.
    if (frames_ == 0 && context_.app != nullptr)
        for (int frame = 0; frame < kMaxLaunchFrames && !context_.app->launchSettled(); ++frame)
            step(1);
    // Fetched after the launch frames above, since those can replace the running scene.
    eng::Scene* scene = eng::Stage::instance().runningScene();
    if (!scene)
        return fail("tap", "no running scene");
    eng::Node* node = eng::findByPath(scene, args);
    if (!node)
        return fail("tap", "no node at path '" + std::string(args) + "'");
    // This and the next two conditions only warn. The tap is still sent, and the outcome depends
    // on what takes the touch.
    if (eng::Stage::instance().isInTransition())
        err_ << "warning: tap: a scene change is under way and blocks touches; wait for it first" << std::endl;
    if (eng::Stage::instance().isPaused())
        err_ << "warning: tap: the app is in the background; the tap waits for the foreground" << std::endl;
    if (!node->isVisibleInTree())
        err_ << "warning: tap: '" << args << "' is hidden; the tap goes to whatever is below it" << std::endl;
    eng::Stage::instance().updateLayout(); // the node where a player sees it
    const eng::Vec2 centre = eng::ui::tapPoint(node);
    // Who takes the touch is asked before it is delivered: the handler may close the screen.
    const eng::Node* taker = nullptr;
    const bool reached = eng::ui::touchReaches(node, taker);
    const std::string takerPath = taker ? eng::pathOf(scene, taker) : std::string();
    // Another node under the same path (two popups of one kind, stacked) is the one the path names
    // where a player sees it. Asked before the tap, which may close the screen.
    const bool samePath = taker && takerPath == eng::pathOf(scene, node);
    // The control that takes it may pass the touch on to the point below (a guide's catcher over
    // the control it points at): the named node is reached when a touch that began in this frame
    // reaches it.
    bool passedOn = false, reachedLater = false;
    {
        // The trail must exist before the tap is injected and be read after the frame that
        // delivers it. The block keeps its life to that one frame.
        const eng::TouchTrail trail(node);
        eng::Stage::instance().touches().injectTap(centre);
        step(1);
        passedOn = trail.passedOn();
        reachedLater = trail.reached();
    }
    out_ << eng::formatString("tap %.*s at (%.1f,%.1f)", int(args.size()), args.data(), centre.x, centre.y);
    if (passedOn && taker)
        out_ << " through " << takerPath;
    out_ << std::endl;
    // Any one of three findings is enough: the check before the tap reached the node, the trail
    // saw the touch arrive at it, or the taker has the same path.
    if (reached || reachedLater || samePath)
        return Outcome::Done;
    return fail("tap", std::string(args) + ": " +
                           (taker ? "taken by " + eng::ui::describeTaker(taker, scene) : "nothing takes the touch"));
}

// Checks the widgets under a node without touching them; no frame runs. With no argument the empty
// path goes to findByPath as it is, and the report names it "scene".
CommandRunner::Outcome CommandRunner::reach(std::string_view args)
{
    if (args.find_first_of(" \t") != std::string_view::npos)
        return fail("reach", "expects at most one node path, as 'reach MapRoot'");
    eng::Scene* scene = eng::Stage::instance().runningScene();
    if (!scene)
        return fail("reach", "no running scene");
    eng::Node* root = eng::findByPath(scene, args);
    if (!root)
        return fail("reach", "no node at path '" + std::string(args) + "'");
    // Filled in by the search below with the number of touchable widgets it looked at. The summary
    // prints it so that "0 unreachable" out of 0 can be told from a real pass.
    int checked = 0;
    const auto problems = eng::ui::unreachableWidgets(root, checked);
    for (const auto& p : problems)
        out_ << eng::formatString("unreachable %s at (%.1f,%.1f): ", eng::pathOf(scene, p.widget).c_str(), p.centre.x,
                                  p.centre.y)
             << eng::ui::describe(p, scene) << std::endl;
    out_ << "reach " << (args.empty() ? std::string_view("scene") : args) << ": " << checked << " touchable, "
         << problems.size() << " unreachable" << std::endl;
    // The details and the summary are printed before the outcome is decided, so a failing check
    // still shows each widget it found.
    if (problems.empty())
        return Outcome::Done;
    return fail("reach", std::to_string(problems.size()) + " unreachable under '" + std::string(args) + "'");
}

// Runs three checks on the texts drawn under a node: pairs that overlap, texts that look like an
// unresolved id, and texts cut off by something. One finding of any kind fails the command.
CommandRunner::Outcome CommandRunner::texts(std::string_view args)
{
    if (args.find_first_of(" \t") != std::string_view::npos)
        return fail("texts", "expects at most one node path, as 'texts MapRoot'");
    eng::Scene* scene = eng::Stage::instance().runningScene();
    if (!scene)
        return fail("texts", "no running scene");
    eng::Node* root = eng::findByPath(scene, args);
    if (!root)
        return fail("texts", "no node at path '" + std::string(args) + "'");
    // The pairs and cuts found below hold indexes into this list, so it must not be changed or
    // reordered before they are printed.
    const auto shown = eng::ui::drawnTexts(root);
    const auto named = [&](const eng::ui::TextBox& t)
    {
        std::string text = t.label->string();
        // Line breaks in a label are printed as a backslash and an n, so a finding stays on one
        // line. The search resumes two places on, past the characters just written: a break at
        // index 1 of a three-character text makes it four long, and the search continues at index
        // 3.
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
            text.replace(at, 1, "\\n");
        return textPath(scene, t.label) + " \"" + text + "\"";
    };
    const auto pairs = eng::ui::overlappingTexts(shown);
    for (const auto& [a, b] : pairs)
        out_ << "overlap " << named(shown[a]) << " and " << named(shown[b]) << std::endl;
    size_t ids = 0;
    for (const auto& t : shown)
        if (eng::ui::looksLikeTextId(t.label->string()))
        {
            out_ << "id " << named(t) << std::endl;
            ++ids;
        }
    // Texts are also measured against the visible part of the screen, so one hanging over the edge
    // is found even if no node covers it.
    const auto cuts = eng::ui::cutTexts(shown, eng::Stage::instance().visibleRect());
    for (const eng::ui::TextCut& cut : cuts)
        out_ << "cut " << named(shown[cut.text]) << " by "
             << (cut.by == eng::ui::TextCut::By::Screen  ? "the screen's edge"
                 : cut.by == eng::ui::TextCut::By::Clip  ? "the clip of " + textPath(scene, cut.node)
                 : cut.by == eng::ui::TextCut::By::Cover ? "the cover " + textPath(scene, cut.node)
                                                         : "the picture " + textPath(scene, cut.node))
             << std::endl;
    // The overlap figure counts pairs and not texts, so one text that overlaps two others adds
    // two.
    out_ << "texts " << (args.empty() ? std::string_view("scene") : args) << ": " << shown.size() << " shown, "
         << pairs.size() << " overlapping, " << cuts.size() << " cut, " << ids << " ids" << std::endl;
    if (pairs.empty() && ids == 0 && cuts.empty())
        return Outcome::Done;
    return fail("texts", std::to_string(pairs.size()) + " overlapping, " + std::to_string(cuts.size()) + " cut and " +
                             std::to_string(ids) + " ids under '" + std::string(args) + "'");
}

// Turns seconds into frames at 60 a second, rounded to the nearest: "wait 1.5" runs 90 frames,
// "wait 0.01" (0.6) runs one and "wait 0.005" (0.3) runs none.
CommandRunner::Outcome CommandRunner::wait(std::string_view args)
{
    const auto seconds = parseNumber<double>(args);
    // The limit is tested on the double before rounding, so a huge value is refused here and never
    // reaches llround, where it could exceed the integer range.
    if (!seconds || *seconds < 0 || *seconds * 60.0 > double(kMaxFrames))
        return fail("wait", "expects seconds from 0 to " + std::to_string(kMaxFrames / 60) + ", got '" +
                                std::string(args) + "'");
    const int64_t n = std::llround(*seconds * 60.0);
    step(n);
    out_ << "wait " << args << ": " << n << " frames, frame " << eng::Stage::instance().frameCount() << std::endl;
    return Outcome::Done;
}

CommandRunner::Outcome CommandRunner::frames(std::string_view args)
{
    // A count beyond 64 bits fails to parse and so gets the same message as one above the limit.
    const auto n = parseNumber<int64_t>(args);
    if (!n || *n < 0 || *n > kMaxFrames)
        return fail("frames", "expects a frame count from 0 to " + std::to_string(kMaxFrames) + ", got '" +
                                  std::string(args) + "'");
    step(*n);
    out_ << "frames " << *n << ": frame " << eng::Stage::instance().frameCount() << std::endl;
    return Outcome::Done;
}

// Sets the season switch and nothing more: no frame runs, and the map is not rebuilt as it is by
// villa and event.
CommandRunner::Outcome CommandRunner::mergeSeason(std::string_view args)
{
    const auto n = parseNumber<int>(args);
    if (!n || (*n != 0 && *n != 1))
        return fail("merge-season", "expects 0 or 1, got '" + std::string(args) + "'");
    MergeConfig::seasonForTests = *n;
    out_ << "merge-season " << *n << std::endl;
    return Outcome::Done;
}

CommandRunner::Outcome CommandRunner::villa(std::string_view args)
{
    if (args != "on" && args != "off")
        return fail("villa", "expects on or off, got '" + std::string(args) + "'");
    // The start-up stores the variant that shows the villa (2) in place of 3; the map builds it
    // as its background from its next build.
    VillaLayer::switchedOnForTests = args == "on";
    out_ << "villa " << args << std::endl;
    // Rebuilding through rebuildMap would step frames, and the launch has not run one yet. This
    // branch swaps the scene without stepping, so the frame count stays 0 and a tap that follows
    // still waits for the launch to settle.
    if (frames_ == 0 && SceneMain::instance != nullptr &&
        eng::Stage::instance().runningScene() == SceneMain::instance)
    {
        // No frame ran: the launch's map, not yet shown, is built again as the launch builds it.
        SceneMain::fromType = EnterLevelFromType::Launch;
        eng::Stage::instance().runScene(SceneMain::createScene());
    }
    else
        rebuildMap();
    return Outcome::Done;
}

// Asks the map to open one of its popups by table number. The checks go from the number, to the
// map being the running scene, to the table entry, so the message names the first thing that is
// wrong.
CommandRunner::Outcome CommandRunner::popup(std::string_view args)
{
    const auto n = parseNumber<int>(args);
    if (!n || *n < 0 || *n >= SceneMain::kLayerCount)
        return fail("popup", "expects a number of the map's popup table, 0 to " +
                                 std::to_string(SceneMain::kLayerCount - 1) + ", got '" + std::string(args) + "'");
    // A map object may exist without being the scene on show, so the running scene is compared
    // too.
    if (SceneMain::instance == nullptr || eng::Stage::instance().runningScene() != SceneMain::instance)
        return fail("popup", "the map is not on screen");
    // An entry of 0 marks a number that opens nothing; it is refused here instead of reporting a
    // popup that would not appear.
    if (SceneMain::layerNameEntry(*n) == 0)
        return fail("popup", "popup " + std::to_string(*n) + " of the map's table opens nothing");
    // The map opens it on its next frame, as a feature's call does.
    SceneMain::showStartPopup(*n);
    // No frame runs here, so a script needs a later command that steps, such as "frames 2", before
    // the popup can be seen.
    out_ << "popup " << *n << std::endl;
    return Outcome::Done;
}

// Plays a number of levels one after another, printing a line for each. The arguments are checked
// in full before anything is started, so a mistyped line leaves the game as it was.
CommandRunner::Outcome CommandRunner::autoplay(std::string_view args)
{
    // Evaluated when a level fails to start, so the reason reflects the lives left at that moment.
    const auto noLevelStarted = []
    {
        return std::string(CardTableAutoplay::noLivesLeft() ? "no lives left: the lives refill popup is up"
                                                            : "no level started within 30 s");
    };
    const std::string usage = "expects 'autoplay <count> [--from <level>]' with a count and a level from 1 to " +
                              std::to_string(LevelData::kMaxLevel) + ", got '" + std::string(args) + "'";
    std::string_view rest;
    const auto n = parseNumber<int64_t>(firstWord(args, rest));
    std::optional<int> from;
    if (!rest.empty())
    {
        // The call fills levelText, so it has to come first in the condition. "--from" with
        // nothing after it leaves levelText empty and is refused.
        std::string_view levelText;
        if (firstWord(rest, levelText) != "--from" || levelText.empty())
            return fail("autoplay", usage);
        // levelText holds all that follows the flag, so "--from 5 x" fails to parse instead of
        // dropping the "x".
        from = parseNumber<int>(levelText);
        if (!from || *from < 1 || *from > LevelData::kMaxLevel)
            return fail("autoplay", usage);
    }
    if (!n || *n < 1 || *n > LevelData::kMaxLevel)
        return fail("autoplay", usage);
    // Plays the running level (or, with --from, a fresh scene of that level, stored as the
    // player's level), then goes on as a player would: the won screen's button, the map and its
    // level-start popup, or the lost popup's retry; until the count is played. A won screen or
    // lost popup left by the command before is gone through first, the same way.
    const auto stepOne = [this] { step(1); };
    // There are three ways in: a given level is started afresh, a level still in progress is
    // played on from where it stands, and with no level or a finished one the helper first walks
    // to the next level.
    if (from)
        CardTableAutoplay::startLevel(*from);
    else if ((LayerCardTable::getInstance() == nullptr || CardTableAutoplay::levelOver()) &&
             !CardTableAutoplay::continueAsPlayer(stepOne))
        return fail("autoplay", noLevelStarted());
    for (int64_t k = 0; k < *n; ++k)
    {
        step(2);
        const CardTableAutoplay::Played played = CardTableAutoplay::playRunningLevel(stepOne);
        // Ends the whole command. The lines of levels played before this one are already printed.
        if (played.end == CardTableAutoplay::Played::End::NotLoaded)
            return fail("autoplay", "level " + std::to_string(played.level) + " could not be loaded");
        out_ << played.line << std::endl;
        // Not done after the last level, so "autoplay 3" moves on twice and leaves the third
        // level's end screen up. A script can then inspect that screen.
        if (k + 1 < *n && !CardTableAutoplay::continueAsPlayer(stepOne))
            return fail("autoplay", noLevelStarted());
    }
    return Outcome::Done;
}

// Prints the nodes from the given path down, or from what an empty path finds. It is read-only: no
// frame runs and the layout is not updated first.
CommandRunner::Outcome CommandRunner::tree(std::string_view args)
{
    eng::Scene* scene = eng::Stage::instance().runningScene();
    if (!scene)
        return fail("tree", "no running scene");
    eng::Node* node = eng::findByPath(scene, args);
    if (!node)
        return fail("tree", "no node at path '" + std::string(args) + "'");
    out_ << eng::dumpTree(node) << std::flush;
    return Outcome::Done;
}

CommandRunner::Outcome CommandRunner::key(std::string_view args)
{
    std::string_view rest;
    const std::string_view verb = firstWord(args, rest);
    if (verb == "get")
        return keyGet(rest);
    if (verb == "set")
        return keySet(rest);
    return fail("key", "expects 'key get <name>' or 'key set [--double|--bool|--string] <name> <value>'");
}

// An unset key is an answer and not a failure. For a key in the defaults table the value the game
// would use is printed too, so a script can tell "never stored" from "stored with the default".
CommandRunner::Outcome CommandRunner::keyGet(std::string_view args)
{
    if (args.empty() || args.find_first_of(" \t") != std::string_view::npos)
        return fail("key get", "expects one key name");
    const auto type = store().typeOf(args);
    if (!type)
    {
        out_ << args << " is not set";
        if (const char* value = gameDefaultOf(args))
            out_ << " (the game reads " << value << ")";
        out_ << std::endl;
        return Outcome::Done;
    }
    out_ << args << '=' << storedValue(store(), args, *type) << std::endl;
    return Outcome::Done;
}

// Stores one value, taking the type from a flag or, without one, from the look of the value. The
// line printed afterwards comes from the store and shows the type that was chosen.
CommandRunner::Outcome CommandRunner::keySet(std::string_view args)
{
    std::string_view rest;
    std::string_view first = firstWord(args, rest);
    enum class Forced
    {
        None,
        Double,
        Bool,
        String,
    } forced = Forced::None;
    // The flag comes before the name, so the name becomes the next word and rest shrinks to the
    // value. In "--double speed 3", first turns from "--double" into "speed" and rest into "3".
    if (first == "--double" || first == "--bool" || first == "--string")
    {
        forced = first == "--double" ? Forced::Double : first == "--bool" ? Forced::Bool : Forced::String;
        first = firstWord(rest, rest);
    }
    else if (first.size() > 2 && first.substr(0, 2) == "--")
    {
        return fail("key set", "unknown flag '" + std::string(first) + "' (use --double, --bool or --string)");
    }
    const std::string_view name = first;
    // A string value is the rest of the line, so it may hold spaces.
    const std::string_view value = rest;
    // An empty value is refused for each type, so this command cannot store an empty string.
    if (name.empty() || value.empty())
        return fail("key set", "expects 'key set [--double|--bool|--string] <name> <value>'");

    // Holds what the setter returns. A false value leads to a warning after the result line, not
    // to a failed command.
    bool written = false;
    eng::KeyValueStore& kv = store();
    switch (forced)
    {
    // Keeps a whole number as a double: "--double speed 3" is stored as a double and printed as
    // 3.0, where a plain 3 would be stored as an int.
    case Forced::Double:
    {
        const auto d = parseNumber<double>(value);
        if (!d)
            return fail("key set", "'" + std::string(value) + "' is not a finite number");
        written = kv.setDouble(name, *d);
        break;
    }
    // Bools need the flag. Without it "1" is stored as an int, and "true" is text or, for a key
    // read as a number, refused.
    case Forced::Bool:
    {
        std::optional<bool> b;
        if (value == "true" || value == "1")
            b = true;
        else if (value == "false" || value == "0")
            b = false;
        if (!b)
            return fail("key set", "'" + std::string(value) + "' is not true, false, 1 or 0");
        written = kv.setBool(name, *b);
        break;
    }
    case Forced::String:
        written = kv.setString(name, value);
        break;
    // The order of these tests matters. "5" is an int; "99999999999" does not fit one and is
    // refused before it could be stored as text; other text is refused for a key read as a number,
    // and stored as a string for the rest.
    case Forced::None:
        if (const auto i = parseNumber<int>(value))
            written = kv.setInt(name, *i);
        else if (looksLikeInteger(value))
            return fail("key set", "'" + std::string(value) + "' is outside the int range (use --double)");
        else if (readsAsNumber(kv, name))
            // The game would read the text as its default and later write a number over it.
            return fail("key set", std::string(name) + " is a number the game reads, and '" + std::string(value) +
                                       "' is not one (--string stores the text anyway)");
        else
            written = kv.setString(name, value);
        break;
    }
    // The features' star-joined lists read the store again on their next use, so a set list is
    // what the game plays with from here on (each list writes through, so nothing is lost).
    StarList::unloadAll();
    // Asked again after the write, because the setter may have changed the key's type.
    const auto type = kv.typeOf(name);
    out_ << "set " << name << '=' << storedValue(kv, name, *type) << " (" << typeName(*type) << ")" << std::endl;
    if (!written)
        err_ << "warning: key set: " << name << " could not be written to the store file" << std::endl;
    return Outcome::Done;
}

// Moves the simulated clock forward by an amount with an optional unit letter, without running a
// frame. "+2h" is 2 times 3600, so 7200 seconds, and "+90" is 90 seconds.
CommandRunner::Outcome CommandRunner::clock(std::string_view args)
{
    // At least one character must follow the plus sign, which keeps the look at the last character
    // below within the text.
    if (args.size() < 2 || args.front() != '+')
        return fail("clock", "expects '+<seconds>' with an optional unit s, m, h or d, as 'clock +90' or 'clock +2h'");
    std::string_view number = args.substr(1);
    double unit = 1;
    switch (number.back())
    {
    case 's':
        unit = 1;
        break;
    case 'm':
        unit = 60;
        break;
    case 'h':
        unit = 3600;
        break;
    case 'd':
        unit = 86400;
        break;
    // Zero marks that there is no unit letter, so nothing is cut off and the amount counts as
    // seconds. An unknown letter also lands here and then fails in the number parse: "+5x" is
    // refused as "5x".
    default:
        unit = 0;
        break;
    }
    // "+s" leaves an empty number after the cut, which the parse refuses.
    if (unit != 0)
        number.remove_suffix(1);
    else
        unit = 1;
    const auto amount = parseNumber<double>(number);
    // Ten years at most: a simulated clock far beyond that helps no test and risks overflow.
    if (!amount || *amount < 0 || *amount * unit > 10.0 * 366 * 86400)
        return fail("clock", "'" + std::string(args) + "' is not a forward move of at most ten years");
    // Moving time needs the simulated clock. Tested after the argument, so a badly written amount
    // is reported as such whichever clock runs.
    if (!eng::Clock::isSimulated())
        return fail("clock", "the system clock is running; start the host with --clock to move time");
    eng::Clock::advance(*amount * unit);
    out_ << "clock " << formatLocalTime(eng::Clock::epochSeconds()) << std::endl;
    return Outcome::Done;
}

// Sets one remote value on the desktop bridge. No frame runs, so the game gets no chance to react
// until a later command steps.
CommandRunner::Outcome CommandRunner::remote(std::string_view args)
{
    if (!context_.bridge)
        return fail("remote", "no desktop bridge installed");
    std::string_view rest;
    const std::string_view indexText = firstWord(args, rest);
    const auto index = parseNumber<int>(indexText);
    // The whole remainder is parsed as the value, so a third word makes it fail instead of being
    // ignored.
    const auto value = parseNumber<int>(rest);
    if (!index || !value)
        return fail("remote", "expects 'remote <index> <value>' with whole numbers");
    context_.bridge->setRemoteValue(*index, *value);
    out_ << "remote " << *index << '=' << *value << std::endl;
    return Outcome::Done;
}

// Reports a purchase through the platform layer, as a finished one would be, with no price or
// payment step. Indexes outside the platform's range are refused before anything is sent.
CommandRunner::Outcome CommandRunner::buy(std::string_view args)
{
    const auto index = parseNumber<int>(args);
    if (!index || *index < platform::kFirstItemIndex || *index > platform::kLastItemIndex)
        return fail("buy", "expects a product index from " + std::to_string(platform::kFirstItemIndex) + " to " +
                               std::to_string(platform::kLastItemIndex) + ", got '" + std::string(args) + "'");
    platform::notifyItemBought(*index);
    // The report runs on the main thread at the start of the next frame.
    step(1);
    out_ << "buy " << *index << ": reported" << std::endl;
    return Outcome::Done;
}

CommandRunner::Outcome CommandRunner::video(std::string_view args)
{
    // The Java side reports a video only when it was watched to the end; a video closed early
    // sends nothing.
    if (args.empty() || args == "watched" || args == "1")
    {
        // The report is sent before the step, so the frame that follows can already deal with it.
        platform::sendVideoWatched();
        step(1);
        out_ << "video: watched, reported" << std::endl;
        return Outcome::Done;
    }
    // Changes nothing and runs no frame; the line only records in the output that the script chose
    // this case.
    if (args == "closed" || args == "0")
    {
        out_ << "video: closed early, nothing reported" << std::endl;
        return Outcome::Done;
    }
    return fail("video", "expects 'video', 'video watched' (1) or 'video closed' (0)");
}

// Passes any whole number on as the status, with no range check, and runs one frame so the game
// can take it in.
CommandRunner::Outcome CommandRunner::videoStatus(std::string_view args)
{
    const auto status = parseNumber<int>(args);
    if (!status)
        return fail("videostatus", "expects a whole number (1: a video is ready)");
    platform::sendVideoStatus(*status);
    step(1);
    out_ << "videostatus " << *status << ": reported" << std::endl;
    return Outcome::Done;
}

// Serves both directions, since they differ only in the call made and the name printed. It needs
// the app object, because a runner without one has nothing to send to the background. No frame
// runs here.
CommandRunner::Outcome CommandRunner::background(bool enter)
{
    const char* name = enter ? "background" : "foreground";
    if (!context_.app)
        return fail(name, "no app is running");
    if (enter)
        context_.app->enterBackground();
    else
        context_.app->enterForeground();
    out_ << name << std::endl;
    return Outcome::Done;
}

// Queues one phase of a touch for a finger, so a script can build drags and multi-finger gestures
// that tap cannot. A drag is "touch down 0 100 100", "frames 1", "touch move 0 100 200", "frames
// 1", "touch up 0 100 200", "frames 1".
CommandRunner::Outcome CommandRunner::touch(std::string_view args)
{
    const std::string usage = "expects 'touch down|move|up <id> <x> <y>' with an id from 0 to " +
                              std::to_string(kMaxTouchId) + " and design points, got '" + std::string(args) + "'";
    std::string_view rest;
    const std::string_view phaseText = firstWord(args, rest);
    // Stays empty for an unknown word, which the joint check below turns into the usage message.
    std::optional<eng::TouchDispatch::Phase> phase;
    if (phaseText == "down")
        phase = eng::TouchDispatch::Phase::Began;
    else if (phaseText == "move")
        phase = eng::TouchDispatch::Phase::Moved;
    else if (phaseText == "up")
        phase = eng::TouchDispatch::Phase::Ended;
    // Each call takes one word off rest. They are separate statements because the words must be
    // taken in order, which arguments of a single call would not guarantee.
    const auto id = parseNumber<int>(firstWord(rest, rest));
    const auto x = parseNumber<float>(firstWord(rest, rest));
    const auto y = parseNumber<float>(firstWord(rest, rest));
    // Text left in rest means a word too many. The earlier tests also guard the dereferences after
    // them, so the order within the condition matters.
    if (!phase || !id || *id < 0 || *id > kMaxTouchId || !x || !y || !rest.empty() ||
        std::fabs(*x) > kMaxTouchCoordinate || std::fabs(*y) > kMaxTouchCoordinate)
        return fail("touch", usage);
    // Queued, not stepped: the touches of several commands reach the scene together at the next
    // frame, as two fingers put down at once.
    eng::Stage::instance().touches().inject(*phase, *id, {*x, *y});
    out_ << eng::formatString("touch %.*s %d at (%.1f,%.1f): queued for the next frame", int(phaseText.size()),
                              phaseText.data(), *id, double(*x), double(*y))
         << std::endl;
    return Outcome::Done;
}

CommandRunner::Outcome CommandRunner::press(std::string_view args)
{
    const auto code = parseNumber<int>(args);
    if (!code || *code < platform::kFirstKeyCode || *code > platform::kLastKeyCode)
        return fail("press", "expects a key code from " + std::to_string(platform::kFirstKeyCode) + " to " +
                                 std::to_string(platform::kLastKeyCode) + ", got '" + std::string(args) + "'");
    // Down then up, through the native entry the Java side calls; both run in the next frame.
    platform::sendKeyEvent(*code, true);
    platform::sendKeyEvent(*code, false);
    step(1);
    out_ << "press " << *code << ": reported" << std::endl;
    return Outcome::Done;
}

// Tells the game its renderer was made anew, then runs a frame so that it can respond before the
// next command.
CommandRunner::Outcome CommandRunner::contextLost(std::string_view args)
{
    if (!args.empty())
        return fail("context-lost", "takes no argument");
    // The drawing context was lost and made again: the platform reports the new one.
    platform::sendRendererRecreated();
    step(1);
    out_ << "context-lost: renderer recreated, reported" << std::endl;
    return Outcome::Done;
}

// Writes a text file that goes with a snapshot: one line per text, cover, picture and button, with
// its box in the pixels of that picture. Returns false if the file cannot be opened or a write has
// failed.
bool CommandRunner::writeBoxes(const eng::Scene* scene, const std::string& path, eng::Size pixels)
{
    std::ofstream out(path);
    if (!out)
        return false;
    const eng::Size design = eng::Stage::instance().designSize();
    // Width and height are scaled apart, so the boxes still match a picture whose proportions
    // differ from the design's.
    const float sx = pixels.width / design.width, sy = pixels.height / design.height;
    // Picture pixels: origin top-left, y down.
    const auto line = [&](const char* kind, const eng::Rect& r, const eng::Node* node)
    {
        // The scene's y runs up and the picture's runs down, so a box's top edge becomes its y.
        // With a design 1000 high drawn 500 pixels high, sy is 0.5, and a box reaching up to 900
        // starts at (1000 - 900) * 0.5 = 50.
        out << eng::formatString("%s %.1f %.1f %.1f %.1f ", kind, r.minX() * sx, (design.height - r.maxY()) * sy,
                                 r.size.width * sx, r.size.height * sy)
            << textPath(scene, node) << '\n';
    };
    out << "# kind x y width height path: the texts, covers and pictures drawn, the first drawn first (a cover\n"
           "# or a picture lies over the texts before it), then the buttons, in picture pixels\n";
    const std::vector<eng::ui::TextBox> texts = eng::ui::drawnTexts(scene);
    const std::vector<eng::ui::CoverOver> covers = eng::ui::coversIn(scene);
    const std::vector<eng::ui::PictureBox> pictures = eng::ui::picturesIn(scene);
    // The three lists are joined in a fixed order: texts, covers, pictures. The loop below finds
    // the kind of an entry from its index alone, so both places must keep the same order.
    std::vector<const eng::Node*> drawn;
    for (const eng::ui::TextBox& t : texts)
        drawn.push_back(t.label);
    for (const eng::ui::CoverOver& c : covers)
        drawn.push_back(c.cover);
    for (const eng::ui::PictureBox& p : pictures)
        drawn.push_back(p.picture);
    // Holds indexes into the joined list, topmost first; reversing it gives the order of drawing.
    // With 3 texts and 2 covers, index 4 is the second cover (4 - 3 = 1) and index 5 the first
    // picture (5 - 3 - 2 = 0).
    std::vector<size_t> order = eng::topmostFirst(scene, drawn, true);
    std::reverse(order.begin(), order.end());
    for (size_t i : order)
        if (i < texts.size())
            line("text", texts[i].box, texts[i].label);
        else if (i < texts.size() + covers.size())
            line("cover", covers[i - texts.size()].box, covers[i - texts.size()].cover);
        else
            line("picture", pictures[i - texts.size() - covers.size()].box,
                 pictures[i - texts.size() - covers.size()].picture);
    // Buttons come after the drawn nodes and outside their order, so a button's line says nothing
    // about what lies over it. Other touchable widgets are left out.
    for (const eng::Node* w : eng::ui::touchableWidgets(scene))
        if (dynamic_cast<const eng::ui::Button*>(w))
            line("button", w->worldBoundingBox(), w);
    return bool(out);
}

// Draws the scene as it stands into a PNG and writes the boxes file beside it. It runs no frame,
// so queued touches and popups just asked for are not in the picture yet.
CommandRunner::Outcome CommandRunner::snapshot(std::string_view args)
{
    const std::string usage = "expects 'snapshot <file.png> [<width> <height>]'";
    std::string_view rest;
    const std::string_view file = firstWord(args, rest);
    // The length test refuses a bare ".png", which would leave no name for the boxes file.
    if (file.size() <= 4 || !file.ends_with(".png"))
        return fail("snapshot", usage + ": the file name must end in .png, got '" + std::string(file) + "'");
    eng::Stage& stage = eng::Stage::instance();
    // Without a size the picture has one pixel per design unit, rounded to whole pixels.
    int width = int(std::lround(stage.designSize().width));
    int height = int(std::lround(stage.designSize().height));
    if (!rest.empty())
    {
        std::string_view extra;
        const auto w = parseNumber<int>(firstWord(rest, rest));
        // The second word's remainder goes to extra, so a third word is noticed. A single number
        // leaves this word empty, which fails to parse, so a width without a height is refused.
        const auto h = parseNumber<int>(firstWord(rest, extra));
        if (!w || !h || !extra.empty())
            return fail("snapshot", usage + ": a size is two whole numbers, got '" + std::string(args) + "'");
        if (*w < 1 || *h < 1 || *w > eng::picture::kMaxSide || *h > eng::picture::kMaxSide)
            return fail("snapshot", eng::formatString("a picture is 1 to %d pixels a side, not %dx%d",
                                                      eng::picture::kMaxSide, *w, *h));
        width = *w;
        height = *h;
    }
    // During a fade the scene coming in is what the screen is turning into.
    eng::Scene* scene = stage.incomingScene() ? stage.incomingScene() : stage.runningScene();
    if (!scene)
        return fail("snapshot", "no running scene");
    const eng::picture::Image image = eng::picture::draw(scene, {float(width), float(height)});
    // An empty image is how drawing reports failure; its error text becomes the message.
    if (image.empty())
        return fail("snapshot", image.error());
    std::string error;
    if (!eng::picture::writePng(image, std::string(file), &error))
        return fail("snapshot", error);
    // Cuts the four characters of the extension: "map.png" gets "map.boxes". The picture is
    // written first, so a failure here leaves it in place without its boxes.
    const std::string boxes = std::string(file.substr(0, file.size() - 4)) + ".boxes";
    if (!writeBoxes(scene, boxes, {float(width), float(height)}))
        return fail("snapshot", "cannot write '" + boxes + "'");
    out_ << "snapshot " << file << ' ' << width << 'x' << height << std::endl;
    return Outcome::Done;
}

// Lists the running events, or starts or ends one by its type. A change is followed by a rebuild
// of the map, so that the icons match the events now running.
CommandRunner::Outcome CommandRunner::event(std::string_view args)
{
    std::string_view typeText;
    const std::string_view verb = firstWord(args, typeText);
    // Gives the number and the name together, so messages show both.
    const auto label = [](EActivitiesType t)
    { return std::to_string(int(t)) + " " + std::string(EventScheduler::typeName(t)); };
    // "list" with a further word does not match here and falls through to the usage message.
    if (verb == "list" && typeText.empty())
    {
        int running = 0;
        for (int t = 0; t < EventScheduler::kTypeCount; ++t)
        {
            // Less than one second left counts as not running, here and in the tests for "end" and
            // for the limit below.
            const int left = EventScheduler::runningSecondsLeft(EActivitiesType(t));
            if (left < 1)
                continue;
            out_ << "event " << label(EActivitiesType(t)) << ": " << left << " s left" << std::endl;
            ++running;
        }
        if (running == 0)
            out_ << "event list: no event runs" << std::endl;
        return Outcome::Done;
    }
    if ((verb != "start" && verb != "end") || typeText.empty() ||
        typeText.find_first_of(" \t") != std::string_view::npos)
        return fail("event", "expects 'event list', 'event start <type>' or 'event end <type>'");
    const std::string command = "event " + std::string(verb);
    const auto type = EventScheduler::typeNamed(typeText);
    if (!type)
    {
        std::string names;
        for (int t = 0; t < EventScheduler::kTypeCount; ++t)
            names += (t == 0 ? "" : ", ") + label(EActivitiesType(t));
        return fail(command, "unknown event type '" + std::string(typeText) + "'; the types are " + names);
    }
    if (verb == "end")
    {
        // Ending an event that does not run is a failure, so a script notices a wrong assumption
        // instead of going on.
        if (EventScheduler::runningSecondsLeft(*type) < 1)
            return fail(command, label(*type) + " does not run");
        EventScheduler::endNow(*type);
        out_ << command << ' ' << label(*type) << ": ended" << std::endl;
        rebuildMap();
        return Outcome::Done;
    }
    // The refusals return from inside the switch, so the code after it runs only for a started
    // event.
    switch (EventScheduler::startNow(*type))
    {
    case EventScheduler::StartNow::Started:
        break;
    case EventScheduler::StartNow::Unknown:
        return fail(command, "unknown event type '" + std::string(typeText) + "'");
    case EventScheduler::StartNow::Running:
        return fail(command, label(*type) + " runs already, " +
                                 std::to_string(EventScheduler::runningSecondsLeft(*type)) + " s left");
    case EventScheduler::StartNow::TooManyRun:
    {
        std::string running;
        // Counts from 1, unlike the listing above, because the limit named in the message covers
        // the types from 1 up.
        for (int t = 1; t < EventScheduler::kTypeCount; ++t)
            if (EventScheduler::runningSecondsLeft(EActivitiesType(t)) >= 1)
                running += (running.empty() ? "" : ", ") + label(EActivitiesType(t));
        return fail(command, std::to_string(EventScheduler::kMaxActive) + " of the types 1 to " +
                                 std::to_string(EventScheduler::kTypeCount - 1) + " run already (" + running +
                                 "); end one first");
    }
    }
    // The time left is read and printed before the rebuild, which may run many frames.
    out_ << command << ' ' << label(*type) << ": " << EventScheduler::runningSecondsLeft(*type) << " s left"
         << std::endl;
    rebuildMap();
    return Outcome::Done;
}

// Replaces the map on show with a new one and waits until that one takes touches, so the next
// command acts on a finished screen. With another scene running, or none, it returns at once
// without stepping.
void CommandRunner::rebuildMap()
{
    if (dynamic_cast<SceneMain*>(eng::Stage::instance().runningScene()) == nullptr)
        return;
    const auto stepWhileTheMapBlocksTouches = [this]
    {
        // Stops after 120 frames, two seconds at 60 a second, so a map that keeps blocking cannot
        // hang the script. The instance is read afresh each time round, because a step may replace
        // or remove the map.
        for (int frames = 0; frames < 120 && SceneMain::instance && SceneMain::instance->isTouchBlocked(); ++frames)
            step(1);
    };
    // A player leaves the map only once its intro lets touches through, after its start chain ran:
    // a map left before would still run its chain while the new one shows, and its popup would
    // open on the new map beside the new map's own.
    stepWhileTheMapBlocksTouches();
    // As after a mini-game: the map is built again, with the icons of the events that run now.
    SceneMain::returnToMap(EnterLevelFromType::MiniGame);
    // Two frames run whatever the stage says, which gives the requested change time to begin
    // before its absence is taken to mean it is over. After that the loop ends with the
    // transition, or at 120 frames.
    for (int frames = 0; frames < 120 && (frames < 2 || eng::Stage::instance().isInTransition()); ++frames)
        step(1);
    // The new map swallows touches through its intro; a tap of the next command must reach it.
    stepWhileTheMapBlocksTouches();
}

} // namespace host
