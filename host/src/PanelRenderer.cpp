#include "PanelRenderer.h"

#include "HostDesign.h"
#include "ReferencePanels.h"

#include <mixview/Mixview.h>
#include <terracore/Terracore.h>

#include <QDir>
#include <QPixmap>

#include <memory>
#include <stdexcept>

namespace host {

using namespace Qt::StringLiterals;

QString SavePicture(QWidget &widget, const QString &directory, const QString &name)
{
    const QDir dir(directory);
    if (!dir.mkpath(u"."_s))
        throw std::runtime_error(u"%1: フォルダを作れません"_s.arg(directory).toStdString());
    widget.ensurePolished();
    const QString path = dir.filePath(name);
    if (!widget.grab().save(path))
        throw std::runtime_error(u"%1: 書き込めません"_s.arg(path).toStdString());
    return path;
}

QStringList RenderReferencePanels(const HostDesign &host, const QString &directory)
{
    // The host creates an initialiser before it fills any panel.
    mixview::MixviewIniter initer;
    QStringList written;
    mixview::FormulaW formula;
    written << SavePicture(formula, directory, u"FormulaW.png"_s);
    const std::int16_t count = host.design->CombinationCalcTable()->Count();
    for (const QString &name : mixview::ReferencePanelNames()) {
        const std::unique_ptr<mixview::ReferencePanel> panel(mixview::CreateReferencePanel(name));
        for (std::int16_t i = 1; i <= count; ++i) {
            panel->DispRefference(i, host.design, host.plantProperties);
            written << SavePicture(*panel, directory,
                                   u"plant-%1-%2.png"_s.arg(i).arg(ReferencePanelLetter(name)));
        }
    }
    return written;
}

} // namespace host
