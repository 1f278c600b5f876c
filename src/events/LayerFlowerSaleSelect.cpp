/*
 * Builds the option popup for one slot of the flower sale and turns a tap into either a saved
 * selection or a plain close. The caller fills the statics first; init checks them, copies row and
 * slot, wires the backdrop and the option buttons to onTouch, and keeps the nodes of the panel
 * that fits the row. onTouch tells the taps apart by widget tag and passes them to
 * closeWithoutChoice or choose. Both set done_, which blocks further taps while the closing frames
 * play and the popup removes itself.
 */
#include "src/events/LayerFlowerSaleSelect.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/events/LayerFlowerSale.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"

#include <string>

namespace
{

// String-table entries of the option popup.
constexpr int kLayout = 1093;
constexpr int kBackdrop = 6;
constexpr int kPanelA = 1096; // rows 0 and 1
constexpr int kPanelB = 1102; // row 2
constexpr int kOptionHolder = 1097;
constexpr int kOptionPrefix = 774;
constexpr int kCheckMark = 1062;
constexpr int kOptionButton = 1100;
constexpr int kPanelText = 1101;
constexpr const char* kTextFile = "hit_flower_sale.csv";
constexpr const char* kContentName = "content";
// 25 frames at 60 a second, the length of the closing range 75 to 100, so the popup is removed as
// those frames run out.
constexpr float kCloseSeconds = 5.0f / 12.0f;

} // namespace

int LayerFlowerSaleSelect::index = 0;
int LayerFlowerSaleSelect::subIndex = 0;
eng::Vec2 LayerFlowerSaleSelect::pos{};

LayerFlowerSaleSelect* LayerFlowerSaleSelect::create()
{
    return eng::makeObject<LayerFlowerSaleSelect>();
}

bool LayerFlowerSaleSelect::init()
{
    if (!Node::init())
        return false;
    using eng::ui::child;
    // The pair indexes the selectItems tables further down, so it is checked first: with three
    // slots, 2 passes and 3 is refused, as is a row without slots.
    if (LayerFlowerSale::slotCount(index) == 0 || subIndex < 0 || subIndex >= LayerFlowerSale::slotCount(index))
    {
        ENG_LOGW("flower sale: no option popup for row %d slot %d", index, subIndex);
        return false;
    }
    // The popup keeps its own slot: the statics belong to whichever popup is made next.
    row_ = index;
    slot_ = subIndex;

    playSound("twostoryOnto_pla_unknown");
    root_ = loadCentredLayout(this, getTableString(kLayout));
    root_->setName(kRootName); // so that host scripts and tests reach the buttons by path
    timeline_ = root_->runTimeline();
    timeline_->play(0, 25, false);

    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); };
    if (eng::ui::Panel* backdrop = child<eng::ui::Panel>(root_, getTableString(kBackdrop)))
    {
        // Cancels the root's own offset: with the root at (100, 40) the backdrop goes to (-100,
        // -40), back at the origin of the space the root stands in.
        if (root_->isAuto()) // a made-up backdrop covers the screen, not the layout box
            backdrop->setPosition({-root_->positionX(), -root_->positionY()});
        const eng::Size size = backdrop->contentSize();
        eng::ColorLayer* dim = eng::ColorLayer::create({0, 0, 0, 170}, size.width, size.height);
        dim->setScale(3.0f);
        backdrop->addChild(dim, -1);
        backdrop->setTag(kTagBackdrop);
        backdrop->setTouchEnabled(true);
        backdrop->setTouchCallback(handler);
        backdrop_ = backdrop;
    }

    const int shownEntry = row_ < 2 ? kPanelA : kPanelB;
    // Both panels are hidden and prepared, but options_, marks_ and panel_ take nodes from the
    // shown one alone, so later code need not ask which panel is up.
    for (int entry : {kPanelA, kPanelB})
    {
        eng::Node* panel = child<eng::Node>(root_, getTableString(entry));
        if (!panel)
            continue;
        panel->setVisible(false);
        // A tap on the panel itself is not a tap beside it.
        if (auto* widget = dynamic_cast<eng::ui::Widget*>(panel))
            widget->setTouchEnabled(true);
        LangText::setLangString(child<eng::ui::Text>(panel, getTableString(kPanelText)),
                                LangText::getString(kTextFile, 3));
        eng::Node* holder = child<eng::Node>(panel, getTableString(kOptionHolder));
        for (int i = 0; i < kOptions; ++i)
        {
            const std::string name = getTableString(kOptionPrefix) + std::to_string(i);
            eng::Node* option =
                root_->isAuto() ? child<eng::Node>(holder, name) : eng::ui::findAs<eng::Node>(holder, name);
            // An option the layout lacks leaves null in options_ and marks_; the fill loop,
            // onTouch and choose test for that.
            if (!option)
                continue;
            eng::Node* mark = child<eng::Node>(option, getTableString(kCheckMark));
            if (mark)
                mark->setVisible(false);
            if (eng::ui::Button* button = child<eng::ui::Button>(option, getTableString(kOptionButton)))
            {
                // The tag is the index into options_ and marks_, and the option number that choose
                // saves.
                button->setTag(i);
                button->setTouchCallback(handler);
            }
            if (entry == shownEntry)
            {
                options_[size_t(i)] = option;
                marks_[size_t(i)] = mark;
            }
        }
        if (entry == shownEntry)
            panel_ = panel;
    }
    if (panel_)
    {
        panel_->setVisible(true);
        // pos is a world position while a node is placed in its parent's space. With an unscaled
        // parent at world (100, 40), a slot at (300, 240) gives (200, 200); without the conversion
        // the parent's offset would be added twice.
        if (eng::Node* above = panel_->parent())
            panel_->setPosition(above->toNode(pos));
    }

    for (int i = 0; i < kOptions; ++i)
    {
        eng::Node* option = options_[size_t(i)];
        if (!option)
            continue;
        option->removeChildByName(kContentName);
        const auto item = toGameItem(LayerFlowerSale::selectItems[size_t(row_)][size_t(slot_)][size_t(i)]);
        const int count = LayerFlowerSale::selectItemsCounts[size_t(row_)][size_t(slot_)][size_t(i)];
        // The empty option (rows 0 and 1 offer three) is not offered.
        option->setVisible(count > 0);
        if (count <= 0)
            continue;
        if (eng::Node* icon = GameItemStore::getNode(item, count, 5, true))
        {
            const eng::Size size = option->contentSize();
            icon->setScale(0.47f);
            // The middle of the option: a 100 by 80 box puts the icon at (50, 40).
            icon->setPosition(size.width / 2, size.height / 2);
            option->addChild(icon, 0, kContentName);
        }
    }
    return true;
}

