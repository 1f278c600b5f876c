/*
 * Shows how far the current half of a chapter is built, with the next item's picture and the
 * chapter's title, and opens the build popup on a tap. init loads the layout, looks up its widgets
 * and calls updateView, which reads all progress afresh from FarmMapLayer. The only progress kept
 * here is the built count last shown, from which the bar's next fill starts. Nothing here watches
 * for builds, so updateView has to be called after one.
 */
#include "src/farm/NodeFarmBuildButton.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/LayoutNames.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/farm/FarmLayerBuild.h"
#include "src/farm/FarmMapLayer.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillTo.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace
{
constexpr const char* kTextFile = "hit_farm.csv";
// String-table entries of the button.
constexpr int kLayout = 4189;
constexpr int kProgress = 4190;
constexpr int kLabel = 4191;
constexpr int kPicture = 4192;
constexpr int kTitle = 4193;
constexpr int kBuildLayerName = 4130;
} // namespace

NodeFarmBuildButton* NodeFarmBuildButton::create()
{
    return eng::makeObject<NodeFarmBuildButton>();
}

bool NodeFarmBuildButton::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    setName("NodeFarmBuildButton");
    eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::load(getTableString(kLayout));
    root->setName("FarmBuildButtonRoot");
    nameLayoutRoot(this, root);
    addChild(root);
    timeline_ = root->runTimeline();
    timeline_->play(0, 1100, true);
    button_ = child<eng::ui::Button>(root, "Button");
    // A layout without a file puts the button on the widget's own spot.
    if (button_ != nullptr && root->isAuto())
        button_->setPosition(0, 0);
    if (button_ != nullptr)
        button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
    bar_ = child<eng::ui::ProgressBar>(root, getTableString(kProgress));
    label_ = child<eng::ui::Text>(root, getTableString(kLabel));
    picture_ = child<eng::ui::Image>(root, getTableString(kPicture));
    title_ = child<eng::ui::Text>(root, getTableString(kTitle));
    // Set before the first updateView, so that the bar's first fill starts and ends at the same
    // value instead of running up from zero.
    builtShown_ = FarmMapLayer::getBuiltCount();
    updateView();
    return true;
}

void NodeFarmBuildButton::updateView()
{
    if (picture_ != nullptr)
        picture_->loadTexture(FarmMapLayer::getItemPictureName(0));
    // The clamp keeps the chapter a valid index for the table read below.
    const int current = std::clamp(FarmMapLayer::getCurrentChapter(), 0, FarmMapLayer::kChapterCount - 1);
    const int b = FarmMapLayer::getBuiltCount();
    // With 20 items in the chapter h is 10: 12 built gives base 10, the label "2/10" and a bar
    // filling to 20 percent.
    const int h = FarmMapLayer::chapterItemSpineCount[current] / 2;
    // Each chapter is built in two areas of h items.
    const int base = b < h ? 0 : h;
    if (label_ != nullptr)
        label_->setText(std::to_string(b - base) + "/" + std::to_string(h));
    if (bar_ != nullptr)
    {
        // A fill still running from an earlier call would go on moving the bar against the new
        // one.
        bar_->stopAllActions();
        bar_->setPercent(float(builtShown_ - base) * 100.0f / float(h));
        bar_->runAction(eng::ui::fillTo(0.3f, float(b - base) * 100.0f / float(h)));
    }
    // Stored only after the bar has used the old value as its starting point.
    builtShown_ = b;
    // Chapter titles are consecutive text entries, from 82 for chapter 0.
    LangText::setLangString(title_, LangText::getString(kTextFile, current + 82));
}

void NodeFarmBuildButton::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    pressFeedback(widget, event);
    if (event != eng::ui::TouchEvent::Ended)
        return;
    playSound("twostoryOnto_htt_zoo");
    if (FarmMapLayer::isInputLocked())
        return;
    eng::Node* scene = this->scene();
    // The popup is added under this name, so a second tap finds it and opens no other.
    const std::string name = getTableString(kBuildLayerName);
    if (scene != nullptr && scene->childByName(name) == nullptr)
        if (FarmLayerBuild* popup = FarmLayerBuild::create())
            scene->addChild(popup, 0, name);
}
