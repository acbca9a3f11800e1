#pragma once

#include <QList>
#include <QString>
#include <QVariant>

/// Every address, key and id that the app can be given: each is declared once, beside the code that reads it,
/// and may be overridden by a configuration file (a JSON object of key and value) or on the command line.
///
///     inline const Setting<QString> newsPlaceholder{"news.placeholder", "", "Picture shown while a story loads"};
///     QUrl url(*newsPlaceholder);
class SettingBase {
public:
    SettingBase(const SettingBase&) = delete;
    SettingBase& operator=(const SettingBase&) = delete;

    const QString& key() const { return m_key; }
    const QString& help() const { return m_help; }
    QVariant defaultValue() const { return m_default; }
    QVariant value() const;

    /// Every declared setting, in key order.
    static QList<const SettingBase*> All();
    static const SettingBase* Find(QStringView key);

    /// Overrides a setting; returns an error text when the key is unknown or the value has the wrong type.
    static QString Set(QStringView key, const QVariant& value);
    /// Reads a JSON object of settings; returns an error text naming the file and the first bad entry.
    static QString LoadFile(const QString& path);
    /// Puts every setting back to its default (tests).
    static void ResetAll();

protected:
    SettingBase(QString key, QVariant defaultValue, QString help);
    ~SettingBase();

private:
    QString m_key;
    QVariant m_default;
    QString m_help;
};

template <class T>
class Setting final : public SettingBase {
public:
    Setting(QString key, T defaultValue, QString help)
        : SettingBase(std::move(key), QVariant::fromValue(std::move(defaultValue)), std::move(help))
    {
    }

    T operator*() const { return value().template value<T>(); }
    T get() const { return **this; }
    void set(const T& value) const { SettingBase::Set(key(), QVariant::fromValue(value)); }
};
