/*
 * Keeps a stack of the calls being answered on each thread, linked through m_outer, so that the
 * static members act on the innermost one.
 */
#include "CallContext.h"

namespace hourpane {

namespace {

thread_local CallContext *t_current = nullptr;

} // namespace

CallContext::CallContext(const QDBusMessage &message) : m_message(message), m_outer(t_current)
{
    t_current = this;
}

CallContext::~CallContext()
{
    // Contexts must end in the reverse order of their making, or t_current would point to a
    // destroyed one.
    t_current = m_outer;
}

QString CallContext::Caller()
{
    return t_current ? t_current->m_message.service() : QString();
}

void CallContext::Refuse(QDBusError::ErrorType type, const QString &text)
{
    Refuse(QDBusError::errorString(type), text);
}

void CallContext::Refuse(const QString &errorName, const QString &text)
{
    // The first refusal wins: it names what went wrong first.
    if (t_current && !t_current->m_refusal)
        t_current->m_refusal = t_current->m_message.createErrorReply(errorName, text);
}

std::optional<QDBusMessage> CallContext::Refusal() const
{
    return m_refusal;
}

} // namespace hourpane
