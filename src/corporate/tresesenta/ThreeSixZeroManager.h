#pragma once

#include "core/sections/SectionBase.h"
#include "corporate/common/RowPool.h"
#include "corporate/tresesenta/ThreeSixZeroObject.h"

#include <QPointer>

/// The 360 page: an introduction and coloured pillar cards of which at most one is open, from a packaged file.
class ThreeSixZeroManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, mainText)
    OWNED(RowPool, pilarButtons,
          QStringList{u"id"_qs, u"preTitulo"_qs, u"titulo"_qs, u"descripcion"_qs, u"buttonColor"_qs, u"contentColor"_qs,
                      u"isActive"_qs, u"infoHeight"_qs})
    STATE(bool, isClosingPilar, false)
    STATE(int, currentPilar, -1)

public:
    explicit ThreeSixZeroManager(QQuickItem* parent = nullptr);
    ~ThreeSixZeroManager() override;

    static inline QPointer<ThreeSixZeroManager> instance;
    static ThreeSixZeroManager* GetManager() { return instance; }
    static inline const QString path = QStringLiteral("/Testing/Ostrana/360/");
    /// Where the files are read from: the packaged folder unless a test points elsewhere.
    QString folder = DataPath() + path;
    /// The open height of a card's content area.
    static constexpr double infoScaleY = 420;

    void LoadData();
    using SectionBase::SetJSON;
    void SetJSON(const QString& json) override;
    /// A card's tap.
    Q_INVOKABLE void SetPilar(int id);
    Q_INVOKABLE void BackButton() override;
    void Kill() override;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void EndAnimation();
    /// Flips a card's open state and animates its content area to match.
    void Flip(int id);
    void ScaleInfo(int id, bool tog, Seconds timer);
};
