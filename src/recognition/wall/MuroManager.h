#pragma once

#include "engine/State.h"
#include "recognition/client/ReconScreens.h"
#include "recognition/home/ReconPopUp.h"
#include "recognition/wall/ReconImageCache.h"
#include "recognition/wall/ReconWallDataSource.h"
#include "recognition/wall/ReconWallItem.h"
#include "recognition/wall/ReconWallListController.h"

#include <QAbstractListModel>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Reco {

class ReconScWebservices;

/// The recognition wall: everybody's recognitions, newest first, internal staff or external contractors, as
/// rows of this model (the shown part of the held list). A row is liked once and never by its giver, opens a
/// detail pop-up, a zoomable photo and the profile of its recipient or giver.
class MuroManager : public QAbstractListModel, public WallScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The section makes its wall")
    Q_PROPERTY(int count READ Count NOTIFY countChanged)
    OWNED(
        Reco::ReconWallDataSource, dataSource, [this] { return Held(); }, [this](bool ext) { AskMore(ext); })
    OWNED(Reco::ReconWallListController, lista, &dataSource, [this] { Rebind(); })
    OWNED(Reco::ReconImageCache, cache, [this](int index) { PictureArrived(index); })
    /// The detail pop-up and the tutorial.
    OWNED(Reco::ReconPopUp, ventanaInfo)
    OWNED(Reco::ReconPopUp, tutorial)
    /// A wall page is loading.
    STATE(bool, cargandoMuro, false)
    /// The external tab is offered.
    STATE(bool, puedeVerExternos, false)
    /// The external tab is the lit one.
    STATE(bool, externos, false)
    /// A first page has arrived.
    STATE(bool, cargado, false)
    /// The own-wall slider reacts to swipes.
    STATE(bool, sliderOn, true)
    // The detail pop-up, in styled text.
    STATE(QString, infoReconocido)
    STATE(QString, reconocedor)
    STATE(QString, infoGrupo)
    STATE(bool, infoGrupoVisible, false)
    STATE(QString, conductaText)
    STATE(QString, informacionText)
    STATE(QString, comentarioText)
    STATE(bool, comentarioVisible, false)
    STATE(QString, likeText)
    /// The pop-up's like control is shown and usable.
    STATE(bool, likeObj, false)
    STATE(bool, espaditas, false)
    STATE(QColor, panelColor, QColor(0x0F, 0x4C, 0x5C))
    STATE(QImage, fotoPerfil)
    STATE(bool, fotoPerfilLista, false)
    STATE(QString, fotoIniciales)
    STATE(bool, fotoGrupo, false)
    STATE(QImage, fotoInfo)
    // The photo viewer.
    STATE(bool, visorActivo, false)
    STATE(double, visorAlpha, 0)
    STATE(double, visorScale, 0)
    STATE(QImage, visorFoto)
    /// Its width over its height.
    STATE(double, visorAspect, 1)
    /// Where the bouncing medal stands.
    STATE(double, medallaY, 8)

public:
    enum Role {
        Sentence = Qt::UserRole + 1,
        Fecha,
        Likes,
        IsLiked,
        Propio,
        Grupo,
        ConFoto,
        AvatarKind,
        Avatar,
        AvatarListo,
        Iniciales,
        Descripcion,
        DescripcionLista,
        Nombre,
        Lider,
        VerPerfil,
        VerFoto,
        Interno,
    };

    MuroManager(ReconScWebservices* client, QObject* parent);
    ~MuroManager() override;

    static inline QPointer<MuroManager> muroManager;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int Count() const { return int(m_rows.size()); }
    /// The bound row at `index`, or none.
    const ReconWallItem* Row(int index) const;
    int Held() const;

    /// A row was laid out: its pictures are fetched unless they are held.
    Q_INVOKABLE void Bound(int index);
    Q_INVOKABLE void Like(int index);
    /// The current row is liked (the pop-up's control): at most once, never by its giver.
    Q_INVOKABLE void Liked(bool liked);
    Q_INVOKABLE void MostrarInfo(int index);
    Q_INVOKABLE void CerrarInfo();
    Q_INVOKABLE void ControlarFoto(int index);
    Q_INVOKABLE void ControlarFotoPopUp();
    Q_INVOKABLE void ExitFoto();
    /// Opens the profile of a row's giver (`usuario` 1) or recipient (0).
    Q_INVOKABLE void VerMuro(int index, int usuario);
    Q_INVOKABLE void CallInternalReconocimientos();
    Q_INVOKABLE void CallExternalReconocimientos();
    Q_INVOKABLE void SetSliderTouch(bool status) { sliderOn = status; }
    /// The own lists: received with medals (non-zero) or sent (0).
    Q_INVOKABLE void SetReconocimientosLider(int tipo);
    /// The same from the home: the profile view slides in.
    Q_INVOKABLE void AbrirPropio(int tipo);
    Q_INVOKABLE void MoverMedalla();
    /// The tutorial: opened above everything, and put away.
    Q_INVOKABLE void LastZ();
    Q_INVOKABLE void ResetPos();

    void ShowLoading(bool on) override { cargandoMuro = on; }
    void CanExternos(bool can) override;
    void CambiarEstadoBotones(bool ext) override { externos = ext; }
    void SetFlags(bool external, bool lastInternal, bool lastExternal) override;
    void Init() override;
    void Appended() override {}
    void ClearPictures() override { cache.Clear(); }
    void SetSliderOn(bool on) override { sliderOn = on; }

    /// The pop-up's colour for a value: the first of the five value words that its name holds.
    static std::optional<QColor> ValueColor(const QString& valor);
    /// The pop-up's texts as markup, for tests: recipient, members, giver, behaviour, title, comment.
    struct Info {
        QString infoReconocido, infoGrupo, reconocedor, conducta, informacion, comentario, like;
    };
    static Info InfoFor(const ReconWallItem& row, const UsuariosReconocidosInternosExternos& r);

Q_SIGNALS:
    void countChanged();
    /// A like was counted: the row's burst plays.
    void likeBurst(int index);
    /// Every shown row was bound again: each fetches the pictures it lacks.
    void rebound();
    /// The profile view was filled for a row: it slides in.
    void abrirPerfil();

private:
    void Rebind();
    void AskMore(bool external);
    void PictureArrived(int index);
    void RowChanged(int index);
    UsuariosReconocidosInternosExternos* Record(int index);

    ReconScWebservices* m_client;
    QList<ReconWallItem> m_rows;
    int m_item = -1;
};

} // namespace Reco
