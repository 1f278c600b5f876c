#pragma once
// The panda maze's floor-cleared popup: the run's reward slots with the choice to cash them out
// (a new run starts) or to take the floor's coin bonus and go down a floor; the third floor only
// cashes out.

#include "src/boardgames/PandaMazePopup.h"

#include "engine/scene/Node.h"

#include <array>

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerPandaMazeNotice : public eng::Node
{
public:
    static constexpr int kTagCashOut = 0;
    static constexpr int kTagContinue = 1;

    static LayerPandaMazeNotice* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaMazeNotice"; }
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    eng::ui::Button* cashOutButton() const { return cashOut_; }
    eng::ui::Button* continueButton() const { return continue_; }
    /// The reward row shown (for n filled slots), null when none is.
    eng::Node* shownRow() const { return shownRow_; }
    int filledSlots() const { return filled_; }

private:
    void cashOut();
    void goOn();

    MazePopupParts parts_;
    eng::ui::Button* cashOut_ = nullptr;
    eng::ui::Button* continue_ = nullptr;
    eng::Node* shownRow_ = nullptr;
    std::array<eng::Node*, 6> holders_{};
    int filled_ = 0;
    bool chosen_ = false;
};
