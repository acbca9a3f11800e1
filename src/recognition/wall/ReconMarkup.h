#pragma once

#include <QString>

namespace Reco::Markup {

/// The programme's markup as a label's rich text, at the label's font size, with its three inline pictures:
/// 0 the recognition's medal, 1 and 2 the like heart, off and on.
QString Html(const QString& markup, double baseSize);

/// The first letters of the first two words of a name, for a picture that has not come.
QString Initials(const QString& name);

} // namespace Reco::Markup
