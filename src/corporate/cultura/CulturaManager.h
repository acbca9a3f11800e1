#pragma once

#include "core/sections/SectionBase.h"
#include "corporate/cultura/CulturaObject.h"

#include <QStringList>
#include <QVariantList>

/// The template culture page: eight buttons over a drifting building and clouds; seven open a culture text, the
/// eighth the culture document in the browser.
class CulturaManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    /// The main buttons' colours, by position; an empty one keeps the scene's.
    STATE(QStringList, buttonColors)
    STATE(QString, culturaText)
    STATE(double, panelAlpha, 0)
    STATE(bool, panelInteractable, false)
    STATE(bool, textShown, true)
    STATE(bool, exitButtonShown, false)
    /// The drifting pictures' x, between -70 and 70.
    STATE(double, edificioX, 0)
    STATE(QVariantList, nubesX)
    /// Speeds, in canvas units a second, set by the scene.
    INPUT(double, edificioSpeed, 6)
    INPUT(double, nubeSpeed, 14)
    INPUT(int, nubes, 3)

public:
    explicit CulturaManager(QQuickItem* parent = nullptr);
    ~CulturaManager() override;

    static inline const QString path = QStringLiteral("/Testing/Ostrana/Cultura/");
    /// Where the files are read from: the packaged folder unless a test points elsewhere.
    QString folder = DataPath() + path;
    static constexpr int MainButtons = 8;

    CulturaObject::CulturaData data;

    void LoadData();
    using SectionBase::SetJSON;
    void SetJSON(const QString& json) override;
    Q_INVOKABLE void OpenSection(int id);
    Q_INVOKABLE void CloseText();
    Q_INVOKABLE void MostrarPdf();
    Q_INVOKABLE void BackButton() override;
    void Kill() override;

protected:
    void OnStarted() override;

private:
    Routine EnableText(bool tog, int id);
    /// One frame of drift: `x` moved left by `speed` × the frame time, wrapping from below -70 to 70.
    static double Drift(double x, double speed);
    /// The endless drift of one picture: the building for `cloud` -1, else that cloud.
    Routine AnimateObject(int cloud, double speed);
    int m_textSerial = 0;
};
