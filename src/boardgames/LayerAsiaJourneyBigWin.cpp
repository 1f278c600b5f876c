/*
 * Shows the journey's final prize and pays it on a tap. The count-up that init starts is display
 * only; nothing is paid until onButton runs. That handler disables the button, reads the pot again
 * from the journey's stored state, pays it together with kCoins and clears the pot and the final
 * building. It then plays the closing frames, adds the restart notice to the parent and removes
 * this node.
 */
#include "src/boardgames/LayerAsiaJourneyBigWin.h"

#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/boardgames/LayerAsiaJourneyRestart.h"
#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <memory>

namespace
{
using J = LayerAsiaJourneyEvent;

std::string journeyText(int id)
{
    return LangText::getString("hit_asia_journey.csv", id);
}
} // namespace

LayerAsiaJourneyBigWin* LayerAsiaJourneyBigWin::create()
{
    return eng::makeObject<LayerAsiaJourneyBigWin>();
}

bool LayerAsiaJourneyBigWin::init()
{
    if (!Node::init())
        return false;
    playSound("twostoryOnto_pla_unknown");
    playSound("twostoryOnto_gre_avoid");
    const PopupParts parts = openPopupLayout(this, getTableString(3014), 0, 250, 170, {});
    parts.root->setName(kRootName);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    LangText::setLangString(tableChild<eng::ui::Text>(panel, 89), journeyText(17));
    LangText::setLangString(tableChild<eng::ui::Text>(panel, 225), journeyText(18));
    button_ = tableChild<eng::ui::Button>(panel, 136);
    button_->setTag(0);
    UiTheme::updateButton85Theme(button_);
    button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    LangText::setLangString(tableChild<eng::ui::Text>(button_, 1285), journeyText(19));
    count_ = tableChild<eng::ui::Text>(panel, 104);
    pot_ = tableChild<eng::ui::Text>(panel, 3025);
    const int pot = J::getExtraCoins();
    pot_->setText("+" + LangText::formatThousands(pot));

    // The count-up: 100 steps of a frame with three random last digits, ending on 100,000.
    auto k = std::make_shared<int>(0);
    count_->setText(LangText::formatThousands(0));
    count_->runAction(eng::repeat(
        eng::seq(eng::delay(1.0f / 60.0f), eng::callFunc(
                                               [this, k]
                                               {
                                                   // The counter sits behind a shared pointer so that
                                                   // it keeps its value between the 100 runs. Step 1
                                                   // shows 1,000 to 1,999 and step 99 shows 99,000 to
                                                   // 99,999, so the number never falls on its way up.
                                                   const int n = ++*k;
                                                   int value = kCoins;
                                                   if (n < 100)
                                                       value =
                                                           1000 * (n - 1) + 1000 + 100 * (eng::random::next() % 10) +
                                                           10 * (eng::random::next() % 10) + eng::random::next() % 10;
                                                   count_->setText(LangText::formatThousands(value));
                                               })),
        100));
    // This runs beside the count-up, which ends after 100/60, about 1.67 seconds. The label
    // changes to the total at 3.1667 seconds: a pot of 2,500 shows 102,500.
    count_->runAction(eng::seq(
        eng::delay(2.4167f), eng::callFunc([] { playSound("twostoryOnto_tea_adadvertisement"); }), eng::delay(0.75f),
        eng::callFunc([this, pot] { count_->setText(LangText::formatThousands(pot + kCoins)); })));
    return true;
}

void LayerAsiaJourneyBigWin::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || sender->tag() != 0 || !button_->isEnabled())
        return;
    // Disabled before the payment, so a second tap stops at the check above.
    button_->setEnabled(false);
    // The coin effect goes on the map scene or the parent where there is one, because this node
    // removes itself about two seconds after the tap.
    eng::Node* scene = MapScene::instance ? static_cast<eng::Node*>(MapScene::instance) : parent();
    {
        // The win is paid and the final building and the pot emptied together.
        eng::KeyValueStore::Batch batch;
        const int coins = J::getExtraCoins() + kCoins;
        NodeCoins::showAddEffect(scene ? scene : this, button_->toWorld({}), {50, 612}, coins);
        // Ordinary buildings use indexes 0 to kBuildings - 1; index kBuildings holds the final
        // building.
        J::setBuildingProgress(J::kBuildings, 0);
        J::setExtraCoins(0);
        if (!batch.commit())
            ENG_LOGE("journey big win could not be written");
    }
    playSound("twostoryOnto_thi_tall");
    // The closing frames 255 to 290 take 0.5833 seconds at 60 frames a second, which is the second
    // delay.
    runAction(eng::seq(eng::delay(1.5f), eng::callFunc([this] { timeline_->play(255, 290, false); }),
                       eng::delay(0.5833f),
                       eng::callFunc(
                           [this]
                           {
                               // The notice is added before removeSelf, since parent() is null
                               // once this node has been removed.
                               if (parent())
                                   if (auto* notice = LayerAsiaJourneyRestart::create())
                                       parent()->addChild(notice, 0, LayerAsiaJourneyRestart::kNodeName);
                           }),
                       eng::removeSelf()));
}
