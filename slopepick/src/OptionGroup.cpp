#include "OptionGroup.h"

#include "PanelLook.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>

#include <utility>

namespace slopepick {

OptionGroup::OptionGroup(QObject *owner, QString arrayName)
    : QObject(owner), m_arrayName(std::move(arrayName)), m_buttons(new QButtonGroup(this))
{
    m_buttons->setExclusive(true);
    connect(m_buttons, &QButtonGroup::idToggled, this, [this] { UpdateTabStop(); });
}

OptionGroup::~OptionGroup() = default;

QRadioButton *OptionGroup::Add(QWidget *parent, const QString &text, int left, int top, int width, int height)
{
    const int index = Count();
    QRadioButton *option =
        look::MakeOption(parent, look::ElementName(m_arrayName, index), text, left, top, width, height);
    // Options of several groups may share a parent: the button group, not
    // the parent, keeps each group exclusive (a button in a group is
    // exclusive with the group's buttons only). Being auto-exclusive lets
    // the arrow keys move to any enabled option of the group.
    option->setAutoExclusive(true);
    m_buttons->addButton(option, index);
    m_options.push_back(option);
    option->installEventFilter(this);
    connect(option, &QRadioButton::pressed, this,
            [this, option] { m_pressedWasSelected = option->isChecked(); });
    connect(option, &QRadioButton::clicked, this, [this, index] {
        // A click on the option already selected chooses nothing new.
        if (std::exchange(m_pressedWasSelected, false))
            return;
        if (m_clickStep)
            m_clickStep(index);
    });
    UpdateTabStop();
    return option;
}

void OptionGroup::SetClickStep(std::function<void(int)> step)
{
    m_clickStep = std::move(step);
}

int OptionGroup::Count() const
{
    return static_cast<int>(m_options.size());
}

QRadioButton *OptionGroup::Option(int index) const
{
    CheckIndex(index);
    return m_options[static_cast<std::size_t>(index)];
}

const QString &OptionGroup::ArrayName() const
{
    return m_arrayName;
}

int OptionGroup::SelectedIndex() const
{
    for (int i = 0; i < Count(); ++i)
        if (m_options[static_cast<std::size_t>(i)]->isChecked())
            return i;
    return -1;
}

bool OptionGroup::IsSelected(int index) const
{
    return Option(index)->isChecked();
}

void OptionGroup::Select(int index)
{
    Option(index)->setChecked(true);
    if (m_clickStep)
        m_clickStep(index);
}

void OptionGroup::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        look::RaiseNoSuchElement(m_arrayName, index);
}

void OptionGroup::Deselect(int index)
{
    QRadioButton *option = Option(index);
    if (!option->isChecked())
        return;
    // An exclusive group keeps its checked button; let go of it for a moment.
    m_buttons->setExclusive(false);
    option->setChecked(false);
    m_buttons->setExclusive(true);
}

void OptionGroup::DeselectAll()
{
    for (int i = 0; i < Count(); ++i)
        Deselect(i);
}

QRadioButton *OptionGroup::TabStop() const
{
    const int selected = SelectedIndex();
    if (selected >= 0 && m_options[static_cast<std::size_t>(selected)]->isEnabled())
        return m_options[static_cast<std::size_t>(selected)];
    for (QRadioButton *option : m_options)
        if (option->isEnabled())
            return option;
    return m_options.empty() ? nullptr : m_options.front();
}

void OptionGroup::UpdateTabStop()
{
    QRadioButton *stop = TabStop();
    for (QRadioButton *option : m_options)
        option->setFocusPolicy(option == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool OptionGroup::eventFilter(QObject *watched, QEvent *event)
{
    // Qt makes the option that had the focus the group's tab stop; once the
    // focus has left, the stop is the selected option again. An option that
    // is enabled or disabled may change which option that is.
    if (event->type() == QEvent::FocusOut || event->type() == QEvent::EnabledChange)
        UpdateTabStop();
    return QObject::eventFilter(watched, event);
}

} // namespace slopepick
