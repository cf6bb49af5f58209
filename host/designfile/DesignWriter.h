#pragma once

#include "HostDesign.h"

#include <QByteArray>
#include <QString>

namespace host {

/// The design in the format that ReadDesignJson reads, its keys in the order
/// of the field tables (DesignFields.h); values not given and enumerations
/// at None are left out.
QByteArray DesignToJson(const HostDesign &host);

/// Saves the design to `path`: written whole to a temporary file in the same
/// folder, flushed and renamed over the old file, so that a failure leaves
/// the old file as it was. Throws DesignError when it cannot be written, or
/// when ReadDesignFile would refuse what it holds (a value outside its range).
void SaveDesignFile(const HostDesign &host, const QString &path);

} // namespace host
