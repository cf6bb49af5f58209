#pragma once

#include <automation/Currency.h>

#include <QString>
#include <QStringList>

#include <optional>

namespace host {

/// What the user asked greenhost for on its command line.
struct CommandLine
{
    QString designPath;
    /// Folder for the panel pictures; empty: beside the current folder,
    /// named after the design.
    QString pngDirectory;
    /// CSV report to write; empty: none.
    QString csvPath;
    /// PDF report to write; empty: none.
    QString pdfPath;
    /// Site area in m² instead of the design's.
    std::optional<automation::Currency> siteArea;
    /// The design step the window opens at, 1 to 9 (0: the first).
    int step = 0;
    bool headless = false;
    bool help = false;
    bool version = false;
    /// Set when the arguments cannot be used; the program then exits with 2.
    QString error;
};

/// Reads the arguments (the program name first). "--" ends the options. A
/// report named like the design file, or both reports named alike, is an
/// error: the report would replace the design.
CommandLine ParseCommandLine(const QStringList &arguments);

/// The text of --help and of --version.
QString HelpText();
QString VersionText();

/// The folder the pictures go to when --png is not given.
QString DefaultPngDirectory(const QString &designPath);

} // namespace host
