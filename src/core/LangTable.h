#pragma once
// One language file in memory: a fixed grid of [text id][language] texts, and the reader of the
// file format. The reader never writes past the grid: rows and fields beyond it are dropped and
// logged, and damaged bytes give empty texts, never a crash.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class LangTable
{
public:
    /// Languages, one column each; the stored "hit_index" picks the column.
    static constexpr int kLanguages = 30;
    /// Every byte of a language file is XOR-ed with this; the packer under tools/ shares it.
    static constexpr uint8_t kXorByte = 0x5B;
    /// The UTF-8 byte-order mark at the start of the unscrambled text.
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    /// Stands for a line break inside a field.
    static constexpr char kLineBreakMark = '#';

    /// An empty grid of `ids` rows.
    explicit LangTable(int ids);

    int ids() const { return ids_; }
    /// The text of an id in a language; empty (and logged) outside the grid.
    const std::string& text(int id, int language) const;
    /// Empties every text.
    void clear();
    /// Replaces the grid's texts with a scrambled file's content; `name` is for the log only.
    /// False when nothing at all could be read (too short, no complete row).
    bool load(const std::vector<uint8_t>& scrambled, std::string_view name);
    /// The same on bytes already unscrambled.
    bool loadText(std::string_view text, std::string_view name);

private:
    std::vector<std::string> texts_;
    int ids_;
};
