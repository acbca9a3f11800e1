#include "server/Portrait.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <array>

namespace StandIn {

namespace {

// The look's palette, and skin and hair tones that sit well with it.
constexpr std::array Skins{"#F3D2B3", "#E8B48F", "#C98E66", "#A86F4C", "#7E4F34"};
constexpr std::array Hairs{"#10262A", "#3B2A20", "#6B4426", "#A47148", "#C9C2B8"};
constexpr std::array Shirts{"#07434C", "#0A6673", "#A64A17", "#1A5199", "#17623A", "#475E63"};
constexpr std::array Backgrounds{"#DCF0F2", "#FCEBDD", "#E1ECFB", "#DDF2E3"};
constexpr std::array Helmets{"#FFFFFF", "#F2AC74", "#00BDD3"};

/// A small deterministic generator, so that a colleague always looks the same.
class Traits {
public:
    explicit Traits(int id)
        : m_state(quint32(id) * 2654435761u + 0x9E3779B9u)
    {
    }

    int pick(int count)
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return int(m_state % quint32(count));
    }

private:
    quint32 m_state;
};

QString hair(int style, bool woman, const char* colour)
{
    const QString fill = QString(" fill=\"%1\"").arg(colour);
    if (woman) {
        switch (style) {
        case 0: // long, behind the shoulders
            return "<path d=\"M76 118 C68 36 188 36 180 118 L186 196 C160 210 96 210 70 196 Z\"" + fill + "/>";
        case 1: // bob
            return "<path d=\"M74 124 C66 36 190 36 182 124 L182 160 L160 160 L160 104 L96 104 L96 160 L74 160 Z\""
                + fill + "/>";
        default: // bun
            return "<circle cx=\"128\" cy=\"52\" r=\"22\"" + fill
                + "/><path d=\"M80 116 C72 38 184 38 176 116 "
                  "C168 86 88 86 80 116 Z\""
                + fill + "/>";
        }
    }
    switch (style) {
    case 0: // short
        return "<path d=\"M80 114 C74 36 182 36 176 114 C166 86 90 86 80 114 Z\"" + fill + "/>";
    case 1: // curly
        return "<g" + fill
            + "><circle cx=\"96\" cy=\"84\" r=\"18\"/><circle cx=\"122\" cy=\"72\" r=\"20\"/>"
              "<circle cx=\"150\" cy=\"76\" r=\"19\"/><circle cx=\"168\" cy=\"96\" r=\"14\"/>"
              "<circle cx=\"86\" cy=\"104\" r=\"12\"/></g>";
    default: // receding
        return "<path d=\"M80 120 C80 96 86 86 96 82 L96 112 Z M176 120 C176 96 170 86 160 82 L160 112 Z\"" + fill
            + "/>";
    }
}

} // namespace

QString Portrait::Svg(int id, const QString& genero)
{
    Traits traits(id);
    const bool woman = genero == "F";
    const int skinTone = traits.pick(Skins.size());
    const char* skin = Skins[skinTone];
    // Dark skin gets dark hair, so that the two never run together.
    const int hairTone = traits.pick(Hairs.size());
    const char* hairColour = Hairs[skinTone >= 2 ? hairTone % 2 : hairTone];
    const char* shirt = Shirts[traits.pick(Shirts.size())];
    const char* background = Backgrounds[traits.pick(Backgrounds.size())];
    const bool helmet = traits.pick(5) < 2;
    const char* helmetColour = Helmets[traits.pick(Helmets.size())];
    const int hairStyle = traits.pick(3);
    const bool glasses = traits.pick(5) == 0;
    const bool beard = !woman && traits.pick(4) == 0;
    const bool vest = traits.pick(3) == 0;

    QString svg = QString("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 256 256\" width=\"256\" "
                          "height=\"256\"><rect width=\"256\" height=\"256\" fill=\"%1\"/>")
                      .arg(background);
    // Long hair falls behind the shoulders, also from under a helmet.
    if (woman && (hairStyle == 0 || helmet))
        svg += hair(0, woman, hairColour);
    // Shoulders, neck and head.
    svg += QString("<path d=\"M36 256 C36 200 80 178 128 178 C176 178 220 200 220 256 Z\" fill=\"%1\"/>").arg(shirt);
    if (vest)
        svg += "<path d=\"M70 256 L84 196 L100 190 L96 256 Z M186 256 L172 196 L156 190 L160 256 Z\" "
               "fill=\"#F2AC74\"/><path d=\"M74 236 L98 236 L97 246 L72 246 Z M158 236 L182 236 L184 246 L159 246 Z\" "
               "fill=\"#FFFFFF\"/>";
    svg += QString("<rect x=\"110\" y=\"150\" width=\"36\" height=\"36\" rx=\"12\" fill=\"%1\"/>"
                   "<path d=\"M110 178 L128 196 L146 178 Z\" fill=\"%1\" opacity=\"0.85\"/>")
               .arg(skin);
    svg += QString("<circle cx=\"82\" cy=\"124\" r=\"10\" fill=\"%1\"/><circle cx=\"174\" cy=\"124\" r=\"10\" "
                   "fill=\"%1\"/><ellipse cx=\"128\" cy=\"118\" rx=\"46\" ry=\"54\" fill=\"%1\"/>")
               .arg(skin);
    if (helmet) {
        svg += QString("<path d=\"M76 106 C76 46 180 46 180 106 Z\" fill=\"%1\"/>"
                       "<rect x=\"62\" y=\"100\" width=\"132\" height=\"14\" rx=\"7\" fill=\"%1\"/>"
                       "<rect x=\"122\" y=\"64\" width=\"12\" height=\"38\" rx=\"6\" fill=\"#10262A\" "
                       "opacity=\"0.12\"/>")
                   .arg(helmetColour);
    } else if (woman && hairStyle == 0) {
        // The long hair is behind the head already: only the top goes over it.
        svg +=
            QString("<path d=\"M78 120 C70 34 186 34 178 120 C170 86 86 86 78 120 Z\" fill=\"%1\"/>").arg(hairColour);
    } else {
        svg += hair(hairStyle, woman, hairColour);
    }
    // Face: brows, eyes, a smile.
    svg += QString("<path d=\"M100 108 L118 106 M138 106 L156 108\" stroke=\"%1\" stroke-width=\"5\" "
                   "stroke-linecap=\"round\"/>")
               .arg(hairColour);
    svg += "<circle cx=\"110\" cy=\"124\" r=\"5\" fill=\"#10262A\"/><circle cx=\"146\" cy=\"124\" r=\"5\" "
           "fill=\"#10262A\"/>";
    if (beard)
        svg += QString("<path d=\"M86 130 C90 184 166 184 170 130 C160 160 96 160 86 130 Z\" fill=\"%1\"/>")
                   .arg(hairColour);
    svg += "<path d=\"M114 148 Q128 160 142 148\" stroke=\"#10262A\" stroke-width=\"4\" fill=\"none\" "
           "stroke-linecap=\"round\"/>";
    if (glasses)
        svg += "<g stroke=\"#10262A\" stroke-width=\"3\" fill=\"none\"><circle cx=\"110\" cy=\"124\" r=\"13\"/>"
               "<circle cx=\"146\" cy=\"124\" r=\"13\"/><path d=\"M123 124 L133 124\"/></g>";
    svg += "</svg>";
    return svg;
}

QByteArray Portrait::Render(const QByteArray& svg, int size, const char* format)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QSizeF target = renderer.defaultSize();
    if (size > 0)
        target.scale(size, size, Qt::KeepAspectRatio);
    QImage image(target.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace StandIn
