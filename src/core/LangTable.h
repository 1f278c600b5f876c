#pragma once
// One language file in memory: a fixed grid of [text id][language] texts, and the reader of the
// file format. The file is read once (loading it again reads nothing when its stamp proves it
// unchanged since a clean read, and keeps what was read when its bytes are the same), and a
// language's texts are made when one of them is first asked for. The reader never writes past the grid: rows and fields
// beyond it are dropped and logged, and damaged bytes give empty texts, never a crash.

#include "engine/storage/ResourceFile.h"

#include <cstddef>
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
    /// The text of an id in a language; empty (and logged) outside the grid. The language's
    /// texts are made from the file on the first read of any of them.
    const std::string& text(int id, int language) const;
    /// Empties every text.
    void clear();
    /// Replaces the grid's texts with a scrambled file's content, read from `file` to its end;
    /// `name` is for the log only. False when nothing at all could be read (unreadable, too short,
    /// no complete row). A file of `name` whose stamp proves it unchanged since the grid's clean
    /// read of it is not read again.
    bool load(eng::ResourceFile& file, std::string_view name);
    /// The same on bytes already unscrambled.
    bool loadText(std::string_view text, std::string_view name);
    /// Whether the grid holds what a read of `name` took without a log line.
    bool holdsClean(std::string_view name) const { return clean_ && cleanName_ == name; }

private:
    // Where one field lies in text_; a field with a line-break mark is made with line feeds.
    struct Field
    {
        uint32_t start = 0;
        uint32_t size = 0;
        bool lineBreaks = false;
    };

    // A clean read's file is compared with what it holds in pieces of this size: the language
    // table in five reads, each piece still in the core's own cache when it is compared.
    static constexpr size_t kComparedPiece = 64 * 1024;

    bool read(std::string_view name);
    // Empties every text but keeps text_.
    void forgetFields();
    // Whether `size` scrambled bytes unscramble to text_'s bytes from `at`.
    bool sameAsHeld(const uint8_t* scrambled, size_t size, size_t at) const;
    // Writes them unscrambled into text_ from `at`.
    void unscramble(const uint8_t* scrambled, size_t size, size_t at);
    void makeLanguage(int language) const;

    std::string text_;          // the unscrambled file
    std::vector<Field> fields_; // [id][language]; empty for a missing, cut-off or damaged field
    int ids_;
    bool clean_ = false; // text_ was read under cleanName_ without a log line
    std::string cleanName_;
    eng::FileStamp cleanStamp_; // the stamp of the file that clean read took text_ from
    // The texts of each language read so far, made from fields_ on first use: one language is
    // shown at a time, so the other columns' texts are never made.
    mutable std::vector<std::string> languages_[kLanguages];
};
