#include "OptionGroup.h"

#include "PanelLook.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace slopepick {

OptionGroup::OptionGroup(QObject *owner, QString arrayName)
    : QObject(owner), m_arrayName(std::move(arrayName)), m_buttons(new QButtonGroup(this))
{
    m_buttons->setExclusive(true);
}

OptionGroup::~OptionGroup() = default;

QRadioButton *OptionGroup::Add(QWidget *parent, const QString &text, int left, int top, int width, int height)
{
    const int index = Count();
    QRadioButton *option =
        look::MakeOption(parent, look::ElementName(m_arrayName, index), text, left, top, width, height);
    // Options of several groups may share a parent: the button group, not
    // the parent, keeps each group exclusive.
    option->setAutoExclusive(false);
    m_buttons->addButton(option, index);
    m_options.push_back(option);
    connect(option, &QRadioButton::clicked, this, [this, index] {
        if (m_clickStep)
            m_clickStep(index);
    });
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

} // namespace slopepick
