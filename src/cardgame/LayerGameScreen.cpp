#include "src/cardgame/LayerGameScreen.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Timeline.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/cardgame/LayerLevelHud.h"
#include "src/cardgame/LevelData.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"

#include <algorithm>

LayerGameScreen* LayerGameScreen::create()
{
    return eng::makeObject<LayerGameScreen>();
}

std::string LayerGameScreen::backgroundImage(int level)
{
    if (level <= 6)
        return "modifier/finalization6.jpg";
    return "modifier/finalization" + std::to_string(100 + (level / 7) % 42) + ".jpg";
}

bool LayerGameScreen::init()
{
    if (!eng::Node::init())
        return false;
    setName("LayerGameScreen");
    const int level = LevelData::level();
    const float width = static_cast<float>(UiTheme::screenSize);
    const float offset = (width - 1280.0f) / 2.0f;

    const std::string layoutName = getTableString(3499);
    eng::ui::LayoutRoot* layout = eng::ui::LayoutLoader::load(layoutName);
    layout->setPositionX(static_cast<float>((UiTheme::screenSize - 1280) / 2));
    layout->setName(kRootName); // so that host scripts and tests reach the buttons by path
    addChild(layout, 0);
    if (eng::ui::Timeline* timeline = eng::ui::LayoutLoader::loadTimeline(layoutName))
    {
        layout->runAction(timeline);
        timeline->gotoFrameAndPause(0);
    }

    eng::Sprite* background = eng::Sprite::createWithFile(backgroundImage(level));
    // While the picture is missing, its stand-in has the picture's own size, so the table lies on
    // a ground and not on black; the picture itself, once there, keeps the size it has.
    if (background->isFrameMissing())
        background->setContentSize(kBackgroundSize);
    background->setPosition(offset + 640.0f, 360.0f);
    const eng::Rect visible = eng::Stage::instance().visibleRect();
    if (visible.size.width > kBackgroundSize.width || visible.size.height > kBackgroundSize.height)
        background->setScale(
            std::max(visible.size.width / kBackgroundSize.width, visible.size.height / kBackgroundSize.height));
    addChild(background);

    table_ = LayerCardTable::create();
    if (table_ == nullptr)
        return false;
    if (UiTheme::screenSize >= 1280)
        table_->setScale(1.13f);
    table_->setAnchor({0.0f, 0.0f});
    table_->setPosition(offset + 640.0f, 360.0f);
    addChild(table_, 1);

    hud_ = LayerLevelHud::create();
    hud_->setCardTable(table_);
    addChild(hud_, 2);
    table_->setHud(hud_);
    // The tutorial overlay, at z order 5, linked to the table.
    TutorialGuideLayer::attachToCardTable(this, table_);
    return true;
}
