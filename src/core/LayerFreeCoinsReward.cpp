/*
 * Pays the three cards of a watched video and shows them on their way to the coin counter. Setup
 * copies the rewards from LayerFreeCoins, builds the cells, starts the timed sequence, and then
 * spends the watch and grants the items in one store batch. The later flight only animates what
 * was granted, and the node removes itself when the sequence ends.
 */
#include "src/core/UiTheme.h"
#include "src/core/LayerFreeCoinsReward.h"

#include "src/core/FreeCoinsWatches.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LayerFreeCoins.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{

constexpr UiTheme::ByTheme kLayouts = {
    "twostoryOnto_comp_playground.csb", "macro/plus_open.csb",   "festival/moth_cheer.csb",
    "spirit/moth_built_in.csb",         "break/spli_client.csb", "rough/spli_subroutine.csb",
    "careless/each_parser.csb",
};

constexpr int kBoardText = 171;
constexpr int kTitleHolder = 90;
constexpr int kCellPrefix = 382;

} // namespace

LayerFreeCoinsReward* LayerFreeCoinsReward::create()
{
    return eng::makeObject<LayerFreeCoinsReward>();
}

const char* LayerFreeCoinsReward::layoutForTheme(int theme)
{
    return UiTheme::layoutForTheme(kLayouts, theme);
}

bool LayerFreeCoinsReward::init()
{
    if (!Node::init())
        return false;
    playSound("twostoryOnto_cra_equality");
    root_ = openCentredLayout(this, layoutForTheme(GameConfig::ui_theme), timeline_, 0, 20);

    using eng::ui::child;
    panel_ = popupPanel(root_);
    LangText::setLangStringById(child<eng::ui::Text>(panel_, getTableString(kBoardText)), 27);
    LangText::setLangStringById(child<eng::ui::Text>(child<eng::Node>(panel_, getTableString(kTitleHolder)), "Text"),
                                26);

    // Copied because the free-coins popup redraws the static arrays right after this popup is
    // made, while fly() still needs the granted values 1.5 seconds later.
    items_ = LayerFreeCoins::items;
    counts_ = LayerFreeCoins::counts;
    for (int k = 1; k <= 3; ++k)
    {
        // The holders are numbered 1 to 3 in the layout, the arrays 0 to 2.
        eng::Node* holder = child<eng::Node>(panel_, getTableString(kCellPrefix) + std::to_string(k));
        eng::Node* cell =
            GameItemStore::createRewardCell(items_[size_t(k - 1)], counts_[size_t(k - 1)], 8, true, false, 1.0f);
        if (holder && cell)
        {
            cell->setScale(0.8f);
            holder->addChild(cell);
        }
        // fly() starts from this node: the cell if there is one, else the empty holder, and with
        // neither the fixed point 640, 360.
        cells_[size_t(k - 1)] = cell ? cell : holder;
    }
    // The cards rest for 1.5 seconds, fly, and the popup goes a third of a second later, about
    // 1.83 seconds in all.
    runAction(eng::seq(eng::delay(1.5f), eng::callFunc([this] { fly(); }), eng::delay(1.0f / 3.0f), eng::removeSelf()));

    // The watch and the cards it pays go to the store together; the flight only shows them, and
    // the coin counters count the coins in as they land.
    eng::KeyValueStore::Batch batch;
    FreeCoinsWatches::spend(getGameTime());
    for (size_t k = 0; k < items_.size(); ++k)
    {
        // Coins are held before they are granted, so the counters do not run ahead of the flight.
        if (items_[k] == GameItem::Coins)
            heldCoins_.add(counts_[k]);
        GameItemStore::addCount(items_[k], counts_[k]);
    }
    if (!batch.commit())
        ENG_LOGE("free coins: the watch and its cards could not be written");
    return true;
}

void LayerFreeCoinsReward::fly()
{
    if (paid_)
        return;
    // Set before the loop, so a second call starts no second flight.
    paid_ = true;
    eng::Node* target = parent();
    const eng::Vec2 to = coinCounterTarget();
    for (size_t k = 0; k < items_.size(); ++k)
    {
        const eng::Vec2 from = cells_[k] ? cells_[k]->toWorld({0, 0}) : eng::Vec2{640, 360};
        GameItemStore::flyPaidItemEffect(items_[k], target, from, to, counts_[k], 0.6f, false, &heldCoins_);
        playSound("twostoryOnto_com_persistence");
        timeline_->play(80, 100, false);
    }
}

void LayerFreeCoinsReward::onExit()
{
    // Left before its flight: the cards were paid at init; the counters show them now.
    heldCoins_.release();
    Node::onExit();
}
