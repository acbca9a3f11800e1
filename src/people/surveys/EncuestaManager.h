#pragma once

#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "core/ui/PanelWarning.h"
#include "people/common/PeopleRows.h"
#include "people/surveys/EncuestaContainer.h"
#include "people/surveys/EncuestaObject.h"

#include <QHash>
#include <QPointer>

/// The surveys section: the surveys published for the user, and each one run in place: a normal survey and a
/// trivia question by question in two sliding containers, a web survey as a page. The answers are posted one by
/// one when the last question is answered; an end panel thanks the user.
class EncuestaManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PanelWarning* panelWarning READ PanelWarningValue WRITE SetPanelWarning NOTIFY panelWarningChanged)
    /// The rows: `titulo`, `info`, `estado` (0 seen, 1 not seen, 2 completed in this visit) and `trivia`.
    OWNED(PeopleRows, rows, QStringList{u"titulo"_qs, u"info"_qs, u"estado"_qs, u"trivia"_qs, u"web"_qs})
    STATE(bool, noEncuestaWarning, false)
    STATE(double, listAlpha, 1)
    OWNED(GenericPanel, encuestaPanel)
    OWNED(GenericPanel, endPanel)
    OWNED(GenericPanel, webPanel)
    OWNED(EncuestaContainer, container0)
    OWNED(EncuestaContainer, container1)
    STATE(QString, titulo)
    STATE(QString, info)
    STATE(QString, nextLabel, QStringLiteral("Siguiente"))
    /// The end panel's animation parameter.
    STATE(bool, endAnimation, false)
    STATE(bool, triviaMode, false)
    /// The filled part of the progress bar, 0..1, and its label.
    STATE(double, progress, 0)
    STATE(QString, progressText, QStringLiteral("0 %"))
    /// The label sits inside the filled bar (in its colour) once the bar is not empty.
    STATE(bool, progressInside, false)
    /// The question shown and the number of questions, for the screen's caption.
    STATE(int, questionNumber, 0)
    STATE(int, questionCount, 0)
    /// The yes and no buttons of the warning.
    STATE(bool, warningButtons, false)
    /// The web survey's address while its page is up; empty without a web view.
    STATE(QString, webUrl)
    STATE(double, webAlpha, 0)

public:
    explicit EncuestaManager(QQuickItem* parent = nullptr);
    ~EncuestaManager() override;

    static inline QPointer<EncuestaManager> instance;
    static inline const QString sceneName = QStringLiteral("Encuesta");
    /// The width of a full progress bar, in canvas units.
    static constexpr double progressBarWidth = 908;

    EncuestaObject::EncuestaListData listData;
    int userID = 0;
    int currentEncuestaItem = 0;
    int currentListaID = 0;
    int currentEncuesta = 0;
    int currentQuestion = 0;
    int currentContainer = 0;
    int solvedQuestions = 0;
    QList<EncuestaObject::EncuestaAnswer> answers;
    double triviaTime = 0;
    bool canCountTime = false;
    bool isChangingQuestion = false;
    bool isSendingData = false;
    bool isEncuesta = false;
    bool isEnd = false;
    bool isIFrame = false;
    bool isWarningActive = false;
    /// The post at which the last sending stopped on a failure; -1 while none failed.
    int failedPost = -1;
    QString currentURL;

    void LoadList();
    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override;
    /// A row's tap.
    Q_INVOKABLE void OpenRow(int row);
    void OpenEncuesta(int index, int idEncuesta, bool seen, bool trivia);
    void OpenURL(const QString& url, int idEncuesta, bool seen);
    void OpenCompleteWarning();
    /// The next button (+1) and the way back (-1).
    Q_INVOKABLE void Next(int add);
    Q_INVOKABLE void EnableWarning(bool show, bool closeEncuesta);
    Q_INVOKABLE void EndEncuesta(bool show);
    void EnableEncuesta(bool show);
    void EnableWebEncuesta(bool show);
    void PackEncuesta();
    void DisableChangeLock() { isChangingQuestion = false; }
    void UpdateProgressBar(int a, int b);
    /// The seconds counted on the shown trivia question.
    double TriviaSeconds() const;
    /// The shown question's container.
    EncuestaContainer& Container(int index) { return index == 0 ? container0 : container1; }

    Q_INVOKABLE void BackButton() override;
    void Kill() override;

    PanelWarning* PanelWarningValue() const { return m_warning; }
    void SetPanelWarning(PanelWarning* warning);

Q_SIGNALS:
    void panelWarningChanged();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    const EncuestaObject::EncuestaItemListData* Current() const;
    PanelWarning* Warning();
    void Warn(const QString& text);
    void AddAnswer(int q);
    void SetCountTime(bool on);
    void SetRowState(int row, int estado);
    Routine PostVisto(int idEncuesta, bool web);
    Routine SendAnswers();
    Routine RestartClock();
    Routine ShowWebPage();
    void SlidePanel(GenericPanel& panel, bool in, std::function<void()> arrived);

    QPointer<PanelWarning> m_warning;
    QMetaObject::Connection m_profileCheck;
    /// Rows completed in this visit.
    QList<int> m_done;
    /// Counted trivia time before the clock last started, and when it started.
    double m_counted = 0;
    Seconds m_countStart{0};
    int m_clockGeneration = 0;
    QHash<GenericPanel*, QPointer<Tween>> m_slides;
};
