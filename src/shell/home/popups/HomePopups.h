#pragma once

#include "engine/Routine.h"
#include "engine/State.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// What the services decide to show on the home screen besides its grid: the announcement pop-up, the
/// pulsing badges of modules with unseen content, the birthday greeting and the supervisor's equipment badge.
/// The home screen owns one (in C++ or in its scene), starts it and tells it which module buttons it shows; a
/// home that offers `HighlightIcon(int id, bool on)` has it called for each of those buttons at every refresh.
class HomePopups : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The announcement: shown, its picture (null while it loads or when it could not be had) and its spinner.
    STATE(bool, isPopup, false)
    STATE(QImage, popupImage)
    STATE(bool, isPopupLoading, false)
    STATE(bool, popupImageFailed, false)
    STATE(QString, urlPopUp)
    STATE(int, idCurrentPopup, 0)
    /// The user asks not to see this announcement again.
    STATE(bool, toggleNotshowAgain, false)
    STATE(int, currentTypePopup, 0)
    /// Module ids whose buttons carry the badge, and the badge's pulsing scale.
    STATE(QList<int>, highlighted)
    STATE(double, badgeScale, 1)
    /// The birthday greeting is up; it is being dismissed.
    STATE(bool, isBirthday, false)
    STATE(bool, isDismissingBirthday, false)
    /// The equipment badge and the number of requests that wait.
    STATE(bool, isEPP, false)
    STATE(int, eppCount, 0)
    /// The ids of the module buttons that the home shows and that can be used, in order.
    INPUT(QList<int>, usableModules)
    /// The pixels that the announcement's picture covers on the screen: it is decoded to that size.
    INPUT(QSize, pictureSize)
    STATE(QString, eppText)

public:
    explicit HomePopups(QObject* parent = nullptr);
    ~HomePopups() override;

    /// The privilege levels that get the equipment badge.
    static bool HasEquipmentBadge(int privilegio);

    /// The user the home screen shows; the signed-in user's id unless the home sets another.
    int userID = -1;
    /// The home's start: the announcement first, then the birthday greeting and, for supervisors, the badge.
    Q_INVOKABLE void Start();
    /// The birthday greeting and, for supervisors, the equipment badge: the last two steps of the home's start.
    void StartChecks();
    /// Refreshes the module badges (after the grid is laid out, and when a section reports a seen mark).
    Q_INVOKABLE void ReloadModuloVisto();

    Q_INVOKABLE void SetNotShowAgain(bool on) { toggleNotshowAgain = on; }
    Q_INVOKABLE void closeModalSpam();
    Q_INVOKABLE void AbrirEnlacePopUp();
    Q_INVOKABLE void AbrirUrl(const QString& url);
    Q_INVOKABLE void InsertarCheckCumple();

    Routine GetPopupInfo();
    Routine GetModuloVisto();
    Routine CheckBirthday();
    Routine CheckEPP();

private:
    int User() const;
    Routine isDownloading(QString url);
    Routine InsertPopup(int id, int tipo);
    Routine InsertCheckBirthdayMessage();
    Routine PingPongIcon();

    bool m_pulsing = false;
};
