#pragma once

#include "engine/Routine.h"
#include "engine/State.h"
#include "news/faq/FaqObject.h"

#include <QAbstractListModel>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class Tween;

/// The accordion of questions and answers: a question opens its answer in place, any number at once, and an
/// entry without answer can stand as a category header. Each question row is followed by its answer row.
class ZORFaqManager : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    STATE(int, count, 0)
    /// Raised at every fill: the list goes back to its top.
    STATE(int, fills, 0)

public:
    enum Role {
        Titulo = Qt::UserRole + 1,
        Html,
        Header,
        First,
        Activo,
        Height,
        Picture,
        PictureImage,
        PictureHeight,
        Loading
    };

    explicit ZORFaqManager(QObject* parent = nullptr);
    ~ZORFaqManager() override;

    static inline QPointer<ZORFaqManager> instance;
    static ZORFaqManager* GetInstance() { return instance; }
    /// The width at which pictures are shown.
    static constexpr double imgBaseWidth = 970;

    /// One category's reply, shown without headers.
    void SetJSON(const QString& json);
    /// A record built by the caller: an entry without answer is a header.
    void SetContenido(const FaqObject::ZORFaqContenidoData& data);
    void ClearList();
    /// Replaces every row; with `headers` an entry without answer is a header.
    void Fill(const QList<FaqObject::FaqItem>& faqs, bool headers);
    /// The question row's tap.
    Q_INVOKABLE void Toggle(int index);
    /// The answer's text as laid out.
    Q_INVOKABLE void SetMeasured(int index, double textHeight);
    Q_INVOKABLE void OpenLink(int index, const QString& href);
    /// The height an answer opens to: its text, its picture and a margin.
    Q_INVOKABLE double OpenHeight(int index) const;

    /// The picture of entry `i` (null until it has arrived) and whether its download has ended.
    QImage GetFaqTexture(int i) const { return i >= 0 && i < m_rows.size() ? m_rows[i].image : QImage(); }
    bool GetLoadImageState(int i) const { return i >= 0 && i < m_rows.size() && m_rows[i].hasLoadedTex; }

    /// Links turned into the text component's markup; nothing else changes.
    static QString ConvertLinks(QString text);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row {
        QString titulo;
        QString html;
        QStringList links;
        bool header = false;
        bool activo = false;
        double height = 0;
        double measured = 0;
        QString picture;
        /// The picture once downloaded, and whether its download has ended.
        QImage image;
        bool hasLoadedTex = false;
        int imgWidth = 0;
        int imgHeight = 0;
        QPointer<Tween> tween;
        double ConvertedHeight() const;
    };
    void Changed(int index);
    /// Opens or closes the answer of row `index` in 0.5 s.
    void SetAnimation(int index, bool open);
    /// The answer row's height on its way.
    void SetPanelScale(int index, double height);
    /// Downloads the picture of a row of this fill.
    Routine SetLoadTexture(int index, QString url, int fill);

    QList<Row> m_rows;
};
