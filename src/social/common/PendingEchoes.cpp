/*
 * Decides which echoes a reply may lack by comparing running counts instead of times.
 */
#include "social/common/PendingEchoes.h"

int PendingEchoes::Sent(const QString& text)
{
    m_echoes.append({++m_sent, text});
    return m_sent;
}

void PendingEchoes::Answered(int ticket)
{
    for (Echo& echo : m_echoes)
        if (echo.ticket == ticket)
            echo.answeredAfter = m_asked;
}

QStringList PendingEchoes::Unsettled(int asked)
{
    // An echo answered when 3 replies had been asked for survives reply 3 and goes with reply 4;
    // an unanswered one holds the int maximum and stays.
    m_echoes.removeIf([asked](const Echo& echo) { return echo.answeredAfter < asked; });
    QStringList texts;
    for (const Echo& echo : std::as_const(m_echoes))
        texts << echo.text;
    return texts;
}
