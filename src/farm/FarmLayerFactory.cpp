/*
 * Runs the factory popup by redrawing it from FarmData, which holds the queue, the tray and the
 * head's start time; the screen keeps its widgets, the drag and the state of production. A
 * one-second tick calls updateProgress(), which starts the head, counts it down and passes it to
 * runFinish() when its time is up. That stops the tick and plays an animation whose callbacks,
 * finishMove() and then finishRestart(), change FarmData in this order and start the tick again.
 * Buttons arrive by tag in onButton(), drags through the touch listener and dropProduct(). While
 * finish_ is not None, no other path starts or times the head.
 */
#include "src/farm/FarmLayerFactory.h"

#include "src/core/MapScene.h"
#include "src/core/EffectGrey.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/farm/FarmLayerBarn.h"
#include "src/farm/FarmLayerNotEnoughCash.h"
#include "src/farm/FarmLayerOrders.h"
#include "src/farm/FarmMapLayer.h"
#include "src/core/FarmPopup.h"
#include "src/farm/NodeFarmCash.h"
#include "src/farm/NodeFarmExp.h"
#include "src/core/ItemMergeTips.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatch.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
constexpr const char* kTextFile = "hit_farm.csv";
constexpr int kNodeName = 36;
constexpr int kLayout = 4199;
constexpr const char* kTick = "factory_tick";
/// The overlay's catcher tag of farm guide step 6, which leads to step 7 here.
constexpr int kGuideTag = 27;
/// The side of the box around a product icon that a touch picks it in.
constexpr float kProductBox = 200.0f;

std::string named(const char* base, int k)
{
    return std::string(base) + std::to_string(k);
}

// A failed write is only logged. Callers get no result and carry on as if the values had been
// stored.
void commit(eng::KeyValueStore::Batch& batch, const char* what)
{
    if (!batch.commit())
        ENG_LOGE("FarmLayerFactory: %s could not be written", what);
}
} // namespace

std::string FarmLayerFactory::nodeName()
{
    return getTableString(kNodeName);
}

FarmLayerFactory* FarmLayerFactory::create()
{
    return eng::makeObject<FarmLayerFactory>();
}

