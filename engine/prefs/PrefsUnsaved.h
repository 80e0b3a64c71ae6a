#pragma once
// The settings changed in memory while their file could not be written, and what the memory
// started from, so that the progress reaches the file once it can be written again without
// writing anything over what the file holds besides.
#include <functional>
#include <set>
#include <string>
#include <string_view>

struct PrefsStatements;

class PrefsUnsaved {
public:
    /// What the settings in memory were loaded from.
    enum class Base { File, LastGoodCopy, Nothing };

    explicit PrefsUnsaved(Base base) : base_(base) {}

    void Changed(std::string_view key) { keys_.emplace(key); }
    void ClearedAll() { all_ = true; }
    Base base() const { return base_; }
    bool HasChanges() const { return all_ || !keys_.empty(); }

    /// Whether the progress may go into a file that holds `entries` settings: into the file it
    /// was read from, or into one with nothing in it.
    bool MayWriteInto(long long entries) const { return base_ == Base::File || entries == 0; }

    /// Writes the changes (everything, when `everything`) from `memory` with the statements of
    /// the file; SQLite's result code. The caller holds the transaction.
    int WriteInto(PrefsStatements& memory, PrefsStatements& file, bool everything) const;

private:
    Base base_;
    bool all_ = false;
    std::set<std::string, std::less<>> keys_;
};
