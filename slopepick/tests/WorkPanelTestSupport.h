#pragma once

// Helpers of the work panel tests: creating a panel as a host does, finding
// its controls by name, and clicking a "Point" button with the modal advice
// window found and closed by the test.

#include <slopepick/WorkPanel.h>

#include <controls/FlatButton.h>

#include <terracore/GreenData.h>

#include <testsupport/AutomationTesting.h>

#include <QApplication>
#include <QRegularExpression>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace slopepick::testing {

using namespace Qt::StringLiterals;

using testsupport::ErrorNumberOf;

/// A panel created through the registry, as a host creates it.
inline std::unique_ptr<WorkPanel> MakePanel(const QString &name)
{
    return std::unique_ptr<WorkPanel>(CreateWorkPanel(name));
}

/// A new design document.
inline std::shared_ptr<terracore::GreenData> NewDocument()
{
    return std::make_shared<terracore::GreenData>();
}

template <class T = QWidget> T &Child(QWidget &parent, const QString &name)
{
    T *child = parent.findChild<T *>(name);
    if (!child)
        throw std::runtime_error("no child " + name.toStdString());
    return *child;
}

/// What the advice window opened by a click showed.
struct OpenedAdvice
{
    /// The advice number of its advice control ("Tipcard" + n + "A"); 0 when
    /// no modal window opened.
    int number = 0;
    QString title;
};

/// Clicks the panel's "Point" button. The advice window it opens modally is
/// read and closed by a timer of the test.
inline OpenedAdvice ClickPoint(WorkPanel &panel)
{
    auto opened = std::make_shared<OpenedAdvice>();
    QTimer::singleShot(0, [opened] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        opened->title = modal->windowTitle();
        static const QRegularExpression adviceName(u"^Tipcard(\\d+)A$"_s);
        for (QWidget *child : modal->findChildren<QWidget *>()) {
            const auto match = adviceName.match(child->objectName());
            if (match.hasMatch())
                opened->number = match.captured(1).toInt();
        }
        modal->close();
    });
    Child<controls::FlatButton>(panel, u"PointButton"_s).click();
    return *opened;
}

} // namespace slopepick::testing
