#pragma once

#include <QString>

/// The look's type faces as the app sets them up, once the application object stands and before the first scene.
namespace Faces {

/// The face of every text (`Theme.face`).
inline const QString Text = QStringLiteral("Inter");
/// The face of the icons (`Theme.iconFace`).
inline const QString Icons = QStringLiteral("Material Icons");

/// Sets the faces up:
/// - characters that the text face lacks, emoji above all, come from the colour emoji face (as on a phone) before
///   any other face on the system, some of which draw emoji in outline;
/// - the app's own font is the text face. Every text names its face, but a text item compares its font with the
///   app's as it is first laid out, which would load the system's default face only for the comparison;
/// - the icons come from a file of their face that is read in place, where the system offers one: a face packed for
///   the web, which the system may offer too and would be used by then, is unpacked into memory.
void Install();

/// The file of `family` that is read in place (a TrueType or OpenType file), empty when the system has none.
QString PlainFile(const QString& family);

} // namespace Faces
