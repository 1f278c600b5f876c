/*
 * Keeps a three-bundle sale in one stored list and shows it as a layer. The static functions turn
 * a row and slot into a list entry, refuse bad indexes and clamp what they read; the layer holds
 * nodes only, never a copy of a choice or count. Taps arrive in onTouch, which uses the widget's
 * tag to close, to send a purchase message or to open the option popup. Nothing in the setters
 * redraws, so after a change to the list an open layer needs updateView.
 */
#include "src/events/LayerFlowerSale.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/TimedEventState.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/core/EventPopup.h"
#include "src/events/LayerFlowerSaleSelect.h"
#include "src/core/CountdownText.h"
#include "src/core/MiniGamePopup.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// Built on first use and shared by every static function here, so there is one list however many
// layers are created.
TimedEventState& state()
{
    static TimedEventState s(EActivitiesType::FlowerSale, LayerFlowerSale::kWindow, LayerFlowerSale::endTime,
                             {.key = "flower_sale_config", .count = LayerFlowerSale::kConfigCount});
    return s;
}

StarList& configs()
{
    return state().list();
}

// The nine choices fill entries 0..8, so this base and kPopupsShown have to move, and kConfigCount
// grow, if a row or slot is added.
constexpr int kBuyCountBase = 9;
constexpr int kPopupsShown = 12;

// String-table entries of the sale layer.
constexpr int kLayout = 1071;
constexpr int kPanel = 41;
constexpr int kTitleText = 89;
constexpr int kTitleImage = 90;
constexpr int kCloseButton = 50;
constexpr int kRowsHolder = 170;
constexpr int kRowPrefix = 382;
constexpr int kRowLabel = 1081;
constexpr int kRowLabelText = 66;
constexpr int kBuyButton = 72;
constexpr int kCountLabel = 1087;
constexpr int kRowText = 1088;
constexpr int kSlotPrefix = 706;
constexpr int kSlotButton = 1090;
constexpr int kDescription = 225;
constexpr int kCountdown = 265;
constexpr const char* kClockLayout = "shape/zero/url_road.csb";
constexpr const char* kTextFile = "hit_flower_sale.csv";
constexpr const char* kContentName = "content";

// Checks against the row's real slot count: slot 2 passes for row 2 only, and a bad row has no
// slots, so nothing passes.
bool validSlot(int row, int slot)
{
    return slot >= 0 && slot < LayerFlowerSale::slotCount(row);
}

/// A child the layout may lack: made when the layout is built by the code, else only found.
template <class T> T* optionalChild(const eng::ui::LayoutRoot* root, eng::Node* parent, const std::string& name)
{
    if (root != nullptr && root->isAuto())
        return eng::ui::child<T>(parent, name);
    return eng::ui::findAs<T>(parent, name);
}

} // namespace

// --- model ----------------------------------------------------------------------------------------

int LayerFlowerSale::endTime = 0;

void LayerFlowerSale::load()
{
    configs().load();
}

void LayerFlowerSale::save()
{
    configs().save();
}

void LayerFlowerSale::unloadConfig()
{
    configs().unload();
}

int LayerFlowerSale::getConfig(int index)
{
    return configs().get(index);
}

int LayerFlowerSale::getSecondsLeft()
{
    return state().secondsLeft();
}

void LayerFlowerSale::reset()
{
    // Whatever was stored before: a fresh run has nothing chosen, bought or shown.
    std::vector<int> fresh(size_t(kConfigCount), 0);
    // Choices need -1 because 0 is a real option; the counters after them start at 0.
    std::fill(fresh.begin(), fresh.begin() + kRows * kSlots, -1);
    configs().assign(std::move(fresh));
}

int LayerFlowerSale::slotCount(int row)
{
    return !validRow(row) ? 0 : row == 2 ? 3 : 2;
}

// The bound here is kSlots, so slot 2 of row 0 is still read from its entry; isChosen is what
// rules it out. A stored 7 reads as option 3, which is a real item in row 2 but the empty option
// in rows 0 and 1.
int LayerFlowerSale::getSelection(int row, int slot)
{
    if (!validRow(row) || slot < 0 || slot >= kSlots)
        return -1;
    return std::clamp(configs().get(kSlots * row + slot), -1, kOptions - 1);
}

