/*
 * Keeps the merge mode's time window and builds its main screen. getSecondsLeft is the clock: it
 * reads the stored end and, when no run is active or resting, starts a new one and resets the
 * merge stores, so even asking for the time can write. init creates the board and then the
 * buttons, counters and bars that are handed the board or this layer, choosing the order and ruby
 * widgets by season. The buttons bound in init come through onButton by tag, and close plays the
 * exit, removes the layer and notifies the map.
 */
#include "src/merge/LayerMergeEntry.h"

#include "src/cardgame/LevelData.h"
#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/VisibleRect.h"
#include "src/core/FarmPopup.h"
#include "src/merge/ItemMergeAddItemButton.h"
#include "src/merge/ItemMergeBuildIcon.h"
#include "src/merge/ItemMergeChest.h"
#include "src/merge/ItemMergeCollectionIcon.h"
#include "src/merge/ItemMergeDailyReward.h"
#include "src/merge/ItemMergeOrderIcon.h"
#include "src/merge/ItemMergeOrderPopIcon.h"
#include "src/merge/ItemMergeRubyCount.h"
#include "src/merge/ItemMergeRubyMarketButton.h"
#include "src/merge/ItemMergeStorageButton.h"
#include "src/core/ItemMergeTips.h"
#include "src/merge/LayerMergeHelp.h"
#include "src/merge/LayerMergeStore.h"
#include "src/merge/LayerMergeStoreSeaside.h"
#include "src/merge/NodeMergeItemInfoBar.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeBuild.h"
#include "src/merge/LayerMergeBuildV2.h"
#include "src/merge/LayerMergeCollection.h"
#include "src/merge/LayerMergeOrderPop.h"
#include "src/merge/LayerMergeOrders.h"
#include "src/merge/LayerMergeStorage.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/MergeUi.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatch.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <cmath>

namespace
{
constexpr int kShowAgainSeconds = 541;
constexpr int kChestsToShow = 5;

using merge_ui::at;

/// The stored end as whole game seconds; 0 for none or a value no run could have written.
int storedEnd()
{
    const double stored = eng::KeyValueStore::shared().getDouble(LayerMergeEntry::kEndKey, 0.0);
    // Converting a double outside int's range is undefined, so the test comes before the cast. The
    // upper limit is the largest 32-bit int, and isfinite catches NaN and infinity.
    if (!std::isfinite(stored) || stored <= 0.0 || stored > 2147483647.0)
    {
        if (stored != 0.0)
            ENG_LOGW("\"%s\" holds %f, read as no run", LayerMergeEntry::kEndKey, stored);
        return 0;
    }
    return static_cast<int>(stored);
}
} // namespace

int LayerMergeEntry::getSecondsLeft()
{
    if (LevelData::level() < kFirstLevel)
        return -1;
    const int end = storedEnd();
    const int now = getGameTime();
    // An end 100 seconds ahead gives 100, if a run lasts at least that long; an end passed less
    // than kRestWindow seconds ago gives -1, and the mode rests. An end further ahead than a whole
    // run, as after the clock was set back, is not believed and leads to a new run. The first
    // difference is taken as long long so that it cannot overflow.
    if (end != 0 && static_cast<long long>(now) - end <= kRestWindow - 1)
    {
        if (now >= end)
            return -1;
        if (end - now <= kRunSeconds)
            return end - now;
    }
    // A new run: its end and every store's reset reach the store together.
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    eng::KeyValueStore::Batch batch(store);
    store.setDouble(kEndKey, double(now) + kRunSeconds);
    reset();
    batch.commit();
    return kRunSeconds;
}

bool LayerMergeEntry::shouldShowEntry()
{
    // This call may itself start a new run and reset the stores, so it goes first: the chest and
    // ticket counts below then belong to the current run.
    if (getSecondsLeft() < 1)
        return false;
    // Tickets count by whole chests: 3 chests and tickets enough for 2 more reach the 5 needed,
    // while leftover tickets add nothing.
    if (ItemMergeChest::count(0) + ItemMergeChest::getTickets() / ItemMergeChest::kTicketsPerChest < kChestsToShow)
        return false;
    const int shown = getUserInt("merge_showtime", 0);
    // A stored 0 counts as never shown. With a showing at second 1000, the entry may come back
    // from second 1541 on.
    return shown == 0 || getGameTime() - shown >= kShowAgainSeconds;
}

