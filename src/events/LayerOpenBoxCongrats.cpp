/*
 * Counts a coin label up, then lets the player collect with one button. init() starts the count
 * after a short delay, the last counting step enables the button, and the tap flies the coins,
 * plays the closing frames and puts the reward popup in this layer's place. No coins are paid
 * here; the flight only releases what the board layer holds back, when that layer is found.
 */
#include "src/events/LayerOpenBoxCongrats.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/EventPopup.h"
#include "src/events/LayerOpenBoxEvent.h"
#include "src/events/LayerOpenBoxReward.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

namespace
{
using B = LayerOpenBoxEvent;
}

LayerOpenBoxCongrats* LayerOpenBoxCongrats::create()
{
    return eng::makeObject<LayerOpenBoxCongrats>();
}

// Rounds the share of the amount down to whole thousands and adds changing last digits, so the
// label seems to run. For 100000, step 60 gives 50000 + 210 = 50210 and step 61 gives 50000 + 111
// + 210 = 50321; from step 120 the exact amount is shown. The product is taken in long long
// because amounts above about 18 million would overflow an int.
std::string LayerOpenBoxCongrats::countText(int amount, int k)
{
    if (k >= kCountSteps)
        return LangText::formatThousands(amount);
    const long long t = static_cast<long long>(amount) * k / kCountSteps / 1000 * 1000;
    return LangText::formatThousands(int(t + 111 * (k % 10) + 210));
}

bool LayerOpenBoxCongrats::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts =
        openPopupLayout(this, getTableString(kLayoutEntry), 0, 20, 170, "twostoryOnto_man_double_byte");
    if (parts.root)
        parts.root->setName("OpenBoxCongratsRoot");
    timeline_ = parts.timeline;
    loopFramesAfter(this, timeline_.get(), 20, 160, 0.25f);
    showTitlePair(parts.root, "title_picture", "title", LangText::getString(B::kTextFile, 23));
    LangText::setLangString(child<eng::ui::Text>(parts.root, "message"), LangText::getString(B::kTextFile, 17));
    coinText_ = child<eng::ui::Text>(parts.root, "coins");
    coinText_->setText("0");
    button_ = bindTitledButton(child<eng::ui::Button>(parts.root, "collect"), 0, 144,
                               [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    // Disabled and shrunk to nothing until the count ends, so the coins cannot be collected while
    // the label is still running.
    button_->setEnabled(false);
    button_->setScale(0);
    runAfterDelay(
        this, [this] { countUpCoins(B::kAllBoardsCoins); }, 0.0833333f);
    return true;
}

void LayerOpenBoxCongrats::countUpCoins(int amount)
{
    coinText_->setText("0");
    step_ = 0;
    schedule(
        [this, amount](float)
        {
            ++step_;
            playSound("twostoryOnto_glo_ski");
            coinText_->setText(countText(amount, step_));
            if (step_ == 60)
                addParticle(coinText_, "unique/shor_thriller.plist", {0.5f, 0.5f},
                            {coinText_->contentSize().width / 2, 38}, 1.0f);
            if (step_ >= kCountSteps)
            {
                unschedule("count_up");
                button_->setEnabled(true);
                button_->runAction(eng::scaleTo(0.3f, 1.0f));
            }
        },
        0.01f, "count_up");
}

void LayerOpenBoxCongrats::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || widget->tag() != 0 || !button_->isEnabled())
        return;
    button_->setEnabled(false);
    // The coins were paid with the last board's key; the layer holds them back for this flight.
    if (eng::Node* host = parent())
    {
        B* board = B::findBoard(host);
        // The x below is half the design width: for 1560 it is 140 + 640 = 780.
        const float w = eng::Stage::instance().designSize().width;
        NodeCoins::showPaidEffect(host, {(w - 1280) / 2 + 640, 365.68f}, B::kRewardTarget, B::kAllBoardsCoins,
                                  board ? board->heldCoins() : nullptr);
    }
    // The reward popup is added before removeSelf(), while parent() still gives the host; the name
    // check keeps a second copy from being added.
    runAction(eng::seq(eng::delay(0.6f), closingFramesStep(timeline_.get(), 180, 200), eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [this]
                           {
                               eng::Node* host = parent();
                               const std::string name = getTableString(LayerOpenBoxReward::kNameEntry);
                               if (host && !host->childByName(name))
                                   if (auto* popup = LayerOpenBoxReward::create())
                                       host->addChild(popup, 10, name);
                           }),
                       eng::removeSelf()));
}
