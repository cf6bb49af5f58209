#pragma once

// Helper of the tests of the advice window and of the panels that open it:
// clicking a "Point" button with the modal advice window it opens read and
// closed by the test.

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

/// Clicks `button`. The advice window it opens modally is read and closed by
/// a timer of the test.
inline OpenedAdvice ClickAndReadAdvice(controls::FlatButton &button)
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
    button.click();
    return *opened;
}

} // namespace advicewindow::testing
