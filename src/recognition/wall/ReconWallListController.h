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

private:
    void LoadMoreFinished();
    void ShowLoaded();
    void SlideButton(double to);
    void SlideShadow(double to);

    ReconWallDataSource* m_source;
    std::function<void()> m_rebind;
    bool m_resetBtnOn = false;
    int m_loadedTicket = 0;
    /// The list stood at its top when its content last moved, to `m_contentY`.
    bool m_atTop = true;
    double m_contentY = 0;
    QPointer<Tween> m_btnTween;
    QPointer<Tween> m_shadowTween;
};

} // namespace Reco
