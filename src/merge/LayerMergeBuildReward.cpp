/*
 * Counts a coin reward up on screen, then pays it when the claim button is pressed. init starts a
 * fixed number of ticks of countUp, and the last tick enables the button that leads to claim.
 * claim starts the closing animation, writes the payment and the progress at once, and branches by
 * season: the first mode turns its open layer to the next page, the second goes through
 * claimSecondMode. The static rewardCoins has to be set before create, since init copies it.
 */
#include "src/merge/LayerMergeBuildReward.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/core/FarmPopup.h"
#include "src/merge/ItemMergeBuildIcon.h"
#include "src/merge/ItemMergeChest.h"
#include "src/merge/LayerMergeAdReward.h"
#include "src/merge/LayerMergeBuild.h"
#include "src/merge/LayerMergeBuildV2.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/MergeUi.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

using merge_ui::at;

int LayerMergeBuildReward::rewardCoins = 0;
bool LayerMergeBuildReward::bShow = false;

LayerMergeBuildReward* LayerMergeBuildReward::create()
{
    return eng::makeObject<LayerMergeBuildReward>();
}

bool LayerMergeBuildReward::init()
{
    if (!Node::init())
        return false;
    // Copied so that a later change of the static can't alter what this popup shows and pays.
    reward_ = rewardCoins;
    const PopupParts parts = openPopupLayout(this, getTableString(MergeConfig::season() == 1 ? 6793 : 6792), 0, 55, 170,
                                             "twostoryOnto_sha_multiuser");
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    merge_ui::setTitle(panel, 434);
    LangText::setLangStringById(at<eng::ui::Text>(panel, 152), 435);
    LangText::setLangStringById(at<eng::ui::Text>(panel, 153), 436);
    coins_ = at<eng::ui::Text>(at<eng::Node>(panel, 6802), 6543);
    if (coins_ != nullptr)
    {
        coins_->setText("0");
        // The tag serves as the tick counter that countUp reads and raises.
        coins_->setTag(0);
    }
    claim_ = at<eng::ui::Button>(panel, 50);
    farm_popup::wire(claim_, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    UiTheme::updateButton85Theme(claim_);
    if (claim_ != nullptr)
    {
        // The button stays disabled and scaled to nothing until the last tick, so the claim can't
        // come in the middle of the count.
        claim_->setEnabled(false);
        claim_->setScale(0.0f);
        LangText::setLangStringById(claim_->title(), 437);
    }
    eng::Ptr<LayerMergeBuildReward> self(this);
    // 120 ticks of a sixtieth of a second make a count of about two seconds.
    runAction(
        eng::repeat(eng::seq(eng::delay(1.0f / 60.0f), eng::callFunc([self] { self->countUp(); })), kCountUpTicks));
    return true;
}

void LayerMergeBuildReward::countUp()
{
    if (coins_ == nullptr)
        return;
    const int k = coins_->tag() + 1;
    coins_->setTag(k);
    // The linear share of the reward after k ticks: for 12000 coins and k = 60 it is 6000.
    const int c = int(float(reward_) / float(kCountUpTicks) * float(k));
    if (k < kCountUpTicks)
    {
        // Keeps the thousands of the share and makes the lower digits roll with the tick: a share
        // of 6000 at k = 60 shows 6210, and 6100 at k = 61 shows 6321.
        coins_->setText(LangText::formatThousands(1000 * (c / 1000) + 111 * (k % 10) + 210));
        if (k == 60)
            addParticle(coins_, "unique/shor_thriller.plist", {0.5f, 0.5f}, {coins_->contentSize().width / 2, 38},
                        1.0f);
        return;
    }
    // The last tick writes the exact amount, as the rolling digits don't end on it.
    coins_->setText(LangText::formatThousands(reward_));
    if (reward_ >= 1000000)
        coins_->setScale(0.7f);
    else if (reward_ >= 100000)
        coins_->setScale(0.9f);
    if (claim_ != nullptr)
    {
        claim_->setEnabled(true);
        claim_->runAction(eng::scaleTo(0.3f, 1.0f));
    }
}

void LayerMergeBuildReward::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (popupButtonFeedback(widget, event) && widget->tag() == 0)
        claim();
}

void LayerMergeBuildReward::claim()
{
    // The popup stays on screen for a third of a second after the claim, so this flag keeps a
    // second press from paying again.
    if (claimed_)
        return;
    claimed_ = true;
    if (timeline_)
        timeline_->play(80, 100, false);
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
    playSound("twostoryOnto_thi_tall");
    if (claim_ != nullptr)
        claim_->setEnabled(false);

    eng::Node* shell = parent();
    if (MergeConfig::season() == 1)
    {
        claimSecondMode(shell);
        return;
    }
    // Read before the index is stepped, because the page shown below is worked out from the old
    // value.
    const int b = LayerMergeBuild::index();
    // The coins and the step to the next building (or the mark of the last one) in one write.
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    {
        eng::KeyValueStore::Batch batch(store);
        const eng::Vec2 from{float(UiTheme::layoutOffsetX()) + 640.0f, 360.0f};
        eng::Node* host = shell != nullptr ? shell : this;
        NodeCoins::showAddEffect(host, host->toNode(from), host->toNode(NodeCoins::endPos), reward_);
        // Indices 0 to 3 have a successor; index 4 is the last building and sets the completion
        // mark instead.
        if (b <= 3)
            store.setInt("merge_build_index", b + 1);
        else
            store.setInt("merge_build_all", 1);
        batch.commit();
    }
    if (b > 3)
        return;
    // The build layer may have been closed meanwhile; the payment is already stored, so just the
    // page turn is left out.
    if (shell != nullptr)
        if (auto* layer =
                dynamic_cast<LayerMergeBuild*>(shell->childByName(getTableString(LayerMergeBuild::kNameEntry))))
            layer->showPage(b + 1, true);
    eng::Notifications::instance().post(ItemMergeBuildIcon::kFinishNotification);
}

void LayerMergeBuildReward::claimSecondMode(eng::Node* shell)
{
    const int b = LayerMergeBuildV2::currentBuilding();
    const bool chest = b <= 1;
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    {
        eng::KeyValueStore::Batch batch(store);
        const eng::Vec2 from{float(UiTheme::layoutOffsetX()) + 640.0f, 360.0f};
        eng::Node* host = shell != nullptr ? shell : this;
        NodeCoins::showAddEffect(host, host->toNode(from), host->toNode(NodeCoins::endPos), reward_);
        // Holds the number of collected buildings, not an index: collecting building 2 stores 3.
        MergeConfig::set(EMergeConfig::BuildV2Collected, b + 1);
        if (chest)
            ItemMergeChest::addChests(1, 3);
        batch.commit();
    }
    // Everything stored is done by now; what follows is display and needs the parent.
    if (shell == nullptr)
        return;
    if (chest)
        farm_popup::addOnce(shell, LayerMergeAdReward::create(), 0, kChestRewardName);
    else if (LayerMergeBuildV2* map = LayerMergeBuildV2::findIn(shell))
        map->advanceBuilding();
}
