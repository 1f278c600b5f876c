/*
 * Builds a popup with a title, an animated dog and one button, then hands control back to the farm
 * map when the button is tapped. init looks up the layout's parts and wires the button. onTouch
 * starts the closing animation and a timed action sequence, which hides the popup, triggers the
 * farm bar and map effects, and removes the node last. The bar and the map are found by name from
 * the popup's parent, so it has to be added to the scene that holds them.
 */
#include "src/farm/FarmLayerAreaCompleted.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/farm/FarmMapLayer.h"
#include "src/farm/NodeFarmBar.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

namespace
{
constexpr const char* kTextFile = "hit_farm.csv";
// String-table entries of the popup.
constexpr int kLayout = 4147;
constexpr int kDogHolder = 4148;
constexpr int kTitleImage = 4149;
constexpr int kTitleText = 4150;
} // namespace

FarmLayerAreaCompleted* FarmLayerAreaCompleted::create()
{
    return eng::makeObject<FarmLayerAreaCompleted>();
}

bool FarmLayerAreaCompleted::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, getTableString(kLayout), 0, 60, 220, "twostoryOnto_but_dirty");
    parts.root->setName("FarmLayerAreaCompletedRoot");
    timeline_ = parts.timeline;
    button_ = child<eng::ui::Button>(parts.panel, "Button");
    if (button_ != nullptr)
    {
        button_->setTag(0);
        button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
        LangText::setLangString(child<eng::ui::Text>(button_, "Text"), LangText::getString(kTextFile, 76));
    }
    if (eng::Node* holder = child<eng::Node>(parts.panel, getTableString(kDogHolder)))
    {
        eng::Skeleton* dog = eng::Skeleton::create("ear_probably/ear_adverb/lobby_npc_dog.skel",
                                                   "ear_probably/ear_adverb/lobby_npc_dog.atlas", 1.0f);
        // All three animations share track 0, so they play one after another: appear once, happy
        // once, then idle in a loop until the popup goes.
        dog->setAnimation(0, "appear", false);
        dog->addAnimation(0, "happy", false);
        dog->addAnimation(0, "idle", true);
        holder->addChild(dog);
    }
    // Language index 0 shows the title as a picture; every other index hides the picture and shows
    // the text label instead.
    const bool imageTitle = LangText::getLanguageIndex() == 0;
    if (eng::Node* image = child<eng::Node>(parts.panel, getTableString(kTitleImage)))
        image->setVisible(imageTitle);
    if (eng::ui::Text* title = child<eng::ui::Text>(parts.panel, getTableString(kTitleText)))
    {
        title->setVisible(!imageTitle);
        LangText::setLangString(title, LangText::getString(kTextFile, 75));
    }
    return true;
}

void FarmLayerAreaCompleted::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // button_ needs no null check, because the callback is attached only when the button was
    // found.
    if (!popupButtonFeedback(widget, event) || !button_->isEnabled())
        return;
    // Disabling the button makes a second tap return above, so the sequence and its effects are
    // queued once.
    button_->setEnabled(false);
    playSound("twostoryOnto_thi_tall");
    timeline_->play(180, 200, false);
    eng::Node* scene = parent();
    FarmMapLayer* map = scene != nullptr ? dynamic_cast<FarmMapLayer*>(scene->childByName("FarmMapLayer")) : nullptr;
    if (map != nullptr)
        map->updateScaleLimits();
    // The popup hides after 1/3 s and the callback runs at about 2/3 s, so the effects play with
    // the popup out of view.
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::hide(), eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [scene, map]
                           {
                               if (scene == nullptr)
                                   return;
                               if (auto* bar = dynamic_cast<NodeFarmBar*>(scene->seekByName("NodeFarmBar")))
                                   bar->collectEffect();
                               if (map != nullptr)
                                   map->playChapterCompleted();
                           }),
                       eng::removeSelf()));
}
