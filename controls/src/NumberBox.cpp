#include <controls/NumberBox.h>

#include <automation/Currency.h>
#include <automation/Error.h>
#include <automation/Format.h>

#include <QApplication>
#include <QKeyEvent>
#include <QValidator>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace controls {

namespace {

// Integer digits a user may type: far below the currency's range.
constexpr int MaxIntegerDigits = 10;

/// The ASCII form of the characters a Japanese input method types for a
/// number; other characters are left as they are.
QChar AsciiOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'０' && u <= u'９')
        return QChar(u'0' + (u - u'０'));
    if (u == u'．' || u == u'。')
        return u'.';
    if (u == u'－' || u == u'−' || u == u'ー')
        return u'-';
    return c;
}

/// Accepts what may grow into a number of the box: an optional minus, digits
/// and at most `places` decimals. Turns full-width input into ASCII first.
class NumberValidator : public QValidator
{
public:
    NumberValidator(QObject *parent, int places, bool negative)
        : QValidator(parent), m_places(places), m_negative(negative)
    {
    }

    State validate(QString &input, int &) const override
    {
        for (QChar &c : input)
            c = AsciiOf(c);
        qsizetype i = 0;
        if (i < input.size() && input[i] == u'-') {
            if (!m_negative)
                return Invalid;
            ++i;
        }
        int integerDigits = 0;
        while (i < input.size() && input[i].isDigit() && input[i].unicode() < 128) {
            ++integerDigits;
            ++i;
        }
        if (integerDigits > MaxIntegerDigits)
            return Invalid;
        if (i < input.size() && input[i] == u'.') {
            if (m_places == 0)
                return Invalid;
            ++i;
            int decimals = 0;
            while (i < input.size() && input[i].isDigit() && input[i].unicode() < 128) {
                ++decimals;
                ++i;
            }
            if (decimals > m_places)
                return Invalid;
        }
        if (i != input.size())
            return Invalid;
        return Acceptable;
    }

private:
    int m_places;
    bool m_negative;
};

std::optional<automation::Currency> NumberOf(const QString &text)
{
    // Only a sign or a point is not yet a number.
    if (!std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    try {
        return automation::Currency::Parse(text.toStdU16String());
    } catch (const automation::Error &) {
        return std::nullopt;
    }
}

} // namespace

class NumberBox::Private
{
public:
    explicit Private(NumberBox *box) : q(box) {}

    /// Shows `shown` in the box's format and holds the number shown.
    void Show(automation::Currency shown);
    /// The range as the box's accessible description.
    void UpdateDescription();

    NumberBox *const q;
    automation::Currency minValue{0};
    automation::Currency maxValue{0};
    int places = 0;
    std::optional<automation::Currency> value;
    NumberValidator *validator = nullptr;
};

NumberBox::NumberBox(QWidget *parent) : QLineEdit(parent), d(std::make_unique<Private>(this))
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Full-width characters come through the input method.
    setAttribute(Qt::WA_InputMethodEnabled, true);
    SetDecimalPlaces(0);
    connect(this, &QLineEdit::textEdited, this, [this](const QString &text) {
        d->value = NumberOf(text);
        Update();
        Q_EMIT ValueChanged();
    });
}

NumberBox::~NumberBox() = default;

automation::Currency NumberBox::MinValue() const
{
    return d->minValue;
}

void NumberBox::SetMinValue(automation::Currency value)
{
    d->minValue = value;
    SetDecimalPlaces(d->places); // the sign may now be typed, or no longer
    Update();
}

automation::Currency NumberBox::MaxValue() const
{
    return d->maxValue;
}

void NumberBox::SetMaxValue(automation::Currency value)
{
    d->maxValue = value;
    Update();
    d->UpdateDescription();
}

int NumberBox::DecimalPlaces() const
{
    return d->places;
}

void NumberBox::SetDecimalPlaces(int places)
{
    d->places = std::clamp(places, 0, 4);
    delete d->validator;
    d->validator = new NumberValidator(this, d->places, d->minValue < automation::Currency(0));
    setValidator(d->validator);
    if (d->value)
        d->Show(*d->value);
    d->UpdateDescription();
}

std::optional<automation::Currency> NumberBox::Value() const
{
    return d->value;
}

void NumberBox::SetValue(automation::Currency value)
{
    d->Show(value);
    Update();
    Q_EMIT ValueChanged();
}

void NumberBox::Private::Show(automation::Currency shown)
{
    // The box holds the number it shows, so that what it judges and hands
    // back is what the user sees: 0.45 in a box of one place is 0.5.
    const QString text = q->FormatValue(shown);
    value = NumberOf(text);
    q->setText(text);
}

void NumberBox::Private::UpdateDescription()
{
    q->setAccessibleDescription(q->FormatValue(minValue) + u'～' + q->FormatValue(maxValue));
}

void NumberBox::ClearValue()
{
    d->value.reset();
    clear();
    Update();
    Q_EMIT ValueChanged();
}

bool NumberBox::IsInvalid() const
{
    return !d->value || *d->value < d->minValue || *d->value > d->maxValue;
}

QString NumberBox::FormatValue(automation::Currency value) const
{
    const QString pattern = d->places == 0 ? u"0"_s : u"0."_s + QString(d->places, u'0');
    return QString::fromStdU16String(automation::FormatNumber(value, pattern.toStdU16String()));
}

void NumberBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(this, &tab);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumberBox::focusOutEvent(QFocusEvent *event)
{
    // What the user typed is shown in the box's format once they leave it.
    if (d->value && isModified()) {
        d->Show(*d->value);
        setModified(false);
    }
    QLineEdit::focusOutEvent(event);
}

void NumberBox::Update()
{
    QPalette p = palette();
    const bool outOfRange = d->value && IsInvalid();
    p.setColor(QPalette::Text,
               outOfRange ? QColor(255, 0, 0) : QApplication::palette().color(QPalette::Text));
    setPalette(p);
}

} // namespace controls
