#pragma once
// The program's table of names (layout files and widget names, mostly), compiled in from a
// source generated at build time. It is stored scrambled and unscrambled in place once per process.

#include <string>

inline constexpr int kStringTableEntries = 7300;
inline constexpr int kStringTableEntryBytes = 64;
inline constexpr int kStringTableBytes = kStringTableEntries * kStringTableEntryBytes;

/// Entry n up to its NUL; empty (and logged) outside 0..kStringTableEntries - 1 or before the
/// table was unscrambled.
std::string getTableString(int n);

/// Adds the table's fixed byte to every stored byte; the first call does it, later calls do nothing.
void unscrambleStringTable();
bool isStringTableUnscrambled();
