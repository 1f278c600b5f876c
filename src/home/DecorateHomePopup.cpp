#include "src/home/DecorateHomePopup.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/home/HomePopup.h"
#include "src/home/LayerDecorateHomeEvent.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

#include <cstdio>

namespace decorate_home
{

PopupParts openPopup(eng::Node* owner, int layoutEntry, const char* rootName, int from, int to, int dimAlpha)
{
    return openEventPopup(owner, getTableString(layoutEntry), rootName, from, to, dimAlpha);
}

void closePopup(eng::Node* owner, eng::ui::Timeline* timeline, int from, int to)
{
    closeEventPopup(owner, timeline, from, to);
}

void setTitle(eng::Node* container, int textId, bool languageText)
{
    setHomeTitle(container, textId, languageText ? std::string_view{} : LayerDecorateHomeEvent::kTextFile);
}

eng::ui::Button* wireButton(eng::Node* parent, int entry, int tag,
                            const std::function<void(eng::ui::Widget*, eng::ui::TouchEvent)>& handler)
{
    return wireHomeButton(at<eng::ui::Button>(parent, entry), tag, handler);
}

eng::Node* fillSlot(eng::Node* slot, GameItem item, int count, int offset, float scale, float textScale)
{
    if (!slot)
        return nullptr;
    slot->removeAllChildren();
    eng::Node* icon = GameItemStore::getNode(item, count, offset, true);
    if (!icon)
        return nullptr;
    icon->setScale(scale);
    if (eng::Node* text = icon->seekByName("Text"))
        text->setScale(textScale);
    slot->addChild(icon);
    return icon;
}

void fillTopRewards(eng::Node* row, int room, int offset, float scale, float firstScale, float textScale)
{
    using D = LayerDecorateHomeEvent;
    if (!row || room < 0 || room >= D::kRooms)
        return;
    for (int i = 0; i < 3; ++i)
    {
        eng::Node* icon = fillSlot(atN(row, 901, i + 1), D::topRewardItems[room][i], D::topRewardItemsCounts[room][i],
                                   offset, i == 0 ? firstScale : scale, textScale);
        if (i == 0 && icon)
            if (eng::Node* text = icon->seekByName("Text"))
                text->setVisible(false);
    }
    if (auto* label = at<eng::ui::Text>(row, 1167))
        label->setText(LangText::formatThousands(D::topRewardItemsCounts[room][0]));
}

void showCollectPicture(eng::Node* node, int room, int item)
{
    auto* sprite = dynamic_cast<eng::Sprite*>(node);
    if (!sprite)
        return;
    const int number = item > 20 || item < 0 ? 1 : item + 1;
    char name[96];
    std::snprintf(name, sizeof name, "shape/someone/object/decorate_home_collect_%s_item_%02d.png",
                  room == 1 ? "canting" : "keting", number);
    sprite->setFrame(name);
}

void flyPaid(eng::Node* host, const std::vector<Item>& items, const std::vector<eng::Vec2>& fromWorld, float step,
             float scale)
{
    if (!host)
        return;
    const eng::Vec2 to = LayerDecorateHomeEvent::kCoinTarget;
    for (size_t i = 0; i < items.size(); ++i)
    {
        const Item item = items[i];
        const eng::Vec2 from = host->toNode(i < fromWorld.size() ? fromWorld[i] : eng::Vec2{640, 360});
        const auto fly = [host, item, from, to, scale]
        {
            playSound("twostoryOnto_com_persistence");
            if (item.item == GameItem::Coins)
                NodeCoins::showPaidEffect(host, from, to, item.count);
            else
                GameItemStore::flyPaidItemEffect(item.item, host, from, to, item.count, scale, false);
        };
        if (i == 0 || step <= 0)
            fly();
        else
            runAfterDelay(host, fly, float(i) * step);
    }
}

} // namespace decorate_home
