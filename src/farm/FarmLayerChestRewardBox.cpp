/*
 * Plays the chest of a finished area as one timed sequence started in init(), with no input from
 * the player. The chest jumps in and opens, an effect bursts from it, and the reward list is added
 * to the same parent. Shortly after, the box closes the build popup, plays its own closing frames
 * and removes itself.
 */
#include "src/farm/FarmLayerChestRewardBox.h"

#include "src/core/GameEffects.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/farm/FarmLayerBuild.h"
#include "src/farm/FarmLayerRewardPreview.h"

#include "engine/actions/Actions.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"

namespace
{
// String-table entries of the box.
constexpr int kLayout = 4137;
constexpr int kChest = 4138;
constexpr int kChestTimeline = 4139;
constexpr int kEffectHolder = 4140;
constexpr int kEffectLayout = 4141;
constexpr int kBuildLayerName = 4130;
} // namespace

FarmLayerChestRewardBox* FarmLayerChestRewardBox::create()
{
    return eng::makeObject<FarmLayerChestRewardBox>();
}

bool FarmLayerChestRewardBox::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, getTableString(kLayout), 0, 30, 170, "");
    parts.root->setName("FarmLayerChestRewardBoxRoot");
    timeline_ = parts.timeline;
    eng::Node* chest = child<eng::Node>(parts.panel, getTableString(kChest));
    chestTimeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(kChestTimeline));
    chest->runAction(chestTimeline_.get());
    // Frame 95 is the pose held during the jump; the opening frames start from there once it
    // lands.
    chestTimeline_->gotoFrameAndPause(95);
    chest->setPosition(236, 188);
    chest->setScale(0.4f);
    eng::Ptr<eng::ui::Timeline> chestTl = chestTimeline_;
    eng::Node* holder = child<eng::Node>(chest, getTableString(kEffectHolder));
    // Each wait after a play() covers its frames at 60 a second, 16 for 95 to 111 and 55 for 200
    // to 255, plus a short pause. The effect comes at about 2.5 s, the list at 3.0 s and the
    // closing at 3.2 s.
    chest->runAction(eng::seq(
        eng::spawn(eng::jumpTo(0.8f, {0, -30}, 150, 1), eng::scaleTo(0.8f, 1.2f)),
        eng::callFunc(
            [chestTl]
            {
                chestTl->play(95, 111, false);
                playSound("twostoryOnto_mee_tool");
            }),
        eng::delay(16.0f / 60.0f), eng::delay(0.2667f), eng::callFunc([chestTl] { chestTl->play(200, 255, false); }),
        eng::delay(55.0f / 60.0f), eng::delay(0.2667f),
        eng::callFunc(
            [holder]
            {
                playSound("twostoryOnto_beg_sad");
                eng::ui::LayoutRoot* fx = eng::ui::LayoutLoader::load(getTableString(kEffectLayout));
                holder->addChild(fx);
                fx->runAction(eng::seq(eng::delay(2.0f), eng::removeSelf()));
            }),
        eng::delay(0.5f),
        eng::callFunc(
            [this]
            {
                playSound("twostoryOnto_com_persistence");
                // Added to the parent, so the list stays when this box is removed.
                if (parent() != nullptr)
                    if (FarmLayerRewardPreview* list = FarmLayerRewardPreview::create())
                        parent()->addChild(list, 1, "LayerAwesome");
            }),
        eng::delay(0.2f),
        eng::callFunc(
            [this]
            {
                // The build popup is looked up at this moment rather than remembered, so one that
                // has already gone is skipped.
                if (parent() != nullptr)
                    if (auto* build =
                            dynamic_cast<FarmLayerBuild*>(parent()->childByName(getTableString(kBuildLayerName))))
                        build->close();
                timeline_->play(80, 100, false);
                runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
            })));
    return true;
}
