/*
 * Cuts the letter out of a panel's name by dropping a prefix and suffix of fixed length.
 */
#include "ReferencePanels.h"

using namespace Qt::StringLiterals;

namespace host {

QString ReferencePanelLetter(const QString &panelName)
{
    // "Refference" + letter + "Form".
    static const qsizetype prefix = u"Refference"_s.size();
    return panelName.mid(prefix, panelName.size() - prefix - u"Form"_s.size());
}

} // namespace host
