/*
 * Runs the stage chest as one timed sequence that needs no tap. init() opens the popup, starts the
 * chest's first animation and queues sounds, a burst and further timeline ranges on the panel.
 * Near the end the sequence refreshes the build screen, adds the stage reward under the same
 * parent, and then removes this node.
 */
#include "src/boardgames/LayerPandaMazeChestRewardBox.h"

#include "src/boardgames/LayerPandaMazeBuild.h"
#include "src/boardgames/LayerPandaMazeComplete.h"
#include "src/core/GameEffects.h"

#include "engine/actions/Actions.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"

LayerPandaMazeChestRewardBox* LayerPandaMazeChestRewardBox::create()
{
    return eng::makeObject<LayerPandaMazeChestRewardBox>();
}

bool LayerPandaMazeChestRewardBox::init()
{
    if (!Node::init())
        return false;
    parts_ = openMazePopup(this, 2303, {}, 30);
    parts_.root->setName(kRootName);
    eng::Node* panel = mazeChild<eng::Node>(mazeChild<eng::Node>(parts_.root, 41), 352);
    eng::Node* chest = mazeChild<eng::Node>(panel, 1743);
    // The timeline pointer is kept because the sequence below plays a second range, 200 to 255, on
    // the same chest about 2.1 s in (0.5 + 1.58).
    eng::Ptr<eng::ui::Timeline> chestTimeline = playNodeTimeline(chest, mazeEntry(1745), 0, 105, false);
    eng::Node* effects = mazeChild<eng::Node>(panel, 951);
    // The last stage's count went back to 0 with the build that completed it, so nothing is
    // written here.
    panel->runAction(eng::seq(
        eng::delay(0.5f), eng::callFunc([] { playSound("twostoryOnto_mee_tool"); }), eng::delay(1.5833334f),
        eng::callFunc([chestTimeline] { chestTimeline->play(200, 255, false); }), eng::delay(0.26666668f),
        eng::callFunc(
            [this, effects]
            {
                playSound("twostoryOnto_beg_sad");
                eng::ui::LayoutRoot* burst = eng::ui::LayoutLoader::load(mazeEntry(954));
                effects->addChild(burst);
                burst->runAction(eng::seq(eng::delay(2.0f), eng::removeSelf()));
                parts_.timeline->play(30, 65, false);
            }),
        eng::delay(1.0f), eng::callFunc(
                              [this]
                              {
                                  playSound("twostoryOnto_com_persistence");
                                  parts_.timeline->play(80, 81, false);
                                  // The build screen and the reward are both reached through the
                                  // parent, so without one this step ends here and the sequence
                                  // just goes on to remove the node.
                                  eng::Node* host = parent();
                                  if (!host)
                                      return;
                                  if (auto* build =
                                          host->childAs<LayerPandaMazeBuild>(mazeEntry(LayerPandaMazeBuild::kNameEntry)))
                                  {
                                      build->updateView();
                                      build->updateStage();
                                  }
                                  // The reward is added while this node is still in place; the
                                  // removal follows as a step of its own about 0.03 s later.
                                  if (auto* reward = LayerPandaMazeComplete::create())
                                      host->addChild(reward, 0, LayerPandaMazeComplete::kNodeName);
                              }),
        eng::delay(0.033333335f), eng::callFunc([this] { removeFromParent(); })));
    return true;
}
