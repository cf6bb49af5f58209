#pragma once

#include <QObject>
#include <QStringList>

class QMenu;
class QSettings;

namespace host {

/// The design files opened or saved last, newest first, kept in the
/// settings, and the menu that lists them (1 to 9 as mnemonics).
class RecentFiles : public QObject
{
    Q_OBJECT

public:
    static constexpr int Most = 8;

    /// Fills `menu` from `settings` and keeps it up to date; both must
    /// outlive this object.
    RecentFiles(QSettings &settings, QMenu &menu, QObject *parent = nullptr);

    QStringList Files() const;
    /// Puts `path` first.
    void Add(const QString &path);
    /// Takes `path` off the list (a file that can no longer be opened).
    void Remove(const QString &path);

Q_SIGNALS:
    void OpenRequested(const QString &path);

private:
    void Store(const QStringList &files);
    void Rebuild();

    QSettings &m_settings;
    QMenu &m_menu;
};

} // namespace host
