#pragma once

#include <QIcon>
#include <QImage>
#include <QVariantMap>
#include <QWidget>

#include <memory>

namespace hourpane {

/// The wait window: a borderless, always-on-top window, not in the task bar,
/// with the six-frame animation, the working or the cancelling message and
/// the cancel button. The window is loaded (made topmost, message mode 0,
/// frame 0) at the first use of any of its members; its timer runs from
/// StartAnime to StopAnime only.
class WaitForm : public QWidget
{
    Q_OBJECT

public:
    explicit WaitForm(QWidget *parent = nullptr);
    ~WaitForm() override;

    /// The working message.
    QString LabelCaption();
    void SetLabelCaption(const QString &value);
    /// Shows or hides cmdCancel and re-centres both messages.
    bool ButtonVisible();
    void SetButtonVisible(bool value);
    /// Enabled state of cmdCancel itself (regardless of the window's).
    bool CancelButtonEnabled();
    void SetCancelButtonEnabled(bool value);
    /// Timer on / off.
    void StartAnime();
    void StopAnime();

    /// Shows the window modeless, centred on the screen.
    void ShowCentred();
    /// Makes the X11 window ownerId the owner of the shown window.
    void AttachOwner(quint32 ownerId);
    /// Enables the whole window again after the cancel event was delivered.
    void EnableWindow();

    /// The icon of every wait window, the last animation frame: set once
    /// for the application (when the first window is shown) rather than
    /// drawn for each window.
    static QIcon WindowIcon();

    /// The window drawn into an image (loads it first).
    QImage RenderImage();
    /// Read-only state for the test hooks; does not load the window.
    QVariantMap Diagnostics() const;

Q_SIGNALS:
    void OnCancelButtonClicked();
    void OnTimer();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void EnsureLoaded();
    void Load();
    void SetMessageMode(int mode);
    void NameByShownMessage();
    void NextFrame();
    void DrawCurrentFrame();
    const QImage &CurrentFrame() const;
    void CancelPressed();

    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace hourpane
