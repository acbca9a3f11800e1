/*
 * Fades a full-screen picture panel in and out, and parks it at offsetX while it is closed.
 * SetImage replaces the photo and then opens the panel; EnablePicViewer ignores calls while a fade
 * runs or when the panel is already in the state asked for.
 */
#include "news/common/NoticiasPicViewer.h"

#include "engine/Tween.h"

NoticiasPicViewer::NoticiasPicViewer(QObject* parent)
    : QObject(parent)
{
    instance = this;
    panel.Init(offsetX);
    panel.EnableCanvasProperties(false);
}

Routine NoticiasPicViewer::SetImage(QImage picture)
{
    zoomEnabled = false;
    // Leaves zoom off for a frame, so the off state can be noticed before the new photo arrives.
    co_await NextFrame();
    photo = picture;
    // A picture without height counts as square, which avoids dividing by zero; 1600 by 900 gives
    // about 1.78.
    aspect = picture.height() > 0 ? double(picture.width()) / picture.height() : 1.0;
    zoomEnabled = true;
    EnablePicViewer(true);
}

void NoticiasPicViewer::EnablePicViewer(bool tog)
{
    if (*isAnimating || *panel.isActive == tog)
        return;
    panel.isActive = tog;
    isAnimating = true;
    if (tog) {
        panel.alpha = 0;
        panel.EnableCanvasProperties(true);
        panel.SetOffset(0, 1);
        Tween::Run(
            this, 0, 1, 0.5s, Curve::OutSine, [this](double a) { panel.alpha = a; }, [this] { isAnimating = false; });
        return;
    }
    // Starts from the present alpha; the canvas is disabled and the panel moved away only once the
    // fade has ended.
    Tween::Run(
        this, *panel.alpha, 0, 0.5s, Curve::OutSine, [this](double a) { panel.alpha = a; },
        [this] {
            zoomEnabled = false;
            isAnimating = false;
            panel.alpha = 0;
            panel.EnableCanvasProperties(false);
            panel.SetOffset(offsetX, 1);
        });
}