// An option of -1 is accepted and clears the slot. Option 2 for row 2 slot 1 goes to entry 3 * 2 +
// 1 = 7.
void LayerFlowerSale::setSelection(int row, int slot, int option)
{
    if (!validSlot(row, slot) || option < -1 || option >= kOptions)
    {
        ENG_LOGW("flower sale: choice %d of row %d slot %d ignored", option, row, slot);
        return;
    }
    configs().set(kSlots * row + slot, option);
}

bool LayerFlowerSale::isChosen(int row, int slot)
{
    if (!validSlot(row, slot))
        return false;
    const int option = getSelection(row, slot);
    // The count decides, not the item, because item value 0 is a real reward: option 1 of row 0
    // slot 0 is item 0 with count 5. The test for a negative option must come first, as it guards
    // the table index.
    return option >= 0 && selectItemsCounts[size_t(row)][size_t(slot)][size_t(option)] > 0;
}

bool LayerFlowerSale::isComplete(int row)
{
    // The row check matters: firstUnchosenSlot also returns -1 for a bad row, whose loop never
    // runs.
    return validRow(row) && firstUnchosenSlot(row) < 0;
}

int LayerFlowerSale::firstUnchosenSlot(int row)
{
    for (int slot = 0; slot < slotCount(row); ++slot)
        if (!isChosen(row, slot))
            return slot;
    return -1;
}

int LayerFlowerSale::getBuyCount(int row)
{
    if (!validRow(row))
        return 0;
    return std::clamp(configs().get(kBuyCountBase + row), 0, kMaxBuys);
}

// Adds without a cap, so a third purchase is stored as 3 while getBuyCount still reports 2. A
// stored -4 becomes 1.
void LayerFlowerSale::addBuyCount(int row)
{
    if (!validRow(row))
    {
        ENG_LOGW("flower sale: buy of row %d ignored", row);
        return;
    }
    // A damaged negative count starts from 0, so the purchase shows.
    const int index = kBuyCountBase + row;
    configs().set(index, std::max(configs().get(index), 0) + 1);
}

Item LayerFlowerSale::getSaleItem(int row, int k)
{
    if (!validRow(row))
        return {};
    if (k == 0)
        return {GameItem::Coins, rewardCoins[size_t(row)]};
    // Part 0 is the coins, so slots are shifted by one: part 3 of row 2 is slot 2, and its option
    // 0 gives item 11 with count 24000. A negative part gives a negative slot, which isChosen
    // refuses.
    const int slot = k - 1;
    if (!isChosen(row, slot))
        return {};
    const int option = getSelection(row, slot);
    return {toGameItem(selectItems[size_t(row)][size_t(slot)][size_t(option)]),
            selectItemsCounts[size_t(row)][size_t(slot)][size_t(option)]};
}

bool LayerFlowerSale::shouldShowPopup()
{
    // Widened before the subtraction so that it cannot overflow an int.
    const long long left =
        static_cast<long long>(EventScheduler::getEventEndTime(EActivitiesType::FlowerSale)) - getGameTime();
    const int hours = left > 0 && left <= kWindow ? int(left / 3600) : 0;
    // With 80000 seconds left there are 22 whole hours, so one earlier popup makes 23 and the next
    // may show. Once it is counted the sum is 24, until the time left drops below 79200 and the
    // hours become 21. If an hour passes without a popup the sum falls to 22 and stays too low,
    // since only a shown popup raises it.
    return configs().get(kPopupsShown) + hours == 23;
}

// Needed after each popup shown; without it shouldShowPopup stays true for the rest of that hour.
void LayerFlowerSale::markPopupShown()
{
    configs().change(kPopupsShown, 1);
}

// --- layer ----------------------------------------------------------------------------------------

LayerFlowerSale* LayerFlowerSale::create()
{
    return eng::makeObject<LayerFlowerSale>();
}

