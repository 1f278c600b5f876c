#pragma once
// The shared part of the two tumblers: a count of played cards (tu) still to take, counted down
// with its sound, frames and effect; at 0 the tumbler opens.

#include "src/cardgame/CardNodeKindBase.h"

#include <string>

namespace eng::ui
{
class BitmapText;
}

class CardNodeTumbler : public CardNodeKindBase
{
public:
    /// Seconds from countDown until the count text shows the new count.
    static constexpr float kCountSeconds = 0.25f + 0.43333f;

    void buildView() override;
    void updateView() override;
    void turnUpIfFree() override {}

    /// The tumbler took a played card: tu down by 1, and 0.25 s later its sound, frames and the
    /// effect on the card table; 0.43333 s after that the new count shows and, at 0, it opens.
    /// Nothing when tu is already 0.
    void countDown();

    eng::ui::BitmapText* countText() const { return count_; }

protected:
    CardNodeTumbler(int layoutEntry, std::string effectLayout)
        : layoutEntry_(layoutEntry), effectLayout_(std::move(effectLayout))
    {
    }

private:
    void showCount(int count);

    int layoutEntry_;
    std::string effectLayout_;
    eng::ui::BitmapText* count_ = nullptr;
};
