/*
 * Lists the factories and refreshes them once a second through updateView(), which draws each cell
 * from FarmData and then calls checkPlus(). checkPlus() moves finished products from the queues
 * into the trays and leaves the tray counts in the static m_factoryTopCount. collectAll() reads
 * those counts to send each product to the barn, so they must be fresh when it runs. onButton()
 * routes taps by tag: 0 closes, 1 and up are the factories, and 10, 11 and 12 are collect, barn
 * and orders.
 */
#include "src/farm/FarmLayerFactories.h"

#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/farm/FarmLayerBarn.h"
#include "src/farm/FarmLayerFactory.h"
#include "src/farm/FarmLayerOrders.h"
#include "src/core/FarmPopup.h"
#include "src/farm/NodeFarmCash.h"
#include "src/farm/NodeFarmExp.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
constexpr const char* kTextFile = "hit_farm.csv";
constexpr int kLayout = 4200;
constexpr const char* kTick = "factories_tick";
} // namespace

bool FarmLayerFactories::checkPlus()
{
    bool any = false;
    for (int i = 0; i < FarmData::kFactoryCount; ++i)
    {
        const FarmFactoryType f = FarmFactoryType(i);
        const FarmProductType head = FarmData::queueProduct(f, 0);
        const int free = FarmData::firstFreeOutputSlot(f);
        const int start = FarmData::productionStartTime(f);
        // A product moves when it has run its full time and the tray has a free slot: started at
        // 1000 with a time of 60, it is due from 1060 on. With a full tray it stays at the head of
        // the queue and holds up the products behind it. Widening to 64 bits keeps the subtraction
        // from overflowing.
        if (FarmLayerFactory::isShow == 0 && head != FarmProductType::None && free >= 0 &&
            int64_t(getGameTime()) - start >= FarmData::productTime(head))
        {
            // The move, the compaction and the next start land together.
            eng::KeyValueStore::Batch batch;
            FarmData::setOutputProduct(f, free, head);
            // The head must be emptied before the queue is compacted, and compacted before
            // canProduce() is asked, so that the answer concerns the next product.
            FarmData::setQueueProduct(f, 0, FarmProductType::None);
            FarmData::compactQueue(f);
            // The next product starts at the present time, not at the moment the last one was due,
            // so a late check gives it no head start. An idle factory stores 0.
            FarmData::setProductionStartTime(f, FarmData::canProduce(f) ? getGameTime() : 0);
            if (!batch.commit())
                ENG_LOGE("FarmLayerFactories: a finished product of factory %d could not be written", i);
        }
        // Counted on each call, even when nothing moved, because collectAll() takes the number of
        // slots to visit from here.
        m_factoryTopCount[size_t(i)] = FarmData::outputCount(f);
        any = any || m_factoryTopCount[size_t(i)] > 0;
    }
    return any;
}

FarmLayerFactories* FarmLayerFactories::create()
{
    return eng::makeObject<FarmLayerFactories>();
}

