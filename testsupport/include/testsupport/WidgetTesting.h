#pragma once

// Finding the widgets of a panel or window by their object names, shared
// by the widget test suites.

#include <testsupport/TextTesting.h>

#include <QString>
#include <QWidget>

#include <stdexcept>

namespace testsupport {

/// The child of `parent` named `name`, at any depth; a test error when there
/// is none, so that a missing control fails the test that looks for it.
template <class T = QWidget> T &Child(QWidget &parent, const QString &name)
{
    T *child = parent.findChild<T *>(name);
    if (!child)
        throw std::runtime_error("no child " + name.toStdString());
    return *child;
}

} // namespace testsupport
