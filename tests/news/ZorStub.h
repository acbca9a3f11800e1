/*
 * Lets the news panel run without the full section: once started, it posts the first page, passes
 * the reply to the panel and slides in. After that it only routes the news tile and the Back key.
 */
#pragma once

#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "core/sections/SectionBase.h"
#include "core/ui/PanelWarning.h"
#include "news/zor/ZORNoticiaManager.h"

/// The part of the ZOR section that its news panel relies on: it posts the first page, hands it over, and
/// opens the panel from its news tile.
class ZorStub : public SectionBase {
    Q_OBJECT
    Q_PROPERTY(ZORNoticiaManager* noticias MEMBER noticias)
public:
    using SectionBase::SectionBase;
    // Set from QML through the property, and needed before OnStarted, which uses it at once.
    ZORNoticiaManager* noticias = nullptr;

    void OnStarted() override
    {
        SectionBase::OnStarted();
        noticias->Init(this, baseOffsetX);
        Form form;
        form.add(u"uid"_qs, 0);
        form.add(u"limite"_qs, noticias->GetListLimit());
        form.add(u"id_usuario"_qs, ProfileManager::GetID());
        form.add(u"tipo"_qs, ZORNoticiaManager::Tipo);
        LoadJSON(PhpManager::GetNoticiasWebService(0), form, -1);
    }
    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override
    {
        // Mode -1 marks the first page's reply, handed on as mode 0. The slide below runs for any
        // mode.
        if (mode == -1)
            noticias->SetJSON(json, 0);
        MoveMainRectAtStart();
    }
    Q_INVOKABLE void NewsTile()
    {
        if (noticias->GetNoticiaState())
            noticias->EnableNoticiaManager(true);
        else
            GenericPanelWarning::instance->SetWarning(u"Actualmente no hay noticias disponibles."_qs, true, false,
                                                      false);
    }
    void BackButton() override
    {
        if (*isStarting)
            return;
        // An open panel gets the key first; otherwise Back leaves the section.
        if (noticias->GetManagerState())
            noticias->BackButton();
        else
            ExitSection(true, true);
    }
};
