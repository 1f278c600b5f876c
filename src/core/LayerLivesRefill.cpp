/*
 * Sells a refill of the lives and settles its payment. init() builds the popup from the theme's
 * layout and has refresh() run at once and then every second, so lives, countdown and way of
 * paying follow the stores. Releases on both buttons reach onButton(), which tells them apart by
 * tag. A refill is checked for payment, written in one batch, and followed by close() and a
 * message box on the parent.
 */
#include "src/core/LayerLivesRefill.h"

#include "src/core/CoinBalance.h"
#include "src/core/GameConfig.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LayerMessageBox.h"
#include "src/core/LivesManager.h"
#include "src/core/PopupLayout.h"
#include "src/core/SceneBase.h"
#include "src/core/StringTable.h"

#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{

// Themes 1 to 6 have their own layout; any other value, 0 included, gets the default. doneLayout()
// branches on the same numbers, so a new theme needs a case in both.
const char* refillLayout(int theme)
{
    switch (theme)
    {
    case 1:
        return "macro/plus_freeze.csb";
    case 2:
        return "festival/moth_village.csb";
    case 3:
        return "spirit/moth_brace.csb";
    case 4:
        return "break/spli_unboxing.csb";
    case 5:
        return "rough/spli_develop.csb";
    case 6:
        return "careless/each_street.csb";
    default:
        return "twostoryOnto_comp_pumpkin.csb";
    }
}

const char* doneLayout(int theme)
{
    switch (theme)
    {
    case 1:
        return "macro/plus_creation.csb";
    case 2:
        return "festival/moth_instance.csb";
    case 3:
        return "spirit/moth_one_to_one.csb";
    case 4:
        return "break/spli_qualified.csb";
    case 5:
        return "rough/spli_instantiated.csb";
    case 6:
        return "careless/each_work.csb";
    default:
        return "twostoryOnto_comp_train.csb";
    }
}

constexpr int kTagClose = 0;
constexpr int kTagRefill = 1;

} // namespace

LayerLivesRefill* LayerLivesRefill::create()
{
    return eng::makeObject<LayerLivesRefill>();
}

bool LayerLivesRefill::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, refillLayout(GameConfig::ui_theme), 0, 20);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    pricePanel_ = child<eng::Node>(panel, getTableString(302));
    price_ = child<eng::ui::Text>(pricePanel_, getTableString(254));
    itemPanel_ = child<eng::Node>(panel, getTableString(3490));
    itemCount_ = child<eng::ui::Text>(itemPanel_, getTableString(687));
    countdown_ = child<eng::ui::Text>(panel, getTableString(679));
    refillLabel_ = child<eng::ui::Text>(panel, getTableString(3433));
    // Entry 254 also names price_, but that search starts at pricePanel_ and this one at the
    // panel, so the two lookups must keep their different starting nodes.
    lives_ = child<eng::ui::Text>(panel, getTableString(254));
    if (eng::ui::Button* titled = child<eng::ui::Button>(panel, getTableString(90)))
        setLangStringById(child<eng::ui::Text>(titled, "Text"), 5);
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    close_ = child<eng::ui::Button>(panel, getTableString(50));
    if (close_)
    {
        close_->setTag(kTagClose);
        close_->setTouchCallback(handler);
    }
    refill_ = child<eng::ui::Button>(panel, getTableString(3498));
    if (refill_)
    {
        refill_->setTag(kTagRefill);
        refill_->setTouchCallback(handler);
        setLangStringById(child<eng::ui::Text>(refill_, "Text"), 6);
    }
    refresh();
    // close() stops this timer by the same key, so the two strings must stay equal.
    schedule([this](float) { refresh(); }, 1.0f, "lives_refill_refresh");
    return true;
}

void LayerLivesRefill::refresh()
{
    setLangStringById(refillLabel_, 1);
    const int left = LivesManager::keepRefillRunning();
    // A negative result leaves the countdown showing its previous text.
    if (left >= 0 && countdown_)
        countdown_->setText(formatTimeShort(left));
    if (lives_)
    {
        lives_->setText(std::to_string(LivesManager::getLives()));
        lives_->setRotation(0);
    }
    const int refills = GameItemStore::getCount(GameItem::LivesRefill);
    if (itemCount_)
        itemCount_->setText(std::to_string(refills) + " " + LangText::getStringById(15));
    if (price_)
        price_->setText(std::to_string(kRefillPrice));
    // The two panels exclude each other: 0 refills show the price, 1 or more show the item count,
    // matching what onButton() will take.
    if (itemPanel_)
        itemPanel_->setVisible(refills > 0);
    if (pricePanel_)
        pricePanel_->setVisible(refills < 1);
}

void LayerLivesRefill::close(bool sound)
{
    // Set first, so that a release arriving while the popup closes is dropped in onButton().
    closing_ = true;
    unschedule("lives_refill_refresh");
    closePopupLayout(this, timeline_.get(), sound);
}

void LayerLivesRefill::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || closing_)
        return;
    if (sender->tag() == kTagClose)
    {
        close(true);
        return;
    }
    if (sender->tag() != kTagRefill)
        return;
    // A stored refill is used first, and coins matter only without one: with no refill, 4,999
    // coins stop here and 5,000 go on.
    if (GameItemStore::getCount(GameItem::LivesRefill) < 1)
    {
        if (CoinBalance::count() < kRefillPrice)
        {
            // Short of coins: the store opens, nothing is spent and the popup stays.
            eng::Notifications::instance().post(SceneBase::kShowCoinsStoreNotification);
            return;
        }
    }
    // A second release before the popup is gone must not pay again.
    if (refill_)
        refill_->setEnabled(false);
    {
        // The payment and the lives reach the store together.
        eng::KeyValueStore::Batch batch;
        // The count has not changed since the check above, so the same way of paying applies:
        // 7,200 coins without a refill become 2,200, while 2 refills become 1 and the coins stay.
        if (GameItemStore::getCount(GameItem::LivesRefill) < 1)
            CoinBalance::addCoins(-kRefillPrice);
        else
            GameItemStore::addCount(GameItem::LivesRefill, -1);
        // Sets the full count rather than adding to what is left, so the lives cannot pass the
        // maximum here.
        LivesManager::setLives(LivesManager::kMaxLives);
        batch.commit();
    }
    close(false);
    // The box goes on the parent because this popup is on its way out. Without a parent only the
    // message is skipped; the refill is already committed.
    if (eng::Node* host = parent())
        if (LayerMessageBox* box = LayerMessageBox::create(doneLayout(GameConfig::ui_theme), 8, 0, 3, 1, false))
            host->addChild(box, 20);
}
