// The yardstick: an empty Qt Quick window of the app's size, started and measured as the app is.

#include "Measure.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 540; height: 960; visible: true; color: \"black\" }\n");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    QTextStream out(stdout);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&out] {
            static bool first = true;
            if (!first)
                return;
            first = false;
            out << "first_frame_ms " << Measure::SinceStart() << Qt::endl;
            // The peak once the window has settled, read as the app's is on its home screen.
            QTimer::singleShot(2000, [&out] {
                out << "peak_kb " << Measure::StatusKb("VmHWM") << Qt::endl;
                QCoreApplication::quit();
            });
        },
        Qt::DirectConnection);
    return QGuiApplication::exec();
}
