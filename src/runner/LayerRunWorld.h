#pragma once
// The run world: the current level's layout, scrolled right to left under the monkey until the
// finish flag comes into view. Its state is static: one run at a time, read by every runner class.

#include "engine/scene/Node.h"

class LayerRunWorld : public eng::Node
{
public:
    static constexpr float kSpeed = -502.32553f;
    static constexpr float kSlowSpeed = -167.44185f;
    static constexpr int kLevels = 20;

    static inline float speed = kSpeed;
    static inline bool canMove = false;
    static inline bool isSlowDown = false;
    static inline bool isToPos = false;
    static inline float progress = 0;
    static inline float screenW = 0;

    static LayerRunWorld* create();
    bool init() override;
    const char* typeName() const override { return "LayerRunWorld"; }
    void update(float dt) override;

    /// The layout index: the event level plus the restarts (at most 5), read within 1..20.
    static int level();
    /// Advances "monkey_run_level" (1..13, then 1) and returns level().
    static int nextLevel();
    static void startMoving() { canMove = true; }
    static void stopMoving() { canMove = false; }
    static void slowDown();
    static void speedUp();

    /// The loaded level layout, which scrolls.
    eng::Node* content() const { return content_; }

private:
    eng::Node* content_ = nullptr;
    eng::Node* marker_ = nullptr;
};