bool FarmLayerFactory::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    // The screen keeps its own copy, since the static is overwritten for the next screen that
    // opens. f_ has to be set before updateProduction() and before the text ids below are worked
    // out from it.
    f_ = factoryType;
    isShow = 1;
    // Time spent away from this screen produced along the chain.
    FarmData::updateProduction(f_);

    PopupParts parts = openPopupLayout(this, getTableString(kLayout), 0, 20);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    const int f = int(f_);
    LangText::setLangString(child<eng::ui::Text>(child<eng::Node>(panel, "Title"), "Text"),
                            LangText::getString(kTextFile, 9 + f));
    const farm_popup::Handler handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    eng::ui::Button* close = child<eng::ui::Button>(panel, "CloseButton");
    farm_popup::wire(close, 0, handler);
    UiTheme::updateButtonCloseTheme(close);
    eng::ui::Button* finish = child<eng::ui::Button>(panel, "FinishButton");
    farm_popup::wire(finish, 3, handler);
    finishButton_ = finish;
    price_ = child<eng::ui::Text>(finish, "Text");
    eng::ui::Button* barn = child<eng::ui::Button>(panel, "BarnButton");
    farm_popup::wire(barn, 11, handler);
    barnButton_ = barn;
    eng::ui::Button* orders = child<eng::ui::Button>(panel, "OrdersButton");
    farm_popup::wire(orders, 12, handler);
    ordersButton_ = orders;
    ordersMark_ = child<eng::Node>(orders, "Mark");

    for (int j = 0; j < FarmData::kProductsPerFactory; ++j)
    {
        products_[size_t(j)] = child<eng::ui::Image>(panel, named("product_", j));
        // Product names lie in rows of three per factory from text 32 on: factory 2, product 1
        // reads 32 + 6 + 1 = 39. The factor 3 has to agree with kProductsPerFactory, here and in
        // onTouchBegan().
        LangText::setLangString(child<eng::ui::Text>(products_[size_t(j)], "Name"),
                                LangText::getString(kTextFile, 32 + 3 * f + j));
    }
    for (int k = 0; k < FarmData::kQueueSize; ++k)
    {
        QueueSlot& slot = queue_[size_t(k)];
        slot.node = child<eng::Node>(panel, named("queue_", k));
        slot.icon = child<eng::ui::Image>(slot.node, "Icon");
        slot.lock = child<eng::Node>(slot.node, "Lock");
        slot.buy = child<eng::ui::Button>(slot.node, "BuyButton");
        // The tag carries the position: queue position k gets 4 + k and tray position k, further
        // down, gets 20 + k. onButton() subtracts the same bases again.
        farm_popup::wire(slot.buy, 4 + k, handler);
        if (slot.node != nullptr)
        {
            slot.timeline = eng::ui::Timeline::create();
            slot.node->runAction(slot.timeline.get());
            slot.timeline->gotoFrameAndPause(0);
        }
    }
    for (int k = 0; k < FarmData::kOutputSize; ++k)
    {
        TraySlot& slot = tray_[size_t(k)];
        slot.button = child<eng::ui::Button>(panel, named("tray_", k));
        farm_popup::wire(slot.button, 20 + k, handler);
        slot.icon = child<eng::ui::Image>(slot.button, "Icon");
    }
    bar_ = child<eng::ui::ProgressBar>(panel, "Progress");
    time_ = child<eng::ui::Text>(panel, "TimeText");
    idle_ = child<eng::Node>(panel, "IdlePanel");
    idleText_ = child<eng::ui::Text>(idle_, "Text");
    bubble_ = child<eng::Node>(panel, "Bubble");
    bubbleName_ = child<eng::ui::Text>(bubble_, "Name");
    bubbleInfo_ = child<eng::ui::Text>(bubble_, "Info");
    if (bubble_ != nullptr)
        bubble_->setVisible(false);
    finger_ = child<eng::Node>(panel, "GuideFinger");
    if (finger_ != nullptr)
    {
        finger_->setVisible(false);
        LangText::setLangString(child<eng::ui::Text>(finger_, "Text"), LangText::getString(kTextFile, 70));
    }
    if (NodeFarmCash* cash = NodeFarmCash::create())
        cash->setNodes(child<eng::Node>(panel, "FarmCash"), panel);
    if (NodeFarmExp* exp = NodeFarmExp::create())
        exp->setNodes(child<eng::Node>(panel, "FarmExp"), panel);

    // The dragged product follows the finger in scene space, above the layout.
    dragIcon_ = eng::ui::Image::create();
    dragIcon_->setVisible(false);
    addChild(dragIcon_, 5, "DragIcon");

    // Only a touch that starts on a product icon is taken. The hits query answers without changing
    // anything, while onTouchBegan() starts the drag state. A cancelled touch goes through
    // hideDrag() alone, so it can never buy a product.
    listener_ = eng::TouchListener::create();
    listener_->swallows = true;
    listener_->onBegan = [this](const eng::Touch& t) { return onTouchBegan(t); };
    listener_->hits = [this](const eng::Touch& t) { return productAt(t.location) >= 0; };
    listener_->onMoved = [this](const eng::Touch& t) { onTouchMoved(t); };
    listener_->onEnded = [this](const eng::Touch& t) { onTouchEnded(t); };
    listener_->onCancelled = [this](const eng::Touch&) { hideDrag(); };
    // The list is built anew at each call, so hidden icons drop out, and a closing screen offers
    // none.
    listener_->targets = [this]
    {
        std::vector<const eng::Node*> out;
        if (!closing_)
            for (const eng::ui::Image* icon : products_)
                if (icon != nullptr && icon->isVisible())
                    out.push_back(icon);
        return out;
    };
    eng::Stage::instance().touches().add(listener_.get(), this);

    // The action receives a plain node, so the cast makes it do nothing when that node is not a
    // factory screen.
    TutorialGuideLayer::setTagAction(kGuideTag,
                                     [](eng::Node* layer)
                                     {
                                         if (auto* screen = dynamic_cast<FarmLayerFactory*>(layer))
                                             screen->showFactoryGuide();
                                     });

    updateView();
    restartTick();
    // The guide is held back until the popup has been open for a third of a second. Step 6 belongs
    // to the finger of this layout and the other steps to the guide layer, hence the two calls.
    runAfterDelay(
        this,
        [this]
        {
            if (timeline_)
                timeline_->play(160, 392, false);
            if (FarmMapLayer::getGuideStep() == 6)
                showFactoryGuide();
            else
                showNextGuide();
        },
        1.0f / 3.0f);
    return true;
}

