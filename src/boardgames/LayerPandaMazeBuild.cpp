#include "src/boardgames/LayerPandaMazeBuild.h"

LayerPandaMazeBuild* LayerPandaMazeBuild::create()
{
    return eng::makeObject<LayerPandaMazeBuild>();
}