// Clears the merge stores in turn but opens no batch and sets no new end time itself.
// getSecondsLeft wraps the call in a batch; another caller that needs all the resets written
// together has to do the same.
void LayerMergeEntry::reset()
{
    LayerMergeBoard::reset();
    LayerMergeBuild::reset();
    LayerMergeOrders::reset();
    LayerMergeCollection::reset();
    LayerMergeStorage::reset();
    ItemMergeChest::reset();
    LayerMergeBuildV2::reset();
    MergeConfig::reset();
}

LayerMergeEntry* LayerMergeEntry::create()
{
    return eng::makeObject<LayerMergeEntry>();
}

LayerMergeEntry::~LayerMergeEntry()
{
    // init can fail before the blocker exists, hence the test. The listener is taken out before
    // blocker_ lets go of it, so the dispatcher keeps nothing tied to a destroyed layer.
    if (blocker_)
        eng::Stage::instance().touches().remove(blocker_.get());
}

bool LayerMergeEntry::init()
{
    if (!Node::init())
        return false;
    playSound("twostoryOnto_cra_equality");
    setIntDefault("merge_showtime", getGameTime());
    registerBuildGuideTap();
    blocker_ = eng::TouchListener::create();
    blocker_->swallows = true;
    // Accepting every touch, with swallows set, stops taps from reaching whatever lies under this
    // screen.
    blocker_->onBegan = [](const eng::Touch&) { return true; };
    blocker_->anywhere = true;
    eng::Stage::instance().touches().add(blocker_.get(), this);

    root_ = eng::ui::LayoutLoader::load(getTableString(6807));
    root_->setName(kRootName); // so that host scripts and tests reach the buttons by path
    addChild(root_);
    if (eng::Node* background = at<eng::Node>(root_, 6))
    {
        const eng::Size size = background->contentSize();
        eng::ColorLayer* dim = eng::ColorLayer::create({0, 0, 0, 170}, size.width, size.height);
        dim->setScale(1.2f);
        background->addChild(dim, -1);
    }
    timeline_ = root_->runTimeline();
    if (timeline_)
        timeline_->play(0, 60, false);

    panel_ = at<eng::Node>(root_, 41);
    holder_ = at<eng::Node>(panel_, 6813);
    eng::Node* topBar = at<eng::Node>(panel_, 47);
    eng::Node* rightColumn = at<eng::Node>(panel_, 6816);
    eng::Node* sidePanel = at<eng::Node>(panel_, 44);
    const int width = UiTheme::screenSize;
    const float shift = float(UiTheme::layoutOffsetX());
    // On a screen narrower than the layout the board holder shrinks to 0.8; close tests the same
    // condition and shrinks it on to 0.
    if (width < UiTheme::kLayoutWidth && holder_ != nullptr)
        holder_->runAction(eng::ease(eng::scaleTo(0.6f, 0.8f), eng::Easing::BackOut));
    // The shifts add up because these nodes lie inside the root. With an offset of 20 and no
    // scaling, the top bar and the right column end 40 to the right, while the side panel, moved
    // back by 20, stays at its layout place.
    root_->setPositionX(root_->positionX() + shift);
    for (eng::Node* node : {topBar, rightColumn})
        if (node != nullptr)
            node->setPositionX(node->positionX() + shift);
    if (sidePanel != nullptr)
        sidePanel->setPositionX(sidePanel->positionX() - shift);

    eng::Node* buildColumn = at<eng::Node>(sidePanel, 1569);
    eng::Node* buildIconNode = at<eng::Node>(buildColumn, 6819);
    buildIcon_ = ItemMergeBuildIcon::create();
    buildIcon_->setNodes(buildIconNode, this);

    board_ = LayerMergeBoard::create();
    if (board_ != nullptr && holder_ != nullptr)
    {
        board_->setPosition(0, 0);
        holder_->addChild(board_);
    }
    if (board_ != nullptr)
    {
        if (!board_->checkShowWelcomeBack())
            board_->showAddItems();
    }

    addItems_ = ItemMergeAddItemButton::create();
    addItems_->setNodes(at<eng::Node>(buildColumn, 6821), this, buildIconNode);

    // The storage button has to exist before the chest loop below, since each chest is given its
    // root along with the board.
    storage_ = ItemMergeStorageButton::create();
    storage_->setNodes(at<eng::Node>(at<eng::Node>(rightColumn, 6828), 6830), this);
    if (board_ != nullptr)
        board_->setStorageButton(storage_);

    constexpr int kChestNodes[] = {6822, 6305, 6306, 6645};
    for (int kind = 0; kind < ItemMergeChest::kKinds; ++kind)
    {
        eng::Node* node = at<eng::Node>(holder_, kChestNodes[kind]);
        if (node != nullptr)
            node->setLocalZ(2);
        ItemMergeChest* chest = ItemMergeChest::create();
        chest->setBoard(board_, storage_->root());
        chest->setNodes(node, this, kind);
        chests_[size_t(kind)] = chest;
    }
    eng::Node* dailyNode = at<eng::Node>(holder_, 6826);
    if (dailyNode != nullptr)
        dailyNode->setLocalZ(2);
    daily_ = ItemMergeDailyReward::create();
    daily_->setNodes(dailyNode, this);

    infoBar_ = NodeMergeItemInfoBar::create();
    infoBar_->setNodes(at<eng::Node>(sidePanel, 6827), this);
    if (board_ != nullptr)
    {
        // The callback owns a reference to the bar, so the board can still report a selection
        // after this layer has let go of it.
        eng::Ptr<NodeMergeItemInfoBar> bar(infoBar_);
        board_->setSelectionCallback([bar](NodeMergeItem* item, int col, int row) { bar->selectItem(item, col, row); });
    }

    eng::ui::LayoutRoot* tipsNode = eng::ui::LayoutLoader::load(getTableString(ItemMergeTips::kLayoutEntry));
    tipsNode->setPosition(VisibleRect::center());
    addChild(tipsNode, 100);
    tips_ = ItemMergeTips::create();
    tips_->setNodes(tipsNode, this);
    tipsNode->setLocalZ(100);

    collection_ = ItemMergeCollectionIcon::create();
    collection_->setNodes(at<eng::Node>(panel_, 6833), this);

    eng::Node* rubyCountNode = at<eng::Node>(topBar, ItemMergeRubyCount::kHolderEntry);
    eng::Node* rubyMarketNode = at<eng::Node>(buildColumn, ItemMergeRubyMarketButton::kHolderEntry);
    if (MergeConfig::season() == 1)
    {
        // Season 1 creates the order popup icon and the two ruby widgets, any other season only
        // orders_. Code that uses one of these members has to allow for the season in which it was
        // not created.
        orderPop_ = ItemMergeOrderPopIcon::create();
        orderPop_->setNodes(at<eng::Node>(panel_, 6834), this);
        rubyCount_ = ItemMergeRubyCount::create();
        rubyCount_->setNodes(rubyCountNode, this);
        rubyMarket_ = ItemMergeRubyMarketButton::create();
        rubyMarket_->setNodes(rubyMarketNode, this);
    }
    else
    {
        orders_ = ItemMergeOrderIcon::create();
        orders_->setNodes(at<eng::Node>(panel_, 6834), this);
        // The first season's screen has no rubies: their places in the layout stay empty.
        merge_ui::setShown(rubyCountNode, false);
        merge_ui::setShown(rubyMarketNode, false);
    }

    coinImage_ = at<eng::Node>(topBar, 317);
    coins_ = NodeCoins::create();
    if (coins_ != nullptr && coinImage_ != nullptr)
        coins_->setNodes(coinImage_, topBar, true);
    // The target is worked out at each call, so it follows the coin image when that moves. The
    // callback keeps the image alive and does not capture this layer.
    if (board_ != nullptr)
        board_->setCoinTarget(
            [keep = eng::Ptr<eng::Node>(coinImage_)]
            {
                const eng::Vec2 p = keep && keep->parent() ? keep->parent()->toWorld(keep->position()) : eng::Vec2{};
                return eng::Vec2{p.x - 84.0f, p.y};
            });

    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    // The tags are what onButton switches on: 0 closes, 1 opens the help, 2 the store. A button
    // missing from the layout is skipped.
    const auto bind = [&](eng::ui::Button* button, int tag)
    {
        if (button == nullptr)
            return;
        button->setTag(tag);
        button->setTouchCallback(handler);
    };
    eng::ui::Button* closeButton = at<eng::ui::Button>(topBar, 50);
    bind(closeButton, 0);
    UiTheme::updateButtonCloseTheme(closeButton);
    eng::ui::Button* store = at<eng::ui::Button>(topBar, 327);
    bind(store, 2);
    // Language index 0 shows the picture on the store button and every other index the translated
    // text, never both.
    const bool english = LangText::getLanguageIndex() == 0;
    if (eng::ui::Text* label = at<eng::ui::Text>(store, 329))
    {
        label->setVisible(!english);
        if (!english)
            LangText::setLangString(label, LangText::getString("hit_merge.csv", 96));
    }
    if (eng::Node* picture = at<eng::Node>(store, 6280))
        picture->setVisible(english);
    bind(at<eng::ui::Button>(topBar, 51), 1);

    // The help opens unasked only while merge_guide is 1; with no stored value, the 0 read here
    // leaves it closed.
    if (getUserInt("merge_guide", 0) == 1)
    {
        farm_popup::addOnce(this, LayerMergeHelp::create(), 0, LayerMergeHelp::kNodeName);
        setIntDefault("merge_guide", 2);
    }
    return true;
}

