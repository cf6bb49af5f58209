#pragma once

#include <QDBusConnection>
#include <QString>

class QWidget;

namespace host {

struct SeedTable;

/// Writes the CSV report of `table` to `path` while the user follows it and
/// may cancel it, one line per step of at least `paceMs`: under the wait
/// window of the Hourpane server when `bus` has it, owned by `owner`'s
/// window; without a bus, or without the server installed (as when run from
/// a build tree), with a progress dialog of `owner`. False when the user
/// cancelled: `path` is then as it was. Throws ReportError.
bool WriteReportShowingProgress(QWidget *owner, const SeedTable &table, const QString &path,
                                const QDBusConnection &bus, int paceMs);

} // namespace host
