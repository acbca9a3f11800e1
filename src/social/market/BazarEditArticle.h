#pragma once

#include "engine/Routine.h"
#include "social/market/BazarFormulario.h"
#include "social/market/BazarObject.h"

#include <QImage>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

/// The edit form of one of the user's articles: it loads the article's detail and pictures, and saves the changed
/// data with only the photos replaced in this edit.
class BazarEditArticle : public BazarFormulario {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The marketplace has one")
    /// The article's detail has arrived: until then nothing can be saved.
    STATE(bool, loaded, false)
    STATE(bool, isSaving, false)

public:
    BazarEditArticle(Host* manager, QObject* parent);

    /// Loads article `id` with the name and price text of its row.
    void GetArticle(int id, QString name, QString price);
    /// The save button.
    Q_INVOKABLE void EditArticle();
    /// Drops the load under way.
    void Forget();

    BazarObject::BazarDetalleData bazarDetalleData;
    int id = 0;
    qint64 cantidad = 0;

private:
    Routine Load(int id, int generation);
    Routine LoadPicture(int slot, QString url, int generation);
    void SetArticle(const BazarObject::DetalleBase& detalle, int generation);
    Routine EditProducto(int id, QString nombre, int categoria, QString descripcion, qint64 valor, QString cantidad,
                         QList<QImage> fotos);

    /// What the user had entered in an edit that failed to save, put back when the same article is edited again.
    struct Unsaved {
        int id = 0;
        QString titulo;
        QString descripcion;
        QString cantidadText;
        QString valorText;
        int categoria = -1;
        QList<std::pair<int, QImage>> fotos;
    };
    Unsaved Entered();
    void Restore(const Unsaved& unsaved);

    int m_generation = 0;
    std::optional<Unsaved> m_unsaved;
};
