/*
 * Fills three paragraphs with language strings and, on closing, hands over to the board. onButton
 * starts the closing frames at once; a third of a second later the board's guide is started and
 * the popup removed.
 */
#include "src/merge/LayerMergeHelp.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/MergeUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

using merge_ui::at;

LayerMergeHelp* LayerMergeHelp::create()
{
    return eng::makeObject<LayerMergeHelp>();
}

bool LayerMergeHelp::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(6492), 0, 108, 170, "twostoryOnto_cra_equality");
    timeline_ = parts.timeline;
    eng::Node* panel = at<eng::Node>(parts.root, 41);
    merge_ui::setTitle(panel, 409);
    LangText::setLangStringFormat(at<eng::ui::Text>(panel, 152), 410, 3);
    LangText::setLangStringFormat(at<eng::ui::Text>(panel, 153), 411, 3);
    LangText::setLangStringFormat(at<eng::ui::Text>(panel, 154), 412, 4);
    merge_ui::bindCloseButton(panel, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

void LayerMergeHelp::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // The closing_ test matters during that third of a second: a second tap would schedule
    // showMergeGuide again.
    if (!popupButtonFeedback(widget, event) || closing_ || widget->tag() != 0)
        return;
    closing_ = true;
    if (timeline_)
        timeline_->play(120, 140, false);
    playSound("twostoryOnto_cra_equality");
    runAfterDelay(
        this,
        [this]
        {
            // Keeps the popup alive to the end of the lambda, as removeFromParent may release the
            // last reference to it. The board is looked up only now, since it may have gone during
            // the delay.
            eng::Ptr<LayerMergeHelp> keep(this);
            if (LayerMergeBoard::instance != nullptr)
                LayerMergeBoard::instance->showMergeGuide();
            removeFromParent();
        },
        1.0f / 3.0f);
}
