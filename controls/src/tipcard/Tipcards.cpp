#include <controls/Tipcards.h>

#include "TipcardCard.h"

#include <controls/ControlRegistry.h>

namespace controls {

QList<int> TipcardNumbers()
{
    QList<int> numbers;
    for (const tipcard::TipcardContent &content : tipcard::TipcardContents())
        numbers.append(content.number);
    return numbers;
}

namespace {

constexpr QStringView Library = u"Tipcard";

// "Tipcard12": the class name of an advice within the library.
QString ClassName(int number)
{
    return u"Tipcard%1"_qs.arg(number);
}

std::vector<CreatableControl> AdviceControls()
{
    std::vector<CreatableControl> controls;
    for (const tipcard::TipcardContent &content : tipcard::TipcardContents()) {
        const int number = content.number;
        controls.push_back({ClassName(number), [number](QWidget *parent) -> QWidget * {
                                return new tipcard::TipcardCard(*tipcard::FindTipcard(number), parent);
                            }});
    }
    return controls;
}

// The advice controls can be created as soon as the library is loaded.
const ControlRegistration registration(Library, AdviceControls());

} // namespace

QString TipcardProgId(int number)
{
    return Library.toString() + u'.' + ClassName(number);
}

QSize TipcardSizeTwips(int number)
{
    const tipcard::TipcardContent *content = tipcard::FindTipcard(number);
    return content ? QSize(content->widthTwips, content->heightTwips) : QSize();
}

} // namespace controls
