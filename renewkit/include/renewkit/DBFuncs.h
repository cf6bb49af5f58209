#pragma once

#include <renewkit/Connection.h>
#include <renewkit/Recordset.h>

#include <cstdint>
#include <memory>
#include <string>

namespace renewkit {

/// Opens the database file `path` on `connection` (a new connection when
/// it is empty) with the busy cursor shown meanwhile (which lets pending
/// window messages run). An open connection is left as it is. False on
/// any error, true otherwise.
bool OpenDatabase(std::shared_ptr<Connection> &connection, const std::u16string &path,
                  std::int32_t cursorLocation);
/// Closes an open connection and empties the variable; errors reach the caller.
void CloseConnection(std::shared_ptr<Connection> &connection);
/// Closes an open rowset and empties the variable; errors are ignored.
void CloseRecordset(std::shared_ptr<Recordset> &rowset) noexcept;

} // namespace renewkit
