/*
 * Claims the owed piggy bank purchase when the popup opens and pays it when the collect button is
 * released. `init` takes the claim, and `coins` sums its pack both for the label and for the
 * payment, so the two figures come from the same source. `onButton` then holds the amount,
 * collects the claim, starts the coin flight and closes the popup, in that order.
 */
#include "src/events/LayerPiggyBankOpen.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"
#include "src/core/EventPopup.h"
#include "src/events/LayerPiggyBank.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Particles.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

LayerPiggyBankOpen* LayerPiggyBankOpen::create()
{
    return eng::makeObject<LayerPiggyBankOpen>();
}

// Adds up the counts of the pack's items without looking at their kind: counts of 30000 and 12000
// give 42000, and an empty pack gives 0.
int LayerPiggyBankOpen::coins() const
{
    int n = 0;
    for (const Item& item : claim_.pack().items)
        n += item.count;
    return n;
}

bool LayerPiggyBankOpen::init()
{
    if (!Node::init())
        return false;
    // Taken before the label is filled, because `coins` reads the pack of this claim.
    claim_ = OwedPurchases::take(LayerPiggyBank::kPurchaseIndex);
    const PopupParts parts = openEventPopup(this, getTableString(280), "PiggyBankOpenRoot", 0, 180);
    timeline_ = parts.timeline;
    eng::Node* panel = tableChild<eng::Node>(parts.root, 41);
    collect_ = bindTextButton(tableChild<eng::ui::Button>(panel, 284), 0, 580,
                              [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    coins_ = tableChild<eng::ui::Text>(tableChild<eng::Node>(panel, 285), 104);
    coins_->setText(LangText::formatThousands(coins()));
    eng::Node* sparks = tableChild<eng::Node>(panel, 287);
    // The burst waits about 1.27 seconds; emitters are found by a name ending in 0 to 3, and one
    // that isn't found is skipped.
    runAction(eng::seq(eng::delay(1.2667f), eng::callFunc(
                                                [sparks]
                                                {
                                                    playSound("twostoryOnto_abs_pack");
                                                    for (int i = 0; i < 4; ++i)
                                                        if (auto* p = eng::ui::findAs<eng::Particles>(
                                                                sparks, getTableString(288) + std::to_string(i)))
                                                            p->resetSystem();
                                                })));
    return true;
}

void LayerPiggyBankOpen::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    // The first release collects; the button is still while the popup closes.
    if (!popupButtonFeedback(sender, event) || collected_)
        return;
    collected_ = true;
    collect_->setEnabled(false);
    // Read once before the claim is collected, so the held amount and the coin flight use the same
    // number.
    const int paid = coins();
    heldCoins_.add(paid);
    claim_.collect();
    // Flown in this popup's own scene, which may be the level scene.
    const eng::Vec2 from{float(UiTheme::layoutOffsetX()) + 640.0f, 360.0f};
    NodeCoins::showPaidEffect(parent() ? parent() : this, from, coinCounterTarget(), paid, &heldCoins_);
    closeWithFrames(this, timeline_.get(), 200, 220, 1.0f / 3.0f);
}
