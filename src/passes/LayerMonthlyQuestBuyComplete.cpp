#include "src/passes/LayerMonthlyQuestBuyComplete.h"

namespace
{
// String-table entry of the popup's layout.
constexpr int kLayout = 4061;
} // namespace

LayerMonthlyQuestBuyComplete::LayerMonthlyQuestBuyComplete() : LayerPassBoughtPopup(kLayout, kRootName) {}

LayerMonthlyQuestBuyComplete* LayerMonthlyQuestBuyComplete::create()
{
    return eng::makeObject<LayerMonthlyQuestBuyComplete>();
}