// The action captures nothing and looks for the entry at each tap, so it holds no pointer to a
// screen that has been closed. The search goes from the given layer itself to that layer's child
// and then to the map scene's child; with none found the tap does nothing.
void LayerMergeEntry::registerBuildGuideTap()
{
    // The build guide's tap on the build icon opens the build page.
    TutorialGuideLayer::setTagAction(7,
                                     [](eng::Node* layer)
                                     {
                                         auto* entry = dynamic_cast<LayerMergeEntry*>(layer);
                                         if (entry == nullptr && layer != nullptr)
                                             entry = layer->childAs<LayerMergeEntry>(kName);
                                         if (entry == nullptr && MapScene::instance != nullptr)
                                             entry = MapScene::instance->childAs<LayerMergeEntry>(kName);
                                         if (entry == nullptr)
                                             return;
                                         if (MergeConfig::season() == 1)
                                         {
                                             LayerMergeBuildV2::openOn(entry);
                                             return;
                                         }
                                         LayerMergeBuild::setSelectIndex(LayerMergeBuild::index());
                                         farm_popup::addOnce(entry, LayerMergeBuild::create(), 0,
                                                             getTableString(LayerMergeBuild::kNameEntry));
                                     });
}

void LayerMergeEntry::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (widget == nullptr || !popupButtonFeedback(widget, event))
        return;
    playSound("twostoryOnto_htt_zoo");
    switch (widget->tag())
    {
    case 0:
        // The order popup is a child of this layer and may not be there: a missing child makes the
        // cast give null, and only the screen closes.
        if (auto* pop = dynamic_cast<LayerMergeOrderPop*>(childByName(getTableString(LayerMergeOrderPop::kNameEntry))))
            pop->closeIfOpen();
        close();
        return;
    case 1:
        farm_popup::addOnce(this, LayerMergeHelp::create(), 0, LayerMergeHelp::kNodeName);
        return;
    case 2:
        if (MergeConfig::season() == 1)
            farm_popup::addOnce(this, LayerMergeStore::create(), 0, LayerMergeStore::kNodeName);
        else
            farm_popup::addOnce(this, LayerMergeStoreSeaside::create(), 0, LayerMergeStore::kNodeName);
        return;
    default:
        return;
    }
}

void LayerMergeEntry::close()
{
    // A second tap during the exit stops here; otherwise the removal and the map notification
    // would be scheduled twice.
    if (closing_)
        return;
    closing_ = true;
    if (timeline_)
        timeline_->play(100, 140, false);
    playSound("twostoryOnto_cra_equality");
    if (UiTheme::screenSize < UiTheme::kLayoutWidth && holder_ != nullptr)
        holder_->runAction(eng::ease(eng::scaleTo(0.7f, 0.0f), eng::Easing::BackIn));
    // The layer is removed inside its own callback. The captured reference keeps it alive through
    // that, and the notification goes out last, when the layer has already left its parent.
    eng::Ptr<LayerMergeEntry> self(this);
    runAction(eng::seq(eng::delay(0.6667f), eng::callFunc(
                                                [self]
                                                {
                                                    self->removeFromParent();
                                                    eng::Notifications::instance().post(
                                                        MapScene::kCheckShowLayerNotification);
                                                })));
}
