#pragma once

#include "engine/Routine.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class App;
class QQuickItem;
class SectionBase;
class QQuickWindow;
class QTextStream;

/// Drives the app for the benchmark as a user would (signs in, opens sections, scrolls their lists, presses
/// back) and prints what it measures, one `name value` line each, for the runner to gather. BENCH_MODE picks the
/// run: "home" (first frame and peak memory on the home screen), "sections" (stalls while each section opens, and
/// memory over rounds of opening and closing them all) or "lists" (frame costs while the long lists scroll, and
/// frames drawn on a still section). "failed-sign-in" signs in with a wrong password and quits: the app must end
/// cleanly.
class Probe : public QObject {
    Q_OBJECT
public:
    Probe(App& app, QString mode);
    ~Probe() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Routine Run();
    Routine SignIn(QString password);
    Routine FailedSignIn();
    Routine Home();
    Routine Sections();
    Routine Lists();
    Routine Settle(std::function<bool()> condition, int limitMs);
    Routine OpenSection(int id, bool* opened);
    Routine CloseSection(bool* closed);
    Routine Scroll(QString name);

    void Tap(QQuickItem* item);
    void TapAt(QPointF windowPoint);
    Routine Type(QString text);
    QQuickItem* Find(const QString& text) const;
    QStringList Shown() const; ///< the texts on screen, for a note when the app is not where it should be
    /// The visible list with the most content; with `scrollable`, only one whose content overflows it.
    QQuickItem* LongestList(bool scrollable = true) const;
    QString TopScene() const;
    /// With BENCH_DEBUG, notes every `Rectangle` with a radius alive in the window, with the items it sits in: the
    /// software renderer keeps a picture of its corners for each one it draws.
    void NoteRoundedRectangles(const QString& where);
    SectionBase* TopSection() const; ///< the section drawn over the others, if any
    void Print(const QString& name, double value);
    void Note(const QString& text);
    void Finish(int code);

    void OnFrame();
    void OnBeat();

    App& m_app;
    QString m_mode;
    QQuickWindow* m_window;
    QTextStream* m_out;

    QElapsedTimer m_clock;
    qint64 m_frameStartNs = -1;
    qint64 m_frameStartCpuNs = -1; ///< the main thread's processor time at the frame's start
    bool m_firstFrame = true;
    int m_frames = 0;
    bool m_recordFrames = false;
    QList<double> m_frameCosts;      ///< milliseconds, while recording
    QList<double> m_movingCosts;     ///< those of the frames in which the list had moved since the frame before
    QList<double> m_movingCpuCosts;  ///< the main thread's processor time in those frames, milliseconds
    QPointer<QQuickItem> m_scrolled; ///< the list being flung
    double m_lastContentY = 0;

    QTimer m_beat; ///< fires every few milliseconds: a late beat is a main-thread stall
    qint64 m_lastBeatNs = 0;
    double m_longestStallMs = 0;
};
