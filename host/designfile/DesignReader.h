#pragma once

#include "DesignError.h"
#include "HostDesign.h"

#include <QByteArray>
#include <QString>

namespace host {

/// Reads a design file (host/samples/ shows the format; DesignFields.h holds
/// its keys). Every key is checked: unknown keys, unknown enumeration names,
/// values of the wrong type or outside their range are errors, and the first
/// one in the order of the field tables is thrown as DesignError. Only a
/// regular file of at most MaxDesignFileBytes is read (not a device such as
/// /dev/zero, a pipe or a folder).
HostDesign ReadDesignFile(const QString &path);

/// Refuses a design without a work method, naming
/// vegetationWork.vegetationWorkID: what is drawn and computed for a whole
/// design (the B panel, the quantity basis) needs it. A design in progress
/// may lack it; the main job does not take one.
void RequireWorkMethod(const HostDesign &host, const QString &fileName);

/// The largest design file read: 64 MiB, a hundred times a design with
/// the most plants a design can hold (32 767).
inline constexpr qint64 MaxDesignFileBytes = qint64(64) << 20;

/// The same for the contents of a file; `fileName` only names it in errors.
HostDesign ReadDesignJson(const QByteArray &json, const QString &fileName);

} // namespace host
