/*
 * Shows a banner layout with no button wired here and queues its own removal.
 */
#include "src/farm/FarmLayerAreaCompleted2.h"

#include "src/core/GameEffects.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"

#include "engine/actions/Actions.h"
#include "engine/ui/LayoutRoot.h"

namespace
{
constexpr int kLayout = 4151;
} // namespace

FarmLayerAreaCompleted2* FarmLayerAreaCompleted2::create()
{
    return eng::makeObject<FarmLayerAreaCompleted2>();
}

bool FarmLayerAreaCompleted2::init()
{
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, getTableString(kLayout), 0, 60, 220, "twostoryOnto_end_subroutine");
    parts.root->setName("FarmLayerAreaCompleted2Root");
    // Queued during init, so the caller just adds the node and keeps no timer; the second also
    // covers the opening animation.
    runAction(eng::seq(eng::delay(1.0f), eng::removeSelf()));
    return true;
}
