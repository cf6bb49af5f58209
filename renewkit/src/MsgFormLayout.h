#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace renewkit::msgform {

/// The status labels, which change during a run.
struct Labels
{
    QLabel *combiDataStatus;
    QLabel *dbStatus;
};

/// Gives `form` its caption, size, place on the screen and four labels.
Labels Build(QWidget *form);
/// A status label's "done" look: `text` in blue.
void ShowDone(QLabel *label, const QString &text);
/// A message box with an OK button only; `unattended`: it closes by itself
/// and the text goes to the standard error too.
void ShowMessage(QWidget *parent, const QString &text, bool unattended);

} // namespace renewkit::msgform
