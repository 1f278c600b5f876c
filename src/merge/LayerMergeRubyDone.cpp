/*
 * Shows a number of rubies in a popup with one button that closes it. The count and its text are
 * kept apart: init finds the text and writes the count held so far, and setCount changes both
 * whenever it is called. The first accepted press starts the closing, and later ones are ignored.
 */
#include "src/merge/LayerMergeRubyDone.h"

#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/core/FarmPopup.h"
#include "src/merge/MergeUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

#include <string>

using merge_ui::at;

LayerMergeRubyDone* LayerMergeRubyDone::create()
{
    return eng::makeObject<LayerMergeRubyDone>();
}

bool LayerMergeRubyDone::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(6308), 0, 20);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    eng::ui::Button* ok = at<eng::ui::Button>(panel, 136);
    farm_popup::wire(ok, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    UiTheme::updateButton85Theme(ok);
    if (ok != nullptr)
        LangText::setLangString(ok->title(), LangText::getString("hit_merge.csv", 67));
    merge_ui::setTitleText(panel, merge_ui::text(39));
    countText_ = at<eng::ui::Text>(panel, 254);
    setCount(count_);
    return true;
}

void LayerMergeRubyDone::setCount(int n)
{
    // Stored even while the text is missing, so count() answers correctly and init can still show
    // the number later.
    count_ = n;
    if (countText_ != nullptr)
        countText_->setText(std::to_string(n));
}

void LayerMergeRubyDone::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
}