FarmLayerFactory::~FarmLayerFactory()
{
    // Left with a finish under way (a scene change, or the close right after a finish now): the
    // head goes into the tray and the queue moves up now, as the animation would have done.
    if (finish_ == Finish::AwaitMove)
        finishMove();
    // Not an else: finishMove() above leaves the state at AwaitRestart, so a finish caught at its
    // first stage runs through both. finishRestart() is not used here because it also plays
    // sounds, schedules the tick and redraws widgets, which a screen being destroyed must not do.
    // Start time 0 means that no head is being timed.
    if (finish_ == Finish::AwaitRestart)
    {
        finish_ = Finish::None;
        eng::KeyValueStore::Batch batch;
        FarmData::compactQueue(f_);
        FarmData::setProductionStartTime(f_, FarmData::canProduce(f_) ? getGameTime() : 0);
        commit(batch, "a finish settled on leaving");
    }
    // A scene change ends the screen without its close button.
    isShow = 0;
}

// Removes the old tick first, so that a single one runs under the key and its seconds count from
// this call.
void FarmLayerFactory::restartTick()
{
    unschedule(kTick);
    schedule([this](float) { updateProgress(); }, 1.0f, kTick);
}

// --- view ----------------------------------------------------------------------------------------

void FarmLayerFactory::updateView()
{
    const int usable = FarmData::queueSlotCount(f_);
    for (int k = 0; k < FarmData::kQueueSize; ++k)
    {
        QueueSlot& slot = queue_[size_t(k)];
        // With two usable positions, 0 and 1 show their products, 2 shows the lock with its price
        // button, and 3 onwards show the lock alone. Only the position right after the last open
        // one is for sale.
        const bool open = k < usable;
        const FarmProductType p = open ? FarmData::queueProduct(f_, k) : FarmProductType::None;
        if (slot.icon != nullptr)
        {
            slot.icon->setVisible(p != FarmProductType::None);
            if (p != FarmProductType::None)
                slot.icon->loadTexture(FarmData::productIcon(p));
        }
        if (slot.lock != nullptr)
            slot.lock->setVisible(!open);
        if (slot.buy != nullptr)
        {
            slot.buy->setVisible(k == usable);
            if (k == usable)
                if (eng::ui::Text* cost = eng::ui::child<eng::ui::Text>(slot.buy, "Text"))
                    cost->setText(std::to_string(FarmData::queueSlotCost(f_, k)));
        }
    }
    updateTray();

    // During a finish the clock and producing_ are left alone. The head is still in the queue or
    // just moved to the tray, and starting here would time it again or start a product before the
    // queue has moved up.
    if (finish_ == Finish::None)
    {
        if (FarmData::isOutputFull(f_))
        {
            // A full tray stops the clock; a collect lets the head start again.
            FarmData::setProductionStartTime(f_, 0);
            producing_ = false;
        }
        else if (FarmData::queueProduct(f_, 0) != FarmProductType::None)
        {
            // Start time 0 marks a head that waits, so it starts now. Any other value belongs to a
            // head already being timed, and the screen takes it over without resetting its clock.
            if (FarmData::productionStartTime(f_) == 0)
                startProduction();
            else
                producing_ = true;
        }
    }

    // The grey effect belongs to the main scene. Without that scene locked products keep their
    // normal look, but onTouchMoved() and dropProduct() still refuse them.
    EffectGrey* grey = MapScene::instance != nullptr ? MapScene::instance->greyEffect() : nullptr;
    for (int j = 0; j < FarmData::kProductsPerFactory; ++j)
    {
        eng::ui::Image* icon = products_[size_t(j)];
        if (icon == nullptr)
            continue;
        const FarmProductType p = FarmData::productOf(f_, j);
        icon->loadTexture(FarmData::productIcon(p));
        const bool locked = !FarmData::isProductUnlocked(p);
        icon->renderer()->setShader(locked && grey != nullptr ? grey->getGLProgramState() : nullptr);
    }
    if (ordersMark_ != nullptr)
        ordersMark_->setVisible(FarmLayerOrders::anyOrderReady());
    updateProgress();
}

