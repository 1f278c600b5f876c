#pragma once
// The timed blast card (kind 26): counts its moves down from sn; at 0 the card table starts its
// blast. It never carries a sandglass.

#include "src/cardgame/CardNodeKindBase.h"

namespace eng::ui
{
class BitmapText;
}

class CardNodeKind26 : public CardNodeKindBase
{
public:
    /// Seconds from countDown until the count text shows the new count.
    static constexpr float kCountSeconds = 0.8333f;

    static CardNodeKind26* create();
    const char* typeName() const override { return "CardNodeKind26"; }
    int fixedKind() const override { return 26; }

    void buildView() override;
    void updateView() override;
    void turnUpIfFree() override {}

    /// One move: sn down by 1 with its sound and frames; at 0 the top layout goes and the card
    /// plays its blast frames. Nothing when sn is already 0.
    void countDown();

    eng::ui::BitmapText* countText() const { return count_; }

private:
    void showCount();

    eng::ui::BitmapText* count_ = nullptr;
};
