#pragma once
// The fixture of the UI tests: the stage fixture, an empty FrameAtlas, a fresh layout cache and
// a temp resource root in front of the shared Resources' roots, plus touch helpers that go
// through the stage's TouchDispatch like real touches.

#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Resources.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Widget.h"
#include "tests/common/StageTest.h"
#include "tests/common/TempResourceRoot.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui_test
{

class UiTest : public testing_support::StageTest
{
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        eng::FrameAtlas::instance().clear();
        eng::Label::clearFontCache();
        eng::ui::LayoutLoader::clearCache();
        eng::Skeleton::clearAnimationLengths();
        eng::Particles::clearTimingCache();
        resources_.emplace("peaks-ui");
    }
    void TearDown() override
    {
        resources_.reset();
        eng::ui::LayoutLoader::clearCache();
        eng::Skeleton::clearAnimationLengths();
        eng::Particles::clearTimingCache();
        eng::FrameAtlas::instance().clear();
        StageTest::TearDown();
    }

    void writeFile(const std::string& name, std::string_view bytes) const { resources_->write(name, bytes); }

    // Touches are dispatched at the next frame, as the host's and the platform's are.
    void touch(eng::TouchDispatch::Phase phase, eng::Vec2 at, int id = 0)
    {
        eng::Stage::instance().touches().inject(phase, id, at);
        stepFrames(1);
    }
    void began(eng::Vec2 at, int id = 0) { touch(eng::TouchDispatch::Phase::Began, at, id); }
    void moved(eng::Vec2 at, int id = 0) { touch(eng::TouchDispatch::Phase::Moved, at, id); }
    void ended(eng::Vec2 at, int id = 0) { touch(eng::TouchDispatch::Phase::Ended, at, id); }
    void cancelled(eng::Vec2 at, int id = 0) { touch(eng::TouchDispatch::Phase::Cancelled, at, id); }

    static eng::Vec2 centreOf(const eng::Node* node)
    {
        const eng::Rect box = node->worldBoundingBox();
        return {box.midX(), box.midY()};
    }

private:
    std::optional<testing_support::TempResourceRoot> resources_;
};

/// Records a widget's touch events and clicks.
struct EventLog
{
    std::vector<eng::ui::TouchEvent> events;
    int clicks = 0;

    void attach(eng::ui::Widget* w)
    {
        w->setTouchCallback([this](eng::ui::Widget*, eng::ui::TouchEvent e) { events.push_back(e); });
        w->setClickCallback([this](eng::ui::Widget*) { ++clicks; });
    }
    std::string text() const
    {
        std::string out;
        for (eng::ui::TouchEvent e : events)
            out += std::string(out.empty() ? "" : " ") + eng::ui::touchEventName(e);
        return out;
    }
};

} // namespace ui_test
