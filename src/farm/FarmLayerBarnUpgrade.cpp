#include "src/farm/FarmLayerBarnUpgrade.h"

#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/farm/FarmData.h"
#include "src/farm/FarmLayerBarn.h"
#include "src/farm/FarmLayerNotEnoughCash.h"
#include "src/farm/FarmPopup.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
constexpr const char* kTextFile = "hit_farm.csv";

const char* layoutOfTheme(int theme)
{
    switch (theme)
    {
    case 1:
        return "macro/plus_parent.csb";
    case 2:
        return "festival/moth_dot.csb";
    case 3:
        return "spirit/moth_land.csb";
    case 4:
        return "break/spli_waitingroom.csb";
    case 5:
        return "rough/spli_museum.csb";
    case 6:
        return "careless/each_unique.csb";
    default:
        return "bright/how_stick.csb";
    }
}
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
    PopupParts parts = openPopupLayout(this, layoutOfTheme(GameConfig::ui_theme), 0, 20);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    LangText::setLangString(child<eng::ui::Text>(child<eng::Node>(panel, "Title"), "Text"),
                            LangText::getString(kTextFile, 24));
    LangText::setLangString(child<eng::ui::Text>(panel, "Message"), LangText::getString(kTextFile, 25));
    const farm_popup::Handler handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); };
    eng::ui::Button* upgrade = child<eng::ui::Button>(panel, "UpgradeButton");
    farm_popup::wire(upgrade, 1, handler);
    UiTheme::updateButton85Theme(upgrade);
    LangText::setLangString(child<eng::ui::Text>(upgrade, "Label"), LangText::getString(kTextFile, 21));
    eng::ui::Button* close = child<eng::ui::Button>(panel, "CloseButton");
    farm_popup::wire(close, 0, handler);
    UiTheme::updateButtonCloseTheme(close);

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
    const int price = FarmData::barnUpgradeCost(FarmData::get(EFarmConfig::BarnLevel));
    if (FarmData::cash() < price)
    {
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
    if (eng::Node* holder = parent())
        if (auto* barn = dynamic_cast<FarmLayerBarn*>(holder->childByName(FarmLayerBarn::nodeName())))
            barn->updateView();
}

void FarmLayerBarnUpgrade::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    if (widget->tag() == 1)
    {
        playSound("twostoryOnto_htt_zoo");
        buy();
        return;
    }
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
}
