#pragma once

#include <string>

namespace renewkit {

/// The database files of an installation, by their full paths.
struct DatabaseNames
{
    /// `programDir`: the installation's directory, without a trailing separator.
    explicit DatabaseNames(const std::u16string &programDir);

    std::u16string inUse;     ///< Green.mdb, the database the host application opens
    std::u16string old;       ///< oldGreen.mdb, the old database after the update
    std::u16string delivered; ///< newGreen.mdb, the new database as shipped
};

/// Makes the database file `path` whole: a journal or write-ahead file
/// beside it (left by a program that stopped while writing) is taken back
/// into it by the engine. A side file that is still live afterwards (another
/// program has the file open for writing) is an error that names it; one
/// the engine does not treat as live (an empty journal, say) is left alone.
void SettleDatabaseFile(const std::u16string &path);
/// Gives the database file `from` the name `to`, after making it whole,
/// since a renamed file would lose its journal. An existing `to` is never
/// replaced (file already exists); the new name is on disk when it returns.
void RenameDatabaseFile(const std::u16string &from, const std::u16string &to);
/// Gives the database file `from` (made whole first) the second name `to`,
/// so that both name the same file: a hard link, or where the file system
/// has none, a copy. An existing `to` is never replaced; the name is on
/// disk when it returns.
void AddDatabaseName(const std::u16string &from, const std::u16string &to);
/// Removes the file `path` and the side files the engine keeps beside it;
/// nothing when they are not there.
void RemoveDatabaseFile(const std::u16string &path);
/// Whether `a` and `b` are the same file, or two files with the same bytes.
bool IsSameDatabaseFile(const std::u16string &a, const std::u16string &b);
/// Whether the databases `a` and `b` declare the same tables, indexes,
/// views and triggers, each with the same definition.
bool HaveSameSchema(const std::u16string &a, const std::u16string &b);

} // namespace renewkit
