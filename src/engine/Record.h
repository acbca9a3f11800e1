#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

// A record is a plain struct at namespace level whose fields map themselves from and to JSON:
//
//     namespace NewsObject {
//     struct Noticia {
//         RECORD
//         FIELD(int, id)
//         FIELD(QString, fecha, "sin fecha")          // a default other than 0, false or empty
//         FIELD_AS(QString, tipoTexto, "tipo texto")  // a JSON key that is no C++ name
//         FIELD(QList<Foto>, fotos)
//     };
//     }
//
// Each field is a public member and a QML property. Field types: int, qint64, double, bool, QString, nested
// records, QList of any of these, std::optional of any of these, and QJsonValue, QJsonObject, QJsonArray kept raw.
// Records must not be nested in a class (moc does not see them there), and nothing else between RECORD and the
// last FIELD may use __COUNTER__. Declare them in headers: moc misreads some raw strings in a .cpp. A key with a
// letter such as "ñ" takes FIELD_AS with an ASCII name, since moc cuts property names there.

namespace Json::Detail {
template <int N>
using Index = std::integral_constant<int, N>;
} // namespace Json::Detail

// clang-format off
#ifdef Q_MOC_RUN
#define RECORD Q_GADGET
#define FIELD(Type, name, ...) Q_PROPERTY(Type name MEMBER name)
#define FIELD_AS(Type, name, key, ...) Q_PROPERTY(Type name MEMBER name)
#else
#define RECORD \
    Q_GADGET \
public: \
    using VelundaIsRecord = void; \
    template <class Same, ::Json::Detail::Index<__COUNTER__>* = nullptr> \
        requires std::is_same_v<typename Same::VelundaIsRecord, void> \
    friend bool operator==(const Same& a, const Same& b) { return ::Json::Detail::Equal(a, b); } \
    static constexpr int velundaFieldBase = __COUNTER__;

/// A field whose JSON key is its name: `FIELD(int, id)`, `FIELD(QString, fecha, "sin fecha")`.
#define FIELD(Type, name, ...) VELUNDA_FIELD(Type, name, #name, __VA_ARGS__)
/// A field with a JSON key of its own: `FIELD_AS(QString, tipoTexto, "tipo texto")`.
#define FIELD_AS(Type, name, key, ...) VELUNDA_FIELD(Type, name, key, __VA_ARGS__)

#define VELUNDA_FIELD(Type, name, key, ...) \
    Q_PROPERTY(Type name MEMBER name) \
public: \
    Type name{__VA_ARGS__}; \
    template <class Self, class Visit> \
    static void velundaField(::Json::Detail::Index<__COUNTER__ - velundaFieldBase - 1>, Self& self, Visit&& visit) \
    { \
        visit(QStringView(u"" key), self.name); \
    }
#endif
// clang-format on

