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
/// folder, synced to the disk and renamed over the old file, so that a
/// failure leaves the old file as it was. A design with a value that the
/// reader would refuse (ReadDesignJson) is not written. Throws DesignError
/// when it cannot be saved.
void SaveDesignFile(const HostDesign &host, const QString &path);

} // namespace host
