#pragma once

#include "engine/Routine.h"
#include "engine/State.h"
#include "engine/Tween.h"
#include "recognition/client/ReconScreens.h"
#include "recognition/home/ReconPopUp.h"
#include "recognition/profile/ItemReconocimiento.h"

#include <QAbstractListModel>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace Reco {

class ReconScWebservices;

/// A person's recognitions: a card with name, position, place and picture above one paged list, the received
/// recognitions of the signed-in user or of a colleague, or the user's own sent ones, internal or external.
/// It counts the listed recognitions, opens a row's detail and shows the committee medals.
class ReconocimientosCreator : public QAbstractListModel, public ProfileScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The section makes its profile view")
    Q_PROPERTY(int count READ Count NOTIFY countChanged)
    OWNED(Reco::ReconPopUp, ventanaInfo)
    /// The card: one styled text and the picture.
    STATE(QString, nombreText)
    STATE(QImage, usuarioImagen)
    STATE(QString, usuarioIniciales)
    STATE(bool, usuarioImagenVisible, true)
    /// An own view (true) or a colleague's (false).
    STATE(bool, isLider, true)
    /// The internal and external switch of the sent list.
    STATE(bool, botonesLider, false)
    /// The received view's objects, or the sent view's.
    STATE(bool, individualObjs, true)
    STATE(bool, grupalObjs, false)
    /// The switch text lit: 0 internal, 1 external.
    STATE(int, btnLider, 0)
    /// The external switch is offered.
    STATE(bool, verExternos, false)
    STATE(int, tipoReco, 0)
    STATE(bool, externo, false)
    STATE(bool, cargarReconocimientos, false)
    /// The counter, empty for none.
    STATE(QString, reconocimientosText)
    /// The loading overlay and its spinner.
    STATE(double, canvasCargandoRecibidos, 0)
    STATE(bool, loadingOnRecibidos, false)
    STATE(bool, sinRecibidos, false)
    STATE(QString, sinRecibidosText)
    /// The medals by position: `nombre`, `count` (empty for none) and `lit`.
    STATE(QVariantList, iconMedals)
    // The detail pop-up, in styled text.
    STATE(QString, infoReconocido)
    STATE(QString, infoReconocedor)
    STATE(QString, infoGrupo)
    STATE(bool, infoGrupoVisible, false)
    STATE(QString, informacionText)
    STATE(QString, conductaText)
    STATE(QString, comentarioText)
    STATE(bool, comentarioVisible, false)
    STATE(bool, espaditas, false)
    STATE(QColor, panelColor, QColor(0x0F, 0x4C, 0x5C))
    STATE(QImage, fotoPerfil)
    STATE(bool, fotoPerfilLista, false)
    STATE(QString, fotoIniciales)

public:
    enum Role {
        Sentence = Qt::UserRole + 1,
        Fecha,
        Likes,
        Foto,
        FotoLista,
        FotoPresente,
        Iniciales,
        Grupo,
        Enviado,
        VerPerfil
    };

    ReconocimientosCreator(ReconScWebservices* client, QObject* parent);
    ~ReconocimientosCreator() override;

    static inline QPointer<ReconocimientosCreator> reconocimientoCreator;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int Count() const { return int(m_rows.size()); }
    const ItemReconocimiento* Row(int index) const;
    /// The person whose list is shown.
    int Persona() const { return m_persona; }

    /// The own sent view, internal first.
    Q_INVOKABLE void DatosUsuario();
    /// The own received view, with medals.
    Q_INVOKABLE void DatosUsuarioRecibidos();
    /// A colleague's received view, with the card that the opener gives.
    void DatosOtroUsuario(int id, const QString& nombre, const QString& cargo, const QString& lugar, const QImage& foto,
                          const QString& fotoUrl);
    /// The same from a row of this list: its giver on a received list, its recipient on a sent one.
    Q_INVOKABLE void DatosOtroUsuario2(int index);
    Q_INVOKABLE void CallInternalReconocimientos();
    Q_INVOKABLE void CallExternalReconocimientos();
    Q_INVOKABLE void SetBtnLider(int id) { btnLider = id == 0 ? 0 : 1; }
    Q_INVOKABLE void MostrarInfo(int index);
    Q_INVOKABLE void CerrarInfo();
    /// A row was laid out: its picture is fetched, and at the end of the list the next page is asked.
    Q_INVOKABLE void OnGetItemByIndex(int index);
    void ResetMedallasComite();

    void ShowSinRecibidos(bool on, const QString& text = {}) override;
    void SetCargarReconocimientos(bool on) override { cargarReconocimientos = on; }
    void ResetValor(int cantidad) override;
    void Refresh(int count, int tmptipoReco) override;
    void PagingEnded() override;
    void ListFailed() override;
    void SetMedallasComite() override;
    void CanReconocerExterno(bool can) override { verExternos = can; }

    /// The card's text: name, position and place.
    static QString CardText(const QString& nombre, const QString& cargo, const QString& lugar);
    /// The medal kinds shown, in their positions.
    static constexpr int medalKinds = 3;

Q_SIGNALS:
    void countChanged();

private:
    void ShowLoading();
    void HideLoading();
    void Open();
    void SetCard(const QString& nombre, const QString& cargo, const QString& lugar);
    Routine FetchCard(QString url, int generation);
    Routine CargarFoto(int index, QString url, int generation);
    void ClearRows();

    ReconScWebservices* m_client;
    QList<ItemReconocimiento> m_rows;
    /// The pictures of the rows by index: absent, on its way, or arrived (a failed one is null).
    QHash<int, QImage> m_pictures;
    QSet<int> m_loading;
    int m_generation = 0;
    int m_persona = 0;
    /// A colleague's list ends with its first page shorter than a full one.
    bool m_pagingEnded = false;
    double m_counter = 0;
    QPointer<Tween> m_counterTween;
};

} // namespace Reco
