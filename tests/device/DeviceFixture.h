#pragma once

#include "device/Device.h"
#include "engine/Clock.h"
#include "engine/Settings.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

/// A clock that moves only when the test advances it.
class ManualClock final : public Clock {
public:
    void advance(Seconds by)
    {
        const auto end = m_now + std::chrono::round<std::chrono::milliseconds>(by);
        for (;;) {
            QCoreApplication::processEvents();
            auto next = m_due.begin();
            if (next == m_due.end() || next->first.first > end)
                break;
            m_now = std::max(m_now, next->first.first);
            auto [context, action] = std::move(next->second);
            m_due.erase(next);
            if (context)
                action();
        }
        m_now = end;
        QCoreApplication::processEvents();
    }

protected:
    QDateTime CurrentTime() const override
    {
        return QDateTime(QDate(2026, 3, 14), QTime(9, 0)).addMSecs(m_now.count());
    }
    std::chrono::milliseconds Uptime() const override { return m_now; }
    void Schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> action) override
    {
        m_due.emplace(std::pair(m_now + delay, m_order++), std::pair(QPointer<QObject>(context), std::move(action)));
    }

private:
    std::chrono::milliseconds m_now{0};
    long m_order = 0;
    std::map<std::pair<std::chrono::milliseconds, long>, std::pair<QPointer<QObject>, std::function<void()>>> m_due;
};

/// Each test runs on the test forms and a manual clock; any warning (a QML one included) fails it.
class DeviceTest : public testing::Test {
protected:
    void SetUp() override
    {
        Clock::Install(&clock);
        Device::UseTestForms();
        s_messages = &messages;
        previous = qInstallMessageHandler(&DeviceTest::Record);
    }

    void TearDown() override
    {
        qInstallMessageHandler(previous);
        s_messages = nullptr;
        Device::Uninstall();
        Clock::Install(nullptr);
        SettingBase::ResetAll();
        for (const QString& warning : warnings)
            if (tolerated.pattern().isEmpty() || !tolerated.match(warning).hasMatch())
                ADD_FAILURE() << "Warning: " << warning.toStdString();
        warnings.clear();
    }

    /// Points the user's folders at an empty temporary home for the rest of the test.
    void UseEmptyHome()
    {
        ASSERT_TRUE(home.isValid());
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    }

    /// Lets queued answers arrive.
    void settle() { clock.advance(0s); }

    ManualClock clock;
    QTemporaryDir home;
    QStringList messages;
    QtMessageHandler previous = nullptr;
    static inline QStringList warnings;
    /// Warnings that a test expects from a library it starts.
    QRegularExpression tolerated;

private:
    static void Record(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (s_messages)
            *s_messages << text;
        if (type != QtDebugMsg && type != QtInfoMsg)
            warnings << text;
    }
    static inline QStringList* s_messages = nullptr;
};
