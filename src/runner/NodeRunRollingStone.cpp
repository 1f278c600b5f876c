/*
 * Moves a stone by switching its body. It starts static, activate() sends it down and makes it
 * dynamic, and onGroundTouch() turns it left and later stops it. The delayed steps look the body
 * up again, as it may be gone by then.
 */
#include "src/runner/NodeRunRollingStone.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"

NodeRunRollingStone* NodeRunRollingStone::create()
{
    return eng::makeObject<NodeRunRollingStone>();
}

void NodeRunRollingStone::setNodes(eng::Node* node, LayerRunGame* layer)
{
    store(node, layer);
    runTimeline(run_names::kRollingStoneTimeline, 0, 120, true);
    attach(run_names::name(run_names::kRollingStone));
    node->setTag(run_tags::kRollingStone);
    // The radius is half the placeholder's width: 120 gives 60.
    giveRunCircle(node, placeholderSize().width / 2, {}, {eng::BodyKind::Static, run_bits::kEnemy, 11, 11, true},
                  "rolling stone");
}

void NodeRunRollingStone::activate()
{
    eng::Body* body = layoutNode_->body();
    if (!body)
        return;
    body->setVelocity({0, -500});
    after(0.05f,
          [this]
          {
              if (eng::Body* b = layoutNode_->body())
                  b->setDynamic(true);
          });
}

void NodeRunRollingStone::onGroundTouch()
{
    eng::Body* body = layoutNode_->body();
    if (!body)
        return;
    // Replaces the whole velocity, so the fall does not carry over into the roll.
    body->setVelocity({-500, 0});
    after(5.0f,
          [this]
          {
              if (eng::Body* b = layoutNode_->body())
              {
                  b->setDynamic(false);
                  b->setVelocity({0, 0});
              }
          });
}
