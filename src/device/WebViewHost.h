#pragma once

#include "engine/Http.h"

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

/// The in-app web view: which page component shows a web page, and the pages it was asked to show.
class WebViewHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Device")
    Q_PROPERTY(QUrl pageComponent READ pageComponent CONSTANT)
public:
    using QObject::QObject;
    /// The QML file that draws a page; loaded only when a page is first shown.
    virtual QUrl pageComponent() const = 0;
    /// Whether a page may show `url`: web addresses only, whatever a reply names.
    Q_INVOKABLE bool opens(const QUrl& url) const { return Http::IsWebAddress(url); }
    /// Called by a page when it starts to load an address.
    Q_INVOKABLE virtual void noteLoad(const QUrl& url) { Q_EMIT loadStarted(url); }
    Q_SIGNAL void loadStarted(const QUrl& url);
};
