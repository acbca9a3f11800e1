/*
 * Checks how the paths found in content become addresses: relative ones go below the media root, a
 * full https address is kept, and anything else gives an empty string.
 */
#include "corporate/common/CorporateMedia.h"
#include "core/net/PhpManager.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

TEST(CorporateMedia, ResolvesPathsBelowTheMediaServerOnly)
{
    // With no media address set, the root comes from this one: scheme, host and port stay, and
    // /media/ replaces /qn/ws/.
    PhpManager::webservices.set(u"http://127.0.0.1:4711/qn/ws/"_qs);
    struct Case {
        const char* path;
        const char* address;
    };
    const std::vector<Case> cases{
        {"corporate/club/reserva.html", "http://127.0.0.1:4711/media/corporate/club/reserva.html"},
        {"/corporate/presencia/planta-sur.png", "http://127.0.0.1:4711/media/corporate/presencia/planta-sur.png"},
        {"https://intranet.example.cl/cultura.pdf", "https://intranet.example.cl/cultura.pdf"},
        {"", ""},
        {"../qn/ws/usuarios.php", ""},
        {"corporate/../../secreto", ""},
        {"javascript:alert(1)", ""},
        {"file:///etc/passwd", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(CorporateMedia::Resolve(QString::fromUtf8(c.path)), QString::fromUtf8(c.address));
    }
    // An explicit media address is used as it stands, with no /media/ added.
    CorporateMedia::mediaUrl.set(u"https://cdn.example.cl/contenido/"_qs);
    EXPECT_EQ(CorporateMedia::Resolve(u"corporate/x.png"_qs), "https://cdn.example.cl/contenido/corporate/x.png");
    // The settings are static, so changed values would otherwise reach later tests.
    SettingBase::ResetAll();
}
