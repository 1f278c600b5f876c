#include "src/merge/LayerMergeRubyDone.h"

LayerMergeRubyDone* LayerMergeRubyDone::create()
{
    return eng::makeObject<LayerMergeRubyDone>();
}
