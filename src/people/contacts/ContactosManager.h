#pragma once

#include "core/people/ContactObject.h"
#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "people/common/PeopleRows.h"

#include <array>

#include <QImage>
#include <QPointer>
#include <QStringList>

/// The company directory: a search text, what it is matched against, four filters (position, and vice-presidency,
/// superintendency and management chained), the people found with their photos, and one person's detail.
class ContactosManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    /// What the text is matched against; posted as the 1-based index.
    STATE(QStringList, paramOptions, QStringList{u"Nombre"_qs, u"Apellido"_qs, u"Cargo"_qs})
    INPUT(int, paramIndex, 0)
    INPUT(QString, searchText)
    /// The options of filters 1 to 4 and the text each field shows.
    STATE(QStringList, cargoOptions)
    STATE(QStringList, viceOptions)
    STATE(QStringList, superintendenciaOptions)
    STATE(QStringList, gerenciaOptions)
    STATE(QStringList, filterTitles)
    /// The chosen ids; -1 for none.
    STATE(int, cargoID, -1)
    STATE(int, viceID, -1)
    STATE(int, superintendenciaID, -1)
    STATE(int, gerenciaID, -1)
    /// The filter whose option list is open, 0 for none.
    STATE(int, openFilter, 0)
    OWNED(PeopleRows, contactos, QStringList{u"nombre"_qs, u"cargo"_qs, u"foto"_qs, u"cargando"_qs})
    /// A search was answered: the list shows its result, also an empty one.
    STATE(bool, hasSearched, false)
    STATE(double, rowSpin, 0)
    OWNED(GenericPanel, currentContactPanel)
    STATE(bool, isContactOpen, false)
    STATE(double, listAlpha, 1)
    STATE(QString, nombreContacto)
    STATE(QString, gerenciaContacto)
    STATE(QString, lugarContacto)
    STATE(QString, cargoContacto)
    STATE(QString, superintendenciaContacto)
    STATE(QString, telefonoContacto)
    STATE(QString, emailContacto)
    STATE(QImage, imagenContacto)
    STATE(bool, isPanelLoading, false)

public:
    explicit ContactosManager(QQuickItem* parent = nullptr);
    ~ContactosManager() override;

    static inline QPointer<ContactosManager> instance;
    static inline const QString sceneName = QStringLiteral("Contactos");
    static inline const QStringList resetTitles{u"Ingresar cargo"_qs, u"Ingresar vicepresidencia"_qs,
                                                u"Ingresar superintendencia"_qs, u"Ingresar gerencia"_qs};

    ContactObject::UsuariosData usuarios;
    ContactObject::FinderFiltros cargos, vice, superintendencias, gerencias;

    Q_INVOKABLE void GetUser();
    Q_INVOKABLE void OpenFiltro(int filtro);
    Q_INVOKABLE void CloseFiltro() { openFilter = 0; }
    Q_INVOKABLE void SetFiltro(int filtro, int option);
    Q_INVOKABLE void ResetFiltro(int filtro);
    Q_INVOKABLE void Seleccionar(int row);
    Q_INVOKABLE void OpenContact(bool open);
    Q_INVOKABLE void BackButton() override;
    void Kill() override;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    struct Row {
        ContactObject::UsuarioData data;
        QImage picture;
        bool waitingForPic = false;
        bool sendPicAtEndOfLoad = false;
    };

    ContactObject::FinderFiltros& Filter(int filtro);
    void SetFilterId(int filtro, int id);
    void FiltroCreator(int filtro);
    void ClearFilter(int filtro);
    Routine LoadStart();
    Routine LoadFilter(int filtro, QString url);
    Routine Search(Form form);
    Routine LoadPic(int row, int serial, QString url);
    Routine Spin();
    bool Spinning() const;

    QList<Row> m_rows;
    /// Each search's number: downloads of an earlier result land nowhere.
    int m_serial = 0;
    /// The searches sent: only the latest one's reply is shown.
    int m_searchAsked = 0;
    /// Each filter's latest options request, by filter number: an earlier reply changes nothing.
    std::array<int, 5> m_filterSerial{};
    /// The row whose detail is shown, -1 for none.
    int m_shownRow = -1;
    bool m_spinning = false;
    bool m_animating = false;
};