void FarmLayerFactory::updateTray()
{
    for (int k = 0; k < FarmData::kOutputSize; ++k)
    {
        const FarmProductType p = FarmData::outputProduct(f_, k);
        if (eng::ui::Image* icon = tray_[size_t(k)].icon)
        {
            icon->setVisible(p != FarmProductType::None);
            if (p != FarmProductType::None)
                icon->loadTexture(FarmData::productIcon(p));
        }
    }
}

int FarmLayerFactory::finishPrice(FarmProductType head, int elapsed)
{
    const int d = FarmData::productTime(head);
    const double left = d > 0 ? 1.0 - double(std::max(0, elapsed)) / double(d) : 0.0;
    return std::max(1, int(left * FarmData::productCost(head)));
}

void FarmLayerFactory::updateProgress()
{
    // The finish animation owns the head now; a call from updateView() in the meantime must not
    // start a second finish.
    if (finish_ != Finish::None)
        return;
    const FarmProductType head = FarmData::queueProduct(f_, 0);
    const bool full = FarmData::isOutputFull(f_);
    if (head == FarmProductType::None || full)
    {
        if (idle_ != nullptr)
            idle_->setVisible(true);
        // A full tray takes precedence over an empty queue: when both hold, the text is that of
        // the full tray.
        LangText::setLangString(idleText_, LangText::getString(kTextFile, full ? 30 : 62));
        return;
    }
    if (!producing_ && !startProduction())
        return;
    if (idle_ != nullptr)
        idle_->setVisible(false);
    const int d = FarmData::productTime(head);
    const int now = getGameTime();
    // Elapsed time is the clock minus the stored start, not a count of ticks, so a late or skipped
    // tick loses nothing.
    const int e = now - FarmData::productionStartTime(f_);
    if (e >= d)
    {
        runFinish();
        return;
    }
    ENG_LOGD("timeNeed = %d", d);
    ENG_LOGD("timePast = %d", e);
    ENG_LOGD("now = %d", now);
    ENG_LOGD("left = %d", d - e);
    // The bar empties as time passes. With d = 300 and e = 75 it stands at 75 percent and the
    // label below shows 225 seconds left. The check above has already sent e >= d to runFinish(),
    // so the time left is positive here.
    if (bar_ != nullptr)
        bar_->setPercent(float((1.0 - double(e) / double(d)) * 100.0));
    if (time_ != nullptr)
        time_->setText(formatTimeShort(d - e));
    if (price_ != nullptr)
        price_->setText(std::to_string(finishPrice(head, e)));
}

// --- production ----------------------------------------------------------------------------------

bool FarmLayerFactory::startProduction()
{
    // Each condition protects a running state: a head already timed would lose its progress, a
    // finish under way still occupies the head, and without a free tray position the product would
    // have nowhere to go. Callers may therefore try a start at any moment and read the result.
    if (producing_ || finish_ != Finish::None || FarmData::firstFreeOutputSlot(f_) < 0 ||
        FarmData::queueProduct(f_, 0) == FarmProductType::None)
        return false;
    playSound("twostoryOnto_mut_protocol");
    producing_ = true;
    // From here the head's progress is derived from this stored time. The tick restarts with it,
    // so the first countdown step comes a full second later.
    FarmData::setProductionStartTime(f_, getGameTime());
    restartTick();
    if (eng::ui::Image* icon = queue_[0].icon)
        icon->runAction(eng::seq(eng::scaleTo(0.5f, 1.1f), eng::scaleTo(0.5f, 1.0f), eng::delay(3.87f)));
    return true;
}

