/*
 * Plays touches into the one shared stage and moves it on in fixed frames, so a test decides how
 * much time passes after each touch. The tap helpers all end in tapAt; tap and tapNode aim at a
 * node's centre without asking what covers it, while touchTap and touchDown first ask who would
 * take the touch. touchDown stores its point for touchUp, so they are called in that order.
 */
#include "tests/common/StageTest.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/TouchDispatch.h"
#include "engine/input/TouchTrail.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Reach.h"
#include "engine/ui/ScrollPanel.h"

#include <algorithm>
#include <cmath>

namespace testing_support
{

void StageTest::SetUp()
{
    // The sink holds `this`, so TearDown has to remove it before the fixture is destroyed.
    eng::setLogSink([this](eng::LogLevel, std::string_view text) { logLines_.emplace_back(text); });
    eng::Clock::setSimulated(eng::Clock::fromLocal(kFixedYear, kFixedMonth, kFixedDay, kFixedHour, 0, 0));
    eng::random::seed(1234);
    eng::Stage& stage = eng::Stage::instance();
    stage.reset();
    stage.setDesignSize({1080, 720});
    stage.setScreenSize({1080, 720});
    stage.runScene(eng::Scene::create());
}

void StageTest::TearDown()
{
    eng::Stage::instance().reset();
    eng::setLogSink(nullptr);
    eng::Clock::useSystem();
}

eng::Scene* StageTest::scene() const
{
    return eng::Stage::instance().runningScene();
}

void StageTest::stepFrames(int n)
{
    for (int i = 0; i < n; ++i)
        eng::Stage::instance().step(1.0f / 60.0f);
}

void StageTest::stepSeconds(double seconds)
{
    // Rounds to the nearest frame: 0.5 s gives 30 frames, 0.01 s gives one, and 0.005 s gives
    // none.
    stepFrames(int(std::lround(seconds * 60.0)));
}

eng::Node* StageTest::find(std::string_view path) const
{
    eng::Node* node = eng::findByPath(scene(), path);
    // A missing node doesn't stop the test here, so callers must handle the null that is returned.
    EXPECT_NE(node, nullptr) << "no node at path '" << path << "'\n" << eng::dumpTree(scene());
    return node;
}

void StageTest::tap(std::string_view path)
{
    if (eng::Node* node = find(path))
        tapNode(node);
}

void StageTest::tapNode(eng::Node* node)
{
    eng::Stage::instance().updateLayout(); // the node where a player sees it
    const eng::Rect box = node->worldBoundingBox();
    tapAt({box.midX(), box.midY()});
}

void StageTest::tapAt(eng::Vec2 world)
{
    eng::Stage::instance().touches().injectTap(world);
    stepFrames(1);
}

namespace
{
// Fails the test when a touch at the node's tap point does not reach it; says who takes it.
void expectReaches(eng::Node* node)
{
    const eng::Node* taker = nullptr;
    const bool reached = eng::ui::touchReaches(node, taker);
    eng::Scene* scene = eng::Stage::instance().runningScene();
    EXPECT_TRUE(reached) << "a tap on '" << eng::pathOf(scene, node) << "' is "
                         << (taker ? "taken by '" + eng::pathOf(scene, taker) + "'" : std::string("taken by nothing"));
}
} // namespace

void StageTest::touchTap(eng::Node* node)
{
    ASSERT_NE(node, nullptr);
    const eng::Node* taker = nullptr;
    // A touch that nothing takes also goes this way: expectReaches reports it, and the tap is
    // still sent.
    if (eng::ui::touchReaches(node, taker) || taker == nullptr)
    {
        expectReaches(node);
        tapAt(eng::ui::tapPoint(node));
        return;
    }
    // The taker may pass the touch on to the node (a guide's catcher over the control it points
    // at): the tap reaches the node when a touch that began in its frame does.
    eng::Scene* scene = eng::Stage::instance().runningScene();
    // Both paths are read before the tap, which may remove either node from the scene.
    const std::string path = eng::pathOf(scene, node);
    const std::string takerPath = eng::pathOf(scene, taker);
    const eng::TouchTrail trail(node);
    tapAt(eng::ui::tapPoint(node));
    EXPECT_TRUE(trail.reached()) << "a tap on '" << path << "' is taken by '" << takerPath << "'";
}

void StageTest::touchDown(eng::Node* node)
{
    ASSERT_NE(node, nullptr);
    expectReaches(node);
    // Stored as a world point, so the release is measured from where the finger went down even if
    // the node moves or goes away.
    downAt_ = eng::ui::tapPoint(node);
    eng::Stage::instance().touches().inject(eng::TouchDispatch::Phase::Began, 0, downAt_);
    stepFrames(1);
}

void StageTest::touchUp(eng::Vec2 releaseOffset)
{
    const eng::Vec2 at = downAt_ + releaseOffset;
    eng::TouchDispatch& touches = eng::Stage::instance().touches();
    // A release in place sends no Moved. Down at (500, 300) with offset (0, 200) sends Moved and
    // then Ended at (500, 500), both within one frame.
    if (releaseOffset.x != 0 || releaseOffset.y != 0)
        touches.inject(eng::TouchDispatch::Phase::Moved, 0, at);
    touches.inject(eng::TouchDispatch::Phase::Ended, 0, at);
    stepFrames(1);
}

void StageTest::dragIntoView(eng::Node* control)
{
    ASSERT_NE(control, nullptr);
    eng::ui::ScrollPanel* list = nullptr;
    // Starts at the parent and stops at the nearest list, so with nested lists the innermost one
    // is dragged.
    for (eng::Node* node = control->parent(); node && !list; node = node->parent())
        list = dynamic_cast<eng::ui::ScrollPanel*>(node);
    ASSERT_NE(list, nullptr);
    eng::Stage& stage = eng::Stage::instance();
    stage.updateLayout();
    const eng::Rect box = list->worldBoundingBox();
    const eng::Rect screen = stage.visibleRect();
    // The part of the list that is on the screen: a list spanning 900 to 1300 on a screen 1080
    // wide leaves 900 to 1080.
    const float x0 = std::max(box.minX(), screen.minX()), x1 = std::min(box.maxX(), screen.maxX());
    const float y0 = std::max(box.minY(), screen.minY()), y1 = std::min(box.maxY(), screen.maxY());
    ASSERT_TRUE(x1 > x0 && y1 > y0) << "the list is off the screen";
    const eng::Rect view{x0, y0, x1 - x0, y1 - y0};
    eng::TouchDispatch& touches = stage.touches();
    // Layout is refreshed on each call because the control moves with the list, while `view` stays
    // fixed.
    const auto inView = [&]
    {
        stage.updateLayout();
        return view.contains(eng::ui::tapPoint(control));
    };
    for (int stroke = 0; stroke < 8 && !inView(); ++stroke)
    {
        eng::Vec2 at{view.maxX() - 20, view.midY()};
        touches.inject(eng::TouchDispatch::Phase::Began, 0, at);
        stepFrames(1);
        // With a view from 0 to 1080 a full stroke runs from 1060 to 40 in 51 moves. A view 60
        // wide or less gets no move at all.
        while (at.x > view.minX() + 40 && !inView())
        {
            at.x -= 20;
            touches.inject(eng::TouchDispatch::Phase::Moved, 0, at);
            stepFrames(1);
        }
        touches.inject(eng::TouchDispatch::Phase::Ended, 0, at);
        // Lets the list settle before the next check, as it may still move after the release.
        stepSeconds(1);
    }
    EXPECT_TRUE(inView());
}

bool StageTest::logContains(std::string_view text) const
{
    for (const std::string& line : logLines_)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

int StageTest::logCount(std::string_view text) const
{
    int n = 0;
    // Counts lines, not occurrences: a line holding the text twice adds one, and an empty text
    // matches every line.
    for (const std::string& line : logLines_)
        n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
}

} // namespace testing_support
