#pragma once

#include <QString>

/// The rules of the RUT, the national identity number: its check digit by modulus eleven and the way it is written.
namespace Rut {

/// The check digit of `n`: "0" to "9", or "K".
QString Digito(int n);
/// Judges a RUT written with its dash, dots or not: "true" when its check digit is right, "k" when the right digit
/// is K and another was written, "false" when it is wrong or the text is no RUT.
QString ValidaRut(const QString& text);
/// `typed` without dots, dashes or commas, in capitals, written "12.345.678-9"; empty when fewer than eight
/// characters are left, too few to take the dots.
QString Dotted(const QString& typed);

} // namespace Rut
