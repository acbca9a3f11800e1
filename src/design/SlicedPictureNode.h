#pragma once

#include <QImage>
#include <QRect>
#include <QSGNode>
#include <QSGTexture>
#include <QSize>
#include <QSizeF>

#include <array>

class QQuickWindow;
class QSGImageNode;

/// A picture cut to a rounded box, drawn from a picture that is already at the box's pixels: the middle and the
/// straight edges straight from that picture, which the texture shares rather than copies, and the four corners from
/// one small picture of their own. Painted whole, the rounded picture would be a second picture of the box's size
/// beside the one that it was painted from, for as long as it shows.
///
/// The parts go in with the node, before it is in the scene graph: the software renderer places a node that comes
/// later under a plain node such as this one by the window's axes, not by the item's.
class SlicedPictureNode : public QSGNode {
public:
    /// The pixels of `picture` inside `rect`, shared with it, as a premultiplied picture; null for a picture whose
    /// pixels cannot be read so: only 32-bit pixels that are premultiplied, or opaque, can.
    static QImage Window(const QImage& picture, QRect rect);

    /// `picture` holds the box's pixels; `corners` the four corners of `corner` pixels each, in their places: the
    /// top ones side by side above the bottom ones. `box` is the item's size, which the pixels cover.
    SlicedPictureNode(QQuickWindow* window, const QImage& picture, const QImage& corners, QSize corner, QSizeF box);
    ~SlicedPictureNode() override;
    SlicedPictureNode(const SlicedPictureNode&) = delete;
    SlicedPictureNode& operator=(const SlicedPictureNode&) = delete;

    void SetFiltering(QSGTexture::Filtering filtering);

private:
    static constexpr size_t Count = 7;

    QSGTexture* m_picture = nullptr;
    QSGTexture* m_corners = nullptr;
    std::array<QSGImageNode*, Count> m_parts{};
};
