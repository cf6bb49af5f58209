#pragma once

#include "DesignError.h"
#include "HostDesign.h"

#include <QByteArray>
#include <QString>

namespace host {

/// Reads a design file (host/samples/ shows the format; DesignFields.h holds
/// its keys). Every key is checked: unknown keys, unknown enumeration names,
/// values of the wrong type or outside their range are errors, and the first
/// one in the order of the field tables is thrown as DesignError.
HostDesign ReadDesignFile(const QString &path);

/// The same for the contents of a file; `fileName` only names it in errors.
HostDesign ReadDesignJson(const QByteArray &json, const QString &fileName);

} // namespace host
