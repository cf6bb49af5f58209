#pragma once

// Small editors and buttons shared by the pages of the design steps: each
// made with its object name, an editor's range taken from the design file's
// field tables where the file holds the value, so that what an editor lets
// through the reader accepts.

#include "DesignFields.h"

#include <automation/Currency.h>
#include <fixes/Table.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace host {

/// The range of `key` in `table`; the whole of FieldRange when not found.
template <class Record> FieldRange RangeOf(FieldTable<Record> table, QLatin1StringView key)
{
    const Field<Record> *field = FindField(table, key);
    return field ? field->range : FieldRange{};
}

/// The names of a fixed-text table from entry 1 on (entry 0 is None), each
/// with its enumeration value.
template <std::size_t N>
QComboBox *Choices(QWidget *parent, const QString &name, const fixes::Table<QString, N> &names)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    for (int value = 1; value < static_cast<int>(N); ++value) {
        if (!names(value).isEmpty())
            combo->addItem(names(value), value);
    }
    return combo;
}

/// Selects the entry of `value`; none (an empty box) when no entry has it.
inline void Select(QComboBox *combo, int value)
{
    combo->setCurrentIndex(combo->findData(value));
}

inline QLabel *ValueLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

/// A box of whole numbers over `range`; its lowest value, one below the
/// range, shows "-" for a value not given.
inline QSpinBox *WholeBox(QWidget *parent, const QString &name, FieldRange range, const QString &suffix)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(static_cast<int>(range.min) - 1, static_cast<int>(range.max));
    box->setSpecialValueText(QStringLiteral("-"));
    box->setSuffix(suffix);
    return box;
}

/// A box of decimal numbers over `range`, `decimals` places; its lowest
/// value, below the range, shows "-" for a value not given.
inline QDoubleSpinBox *DecimalBox(QWidget *parent, const QString &name, FieldRange range, int decimals,
                                  const QString &suffix)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setDecimals(decimals);
    box->setRange(std::min(range.min, 0.0) - 1, range.max);
    box->setSpecialValueText(QStringLiteral("-"));
    box->setSuffix(suffix);
    return box;
}

/// What a WholeBox holds when it shows `value`: UnsetValue at its lowest.
inline std::int16_t WholeOf(const QSpinBox *box, int value)
{
    return static_cast<std::int16_t>(value <= box->minimum() ? automation::UnsetValue : value);
}

/// Shows `value` in a WholeBox; UnsetValue shows "-".
inline void ShowWhole(QSpinBox *box, int value)
{
    box->setValue(value == automation::UnsetValue ? box->minimum() : value);
}

/// What a DecimalBox holds when it shows `value`: `unset` at its lowest.
inline automation::Currency DecimalOf(const QDoubleSpinBox *box, double value,
                                      automation::Currency unset = automation::UnsetCurrency)
{
    return value <= box->minimum() ? unset : automation::Currency::FromDouble(value);
}

/// Shows `value` in a DecimalBox; UnsetCurrency shows "-".
inline void ShowDecimal(QDoubleSpinBox *box, automation::Currency value)
{
    box->setValue(value == automation::UnsetCurrency ? box->minimum() : value.ToDouble());
}

/// Takes back what the children of `owner` tell it: called first by the
/// destructor of a part whose members go before its children do, so that
/// a child's signal while it is destroyed (a table's current cell) reaches
/// nothing that is gone already.
inline void DisconnectChildren(QObject *owner)
{
    for (QObject *child : owner->findChildren<QObject *>())
        QObject::disconnect(child, nullptr, owner, nullptr);
}

inline QLineEdit *TextBox(QWidget *parent, const QString &name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

inline QPushButton *Button(QWidget *parent, const QString &name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

inline QCheckBox *Check(QWidget *parent, const QString &name, const QString &text)
{
    auto *check = new QCheckBox(text, parent);
    check->setObjectName(name);
    return check;
}

} // namespace host
