/*
 * Turns a thread of messages into flat rows for the view, each with a kind, a content and a side.
 * CrearChat empties the rows and rebuilds them from a loaded thread, while the Instanciar methods
 * add single rows, also for a message just sent. All of them end in Append, which decides whose
 * row it is.
 */
#include "logistics/lodging/ChatViewer.h"

#include "core/profile/ProfileManager.h"
#include "engine/Clock.h"

#include <QDateTime>
#include <QRegularExpression>

using namespace QN::Hoteleria;

ChatViewer::ChatViewer(QObject* parent)
    : QObject(parent)
{
}

std::optional<QString> ChatViewer::ImageSource(const QString& text)
{
    // Only a text that names both parts of an image element is looked at, and only a match is a picture: a text
    // that mentions them without forming an element stays a text.
    if (!text.contains(u"img") || !text.contains(u"src"))
        return std::nullopt;
    // The captured group is the address between the quotes: <img src="a.png"> gives a.png. The
    // last part of the pattern needs at least one character after the closing quote.
    static const QRegularExpression pattern(QStringLiteral(R"(<img.+?src=["'](.+?)["'].+?)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

QString ChatViewer::Now()
{
    return Clock::Now().toLocalTime().toString(QStringLiteral("HH:mm dd-MM-yyyy"));
}

void ChatViewer::LimpiarChat()
{
    rows = QVariantList();
}

void ChatViewer::CrearChat(const QList<Mensaje>& tMensajes)
{
    LimpiarChat();
    mensajes = tMensajes;
    // Each message gives two rows, its content and then its date, so messages A, B become B, date
    // of B, A, date of A.
    for (qsizetype i = tMensajes.size() - 1; i >= 0; --i) {
        const Mensaje& m = tMensajes[i];
        if (const std::optional<QString> source = ImageSource(m.mensaje))
            InstanciarImagen(*source, m.id_remitente);
        else
            InstanciarMensaje(m.mensaje, m.id_remitente);
        InstanciarFecha(m.fecha_creacion, m.id_remitente);
    }
}

void ChatViewer::InstanciarMensaje(const QString& info, int remitente)
{
    Append(Texto, info, remitente);
}

void ChatViewer::InstanciarImagen(const QString& info, int remitente)
{
    Append(Imagen, info, remitente);
}

void ChatViewer::InstanciarFecha(const QString& info, int remitente)
{
    Append(Fecha, info, remitente);
}

void ChatViewer::Append(int kind, const QString& info, int remitente)
{
    QVariantList list = *rows;
    // The side is fixed here, by comparing the sender with the user signed in when the row is
    // added.
    list.append(QVariantMap{{QStringLiteral("kind"), kind},
                            {QStringLiteral("mensaje"), info},
                            {QStringLiteral("mine"), remitente == ProfileManager::GetID()}});
    rows = list;
}
