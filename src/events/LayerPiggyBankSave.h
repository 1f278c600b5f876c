#pragma once
// The piggy bank's deposit popup after a won level: it drops rand() mod 1000 + 3000 coins into
// the piggy at once, counts the amount down in fifths, shows a tap guide on the first deposit
// ever, and then hands over to the card table's level-won screen.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

class LayerCardTable;

namespace eng::ui
{
class LayoutRoot;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerPiggyBankSave : public eng::Node
{
public:
    static constexpr int kNameEntry = 3246;

    static LayerPiggyBankSave* create(LayerCardTable* table);
    bool init() override;
    const char* typeName() const override { return "LayerPiggyBankSave"; }

    int deposit() const { return deposit_; }
    eng::ui::Text* amountLabel() const { return amount_; }
    eng::Node* tapHint() const { return hint_; }
    void onTap(eng::ui::Widget* sender, eng::ui::TouchEvent event);

private:
    void countDown(float firstDelay);
    void finish(float delay);

    eng::Ptr<LayerCardTable> table_;
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Text* amount_ = nullptr;
    eng::ui::Text* total_ = nullptr;
    eng::Node* hint_ = nullptr;
    int deposit_ = 0;
    bool tapped_ = false;
};
