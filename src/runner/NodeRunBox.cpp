#include "src/runner/NodeRunBox.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"
#include "engine/scene/Skeleton.h"

#include <cstdlib>
#include <string>

NodeRunBox* NodeRunBox::create()
{
    return eng::makeObject<NodeRunBox>();
}

void NodeRunBox::setNodes(eng::Node* node, LayerRunGame* layer)
{
    store(node, layer);
    attach(run_names::name(run_names::kBox));
    node->setTag(run_tags::kBox);
    skeleton_ = eng::Skeleton::create("ear_firmware/ear_column/box.skel", "ear_firmware/ear_column/box.atlas");
    skeleton_->setPosition(0, -48);
    skeleton_->setAnimation(0, "blast", false);
    skeleton_->setVisible(false);
    node->addChild(skeleton_);
    giveRunBox(node, {95, 96}, {}, {eng::BodyKind::Static, run_bits::kProp, 17, 17}, "NodeRunBox");
}

void NodeRunBox::onMonkeyTouch()
{
    if (blasted_)
        return;
    blasted_ = true;
    skeleton_->setVisible(true);
    if (eng::Node* picture = placeholder())
        picture->removeFromParent();
    skeleton_->setTimeScale(1);
    skeleton_->setAnimation(0, std::string("blast"), false);
    after(0.93333f, [this] { removePiece(); });
}
