/*
 * Offers one barn level for farm cash. init shows the price and the capacity before and after; a
 * tap on the upgrade button goes through onTouch to buy, which checks the cash, stores the
 * purchase, closes the popup and refreshes the barn popup if it is open. closing_ is shared by
 * both paths and ends all input once either has begun to close.
 */
#include "src/farm/FarmLayerBarnUpgrade.h"

#include "src/core/GameEffects.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/farm/FarmData.h"
#include "src/farm/FarmLayerBarn.h"
#include "src/farm/FarmLayerNotEnoughCash.h"
#include "src/core/FarmPopup.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
/// The layout by UI theme ([0] for a theme outside 1 to 6).
constexpr UiTheme::ByTheme kLayouts = {"bright/how_stick.csb",    "macro/plus_parent.csb",      "festival/moth_dot.csb",
                                       "spirit/moth_land.csb",    "break/spli_waitingroom.csb", "rough/spli_museum.csb",
                                       "careless/each_unique.csb"};
} // namespace

FarmLayerBarnUpgrade* FarmLayerBarnUpgrade::create()
{
    return eng::makeObject<FarmLayerBarnUpgrade>();
}

bool FarmLayerBarnUpgrade::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, UiTheme::layoutForTheme(kLayouts), 0, 20);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    eng::ui::Button* upgrade =
        farm_popup::bindMessageFrame(panel, 24, 25, "UpgradeButton", "Label", 21,
                                     [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });

    // The labels are filled once from the level at opening. At barn level 0 they read price 1000,
    // before 15 and after 20.
    const int level = FarmData::get(EFarmConfig::BarnLevel);
    price_ = child<eng::ui::Text>(upgrade, "Text");
    before_ = child<eng::ui::Text>(panel, "Before");
    after_ = child<eng::ui::Text>(panel, "After");
    if (price_ != nullptr)
        price_->setText(std::to_string(FarmData::barnUpgradeCost(level)));
    if (before_ != nullptr)
        before_->setText(std::to_string(FarmData::barnCapacity(level)));
    if (after_ != nullptr)
        after_->setText(std::to_string(FarmData::barnCapacity(level + 1)));
    return true;
}

void FarmLayerBarnUpgrade::buy()
{
    if (closing_)
        return;
    // The price is worked out again from the stored level, not taken from the label, and before
    // the level is raised, as the cost belongs to the level being left. At level 3 it is 320: cash
    // of exactly 320 is enough and drops to 0, and the level becomes 4.
    const int price = FarmData::barnUpgradeCost(FarmData::get(EFarmConfig::BarnLevel));
    if (FarmData::cash() < price)
    {
        // closing_ is still false here, so this popup stays usable and the player can try again
        // with more cash.
        FarmLayerNotEnoughCash::open(parent());
        return;
    }
    closing_ = true;
    {
        // The price and the new level land together.
        eng::KeyValueStore::Batch batch;
        FarmData::addCash(-price);
        FarmData::change(EFarmConfig::BarnLevel, 1);
        batch.commit();
    }
    closePopupLayout(this, timeline_.get(), true);
    // Runs after the commit, so the barn redraws with the new level. The cast gives null when no
    // barn is open under this parent, and the refresh is skipped.
    if (eng::Node* holder = parent())
        if (auto* barn = dynamic_cast<FarmLayerBarn*>(holder->childByName(FarmLayerBarn::nodeName())))
            barn->updateView();
}

void FarmLayerBarnUpgrade::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    // Tag 1 buys; a widget with another tag closes the popup without a purchase.
    if (widget->tag() == 1)
    {
        playSound("twostoryOnto_htt_zoo");
        buy();
        return;
    }
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
}
