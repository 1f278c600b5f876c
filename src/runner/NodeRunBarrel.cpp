#include "src/runner/NodeRunBarrel.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"
#include "engine/scene/Skeleton.h"

#include <cstdlib>
#include <string>

NodeRunBarrel* NodeRunBarrel::create()
{
    return eng::makeObject<NodeRunBarrel>();
}

void NodeRunBarrel::setNodes(eng::Node* node, LayerRunGame* layer)
{
    store(node, layer);
    attach(run_names::name(run_names::kBarrel));
    node->setTag(run_tags::kBarrel);
    skeleton_ = eng::Skeleton::create("ear_firmware/ear_dependent/cask.skel", "ear_firmware/ear_dependent/cask.atlas");
    skeleton_->setPosition(0, -48);
    skeleton_->setAnimation(0, "stop", false);
    skeleton_->setVisible(false);
    node->addChild(skeleton_);
    giveRunBox(node, {88, 100}, {}, {eng::BodyKind::Static, run_bits::kProp, 17, 17}, "NodeRunBarrel");
}

void NodeRunBarrel::onMonkeyTouch()
{
    if (blasted_)
        return;
    blasted_ = true;
    skeleton_->setVisible(true);
    if (eng::Node* picture = placeholder())
        picture->removeFromParent();
    skeleton_->setTimeScale(1);
    skeleton_->setAnimation(0, std::string("blast_") + char('1' + std::rand() % 3), false);
    after(1.5f, [this] { removePiece(); });
}
