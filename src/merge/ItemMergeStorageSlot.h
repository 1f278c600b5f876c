#pragma once
// One slot of the merge storage window: an owned slot shows its item (a tap puts it back on the
// board, the info button describes it), the slot after the owned ones is for sale.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class Image;
class LayoutRoot;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class ItemMergeStorageSlot : public eng::Node
{
public:
    static ItemMergeStorageSlot* create();
    bool init() override;
    const char* typeName() const override { return "ItemMergeStorageSlot"; }

    void setType(int slot);
    void updateView();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// Buys this slot when the coins reach its price, else opens the coin store.
    void doBuy();
    /// Puts the slot's item on the first free cell of the board and empties the slot.
    void takeOut();
    /// The info button: the slot item's chain information on the merge screen.
    void showInformation();

    int slot() const { return slot_; }
    eng::ui::Button* slotButton() const { return slotButton_; }
    eng::ui::Button* buyButton() const { return buy_; }
    eng::ui::Button* infoButton() const { return info_; }
    eng::ui::Image* image() const { return image_; }

private:
    int slot_ = 0;
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::ui::Button* slotButton_ = nullptr;
    eng::ui::Button* buy_ = nullptr;
    eng::ui::Button* info_ = nullptr;
    eng::ui::Image* image_ = nullptr;
};
