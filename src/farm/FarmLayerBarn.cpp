/*
 * Fills a fixed set of 24 cells with the products in stock, packed from the first cell. init looks
 * up the cells and labels once and keeps the pointers; updateView then redraws everything from
 * FarmData and can be called again whenever stock or barn level changes, as the upgrade popup does
 * after a purchase. Both buttons arrive in onTouch and are told apart by their tag.
 */
#include "src/farm/FarmLayerBarn.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/farm/FarmLayerBarnUpgrade.h"
#include "src/core/FarmPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
constexpr const char* kTextFile = "hit_farm.csv";
constexpr int kNodeName = 4198;
/// More filled cells than this make the list scroll.
constexpr int kCellsWithoutScroll = 15;

/// The layout by UI theme ([0] for a theme outside 1 to 6).
constexpr UiTheme::ByTheme kLayouts = {"bright/how_hash.csb",     "macro/plus_shared.csb", "festival/plus_white.csb",
                                       "spirit/moth_bondy.csb",   "break/spli_good.csb",   "rough/spli_tool.csb",
                                       "careless/each_turkey.csb"};
} // namespace

std::string FarmLayerBarn::nodeName()
{
    return getTableString(kNodeName);
}

FarmLayerBarn* FarmLayerBarn::create()
{
    return eng::makeObject<FarmLayerBarn>();
}

void FarmLayerBarn::open(eng::Node* parent)
{
    // create() runs before addOnce can look for an open barn, so a popup is built, init included,
    // even when one is already there.
    farm_popup::addOnce(parent, create(), 0, nodeName());
}

bool FarmLayerBarn::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, UiTheme::layoutForTheme(kLayouts), 0, 20);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    LangText::setLangString(child<eng::ui::Text>(child<eng::Node>(panel, "Title"), "Text"),
                            LangText::getString(kTextFile, 0));
    LangText::setLangString(child<eng::ui::Text>(panel, "StockLabel"), LangText::getString(kTextFile, 2));
    LangText::setLangString(child<eng::ui::Text>(panel, "FillTitle"), LangText::getString(kTextFile, 1));
    const farm_popup::Handler handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); };
    eng::ui::Button* upgrade = child<eng::ui::Button>(panel, "UpgradeButton");
    // Tag 1 marks the upgrade button and tag 0 the close button; onTouch branches on these values.
    farm_popup::wire(upgrade, 1, handler);
    UiTheme::updateButton85Theme(upgrade);
    eng::ui::Button* close = child<eng::ui::Button>(panel, "CloseButton");
    farm_popup::wire(close, 0, handler);
    UiTheme::updateButtonCloseTheme(close);

    scroll_ = child<eng::ui::ScrollPanel>(panel, "Cells");
    for (int k = 0; k < FarmData::kProductCount; ++k)
    {
        Cell& cell = cells_[size_t(k)];
        cell.node = child<eng::Node>(scroll_, "cell_" + std::to_string(k));
        cell.icon = child<eng::ui::Image>(cell.node, "Icon");
        cell.count = child<eng::ui::Text>(cell.node, "Count");
    }
    fill_ = child<eng::ui::Text>(panel, "Fill");
    empty_ = child<eng::Node>(panel, "Empty");
    // Has to come after the lookups above, since updateView skips each part whose pointer is still
    // null.
    updateView();
    return true;
}

void FarmLayerBarn::updateView()
{
    // Hiding every cell first keeps a product that has run out from leaving its old cell on
    // screen.
    for (Cell& cell : cells_)
        if (cell.node != nullptr)
            cell.node->setVisible(false);
    // A zero-initialized entry would read as product 0, so unused cells need None written
    // explicitly.
    cellProducts_.fill(FarmProductType::None);
    int filled = 0;
    // Products are visited in number order and empty ones take no cell: with 4 of product 2 and 1
    // of product 7 in stock, cell 0 shows product 2 and cell 1 shows product 7. There are as many
    // cells as products, so filled cannot run past the array.
    for (int p = 0; p < FarmData::kProductCount; ++p)
    {
        const FarmProductType product = FarmProductType(p);
        const int count = FarmData::barnCount(product);
        if (count <= 0)
            continue;
        Cell& cell = cells_[size_t(filled)];
        cellProducts_[size_t(filled)] = product;
        ++filled;
        if (cell.node != nullptr)
            cell.node->setVisible(true);
        if (cell.icon != nullptr)
            cell.icon->loadTexture(FarmData::productIcon(product));
        if (cell.count != nullptr)
            cell.count->setText(std::to_string(count));
    }
    // 15 filled cells leave scrolling off; the 16th turns it on.
    if (scroll_ != nullptr)
        scroll_->setTouchEnabled(filled > kCellsWithoutScroll);
    if (empty_ != nullptr)
        empty_->setVisible(filled == 0);
    if (fill_ != nullptr)
        fill_->setText(std::to_string(FarmData::barnTotalCount()) + "/" +
                       std::to_string(FarmData::barnCapacity(FarmData::get(EFarmConfig::BarnLevel) + 1)));
}

void FarmLayerBarn::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    if (widget->tag() == 1)
    {
        playSound("twostoryOnto_htt_zoo");
        // The upgrade popup becomes a sibling of the barn under the same parent, which is where
        // its purchase code looks for the barn to refresh. The barn stays open and closing_ stays
        // false.
        if (FarmLayerBarnUpgrade* upgrade = FarmLayerBarnUpgrade::create())
            farm_popup::addOnce(parent(), upgrade, 0, FarmLayerBarnUpgrade::kNodeName);
        return;
    }
    // Set before the closing animation starts, so further taps on either button are ignored while
    // it plays.
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
}
