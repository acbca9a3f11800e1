#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Reco {

/// Turns the programme's markup (fonts, sizes, bold) into what a rich text shows.
class RecoTexto : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit RecoTexto(QObject* parent = nullptr);

    Q_INVOKABLE static QString html(const QString& markup);
};

} // namespace Reco
