#pragma once
// The farm's production state: one star-joined list under "farm_config". For now it holds the
// level, the experience and the cash that the rest of the game adds to.

enum class EFarmConfig : int
{
    Level = 0,
    Exp = 1,
    Cash = 2,
};

class FarmData
{
public:
    static constexpr int kConfigCount = 248;

    static int get(EFarmConfig slot);
    /// Saves only when the value differs.
    static void set(EFarmConfig slot, int value);
    static void change(EFarmConfig slot, int delta);
    static void load();
    static void save();
    /// Forgets the loaded list, so the next access reads the store.
    static void unload();

    static int level() { return get(EFarmConfig::Level); }
    static int exp() { return get(EFarmConfig::Exp); }
    static int cash() { return get(EFarmConfig::Cash); }
    /// Farm cash += delta (no floor), saved; posts "farm_cash_change".
    static void addCash(int delta);
    /// Farm experience += delta, saved; posts "farm_exp_change".
    static void addExp(int delta);
};
