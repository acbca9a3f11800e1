#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QUrl>

/// Opens links outside the app: web addresses in the browser, "tel:" in the dialler, "mailto:" in the mail program.
class LinkOpener : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Device")
public:
    using QObject::QObject;
    /// Hands the link, as the app's texts write it, to the system; false when nothing could take it, and then
    /// `refused` tells whoever speaks to the user. The app's "tel://number" is read as "tel:number".
    Q_INVOKABLE bool open(const QString& link);
    bool open(const QUrl& link) { return open(link.toString()); }
    /// The link as the system expects it: a web address, "tel:" or "mailto:"; invalid when it is none of them.
    static QUrl Normalised(const QString& link);

    /// The device has nothing that opens `link` (no browser, no mail program, no dialler).
    Q_SIGNAL void refused(const QUrl& link);

protected:
    virtual bool hand(const QUrl& link) = 0;
};
