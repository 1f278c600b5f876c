#include "src/runner/NodeRunShield.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"
#include "engine/actions/Actions.h"

NodeRunShield* NodeRunShield::create()
{
    return eng::makeObject<NodeRunShield>();
}

void NodeRunShield::setNodes(eng::Node* node, LayerRunGame* layer)
{
    store(node, layer);
    attach(run_names::name(run_names::kShield));
    node->setTag(run_tags::kShield);
    giveRunBox(node, placeholderSize(), {}, {eng::BodyKind::Static, run_bits::kProp, 1, 1}, "NodeRunShield");
}

void NodeRunShield::onMonkeyTouch(NodeRunMonkey*)
{
    if (taken_)
        return;
    taken_ = true;
    runAction(eng::sequence({eng::together({eng::fadeTo(0.1f, 0), eng::scaleTo(0.1f, 4)}),
                             eng::callFunc([this] { removePiece(); })})
                  .get());
}
