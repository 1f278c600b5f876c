/*
 * Handles a pick-up from placement to removal: setNodes() gives the node its tag and box, and the
 * first touch starts an effect whose last step removes the piece.
 */
#include "src/runner/NodeRunPickUp.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"
#include "engine/actions/Actions.h"

void NodeRunPickUp::setNodes(eng::Node* node, LayerRunGame* layer)
{
    store(node, layer);
    attach(run_names::name(nameEntry_));
    node->setTag(tag_);
    giveRunBox(node, placeholderSize(), {}, {eng::BodyKind::Static, run_bits::kProp, 1, 1}, typeName());
}

void NodeRunPickUp::onMonkeyTouch(NodeRunMonkey*)
{
    // More touches during the 0.1 s effect must not start a second removal.
    if (taken_)
        return;
    taken_ = true;
    runAction(eng::sequence({eng::together({eng::fadeTo(0.1f, 0), eng::scaleTo(0.1f, 4)}),
                             eng::callFunc([this] { removePiece(); })})
                  .get());
}
