#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <concepts>
#include <initializer_list>
#include <type_traits>

/// The fields of a URL-encoded post, in the order that they are sent:
///
///     Form form{{"id_usuario", 7}, {"texto", u"Hola"_s}};
///     form.add("visto", true);   // sent as 1
///     Http::Post(url, form.encoded());
class Form {
public:
    /// One field; its value is kept as the text that is sent.
    struct Field {
        QString key;
        QString value;

        Field(QString k, QString v)
            : key(std::move(k))
            , value(std::move(v))
        {
        }
        Field(QString k, const char* v)
            : Field(std::move(k), QString::fromUtf8(v))
        {
        }
        /// A JSON document or other UTF-8 text, such as what Json::Write gives.
        Field(QString k, const QByteArray& v)
            : Field(std::move(k), QString::fromUtf8(v))
        {
        }
        Field(QString k, bool v)
            : Field(std::move(k), QString(v ? u'1' : u'0'))
        {
        }
        template <std::integral Integer>
        requires(!std::is_same_v<Integer, bool> && !std::is_same_v<Integer, char>) Field(QString k, Integer v)
            : Field(std::move(k), QString::number(v))
        {
        }
        Field(QString k, double v);

        friend bool operator==(const Field&, const Field&) = default;
    };

    Form() = default;
    Form(std::initializer_list<Field> fields)
        : m_fields(fields)
    {
    }

    /// Appends a field; a key may occur more than once.
    template <class Value>
    Form& add(QString key, Value&& value)
    {
        m_fields.append(Field(std::move(key), std::forward<Value>(value)));
        return *this;
    }

    const QList<Field>& fields() const { return m_fields; }
    bool isEmpty() const { return m_fields.isEmpty(); }

    /// application/x-www-form-urlencoded bytes: key=value pairs joined by "&"; empty for an empty form.
    QByteArray encoded() const;

    /// A key or value as a form encodes it: UTF-8, with A-Z a-z 0-9 - _ . ~ as they are, a blank as "+" and every
    /// other byte as %XX (so "+", "&", "=", "ñ" and emoji too).
    static QByteArray Escape(QStringView text);

    /// A value to append to a URL's query: as Escape, but a blank is "%20", which every reader takes as a blank
    /// (a "+" means a blank in a form, yet stays a "+" for many URL readers).
    static QString QueryValue(QStringView text);

    friend bool operator==(const Form&, const Form&) = default;

private:
    QList<Field> m_fields;
};
