#pragma once

#include <QDBusError>
#include <QDBusMessage>
#include <QString>

#include <optional>

namespace hourpane {

/// The message that ObjectDispatcher is answering on this thread, as
/// QDBusContext is for Qt's own dispatch (which the server's objects do not
/// use: they check their caller before anything is dispatched). A member
/// reached through the dispatcher learns its caller here and may refuse the
/// call with a D-Bus error instead of its result.
class CallContext
{
public:
    /// Makes message the current call of this thread until destruction.
    explicit CallContext(const QDBusMessage &message);
    ~CallContext();

    CallContext(const CallContext &) = delete;
    CallContext &operator=(const CallContext &) = delete;

    /// Unique bus name of the current caller; empty outside a dispatch.
    static QString Caller();
    /// Answers the current call with the error instead of its result.
    /// Outside a dispatch there is nobody to answer, and nothing happens.
    static void Refuse(QDBusError::ErrorType type, const QString &text);
    static void Refuse(const QString &errorName, const QString &text);

    /// The refusal's error reply, if a member refused the call.
    std::optional<QDBusMessage> Refusal() const;

private:
    const QDBusMessage m_message;
    std::optional<QDBusMessage> m_refusal;
    CallContext *const m_outer;
};

} // namespace hourpane
