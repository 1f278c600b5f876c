#pragma once
// The fixture of the visual-node tests: the stage fixture plus an empty FrameAtlas and a temp
// resource root, added in front of the shared Resources' roots and removed again afterwards.

#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Skeleton.h"
#include "engine/storage/Resources.h"
#include "tests/common/StageTest.h"
#include "tests/common/TempResourceRoot.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace render_test
{

class RenderTest : public testing_support::StageTest
{
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        eng::FrameAtlas::instance().clear();
        eng::Label::clearFontCache();
        eng::Skeleton::clearAnimationLengths();
        eng::Particles::clearTimingCache();
        resources_.emplace("peaks-render");
    }
    void TearDown() override
    {
        resources_.reset();
        eng::FrameAtlas::instance().clear();
        eng::Label::clearFontCache();
        eng::Skeleton::clearAnimationLengths();
        eng::Particles::clearTimingCache();
        StageTest::TearDown();
    }

    /// Writes a file below the temp resource root.
    void writeFile(const std::string& name, std::string_view bytes) const { resources_->write(name, bytes); }

private:
    std::optional<testing_support::TempResourceRoot> resources_;
};

} // namespace render_test
