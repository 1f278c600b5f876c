/*
 * Sets up the row as one static piece with a single 50 by 50 box, so one touch triggers the whole
 * spread. The touch loads five banana layouts, sends them forward and down, and removes the row;
 * each gets its own NodeRunBanana at the end of its move.
 */
#include "src/runner/NodeRunBananaRow.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"
#include "src/runner/NodeRunBanana.h"

#include "engine/actions/Actions.h"
#include "engine/ui/LayoutLoader.h"

NodeRunBananaRow* NodeRunBananaRow::create()
{
    return eng::makeObject<NodeRunBananaRow>();
}

void NodeRunBananaRow::setNodes(eng::Node* node, LayerRunGame* layer)
{
    store(node, layer);
    attach(run_names::name(run_names::kBananaRow));
    node->setTag(run_tags::kBananaRow);
    giveRunBox(node, {50, 50}, {}, {eng::BodyKind::Static, run_bits::kProp, 1, 1}, "banana row");
}

void NodeRunBananaRow::onMonkeyTouch()
{
    eng::Node* row = layoutNode_;
    eng::Node* parent = row ? row->parent() : nullptr;
    if (!parent)
        return;
    // Copied to a local because the landing callbacks run after the row is removed and must not
    // reach through this.
    LayerRunGame* layer = layer_;
    for (int i = 1; i <= 5; ++i)
    {
        eng::ui::LayoutRoot* banana = eng::ui::LayoutLoader::load(run_names::name(run_names::kBananaLayout));
        banana->setPosition(row->position());
        // Banana i travels for 0.1 * i seconds, so all move equally fast and the fifth ends 525
        // points ahead and 150 lower after 0.5 s.
        parent->addChild(banana);
        // Each becomes a single banana only once it has landed.
        banana->runAction(eng::sequence({eng::moveBy(0.1f * float(i), {105.0f * float(i), -30.0f * float(i)}),
                                         eng::callOnNode(
                                             [layer](eng::Node* node)
                                             {
                                                 NodeRunBanana* single = NodeRunBanana::create();
                                                 single->setNodes(node, layer);
                                             })})
                              .get());
    }
    removePiece();
}
