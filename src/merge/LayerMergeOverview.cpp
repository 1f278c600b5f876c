/*
 * Shows the building cards, scales them by their distance from the centre and turns a tap into a
 * jump on the build page. init looks up the cards, markers and buttons and wires the buttons and
 * the close button to onButton, telling them apart by tag. While the strip moves, onScroll
 * recomputes the scales. onButton starts the closing animation first and then passes the chosen
 * building to the page, which it finds among the children of its own parent.
 */
#include "src/merge/LayerMergeOverview.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/core/FarmPopup.h"
#include "src/merge/LayerMergeBuild.h"
#include "src/merge/LayerMergeBuildV2.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/MergeUi.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

using merge_ui::at;

LayerMergeOverview* LayerMergeOverview::create()
{
    return eng::makeObject<LayerMergeOverview>();
}

eng::Node* LayerMergeOverview::marker(int i) const
{
    return at<eng::Node>(cards_[size_t(i)], 2759);
}

bool LayerMergeOverview::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(MergeConfig::season() != 0 ? 6897 : 6895), 0, 69, 170,
                                             "twostoryOnto_cra_equality");
    timeline_ = parts.timeline;
    // The side groups and the close button move outwards by the layout offset.
    const float shift = float(UiTheme::layoutOffsetX());
    eng::Node* panel = at<eng::Node>(parts.root, 41);
    if (eng::Node* left = at<eng::Node>(panel, 44))
        left->setPositionX(left->positionX() - shift);
    if (eng::Node* right = at<eng::Node>(panel, 47))
        right->setPositionX(right->positionX() + shift);
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    eng::ui::Button* closeButton = at<eng::ui::Button>(panel, 50);
    // Tag 6 lies outside the card tags 0 to 4, so onButton closes the popup without choosing a
    // building.
    farm_popup::wire(closeButton, 6, handler);
    if (closeButton != nullptr)
        closeButton->setPositionX(closeButton->positionX() + shift);
    UiTheme::updateButtonCloseTheme(closeButton);

    scroll_ = at<eng::ui::ScrollPanel>(at<eng::Node>(parts.root, 6904), 426);
    // Two separate indices: the selected page sets which card is centred and large, while the
    // building index sets which card carries the marker.
    const int page = LayerMergeBuild::clampSelectIndex();
    const int current = LayerMergeBuild::index();
    for (int i = 0; i < kCards; ++i)
    {
        cards_[size_t(i)] = eng::ui::child<eng::Node>(scroll_, "Item_" + std::to_string(i));
        eng::Node* mark = marker(i);
        if (mark != nullptr)
        {
            mark->setVisible(i == current);
            LangText::setLangStringById(eng::ui::child<eng::ui::Text>(mark, "Text"), 433);
        }
        buttons_[size_t(i)] = eng::ui::child<eng::ui::Button>(scroll_, getTableString(10) + std::to_string(i));
        farm_popup::wire(buttons_[size_t(i)], i, handler);
        if (cards_[size_t(i)] != nullptr)
            cards_[size_t(i)]->setScale(i == page ? 1.0f : 0.8f);
    }
    if (scroll_ != nullptr)
    {
        scroll_->setScrollBarVisible(false);
        // The content moves left as the page rises: page 2 puts it at -1148.86. The height is
        // kept.
        scroll_->setInnerPosition({-kCardPitch * float(page), scroll_->innerPosition().y});
        scroll_->setScrollCallback(
            [this](eng::ui::ScrollPanel*, eng::ui::ScrollEvent event)
            {
                if (event == eng::ui::ScrollEvent::Scrolling)
                    onScroll();
            });
    }
    return true;
}

void LayerMergeOverview::onScroll()
{
    if (scroll_ == nullptr)
        return;
    // The position in cards. At x = -861.645 this is 1.5, so cards 1 and 2 are each half a card
    // away and get scale 0.9; cards a full step away or more stay at 0.8.
    const float b = std::abs(scroll_->innerPosition().x) / kCardPitch;
    for (int k = 0; k < kCards; ++k)
    {
        const float d = std::abs(float(k) - b);
        if (cards_[size_t(k)] != nullptr)
            cards_[size_t(k)]->setScale(d <= 1.0f ? 0.8f + 0.2f * (1.0f - d) : 0.8f);
    }
}

void LayerMergeOverview::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Once closing has begun, further taps do nothing.
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    closing_ = true;
    if (timeline_)
        timeline_->play(169, 236, false);
    // Matches the 67 frames from 169 to 236 at 60 frames a second, so the popup is removed as the
    // animation ends.
    runAction(eng::seq(eng::delay(1.1167f), eng::removeSelf()));
    playSound("twostoryOnto_cra_equality");
    const int tag = widget->tag();
    if (tag < 0 || tag >= kCards || parent() == nullptr)
        return;
    // The season decides which build page is open: the map is centred on the building, the other
    // page is switched to it.
    if (MergeConfig::season() != 0)
    {
        if (LayerMergeBuildV2* map = LayerMergeBuildV2::findIn(parent()))
        {
            LayerMergeBuild::setSelectIndex(tag);
            map->centreOnBuilding(tag);
        }
    }
    else if (auto* build = parent()->childAs<LayerMergeBuild>(getTableString(LayerMergeBuild::kNameEntry)))
        build->showPage(tag, false);
}
