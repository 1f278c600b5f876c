/*
 * Shows which chest pack was bought and how many coins came with it, then closes on a press of
 * either button. The static type is read while init() builds the popup, so it has to be set before
 * create(). Nothing is credited here; the amounts are only displayed.
 */
#include "src/merge/LayerMergeStoreNotice.h"

#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/core/FarmPopup.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/MergeUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

using merge_ui::at;

// Changing this later does not alter a popup that is already open.
int LayerMergeStoreNotice::type = 1;

LayerMergeStoreNotice* LayerMergeStoreNotice::create()
{
    return eng::makeObject<LayerMergeStoreNotice>();
}

bool LayerMergeStoreNotice::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(MergeConfig::season() == 1 ? 6294 : 6296), 0, 20);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    merge_ui::bindCloseButton(panel, handler);
    eng::ui::Button* ok = at<eng::ui::Button>(panel, 136);
    // The OK button shares its handler with the close button, and the handler never looks at the
    // tag, so both do the same.
    farm_popup::wire(ok, 0, handler);
    UiTheme::updateButton85Theme(ok);
    if (ok != nullptr)
        LangText::setLangStringById(ok->title(), 445);
    // This layout has the pair the other way round: the text sits in 90, the picture is 89.
    eng::Node* title = at<eng::Node>(panel, 90);
    LangText::setLangStringById(eng::ui::child<eng::ui::Text>(title, "Text"), 444);
    merge_ui::showTitle(title, at<eng::Node>(panel, 89));
    // At most one of the two chest pictures stays visible; a type other than 1 or 2 hides both.
    if (eng::Node* chest1 = at<eng::Node>(panel, 6305))
        chest1->setVisible(type == 1);
    if (eng::Node* chest2 = at<eng::Node>(panel, 6306))
        chest2->setVisible(type == 2);
    // Type 1 shows 20,000 coins and any other value 50,000. These figures have to be kept equal to
    // what the purchase really grants.
    if (auto* coins = at<eng::ui::Text>(panel, 303))
        coins->setText(LangText::formatThousands(type == 1 ? 20000 : 50000));
    return true;
}

void LayerMergeStoreNotice::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
}