bool LayerFlowerSale::init()
{
    if (!Node::init())
        return false;
    using eng::ui::child;
    playSound("twostoryOnto_pla_unknown");
    root_ = loadCentredLayout(this, getTableString(kLayout));
    root_->setName(kRootName); // so that host scripts and tests reach the buttons by path
    timeline_ = root_->runTimeline();
    timeline_->play(0, 50, false);
    addPopupDim(root_);

    eng::Node* panel = child<eng::Node>(root_, getTableString(kPanel));
    showTitlePair(panel, kTitleImage, kTitleText, LangText::getString(kTextFile, 0));

    // One handler serves all buttons, so each needs its tag set: 0 closes, 1..3 buy, 5..13 are the
    // slots.
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); };
    close_ = child<eng::ui::Button>(panel, getTableString(kCloseButton));
    if (close_)
    {
        close_->setTag(kTagClose);
        close_->setTouchCallback(handler);
    }
    UiTheme::updateButtonCloseTheme(close_);

    eng::Node* rows = child<eng::Node>(panel, getTableString(kRowsHolder));
    for (int r = 0; r < kRows; ++r)
    {
        Row& row = rows_[size_t(r)];
        eng::Node* node = child<eng::Node>(rows, getTableString(kRowPrefix) + std::to_string(r));
        // A row missing from the layout leaves null pointers in rows_, which updateView and
        // openSelect check for.
        if (!node)
            continue;
        eng::Node* label = child<eng::Node>(node, getTableString(kRowLabel));
        LangText::setLangString(child<eng::ui::Text>(label, getTableString(kRowLabelText)),
                                LangText::getString(kTextFile, 1));
        row.buy = child<eng::ui::Button>(node, getTableString(kBuyButton));
        if (row.buy)
        {
            row.buy->setTag(kTagBuy + r);
            row.buy->setTouchCallback(handler);
        }
        UiTheme::updateButton69Theme(row.buy);
        row.count = child<eng::ui::Text>(node, getTableString(kCountLabel));
        LangText::setLangString(child<eng::ui::Text>(node, getTableString(kRowText)),
                                LangText::getString(kTextFile, 2));
        for (int s = 0; s < slotCount(r); ++s)
        {
            eng::Node* slot = optionalChild<eng::Node>(root_, node, getTableString(kSlotPrefix) + std::to_string(s));
            if (!slot)
                continue;
            row.slots[size_t(s)] = slot;
            eng::ui::Button* button = child<eng::ui::Button>(slot, getTableString(kSlotButton));
            if (button)
            {
                button->setTag(kTagSlot + kSlots * r + s);
                button->setTouchCallback(handler);
            }
            row.slotButtons[size_t(s)] = button;
        }
    }
    LangText::setLangString(child<eng::ui::Text>(panel, getTableString(kDescription)),
                            LangText::getString(kTextFile, 5));

    // The layer stays open when the sale ends; the countdown then shows 0.
    countdown_ = CountdownText::create();
    countdown_->setNodes(child<eng::Node>(panel, getTableString(kCountdown)), this, kClockLayout);
    countdown_->setSeconds(getSecondsLeft());
    // Asks the model again each second instead of counting down locally, so the clock follows the
    // event's real end.
    schedule([this](float) { countdown_->setSeconds(getSecondsLeft()); }, 1.0f, "flower_sale_countdown");

    updateView();
    autoOpenSelect();
    return true;
}

eng::Node* LayerFlowerSale::slotNode(int row, int slot) const
{
    return validRow(row) && slot >= 0 && slot < kSlots ? rows_[size_t(row)].slots[size_t(slot)] : nullptr;
}

eng::ui::Button* LayerFlowerSale::slotButton(int row, int slot) const
{
    return validRow(row) && slot >= 0 && slot < kSlots ? rows_[size_t(row)].slotButtons[size_t(slot)] : nullptr;
}