void FarmLayerFactory::runFinish()
{
    if (finish_ != Finish::None)
        return;
    // Set before anything else, so that the tick, the finish button and updateView() all leave the
    // head alone until finishRestart() sets None again.
    finish_ = Finish::AwaitMove;
    unschedule(kTick);
    playSound("twostoryOnto_eff_bloom");
    if (timeline_)
        timeline_->play(520, 580, false);
    eng::Node* icon = queue_[0].icon;
    // finishMove() runs after 1.0 + 0.5 = 1.5 seconds, with the icon at the top of its rise, and
    // finishRestart() after 3.0 seconds, with the icon back in place. The two moves must cancel
    // out, or the head's icon would drift by the difference at every finish.
    auto steps = eng::seq(eng::delay(1.0f), eng::moveBy(0.5f, {0, 200}), eng::callFunc([this] { finishMove(); }),
                          eng::moveBy(0.5f, {0, -200}), eng::delay(1.0f), eng::callFunc([this] { finishRestart(); }));
    // Without an icon the screen itself runs the steps, because the callbacks have to come in any
    // case: they are what moves the product and ends the finish.
    if (icon != nullptr)
        icon->runAction(steps);
    else
        runAction(steps);
}

void FarmLayerFactory::finishMove()
{
    if (finish_ != Finish::AwaitMove)
        return;
    finish_ = Finish::AwaitRestart;
    // The destructor calls this too. A screen that is no longer running still moves the product
    // but plays no sound and touches no widgets.
    const bool leaving = !isRunning();
    if (!leaving)
        playSound("twostoryOnto_ima_iteration");
    const int free = FarmData::firstFreeOutputSlot(f_);
    const FarmProductType head = FarmData::queueProduct(f_, 0);
    // Tray and queue change in one batch, so the product is not stored in both places or in
    // neither. With no free tray position the head stays where it is.
    if (free >= 0 && head != FarmProductType::None)
    {
        eng::KeyValueStore::Batch batch;
        FarmData::setOutputProduct(f_, free, head);
        FarmData::setQueueProduct(f_, 0, FarmProductType::None);
        commit(batch, "a finished product");
    }
    if (!leaving)
        updateTray();
}

void FarmLayerFactory::finishRestart()
{
    if (finish_ != Finish::AwaitRestart)
        return;
    // The order matters. startProduction() refuses while finish_ is set or producing_ is true, and
    // it looks at position 0, which finishMove() has emptied; so the state is cleared and the
    // queue moved up first. A queue of [none, B, C] becomes [B, C] and B starts.
    finish_ = Finish::None;
    FarmData::compactQueue(f_);
    producing_ = false;
    // Nothing started, because the queue is empty or the tray is full. The old start time has to
    // go, or the next head would be credited with time that has already passed.
    if (!startProduction())
        FarmData::setProductionStartTime(f_, 0);
    updateView();
    restartTick();
    showNextGuide();
}

// --- buttons -------------------------------------------------------------------------------------

void FarmLayerFactory::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    const int tag = widget->tag();
    if (tag == 3 || (tag >= 4 && tag <= 8) || tag == 11 || tag == 12)
        playSound("twostoryOnto_htt_zoo");
    if (tag == 0)
        close();
    else if (tag == 3)
        finishNow();
    else if (tag >= 4 && tag <= 8)
        openQueueSlot(tag - 4);
    else if (tag == 11)
        FarmLayerBarn::open(parent());
    else if (tag == 12)
        FarmLayerOrders::open(parent());
    else if (tag >= 20 && tag <= 25)
        collect(tag - 20);
}

void FarmLayerFactory::close()
{
    if (closing_)
        return;
    closing_ = true;
    isShow = 0;
    closePopupLayout(this, timeline_.get(), true);
}

