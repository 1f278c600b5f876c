/*
 * Runs the set-up and blast shared by the blastable pieces, with names, art, body size and timing
 * read from kind_. The skeleton waits hidden behind the placeholder picture until the first touch
 * swaps the two.
 */
#include "src/runner/NodeRunBlastable.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"
#include "engine/scene/Skeleton.h"

void NodeRunBlastable::setNodes(eng::Node* node, LayerRunGame* layer)
{
    store(node, layer);
    attach(run_names::name(kind_.nameEntry));
    node->setTag(kind_.tag);
    skeleton_ = eng::Skeleton::create(kind_.skeleton, kind_.atlas);
    skeleton_->setPosition(0, -48);
    skeleton_->setAnimation(0, kind_.idle, false);
    skeleton_->setVisible(false);
    node->addChild(skeleton_);
    giveRunBox(node, kind_.body, {}, {eng::BodyKind::Static, run_bits::kProp, 17, 17}, typeName());
}

void NodeRunBlastable::onMonkeyTouch()
{
    // Further touches during the blast would restart the animation and schedule a second removal.
    if (blasted_)
        return;
    blasted_ = true;
    skeleton_->setVisible(true);
    if (eng::Node* picture = placeholder())
        picture->removeFromParent();
    skeleton_->setTimeScale(1);
    skeleton_->setAnimation(0, blastAnimation(), false);
    after(kind_.blastSeconds, [this] { removePiece(); });
}
