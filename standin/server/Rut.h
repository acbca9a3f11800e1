#pragma once

#include <QString>

#include <optional>

namespace StandIn {

/// The Chilean national identity number: a number and a modulus-11 check digit.
struct Rut {
    QString number;     ///< digits only: "18854682"
    QString checkDigit; ///< "0" to "9" or "K"

    /// "0" to "9" or "K" for `number`.
    static QString CheckDigit(qint64 number);
    /// Reads "18.854.682-K", "18854682-k" or "18854682K"; nothing when it is not a number with a check digit.
    /// The digit is not verified: isValid() tells.
    static std::optional<Rut> Parse(const QString& text);

    bool isValid() const;
    /// "18.854.682-K"
    QString formatted() const;
};

} // namespace StandIn
