/*
 * Exercises the shared interface parts as a user would: a Driver loads a QML scene, the tests find
 * its items by object name, and taps, swipes and wheel events act on them while virtual time moves
 * forward. Layout and animations need time to take effect, so most checks follow an Advance, and
 * checks made halfway tell a running movement from a finished one. Expected sizes come from the
 * text's own measured height, not from fixed pixel counts, so they hold for whatever font is
 * loaded. The last test works on link handlers made in code and compares what they report with
 * what the test device was asked to open.
 */
#include "core/ui/ButtonBaseDrag.h"
#include "core/ui/FixerMultiFittierSizer.h"
#include "core/ui/GenericResizable.h"
#include "core/ui/LinkedText.h"
#include "core/ui/PinchableScrollRect.h"
#include "core/ui/SwipeScroll.h"
#include "core/ui/TextAutoSize.h"
#include "core/ui/TextSizer.h"
#include "core/web/IframeViewer.h"
#include "device/TestDevice.h"
#include "engine/Scenes.h"
#include "support/Driver.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QVector2D>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// The views sit in the scene named "Login", the name under which Named looks for them.
Driver::Options Screen()
{
    Driver::Options options;
    options.scenes = {{"Login", QUrl("qrc:/tests/Vistas.qml")}};
    return options;
}

/// Lays the screen out as its next frame would, so that positions can be read.
void LaidOut(Driver& app)
{
    // Some sizes and positions are settled only when a frame is prepared. Grabbing the window
    // renders one at once, so values read afterwards are final; the picture itself is dropped.
    app.Advance(0.1s);
    app.window()->grabWindow();
}

// Null means that the scene is not loaded yet, or that no descendant has both this object name and
// the type T. Tests wait on it once for the scene to come up, then use other items of the same
// scene.
template <typename T>
T* Named(const char* name)
{
    QQuickItem* root = Scenes::Instance()->Root("Login");
    return root ? root->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

} // namespace

TEST(SharedViews, AnAccordionOpensToTheMeasuredHeightOfItsText)
{
    Driver app(Screen());
    ASSERT_TRUE(app.AdvanceUntil([] { return Named<GenericResizable>("acordeon") != nullptr; }));
    auto* entry = Named<GenericResizable>("acordeon");
    LaidOut(app);
    EXPECT_EQ(*entry->startSize, 156);
    EXPECT_EQ(entry->height(), 156);

    // Measuring takes a moment, so finalSize is read only after the 0.1 s. The open height is the
    // closed one plus the text: 156 + text.
    entry->GetFinalSize();
    app.Advance(0.1s);
    const double text = entry->contenidoRect()->implicitHeight();
    EXPECT_GT(text, 200); // four lines of body text and the padding
    EXPECT_EQ(*entry->finalSize, 156 + text);

    app.Tap("¿Qué hago si suena la alarma de evacuación?");
    EXPECT_TRUE(*entry->isActive);
    EXPECT_EQ(*entry->arrowIndex, 1); // the arrow turns as the movement starts
    // The movement takes about half a second. At 0.25 s the height must lie strictly between
    // closed and open; the 0.3 s after the second tap brings it to 0.55 s, past the end.
    app.Advance(0.25s);
    EXPECT_GT(entry->height(), 156);
    EXPECT_LT(entry->height(), *entry->finalSize);
    app.Tap("¿Qué hago si suena la alarma de evacuación?"); // ignored while it moves
    // Had the second tap counted, the entry would have turned inactive and headed back to 156.
    EXPECT_TRUE(*entry->isActive);
    app.Advance(0.3s);
    EXPECT_FALSE(*entry->isAnimating);
    EXPECT_EQ(entry->height(), *entry->finalSize);
    EXPECT_TRUE(app.Shows(*entry->contenidoText));
    app.Snap("acordeon-abierto", "core");

    // New content is measured by itself; an open entry at rest follows it.
    const double shorter = *entry->finalSize;
    entry->contenidoText = *entry->contenidoText + " Registre su nombre con el monitor de emergencia.";
    app.Advance(0.1s);
    EXPECT_GT(*entry->finalSize, shorter);
    EXPECT_EQ(entry->height(), *entry->finalSize);

    app.Tap("¿Qué hago si suena la alarma de evacuación?");
    EXPECT_EQ(*entry->arrowIndex, 0);
    app.Advance(0.55s);
    EXPECT_EQ(entry->height(), 156);

    // Toggled before a new measure is done, it opens to the height it holds, then takes the measure.
    const double held = *entry->finalSize;
    entry->contenidoText = u"Deje su equipo en un lugar seguro."_qs;
    // Toggled in the same step as the text change, so the movement starts towards the old, taller
    // height. Halfway, finalSize already holds the smaller measure while the entry is still above
    // it; only at the end does the height come down to finalSize.
    entry->Toggle();
    app.Advance(0.25s);
    EXPECT_LT(*entry->finalSize, held) << "measured while it moves";
    EXPECT_GT(entry->height(), *entry->finalSize) << "still on its way to the height it held";
    app.Advance(0.3s);
    EXPECT_EQ(entry->height(), *entry->finalSize);
}

