#pragma once

#include "recognition/client/ReconScreens.h"

#include <QRegularExpression>
#include <QStringList>

/// Every screen that the client calls, each recording its calls in one shared log as "screen.Operation(args)";
/// what the client reads from the screens is set by the test. They register themselves while they live.
struct RecoFakeScreens {
    static QString B(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString N(int n) { return QString::number(n); }

    QStringList calls;
    /// The calls whose text starts with `prefix`, in order.
    QStringList Only(const QString& prefix) const
    {
        return calls.filter(QRegularExpression(u"^"_qs + QRegularExpression::escape(prefix)));
    }

    struct One : Reco::StepOneScreen {
        QStringList* log;
        int modalidad = 1;
        int equipo = 1;
        bool zelta = true;
        QString empresaId;
        void ShowLoader(bool on) override { *log << "paso1.loader(" + B(on) + ")"; }
        void EquiposCreator() override { *log << u"paso1.EquiposCreator()"_qs; }
        void GerenciasCreator() override { *log << u"paso1.GerenciasCreator()"_qs; }
        void CrearUsuariosFiltrados() override { *log << u"paso1.CrearUsuariosFiltrados()"_qs; }
        void CrearUsuariosFiltradosGrupo() override { *log << u"paso1.CrearUsuariosFiltradosGrupo()"_qs; }
        void CrearUsuariosFiltradosExternos() override { *log << u"paso1.CrearUsuariosFiltradosExternos()"_qs; }
        void ShowNotFound(bool grupo) override { *log << "paso1.ShowNotFound(" + B(grupo) + ")"; }
        void SetFiltrosExternos() override { *log << u"paso1.SetFiltrosExternos()"_qs; }
        void CrearFiltroSociedad(bool found) override { *log << "paso1.CrearFiltroSociedad(" + B(found) + ")"; }
        void setItemsValor() override { *log << u"paso1.setItemsValor()"_qs; }
        void ResetParametros() override { *log << u"paso1.ResetParametros()"_qs; }
        void SetCanReconocerExternos(bool can) override { *log << "paso1.canReconocerExternos(" + B(can) + ")"; }
        void OpenStepTwo() override { *log << u"paso1.OpenStepTwo()"_qs; }
        int ModalidadId() const override { return modalidad; }
        int EquipoId() const override { return equipo; }
        bool SelectZelta() const override { return zelta; }
        QString EmpresaIdString() const override { return empresaId; }
    };
    struct Two : Reco::StepTwoScreen {
        QStringList* log;
        Photo foto;
        Photo fotoGrupo;
        void OpcionesNuevasConductas() override { *log << u"paso2.OpcionesNuevasConductas()"_qs; }
        void InitGrupo() override { *log << u"paso2.InitGrupo()"_qs; }
        void ResetParametros() override { *log << u"paso2.ResetParametros()"_qs; }
        Photo FotoReconocimiento() const override { return foto; }
        Photo FotoGrupo() const override { return fotoGrupo; }
    };
    struct Three : Reco::StepThreeScreen {
        QStringList* log;
        void ShowLoader(bool on) override { *log << "paso3.loader(" + B(on) + ")"; }
        void PanelWarning() override { *log << u"paso3.PanelWarning()"_qs; }
        void ReconocimientoConfirmado() override { *log << u"paso3.ReconocimientoConfirmado()"_qs; }
        void SetReconocimientoConfirmado(bool open) override { *log << "paso3.gate(" + B(open) + ")"; }
        void SetConfirmUsable(bool usable) override { *log << "paso3.boton(" + B(usable) + ")"; }
    };
    struct Wall : Reco::WallScreen {
        QStringList* log;
        void ShowLoading(bool on) override { *log << "muro.cargando(" + B(on) + ")"; }
        void CanExternos(bool can) override { *log << "muro.CanExternos(" + B(can) + ")"; }
        void CambiarEstadoBotones(bool externos) override { *log << "muro.CambiarEstadoBotones(" + B(externos) + ")"; }
        void SetFlags(bool external, bool lastInternal, bool lastExternal) override
        {
            *log << "muro.flags(" + B(external) + "," + B(lastInternal) + "," + B(lastExternal) + ")";
        }
        void Init() override { *log << u"muro.Init()"_qs; }
        void Appended() override { *log << u"muro.Appended()"_qs; }
        void ClearPictures() override { *log << u"muro.ClearPictures()"_qs; }
    };
    struct Profile : Reco::ProfileScreen {
        QStringList* log;
        void ShowSinRecibidos(bool on, const QString& text) override
        {
            *log << "perfil.sinRecibidos(" + B(on) + (text.isEmpty() ? QString() : "," + text) + ")";
        }
        void SetCargarReconocimientos(bool on) override { *log << "perfil.cargar(" + B(on) + ")"; }
        void ResetValor(int cantidad) override { *log << "perfil.ResetValor(" + N(cantidad) + ")"; }
        void Refresh(int count, int tipo) override { *log << "perfil.Refresh(" + N(count) + "," + N(tipo) + ")"; }
        void PagingEnded() override { *log << u"perfil.PagingEnded()"_qs; }
        void ListFailed() override { *log << u"perfil.ListFailed()"_qs; }
        void SetMedallasComite() override { *log << u"perfil.SetMedallasComite()"_qs; }
        void CanReconocerExterno(bool can) override { *log << "perfil.CanReconocerExterno(" + B(can) + ")"; }
    };
    struct Medal : Reco::MedalScreen {
        QStringList* log;
        void Init() override { *log << u"medalla.Init()"_qs; }
    };
    struct Team : Reco::TeamScreen {
        QStringList* log;
        void CrearPeriodos() override { *log << u"equipo.CrearPeriodos()"_qs; }
        void CantidadChanged() override { *log << "equipo.cantidad(" + N(CantidadDisponible()) + ")"; }
        void CambioBotonesTeam(bool usable) override { *log << "equipo.CambioBotonesTeam(" + B(usable) + ")"; }
        void CrearReconocidos() override { *log << u"equipo.CrearReconocidos()"_qs; }
        void CrearSeleccionados() override { *log << u"equipo.CrearSeleccionados()"_qs; }
        void CrearReconocimientos() override { *log << u"equipo.CrearReconocimientos()"_qs; }
        void CrearPanelEnviar() override { *log << u"equipo.CrearPanelEnviar()"_qs; }
        void SaveFailed(int idUser) override { *log << "equipo.SaveFailed(" + N(idUser) + ")"; }
        void RequestFailed() override { *log << u"equipo.RequestFailed()"_qs; }
    };

    One one;
    Two two;
    Three three;
    Wall wall;
    Profile profile;
    Medal medal;
    Team team;

    RecoFakeScreens()
    {
        for (QStringList** log : {&one.log, &two.log, &three.log, &wall.log, &profile.log, &medal.log, &team.log})
            *log = &calls;
        using S = Reco::ReconScreens;
        S::stepOne = &one;
        S::stepTwo = &two;
        S::stepThree = &three;
        S::wall = &wall;
        S::profile = &profile;
        S::medal = &medal;
        S::team = &team;
    }
    ~RecoFakeScreens()
    {
        using S = Reco::ReconScreens;
        S::stepOne = nullptr;
        S::stepTwo = nullptr;
        S::stepThree = nullptr;
        S::wall = nullptr;
        S::profile = nullptr;
        S::medal = nullptr;
        S::team = nullptr;
    }
    RecoFakeScreens(const RecoFakeScreens&) = delete;
    RecoFakeScreens& operator=(const RecoFakeScreens&) = delete;
};
