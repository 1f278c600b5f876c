#include "src/passes/LayerFlowerPassBuyComplete.h"

namespace
{
// String-table entry of the popup's layout.
constexpr int kLayout = 4033;
} // namespace

LayerFlowerPassBuyComplete::LayerFlowerPassBuyComplete() : LayerPassBoughtPopup(kLayout, kRootName) {}

LayerFlowerPassBuyComplete* LayerFlowerPassBuyComplete::create()
{
    return eng::makeObject<LayerFlowerPassBuyComplete>();
}
