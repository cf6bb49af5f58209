#include "PanelRenderer.h"

#include "SampleDesign.h"

#include <mixview/Mixview.h>
#include <terracore/Terracore.h>

#include <QDir>
#include <QPixmap>

#include <stdexcept>

namespace host {

namespace {

using namespace Qt::StringLiterals;

QString save(QWidget &panel, const QDir &dir, const QString &name)
{
    panel.ensurePolished();
    const QString path = dir.filePath(name);
    if (!panel.grab().save(path))
        throw std::runtime_error(u"cannot write %1"_s.arg(path).toStdString());
    return path;
}

} // namespace

QStringList RenderReferencePanels(const SampleDesign &sample, const QString &directory)
{
    const QDir dir(directory);
    if (!dir.mkpath(u"."_s))
        throw std::runtime_error(u"cannot create %1"_s.arg(directory).toStdString());
    // The host creates one initialiser before it fills any panel.
    mixview::MixviewIniter initer;
    QStringList written;
    mixview::FormulaW formula;
    written << save(formula, dir, u"FormulaW.png"_s);
    mixview::RefferenceAForm a;
    mixview::RefferenceCForm c;
    const std::int16_t count = sample.design->CombinationCalcTable()->Count();
    for (std::int16_t i = 1; i <= count; ++i) {
        a.DispRefference(i, sample.design, sample.plantProperties);
        written << save(a, dir, u"plant-%1-A.png"_s.arg(i));
        c.DispRefference(i, sample.design, sample.plantProperties);
        written << save(c, dir, u"plant-%1-C.png"_s.arg(i));
    }
    return written;
}

} // namespace host
