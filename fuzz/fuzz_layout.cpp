// Feeds arbitrary bytes to the layout reader as a layout file: nothing may crash, leak or read
// out of bounds; every node built has finite transforms and sizes, the tree is no deeper than the
// loader's limits allow, and the layout's timeline plays on the stage without harm.

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace
{

void check(bool ok)
{
    if (!ok)
        std::abort();
}

bool finite(float v)
{
    return std::isfinite(v);
}

void walk(const eng::Node* node, int depth)
{
    // Nested layouts add one root level each on top of the node depth.
    check(depth <= (eng::ui::LayoutLoader::kMaxDepth + 2) * (eng::ui::LayoutLoader::kMaxNesting + 1));
    const eng::Size size = node->contentSize();
    check(finite(size.width) && finite(size.height) && size.width >= 0 && size.height >= 0);
    check(finite(node->positionX()) && finite(node->positionY()));
    check(finite(node->scaleX()) && finite(node->scaleY()) && finite(node->rotation()));
    check(finite(node->anchor().x) && finite(node->anchor().y));
    for (const auto& child : node->children())
        walk(child.get(), depth + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = []
    {
        eng::setLogSink([](eng::LogLevel, std::string_view) {});
        eng::Stage::instance().runScene(eng::Scene::create());
        return true;
    }();
    (void)ready;
    eng::Stage& stage = eng::Stage::instance();

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::loadFromText("fuzz.csb", text);
    check(root != nullptr);
    walk(root, 0);

    stage.runningScene()->addChild(root);
    // A typed lookup always answers, a placeholder when the layout lacks the node.
    eng::ui::child<eng::ui::Button>(root, "fuzz_button");
    eng::Ptr<eng::ui::Timeline> timeline = root->runTimeline();
    const eng::ui::TimelineData* tl = timeline->data();
    check(tl && tl->duration >= 0);
    int played = 0;
    for (const eng::ui::TimelineAnimation& a : tl->animations)
    {
        if (++played > 4)
            break;
        check(timeline->playAnimation(a.name, played % 2 == 0));
        stage.step(1.0f / 60.0f);
        // The range of the first animation of that name (names may repeat) holds the frame.
        check(timeline->currentFrame() >= timeline->startFrame() && timeline->currentFrame() <= timeline->endFrame());
        check(timeline->startFrame() <= timeline->endFrame());
    }
    timeline->play(0, 3, false);
    for (int i = 0; i < 4; ++i)
        stage.step(1.0f / 60.0f);
    check(timeline->currentFrame() == 3);
    walk(root, 0);

    root->removeFromParent();
    timeline.reset();
    stage.step(1.0f / 60.0f); // releases the frame's objects
    return 0;
}
