/*
 * Offers a purchase on the pumpkin stash at a price set by how full it is, without paying anything
 * out itself. The buy button just sends a product code, and updateView has to be called again once
 * the stash changes, since nothing here watches it. productCode, priceText and the check in
 * updateView each hold their own copy of the thresholds, so a change to one has to be made in the
 * others.
 */
#include "src/boardgames/LayerPandaMazePumpkinItem.h"

#include "src/boardgames/PandaMazeLayer.h"
#include "src/core/GameEffects.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

LayerPandaMazePumpkinItem* LayerPandaMazePumpkinItem::create()
{
    return eng::makeObject<LayerPandaMazePumpkinItem>();
}

int LayerPandaMazePumpkinItem::productCode(int stash)
{
    return stash >= 12 ? 121 : stash >= 6 ? 120 : 0;
}

// A stash of 8 gives "$4.99" and code 120, and 12 gives "$2.99" and code 121. At 5 the text is
// "$9.99" beside a disabled button, with code 0.
std::string LayerPandaMazePumpkinItem::priceText(int stash)
{
    return stash >= 12 ? "$2.99" : stash >= 6 ? "$4.99" : "$9.99";
}

bool LayerPandaMazePumpkinItem::init()
{
    if (!Node::init())
        return false;
    parts_ = openMazePopup(this, 2146, "twostoryOnto_pla_unknown", 20);
    parts_.root->setName(kRootName);
    eng::Node* panel = parts_.panel;
    setMazeTitle(panel, mazeText(40));
    LangText::setLangString(mazeChild<eng::ui::Text>(panel, 111), mazeText(20));
    bar_ = mazeChild<eng::ui::ProgressBar>(mazeChild<eng::Node>(panel, 2155), 56);
    eng::Node* offer = mazeChild<eng::Node>(panel, 314);
    eng::Skeleton* panda =
        eng::Skeleton::create("ear_rule/ear_entity/panda_maze.skel", "ear_rule/ear_entity/panda_maze.atlas", 0.8f);
    panda->setAnimation(0, "idle", true);
    mazeChild<eng::Node>(offer, 2158)->addChild(panda);
    badge_ = mazeChild<eng::Node>(offer, 2159);
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    close_ = mazeChild<eng::ui::Button>(panel, 50);
    wireMazeButton(close_, kTagClose, handler);
    UiTheme::updateButtonCloseTheme(close_);
    buy_ = mazeChild<eng::ui::Button>(offer, 72);
    wireMazeButton(buy_, kTagBuy, handler);
    UiTheme::updateButton69Theme(buy_);
    price_ = eng::ui::child<eng::ui::Text>(buy_, "Text");
    updateView();
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::callFunc([this] { parts_.timeline->play(20, 100, true); })));
    return true;
}

void LayerPandaMazePumpkinItem::updateView()
{
    const int stash = PandaMazeLayer::getPumpkinStash();
    // A stash of 12 fills the bar, so 9 gives 75 percent.
    bar_->setPercent(float(stash) / 12.0f * 100.0f);
    buy_->setEnabled(true);
    badge_->setVisible(true);
    if (stash <= 5)
    {
        badge_->setVisible(false);
        buy_->setEnabled(false);
    }
    price_->setText(priceText(stash));
}

void LayerPandaMazePumpkinItem::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event))
        return;
    if (sender->tag() == kTagBuy)
    {
        playSound("twostoryOnto_htt_zoo");
        // The stash is read at the tap, and a code of 0 sends nothing. The popup stays open after
        // a purchase request, so the new stash can be shown in it.
        if (const int code = productCode(PandaMazeLayer::getPumpkinStash()))
            sendJavaMessage(code);
        return;
    }
    if (!close_->isEnabled())
        return;
    // Once the button is disabled, a second tap during the closing third of a second ends at the
    // check above.
    close_->setEnabled(false);
    parts_.timeline->play(180, 200, false);
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
    playSound("twostoryOnto_thi_tall");
}
