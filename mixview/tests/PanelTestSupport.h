#pragma once

// Helpers of the panel tests: finding widgets by object name, reading a
// grid, and the initialiser every panel test needs.

#include <mixview/MixviewIniter.h>

#include <controls/SpreadGrid.h>

#include <automation/Error.h>

#include <QLabel>
#include <QString>

#include <gtest/gtest.h>

#include <functional>

namespace mixview::testing {

/// Creates the library's initialiser once for the test program.
inline void InitOnce()
{
    static MixviewIniter initer;
}

template <class T = QWidget> T &Child(QWidget &parent, const QString &name)
{
    T *child = parent.findChild<T *>(name);
    if (!child)
        throw std::runtime_error("no child " + name.toStdString());
    return *child;
}

inline controls::SpreadGrid &Grid(QWidget &panel, const QString &name)
{
    return Child<controls::SpreadGrid>(panel, name);
}

inline QString LabelText(QWidget &panel, const QString &name)
{
    return Child<QLabel>(panel, name).text();
}

/// The error number a call raises, or 0 when it raises none.
inline std::int32_t ErrorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const automation::Error &e) {
        return e.Number();
    }
    return 0;
}

} // namespace mixview::testing
