/*
 * Sets up LayerMiniGameRestart with this event's layouts and texts, and supplies its two hooks:
 * the reset of the stored progress and the name of the entry layer.
 */
#include "src/minigames/LayerMagicPairRestart.h"

#include "src/core/StringTable.h"
#include "src/minigames/LayerMagicPairEvent.h"

// One layout for each theme, by position; the first, third and fourth share a file. The base
// receives the table's address, not a copy.
const UiTheme::ByTheme LayerMagicPairRestart::kLayouts = {
    "festival/moth_parameter.csb", "macro/plus_grandma.csb", "festival/moth_parameter.csb",
    "festival/moth_parameter.csb", "break/spli_success.csb", "rough/spli_com.csb",
    "careless/each_pen.csb",
};

LayerMagicPairRestart::LayerMagicPairRestart()
    : LayerMiniGameRestart(Spec{
          .layouts = &kLayouts,
          .rootName = kRootName,
          .messageText = 509,
          .messageLines = 3,
          .restartText = 510,
          .labelText = 499,
      })
{
}

LayerMagicPairRestart* LayerMagicPairRestart::create()
{
    return eng::makeObject<LayerMagicPairRestart>();
}

void LayerMagicPairRestart::restartPath()
{
    LayerMagicPairEvent::resetProgress();
}

std::string LayerMagicPairRestart::entryName() const
{
    return getTableString(LayerMagicPairEvent::kNameEntry);
}
