/*
 * Reads two parallel lists, questions and answers, from a configured address and pairs them by
 * position into accordion rows. calljsonZor starts the fetch, Fetch stores both lists and
 * instanciador builds the rows from them.
 */
#include "news/faq/faqvcpController.h"

#include "engine/Http.h"
#include "engine/Log.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcNews)

faqvcpController::faqvcpController(QObject* parent)
    : QObject(parent)
    , m_faq(this)
{
}

void faqvcpController::calljsonZor()
{
    const QString url = *address;
    if (!url.isEmpty())
        Fetch(url);
}

Routine faqvcpController::Fetch(QString url)
{
    const Reply reply = co_await Http::Get(url);
    // A failed request leaves the rows already shown as they were.
    if (reply.failed())
        co_return;
    Log::Reply(lcNews(), u"JSON: ", reply.text());
    const FaqObject::PlayerInfo info = FaqObject::PlayerInfo::CreateFromJSON(reply.text());
    // The number of questions decides the number of rows; surplus answers are dropped.
    const int n = static_cast<int>(info.pregunta.size());
    pregunta0 = info.pregunta;
    // A list of answers shorter than the questions leaves the last ones without answer.
    respuesta0 = info.respuesta.mid(0, n);
    instanciador(n);
}

void faqvcpController::instanciador(int n)
{
    QList<FaqObject::FaqItem> items;
    for (int i = 0; i < n; ++i) {
        FaqObject::FaqItem item;
        item.titulo = pregunta0.value(i);
        // value() gives an empty text past the end: with 3 questions and 2 answers, the third row
        // has no answer.
        item.respuesta = respuesta0.value(i);
        items << item;
    }
    m_faq.Fill(items, false);
}

void faqvcpController::botonlistener(int num)
{
    Q_UNUSED(num)
    qCDebug(lcNews) << "You have clicked the button!";
}
