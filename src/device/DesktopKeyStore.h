#pragma once

#include "device/KeyStore.h"

/// The desktop's secret service (through its key-chain library); unavailable where there is none.
class DesktopKeyStore final : public KeyStore {
    Q_OBJECT
public:
    using KeyStore::KeyStore;
    void read(const QString& key) override;
    void write(const QString& key, const QByteArray& secret) override;
    void remove(const QString& key) override;
};
