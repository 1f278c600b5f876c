/*
 * Loads the event icon's layout, keeps its remaining time current and opens the merge screen on a
 * tap. init builds everything once and then schedules updateView each second, which hides the icon
 * when no time is left. The tap goes from onButton to the static openEntry, which needs no icon
 * and can be called on its own.
 */
#include "src/merge/ItemMergeMapIcon.h"

#include "src/core/MapScene.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/merge/LayerMergeEntry.h"

#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <string>

namespace
{
// Indexed directly by theme number. The range check in init admits 1 to 6, so entry 0 only fills
// the place and is not read.
constexpr std::array<const char*, 7> kPlates = {
    "",
    "device/efficient/hist_adverb.png",
    "device/bloom/ghos_interacts.png",
    "device/buttons/ghos_containment.png",
    "device/dirty/poly_equivalent.png",
    "device/thing/poly_hash.png",
    "device/tall/poly_runtime.png",
};
} // namespace

ItemMergeMapIcon* ItemMergeMapIcon::create()
{
    return eng::makeObject<ItemMergeMapIcon>();
}

bool ItemMergeMapIcon::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    setName("ItemMergeMapIcon"); // so that host scripts and tests reach its button by path
    root_ = eng::ui::LayoutLoader::load(getTableString(6845));
    root_->setName("MergeIconRoot");
    root_->setScale(1.2f);
    addChild(root_);
    timeline_ = root_->runTimeline();
    if (timeline_)
        timeline_->play(0, 110, true);
    button_ = child<eng::ui::Button>(root_, getTableString(10));
    if (button_ != nullptr)
        button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    eng::Node* plate = child<eng::Node>(root_, getTableString(128));
    label_ = child<eng::ui::Text>(plate, "Text");
    const int theme = GameConfig::ui_theme;
    // Any other theme keeps the plate picture and text colour of the layout.
    if (theme >= 1 && theme <= 6)
    {
        if (auto* image = dynamic_cast<eng::ui::Image*>(plate))
            image->loadTexture(kPlates[size_t(theme)]);
        if (label_ != nullptr)
            label_->setColor({255, 255, 255});
    }
    updateView();
    schedule([this](float) { updateView(); }, 1.0f, "merge_icon_tick");
    return true;
}

void ItemMergeMapIcon::updateView()
{
    // The seconds left decide both visibility and caption; at zero or below the caption is left as
    // it was.
    const int s = LayerMergeEntry::getSecondsLeft();
    setVisible(s > 0);
    if (label_ == nullptr || s <= 0)
        return;
    // Up to and including 86400 seconds the caption is a clock time. Above that it counts days,
    // with the started day included: 100000 / 86400 gives 1, plus 1 shows 2 days.
    if (s <= 86400)
        LangText::setLangString(label_, formatTime(s));
    else
        LangText::setLangString(label_, std::to_string(s / 86400 + 1) + " " + LangText::getStringById(438));
}

void ItemMergeMapIcon::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Feedback sees every touch event, so it has to come before the filter that lets only a
    // finished tap through.
    pressFeedback(widget, event);
    if (event != eng::ui::TouchEvent::Ended)
        return;
    playSound("twostoryOnto_htt_zoo");
    openEntry();
}

void ItemMergeMapIcon::openEntry()
{
    // The map scene is preferred as host; the running scene stands in when there is no map.
    eng::Node* scene = MapScene::instance;
    if (scene == nullptr)
        scene = eng::Stage::instance().runningScene();
    // The screen is looked up under the same name it is added with below, which is what prevents a
    // second one.
    if (scene == nullptr || scene->childByName(LayerMergeEntry::kName) != nullptr)
        return;
    if (LayerMergeEntry* entry = LayerMergeEntry::create())
        scene->addChild(entry, 0, LayerMergeEntry::kName);
}
