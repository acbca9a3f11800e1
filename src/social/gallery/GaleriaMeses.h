#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// The two colours of a month button: the front picture and the back plate.
struct ButtonColors {
    QColor frontColor;
    QColor backColor;
};

/// One month button of the grid: its month, its colours and whether it holds galleries that the user has not
/// seen.
struct GaleriaMesButton {
    bool hasBeenInit = false;
    int month = 0;
    bool hasGallery = false;
    bool hasVisto = false;
    bool firstTimeVisto = true;
    QString monthText;
    ButtonColors normalColor;
    ButtonColors disabledColor;

    /// Takes its colours from an HTML colour: the front in full, the back at `aN`; disabled, the front at
    /// `aD[0]` and the back at `aD[1]`.
    void SetColors(const QColor& color, double aN, const QList<double>& aD);
    void SetMonth(int m);
    /// Shows the "new" mark exactly when the month's galleries are not all seen.
    void SetVisto(bool seen);
    void SetData(bool has);

    bool ShowsNew() const { return !hasVisto; }
    const ButtonColors& Colors() const { return hasGallery ? normalColor : disabledColor; }
};

/// The twelve month buttons of the gallery, January first, as the model of the month grid.
class GaleriaMeses : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The gallery has one")
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    enum Role { Month = Qt::UserRole + 1, Name, HasGallery, IsNew, Front, Back };

    using QAbstractListModel::QAbstractListModel;

    /// Adds the next button, once its colours and month are set.
    void Add(const GaleriaMesButton& button);
    void Clear();
    int Count() const { return static_cast<int>(m_buttons.size()); }
    const GaleriaMesButton& At(int i) const { return m_buttons.at(i); }
    /// Changes a button and redraws it.
    template <class Change>
    void Edit(int i, Change&& change)
    {
        if (i < 0 || i >= Count())
            return;
        change(m_buttons[i]);
        const QModelIndex at = createIndex(i, 0);
        Q_EMIT dataChanged(at, at);
    }

    /// An HTML colour as a web page reads it: a name, "#RGB", "#RRGGBB" or "#RRGGBBAA" (opacity last). Invalid
    /// for anything else, and for fully transparent black.
    static QColor ParseHtmlColor(const QString& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<GaleriaMesButton> m_buttons;
};