bool FarmLayerFactories::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    // Runs before the first updateView(), which reads the queues and start times.
    FarmData::updateProduction();
    PopupParts parts = openPopupLayout(this, getTableString(kLayout), 0, 20);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    LangText::setLangString(child<eng::ui::Text>(child<eng::Node>(panel, "Title"), "Text"),
                            LangText::getString(kTextFile, 3));
    LangText::setLangString(child<eng::ui::Text>(panel, "BarnLabel"), LangText::getString(kTextFile, 5));
    LangText::setLangString(child<eng::ui::Text>(panel, "OrdersLabel"), LangText::getString(kTextFile, 7));
    const farm_popup::Handler handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    for (int f = 0; f < FarmData::kFactoryCount; ++f)
    {
        Cell& c = cells_[size_t(f)];
        c.button = child<eng::ui::Button>(panel, "factory_" + std::to_string(f));
        // Factory f gets tag f + 1, as 0 belongs to the close button; onButton() subtracts the 1
        // again.
        farm_popup::wire(c.button, 1 + f, handler);
        c.icon = child<eng::ui::Image>(c.button, "Icon");
        c.locked = child<eng::Node>(c.button, "Locked");
        c.countdown = child<eng::Node>(c.button, "Countdown");
        c.countdownText = child<eng::ui::Text>(c.countdown, "Text");
        c.ready = child<eng::Node>(c.button, "Ready");
        c.idle = child<eng::Node>(c.button, "Idle");
    }
    eng::ui::Button* close = child<eng::ui::Button>(panel, "CloseButton");
    farm_popup::wire(close, 0, handler);
    UiTheme::updateButtonCloseTheme(close);
    collect_ = child<eng::ui::Button>(panel, "CollectButton");
    farm_popup::wire(collect_, 10, handler);
    // Gets no handler: it is the inactive look that updateView() shows in place of collect_ while
    // all trays are empty.
    collectOff_ = child<eng::ui::Button>(panel, "CollectDisabled");
    for (eng::ui::Button* b : {collect_, collectOff_})
        LangText::setLangString(child<eng::ui::Text>(b, "Text"), LangText::getString(kTextFile, 4));
    barn_ = child<eng::ui::Button>(panel, "BarnButton");
    farm_popup::wire(barn_, 11, handler);
    eng::ui::Button* orders = child<eng::ui::Button>(panel, "OrdersButton");
    farm_popup::wire(orders, 12, handler);
    ordersMark_ = child<eng::Node>(orders, "Mark");
    bubble_ = child<eng::Node>(panel, "Bubble");
    bubbleText_ = child<eng::ui::Text>(bubble_, "Text");
    if (bubble_ != nullptr)
    {
        bubble_->setVisible(false);
        bubbleTimeline_ = eng::ui::Timeline::create();
        bubble_->runAction(bubbleTimeline_.get());
        bubbleTimeline_->gotoFrameAndPause(0);
    }
    if (NodeFarmCash* cash = NodeFarmCash::create())
        cash->setNodes(child<eng::Node>(panel, "FarmCash"), panel);
    if (NodeFarmExp* exp = NodeFarmExp::create())
        exp->setNodes(child<eng::Node>(panel, "FarmExp"), panel);
    // Fills the cells at once, so the list does not wait for the first tick to show its state.
    updateView();
    schedule([this](float) { updateView(); }, 1.0f, kTick);
    return true;
}

FarmLayerFactories::~FarmLayerFactories()
{
    unschedule(kTick);
}

// Exactly one of the four state nodes is shown for each factory. A running countdown comes before
// a filled tray, so ready appears when the head is finished, or when nothing is in production and
// the tray holds something.
void FarmLayerFactories::updateView()
{
    const int now = getGameTime();
    for (int i = 0; i < FarmData::kFactoryCount; ++i)
    {
        const FarmFactoryType f = FarmFactoryType(i);
        Cell& c = cells_[size_t(i)];
        const bool built = FarmData::isFactoryBuilt(f);
        if (c.icon != nullptr)
            c.icon->loadTexture(FarmData::factoryIcon(f, !built));
        bool locked = !built, counting = false, ready = false, idle = false;
        if (built && FarmData::canProduce(f))
        {
            // Seconds left: a time of 60 started at 1000 leaves 15 at 1045. Zero or less counts as
            // ready, which lasts while the product cannot move to the tray.
            const int left =
                FarmData::productTime(FarmData::queueProduct(f, 0)) + FarmData::productionStartTime(f) - now;
            counting = left > 0;
            ready = !counting;
            if (counting && c.countdownText != nullptr)
                c.countdownText->setText(formatTimeShort(left));
        }
        else if (built)
        {
            ready = !FarmData::isOutputEmpty(f);
            idle = !ready;
        }
        for (auto [node, shown] :
             {std::pair{c.locked, locked}, {c.countdown, counting}, {c.ready, ready}, {c.idle, idle}})
            if (node != nullptr)
                node->setVisible(shown);
    }
    if (ordersMark_ != nullptr)
        ordersMark_->setVisible(FarmLayerOrders::anyOrderReady());
    // Comes after the cells are drawn, so a product moved here changes its cell at the next
    // refresh, while the collect buttons below follow the new counts at once.
    const bool any = checkPlus();
    if (collect_ != nullptr)
        collect_->setVisible(any);
    if (collectOff_ != nullptr)
        collectOff_->setVisible(!any);
}

