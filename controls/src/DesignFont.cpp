#include <controls/DesignFont.h>

#include <QStringList>

namespace controls {

void ApplyFontSubstitutions()
{
    // insertSubstitution appends; only add what is not there yet, so that
    // repeated calls leave one entry per design font.
    const QString pGothic = QString::fromUtf16(PGothicName);
    const QString gothic = QString::fromUtf16(GothicName);
    if (!QFont::substitutes(pGothic).contains(u"IPAPGothic", Qt::CaseInsensitive))
        QFont::insertSubstitution(pGothic, u"IPAPGothic"_qs);
    if (!QFont::substitutes(gothic).contains(u"IPAGothic", Qt::CaseInsensitive))
        QFont::insertSubstitution(gothic, u"IPAGothic"_qs);
}

QFont DesignFont(const QString &family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont PGothicFont(double points, bool bold)
{
    return DesignFont(QString::fromUtf16(PGothicName), points, bold);
}

QFont GothicFont(double points, bool bold)
{
    QFont font = DesignFont(QString::fromUtf16(GothicName), points, bold);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::Monospace);
    return font;
}

namespace {
// The design fonts are found from the moment the library is loaded.
const bool s_substituted = (ApplyFontSubstitutions(), true);
} // namespace

} // namespace controls
