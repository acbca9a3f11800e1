#pragma once

#include "core/ui/RecordRows.h"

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
class GaleriaMeses : public RECORD_ROWS(GaleriaMesButton) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The gallery has one")

public:
    enum Role { Month = Qt::UserRole + 1, Name, HasGallery, IsNew, Front, Back };

    using RecordRows::RecordRows;

    /// Adds the next button, once its colours and month are set.
    void Add(const GaleriaMesButton& button) { InsertRows(Count(), {button}); }
    void Clear() { ResetRows({}); }
    /// Changes a button and redraws it.
    template <class Change>
    void Edit(int i, Change&& change)
    {
        if (!Has(i))
            return;
        change(m_rows[i]);
        RowChanged(i);
    }

    /// An HTML colour as a web page reads it: a name, "#RGB", "#RRGGBB" or "#RRGGBBAA" (opacity last). Invalid
    /// for anything else, and for fully transparent black.
    static QColor ParseHtmlColor(const QString& text);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};
