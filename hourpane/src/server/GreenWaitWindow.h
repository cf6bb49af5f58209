#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <memory>

namespace hourpane {

class WaitForm;

/// One wait window object of the server, at /Hourpane/GreenWaitWindow/<n>,
/// created for one client connection. Owns its WaitForm and listens to the
/// form's two events.
class GreenWaitWindow : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool ButtonVisible READ ButtonVisible WRITE SetButtonVisible)
    Q_PROPERTY(bool IsCencelButtonClicked READ IsCencelButtonClicked)
    Q_PROPERTY(QString LabelCaption READ LabelCaption WRITE SetLabelCaption)

public:
    /// The longest working message taken, in UTF-16 code units. The message
    /// line shows some twenty characters; a longer text is refused with
    /// InvalidArgs, so that no client can make the shared server spend its
    /// time laying out a text nobody can read while the others wait.
    static constexpr qsizetype CaptionLimit = 4000;

    /// The object owns form, a WaitForm not loaded yet (a new one when null).
    GreenWaitWindow(const QDBusConnection &connection, QString path, QString client,
                    std::unique_ptr<WaitForm> form = nullptr, QObject *parent = nullptr);
    ~GreenWaitWindow() override;

    void SetButtonVisible(bool value);
    bool ButtonVisible() const;
    bool IsCencelButtonClicked() const;
    void SetLabelCaption(const QString &value);
    QString LabelCaption() const;

    const QString &Path() const;
    const QString &Client() const;
    WaitForm &Form() const;

public Q_SLOTS:
    void StartAnime(int hWnd);
    void StopAnime();
    void Release();

Q_SIGNALS:
    /// Raised after the creator's events object answered (or timed out).
    void OnCancelButtonClicked();
    /// The creator released the object.
    void Released(const QString &path);
    /// A tick found that the stored owner window no longer exists: the
    /// client's objects go, as its whole server would on its own desktop.
    void OwnerLost(const QString &client);

private:
    void FormCancelButtonClicked();
    void EventDelivered();
    void FormTimer();

    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace hourpane
