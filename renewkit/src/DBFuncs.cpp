#include <renewkit/DBFuncs.h>

#include <renewkit/GuiFuncs.h>

#include "db/ConnectionString.h"

namespace renewkit {

bool OpenDatabase(std::shared_ptr<Connection> &connection, const std::u16string &path,
                  std::int32_t cursorLocation)
{
    SetWaitCursor(false);
    bool opened = true;
    try {
        if (!connection)
            connection = std::make_shared<Connection>();
        if (connection->State() != Connection::StateOpen) {
            connection->SetCursorLocation(cursorLocation);
            // Quoted where it must be, so that a ";" in the path ends no pair.
            connection->SetConnectionString(u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" +
                                            detail::QuotedValue(path) +
                                            u";Persist Security Info=False;Jet OLEDB:Database Password=");
            connection->Open(u"", u"", -1);
        }
    } catch (...) {
        opened = false;
    }
    SetWaitCursor(true);
    return opened;
}

void CloseConnection(std::shared_ptr<Connection> &connection)
{
    if (connection && connection->State() == Connection::StateOpen) {
        // Emptied also when closing fails, as the variable is in any case.
        const std::shared_ptr<Connection> closing = std::move(connection);
        connection.reset();
        closing->Close();
    }
    connection.reset();
}

void CloseRecordset(std::shared_ptr<Recordset> &rowset) noexcept
{
    try {
        if (rowset && rowset->State() == Recordset::StateOpen)
            rowset->Close();
    } catch (...) {
        // Nothing a caller could do about a rowset that does not close.
    }
    rowset.reset();
}

} // namespace renewkit