void LayerFlowerSaleSelect::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!widget)
        return;
    // The backdrop is no button: it keeps its size, so a tap on it does not shrink out of reach.
    const int tag = widget->tag();
    const bool released =
        tag == kTagBackdrop ? event == eng::ui::TouchEvent::Ended : popupButtonFeedback(widget, event);
    // Once a choice or a close has begun, a second tap must not save another option or start a
    // second removal.
    if (!released || done_)
        return;
    if (tag == kTagBackdrop)
        closeWithoutChoice();
    else if (tag >= 0 && tag < kOptions && options_[size_t(tag)] && options_[size_t(tag)]->isVisible())
        choose(tag);
}

// Leaves the selection as it was, since setSelection is not called on this path.
void LayerFlowerSaleSelect::closeWithoutChoice()
{
    done_ = true;
    playSound("twostoryOnto_htt_zoo");
    timeline_->play(75, 100, false);
    runAction(eng::seq(eng::delay(kCloseSeconds), eng::removeSelf()));
}

// Saves first and animates afterwards, so the choice stands even if the popup goes away early. The
// mark shows for 1/3 s, then the closing frames take 5/12 s, which makes 0.75 s from tap to
// removal.
void LayerFlowerSaleSelect::choose(int option)
{
    done_ = true;
    LayerFlowerSale::setSelection(row_, slot_, option);
    if (eng::Node* mark = marks_[size_t(option)])
        mark->setVisible(true);
    playSound("twostoryOnto_thi_tall");
    runAction(eng::seq(eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [this]
                           {
                               timeline_->play(75, 100, false);
                               // The sale layer is looked up when the callback runs, not when the
                               // tap came. If it is gone by then, just the redraw is skipped.
                               eng::Node* host = parent();
                               if (auto* sale = host ? dynamic_cast<LayerFlowerSale*>(host->childByName(
                                                           getTableString(LayerFlowerSale::kNameEntry)))
                                                     : nullptr)
                                   sale->updateView();
                           }),
                       eng::delay(kCloseSeconds), eng::removeSelf()));
}
