/*
 * Collects a count per item until show, which pays the positive ones through GameItemStore and
 * draws a cell and a hidden copy for each. One second later the copies fly off one after another
 * towards the coin counter. The arrival of the last one releases the held coins, closes the popup
 * and refreshes registered screens. showPaid takes the same path with the payment marked as done.
 * Items have to be added after init, which clears the counts, and before show.
 */
#include "src/core/LayerRewardItems.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace
{
constexpr int kLayout = 3323;
constexpr int kTitle = 90;
constexpr float kFlightSeconds = 1.0f;

struct ScreenBelow
{
    LayerRewardItems::Refresh when;
    int nameEntry;
    void (*refresh)(eng::Node* screen);
};

std::vector<ScreenBelow>& screensBelow()
{
    // Built on the first call, so a screen can be registered even from another file's static
    // initialiser.
    static std::vector<ScreenBelow> screens;
    return screens;
}

/// Updates the registered screens of one moment that lie under the host.
void refreshScreensBelow(eng::Node* host, LayerRewardItems::Refresh when)
{
    if (host == nullptr)
        return;
    for (const ScreenBelow& screen : screensBelow())
        if (screen.when == when && screen.refresh != nullptr)
            if (eng::Node* node = host->childByName(getTableString(screen.nameEntry)))
                screen.refresh(node);
}
} // namespace

void LayerRewardItems::registerScreenBelow(Refresh when, int nameEntry, void (*refresh)(eng::Node* screen))
{
    // Duplicates are not filtered: a screen registered twice for one moment is refreshed twice.
    screensBelow().push_back({when, nameEntry, refresh});
}

LayerRewardItems* LayerRewardItems::create()
{
    return eng::makeObject<LayerRewardItems>();
}

bool LayerRewardItems::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    playSound("twostoryOnto_fil_modifier");
    root_ = openCentredLayout(this, getTableString(kLayout), timeline_, 0, 0);
    container_ = popupPanel(root_);

    eng::Node* title = child<eng::Node>(container_, getTableString(kTitle));
    auto* text = child<eng::ui::Text>(title, "Text");
    auto* image = child<eng::ui::Image>(title, "Image");
    LangText::setLangStringById(text, 17);
    // Language index 0 shows the title as a picture; the others show the text instead.
    const bool pictureTitle = LangText::getLanguageIndex() == 0;
    if (image)
        image->setVisible(pictureTitle);
    if (text)
        text->setVisible(!pictureTitle);
    counts_.fill(0);
    return true;
}

void LayerRewardItems::addItem(GameItem item, int count)
{
    if (!isValidItem(item))
    {
        ENG_LOGW("reward popup: item %d cannot be carried; ignored", toInt(item));
        return;
    }
    // Payment and layout happen once, in show, so an item added later would be neither paid nor
    // drawn.
    if (shown_)
    {
        ENG_LOGW("reward popup: item %d added after show; ignored", toInt(item));
        return;
    }
    // Added in long long and then clamped, so the sum cannot wrap: INT32_MAX - 5 plus 10 gives
    // INT32_MAX. A negative count lowers the entry, and an entry at zero or below is neither paid
    // nor drawn.
    long long sum = static_cast<long long>(counts_[size_t(toInt(item))]) + count;
    sum = std::clamp<long long>(sum, INT32_MIN, INT32_MAX);
    counts_[size_t(toInt(item))] = int(sum);
}

// Cells are 120 apart and each centred row is symmetric about x = 0. Up to six share one row: p =
// 3 gives x = -120, 0, 120 and p = 4 gives -180, -60, 60, 180. With p = 8 the first six stand at y
// = 55 from x = -300 to 300, and the other two at y = -95 with x = -60 and 60.
eng::Vec2 LayerRewardItems::cellPosition(int t, int p)
{
    const auto rowX = [](int u, int n) { return 120.0f * float(u - n / 2) + (n % 2 == 0 ? 60.0f : 0.0f); };
    if (p <= 6)
        return {rowX(t, p), -20.0f};
    if (t <= 5)
        return {120.0f * float(t) - 300.0f, 55.0f};
    return {rowX(t - 6, p - 6), -95.0f};
}