namespace Json {

/// A struct declared with RECORD.
template <class T>
concept Record = requires
{
    typename T::VelundaIsRecord;
};

namespace Detail {

template <class T, int N = 0>
constexpr int FieldCount()
{
    if constexpr (requires(T & t) { T::velundaField(Index<N>{}, t, [](QStringView, auto&) {}); })
        return FieldCount<T, N + 1>();
    else
        return N;
}

/// Calls `visit(key, member)` for each field of `record`, in declaration order.
template <class T, class Visit>
void ForEachField(T& record, Visit&& visit)
{
    using Plain = std::remove_const_t<T>;
    [&]<int... N>(std::integer_sequence<int, N...>)
    {
        (Plain::velundaField(Index<N>{}, record, visit), ...);
    }
    (std::make_integer_sequence<int, FieldCount<Plain>()>{});
}

template <int N, class T>
bool FieldEqual(const T& a, const T& b)
{
    bool equal = false;
    T::velundaField(Index<N>{}, a, [&](QStringView, const auto& x) {
        T::velundaField(Index<N>{}, b, [&](QStringView, const auto& y) { equal = x == y; });
    });
    return equal;
}

/// Field by field equality, which QList and QProperty use through the record's operator==.
template <Record T>
bool Equal(const T& a, const T& b)
{
    return [&]<int... N>(std::integer_sequence<int, N...>)
    {
        return (FieldEqual<N>(a, b) && ...);
    }
    (std::make_integer_sequence<int, FieldCount<T>()>{});
}

// Reading one value: each returns whether `value` could be read into `out`, which keeps its old value if not.
bool ReadValue(const QJsonValue& value, int& out);
bool ReadValue(const QJsonValue& value, qint64& out);
bool ReadValue(const QJsonValue& value, double& out);
bool ReadValue(const QJsonValue& value, bool& out);
bool ReadValue(const QJsonValue& value, QString& out);
bool ReadValue(const QJsonValue& value, QJsonValue& out);
bool ReadValue(const QJsonValue& value, QJsonObject& out);
bool ReadValue(const QJsonValue& value, QJsonArray& out);

template <class T>
bool ReadValue(const QJsonValue& value, QList<T>& out);
template <class T>
bool ReadValue(const QJsonValue& value, std::optional<T>& out);
template <Record T>
bool ReadValue(const QJsonValue& value, T& out);

template <Record T>
void ReadObject(const QJsonObject& object, T& out)
{
    ForEachField(out, [&](QStringView key, auto& member) {
        const auto found = object.constFind(key);
        if (found != object.constEnd() && !found->isNull() && !found->isUndefined())
            ReadValue(*found, member);
    });
}

template <Record T>
bool ReadValue(const QJsonValue& value, T& out)
{
    if (!value.isObject())
        return false;
    ReadObject(value.toObject(), out);
    return true;
}

template <class T>
bool ReadValue(const QJsonValue& value, QList<T>& out)
{
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    QList<T> list;
    list.reserve(array.size());
    for (const QJsonValue item : array) {
        T element{};
        ReadValue(item, element);
        list.append(std::move(element));
    }
    out = std::move(list);
    return true;
}

template <class T>
bool ReadValue(const QJsonValue& value, std::optional<T>& out)
{
    T inner{};
    if (!ReadValue(value, inner))
        return false;
    out = std::move(inner);
    return true;
}

// Writing one value as compact JSON text.
void WriteValue(QByteArray& out, int value);
void WriteValue(QByteArray& out, qint64 value);
void WriteValue(QByteArray& out, double value);
void WriteValue(QByteArray& out, bool value);
void WriteValue(QByteArray& out, const QString& value);
void WriteValue(QByteArray& out, const QJsonValue& value);
void WriteValue(QByteArray& out, const QJsonObject& value);
void WriteValue(QByteArray& out, const QJsonArray& value);

template <class T>
void WriteValue(QByteArray& out, const QList<T>& list);
template <class T>
void WriteValue(QByteArray& out, const std::optional<T>& value);
template <Record T>
void WriteValue(QByteArray& out, const T& record);

template <Record T>
void WriteValue(QByteArray& out, const T& record)
{
    out += '{';
    bool first = true;
    ForEachField(record, [&](QStringView key, const auto& member) {
        if (!first)
            out += ',';
        first = false;
        WriteValue(out, key.toString());
        out += ':';
        WriteValue(out, member);
    });
    out += '}';
}

template <class T>
void WriteValue(QByteArray& out, const QList<T>& list)
{
    out += '[';
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            out += ',';
        WriteValue(out, list[i]);
    }
    out += ']';
}

template <class T>
void WriteValue(QByteArray& out, const std::optional<T>& value)
{
    if (value)
        WriteValue(out, *value);
    else
        out += "null";
}

/// Parses `text` as JSON; an undefined value when it is no JSON document.
QJsonValue Parse(const QByteArray& text);

} // namespace Detail

/// Maps a reply onto a record. Empty when the text is no JSON object (empty, garbage, an array, a number...);
/// "{}" gives the record with its defaults.
///
/// Keys are case-sensitive and unknown keys are ignored. A missing key or a JSON null keeps the field's default,
/// and so does a value of the wrong kind. Numbers and texts convert into each other: "12" reads as 12 into an
/// int, 12 as "12" into a text. An int takes only whole numbers in its range; a bool takes true, false, 1, 0
/// and those as texts. A missing text stays a null QString, a present "" is empty but not null, so
/// `field.isNull()` tells whether the reply had it. A list element of the wrong kind reads as the element's
/// default, so positions stay.
template <Record T>
std::optional<T> Read(const QByteArray& text)
{
    const QJsonValue root = Detail::Parse(text);
    if (!root.isObject())
        return std::nullopt;
    T record{};
    Detail::ReadObject(root.toObject(), record);
    return record;
}

template <Record T>
std::optional<T> Read(QStringView text)
{
    return Read<T>(text.toUtf8());
}

/// Maps a reply whose top level is an array; empty when it is not.
template <class T>
std::optional<QList<T>> ReadList(const QByteArray& text)
{
    const QJsonValue root = Detail::Parse(text);
    QList<T> list;
    if (!Detail::ReadValue(root, list))
        return std::nullopt;
    return list;
}

template <class T>
std::optional<QList<T>> ReadList(QStringView text)
{
    return ReadList<T>(text.toUtf8());
}

/// Maps an object already parsed, with the rules of Read.
template <Record T>
T From(const QJsonObject& object)
{
    T record{};
    Detail::ReadObject(object, record);
    return record;
}

/// Compact JSON text with the fields in declaration order; a null text is written as "".
template <class T>
QByteArray Write(const T& value)
{
    QByteArray out;
    Detail::WriteValue(out, value);
    return out;
}

} // namespace Json
