/*
 * Shows the reward popup of a farm level-up and tells the orders board when it is over. FarmData
 * calls the installed handler, show() puts the popup on the main scene and raises isFarmLevelUp,
 * and init() fills in the rewards of the level just left. close() lowers the flag, plays the
 * closing animation and lets a board beside the popup finish its completed order. The popup only
 * displays rewards and grants none.
 */
#include "src/farm/FarmLayerLevelUp.h"

#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/farm/FarmData.h"
#include "src/farm/FarmLayerOrders.h"
#include "src/core/FarmPopup.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
constexpr const char* kTextFile = "hit_farm.csv";
constexpr int kLayout = 4202;
} // namespace

void FarmLayerLevelUp::installLevelUpHandler()
{
    FarmData::setLevelUpHandler([](int levelLeft) { show(levelLeft); });
}

bool FarmLayerLevelUp::show(int levelLeft)
{
    // Without a main scene there is nothing to show it on; the rewards are granted already, and
    // the flag stays down so that no orders board waits for a popup that never closes.
    MapScene* scene = MapScene::instance;
    if (scene == nullptr)
        return false;
    // The flag is raised only after the popup exists, so a failed creation leaves nothing waiting.
    FarmLayerLevelUp* popup = create(levelLeft);
    if (popup == nullptr)
        return false;
    isFarmLevelUp = 1;
    scene->addChild(popup, 1, kNodeName);
    return true;
}

FarmLayerLevelUp* FarmLayerLevelUp::create(int levelLeft)
{
    return eng::makeObject<FarmLayerLevelUp>(levelLeft);
}

bool FarmLayerLevelUp::init(int levelLeft)
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, getTableString(kLayout), 0, 20);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    LangText::setLangString(child<eng::ui::Text>(child<eng::Node>(panel, "Title"), "Text"),
                            LangText::getString(kTextFile, 8));
    LangText::setLangString(child<eng::ui::Text>(panel, "RewardLabel"), LangText::getString(kTextFile, 21));
    LangText::setLangString(child<eng::ui::Text>(panel, "UnlockLabel"), LangText::getString(kTextFile, 20));
    const farm_popup::Handler handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); };
    eng::ui::Button* ok = child<eng::ui::Button>(panel, "OkButton");
    farm_popup::wire(ok, 1, handler);
    LangText::setLangString(child<eng::ui::Text>(ok, "Text"), LangText::getString(kTextFile, 19));
    farm_popup::wire(child<eng::ui::Button>(panel, "CloseButton"), 0, handler);

    level_ = child<eng::ui::Text>(panel, "Level");
    // levelLeft counts from 0 while the label shows the level reached, counted from 1: leaving 0
    // reads "Lv.2".
    if (level_ != nullptr)
        level_->setText("Lv." + std::to_string(levelLeft + 2));
    eng::Node* coinsCell = child<eng::Node>(panel, "CoinsCell");
    cashCell_ = child<eng::Node>(panel, "CashCell");
    productCell_ = child<eng::Node>(panel, "ProductCell");
    coins_ = child<eng::ui::Text>(coinsCell, "Text");
    cash_ = child<eng::ui::Text>(cashCell_, "Text");
    productIcon_ = child<eng::ui::Image>(productCell_, "Icon");

    // The row holds coins, farm cash and the unlocked product, in this order. With fewer than
    // three values both amounts read 0, and the popup still opens so that it can be closed
    // normally.
    const std::vector<int> row = FarmData::levelUpRewards(levelLeft);
    if (row.size() < 3)
    {
        for (eng::ui::Text* label : {coins_, cash_})
            if (label != nullptr)
                label->setText("0");
        return true;
    }
    if (coins_ != nullptr)
        coins_->setText(LangText::formatThousands(row[0]));
    if (cash_ != nullptr)
        cash_->setText(std::to_string(row[1]));
    const std::string icon = FarmData::productIcon(FarmProductType(row[2]));
    // No icon means that the level unlocks no product. Its cell is hidden and the cash cell moves
    // to x = 0 of its parent.
    if (icon.empty())
    {
        if (productCell_ != nullptr)
            productCell_->setVisible(false);
        if (cashCell_ != nullptr)
            cashCell_->setPositionX(0);
    }
    else if (productIcon_ != nullptr)
        productIcon_->loadTexture(icon);
    return true;
}

// After close() the flag is already down and is not touched again: another level-up popup may have
// raised it during the closing animation.
FarmLayerLevelUp::~FarmLayerLevelUp()
{
    // Gone with its scene before it was closed: no board may wait for it any more.
    if (!closing_)
        isFarmLevelUp = 0;
}

void FarmLayerLevelUp::close()
{
    if (closing_)
        return;
    // Both buttons lead here, and a second tap during the animation must not run the board's step
    // twice.
    closing_ = true;
    playSound("twostoryOnto_thi_tall");
    isFarmLevelUp = 0;
    if (timeline_)
        timeline_->play(115, 125, false);
    // The board is looked up when the delay ends, since it may have gone by then. The callback has
    // to come before removeSelf(), because a removed popup has no parent to search.
    runAction(eng::seq(eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [this]
                           {
                               if (eng::Node* holder = parent())
                                   if (auto* board = dynamic_cast<FarmLayerOrders*>(
                                           holder->childByName(FarmLayerOrders::nodeName())))
                                       board->finishCompletedOrder();
                           }),
                       eng::removeSelf()));
}

void FarmLayerLevelUp::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // The tag is not read, so the OK button and the close button do the same.
    if (popupButtonFeedback(widget, event))
        close();
}
