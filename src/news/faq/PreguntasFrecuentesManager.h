#pragma once

#include "core/sections/SectionBase.h"
#include "news/faq/FaqObject.h"
#include "news/faq/ZORFaqManager.h"

#include <QPointer>

/// The company's frequently asked questions: every category as a header followed by its questions, in one
/// accordion. It stands where its scene puts it, without sliding in, and is left by its own back control.
class PreguntasFrecuentesManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ZORFaqManager* faqManager READ FaqManager CONSTANT)
    /// The list has been built from the reply.
    STATE(bool, isLoaded, false)

public:
    explicit PreguntasFrecuentesManager(QQuickItem* parent = nullptr);
    ~PreguntasFrecuentesManager() override;

    static inline QPointer<PreguntasFrecuentesManager> instance;
    static PreguntasFrecuentesManager* GetInstance() { return instance; }

    ZORFaqManager* FaqManager() { return &m_faq; }
    /// Categories and questions flattened into one sequence: a header per category, then its questions.
    static FaqObject::ZORFaqContenidoData Flatten(const FaqObject::PreguntasFrecuentes& data);

    void LoadData();
    using SectionBase::SetJSON;
    void SetJSON(const QString& json) override;
    void ErrorJSON() override;
    /// The on-screen back control; once the questions are in, the device back key does nothing here.
    Q_INVOKABLE void backToMain();
    /// While the cover still waits for the questions, and hides that control, the back key leaves.
    void BackButton() override;
    void Kill() override;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    FaqObject::PreguntasFrecuentes dataPreguntas;
    ZORFaqManager m_faq;
};