void FarmLayerFactories::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    playSound("twostoryOnto_htt_zoo");
    const int tag = widget->tag();
    if (tag == 0)
        close();
    else if (tag >= 1 && tag <= FarmData::kFactoryCount)
    {
        const FarmFactoryType f = FarmFactoryType(tag - 1);
        if (!FarmData::isFactoryBuilt(f))
        {
            // A factory not built yet opens no screen; the bubble moves to the tapped button and
            // names it.
            if (bubble_ != nullptr && widget->parent() != nullptr)
            {
                bubble_->setVisible(true);
                // The button and the bubble may have different parents, so the position goes
                // through world coordinates into the space of the bubble's parent.
                if (bubble_->parent() != nullptr)
                    bubble_->setPosition(bubble_->parent()->toNode(widget->toWorld({})));
                if (bubbleTimeline_)
                    bubbleTimeline_->play(0, 75, false);
            }
            // Entry 6 is followed by the factory's name, which starts at entry 9: factory 3 reads
            // entry 12.
            LangText::setLangString(bubbleText_, LangText::getString(kTextFile, 6) + " " +
                                                     LangText::getString(kTextFile, 9 + int(f)));
            return;
        }
        // create() takes no argument, so the chosen factory is passed through this static and has
        // to be set first.
        FarmLayerFactory::factoryType = f;
        if (FarmLayerFactory* screen = FarmLayerFactory::create())
            farm_popup::addOnce(parent(), screen, 0, FarmLayerFactory::nodeName());
    }
    else if (tag == 10)
        collectAll();
    else if (tag == 11)
        FarmLayerBarn::open(parent());
    else if (tag == 12)
        FarmLayerOrders::open(parent());
}

// closing_ makes a second call do nothing and also stops onButton() from acting on taps during the
// closing.
void FarmLayerFactories::close()
{
    if (closing_)
        return;
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
}

void FarmLayerFactories::collectAll()
{
    // The room is tested once: a barn one short of full still takes every tray.
    if (FarmData::barnTotalCount() >= FarmData::barnCapacity(FarmData::get(EFarmConfig::BarnLevel) + 1))
    {
        // A full barn collects nothing and is opened instead.
        FarmLayerBarn::open(parent());
        return;
    }
    // The flyers are children of this node, so the barn button's position is converted into its
    // space.
    const eng::Vec2 to = barn_ != nullptr ? toNode(barn_->toWorld({})) : eng::Vec2{};
    // Counts across all factories, so the products leave one after another and not one per factory
    // at the same time.
    int sent = 0;
    for (int i = 0; i < FarmData::kFactoryCount; ++i)
    {
        const FarmFactoryType f = FarmFactoryType(i);
        const int count = m_factoryTopCount[size_t(i)];
        for (int k = 0; k < count && k < FarmData::kOutputSize; ++k)
        {
            const FarmProductType p = FarmData::outputProduct(f, k);
            if (p == FarmProductType::None)
                continue;
            playSound("twostoryOnto_com_persistence");
            eng::Sprite* flyer = eng::Sprite::createWithFile(FarmData::productIcon(p));
            const Cell& c = cells_[size_t(i)];
            flyer->setPosition(c.button != nullptr ? toNode(c.button->toWorld({})) : eng::Vec2{});
            flyer->setVisible(false);
            addChild(flyer, 5);
            // Flyers start 0.1 s apart: the third one (sent = 2) waits 0.2 s. The product changes
            // hands when its flyer appears, not when it lands, so the flight that follows is mere
            // display.
            flyer->runAction(eng::seq(eng::delay(0.1f * float(sent)), eng::show(),
                                      eng::callFunc(
                                          [f, k, p]
                                          {
                                              // A second collect of the same tray before this one shows finds it empty
                                              // and moves nothing: a product reaches the barn once.
                                              if (FarmData::outputProduct(f, k) != p)
                                                  return;
                                              // Emptying the slot and raising the barn count form
                                              // one batch, since either one written alone would
                                              // lose the product or double it.
                                              eng::KeyValueStore::Batch batch;
                                              FarmData::setOutputProduct(f, k, FarmProductType::None);
                                              FarmData::changeBarnCount(p, 1);
                                              if (!batch.commit())
                                                  ENG_LOGE(
                                                      "FarmLayerFactories: a collected product could not be written");
                                          }),
                                      eng::scaleTo(0.2f, 0.47f), eng::jumpTo(0.8f, to, 300.0f, 1), eng::removeSelf()));
            ++sent;
        }
    }
    // Refreshes just after the last product has moved: with 5 sent, that one goes at 0.4 s and the
    // refresh comes at 0.55 s.
    runAfterDelay(
        this, [this] { updateView(); }, 0.1f * float(sent) + 0.05f);
}
