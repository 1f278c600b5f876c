#include "src/events/LayerWonderDealsComplete.h"

#include "src/core/MapScene.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/core/EventPopup.h"
#include "src/events/LayerWonderDeals.h"
#include "src/core/MiniGamePopup.h"

#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
using W = LayerWonderDeals;
constexpr int kLayout = 6164;
constexpr int kContent = 6165;
constexpr int kButton = 6168;
} // namespace

LayerWonderDealsComplete* LayerWonderDealsComplete::create()
{
    return eng::makeObject<LayerWonderDealsComplete>();
}

bool LayerWonderDealsComplete::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, getTableString(kLayout), "WonderDealsCompleteRoot");
    timeline_ = parts.timeline;
    eng::Node* panel = child<eng::Node>(parts.root, getTableString(41));
    bindCompleteButton(panel, kButton, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); });
    showEventTitle(panel, LangText::getStringById(17));

    // The purchase poll paid this deal already; the popup only shows it.
    deal_ = W::getBuyDeal();
    eng::Node* content = child<eng::Node>(panel, getTableString(kContent));
    for (int i = 0; i < W::rewardCount(deal_); ++i)
    {
        const Item r = W::reward(deal_, i);
        eng::Node* place = child<eng::Node>(content, std::to_string(i + 1));
        if (eng::Node* icon = GameItemStore::getNode(r.item, r.count, 5, true))
        {
            icon->setScale(0.58f);
            icon->setPosition(place->position() + eng::Vec2{0, 8});
            content->addChild(icon);
        }
    }
    return true;
}

void LayerWonderDealsComplete::onExit()
{
    // Gone before its button ran: the bought deal is stepped past all the same.
    if (!advanced_)
    {
        advanced_ = true;
        W::advanceDealIndex();
    }
    Node::onExit();
}

void LayerWonderDealsComplete::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    closing_ = true;
    closeWithFrames(this, timeline_.get(), 80, 100, 1.0f / 3.0f,
                    [this]
                    {
                        eng::Node* scene = parent();
                        const std::string name = getTableString(W::kNameEntry);
                        auto* deals = scene ? scene->childAs<W>(name) : nullptr;
                        if (scene && !deals)
                        {
                            deals = W::create();
                            if (deals)
                                scene->addChild(deals, 0, name);
                        }
                        // The layer shows the bought deal first, then slides on to the next.
                        if (!advanced_)
                        {
                            advanced_ = true;
                            W::advanceDealIndex();
                        }
                        if (deals)
                            deals->advance();
                    });
}
