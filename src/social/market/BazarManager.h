#pragma once

#include "core/photo/PhotoItem.h"
#include "core/sections/SectionBase.h"
#include "social/common/ChatPane.h"
#include "social/common/DirectChat.h"
#include "social/market/BazarBuyWarningPanel.h"
#include "social/market/BazarCarrusel.h"
#include "social/market/BazarEditArticle.h"
#include "social/market/BazarObject.h"
#include "social/market/BazarPublishArticle.h"
#include "social/market/BazarScrollInfinite.h"
#include "social/market/BazarStatusList.h"

#include <QPointer>

/// The marketplace: colleagues' articles on sale in a three-column catalogue with a category filter and a search,
/// an article's detail from which it is bought, and the user's own articles: publishing, editing, deleting, and
/// accepting or rejecting the orders placed on them.
class BazarManager : public SectionBase, public BazarFormulario::Host {
    Q_OBJECT
    QML_ELEMENT
    // The tabs: 0 the catalogue, 1 my articles.
    STATE(int, currentMode, 0)
    STATE(bool, isChangingMode, false)
    STATE(double, catalogoX, 0)
    STATE(double, misArticulosX, 1080)
    STATE(bool, misArticulosShown, false)
    // The catalogue.
    OWNED(BazarScrollInfinite, catalogo)
    STATE(int, tipo, 0)
    STATE(QString, categoriaText, QStringLiteral("Todos"))
    STATE(bool, hasBeenInit, false)
    INPUT(QString, searchText)
    STATE(bool, searchClearEnabled, false)
    // The detail.
    STATE(double, detalleX, 1080)
    STATE(double, detalleAlpha, 0)
    STATE(bool, isProductSelected, false)
    STATE(bool, isOpeningProduct, false)
    STATE(QString, tituloText)
    STATE(QString, precioText)
    STATE(QString, descripcionText)
    STATE(QString, categoriaDetalle)
    STATE(QString, nombreVendedorText)
    STATE(QString, sociedadVendedorText)
    STATE(QString, lugarVendedorText)
    STATE(QString, emailVendedorText)
    STATE(QString, fonoVendedorText)
    STATE(QString, sellerPhotoUrl)
    /// The buy button, the quantity and the seller's contact data show only on another seller's article.
    STATE(bool, canBuy, false)
    STATE(int, compraCount, 1)
    STATE(int, compraMax, 0)
    OWNED(BazarCarrusel, carrusel)
    /// The chat with the seller, over the detail: its message pane and its conversation.
    OWNED(ChatPane, mainChat)
    OWNED(DirectChat, direct, &m_chatHost, &mainChat)
    // The publish/status panel, whose content is the publish form (0) or my publications (1).
    STATE(double, addStatusX, 1080)
    STATE(bool, addStatusShown, false)
    STATE(bool, isAddStatusPanel, false)
    STATE(bool, isOpeningAddStatus, false)
    STATE(int, addStatusContent, 0)
    OWNED(BazarPublishArticle, bazarPublish, this)
    OWNED(BazarStatusList, statusList)
    // The edit panel.
    OWNED(BazarEditArticle, bazarEdit, this)
    STATE(bool, isEditPanel, false)
    STATE(double, editAlpha, 0)
    STATE(double, editScale, 0)
    // The photo-source panel.
    STATE(bool, isPhotoEdit, false)
    STATE(bool, isPhotoEditAnimating, false)
    STATE(double, photoAlpha, 0)
    STATE(double, photoContentY, -482.4)
    STATE(bool, photoShown, false)

public:
    explicit BazarManager(QQuickItem* parent = nullptr);
    ~BazarManager() override;

    static inline QPointer<BazarManager> instance;
    static inline const QString sceneName = QStringLiteral("Bazar");
    static inline const QString problemText = QStringLiteral("Ha ocurrido un problema. Inténtelo nuevamente");
    static constexpr int moduleId = 19;

    // The catalogue.
    Q_INVOKABLE void ChangeMode(int m) override;
    Q_INVOKABLE void ChangeCategoria(int k);
    Q_INVOKABLE void SearchProduct();
    Q_INVOKABLE void ClearSearch();
    /// Empties the shown and the full list; with `reload` the catalogue loads again.
    void ResetProductos(bool reload) override;
    const BazarObject::BazarListData& FullList() const { return bazarListData; }

