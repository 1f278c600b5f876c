#include "src/farm/FarmData.h"

#include "src/core/StarList.h"

#include "engine/scene/Notifications.h"

namespace
{
StarList& configs()
{
    static StarList list("farm_config", FarmData::kConfigCount);
    return list;
}
} // namespace

int FarmData::get(EFarmConfig slot)
{
    return configs().get(int(slot));
}

void FarmData::set(EFarmConfig slot, int value)
{
    configs().set(int(slot), value);
}

void FarmData::change(EFarmConfig slot, int delta)
{
    configs().change(int(slot), delta);
}

void FarmData::load()
{
    configs().load();
}

void FarmData::save()
{
    configs().save();
}

void FarmData::unload()
{
    configs().unload();
}

void FarmData::addCash(int delta)
{
    change(EFarmConfig::Cash, delta);
    eng::Notifications::instance().post("farm_cash_change");
}

void FarmData::addExp(int delta)
{
    change(EFarmConfig::Exp, delta);
    eng::Notifications::instance().post("farm_exp_change");
}
