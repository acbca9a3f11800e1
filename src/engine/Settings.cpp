/*
 * Holds one table of declared settings and one of overrides, and answers a read from the override
 * if there is one, else from the declared default. A setting enters itself in the first table when
 * constructed and leaves it when destroyed. Set looks the key up there, converts the value to the
 * type of the default and stores the result; LoadFile passes the entries of a JSON object through
 * Set, up to the first bad one.
 */
#include "engine/Settings.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <algorithm>

namespace {

struct Registry {
    QMap<QString, const SettingBase*> declared;
    QHash<QString, QVariant> overrides;
};

Registry& registry()
{
    // Built at the first call, so settings at namespace scope can register in whatever order their
    // files are initialised. It is complete before the first such setting is, hence destroyed
    // after it, and the destructors can still remove their keys.
    static Registry instance;
    return instance;
}

/// Converts a text or JSON value to the type of a setting's default, or gives an invalid variant.
QVariant convert(const QVariant& value, const QVariant& like)
{
    const auto type = like.metaType();
    if (value.metaType() == type)
        return value;
    if (type.id() == QMetaType::Bool) {
        const QString text = value.toString().trimmed().toLower();
        if (value.metaType().id() == QMetaType::Bool)
            return value;
        if (text == u"true" || text == u"1" || text == u"yes" || text == u"on")
            return true;
        if (text == u"false" || text == u"0" || text == u"no" || text == u"off")
            return false;
        return {};
    }
    if (type.id() == QMetaType::Int || type.id() == QMetaType::Double) {
        bool ok = false;
        const double number = value.toString().trimmed().toDouble(&ok);
        if (!ok && value.metaType().id() != QMetaType::Double && value.metaType().id() != QMetaType::Int)
            return {};
        const double n = ok ? number : value.toDouble();
        // A fraction is refused, not cut off: "3.0" gives 3, but "3.5" casts to 3, which differs
        // from 3.5, and gives an invalid variant.
        if (type.id() == QMetaType::Int)
            return n == static_cast<int>(n) ? QVariant(static_cast<int>(n)) : QVariant();
        return n;
    }
    if (type.id() == QMetaType::QString) {
        if (value.metaType().id() == QMetaType::QString)
            return value;
        if (value.canConvert<QString>() && value.metaType().id() != QMetaType::QVariantMap
            && value.metaType().id() != QMetaType::QVariantList)
            return value.toString();
        return {};
    }
    QVariant copy = value;
    return copy.convert(type) ? copy : QVariant();
}

} // namespace

SettingBase::SettingBase(QString key, QVariant defaultValue, QString help)
    : m_key(std::move(key))
    , m_default(std::move(defaultValue))
    , m_help(std::move(help))
{
    // Keys must be unique, as a second insert replaces the first pointer. The parameter `key` has
    // been moved from by now, so only m_key holds the text.
    registry().declared.insert(m_key, this);
}

SettingBase::~SettingBase()
{
    registry().declared.remove(m_key);
}

QVariant SettingBase::value() const
{
    const auto& overrides = registry().overrides;
    const auto found = overrides.constFind(m_key);
    return found == overrides.cend() ? m_default : *found;
}

QList<const SettingBase*> SettingBase::All()
{
    return registry().declared.values();
}

const SettingBase* SettingBase::Find(QStringView key)
{
    return registry().declared.value(key.toString());
}

QString SettingBase::Set(QStringView key, const QVariant& value)
{
    const SettingBase* setting = Find(key);
    if (!setting)
        return QStringLiteral("unknown setting \"%1\"").arg(key);
    const QVariant converted = convert(value, setting->m_default);
    if (!converted.isValid())
        return QStringLiteral("setting \"%1\" takes a %2, not \"%3\"")
            .arg(key, QString::fromLatin1(setting->m_default.typeName()), value.toString());
    // The override lives in the registry and not in the object, which is how a setting declared
    // const can still change.
    registry().overrides.insert(setting->m_key, converted);
    return {};
}

QString SettingBase::LoadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read the settings file %1: %2").arg(path, file.errorString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject())
        return QStringLiteral("the settings file %1 is not a JSON object (%2)").arg(path, error.errorString());
    const QJsonObject object = document.object();
    // Entries set before a bad one stay in force. Nested objects are not walked, so a key is
    // written in full, as in "sound.enabled".
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (QString problem = Set(it.key(), it.value().toVariant()); !problem.isEmpty())
            return QStringLiteral("%1: %2").arg(path, problem);
    }
    return {};
}

void SettingBase::ResetAll()
{
    registry().overrides.clear();
}
