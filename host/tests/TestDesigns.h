#pragma once

// The sample designs of host/samples/ and small helpers of the host's tests.

#include "HostDesign.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <testsupport/TextTesting.h>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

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

// Writes beyond `bytes` fail in this process while it lives (EFBIG), also
// for root, so that a save can fail part way.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};

} // namespace host::tests
