/*
 * Prepares the star bar for a level and empties it on a new attempt. setNodes() takes the bar's
 * layout node, zeroes the figures in LevelStarData, places the three marks and leaves the bar
 * hidden; resetBar() later clears the same nodes. The instance set up last is reachable through
 * getInstance() until it is destroyed.
 */
#include "src/core/LevelStarProgress.h"

#include "src/core/GameConfig.h"
#include "src/core/LoadedLevel.h"
#include "src/core/StringTable.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{
LevelStarProgress* gInstance = nullptr;
}

LevelStarProgress* LevelStarProgress::create()
{
    return eng::makeObject<LevelStarProgress>();
}

bool LevelStarProgress::init()
{
    return eng::Node::init();
}

LevelStarProgress::~LevelStarProgress()
{
    // A newer bar may have registered before this one goes, and its pointer must survive.
    if (gInstance == this)
        gInstance = nullptr;
}

LevelStarProgress* LevelStarProgress::getInstance()
{
    return gInstance;
}

const char* LevelStarProgress::timelineFile(int uiTheme)
{
    static constexpr const char* kFiles[6] = {"macro/plus_sql.csb",     "festival/moth_queue.csb",
                                              "spirit/spli_serial.csb", "break/spli_grey.csb",
                                              "rough/each_shape.csb",   "careless/each_equality.csb"};
    // Themes 1 to 6 take entries 0 to 5; theme 0 and any unknown number get the fallback, which
    // keeps the index in range.
    return uiTheme >= 1 && uiTheme <= 6 ? kFiles[uiTheme - 1] : "turkey/begi_loop.csb";
}

void LevelStarProgress::setNodes(eng::Node* bar, eng::Node* parent)
{
    bar_ = bar;
    LevelStarData::score = 0;
    // Registered even when a node is missing, since the early return below skips only the visual
    // setup.
    gInstance = this;
    LevelStarData::starsCount = 0;
    if (!bar || !parent)
        return;

    timeline_ = eng::ui::LayoutLoader::loadTimeline(timelineFile(GameConfig::ui_theme));
    bar->runAction(timeline_.get());
    timeline_->gotoFrameAndPause(0);
    parent->addChild(this);
    bar->setVisible(false);

    eng::Node* holder = eng::ui::child<eng::Node>(bar, getTableString(258));
    progress_ = eng::ui::child<eng::ui::ProgressBar>(holder, getTableString(56));
    if (progress_)
        progress_->setPercent(0);
    marker_ = eng::ui::child<eng::Node>(holder, getTableString(124));

    // Star scores of 1000, 2000 and 4000 put the marks at 49, 99 and 198.
    const std::array<int, 3> marks = LevelStarData::markPositions(LoadedLevel::starScores);
    for (int i = 0; i < 3; ++i)
    {
        const std::string name = getTableString(714) + std::to_string(i + 1);
        eng::Node* star = bar->seekByName(name);
        // The whole bar is searched first, the holder only when that finds nothing.
        stars_[size_t(i)] = star ? star : eng::ui::child<eng::Node>(holder, name);
        if (stars_[size_t(i)])
            stars_[size_t(i)]->setPositionX(float(marks[size_t(i)]));
    }
    if (marker_)
    {
        marker_->setPositionX(0);
        marker_->setVisible(false);
    }
    scheduleUpdate();
}

void LevelStarProgress::resetBar()
{
    LevelStarData::reset();
    if (progress_)
        progress_->setPercent(0);
    if (marker_)
    {
        marker_->setVisible(false);
        marker_->setPositionX(-2);
    }
    for (eng::Node* star : stars_)
        if (star)
            star->removeChildByName("NodeGameStarLight");
}