void LayerFlowerSale::updateView()
{
    for (int r = 0; r < kRows; ++r)
    {
        const Row& row = rows_[size_t(r)];
        const int bought = getBuyCount(r);
        if (row.buy)
            row.buy->setEnabled(bought < kMaxBuys);
        if (row.count)
            row.count->setText(std::to_string(bought) + "/" + std::to_string(kMaxBuys));
        for (int s = 0; s < kSlots; ++s)
        {
            eng::Node* slot = row.slots[size_t(s)];
            if (!slot)
                continue;
            // Removed before the choice is looked at, so a cleared slot ends up empty and repeated
            // updates do not stack icons.
            slot->removeChildByName(kContentName);
            const Item item = getSaleItem(r, s + 1);
            if (item.item == GameItem::None)
                continue;
            eng::Node* icon = GameItemStore::getNode(item.item, item.count, 5, true);
            if (!icon)
                continue;
            const eng::Size size = slot->contentSize();
            icon->setScale(0.47f);
            icon->setPosition(size.width / 2, size.height / 2 + 5);
            slot->addChild(icon, 0, kContentName);
        }
    }
}

// The target slot is handed over in the popup's static fields, which must be set before create.
// The check for an open popup comes before those writes, or a second tap would change the slot
// under the open one.
void LayerFlowerSale::openSelect(eng::Node* node, int row, int slot)
{
    eng::Node* host = parent();
    if (!host || !node || !validSlot(row, slot))
        return;
    // One option popup at a time; the open one keeps its slot.
    if (host->childByName(LayerFlowerSaleSelect::kNodeName) != nullptr)
        return;
    LayerFlowerSaleSelect::index = row;
    LayerFlowerSaleSelect::subIndex = slot;
    const eng::Size size = node->contentSize();
    // Takes the node's anchor point in its own space: a 100 x 80 node anchored at 0.5, 0.5 gives
    // (50, 40) before the conversion to world.
    LayerFlowerSaleSelect::pos = node->toWorld({node->anchor().x * size.width, node->anchor().y * size.height});
    if (LayerFlowerSaleSelect* popup = LayerFlowerSaleSelect::create())
        host->addChild(popup, 0, LayerFlowerSaleSelect::kNodeName);
}

void LayerFlowerSale::autoOpenSelect()
{
    for (int r = 0; r < kRows; ++r)
        for (int s = 0; s < slotCount(r); ++s)
            if (isChosen(r, s))
                return;
    // Delayed because init runs inside create, when the layer has no parent yet and openSelect
    // would return at once.
    scheduleOnce(
        [this](float)
        {
            // The player may have closed the layer within the half second.
            if (!closing_)
                openSelect(slotNode(0, 0), 0, 0);
        },
        0.5f, "flower_sale_auto_select");
}

void LayerFlowerSale::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    const int tag = widget->tag();
    if (tag == kTagClose)
    {
        close();
        return;
    }
    if (tag >= kTagBuy && tag < kTagBuy + kRows)
    {
        const int row = tag - kTagBuy;
        playSound("twostoryOnto_htt_zoo");
        if (getBuyCount(row) >= kMaxBuys)
            return;
        // An incomplete row is not sold: the tap opens its first empty slot instead. A complete
        // row 1 sends code 84 + 1 = 85. The tap itself leaves the buy count alone; that changes
        // only through addBuyCount.
        const int slot = firstUnchosenSlot(row);
        if (slot < 0)
            sendJavaMessage(kFirstProductCode + row);
        else
            openSelect(slotNode(row, slot), row, slot);
        return;
    }
    if (tag >= kTagSlot && tag < kTagSlot + kRows * kSlots)
    {
        playSound("twostoryOnto_htt_zoo");
        // Undoes the tag sum from init: tag 12 is offset 7, which is row 2 slot 1.
        const int row = (tag - kTagSlot) / kSlots;
        const int slot = (tag - kTagSlot) % kSlots;
        openSelect(slotNode(row, slot), row, slot);
    }
}

void LayerFlowerSale::close()
{
    // Set before the animation starts, so later taps and the delayed option popup are ignored
    // while the layer goes away.
    closing_ = true;
    closeEventPopup(this, timeline_.get());
}
