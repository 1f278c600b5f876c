/*
 * Offers the choice after the monkey's death and turns a payment into a fresh runner scene. init()
 * fills and binds the widgets, and onButtonTouch() then acts by the tag of the tapped button. A
 * paid revive takes the price from the balance, closes the popup, marks
 * LayerRunGame::reviviContent as active and replaces the scene. Giving up or being short of coins
 * opens another popup on the same parent, while this one stays open.
 */
#include "src/runner/LayerRunRevive.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/core/MiniGamePopup.h"
#include "src/runner/LayerMonkeyRunShop.h"
#include "src/runner/LayerRunGame.h"
#include "src/runner/LayerRunQuitLevel.h"
#include "src/runner/NodeBananaCounter.h"
#include "src/runner/RunNames.h"
#include "src/runner/SceneRunnerGame.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

namespace
{
// The order must match the Tag values, since init() uses the tag as the index both here and in
// buttons_.
constexpr const char* kButtonNames[] = {"Close", "GiveUp", "ReviveCoins", "ReviveBananas"};
} // namespace

LayerRunRevive* LayerRunRevive::create()
{
    return eng::makeObject<LayerRunRevive>();
}

bool LayerRunRevive::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, run_names::name(run_names::kReviveLayout), kRootName, 0, 60);
    timeline_ = parts.timeline;
    const float offset = float(UiTheme::layoutOffsetX());

    // The two counters slide down into place.
    eng::Node* bananaHolder = child<eng::Node>(parts.root, run_names::name(run_names::kBananaHolder));
    bananaHolder->setPosition(bananaHolder->positionX() - offset, 830);
    // The target x is read after the shift above, so the slide from 830 to 663 is purely vertical.
    // The coin holder and the give-up button work the same way.
    bananaHolder->runAction(eng::moveTo(0.33f, {bananaHolder->positionX(), 663}));
    NodeBananaCounter::create()->setNodes(bananaHolder, this);
    eng::Node* coinHolder = child<eng::Node>(parts.root, run_names::name(run_names::kCoinHolder));
    coinHolder->setPosition(coinHolder->positionX() - offset, 830);
    coinHolder->runAction(eng::moveTo(0.33f, {coinHolder->positionX(), 663}));
    if (NodeCoins* coins = NodeCoins::create())
        coins->setNodes(coinHolder, this, true);

    for (int tag = kTagClose; tag <= kTagBananas; ++tag)
    {
        eng::ui::Button* b = child<eng::ui::Button>(parts.root, kButtonNames[tag]);
        buttons_[size_t(tag)] = b;
        b->setTag(tag);
        b->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); });
    }
    UiTheme::updateButtonCloseTheme(buttons_[kTagClose]);
    eng::ui::Button* giveUp = buttons_[kTagGiveUp];
    LangText::setLangStringById(child<eng::ui::Text>(giveUp, "Text"), 365);
    giveUp->setPosition(giveUp->positionX() - offset, -100);
    giveUp->runAction(eng::moveTo(0.33f, {giveUp->positionX(), 89}));
    // Decided once on opening: 599 bananas leave the button disabled, 600 enable it.
    buttons_[kTagBananas]->setEnabled(NodeBananaCounter::count() >= kBananaPrice);
    LangText::setLangStringById(child<eng::ui::Text>(parts.root, "Message"), 364);
    return true;
}

void LayerRunRevive::onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    // close() disables the buttons, so this check drops taps that arrive during the closing frames
    // and keeps a second one from paying again.
    if (!popupButtonFeedback(sender, event) || !sender->isEnabled())
        return;
    switch (sender->tag())
    {
    case kTagClose:
        // The run stays stopped; the HUD's settings still lead out of the level.
        playSound("twostoryOnto_thi_tall");
        close();
        return;
    case kTagGiveUp:
        playSound("twostoryOnto_htt_zoo");
        // The name check keeps repeated taps from stacking quit popups.
        if (eng::Node* host = parent(); host && !host->childByName(LayerRunQuitLevel::kName))
            if (LayerRunQuitLevel* quit = LayerRunQuitLevel::create())
                host->addChild(quit, 0, LayerRunQuitLevel::kName);
        return;
    case kTagCoins:
        // Exactly 3000 coins are enough and leave 0. With fewer, the shop opens on the host unless
        // it is already there, and the offer remains so the player can tap again.
        if (NodeCoins::count() >= kCoinPrice)
        {
            NodeCoins::addCoins(-kCoinPrice);
            revive();
        }
        else if (eng::Node* host = parent(); host && !host->childByName(LayerMonkeyRunShop::kReviveName))
        {
            if (LayerMonkeyRunShop* shop = LayerMonkeyRunShop::create())
                host->addChild(shop, 0, LayerMonkeyRunShop::kReviveName);
        }
        return;
    case kTagBananas:
        // Checked again because the balance may have changed since init() set the button's state.
        if (NodeBananaCounter::count() >= kBananaPrice)
        {
            NodeBananaCounter::addBananas(-kBananaPrice);
            revive();
        }
        return;
    default:
        return;
    }
}

void LayerRunRevive::close()
{
    for (eng::ui::Button* b : buttons_)
        if (b)
            b->setEnabled(false);
    closePopupLayout(this, timeline_.get(), false);
}

void LayerRunRevive::revive()
{
    close();
    // Set before createScene(), so the flag is already up while the new scene is being built.
    LayerRunGame::reviviContent.active = true;
    if (SceneRunnerGame* scene = SceneRunnerGame::createScene())
        eng::Stage::instance().replaceScene(scene, 0.6f);
}
