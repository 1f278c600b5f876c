/*
 * Lets the monkey swing on an arm. setNodes() puts this object, the tag and the contact box on the
 * grip rather than on the layout node; a touch then turns the arm and finally calls the monkey's
 * grabPendulum(false) to let it go.
 */
#include "src/runner/NodeRunPendulum.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"
#include "src/runner/NodeRunMonkey.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Lookup.h"

NodeRunPendulum* NodeRunPendulum::create()
{
    return eng::makeObject<NodeRunPendulum>();
}

void NodeRunPendulum::setNodes(eng::Node* node, LayerRunGame* layer)
{
    store(node, layer);
    arm_ = eng::ui::child<eng::Node>(node, run_names::name(run_names::kPendulumArm));
    grip_ = eng::ui::child<eng::Node>(arm_, run_names::name(run_names::kSizeHolder));
    grip_->addChild(this, 0, run_names::name(run_names::kPendulum));
    grip_->setTag(run_tags::kPendulum);
    const eng::Size size = grip_->contentSize();
    // Half the grip's width, cut to a whole number, by its full height: a grip of 75 by 40 gets a
    // box of 37 by 40.
    giveRunBox(grip_, {float(int(size.width) / 2), size.height}, {}, {eng::BodyKind::Static, run_bits::kProp, 1, 1},
               "pendulum");
    pictureA_ = eng::ui::child<eng::Node>(arm_, run_names::name(run_names::kPendulumPictureA));
    pictureB_ = eng::ui::child<eng::Node>(arm_, run_names::name(run_names::kPendulumPictureB));
    pictureA_->setVisible(false);
    pictureB_->setVisible(false);
}

void NodeRunPendulum::onMonkeyTouch(NodeRunMonkey* monkey)
{
    pictureA_->setVisible(true);
    pictureB_->setVisible(true);
    // Grabbed once: the grip leaves the contacts.
    grip_->setTag(0);
    eng::Node* a = pictureA_;
    eng::Node* b = pictureB_;
    // The release is the last step of the sequence, so the monkey jumps off only after the full
    // turn. The callback copies the picture pointers and the monkey, so it does not need this
    // object.
    arm_->runAction(eng::sequence({eng::rotateBy(0.8f, -100), eng::callFunc(
                                                                  [a, b, monkey]
                                                                  {
                                                                      a->setVisible(false);
                                                                      b->setVisible(false);
                                                                      if (monkey)
                                                                          monkey->grabPendulum(false);
                                                                  })})
                        .get());
}
