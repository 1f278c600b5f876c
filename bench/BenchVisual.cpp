// The visual nodes' per-frame and per-screen costs: a frame of 300 animated sprites, 50 particle
// systems and 20 skeletons; laying out a long wrapped label; reading a 2,000-frame sheet; and a
// spotlight (a render target of a 500-node screen, then 100 alpha reads).

#include "engine/scene/FrameAnimation.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "engine/scene/RenderTarget.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

// Writes a sheet of 32-pixel cells, 64 to a row: frame 70 lies in column 6 of row 1, at x 192, y
// 32. The sequence line names f0 to f5, so a caller needs at least six frames for it to refer to
// frames that exist.
std::string bigSheet(int frames)
{
    std::string text = "texture big.png\n";
    for (int i = 0; i < frames; ++i)
    {
        text += "frame f" + std::to_string(i) + ".png " + std::to_string(i % 64 * 32) + " " +
                std::to_string(i / 64 * 32) + " 32 32 size 34 34\n";
        // Every tenth frame gets a mask, starting with frame 0: 10 masks for 100 frames, 200 for
        // 2,000.
        if (i % 10 == 0)
            text += "mask f" + std::to_string(i) + ".png 4 4 0FF0 FFFF FFFF 0FF0\n";
    }
    text += "sequence loop 0.05 f0.png f1.png f2.png f3.png f4.png f5.png\n";
    return text;
}

void BM_VisualFrame(benchmark::State& state)
{
    eng::Stage& stage = eng::Stage::instance();
    stage.reset();
    // The atlas is shared by the whole process, so it is emptied before and after the run to keep
    // frames from passing between benchmarks.
    eng::FrameAtlas::instance().clear();
    eng::FrameAtlas::instance().addSheetText("big.plist", bigSheet(100));
    stage.runScene(eng::Scene::create());
    eng::Scene* scene = stage.runningScene();
    // A copy, so the endless loop count set next does not change the atlas's own sequence. The
    // sheet must already be loaded, as the result is dereferenced unchecked.
    eng::FrameSequence seq = *eng::FrameAtlas::instance().sequence("loop");
    seq.loops = eng::FrameSequence::kForever;
    for (int i = 0; i < 300; ++i)
    {
        eng::Sprite* sprite = eng::Sprite::createWithFrameName("f0.png");
        sprite->setPosition(float(i % 30) * 36, float(i / 30) * 70);
        scene->addChild(sprite);
        sprite->runAction(eng::FrameAnimation::create(seq));
    }
    for (int i = 0; i < 50; ++i)
    {
        eng::Particles* fx = eng::Particles::create("bench.plist");
        // Endless, so the load stays at 50 systems however many frames the benchmark runs.
        fx->setDuration(eng::Particles::kForever);
        scene->addChild(fx);
    }
    for (int i = 0; i < 20; ++i)
    {
        eng::Skeleton* skeleton = eng::Skeleton::create("bench.skel", "bench.atlas");
        skeleton->setAnimation(0, "idle", true);
        // Queued on a second track without looping, so over a long run it is idle that keeps the
        // skeleton busy.
        skeleton->addAnimation(1, "blink", false, 0.5f);
        scene->addChild(skeleton);
    }
    // One untimed frame, so that work done only on the first step stays out of the result.
    stage.step(1.0f / 60.0f);
    for (auto _ : state)
        stage.step(1.0f / 60.0f);
    stage.reset();
    eng::FrameAtlas::instance().clear();
}
BENCHMARK(BM_VisualFrame)->Unit(benchmark::kMicrosecond);

void BM_LabelWrap(benchmark::State& state)
{
    std::string text;
    // A newline follows words 6, 13, 20, 27 and 34, so the text has five forced breaks besides
    // those the width makes.
    for (int i = 0; i < 40; ++i)
        text += "word" + std::to_string(i) + (i % 7 == 6 ? "\n" : " ");
    // Five three-byte UTF-8 characters with no space between them, so the layout also meets text
    // it cannot split at blanks.
    text += "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xe3\x81\xa7\xe3\x81\x99";
    eng::Label* label = eng::Label::createWithTtf("", "", 24, {300, 0});
    for (auto _ : state)
    {
        label->setString(text);
        // Reading the size in the loop keeps the layout in the timing even if it is put off until
        // someone asks.
        benchmark::DoNotOptimize(label->contentSize());
    }
    state.counters["lines"] = double(label->lineCount());
    // The label was never given a parent, so the pool is drained only after the last use of it.
    eng::ReleasePool::instance().drain();
}
BENCHMARK(BM_LabelWrap)->Unit(benchmark::kMicrosecond);

void BM_FrameSheetRead(benchmark::State& state)
{
    const std::string text = bigSheet(2000);
    // Only the count is kept; the parsed sheet is a temporary, so freeing it is timed as well.
    for (auto _ : state)
        benchmark::DoNotOptimize(eng::readFrameSheet("big.plist", text).frames.size());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_FrameSheetRead)->Unit(benchmark::kMicrosecond);

void BM_Spotlight(benchmark::State& state)
{
    eng::Stage& stage = eng::Stage::instance();
    stage.reset();
    eng::FrameAtlas::instance().clear();
    eng::FrameAtlas::instance().addSheetText("big.plist", bigSheet(100));
    stage.runScene(eng::Scene::create());
    eng::Scene* scene = stage.runningScene();
    eng::Node* screen = eng::Node::create();
    scene->addChild(screen, 0, "screen");
    // Names repeat every 100 sprites to match the sheet's f0 to f99. Twenty-five columns and
    // twenty rows end at (1032, 684), inside the 1080 by 720 target.
    for (int i = 0; i < 500; ++i)
    {
        eng::Sprite* sprite = eng::Sprite::createWithFrameName("f" + std::to_string(i % 100) + ".png");
        sprite->setPosition(float(i % 25) * 43, float(i / 25) * 36);
        screen->addChild(sprite, 0, "s" + std::to_string(i));
    }
    for (auto _ : state)
    {
        eng::RenderTarget* target = eng::RenderTarget::create(1080, 720);
        // The screen is drawn between begin and end, and the sprite is made only after that, so
        // its alpha reads see the finished picture.
        target->begin();
        target->visit(screen);
        target->end();
        eng::Sprite* sprite = target->makeSprite();
        int hits = 0;
        for (int k = 0; k < 100; ++k)
            hits += sprite->alphaAt({float(k * 10), float(k * 7)}) > 50 ? 1 : 0;
        benchmark::DoNotOptimize(hits);
        // No stage step runs in this loop, so the pass's target and sprite are released here;
        // otherwise they would pile up with each pass. The screen itself stays, held by the scene.
        eng::ReleasePool::instance().drain();
    }
    stage.reset();
    eng::FrameAtlas::instance().clear();
}
BENCHMARK(BM_Spotlight)->Unit(benchmark::kMicrosecond);

} // namespace
