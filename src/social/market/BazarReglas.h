#pragma once

#include "social/market/BazarObject.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

/// The marketplace's rules that need no screen: prices, the publish form's checks, the quantity, the seller's
/// name and the order of the detail's pictures.
class BazarReglas {
public:
    /// The filter's labels by category id; 0 is every category.
    static const QStringList categorias;
    /// A category's label, or an empty text for an id outside the table.
    static QString Categoria(int id);

    /// A text of decimal digits (with an optional minus sign and blanks around it) as a number.
    static std::optional<qint64> WholeNumber(QStringView text);
    /// A whole number grouped by thousands with dots, whatever the device's language: 15000 gives "15.000".
    static QString GroupedWithDots(qint64 value);
    /// A price as the catalogue cell shows it: an amount of money without decimals in `locale`; a price that is no
    /// whole number shows as it came.
    static QString CellPrice(const QString& valor, const QLocale& locale = QLocale());
    /// A price as the detail and the user's own articles show it: grouped with dots, with no currency sign.
    static QString PlainPrice(const QString& valor);

    /// The price field when it is selected: its grouping dots go.
    static QString PriceFieldSelected(const QString& text);
    /// The price field when editing ends: the number it holds (0 when none) and the text it then shows.
    struct PriceEntry {
        qint64 valor = 0;
        QString text;
    };
    static PriceEntry PriceFieldDone(const QString& text);
    /// A price field's text without its grouping dots, as a number; nothing when it is none.
    static std::optional<qint64> PriceOf(const QString& text);

    /// What the publish form holds when it is checked.
    struct Draft {
        int categoria = -1;
        QString titulo;
        QString descripcion;
        QString cantidad;
        QString valor;
        bool hasFirstPhoto = false;
    };
    /// The first rule that the draft breaks, as the message shown; empty when it may be published.
    static QString Validate(const Draft& draft);

    /// The seller's names and surnames joined by single blanks, leaving out the empty optional ones.
    static QString SellerName(const BazarObject::BazarContacto& c);

    /// The quantity after a step of `add`: kept between 1 and `max`, else unchanged.
    static int StepQuantity(int current, int add, int max);

    /// "\/" in a picture address as the services send it becomes "/".
    static QString Address(QString url) { return url.replace(QStringLiteral("\\/"), QStringLiteral("/")); }

    /// Which picture each of the carousel's two slots holds, and which slot is on show.
    struct Sequence {
        /// Picture index held by each entry of `image`.
        std::array<int, 2> data{0, 1};
        /// [slot leaving, slot on show].
        std::array<int, 2> image{1, 0};
        int lastDirection = 1;

        /// A fresh sequence for `count` pictures: slot 1 shows the first, slot 0 holds the last.
        void Reset(int count);
        /// One step forward (+1) or back (-1) through `count` pictures, wrapping at both ends.
        void Step(int add, int count);
        int Shown() const { return image[1]; }
        int Waiting() const { return image[0]; }
        /// The picture index that `slot` holds.
        int PictureOf(int slot) const { return data[image[slot]]; }
    };
};
