/*
 * Splits a test data file into lines of fields.
 */
#include "TabSeparatedData.h"

#include <QFile>

#include <gtest/gtest.h>

std::vector<DataLine> ReadTabSeparated(const QString &name)
{
    QFile file(QStringLiteral(FIXES_TEST_DATA_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
        return {};
    }
    std::vector<DataLine> lines;
    int number = 0;
    while (!file.atEnd()) {
        // Counted before any line is skipped, so the number matches the one an editor shows.
        ++number;
        QString line = QString::fromUtf8(file.readLine());
        // Only the line feed is cut. Trimming would also remove a final tab, which marks an empty
        // last field.
        if (line.endsWith(u'\n'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        lines.push_back({number, line.split(u'\t')});
    }
    return lines;
}