void LayerRewardItems::show()
{
    if (shown_)
        return;
    shown_ = true;
    // Paid here, inside the caller's store batch with what earned the items; the flight only
    // shows them, and the coin counters count the coins in as the last copy lands.
    if (parent() && !prepaid_)
        heldCoins_.add(counts_[size_t(toInt(GameItem::Coins))]);
    // Comes after the coins were held back, so the counters do not run ahead of the flight.
    grantAll();
    // The screens that may lie below (the open-box pass and board) show what was just paid.
    refreshScreensBelow(parent(), Refresh::Shown);
    timeline_->play(0, 20, false);
    // The total is needed before the first cell is built, because both position and copy scale
    // depend on it.
    int p = 0;
    for (int c : counts_)
        p += c > 0 ? 1 : 0;

    eng::Node* host = parent();
    int t = 0;
    for (int i = 0; i < kGameItemCount; ++i)
    {
        const int n = counts_[size_t(i)];
        if (n <= 0)
            continue;
        const GameItem item = static_cast<GameItem>(i);
        eng::Node* cell = GameItemStore::createRewardCell(item, n, 5, true, false, 1.0f);
        cell->setScale(0.7f);
        cell->setPosition(cellPosition(t, p));
        container_->addChild(cell, 0, "item");

        // The copy goes to the host rather than the container, since it has to leave the popup's
        // panel. It stays hidden until its flight starts.
        eng::Node* copy = GameItemStore::createRewardCell(item, n, 5, true, false, 1.0f);
        copy->setScale(p == 1 ? 1.3f : 0.7f);
        copy->setVisible(false);
        if (host)
            host->addChild(copy, 5);
        // Both lists grow together, so one index means the same item in each; startFlight relies
        // on this.
        rowCells_.push_back(cell);
        flyCopies_.push_back(copy);
        ++t;
    }
    if (!host)
        ENG_LOGW("reward popup shown without a parent; its copies cannot fly");
    if (rowCells_.empty())
    {
        // Nothing to fly: the popup closes as after a landing.
        runAfterDelay(
            this, [this] { onArrival(0); }, kFlightSeconds);
        return;
    }
    runAfterDelay(
        this, [this] { startFlight(); }, 1.0f);
}

void LayerRewardItems::showPaid()
{
    // Two flags for two effects: prepaid_ keeps show from holding coins back, granted_ makes
    // grantAll return at once.
    prepaid_ = true;
    granted_ = true;
    show();
}

void LayerRewardItems::startFlight()
{
    const eng::Vec2 target = coinCounterTarget();
    for (size_t i = 0; i < rowCells_.size(); ++i)
    {
        eng::Node* copy = flyCopies_[i];
        if (!copy->parent())
            continue;
        // The cell and the copy have different parents, so the start goes through world
        // coordinates.
        const eng::Vec2 start = rowCells_[i]->toWorld({0, 0});
        copy->setPosition(copy->parent()->toNode(start));
        const eng::Vec2 c1 = GameItemStore::getFlyControlPoint(start, target);
        const eng::Vec2 c2 = GameItemStore::getFlyControlPoint(start, target);
        // The callback runs on the copy, which belongs to the host and may outlast the popup; the
        // shared flag keeps it from calling into a destroyed popup.
        std::shared_ptr<const bool> alive = alive_.handle();
        // Copy i waits 0.1 * i seconds and flies for one: of three copies the last lands 1.2
        // seconds after this call.
        copy->runAction(eng::seq(
            eng::delay(0.1f * float(i)), eng::callFunc([] { playSound("twostoryOnto_com_persistence"); }), eng::show(),
            eng::spawn(eng::curveTo(kFlightSeconds, c1, c2, target), eng::scaleTo(kFlightSeconds, 0.3f)),
            eng::callFunc(
                [this, alive, i]
                {
                    if (*alive)
                        onArrival(i);
                }),
            eng::removeSelf()));
    }
    // Copies that could not fly (no parent): land them on the popup's own clock.
    if (!flyCopies_.back()->parent())
        runAfterDelay(
            this, [this] { onArrival(rowCells_.size() - 1); }, 0.1f * float(rowCells_.size() - 1) + kFlightSeconds);
}

void LayerRewardItems::grantAll()
{
    if (granted_)
        return;
    granted_ = true;
    for (int i = 0; i < kGameItemCount; ++i)
        if (counts_[size_t(i)] > 0)
            GameItemStore::addCount(static_cast<GameItem>(i), counts_[size_t(i)]);
}

void LayerRewardItems::onArrival(size_t index)
{
    // Just the last index gets past this test: with three cells, 0 and 1 return and 2 goes on.
    // With no cells, index 0 passes as well, which is how an empty popup closes.
    if (index + 1 < rowCells_.size())
        return;
    heldCoins_.release();
    closePopupLayout(this, timeline_.get(), true);
    // The screens that may lie below (the level pass) show the new state.
    refreshScreensBelow(parent(), Refresh::Landed);
}
