/*
 * Introduces the merge event and leads the player into its screen. init() marks the welcome as
 * shown, fills in the texts and starts a looping animation after the opening one. onButton() plays
 * the closing animation for either button, and only the go button also adds the merge screen to
 * the popup's parent.
 */
#include "src/merge/LayerMergeWelcome.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/core/FarmPopup.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/MergeUi.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

using merge_ui::at;

LayerMergeWelcome* LayerMergeWelcome::create()
{
    return eng::makeObject<LayerMergeWelcome>();
}

bool LayerMergeWelcome::init()
{
    if (!Node::init())
        return false;
    // The mark is set on creation and not on a press, so closing the popup without going on also
    // ends the offer: MergeConfig::isMergeEntryOpen() is false from here on.
    MergeConfig::set(EMergeConfig::WelcomeShown, 1);
    const PopupParts parts = openPopupLayout(this, "runtime/poli_fractal.csb", 0, 40);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    merge_ui::bindCloseButton(panel, handler);
    merge_ui::setTitleText(panel, merge_ui::text(79));
    if (eng::Node* hidden = at<eng::Node>(panel, 111))
        hidden->setVisible(false);
    LangText::setLangString(at<eng::ui::Text>(panel, 3566), LangText::wrapTextLines(merge_ui::text(100), 2));
    LangText::setLangString(at<eng::ui::Text>(panel, 6379), LangText::wrapTextLines(merge_ui::text(101), 2));
    eng::ui::Button* go = at<eng::ui::Button>(panel, 6377);
    farm_popup::wire(go, 1, handler);
    UiTheme::updateButton85Theme(go);
    if (go != nullptr)
        LangText::setLangString(go->title(), merge_ui::text(80));
    eng::ui::Timeline* timeline = timeline_.get();
    // The delay equals 40 frames at 60 a second, which matches the first frame of the loop, 40.
    runAfterDelay(
        this,
        [timeline]
        {
            if (timeline != nullptr)
                timeline->play(40, 255, true);
        },
        0.6667f);
    return true;
}

void LayerMergeWelcome::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    closing_ = true;
    if (timeline_)
        timeline_->play(255, 275, false);
    // Frames 255 to 275 take a third of a second at 60 a second, so the popup is removed as its
    // closing animation ends.
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
    if (widget->tag() != 1)
    {
        playSound("twostoryOnto_thi_tall");
        return;
    }
    playSound("twostoryOnto_htt_zoo");
    // The removal above is delayed, so parent() still gives the map here. The name check keeps a
    // second merge screen from being added.
    if (eng::Node* map = parent(); map != nullptr && map->childByName(LayerMergeEntry::kName) == nullptr)
        map->addChild(LayerMergeEntry::create(), 0, LayerMergeEntry::kName);
}
