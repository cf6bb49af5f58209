/*
 * Finds a title by searching the panel table row by row: id 1009 gives the title of the row
 * numbered 9, and an id without a row raises.
 */
#include "JudgeTitles.h"

#include "Document.h"
#include "WorkPanelTable.h"

#include <automation/Error.h>

using namespace Qt::StringLiterals;

namespace slopepick {

QString JudgeTitleResource(int id)
{
    for (const WorkPanelRow &row : WorkPanelTable())
        if (1000 + row.number == id)
            return row.title;
    automation::Raise(automation::errors::ResourceNotFound, std::u16string(ErrorSource),
                      u"リソース " + QString::number(id).toStdU16String() + u" が見つかりません。");
}

} // namespace slopepick
