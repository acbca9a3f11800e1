#include "shell/login/FieldReadout.h"

void FieldReadout::Open(Field field, const QString& title, const QString& text)
{
    m_field = field;
    if (!m_viewer)
        return;
    m_viewer->SetTitle(title);
    m_viewer->SetCounterData(false, 0);
    m_viewer->EnableInputViewer(true);
    Show(field, text);
}

void FieldReadout::Close()
{
    m_field = Field::None;
    if (m_viewer)
        m_viewer->EnableInputViewer(false);
}

void FieldReadout::Show(Field field, const QString& text)
{
    if (field != m_field || !m_viewer)
        return;
    const bool masked = field == Field::Pass || field == Field::NewPass || field == Field::RepeatNewPass;
    m_viewer->UpdateText(text, masked);
}
