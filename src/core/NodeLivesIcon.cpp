/*
 * Draws the lives, the countdown and the perk badge by asking the stores once a second, and picks
 * the popup for a tap. setNodes must run first: it finds the labels, draws once and starts the
 * timer. A label or badge that was not found is skipped in each redraw.
 */
#include "src/core/NodeLivesIcon.h"

#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/HudButtonSupport.h"
#include "src/core/LayerLivesRefill.h"
#include "src/core/LivesManager.h"
#include "src/core/StringTable.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

NodeLivesIcon* NodeLivesIcon::create()
{
    return eng::makeObject<NodeLivesIcon>();
}

// With either node null nothing is bound and no timer starts.
void NodeLivesIcon::setNodes(eng::Node* parent, eng::Node* hud)
{
    if (!parent || !hud)
        return;
    parent->addChild(this);
    button_ = hud::bindButton(hud, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
    count_ = button_ ? eng::ui::child<eng::ui::Text>(button_, "Text") : nullptr;
    time_ = eng::ui::child<eng::ui::Text>(hud, getTableString(hud::kTimeEntry));
    badge_ = eng::ui::child<eng::Node>(hud, getTableString(hud::kBadgeEntry));
    refresh();
    schedule([this](float) { refresh(); }, 1.0f, "lives_icon_refresh");
}

void NodeLivesIcon::refresh()
{
    // Set before the unlimited branch returns, so the badge is right in both modes.
    if (badge_)
        badge_->setVisible(GameItemStore::getCount(GameItem::BonusLivesRefillPercent) > 0);
    if (LivesManager::hasUnlimitedLives())
    {
        if (count_)
            count_->setText(kUnlimitedText);
        if (time_)
            time_->setText(formatTimeShort(LivesManager::getUnlimitedSecondsLeft()));
        return;
    }
    // The refill is updated before the lives are read, so the number drawn is the one after the
    // update. A negative result means no countdown: it blanks the time label, while 0 still prints
    // a time.
    const int next = LivesManager::updateRefill();
    const int lives = LivesManager::getLives();
    if (count_)
        count_->setText(std::to_string(lives));
    if (lives >= LivesManager::kMaxLives && next < 0)
    {
        // Full: the refill clock starts afresh from now, so a later loss counts from then.
        eng::KeyValueStore::shared().setInt("lose_lives_time", getGameTime());
    }
    if (time_)
        time_->setText(next >= 0 ? formatTimeShort(next) : std::string());
}

// Unlimited lives are tested first, so a stored count of 0 still opens the lives popup while they
// last. Each popup is looked up by name on the running scene, so a repeated tap does not stack a
// second one.
void NodeLivesIcon::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!hud::hudPress(widget, event, true))
        return;
    eng::Node* host = eng::Stage::instance().runningScene();
    if (!host)
        return;
    if (LivesManager::hasUnlimitedLives() || LivesManager::getLives() >= 1)
    {
        if (!host->childByName(kLivesPopupName))
            if (LivesManager* popup = LivesManager::create())
                host->addChild(popup, 0, kLivesPopupName);
        return;
    }
    if (!host->childByName(LayerLivesRefill::kNodeName))
        if (LayerLivesRefill* popup = LayerLivesRefill::create())
            host->addChild(popup, 0, LayerLivesRefill::kNodeName);
}
