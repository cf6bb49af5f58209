#include "ReferencePanels.h"

#include <mixview/Mixview.h>

#include <controls/ControlRegistry.h>

#include <QWidget>

namespace host {

using namespace Qt::StringLiterals;

QStringList ReferencePanelLetters()
{
    return {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s};
}

QString ReferencePanelId(const QString &letter)
{
    return u"Mixview.Refference"_s + letter + u"Form"_s;
}

mixview::ReferencePanel *CreateReferencePanel(const QString &letter, QWidget *parent)
{
    const QString id = ReferencePanelId(letter);
    if (!controls::IsControlRegistered(id))
        return nullptr;
    QWidget *widget = controls::CreateControl(id, parent);
    auto *panel = qobject_cast<mixview::ReferencePanel *>(widget);
    if (!panel)
        delete widget;
    return panel;
}

} // namespace host
