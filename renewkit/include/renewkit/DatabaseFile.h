#pragma once

#include <string>

namespace renewkit {

/// Gives the database file `from` the name `to`. The file is first made
/// whole: a journal or write-ahead file beside it (left by a program that
/// stopped while writing) is taken back into it by the engine, since a
/// renamed file would lose it. An existing `to` is never replaced (file
/// already exists); the new name is on disk when it returns.
void RenameDatabaseFile(const std::u16string &from, const std::u16string &to);

} // namespace renewkit
