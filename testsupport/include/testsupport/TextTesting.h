#pragma once

// Qt texts in failure messages, shared by the test suites that use Qt.

#include <QString>

#include <ostream>

/// A text in failure messages, as UTF-8.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
