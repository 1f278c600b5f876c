/*
 * Forwards typed slots to one shared StarList, which holds the values and does the loading and
 * saving.
 */
#include "src/core/GameConfig.h"

int GameConfig::card_theme = 1;
int GameConfig::ui_theme = 3;

StarList& GameConfig::configs()
{
    // Built on the first call, so callers do not depend on the initialisation order of other
    // globals.
    static StarList list("game_config", kCount);
    return list;
}

int GameConfig::get(EGameConfig slot)
{
    return configs().get(int(slot));
}

void GameConfig::set(EGameConfig slot, int value)
{
    configs().set(int(slot), value);
}

void GameConfig::change(EGameConfig slot, int delta)
{
    configs().change(int(slot), delta);
}

void GameConfig::load()
{
    configs().load();
}

void GameConfig::save()
{
    configs().save();
}

void GameConfig::unload()
{
    configs().unload();
}
