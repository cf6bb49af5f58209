#pragma once

#include <QString>
#include <QStringList>

#include <vector>

/// One line of a tab-separated data file of the tests, with its line number
/// for failure messages.
struct DataLine
{
    int number = 0;
    QStringList fields;
};

/// The lines of the UTF-8 file `name` in the tests' data folder, without the
/// comment lines (starting with "#") and blank lines. A file that cannot be
/// read gives no lines and a test failure.
std::vector<DataLine> ReadTabSeparated(const QString &name);
