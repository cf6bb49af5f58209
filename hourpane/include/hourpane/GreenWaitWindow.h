#pragma once

#include <hourpane/HourpaneClientExport.h>

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace hourpane {

/// The host's handle on one wait window of the Hourpane server
/// (Hourpane.GreenWaitWindow on the session bus). Construction creates the
/// remote object, starting the server if needed; destruction releases it.
/// Every member is a synchronous call into the server and throws
/// automation::Error when the server cannot be reached.
///
/// The cancel event arrives while the host's event loop runs: as the Qt
/// signal OnCancelButtonClicked and through the handler set with
/// SetOnCancelButtonClicked, once per press. The wait window stays disabled
/// until both have returned (or for at most 5 seconds).
class HOURPANE_CLIENT_EXPORT GreenWaitWindow : public QObject
{
    Q_OBJECT

public:
    /// Creates a wait window on the session bus. Throws automation::Error
    /// (CannotCreateObject) when the server cannot be started or reached.
    explicit GreenWaitWindow(QObject *parent = nullptr);
    /// Creates a wait window on the given bus connection.
    explicit GreenWaitWindow(const QDBusConnection &connection, QObject *parent = nullptr);
    ~GreenWaitWindow() override;

    GreenWaitWindow(const GreenWaitWindow &) = delete;
    GreenWaitWindow &operator=(const GreenWaitWindow &) = delete;

    /// Shows or hides the cancel button and re-centres the messages.
    void SetButtonVisible(bool value);
    /// Whether the cancel button is shown.
    bool ButtonVisible() const;
    /// True after the user pressed cancel, until the next StartAnime.
    bool IsCencelButtonClicked() const;
    /// The working message. A text longer than the server takes (4 000
    /// characters) raises InvalidProcedureCall and leaves the message as it was.
    void SetLabelCaption(const QString &value);
    QString LabelCaption() const;
    /// Shows the window owned by the host's X11 window hWnd (0: no owner),
    /// starts the animation and enables the cancel button.
    void StartAnime(std::int32_t hWnd);
    /// Stops the animation and hides the window.
    void StopAnime();

    /// Handler run on each cancel event, after the signal.
    void SetOnCancelButtonClicked(std::function<void()> handler);

    /// Object path of the remote object and the server's unique bus name.
    QString ObjectPath() const;
    QString ServerName() const;

Q_SIGNALS:
    /// The user pressed the cancel button.
    void OnCancelButtonClicked();

private Q_SLOTS:
    void RaiseCancelEvent();

private:
    friend class EventSink;

    struct HOURPANE_CLIENT_NO_EXPORT Private;
    std::unique_ptr<Private> const d;
};

} // namespace hourpane
