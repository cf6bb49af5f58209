/*
 * Keeps a list of absolute paths in the settings and mirrors it in a menu. The settings hold the
 * only copy: Add and Remove read it, change it and hand it to Store, which writes it and rebuilds
 * the menu.
 */
#include "RecentFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace host {

using namespace Qt::StringLiterals;

namespace {

const QString Key = u"recentFiles"_s;

} // namespace

RecentFiles::RecentFiles(QSettings &settings, QMenu &menu, QObject *parent)
    : QObject(parent), m_settings(settings), m_menu(menu)
{
    Rebuild();
}

QStringList RecentFiles::Files() const
{
    return m_settings.value(Key).toStringList();
}

void RecentFiles::Add(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = Files();
    // Removing first keeps a path from appearing twice: with b, a stored, adding a gives a, b.
    files.removeAll(absolute);
    files.prepend(absolute);
    Store(files.mid(0, Most));
}

void RecentFiles::Remove(const QString &path)
{
    QStringList files = Files();
    files.removeAll(QFileInfo(path).absoluteFilePath());
    Store(files);
}

void RecentFiles::Store(const QStringList &files)
{
    m_settings.setValue(Key, files);
    Rebuild();
}

void RecentFiles::Rebuild()
{
    m_menu.clear();
    const QStringList files = Files();
    for (int i = 0; i < files.size(); ++i) {
        const QString &path = files[i];
        // An ampersand in a file name is doubled, or Qt would take it for a mnemonic.
        QAction *action =
            m_menu.addAction(u"&%1 %2"_s.arg(i + 1).arg(QFileInfo(path).fileName().replace(u'&', u"&&"_s)),
                             this, [this, path] { Q_EMIT OpenRequested(path); });
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setStatusTip(QDir::toNativeSeparators(path));
    }
    m_menu.setEnabled(!files.isEmpty());
}

} // namespace host
