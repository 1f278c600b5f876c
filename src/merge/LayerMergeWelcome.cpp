#include "src/merge/LayerMergeWelcome.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/farm/FarmPopup.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/MergeUi.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

using merge_ui::at;

namespace
{
std::string mergeText(int id)
{
    return LangText::getString("hit_merge.csv", id);
}
} // namespace

LayerMergeWelcome* LayerMergeWelcome::create()
{
    return eng::makeObject<LayerMergeWelcome>();
}

bool LayerMergeWelcome::init()
{
    if (!Node::init())
        return false;
    MergeConfig::set(EMergeConfig::WelcomeShown, 1);
    const PopupParts parts = openPopupLayout(this, "runtime/poli_fractal.csb", 0, 40);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    eng::ui::Button* closeButton = at<eng::ui::Button>(panel, 50);
    farm_popup::wire(closeButton, 0, handler);
    UiTheme::updateButtonCloseTheme(closeButton);
    const bool english = LangText::getLanguageIndex() == 0;
    eng::ui::Text* title = at<eng::ui::Text>(panel, 89);
    LangText::setLangString(title, mergeText(79));
    if (title != nullptr)
        title->setVisible(!english);
    if (eng::Node* picture = at<eng::Node>(panel, 90))
        picture->setVisible(english);
    if (eng::Node* hidden = at<eng::Node>(panel, 111))
        hidden->setVisible(false);
    LangText::setLangString(at<eng::ui::Text>(panel, 3566), LangText::wrapTextLines(mergeText(100), 2));
    LangText::setLangString(at<eng::ui::Text>(panel, 6379), LangText::wrapTextLines(mergeText(101), 2));
    eng::ui::Button* go = at<eng::ui::Button>(panel, 6377);
    farm_popup::wire(go, 1, handler);
    UiTheme::updateButton85Theme(go);
    if (go != nullptr)
        LangText::setLangString(go->title(), mergeText(80));
    eng::ui::Timeline* timeline = timeline_.get();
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
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
    if (widget->tag() != 1)
    {
        playSound("twostoryOnto_thi_tall");
        return;
    }
    playSound("twostoryOnto_htt_zoo");
    if (eng::Node* map = parent(); map != nullptr && map->childByName(LayerMergeEntry::kName) == nullptr)
        map->addChild(LayerMergeEntry::create(), 0, LayerMergeEntry::kName);
}