TEST(SharedViews, ATappedLinkIsReportedByItsIndexAndAMissByMinusOne)
{
    Driver app(Screen());
    ASSERT_TRUE(app.AdvanceUntil([] { return Named<HyperlinkText>("enlaces") != nullptr; }));
    LaidOut(app);
    auto* links = Named<HyperlinkText>("enlaces");
    auto* text = Named<QQuickItem>("texto");
    ASSERT_TRUE(text);
    // The addresses are listed in order of appearance. The text itself carries only their
    // positions, "0" and "1", as link targets.
    EXPECT_EQ(links->Links(), (QStringList{"reglamento", "turnos"}));
    QSignalSpy clicks(links, &HyperlinkText::OnClickHyperlink);

    struct Case {
        const char* name;
        QString href; // what the text holds at the tapped point
        int index;
    };
    // Find a point on each link, and one on plain text, by asking the text itself.
    QHash<QString, QPointF> points;
    // Walks a grid of points, 10 apart across and 20 down, and keeps the first one found for each
    // target. An empty target means plain text, so that key gives the point for the miss. No
    // position is written down, so a change of font or wrapping does not break the test.
    for (double y = 10; y < text->height(); y += 20) {
        for (double x = 5; x < text->width(); x += 10) {
            QString href;
            QMetaObject::invokeMethod(text, "linkAt", Q_RETURN_ARG(QString, href), Q_ARG(qreal, x), Q_ARG(qreal, y));
            if (!points.contains(href))
                points.insert(href, QPointF(x, y));
        }
    }
    ASSERT_TRUE(points.contains("0") && points.contains("1") && points.contains(""));
    // The miss stands between the two hits on purpose: linkIndex has to go 0, -1, 1, which shows
    // that a miss resets it and does not leave the last link in place.
    const Case cases[] = {{"first link", "0", 0}, {"between the links", "", -1}, {"second link", "1", 1}};
    int fired = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.TapAt(text->mapToScene(points.value(c.href)));
        app.Advance(0.1s);
        EXPECT_EQ(*links->linkIndex, c.index);
        // Counts hits only, giving 1, 1, 2 over the three cases: a miss changes linkIndex but must
        // not emit the signal.
        fired += c.index >= 0 ? 1 : 0;
        EXPECT_EQ(clicks.size(), fired);
    }
    app.Snap("enlaces", "core");
}

TEST(SharedViews, ASwipedPageSnapsAndTheDragReleaseIsReported)
{
    Driver app(Screen());
    ASSERT_TRUE(app.AdvanceUntil([] { return Named<SwipeScroll>("paginas") != nullptr; }));
    LaidOut(app);
    auto* pages = Named<SwipeScroll>("paginas");
    auto* drag = Named<ButtonBaseDrag>("arrastre");
    QSignalSpy releases(drag, &ButtonBaseDrag::OnDragRelease);
    QSignalSpy moves(drag, &ButtonBaseDrag::OnDragMoved);
    const QPointF center = drag->mapToScene(QPointF(drag->width() / 2, drag->height() / 2));

    app.Swipe(center, center - QPointF(700, 0));
    app.Advance(1s);
    EXPECT_EQ(releases.size(), 1);
    // Stops the test here if there were no moves, because last() must not be called on an empty
    // list.
    ASSERT_FALSE(moves.isEmpty());
    const auto way = moves.last().at(0).value<QVector2D>(); // the finger's, however far the pages followed it
    EXPECT_NEAR(way.x(), -700, 1);
    EXPECT_NEAR(way.y(), 0, 1);
    EXPECT_EQ(*pages->indexPos, 1);
    // Page 1 rests at half of the travel, so there is one more page of equal width after it. The
    // comparison is close to exact because the pages must snap, not merely stop nearby.
    EXPECT_DOUBLE_EQ(*pages->contentX, *pages->travel / 2);
    EXPECT_TRUE(app.Shows("Turno B"));

    app.Swipe(center, center - QPointF(200, 0)); // too short to leave the page
    app.Advance(1s);
    // The short swipe still counts as a release, although the page returns to where it was. The
    // drag is reported by the finger's movement, not by a change of page.
    EXPECT_EQ(releases.size(), 2);
    EXPECT_EQ(*pages->indexPos, 1);
    EXPECT_DOUBLE_EQ(*pages->contentX, *pages->travel / 2);
    app.Snap("paginas", "core");

    app.TapAt(center); // a tap is no drag
    app.Advance(0.2s);
    EXPECT_EQ(releases.size(), 2);
}

