#pragma once

#include <QStringList>
#include <QUrl>

/// Short sound clips of the app's own. The multimedia stack is loaded with the first clip, never at start-up.
class Sound {
public:
    /// Plays a packaged clip ("qrc:/Velunda/Recognition/sounds/like.wav").
    static void Play(const QUrl& clip);
    /// Clips played since the start, oldest first, as tests hear them.
    static QStringList Played();
};
