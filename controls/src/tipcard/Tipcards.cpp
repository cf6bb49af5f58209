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

QString TipcardProgId(int number)
{
    return u"Tipcard.Tipcard%1"_qs.arg(number);
}

QSize TipcardSizeTwips(int number)
{
    const tipcard::TipcardContent *content = tipcard::FindTipcard(number);
    return content ? QSize(content->widthTwips, content->heightTwips) : QSize();
}

namespace {

void RegisterTipcards()
{
    for (const tipcard::TipcardContent &content : tipcard::TipcardContents()) {
        const int number = content.number;
        RegisterControl(TipcardProgId(number), [number](QWidget *parent) -> QWidget * {
            return new tipcard::TipcardCard(*tipcard::FindTipcard(number), parent);
        });
    }
}

// The advice controls can be created as soon as the library is loaded.
const bool s_registered = (RegisterTipcards(), true);

} // namespace

} // namespace controls
