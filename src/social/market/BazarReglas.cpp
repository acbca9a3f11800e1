/*
 * Holds the marketplace's calculations as static functions that keep no state between calls. The
 * price functions rest on WholeNumber for reading and, apart from the currency format of the
 * catalogue cell, on GroupedWithDots for writing. Sequence is the one part with memory: Reset must
 * set it up for the number of pictures before Step moves it.
 */
#include "social/market/BazarReglas.h"

// The position in the list is the category id, so reordering entries would relabel articles: id 2
// reads "Tecnología".
const QStringList BazarReglas::categorias = {
    QStringLiteral("Todos"),  QStringLiteral("Muebles"),  QStringLiteral("Tecnología"), QStringLiteral("Vestuario"),
    QStringLiteral("Música"), QStringLiteral("Deportes"), QStringLiteral("Otros")};

QString BazarReglas::Categoria(int id)
{
    return id >= 0 && id < categorias.size() ? categorias[id] : QString();
}

std::optional<qint64> BazarReglas::WholeNumber(QStringView text)
{
    text = text.trimmed();
    QStringView digits = text.startsWith(u'-') ? text.mid(1) : text;
    // Eighteen digits at most, sign not counted, keeps the value within qint64. Dots are refused
    // by the loop below, so "15.000" has to go through PriceOf.
    if (digits.isEmpty() || digits.size() > 18)
        return std::nullopt;
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

QString BazarReglas::GroupedWithDots(qint64 value)
{
    const QString digits = QString::number(value < 0 ? -value : value);
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A dot goes in where the digits left are a multiple of three: for 15000, at i = 2 three
        // are left, giving "15.000". The test on i keeps 150000 from starting with a dot.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += u'.';
        out += digits[i];
    }
    return value < 0 ? u'-' + out : out;
}

QString BazarReglas::CellPrice(const QString& valor, const QLocale& locale)
{
    const std::optional<qint64> value = WholeNumber(valor);
    // The whole-number overload of toCurrencyString is what leaves the decimals out.
    return value ? locale.toCurrencyString(*value) : valor;
}

QString BazarReglas::PlainPrice(const QString& valor)
{
    const std::optional<qint64> value = WholeNumber(valor);
    return value ? GroupedWithDots(*value) : valor;
}

QString BazarReglas::PriceFieldSelected(const QString& text)
{
    return QString(text).remove(u'.');
}

BazarReglas::PriceEntry BazarReglas::PriceFieldDone(const QString& text)
{
    // Typing "15000" or "15.000" gives 15000 and shows "15.000"; text that is no number gives 0
    // and shows "0".
    const qint64 valor = PriceOf(text).value_or(0);
    return {valor, GroupedWithDots(valor)};
}

std::optional<qint64> BazarReglas::PriceOf(const QString& text)
{
    return WholeNumber(PriceFieldSelected(text));
}

QString BazarReglas::Validate(const Draft& draft)
{
    if (draft.categoria == -1)
        return QStringLiteral("Elije una categoría para continuar");
    if (draft.titulo.isEmpty())
        return QStringLiteral("Escribe un título para continuar");
    if (draft.descripcion.isEmpty())
        return QStringLiteral("Escribe una descripción para continuar");
    if (draft.cantidad.isEmpty())
        return QStringLiteral("Debes ingresar una cantidad de productos antes de publicar");
    if (draft.valor.isEmpty())
        return QStringLiteral("Agrega un precio a tu producto para publicar");
    if (!draft.hasFirstPhoto)
        return QStringLiteral("Debes ingresar al menos una imagen para poder publicar");
    return {};
}

QString BazarReglas::SellerName(const BazarObject::BazarContacto& c)
{
    QStringList parts{c.primer_nombre_usuario};
    for (const QString& optional : {c.segundo_nombre_usuario, c.tercer_nombre_usuario})
        if (!optional.isEmpty())
            parts << optional;
    parts << c.apellido_pat_usuario;
    if (!c.apellido_mat_usuario.isEmpty())
        parts << c.apellido_mat_usuario;
    return parts.join(u' ');
}

int BazarReglas::StepQuantity(int current, int add, int max)
{
    // A step past a limit is dropped, not cut to fit: from 4, adding 2 with a maximum of 5 stays
    // at 4.
    const int next = current + add;
    return next >= 1 && next <= max ? next : current;
}

void BazarReglas::Sequence::Reset(int count)
{
    // With 5 pictures, data becomes {4, 0}. data[1] is the picture on show and data[0] the
    // neighbour on the side opposite to lastDirection.
    data = {count - 1, 0};
    image = {0, 1};
    lastDirection = 1;
}

void BazarReglas::Sequence::Step(int add, int count)
{
    if (count <= 0)
        return;
    std::swap(image[0], image[1]);
    if (add == lastDirection) {
        // Adding count before the second remainder keeps the index from going negative: from 0
        // back through 5 pictures, -1 becomes 4.
        for (int& d : data)
            d = ((d + add) % count + count) % count;
    } else {
        // On a turn, the slot coming in already holds the picture wanted, so the entries swap and
        // no index moves: {1, 2} going forward becomes {2, 1} going back.
        std::swap(data[0], data[1]);
        lastDirection = add;
    }
}
