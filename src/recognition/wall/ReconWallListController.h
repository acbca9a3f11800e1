#pragma once

#include "engine/State.h"
#include "engine/Tween.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace Reco {

class ReconWallDataSource;

/// The wall list's pull tips and its slide-in button: pulled down past the header it refreshes, pulled up past
/// the footer it shows older recognitions, and scrolled away from the top a button slides in to go back up.
/// The list reports its drags; the tips' texts and heights are read from here.
class ReconWallListController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The wall makes its list controller")
    STATE(int, topTip, None)
    STATE(int, bottomTip, None)
    /// Where the slide-in button and the shadow strip stand.
    STATE(double, resetBtnY, -103)
    STATE(double, sombraY, 0)
    DERIVED(QString, headerText,
            *topTip == WaitRelease    ? u"Actualizar Muro"_qs
                : *topTip == WaitLoad ? u"Actualizando Reconocimientos..."_qs
                : *topTip == Loaded   ? u"Muro Actualizado"_qs
                                      : QString())
    DERIVED(int, headerHeight, *topTip == None ? 0 : 100)
    DERIVED(bool, headerArrow, *topTip == WaitRelease)
    DERIVED(bool, headerWaiting, *topTip == WaitLoad)
    DERIVED(QString, footerText,
            *bottomTip == WaitRelease    ? u"Cargar Antiguos Reconocimientos"_qs
                : *bottomTip == WaitLoad ? u"Cargando Reconocimientos ..."_qs
                                         : QString())
    DERIVED(int, footerHeight, *bottomTip == WaitRelease || *bottomTip == WaitLoad ? 100 : 0)
    DERIVED(bool, footerArrow, *bottomTip == WaitRelease)
    DERIVED(bool, footerWaiting, *bottomTip == WaitLoad)
    /// A finger drags the list.
    STATE(bool, held, false)
    /// The room that the list makes for each tip: the tip's height, but for while a finger drags the list, when
    /// it stays what it was. A list whose content changes height under the finger puts the content back inside
    /// its new bounds at once, so that a tip opening at the pull would end the very pull that opened it; the tip
    /// shows meanwhile in the gap that the pull opens, and the list makes room for it once the finger lets go.
    DERIVED(int, headerRoom, *held ? m_heldHeaderRoom : *headerHeight)
    DERIVED(int, footerRoom, *held ? m_heldFooterRoom : *footerHeight)

public:
    enum Tip { None = 0, WaitRelease = 2, WaitLoad = 3, Loaded = 4 };
    Q_ENUM(Tip)

    /// `rebind` shows the rows again with the data source's count.
    ReconWallListController(ReconWallDataSource* source, std::function<void()> rebind, QObject* parent = nullptr);

    static constexpr int mLoadingTipItemHeight1 = 100;
    static constexpr int mLoadingTipItemHeight2 = 100;
    static constexpr int mLoadMoreCount = 30;

    /// The list is dragged: pulled down by `pullDown` above its top, and with its last row's bottom `pullUp`
    /// above the view's bottom; `value` is the scrollbar's, 1 at the top.
    Q_INVOKABLE void Dragging(double pullDown, double pullUp, double value);
    /// The finger left the list.
    Q_INVOKABLE void DragEnded(double value);
    /// The list scrolled, by itself or under the finger.
    Q_INVOKABLE void Scrolled(double value);
    /// The list's content moved to `contentY`, its top standing at `originY`: what `Dragging` or `Scrolled`
    /// are told, and whether the list stands at its top.
    Q_INVOKABLE void Moved(double contentY, double originY, double pullUp, double value, bool dragging);
    /// Shows older recognitions at once.
    Q_INVOKABLE void LoadOldItems();
    /// After a tab change: the header reads "Muro Actualizado" a moment.
    void Refrezcar();
    /// Whether the list goes on standing at its top once what lies above its rows changed height (the give
    /// buttons arrive with the start-up replies, a pull tip opens or closes): when it stood there, untouched.
    Q_INVOKABLE bool KeepsTop(double contentY, bool moving) const;
    /// Whether the list, let go while pulled past its top or its end, eases back into its bounds once they
    /// changed: a tip that the pull opened takes its room only as the finger lets go, after the list has begun to
    /// return to the bounds that it had.
    Q_INVOKABLE bool EasesBack(bool moving) const;

private:
    void LoadMoreFinished();
    void ShowLoaded();
    void SlideButton(double to);
    void SlideShadow(double to);

    ReconWallDataSource* m_source;
    std::function<void()> m_rebind;
    bool m_resetBtnOn = false;
    int m_heldHeaderRoom = 0;
    int m_heldFooterRoom = 0;
    int m_loadedTicket = 0;
    /// The list stood at its top, or past its top or its end, when its content last moved, to `m_contentY`.
    bool m_atTop = true;
    bool m_beyond = false;
    double m_contentY = 0;
    QPointer<Tween> m_btnTween;
    QPointer<Tween> m_shadowTween;
};

} // namespace Reco
