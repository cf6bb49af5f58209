#pragma once

// Helper of the tests of the advice window and of the panels that open it:
// clicking a "Point" button (or pressing a key on it) with the modal advice
// window it opens read and closed by the test.

#include <controls/FlatButton.h>

#include <QApplication>
#include <QRegularExpression>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace advicewindow::testing {

/// What the advice window opened by a click showed.
struct OpenedAdvice
{
    /// The advice number of its advice control ("Tipcard" + n + "A"); 0 when
    /// no modal window opened.
    int number = 0;
    QString title;
    /// Whether the window was shown modally.
    bool modal = false;
};

/// Runs `open`. The advice window it opens modally is read and closed by a
/// timer of the test.
template <class Open> OpenedAdvice ReadAdviceOpenedBy(Open open)
{
    auto opened = std::make_shared<OpenedAdvice>();
    QTimer::singleShot(0, [opened] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        opened->title = modal->windowTitle();
        opened->modal = modal->isModal() && modal->isVisible();
        static const QRegularExpression adviceName(QStringLiteral("^Tipcard(\\d+)A$"));
        for (QWidget *child : modal->findChildren<QWidget *>()) {
            const auto match = adviceName.match(child->objectName());
            if (match.hasMatch())
                opened->number = match.captured(1).toInt();
        }
        modal->close();
    });
    open();
    return *opened;
}

/// Clicks `button` and reads the advice window it opens.
inline OpenedAdvice ClickAndReadAdvice(controls::FlatButton &button)
{
    return ReadAdviceOpenedBy([&button] { button.click(); });
}

} // namespace advicewindow::testing
