#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

/// A row of one of the wizard's lists: its caption and the values that it carries (ids, times, codes).
struct TransporteFila {
    QString caption;
    QString item, item2, item3, item4;

    TransporteFila(QString c, QString i = {}, QString i2 = {}, QString i3 = {}, QString i4 = {})
        : caption(std::move(c))
        , item(std::move(i))
        , item2(std::move(i2))
        , item3(std::move(i3))
        , item4(std::move(i4))
    {
    }

    /// The rows as a view lists them: {caption, selected}, with the row `selected` marked (-1: none).
    static QVariantList Marked(const QList<TransporteFila>& rows, int selected)
    {
        QVariantList list;
        for (qsizetype i = 0; i < rows.size(); ++i)
            list.append(
                QVariantMap{{QStringLiteral("caption"), rows[i].caption}, {QStringLiteral("selected"), i == selected}});
        return list;
    }
};

/// What the section does for each step of its wizard.
class TransportePasoHost {
public:
    virtual ~TransportePasoHost() = default;
    virtual void ShowLoading(bool on) = 0;
    virtual void Warn(const QString& text) = 0;
};
