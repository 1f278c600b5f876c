/*
 * Grants the wheel's prize while the popup is being built and leaves the claim button only to
 * close it. `init` reads the rewards once, shows them, and writes the coins, the boosters and the
 * used spin in one batch. `onButtonTouched` then plays the closing frames, removes the popup and
 * posts the claimed notification, so listeners hear of the claim after the grant has been made.
 */
#include "src/events/LayerSaleTreasureWheelComplete.h"

#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/EventPopup.h"
#include "src/events/LayerTreasureWheelSale.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
using S = LayerTreasureWheelSale;
constexpr int kLayout = 6100;
constexpr int kCoins = 6106;
constexpr int kBoosters = 6107;
constexpr int kClaim = 6108;
} // namespace

LayerSaleTreasureWheelComplete* LayerSaleTreasureWheelComplete::create()
{
    return eng::makeObject<LayerSaleTreasureWheelComplete>();
}

bool LayerSaleTreasureWheelComplete::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, getTableString(kLayout), "TreasureWheelCompleteRoot");
    timeline_ = parts.timeline;
    eng::Node* panel = S::popupPanel(parts.root);
    S::setPopupText(panel, S::kPopupTitleEntry, 6, 0);
    S::setPopupText(panel, S::kPopupTextEntry, 7, 2);

    // Both rewards are read before `spendSpin`, so the labels and the grant share the same two
    // values.
    const int coins = S::getRewardCoins();
    const int boosters = S::getRewardBoosterCount();
    auto* coinsLabel = child<eng::ui::BitmapText>(panel, getTableString(kCoins));
    coinsLabel->setString(LangText::formatThousands(coins));
    coins_ = coinsLabel;
    auto* boostersLabel = child<eng::ui::BitmapText>(panel, getTableString(kBoosters));
    boostersLabel->setString("x" + std::to_string(boosters));
    boosters_ = boostersLabel;

    // The prize and the spin it uses are written together: an app ended at any frame after this
    // keeps the prize and never pays the spin twice.
    {
        eng::KeyValueStore::Batch batch;
        GameItemStore::addCount(GameItem::AddFiveCards, boosters);
        NodeCoins::addCoins(coins);
        S::spendSpin();
        // A failed write is only logged; the popup still opens and its button still closes it.
        if (!batch.commit())
            ENG_LOGE("treasure wheel: the prize of the spin could not be written");
    }

    bindCompleteButton(panel, kClaim, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); });
    return true;
}

void LayerSaleTreasureWheelComplete::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Only tag 0 closes, and `closing_` lets a single release through, so this popup posts its
    // notification once.
    if (!popupButtonFeedback(widget, event) || closing_ || widget->tag() != 0)
        return;
    closing_ = true;
    playClosingFrames(timeline_.get());
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::callFunc(
                                                    [this]
                                                    {
                                                        // Removal can drop the last outside reference to the
                                                        // popup; `keep` holds it until the callback ends.
                                                        // Posting after the removal means listeners run with
                                                        // this popup already detached from its parent.
                                                        eng::Ptr<eng::Node> keep(this);
                                                        removeFromParent();
                                                        eng::Notifications::instance().post(S::kClaimedNotification);
                                                    })));
}
