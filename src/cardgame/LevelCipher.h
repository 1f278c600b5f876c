#pragma once
// The scrambling of the level files: byte i is XORed with key character i mod 26. The level
// reader and the level packer share this one definition, so the files always read back.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace level_cipher
{

/// An asset-scrambling constant of ours; changing it needs the level files packed again.
inline constexpr std::string_view kKey = "qZ7mR2vT9xKp4LwN8bHc3FdJ6s";
static_assert(kKey.size() == 26);

/// Scrambles or unscrambles in place (the operation is its own inverse).
inline void apply(uint8_t* bytes, size_t size)
{
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(bytes[i] ^ static_cast<uint8_t>(kKey[i % kKey.size()]));
}

} // namespace level_cipher
