#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QButtonGroup;
class QRadioButton;
class QWidget;

namespace slopepick {

/// A control array of option buttons of which at most one is selected.
/// Selecting an option in code runs the group's click step exactly as the
/// user's click does; a click on the option that is already selected
/// chooses nothing and runs no step.
///
/// From the keyboard the group is one stop of the Tab order: Tab enters it
/// at the selected option (at the first enabled one while none is), and the
/// arrow keys move between its enabled options, selecting as they go once
/// an option is selected.
class OptionGroup : public QObject
{
    Q_OBJECT

public:
    /// Options are named arrayName(0), arrayName(1), ...
    OptionGroup(QObject *owner, QString arrayName);
    ~OptionGroup() override;

    /// Adds the next option on `parent` (the panel or a frame), in twips.
    QRadioButton *Add(QWidget *parent, const QString &text, int left, int top, int width, int height);

    /// What runs after an option has been selected, by the user or in code.
    void SetClickStep(std::function<void(int index)> step);

    int Count() const;
    QRadioButton *Option(int index) const;
    const QString &ArrayName() const;

    /// The selected option, or -1.
    int SelectedIndex() const;
    bool IsSelected(int index) const;

    /// Selects option `index` and runs the click step. An index the group
    /// does not have raises the error of a missing control array element.
    void Select(int index);
    /// Raises that error for an index the group does not have.
    void CheckIndex(int index) const;

    /// Clears the selection of one option, or of all.
    void Deselect(int index);
    void DeselectAll();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// The option that Tab enters the group at.
    QRadioButton *TabStop() const;
    void UpdateTabStop();

    QString m_arrayName;
    QButtonGroup *m_buttons;
    std::vector<QRadioButton *> m_options;
    std::function<void(int)> m_clickStep;
    bool m_pressedWasSelected = false;
};

} // namespace slopepick
