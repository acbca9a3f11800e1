#pragma once

#include <QString>

namespace Reco::Markup {

/// The programme's markup as a label's rich text, at the label's font size, with its three inline pictures:
/// 0 the recognition's medal, 1 and 2 the like heart, off and on.
QString Html(const QString& markup, double baseSize);

} // namespace Reco::Markup