    // The detail.
    /// A catalogue cell tapped, by its position in the shown list.
    Q_INVOKABLE void Seleccionar(int position);
    Q_INVOKABLE void ShowDescription(bool tog);
    Q_INVOKABLE void AddCompraCount(int add);
    Q_INVOKABLE void NextDetallePic(int add) { carrusel.NextDetallePic(add); }
    int productoID = 0;
    const BazarObject::BazarDetalleData& Detalle() const { return bazarDetalleData; }

    // Buying and the seller chat.
    Q_INVOKABLE void SetConfirmCompra();
    void SetCompra();
    /// Opens the chat with the open article's seller; nothing on an article of one's own.
    Q_INVOKABLE void OpenChat();
    void CheckIfChatExists(int idUser, const QString& nombre, const QString& picUrl, const QString& token);
    Q_INVOKABLE void SendChat();
    Q_INVOKABLE void EnablePanelChat(bool tog) { direct.EnablePanelChat(tog); }
    /// A push about the marketplace to one user.
    void ItemPush(const QString& token, const QString& title, const QString& text);

    // Publishing, editing and my publications.
    Q_INVOKABLE void ShowPanelPublicacion(int which) override;
    void EnableAddStatus(bool tog);
    void EnableEditPanel(bool tog) override;
    void EnablePhoto(bool tog, PhotoItem* slot) override;
    Q_INVOKABLE void SetPhotoMode(int m);
    Q_INVOKABLE void ClosePanelPhoto() { EnablePhoto(false, nullptr); }
    Q_INVOKABLE void ChangeEnabled(int id);
    Q_INVOKABLE void NormalPublication(int id, bool save);
    Q_INVOKABLE void PublicacionVendida(int id);
    Q_INVOKABLE void EliminarPublicacion(int id, bool tog);
    Q_INVOKABLE void KillProducto(int id);
    Q_INVOKABLE void EditRow(int id);
    Q_INVOKABLE void SetYes(int id, int idCompra) { SendComprador(id, idCompra, true); }
    Q_INVOKABLE void SetNo(int id, int idCompra) { SendComprador(id, idCompra, false); }

    Q_INVOKABLE void BackButton() override;
    void Kill() override;
    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override;
    void ErrorJSONid(int mode) override;

    void Warn(const QString& text) override;
    void ShowLoading(bool on) override;
    int currentUserID = 0;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnStarted() override;
    void OnDeactivated() override;

private:
    void LoadProductos();
    void SetData(const BazarObject::BazarListData& data);
    void LoadProductoDetalle(int id, const QString& nombre, const QString& precio);
    void SetDetallePanelData(const BazarObject::DetalleBase& detalle);
    Routine OpenDetailNextFrame(int generation);
    Routine LoadSellerPhoto(QString url, int generation);
    Routine SendCompra(int producto, int usuario, int cantidad, QString token, QString articulo);
    void LoadStatusData();
    void SetStatusData(const BazarObject::BazarStatusData& data);
    Routine GetOrders(int id);
    void SendComprador(int id, int idCompra, bool accept);
    Routine ValidarCompra(int id, int idCompra, bool accept, QString token, QString title);
    Routine DeleteProducto(int id);
    void MoveHeight(int id);
    QPointer<Tween> Slide(double from, double to, Curve curve, std::function<void(double)> apply,
                          std::function<void()> done = {});

    /// What the seller chat asks of the marketplace: no indicator while it opens, the marketplace's warnings and
    /// pushes on its module.
    class SellerChatHost : public DirectChat::Host {
    public:
        explicit SellerChatHost(BazarManager* section)
            : m_section(section)
        {
        }
        void ShowLoading(bool on) override;
        void Warn(const QString& text) override;
        void SeenMarked() override;
        void Push(const QString& token, const QString& text) override;
        void LoadFailed() override;
        void PollFailed() override;

    private:
        BazarManager* m_section;
    };

    SellerChatHost m_chatHost{this};
    BazarObject::BazarListData bazarListData;
    BazarObject::BazarDetalleData bazarDetalleData;
    BazarObject::BazarStatusData bazarStatusData;
    QPointer<BazarBuyWarningPanel> buyWarning;
    QPointer<PhotoItem> currentPhoto;
    bool cancelSearch = false;
    int m_detailGeneration = 0;
    QImage m_sellerTex;
    QList<QMetaObject::Connection> m_bindings;
};
