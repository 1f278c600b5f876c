/*
 * Builds a shop popup whose four rows are a window onto the model's shop position, with a clock
 * refreshed once a second. The rows keep home positions read at init; after a grant they slide one
 * place, and updateView then puts them back home with the pack numbers moved on. No pack is
 * granted here, so the model must already have advanced when shiftRows is called.
 */
#include "src/events/LayerEggSmashShop.h"

#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/core/EventPopup.h"
#include "src/events/LayerEggSmash.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
using E = LayerEggSmash;
} // namespace

LayerEggSmashShop* LayerEggSmashShop::create()
{
    return eng::makeObject<LayerEggSmashShop>();
}

bool LayerEggSmashShop::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, getTableString(983), 0, 50, 220);
    timeline_ = parts.timeline;
    overlay_ = eng::ColorLayer::create({0, 0, 0, 170}, float(UiTheme::screenSize), 720);
    overlay_->setVisible(false);
    parts.root->addChild(overlay_, 5);
    blockTouchesUnder(overlay_);
    auto* close = child<eng::ui::Button>(parts.root, getTableString(50));
    bindCloseButton(close,
                    [this, close](eng::ui::Widget* w, eng::ui::TouchEvent e)
                    {
                        // closing_ is never reset, so a second tap during the closing animation
                        // cannot start another close.
                        if (!popupButtonFeedback(w, e) || closing_)
                            return;
                        closing_ = true;
                        close->setEnabled(false);
                        closePopupLayout(this, timeline_.get(), true);
                    });
    showTitlePair(parts.panel, LangText::getStringById(686));
    countdown_ = child<eng::ui::Text>(child<eng::Node>(parts.panel, "time"), getTableString(679));
    eng::Node* scroll = child<eng::Node>(parts.panel, getTableString(426));
    for (int r = 0; r < 4; ++r)
    {
        eng::Node* row = child<eng::Node>(scroll, getTableString(102) + std::to_string(r));
        rows_[size_t(r)] = eng::Ptr<NodeEggSmashShopItem>(NodeEggSmashShopItem::create());
        rows_[size_t(r)]->setNodes(row, this);
        // Has to be read before any slide, since these are the places updateView returns the rows
        // to.
        positions_[size_t(r)] = row->position();
    }
    updateView();
    // Fills the clock at once instead of leaving the layout's text until the first scheduled tick.
    onTick(0);
    schedule([this](float dt) { onTick(dt); }, 1.0f, "countdown");
    return true;
}

// With the shop position at 3 the rows get packs 3 to 6. Setting the position again undoes the
// last slide.
void LayerEggSmashShop::updateView()
{
    const int base = E::getShopIndex();
    for (int r = 0; r < 4; ++r)
    {
        NodeEggSmashShopItem* item = rows_[size_t(r)].get();
        item->packIndex = base + r;
        item->isFirst = r == 0;
        item->row()->setPosition(positions_[size_t(r)]);
        item->updateView();
    }
}

void LayerEggSmashShop::onTick(float)
{
    countdown_->setText(formatTime(std::max(0, E::getSecondsLeft())));
}

void LayerEggSmashShop::setOverlayVisible(bool visible)
{
    if (overlay_)
        overlay_->setVisible(visible);
}

// Say the model went from 3 to 4: row 1, still holding pack 4, slides into the top place while row
// 0 moves off. updateView then puts row 0 there with pack 4, so the swap is not seen.
void LayerEggSmashShop::shiftRows()
{
    if (eng::Node* host = parent())
        if (auto* board = dynamic_cast<LayerEggSmash*>(host->childByName(getTableString(E::kNameEntry))))
            board->updateTicketText();
    rows_[0]->row()->runAction(eng::moveBy(0.3333f, {-200, 0}));
    for (int r = 1; r < 4; ++r)
    {
        rows_[size_t(r)]->buyButton()->setEnabled(false);
        rows_[size_t(r)]->row()->runAction(eng::moveTo(0.3333f, positions_[size_t(r - 1)]));
    }
    // The model moved on with the grant; the rows show its position once they have slid.
    runAction(eng::seq(eng::delay(0.3333f), eng::callFunc([] { playSound("wonder_deal_unlock"); }), eng::delay(0.3333f),
                       eng::callFunc([this] { updateView(); })));
}
