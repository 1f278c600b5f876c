/*
 * Shows help texts in a popup whose layout depends on the season, and closes it by its close
 * button. init fills the texts and binds the button to onButton, which plays the closing frames
 * and removes the node once they are through.
 */
#include "src/merge/LayerMergeBuildTip.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/MergeUi.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

using merge_ui::at;

LayerMergeBuildTip* LayerMergeBuildTip::create()
{
    return eng::makeObject<LayerMergeBuildTip>();
}

bool LayerMergeBuildTip::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(MergeConfig::season() == 1 ? 6409 : 6407), 0, 108,
                                             170, "twostoryOnto_cra_equality");
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    merge_ui::setTitle(panel, 409);
    // Pairs of a layout entry and a text id; each text is formatted with the number 3.
    const int texts[][2] = {{152, 430}, {153, 431}, {154, 432}};
    for (const auto& [entry, id] : texts)
        LangText::setLangStringFormat(at<eng::ui::Text>(panel, entry), id, 3);
    if (MergeConfig::season() == 0)
        LangText::setLangString(eng::ui::child<eng::ui::Text>(at<eng::Node>(panel, 6418), "Text"),
                                LangText::getString("hit_merge.csv", 99));
    merge_ui::bindCloseButton(panel, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

void LayerMergeBuildTip::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // The flag drops further presses during the closing animation, which would otherwise restart
    // it and queue a second removal.
    if (!popupButtonFeedback(widget, event) || closing_ || widget->tag() != 0)
        return;
    closing_ = true;
    if (timeline_)
        timeline_->play(120, 140, false);
    // The 20 closing frames last a third of a second at 60 frames per second, so the node goes as
    // they end.
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
    playSound("twostoryOnto_cra_equality");
}
