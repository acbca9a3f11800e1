#pragma once

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

/// Capitalises the words of names and titles.
class TextConverters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TextConverters(QObject* parent = nullptr);

    /// Every blank-separated word with its first letter in upper case and the rest in lower case; only the
    /// letters a to z change, so "ÁLVARO" becomes "Álvaro".
    Q_INVOKABLE static QString ToUpperCaseFirstChar(const QString& text);
};
