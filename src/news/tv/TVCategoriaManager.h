#pragma once

#include "engine/State.h"
#include "news/tv/TVObject.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class Tween;

/// The category drop-down of the TV channel: "Inicio" and one button per category, which slide down from
/// under the bar over a backdrop that closes them when tapped.
class TVCategoriaManager : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the TV section")
    STATE(bool, isCategoriaListEnabled, false)
    STATE(bool, isOpening, false)
    /// 0 closed, 1 open: the list's slide and the backdrop's fade.
    STATE(double, openness, 0)
    /// The drop-down's title.
    STATE(QString, categoriaText, QStringLiteral("Categorías"))
    STATE(int, currentCategory, 0)

public:
    enum Role { Nombre = Qt::UserRole + 1, Id, Chosen };
    explicit TVCategoriaManager(QObject* parent = nullptr);
    ~TVCategoriaManager() override;

    static inline QPointer<TVCategoriaManager> instance;

    void SetCategorias(const TVObject::CategoriasData& data);
    Q_INVOKABLE void EnableCategoriaList();
    /// A button's tap, by its place in the list; the section learns the category's id.
    Q_INVOKABLE void SetCategoria(int position);
    void MarkCurrentCategory(int position);
    /// The category id of the button at a place; 0 for "Inicio".
    int IdAt(int position) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void chosen(int id);

private:
    struct Button {
        QString nombre;
        int id = 0;
    };
    QList<Button> m_buttons;
    int lastCategory = -1;
    QPointer<Tween> m_tween;
};