TEST(SharedViews, APictureZoomsUnderTheWheelAndAFixedPageAppearsWhenAsked)
{
    Driver::Options options;
    options.scenes = {{"Login", QUrl("qrc:/tests/Visor.qml")}};
    Driver app(options);
    ASSERT_TRUE(app.AdvanceUntil([] { return Named<PinchableScrollRect>("visor") != nullptr; }));
    LaidOut(app);
    auto* picture = Named<PinchableScrollRect>("visor");
    auto* viewer = Named<IframeViewer>("pagina");

    // A wheel notch over the pit doubles it around the pointer, on the app's clock.
    QWheelEvent wheel(QPointF(700, 400), picture->mapToScene(QPointF(700, 400)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(picture, &wheel);
    app.Advance(1s);
    EXPECT_NEAR(*picture->scale, 2, 0.002);
    // Where content point 700 lies on screen: scaling around originX moves it to contentX +
    // originX * (1 - scale) + 700 * scale. At scale 2 that is contentX - originX + 1400, so it
    // stays under the pointer at 700 only if contentX - originX is -700.
    EXPECT_NEAR(*picture->contentX + *picture->originX * (1 - *picture->scale) + 700 * *picture->scale, 700, 0.5);

    EXPECT_FALSE(app.Shows(viewer->url->toString()));
    viewer->Activar();
    app.Advance(0.2s);
    // The page fades in after Activar: past 0.3 at 0.2 s and fully opaque by 0.5 s. Before the
    // call its address must not be on screen at all.
    EXPECT_GT(*viewer->pageOpacity, 0.3);
    app.Advance(0.3s);
    EXPECT_EQ(*viewer->pageOpacity, 1);
    EXPECT_TRUE(app.Shows(viewer->url->toString()));
    app.Snap("visor", "core");
}

TEST(SharedViews, BoxesTakeTheHeightOfTheirTextsWhenAsked)
{
    Driver app(Screen());
    ASSERT_TRUE(app.AdvanceUntil([] { return Named<TextAutoSize>("ajuste") != nullptr; }));
    LaidOut(app);
    auto* sizer = Named<TextAutoSize>("ajuste");
    auto* box = Named<QQuickItem>("nota");
    auto* label = Named<QQuickItem>("notaTexto");
    // Taken before any case changes the text, so the scene's own label has to be a single line. It
    // is the unit for all expected heights below.
    const double line = label->implicitHeight();

    struct Case {
        const char* name;
        QString text;
        double minimum;
        double lines; // expected height in lines of text, or 0 for the minimum
    };
    // With no minimum the box takes the height of its text, and an empty text still counts as one
    // line. A minimum of 200 wins over the single line of "Ok".
    const Case cases[] = {
        {"one line", "Turno de noche", 0, 1},
        {"a long text wraps",
         "Recuerde que el bus a la faena sale a las seis en punto desde el paradero del campamento y no espera a "
         "nadie.",
         0, 3},
        {"a short text keeps the minimum", "Ok", 200, 0},
        {"an empty text without a minimum", "", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        label->setProperty("text", c.text);
        sizer->minSizeY = c.minimum;
        sizer->Reajustar();
        // Checked with no time in between: Reajustar sets the height before it returns.
        EXPECT_EQ(box->height(), c.lines == 0 ? c.minimum : label->implicitHeight());
        if (c.lines > 0) {
            EXPECT_NEAR(box->height(), c.lines * line, 1);
        }
    }

    auto* list = Named<QQuickItem>("lista");
    Named<FixerMultiFittierSizer>("fijador")->Fixear();
    app.Advance(0.05s);
    // Three lines of text and the two gaps of 12 between them. Unlike the box above, the list gets
    // 0.05 s to settle after Fixear.
    EXPECT_NEAR(list->height(), 3 * line + 2 * 12, 1);
    // Puts the long text back without a minimum, so that the picture shows the wrapped case and
    // not the empty one that ended the loop.
    label->setProperty("text", cases[1].text);
    sizer->minSizeY = 0;
    sizer->Reajustar();
    app.Snap("ajustes", "core");
}

TEST(SharedViews, ATextSizerFollowsItsTextWithinItsLimitsOnceRefreshed)
{
    Driver app(Screen());
    ASSERT_TRUE(app.AdvanceUntil([] { return Named<TextSizer>("etiqueta") != nullptr; }));
    LaidOut(app);
    auto* sizer = Named<TextSizer>("etiqueta");
    QQuickItem* label = sizer->text();
    const QSizeF before = sizer->size();
    label->setProperty("text", "Pendiente");
    app.Advance(0.1s);
    EXPECT_EQ(sizer->size(), before); // nothing until the first refresh

    // One call is enough: from here on the sizer follows the text by itself, and the cases below
    // change the text without refreshing again.
    sizer->Refresh();
    app.Advance(0.05s);
    const double chipLine = label->implicitHeight();
    // The box adds 48 to the width of the text and 24 to its height. The height of this single
    // line, chipLine, is the unit for the cases that follow.
    EXPECT_NEAR(sizer->width(), label->implicitWidth() + 48, 0.01);
    EXPECT_NEAR(sizer->height(), chipLine + 24, 0.01);

    struct Case {
        const char* name;
        QString text;
        int axes;
        double width;  // of the box; 0 for the text's own width + padding
        double height; // in lines of the text, plus padding; 0 for whatever the text needs at its width
    };
    // The widest box is 648, which is 600 for the text and 48 of padding. The last case controls
    // only the height, and its 648 is what the case before left behind, so these two have to stay
    // in this order.
    const Case cases[] = {
        {"a short text", "Aprobada", TextSizer::Both, 0, 1},
        {"a long text wraps at the widest", "Solicitud aprobada por su jefatura directa y por recursos humanos",
         TextSizer::Both, 648, 0},
        {"only the height follows", "Aprobada por su jefatura directa y por recursos humanos", TextSizer::Vertical, 648,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sizer->controlAxes = c.axes;
        label->setProperty("text", c.text);
        app.Advance(0.05s);
        if (c.width == 0) {
            EXPECT_NEAR(sizer->width(), label->implicitWidth() + 48, 0.01);
        } else {
            EXPECT_NEAR(sizer->width(), c.width, 0.01);
        }
        if (c.height == 0) {
            // In both wrapping cases the label must be exactly 600 wide and taller than one line.
            // That makes sure the text did wrap before the height of the box is compared with it.
            EXPECT_EQ(label->width(), 600);
            EXPECT_GT(label->implicitHeight(), chipLine);
            EXPECT_NEAR(sizer->height(), label->implicitHeight() + 24, 0.01);
        } else {
            EXPECT_NEAR(sizer->height(), c.height * chipLine + 24, 1);
        }
    }
    app.Snap("etiqueta", "core");
}

// The same click goes to two handlers with the same markup: OpenHyperLink hands the address to its
// owner through a signal, while OpenHyperlinks asks the system to open it. The click carries the
// position of the link in the markup, not its address.
TEST(SharedViews, ATappedLinkGoesToItsOwnerOrToTheSystem)
{
    Driver app(Screen());
    const QString markup = u"Escriba a <link=\"mailto:bienestar@talvora.cl\">bienestar</link>, llame al "
                           u"<link=\"tel://+56552000000\">55 200 0000</link> o vea la "
                           u"<link=\"https://intranet.talvora.cl/turnos?faena=cerro alto\">intranet</link>."_qs;
    struct Case {
        QString href;
        QString address; // handed over; empty for none
        QUrl opened;
    };
    // The owner gets the address as it is written in the markup. What the system opens can differ:
    // the phone link loses its two slashes. An empty target and a position past the last link do
    // nothing in either handler.
    const Case cases[] = {
        {"0", "mailto:bienestar@talvora.cl", QUrl("mailto:bienestar@talvora.cl")},
        {"1", "tel://+56552000000", QUrl("tel:+56552000000")},
        {"2", "https://intranet.talvora.cl/turnos?faena=cerro alto",
         QUrl("https://intranet.talvora.cl/turnos?faena=cerro alto")},
        {"", "", QUrl()},
        {"7", "", QUrl()}, // no such link
    };
    OpenHyperLink owned;
    OpenHyperlinks system;
    owned.markup = markup;
    system.markup = markup;
    QSignalSpy handed(&owned, &OpenHyperLink::OnOpenLink);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.href.toStdString());
        // Both records grow with each click and are emptied first, so that each case sees only its
        // own.
        handed.clear();
        TestDevice::links()->opened.clear();
        owned.Click(c.href);
        system.Click(c.href);
        if (c.address.isEmpty()) {
            EXPECT_TRUE(handed.isEmpty());
            EXPECT_TRUE(TestDevice::links()->opened.isEmpty());
        } else {
            ASSERT_EQ(handed.size(), 1);
            EXPECT_EQ(handed[0][0].toString(), c.address);
            EXPECT_EQ(TestDevice::links()->opened, QList<QUrl>{c.opened});
        }
    }
}
