/*
 * Keeps the category buttons as a flat list model and remembers which one is marked. SetCategorias
 * fills the list and marks the first button. A tap goes through SetCategoria, which stores the id,
 * moves the mark, emits chosen for the section to search by, and closes the drop-down if it is
 * open.
 */
#include "news/tv/TVCategoriaManager.h"

#include "engine/Tween.h"

TVCategoriaManager::TVCategoriaManager(QObject* parent)
    : QAbstractListModel(parent)
{
    instance = this;
}

TVCategoriaManager::~TVCategoriaManager() = default;

void TVCategoriaManager::SetCategorias(const TVObject::CategoriasData& data)
{
    beginResetModel();
    // "Inicio" takes place 0 with id 0, so two categories give rows 0 to 2.
    m_buttons = {{QStringLiteral("Inicio"), 0}};
    for (const TVObject::Categoria& categoria : data.lista_categorias)
        m_buttons << Button{categoria.nombre, categoria.id_categoria};
    // The old mark is dropped with the old rows; otherwise the next marking would announce a
    // change at a stale place.
    lastCategory = -1;
    endResetModel();
    MarkCurrentCategory(0);
}

void TVCategoriaManager::EnableCategoriaList()
{
    // A tap during the half-second slide is ignored, so the open flag and the slide cannot part.
    if (*isOpening)
        return;
    isOpening = true;
    isCategoriaListEnabled = !*isCategoriaListEnabled;
    m_tween = Tween::Run(
        this, *openness, *isCategoriaListEnabled ? 1 : 0, 0.5s, Curve::OutSine, [this](double v) { openness = v; },
        [this] { isOpening = false; });
}

int TVCategoriaManager::IdAt(int position) const
{
    return position > 0 && position < m_buttons.size() ? m_buttons[position].id : 0;
}

void TVCategoriaManager::SetCategoria(int position)
{
    if (position < 0 || position >= m_buttons.size())
        return;
    currentCategory = IdAt(position);
    MarkCurrentCategory(position);
    Q_EMIT chosen(*currentCategory);
    if (*isCategoriaListEnabled)
        EnableCategoriaList();
}

void TVCategoriaManager::MarkCurrentCategory(int position)
{
    const int previous = lastCategory;
    // Stored before the signals, because a view answers dataChanged by reading Chosen again. Going
    // from 0 to 2 refreshes just those two rows.
    lastCategory = position;
    if (previous >= 0 && previous < m_buttons.size())
        Q_EMIT dataChanged(createIndex(previous, 0), createIndex(previous, 0));
    if (position >= 0 && position < m_buttons.size())
        Q_EMIT dataChanged(createIndex(position, 0), createIndex(position, 0));
    categoriaText = position == 0 ? QStringLiteral("Categorías") : m_buttons.value(position).nombre;
}

int TVCategoriaManager::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_buttons.size());
}

QVariant TVCategoriaManager::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_buttons.size())
        return {};
    const Button& button = m_buttons[index.row()];
    switch (role) {
    case Nombre:
        return button.nombre;
    case Id:
        return button.id;
    case Chosen:
        return index.row() == lastCategory;
    default:
        return {};
    }
}

QHash<int, QByteArray> TVCategoriaManager::roleNames() const
{
    return {{Nombre, "nombre"}, {Id, "idCategoria"}, {Chosen, "chosen"}};
}
