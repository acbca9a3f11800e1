#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// The emoji panel's grid: the cells of the set on show, at most `TotalItemCount`, each an emoji named by its
/// five-hexadecimal-digit code point.
class GridViewDemoScript : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each message pane has one")
    Q_PROPERTY(int tipo READ Tipo NOTIFY tipoChanged)
    Q_PROPERTY(int count READ Count NOTIFY tipoChanged)
    Q_PROPERTY(QStringList setIcons READ SetIcons CONSTANT)
    /// The face that draws the emoji in colour, or empty when the device has none.
    Q_PROPERTY(QString emojiFont READ EmojiFont CONSTANT)

public:
    enum Role { CodeRole = Qt::UserRole + 1, GlyphRole };

    static constexpr int mItemCountPerRow = 8;
    static constexpr int TotalItemCount = 80;
    static constexpr int SetCount = 8;

    explicit GridViewDemoScript(QObject* parent = nullptr);

    /// The sprite names of a set, the first set for a `tipo` outside 0 to 7.
    static const QStringList& Set(int tipo);
    /// The character of a five-digit code point name.
    static QString Glyph(const QString& name);

    int Tipo() const { return m_tipo; }
    int Count() const { return static_cast<int>(m_cells.size()); }
    /// The name of cell `index` of the set on show, or empty for none.
    QString GetSpriteEmojiByIndex(int index) const { return m_cells.value(index); }
    /// Shows set `id` from its first row; an unknown id keeps the set on show.
    void ChangeTipoEmoji(int id);
    QStringList SetIcons() const;
    QString EmojiFont() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void tipoChanged();
    /// The grid goes back to its first row.
    void toFirstRow();

private:
    int m_tipo = 0;
    QStringList m_cells;
};
