/*
 * Runs a reward popup from its claim button to the end of the chest's flight. init() holds one
 * chest back from display and prepares landed_, the callback that shows it again. claim() works
 * once: it starts flyChest() and, when the build map is open, a separate wait that advances the
 * map. The flyer and the wait are children of the shell rather than of the popup, so they do not
 * depend on the popup staying open.
 */
#include "src/merge/LayerMergeAdReward.h"

#include "src/core/FlyingGrant.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/core/FarmPopup.h"
#include "src/merge/ItemMergeChest.h"
#include "src/merge/LayerMergeBuildV2.h"
#include "src/merge/MergeUi.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

using merge_ui::at;

LayerMergeAdReward* LayerMergeAdReward::create()
{
    return eng::makeObject<LayerMergeAdReward>();
}

bool LayerMergeAdReward::init()
{
    if (!Node::init())
        return false;
    // Held back before anything is shown; kind and count must match those in the landing callback,
    // or the chest display would not add up.
    ItemMergeChest::holdBack(kChestKind, 1);
    landed_ = FlyingGrant::attach(this, [] { ItemMergeChest::showLanded(kChestKind, 1); });
    const PopupParts parts = openPopupLayout(this, getTableString(6636), 0, 20, 170, "twostoryOnto_cra_equality");
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    merge_ui::setTitleText(panel, merge_ui::text(55));
    LangText::setLangString(at<eng::ui::Text>(panel, 152), merge_ui::text(68));
    chest_ = at<eng::Node>(panel, 6645);
    claim_ = at<eng::ui::Button>(panel, 136);
    farm_popup::wire(claim_, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    UiTheme::updateButton85Theme(claim_);
    if (claim_ != nullptr)
        LangText::setLangString(claim_->title(), merge_ui::text(67));
    return true;
}

void LayerMergeAdReward::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (popupButtonFeedback(widget, event) && widget->tag() == 0)
        claim();
}

void LayerMergeAdReward::claim()
{
    if (claimed_)
        return;
    // Set before any effect, so a second tap or a direct call cannot start another flight or
    // advance the map twice.
    claimed_ = true;
    if (claim_ != nullptr)
        claim_->setEnabled(false);
    flyChest();
    playSound("twostoryOnto_cra_equality");
    if (eng::Node* shell = parent(); LayerMergeBuildV2::findIn(shell) != nullptr)
    {
        // The map is looked up again when the wait ends: it may have closed meanwhile.
        eng::Node* waiter = eng::Node::create();
        // The wait takes 0.7 seconds, the same as the flight, so the map moves on as the chest
        // arrives.
        shell->addChild(waiter);
        eng::Ptr<eng::Node> keep(shell);
        waiter->runAction(eng::seq(eng::delay(0.7f),
                                   eng::callFunc(
                                       [keep]
                                       {
                                           if (LayerMergeBuildV2* map = LayerMergeBuildV2::findIn(keep.get()))
                                               map->advanceBuilding();
                                       }),
                                   eng::removeSelf()));
    }
}

void LayerMergeAdReward::flyChest()
{
    eng::Node* shell = parent();
    eng::Ptr<LayerMergeAdReward> self(this);
    // Queued before the shell is tested, so the landing and the popup's removal do not depend on
    // the flyer. The 1.0333 seconds cover the 0.7 second flight and leave a third of a second for
    // the timeline's last frames, 80 to 100.
    runAction(eng::seq(eng::delay(1.0333f), eng::callFunc([self] { self->landed_(); }), eng::removeSelf()));
    if (shell == nullptr)
        return;
    eng::ui::LayoutRoot* flyer = eng::ui::LayoutLoader::load(getTableString(6646));
    // Both ends are converted from world space to the shell's space, because the flyer is the
    // shell's child.
    const eng::Vec2 start = chest_ != nullptr ? shell->toNode(chest_->toWorld({})) : eng::Vec2{};
    const eng::Vec2 end = shell->toNode(NodeCoins::endPos + eng::Vec2{14.0f, 0.0f});
    flyer->setPosition(start);
    flyer->setScale(0.7f);
    shell->addChild(flyer, 10);
    const eng::Vec2 control = NodeCoins::getCurvePoint(start, end);
    flyer->runAction(eng::seq(eng::spawn(eng::curveTo(0.7f, control, control, end), eng::scaleTo(0.7f, 0.2f)),
                              eng::callFunc(
                                  [self]
                                  {
                                      if (self->timeline_)
                                          self->timeline_->play(80, 100, false);
                                  }),
                              eng::removeSelf()));
}