void FarmLayerFactory::finishNow()
{
    // There has to be a timed head. producing_ is false while the tray is full or the queue is
    // empty, and a second tap during the animation stops at finish_, so the price is paid once.
    if (finish_ != Finish::None || !producing_)
        return;
    const FarmProductType head = FarmData::queueProduct(f_, 0);
    if (head == FarmProductType::None)
        return;
    const int now = getGameTime();
    // Worked out afresh at the tap, since the label is up to a second old. The amount charged can
    // therefore be lower than the one shown.
    const int price = finishPrice(head, now - FarmData::productionStartTime(f_));
    if (FarmData::cash() < price)
    {
        FarmLayerNotEnoughCash::open(parent());
        return;
    }
    {
        // The price and a head whose time is up land together: an app ended before the head
        // reaches the tray finds it finished and moves it on the next production step.
        eng::KeyValueStore::Batch batch;
        FarmData::addCash(-price);
        FarmData::setProductionStartTime(f_, now - FarmData::productTime(head));
        commit(batch, "a finish now");
    }
    runFinish();
}

void FarmLayerFactory::openQueueSlot(int k)
{
    // Positions open strictly in order. With two open, only k = 2 passes, and the count becomes 3;
    // a repeated tap on 2 is then refused and costs nothing.
    if (k != FarmData::queueSlotCount(f_) || k >= FarmData::kQueueSize)
        return;
    const int cost = FarmData::queueSlotCost(f_, k);
    if (FarmData::cash() < cost)
    {
        FarmLayerNotEnoughCash::open(parent());
        return;
    }
    {
        eng::KeyValueStore::Batch batch;
        FarmData::addCash(-cost);
        FarmData::setQueueSlotCount(f_, k + 1);
        commit(batch, "an opened queue position");
    }
    updateView();
}

void FarmLayerFactory::collect(int k)
{
    const FarmProductType p = FarmData::outputProduct(f_, k);
    if (p == FarmProductType::None)
        return;
    // With a full barn the product stays in the tray and the barn popup opens instead.
    if (FarmData::barnTotalCount() >= FarmData::barnCapacity(FarmData::get(EFarmConfig::BarnLevel) + 1))
    {
        FarmLayerBarn::open(parent());
        return;
    }
    playSound("twostoryOnto_com_persistence");
    TraySlot& slot = tray_[size_t(k)];
    if (slot.icon != nullptr)
        slot.icon->setVisible(false);
    {
        // Leaving the tray and entering the barn are one write, so a product is neither lost nor
        // counted twice. It is done before the flight below, which is only for show and may be cut
        // short.
        eng::KeyValueStore::Batch batch;
        FarmData::setOutputProduct(f_, k, FarmProductType::None);
        FarmData::changeBarnCount(p, 1);
        commit(batch, "a collected product");
    }
    eng::Sprite* flyer = eng::Sprite::createWithFile(FarmData::productIcon(p));
    // Button positions are turned into this node's space, since the flyer is a child of the screen
    // and not of the panel. If the barn button is missing, the flyer lands where it started.
    const eng::Vec2 from = slot.button != nullptr ? toNode(slot.button->toWorld({})) : eng::Vec2{};
    const eng::Vec2 to = barnButton_ != nullptr ? toNode(barnButton_->toWorld({})) : from;
    flyer->setPosition(from);
    addChild(flyer, 6);
    flyer->runAction(eng::seq(eng::scaleTo(0.2f, 0.47f), eng::jumpTo(0.8f, to, 300.0f, 1), eng::removeSelf()));
    // Needed for more than the picture: if the tray was full, the head had been stopped, and this
    // call finds room again and starts it.
    updateView();
    showNextGuide();
}

