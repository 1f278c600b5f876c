/*
 * Follows an effect from its shader source to the passes a sprite draws. An EffectGrey builds a
 * program, a sprite takes the effect as its default and draws with that program, and a notice
 * about a recreated renderer builds the program again in place. The tests also cover a missing
 * shader, a sprite off screen and an effect that has been destroyed.
 */
#include "src/core/EffectSprite.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Resources.h"
#include "platform/NativeHandlers.h"
#include "src/core/Effect.h"
#include "src/core/EffectGrey.h"
#include "src/core/JavaCalls.h"
#include "tests/common/GameTest.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace
{

using EffectSpriteTest = testing_support::GameTest;

TEST_F(EffectSpriteTest, GreyCopyDrawsGreyWithTheSourceLookAndLeavesTheSourceAlone)
{
    // The picture and the shader source come from the game's resources, so the test means nothing
    // without a resource root.
    ASSERT_FALSE(resourceRoot().empty());
    eng::Sprite* icon = eng::Sprite::createWithFrameName("device/icon.png");
    icon->setPosition(40, 50);
    icon->setScale(0.5f, 0.7f);

    EffectSprite* copy = EffectSprite::createGreyCopy(icon);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->defaultEffect(), nullptr);
    ASSERT_NE(copy->defaultEffect()->getGLProgramState(), nullptr);
    EXPECT_FALSE(copy->defaultEffect()->fragmentSource().empty());
    EXPECT_TRUE(copy->isGrey());
    EXPECT_EQ(copy->frameName(), "device/icon.png");
    EXPECT_EQ(copy->position(), eng::Vec2(40, 50));
    EXPECT_FLOAT_EQ(copy->scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(copy->scaleY(), 0.7f);
    EXPECT_FALSE(icon->isGrey());
    // The copy comes back without a parent, so the caller has to add it to a node.
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(EffectSprite::createGreyCopy(nullptr), nullptr);
}

TEST_F(EffectSpriteTest, GreyWithoutItsShaderKeepsTheNormalLook)
{
    storage_test::TempDir empty;
    eng::Resources::shared().clear();
    // The only root is an empty folder, so the shader source cannot be found.
    eng::Resources::shared().setRoots({empty.path().string()});

    eng::Ptr<EffectGrey> grey = EffectGrey::create();
    // The effect object still exists without its program, so callers must check the program and
    // not just the effect.
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->getGLProgramState(), nullptr);
    EXPECT_TRUE(logContains("son_about.fsh"));

    EffectSprite* sprite = EffectSprite::create("pic.png");
    sprite->setDefaultEffect(grey.get());
    EXPECT_EQ(sprite->defaultEffect(), grey.get());
    EXPECT_EQ(sprite->shader(), nullptr);
    EXPECT_FALSE(sprite->isGrey());
    // The sprite is still drawn, in one pass without a program, rather than vanishing.
    const auto passes = sprite->draw(eng::Transform::identity(), true);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0].program, nullptr);
}

TEST_F(EffectSpriteTest, OffScreenNothingIsDrawnUntilTheTransformMovesBack)
{
    EffectSprite* sprite = EffectSprite::createGreyCopy(eng::Sprite::createWithFrameName("device/icon.png"));
    ASSERT_NE(sprite, nullptr);
    // The size gives the sprite an area to test against the screen: 100 by 100 at the origin is
    // visible, and shifted by 5000 it is not.
    sprite->setContentSize({100, 100});
    const auto passes = sprite->draw(eng::Transform::identity(), true);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0].program, sprite->shader());

    // Moved off screen: nothing is drawn; the answer is kept while the transform stays.
    eng::Transform away = eng::Transform::identity();
    away.tx = 5000;
    EXPECT_TRUE(sprite->draw(away, true).empty());
    // The second argument tells whether the transform changed. With false the earlier off-screen
    // answer is reused, although this transform would be visible.
    EXPECT_TRUE(sprite->draw(eng::Transform::identity(), false).empty());
    EXPECT_EQ(sprite->draw(eng::Transform::identity(), true).size(), 1u);
}

TEST_F(EffectSpriteTest, RendererRecreatedRebuildsTheSameProgramUntilTheEffectDies)
{
    eng::Ptr<EffectGrey> grey = EffectGrey::create();
    eng::ShaderProgram* program = grey->getGLProgramState();
    ASSERT_NE(program, nullptr);
    // A reference of the test's own keeps the program alive after the effect is gone, so its build
    // count can still be read.
    eng::Ptr<eng::ShaderProgram> keep = program;
    EffectSprite* sprite = EffectSprite::create("pic.png");
    sprite->setDefaultEffect(grey.get());
    sprite->setDefaultEffect(grey.get()); // the same default again changes nothing

    eng::Notifications::instance().post(Effect::kRendererRecreated);
    // Rebuilt in place: the pointer stays the same, so a sprite that already uses the program
    // needs no update.
    EXPECT_EQ(grey->getGLProgramState(), program);
    EXPECT_EQ(sprite->shader(), program);
    // One build at creation and one for the notice.
    EXPECT_EQ(program->buildCount(), 2);

    // A destroyed effect no longer listens.
    sprite->setDefaultEffect(nullptr);
    // The sprite has let go of the effect above, and this drops the test's own reference. The
    // frame that follows gives any deferred release time to finish before the next notice.
    grey = nullptr;
    stepFrames(1);
    eng::Notifications::instance().post(Effect::kRendererRecreated);
    EXPECT_EQ(keep->buildCount(), 2);
}

// The platform reports the recreated drawing context through the game's handler on the main
// thread: the effect's program is built again in that frame.
TEST_F(EffectSpriteTest, RecreatedContextFromThePlatformRebuildsTheEffect)
{
    // The handlers must be installed before the platform sends its report, or nothing would pass
    // it on to the effect.
    installJavaReportHandlers();
    eng::Ptr<EffectGrey> grey = EffectGrey::create();
    eng::ShaderProgram* program = grey->getGLProgramState();
    ASSERT_NE(program, nullptr);
    platform::sendRendererRecreated();
    EXPECT_EQ(program->buildCount(), 1) << "not before the main thread runs the report";
    stepFrames(1);
    EXPECT_EQ(program->buildCount(), 2);
    EXPECT_EQ(grey->getGLProgramState(), program);
}

} // namespace
