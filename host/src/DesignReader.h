#pragma once

#include "HostDesign.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace host {

/// A design file that cannot be read. The message names the file, then the
/// line and column of a syntax error or the key path of a wrong value
/// ("plants[2].properties.purity"), and says what was expected.
class DesignError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Reads a design file (host/samples/ shows the format). Every key is
/// checked: unknown keys, unknown enumeration names, values of the wrong
/// type or outside their range are errors. Throws DesignError.
HostDesign ReadDesignFile(const QString &path);

/// The same for the contents of a file; `fileName` only names it in errors.
HostDesign ReadDesignJson(const QByteArray &json, const QString &fileName);

} // namespace host
