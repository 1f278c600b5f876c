/*
 * Loads a layout chosen by theme, binds its parts and keeps them up to date from the pass's state.
 * init() does the one-time work, including the light and the visibility, then registers for the
 * pass's notification. updateView() rewrites only the progress and the badge.
 */
#include "src/passes/NodeFlowerPassIcon.h"

#include "src/cardgame/LevelData.h"
#include "src/core/GameConfig.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/passes/LayerFlowerPass.h"

#include "engine/scene/Skeleton.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

namespace
{
// String-table entry of the light's holder.
constexpr int kGlow = 4042;
/// The pass screen's popup number on the map.
constexpr int kPassLayer = 0;
} // namespace

// Themes 1 to 6 map to array places 0 to 5; any other number falls back to the default layout.
std::string NodeFlowerPassIcon::layoutFile(int uiTheme)
{
    static constexpr const char* kThemed[6] = {"macro/plus_right.csb",     "festival/moth_classroom.csb",
                                               "spirit/spli_snapshot.csb", "break/spli_dustbin.csb",
                                               "rough/each_tofu.csb",      "careless/each_washroom.csb"};
    if (uiTheme >= 1 && uiTheme <= 6)
        return kThemed[uiTheme - 1];
    return "turkey/begi_pumpkin.csb";
}

NodeFlowerPassIcon::NodeFlowerPassIcon() : NodePassIcon(kPassLayer) {}

NodeFlowerPassIcon* NodeFlowerPassIcon::create()
{
    return eng::makeObject<NodeFlowerPassIcon>();
}

bool NodeFlowerPassIcon::init()
{
    if (!Node::init())
        return false;
    setName(typeName());
    loadLayout(layoutFile(GameConfig::ui_theme), kRootName, 1.1f);
    // Level 35 is still hidden and 36 is shown. This is decided once here, as updateView() does
    // not touch the visibility.
    setVisible(LevelData::level() > 35);
    bindParts();
    // A layout without the holder simply gets no light.
    if (eng::Node* glow = eng::ui::child<eng::Node>(root_, getTableString(kGlow)))
    {
        eng::Skeleton* light = eng::Skeleton::create("ear_rule/ear_part/Cross_light_icon/Cross_light_icon.skel",
                                                     "ear_rule/ear_part/Cross_light_icon/Cross_light_icon.atlas");
        light->setAnimation(0, "animation", true);
        light->setScale(0.9f);
        glow->addChild(light, 0, "light");
    }
    observe(LayerFlowerPass::kIconNotification);
    updateView();
    return true;
}

void NodeFlowerPassIcon::updateView()
{
    const bool over = LayerFlowerPass::checkShowClaimForm();
    // A finished pass shows 10 instead of the level's progress. The claim text is set after this
    // call, so it is the last text written.
    showProgress(over ? 10 : LayerFlowerPass::groupProgress(LevelData::level()));
    if (over && progressText_)
        LangText::setLangStringById(progressText_, 142);
    showBadge(LayerFlowerPass::flowerPassClaimableCount(), LayerFlowerPass::hasUnclaimedRewards(false));
}
