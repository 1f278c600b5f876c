// The data build's JSON files (a layout, a 3D model, skeleton timing), read from the build's
// resource folder as the game reads them.

#include "engine/scene/Model3D.h"
#include "engine/scene/Skeleton.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/RingProgress.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <cstdlib>
#include <filesystem>

using namespace eng;
using namespace eng::ui;
using ui_test::UiTest;

namespace
{

using DataBuildTest = UiTest;

/// The file's place under the build's resource folder, or a failure when it is found elsewhere.
::testing::AssertionResult fromTheBuild(const std::string& name)
{
    const char* root = std::getenv("PEAKS_RESOURCES");
    if (!root || !*root)
        return ::testing::AssertionFailure() << "PEAKS_RESOURCES is not set";
    const std::string found = Resources::shared().fullPath(name);
    const std::string expected = std::filesystem::weakly_canonical(std::filesystem::path(root) / name).string();
    if (found != expected)
        return ::testing::AssertionFailure() << name << " found at '" << found << "', not " << expected;
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(DataBuildTest, LayoutModelAndSkeletonTimingAreCopiedIntoTheResourceFolder)
{
    ASSERT_TRUE(fromTheBuild("layouts/samples/progress_sample.json"));
    LayoutRoot* root = LayoutLoader::load("samples/progress_sample.csb");
    EXPECT_FALSE(root->isAuto());
    EXPECT_EQ(root->name(), "ProgressSampleRoot");
    ASSERT_NE(findAs<RingProgress>(root, "ring"), nullptr);
    EXPECT_FLOAT_EQ(findAs<RingProgress>(root, "ring")->percent(), 25);
    EXPECT_EQ(findAs<Text>(root, "title")->effect().kind, Label::Effect::Kind::Outline);

    // The jigsaw's die, by the name the game gives it.
    ASSERT_TRUE(fromTheBuild("models/lifetime/twostoryOnto_can_lifetime.json"));
    Model3D* die = Model3D::create("lifetime/twostoryOnto_can_lifetime.c3b");
    ASSERT_TRUE(die->isLoaded());
    EXPECT_EQ(die->boxSize(), (Vec3{2, 2, 2}));
    EXPECT_EQ(die->faceFrame(5), "shape/sock/destructor/floo_hardly.png");

    ASSERT_TRUE(fromTheBuild("skeletons/samples/build_sample.json"));
    EXPECT_FLOAT_EQ(Skeleton::animationLength("samples/build_sample.skel", "build"), 2.4f);
    EXPECT_FLOAT_EQ(Skeleton::animationLength("samples/build_sample.skel", "idle"), 1.5f);
    EXPECT_FLOAT_EQ(Skeleton::animationLength("samples/build_sample.skel", "other"), Skeleton::kDefaultLength);
}
