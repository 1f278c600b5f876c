#include "src/merge/LayerMergeBossPurchaseDone.h"

LayerMergeBossPurchaseDone* LayerMergeBossPurchaseDone::create()
{
    return eng::makeObject<LayerMergeBossPurchaseDone>();
}