void FarmLayerFactory::dropProduct(int j)
{
    const FarmProductType p = FarmData::productOf(f_, j);
    if (j < 0 || j >= FarmData::kProductsPerFactory || !FarmData::isProductUnlocked(p))
        return;
    // Room is checked before cash, so a full queue shows its message even to a player who could
    // not pay.
    const int free = FarmData::firstFreeQueueSlot(f_);
    if (free < 0)
    {
        ItemMergeTips::showCall(LangText::getString(kTextFile, 30));
        return;
    }
    // The cost is due when the product is queued, not when its production starts. Payment and
    // queue entry share a batch further down.
    const int cost = FarmData::productCost(p);
    if (FarmData::cash() < cost)
    {
        FarmLayerNotEnoughCash::open(parent());
        return;
    }
    if (QueueSlot& slot = queue_[size_t(free)]; slot.timeline)
        slot.timeline->play(80, 150, false);
    {
        eng::KeyValueStore::Batch batch;
        FarmData::addCash(-cost);
        FarmData::setQueueProduct(f_, free, p);
        commit(batch, "a queued product");
    }
    // Position 0 was empty, so the new product is the head and starts at once. If the tray is full
    // it waits for a collect; if a finish is still in its last stage, finishRestart() starts it.
    if (free == 0)
        startProduction();
    runAfterDelay(
        this,
        [this]
        {
            updateView();
            showNextGuide();
        },
        0.2f);
}

// --- the product drag ----------------------------------------------------------------------------

int FarmLayerFactory::productAt(eng::Vec2 world) const
{
    if (closing_)
        return -1;
    for (int j = 0; j < FarmData::kProductsPerFactory; ++j)
    {
        const eng::ui::Image* icon = products_[size_t(j)];
        if (icon == nullptr || !icon->isVisible())
            continue;
        const eng::Vec2 origin = icon->toWorld({});
        if (eng::Rect(origin.x, origin.y, kProductBox, kProductBox).contains(world))
            return j;
    }
    return -1;
}

bool FarmLayerFactory::onTouchBegan(const eng::Touch& touch)
{
    const int j = productAt(touch.location);
    if (j < 0)
        return false;
    const eng::Vec2 origin = products_[size_t(j)]->toWorld({});
    dragSlot_ = j;
    moved_ = 0;
    dragging_ = false;
    // The pointing finger has done its work once a product is touched.
    if (finger_ != nullptr && finger_->isVisible())
    {
        finger_->stopAllActions();
        finger_->setVisible(false);
    }
    const FarmProductType p = FarmData::productOf(f_, j);
    if (bubble_ != nullptr)
    {
        bubble_->setVisible(true);
        bubble_->setPosition(bubble_->parent() != nullptr ? bubble_->parent()->toNode(origin) : origin);
    }
    LangText::setLangString(bubbleName_, LangText::getString(kTextFile, 32 + 3 * int(f_) + j));
    // Whole minutes only: 330 seconds at cost 20 reads "5m 20". A locked product shows its place
    // in the factory counted from 1 instead.
    if (FarmData::isProductUnlocked(p))
        LangText::setLangString(bubbleInfo_, std::to_string(FarmData::productTime(p) / 60) + "m " +
                                                 std::to_string(FarmData::productCost(p)));
    else
        LangText::setLangString(bubbleInfo_, LangText::getString(kTextFile, 31) + " " + std::to_string(j + 1));
    return true;
}

void FarmLayerFactory::onTouchMoved(const eng::Touch& touch)
{
    if (dragSlot_ < 0)
        return;
    // This adds up the path, not the distance from the start: 60 out and 60 back make 120 and
    // count as a drag. At exactly 100 the touch still shows the bubble.
    moved_ += std::hypot(touch.location.x - touch.previous.x, touch.location.y - touch.previous.y);
    if (moved_ <= kDragDistance)
        return;
    if (bubble_ != nullptr)
        bubble_->setVisible(false);
    const FarmProductType p = FarmData::productOf(f_, dragSlot_);
    // A locked product never sets dragging_, so letting it go over the queue drops nothing.
    if (!FarmData::isProductUnlocked(p))
        return;
    dragging_ = true;
    dragIcon_->loadTexture(FarmData::productIcon(p));
    dragIcon_->setVisible(true);
    dragIcon_->setPosition(toNode(touch.location));
    const int free = FarmData::firstFreeQueueSlot(f_);
    // Only the height is tested, both ends included; the drop works at any x. onTouchEnded() uses
    // the same test, so the preview shows where a release would queue the product.
    const bool inBand = touch.location.y >= kBandLow && touch.location.y <= kBandHigh;
    for (int k = 0; k < FarmData::kQueueSize; ++k)
    {
        QueueSlot& slot = queue_[size_t(k)];
        if (slot.icon == nullptr || FarmData::queueProduct(f_, k) != FarmProductType::None)
            continue;
        // The icon of the first free position serves as the preview. The timeline starts only when
        // the icon turns visible, since it would otherwise begin again at every move.
        const bool preview = inBand && k == free;
        if (preview && !slot.icon->isVisible() && slot.timeline)
            slot.timeline->play(10, 70, false);
        slot.icon->setVisible(preview);
        if (preview)
            slot.icon->loadTexture(FarmData::productIcon(p));
    }
}

