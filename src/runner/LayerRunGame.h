#pragma once
// The runner's game layer: loads the game layout, puts the scrolling world and the background in
// it, creates the monkey and one object per marked node of the level layout, lays the kill line
// and dispatches the world's contacts by node tag. It keeps the process-wide revive state: the
// checkpoints a revive restarts from and the resume countdown that follows a revive.

#include "engine/base/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Node.h"

#include <deque>
#include <string_view>

class LayerRunWorld;
class NodeRunMonkey;
class SceneRunnerGame;

namespace eng
{
class RenderTexture;
namespace ui
{
class LayoutRoot;
}
} // namespace eng

/// Where a revive restarts: checkpoints pushed while running, the newest popped by a revive.
struct RunReviveState
{
    static constexpr eng::Vec2 kStartPosition{513, 96};
    std::deque<eng::Vec2> positions{kStartPosition};
    std::deque<int> offsets{0};
    /// Set by the revive offer right before the new scene; cleared once the countdown is scheduled.
    bool active = false;

    /// Back to the bottom entries alone (a fresh attempt).
    void resetToStart();
    /// The newest checkpoint, taken off unless it is the bottom one.
    eng::Vec2 popPosition();
    int popOffset();
};

class LayerRunGame : public eng::Node
{
public:
    static constexpr float kGravity = -2940;
    static constexpr float kCheckpointFloor = 90;

    static inline RunReviveState reviviContent;

    static LayerRunGame* create();
    /// Builds with the scene that owns it (may be null in tests: no revive offer, no gravity).
    static LayerRunGame* create(SceneRunnerGame* scene);
    bool init() override;
    const char* typeName() const override { return "LayerRunGame"; }

    /// The integer of key in the node's star-joined property list; 0 when absent.
    static int readNodeProperty(const eng::Node* node, std::string_view key);
    /// The same for a property text (a star-joined list of keys and values).
    static int readProperty(std::string_view text, std::string_view key);

    /// Pushes the monkey node's position (y at least 90) and the content x + lead; the new count.
    int saveCheckpoint(int lead);
    void playResumeCountdown();

    bool onContactBegin(const eng::ContactInfo& contact);
    void onContactSeparate(const eng::ContactInfo& contact);

    LayerRunWorld* world() const { return world_; }
    NodeRunMonkey* monkey() const { return monkey_; }
    eng::Node* monkeyNode() const { return monkeyNode_; }
    int levelIndex() const { return level_; }

    /// Creates one object per marked child of each object group of the level content.
    void buildLevel(eng::Node* content);

private:
    void die(const char* sound);
    void collectBanana(eng::Node* banana, bool byField);
    void openGuide(int kind);

    LayerRunWorld* world_ = nullptr;
    NodeRunMonkey* monkey_ = nullptr;
    eng::Node* monkeyNode_ = nullptr;
    eng::ui::LayoutRoot* layout_ = nullptr;
    eng::Node* killLine_ = nullptr;
    SceneRunnerGame* scene_ = nullptr;
    int level_ = 1;
    bool dead_ = false;
};
