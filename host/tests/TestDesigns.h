#pragma once

// The sample designs of host/samples/ and small helpers of the host's tests.

#include "HostDesign.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <testsupport/WidgetTesting.h>

#include <gtest/gtest.h>

namespace host::tests {

inline QString SamplePath(const char *name)
{
    return QStringLiteral(SAMPLES_DIR "/") + QString::fromUtf8(name);
}

inline QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

inline automation::Currency Cy(const char16_t *text)
{
    return automation::Currency::Parse(text);
}

} // namespace host::tests
