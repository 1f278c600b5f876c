/*
 * Shows what a bought pack held and, on OK, tells the board about it through notifications. init()
 * opens the layout and finds the six item cells; show() has to come after it, since it works on
 * those cells, and it takes from kLayouts which of them appear, where and with what count.
 * onOkTouch() plays the closing frames and, after a short delay, posts the notices and removes the
 * popup.
 */
#include "src/boardgames/LayerDreamDashSaleComplete.h"

#include "src/boardgames/DreamDashLayer.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
struct Layout
{
    std::array<int, 4> cells; // 1..6, 0 past the pack's cells
    std::array<int, 4> counts;
    std::array<eng::Vec2, 4> positions;
};
// One row for each pack: the second shows cells 1, 4 and 5 with X12, X9 and X9. The first two rows
// set three cells in a line, the third sets four in a two-by-two grid.
constexpr std::array<Layout, 3> kLayouts = {{
    {{1, 2, 3, 0}, {6, 5, 9, 0}, {{{-152, 20.49f}, {-2, 20.49f}, {148, 20.49f}, {}}}},
    {{1, 4, 5, 0}, {12, 9, 9, 0}, {{{-152, 20.49f}, {-2, 20.49f}, {148, 20.49f}, {}}}},
    {{1, 2, 5, 6}, {20, 15, 11, 11}, {{{-106, 66.52f}, {-106, -60}, {100.77f, -60}, {100.77f, 66.53f}}}},
}};
} // namespace

LayerDreamDashSaleComplete* LayerDreamDashSaleComplete::create()
{
    return eng::makeObject<LayerDreamDashSaleComplete>();
}

bool LayerDreamDashSaleComplete::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(2539), 0, 35, 170, "twostoryOnto_one_crosstab");
    parts.root->setName(kRootName);
    timeline_ = parts.timeline;
    eng::Node* panel = tableChild<eng::Node>(parts.root, 2368);
    ok_ = tableChild<eng::ui::Button>(panel, 2427);
    UiTheme::updateButton85Theme(ok_);
    ok_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onOkTouch(w, e); });
    LangText::setLangStringById(tableChild<eng::ui::Text>(ok_, 2432), 310);
    LangText::setLangStringById(tableChild<eng::ui::Text>(panel, 2430), 17);
    for (int i = 0; i < 6; ++i)
        cells_[size_t(i)] = eng::ui::child<eng::Node>(panel, "node_tool_" + std::to_string(i + 1));
    eng::Ptr<eng::ui::Timeline> timeline = timeline_;
    // The delay covers the 35 opening frames (35/60 = 0.5833 s at 60 frames a second), then frames
    // 35 to 335 loop. The lambda holds its own reference to the timeline.
    runAction(eng::seq(eng::delay(0.5833333f), eng::callFunc([timeline] { timeline->play(35, 335, true); })));
    return true;
}

void LayerDreamDashSaleComplete::show(int n)
{
    for (eng::Node* c : cells_)
        c->setVisible(false);
    if (n < 0 || n > 2)
    {
        ENG_LOGW("dream dash pack popup for pack %d, outside 0..2; it shows nothing", n);
        pack_ = -1;
        return;
    }
    pack_ = n;
    const Layout& layout = kLayouts[size_t(n)];
    // Stops at the first 0, so the empty last position of a three-cell row is never used. The test
    // of k comes first because the third row has no 0 to stop at.
    for (size_t k = 0; k < 4 && layout.cells[k] != 0; ++k)
    {
        // Cell numbers start at 1, so cell 6 is cells_[5].
        eng::Node* c = cells_[size_t(layout.cells[k] - 1)];
        c->setVisible(true);
        c->setPosition(layout.positions[k]);
        tableChild<eng::ui::Text>(c, 2402)->setText("X" + std::to_string(layout.counts[k]));
    }
}

void LayerDreamDashSaleComplete::onOkTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    // The first OK disables the button, so a second tap cannot post the notices again.
    if (!popupButtonFeedback(sender, event) || !ok_->isEnabled())
        return;
    playSound("twostoryOnto_htt_zoo");
    timeline_->play(343, 365, false);
    ok_->setEnabled(false);
    playSound("twostoryOnto_one_crosstab");
    runAction(eng::seq(eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           []
                           {
                               auto& notices = eng::Notifications::instance();
                               notices.post(DreamDashLayer::kDiceNotification);
                               auto& store = eng::KeyValueStore::shared();
                               const int now = getGameTime();
                               // A missing time reads as 0. A difference of 86400 seconds, one
                               // full day, passes; 86399 does not.
                               if (now - store.getInt("intervalFirstBuyTime", 0) > 86399)
                               {
                                   // Kept in the flag for the next board when none
                                   // is open to take the notice.
                                   DreamDashLayer::bFirstBuy = true;
                                   // The flag and the time are both set before the gift notice
                                   // goes out, so a board that handles the notice already finds
                                   // them.
                                   store.setInt("intervalFirstBuyTime", now);
                                   notices.post(DreamDashLayer::kFirstGiftNotification);
                               }
                           }),
                       eng::removeSelf()));
}
