#pragma once

#include "engine/State.h"
#include "logistics/lodging/HoteleriaObject.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// The message thread with the camp staff, as rows of text, picture and date: the newest message is drawn
/// first, the signed-in user's rows stand on the right. Used by the request detail and by the queries.
class ChatViewer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a panel")
    /// Rows {kind (0 text, 1 picture, 2 date), mensaje, mine}.
    STATE(QVariantList, rows)

public:
    enum TipoMensaje { Texto = 0, Imagen = 1, Fecha = 2 };

    explicit ChatViewer(QObject* parent = nullptr);

    /// The thread last shown.
    QList<QN::Hoteleria::Mensaje> mensajes;

    /// Replaces the thread with `tMensajes`, walked from the last element to the first.
    void CrearChat(const QList<QN::Hoteleria::Mensaje>& tMensajes);
    void LimpiarChat();
    void InstanciarMensaje(const QString& info, int remitente);
    void InstanciarImagen(const QString& info, int remitente);
    void InstanciarFecha(const QString& info, int remitente);

    /// The picture address of a message written as an image element, or nothing when it is no such element.
    static std::optional<QString> ImageSource(const QString& text);
    /// The local time as a message sent from the screen is dated.
    static QString Now();

private:
    void Append(int kind, const QString& info, int remitente);
};