void FarmLayerFactory::onTouchEnded(const eng::Touch& touch)
{
    // Slot and drop decision are read first because hideDrag() resets both. updateView() then
    // redraws the queue from the stored data, which removes a preview that was not bought.
    const int j = dragSlot_;
    const bool drop = dragging_ && touch.location.y >= kBandLow && touch.location.y <= kBandHigh;
    hideDrag();
    if (drop)
        dropProduct(j);
    updateView();
}

void FarmLayerFactory::hideDrag()
{
    dragSlot_ = -1;
    dragging_ = false;
    moved_ = 0;
    if (dragIcon_ != nullptr)
        dragIcon_->setVisible(false);
    if (bubble_ != nullptr)
        bubble_->setVisible(false);
}

// --- guide ---------------------------------------------------------------------------------------

void FarmLayerFactory::showFactoryGuide()
{
    if (finger_ == nullptr)
        return;
    const int step = FarmMapLayer::getGuideStep();
    if (step == 6)
    {
        // One round takes 2.1 seconds: the finger fades in, glides to the queue, fades out and
        // returns hidden. Old actions are stopped first, so repeated calls do not leave two loops
        // pulling at it.
        finger_->setVisible(true);
        finger_->stopAllActions();
        finger_->runAction(
            eng::repeatForever(eng::seq(eng::fadeIn(0.5f), eng::moveTo(1.0f, {-166.16f, -84.39f}), eng::fadeOut(0.5f),
                                        eng::hide(), eng::moveTo(0.1f, {-101.27f, -311.93f}), eng::show())));
        if (TutorialGuideLayer::instance != nullptr)
            TutorialGuideLayer::instance->tryShowFarmGuide6(finger_);
    }
    else if (step == 7)
    {
        // The step has just advanced, so the finger goes and the next hint follows after 0.2
        // seconds.
        finger_->stopAllActions();
        finger_->setVisible(false);
        runAfterDelay(
            this,
            [this]
            {
                updateView();
                showNextGuide();
            },
            0.2f);
    }
}

void FarmLayerFactory::showNextGuide()
{
    // Called after each event that could fulfil a step. It does nothing while another hint is
    // visible, and a step whose state is not reached yet simply waits for a later call. Step 6 is
    // absent because showFactoryGuide() handles it.
    TutorialGuideLayer* guide = TutorialGuideLayer::instance;
    if (guide == nullptr || guide->isVisible() || closing_)
        return;
    switch (FarmMapLayer::getGuideStep())
    {
    case 5:
        guide->tryShowFarmGuide5(products_[0]);
        return;
    case 7:
        // The player has queued a product: finishing it now shows the tray.
        if (producing_ && finish_ == Finish::None)
            guide->tryShowFarmGuide7(finishButton_);
        return;
    case 8:
        for (int k = 0; k < FarmData::kOutputSize; ++k)
            if (FarmData::outputProduct(f_, k) != FarmProductType::None)
            {
                guide->tryShowFarmGuide8(tray_[size_t(k)].button);
                return;
            }
        return;
    case 9:
        if (FarmData::barnTotalCount() > 0)
            guide->tryShowFarmGuide9(ordersButton_);
        return;
    default:
        return;
    }
}
