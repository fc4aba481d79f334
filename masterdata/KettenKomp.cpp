#include "masterdata/KettenKomp.h"

#include "core/Fahrradrechner.h"
#include "controls/Fenster.h"
#include "core/Meldungen.h"
#include "controls/ZahlenEdits.h"
#include "controls/GridListen.h"
#include "masterdata/FahrradImport.h"
#include "database/datenfenster/Datenmenge.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/dialoge/Lookup.h"
#include "shell/dialoge/Suchergebnis.h"

#include <QFile>
#include <QKeyEvent>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString TabKurbel = u"KETTENKOMPKURBEL"_s;
constexpr int KettenKompHilfeKontext = 1518;
const QString ImportFehler = u"Die Datei @@ wurde nicht importiert, es wurde nichts eingetragen:\r\n@@"_s;

// The values of a field of every row of a line list, in the list's order.
QStringList Werte(data::Dataset* q, const QString& Feld)
{
    QStringList l;
    if (!q || !q->isOpen())
        return l;
    q->fetchAll();
    const data::Field* f = q->findField(Feld);
    if (!f)
        return l;
    for (int Zeile = 0; Zeile < q->recordCount(); ++Zeile) {
        const QVariant v = q->value(Zeile, f->index());
        if (v.typeId() == QMetaType::Double) {
            QString t = QString::number(v.toDouble(), 'g', 12);
            t.replace(u'.', u',');
            l << t;
        } else {
            l << v.toString();
        }
    }
    return l;
}

} // namespace

TF_KettenKomp::TF_KettenKomp()
{
    ui.setupUi(this);
    setObjectName(u"F_KettenKomp"_s);

    TabelleRegistrieren({TabKurbel, u"KettenKompKurbel"_s, true, ui.DBG_KettenKompKurbel,
                         {ui.A_Neu, ui.A_Aendern, ui.A_Loeschen, ui.A_Suchen, ui.A_Abbrechen},
                         {{ui.Bneu, ui.A_Neu},
                          {ui.Baendern, ui.A_Aendern},
                          {ui.Bloeschen, ui.A_Loeschen},
                          {ui.Bsuchen, ui.A_Suchen},
                          {ui.Babbrechen, ui.A_Abbrechen}},
                         ui.E_KurbelBaureihe, nullptr});
    // In the order in which deleting a crank set takes its lines along.
    struct Zeilen {
        const char16_t* Tabelle;
        const char16_t* Teil;
        TDBGrid_plus* Grid;
        QAction *Neu, *Aendern, *Loeschen, *Abbrechen;
        QPushButton *BNeu, *BAendern, *BLoeschen, *BAbbrechen;
        QWidget* Fokus;
    };
    const Zeilen Tabellen[] = {
        {u"KETTENKOMPKETTE", u"KettenKompKette", ui.DBG_KettenKompKette, ui.A_Kette_Neu, ui.A_Kette_Aendern,
         ui.A_Kette_Loeschen, ui.A_Kette_Abbrechen, ui.B_Kette_Neu, ui.B_Kette_Aendern, ui.B_Kette_Loeschen,
         ui.B_Kette_Abbrechen, ui.E_KetteModell},
        {u"KETTENKOMPINNENLAGER", u"KettenKompInnenlager", ui.DBG_KettenKompInnenlager, ui.A_Innenlager_Neu,
         ui.A_Innenlager_Aendern, ui.A_Innenlager_Loeschen, ui.A_Innenlager_Abbrechen, ui.B_Innenlager_Neu,
         ui.B_Innenlager_Aendern, ui.B_Innenlager_Loeschen, ui.B_Innenlager_Abbrechen, ui.E_InnenlagerLaenge},
        {u"KETTENKOMPKASSETTE", u"KettenKompKassette", ui.DBG_KettenKompKassette, ui.A_Kassette_Neu,
         ui.A_Kassette_Aendern, ui.A_Kassette_Loeschen, ui.A_Kassette_Abbrechen, ui.B_Kassette_Neu,
         ui.B_Kassette_Aendern, ui.B_Kassette_Loeschen, ui.B_Kassette_Abbrechen, ui.E_KassetteModell},
        {u"KETTENKOMPKETTENBLATT", u"KettenKompKettenblatt", ui.DBG_KettenKompKettenblatt, ui.A_Kettenblatt_Neu,
         ui.A_Kettenblatt_Aendern, ui.A_Kettenblatt_Loeschen, ui.A_Kettenblatt_Abbrechen, ui.B_Kettenblatt_Neu,
         ui.B_Kettenblatt_Aendern, ui.B_Kettenblatt_Loeschen, ui.B_Kettenblatt_Abbrechen,
         ui.E_KettenblaetterKompatibelMitKS},
    };
    for (const Zeilen& z : Tabellen)
        TabelleRegistrieren({QString::fromUtf16(z.Tabelle), QString::fromUtf16(z.Teil), false, z.Grid,
                             {z.Neu, z.Aendern, z.Loeschen, z.Abbrechen},
                             {{z.BNeu, z.Neu}, {z.BAendern, z.Aendern}, {z.BLoeschen, z.Loeschen},
                              {z.BAbbrechen, z.Abbrechen}},
                             z.Fokus, nullptr});

    Menue = FenstermenueAufbauen(this, Kurbel(), ui.A_Neu, ui.A_Aendern, ui.A_Loeschen, ui.A_Suchen, {.HilfeKontext = 1500});
    MI_Import = Menue.Datei->addAction(u"Datensätze aus älterer Korvantis-Version (4) importieren"_s);
    MI_Import->setObjectName(u"DatenstzeausltererKorvantisVersion4importieren1"_s);
    connect(MI_Import, &QAction::triggered, this, &TF_KettenKomp::KurbelnImportieren);

    FormCreate();
    GridKeyFieldsSetzen(ui.DBG_KettenKompKurbel);

    for (QLineEdit* e : {static_cast<QLineEdit*>(ui.E_FuerRitzelAnzahl), ui.E_KurbelModelljahrVon,
                         ui.E_KurbelModelljahrBis})
        TastenfilterSetzen(e, TasteNurGanzzahl, false);
    TastenfilterSetzen(ui.E_InnenlagerLaenge, TasteNurDezimalzahl, false);
    for (ui::ButtonedEdit* e : {ui.E_KurbelBaureihe, ui.E_KetteModell, ui.E_KassetteModell})
        connect(e, &ui::ButtonedEdit::rightButtonClicked, this, [this, e] { LookupAnControl(e, false); });
    for (ui::ButtonedEdit* e : {ui.E_FuerRitzelAnzahl, ui.E_InnenlagerLaenge, ui.E_KurbelAusrichtung,
                                ui.E_KurbelGruppe, ui.E_KurbelInnenlagerTyp})
        connect(e, &ui::ButtonedEdit::rightButtonClicked, this, [this, e] { LookupAnControl(e, true); });
    for (ui::ButtonedEdit* e : findChildren<ui::ButtonedEdit*>())
        e->setRightButtonVisible(true);
    A_AbbrechenExecute(Kurbel());
}

TF_KettenKomp* TF_KettenKomp::Fensterzeigen(bool FormImHintergrund)
{
    if (!F_KettenKomp)
        F_KettenKomp = new TF_KettenKomp();
    FormZeigen(F_KettenKomp, FormImHintergrund, u"Kettentrieb-Kompatibilität"_s);
    return F_KettenKomp;
}

TDatenfensterTabelle& TF_KettenKomp::Kurbel()
{
    return *Kern().Tabelle(TabKurbel);
}

TDatenfensterTabelle& TF_KettenKomp::Zeilentabelle(const QString& Tabelle)
{
    return *Kern().Tabelle(Tabelle);
}

void TF_KettenKomp::ControlsBinden()
{
    FeldBinden(TabKurbel, nullptr, u"KTKKU_ID"_s);
    FeldBinden(TabKurbel, ui.E_KurbelModelljahrVon, u"KTKKU_ModelljahrVon"_s);
    FeldBinden(TabKurbel, ui.E_KurbelModelljahrBis, u"KTKKU_ModelljahrBis"_s);
    FeldBinden(TabKurbel, ui.E_KurbelAusrichtung, u"KTKKU_Ausrichtung"_s);
    FeldBinden(TabKurbel, ui.E_KurbelGruppe, u"KTKKU_Gruppe"_s);
    FeldBinden(TabKurbel, ui.E_KurbelBaureihe, u"KTKKU_Baureihe"_s);
    FeldBinden(TabKurbel, ui.E_FuerRitzelAnzahl, u"KTKKU_FuerRitzelAnzahl"_s);
    FeldBinden(TabKurbel, ui.E_KurbelInnenlagerTyp, u"KTKKU_Innenlagertyp"_s);
    const struct {
        const char16_t* Tabelle;
        const char16_t* Praefix;
        const char16_t* Feld;
        QWidget* Control;
    } Zeilen[] = {
        {u"KETTENKOMPKETTE", u"KTKKT", u"KTKKT_Modell", ui.E_KetteModell},
        {u"KETTENKOMPKASSETTE", u"KTKKS", u"KTKKS_Modell", ui.E_KassetteModell},
        {u"KETTENKOMPINNENLAGER", u"KTKIL", u"KTKIL_AchsLaenge", ui.E_InnenlagerLaenge},
        {u"KETTENKOMPKETTENBLATT", u"KTKKB", u"KTKKB_KompatibelKS", ui.E_KettenblaetterKompatibelMitKS},
    };
    for (const auto& z : Zeilen) {
        const QString t = QString::fromUtf16(z.Tabelle);
        const QString p = QString::fromUtf16(z.Praefix);
        FeldBinden(t, nullptr, p + u"_Kurbel_ID"_s);
        FeldBinden(t, nullptr, p + u"_Zeile"_s);
        FeldBinden(t, z.Control, QString::fromUtf16(z.Feld));
    }
}

void TF_KettenKomp::NachGridKlick(const TDatenfensterTabelle& T)
{
    if (T.Kopf && ui.PC->currentWidget() == ui.TS_Kurbelsatz)
        ErgebnisZeigen();
}

void TF_KettenKomp::ErgebnisZeigen()
{
    const data::Field* Baureihe = Kurbel().FDQ && Kurbel().FDQ->isOpen()
                                      ? Kurbel().FDQ->findField(u"KTKKU_Baureihe"_s)
                                      : nullptr;
    ui.L_Ergebnis->setText(u"Kompatible Bauteile zu Kurbelsatz  "_s + (Baureihe ? Baureihe->asString() : QString()));
    QString Text = KompatibilitaetsText(Werte(Zeilentabelle(u"KETTENKOMPKETTE"_s).FDQ, u"KTKKT_Modell"_s),
                                        Werte(Zeilentabelle(u"KETTENKOMPKASSETTE"_s).FDQ, u"KTKKS_Modell"_s),
                                        Werte(Zeilentabelle(u"KETTENKOMPINNENLAGER"_s).FDQ, u"KTKIL_AchsLaenge"_s),
                                        Werte(Zeilentabelle(u"KETTENKOMPKETTENBLATT"_s).FDQ, u"KTKKB_KompatibelKS"_s));
    // The memo's lines end in LF here.
    Text.replace(u"\r\n"_s, u"\n"_s);
    ui.M_Ergebnis->setPlainText(Text);
}

void TF_KettenKomp::LookupAnControl(ui::ButtonedEdit* Edit, bool AlleWerte)
{
    bool Geaendert = false;
    if (AlleWerte) {
        TDatControlRec r;
        ControlRecZuCtrl(Kern().FormRecArr, Edit->objectName(), r);
        Geaendert = EditLookup(Edit, r.FeldName, true);
    } else {
        Geaendert = LookupZuControl(Edit, Kern().FormRecArr);
    }
    if (Geaendert)
        Control_Edited_AuchOhneFokus(Edit);
}

void TF_KettenKomp::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_F1 && Event->modifiers() == Qt::NoModifier) {
        if (HilfeKontextZeigen)
            HilfeKontextZeigen(KettenKompHilfeKontext);
        Event->accept();
        return;
    }
    TDatenfensterForm::keyPressEvent(Event);
}

void TF_KettenKomp::KurbelnImportieren()
{
    ui.PC->setCurrentWidget(ui.TS_Kurbelsatz);
    const QString Pfad = ui::DialogService::chooseOpenFile(u"Kettentrieb-Datei importieren"_s, QString(),
                                                          u"Korvantis Kettentrieb-Dateien bis 4.0 (KQwsAntrieb*)"_s);
    if (Pfad.isEmpty())
        return;
    QFile f(Pfad);
    QString Fehler;
    TImportErgebnis e;
    if (!f.open(QIODevice::ReadOnly)) {
        Fehler = f.errorString();
    } else {
        const QByteArray Bytes = f.readAll();
        if (f.error() != QFileDevice::NoError)
            Fehler = f.errorString();
        else
            e = KurbelnEintragen(KettentriebDateiLesen(Bytes).Datensaetze);
    }
    if (Fehler.isEmpty())
        Fehler = e.Fehler;
    if (!Fehler.isEmpty()) {
        ui::DialogService::information(MeldungFuellen(ImportFehler, {Pfad, Fehler}));
        return;
    }
    if (e.Abgebrochen) {
        ui::DialogService::information(u"Vorgang vom Benutzer abgebrochen"_s);
        return;
    }
    // From rest, so that the search runs whatever state the list was left in.
    A_AbbrechenExecute(Kurbel());
    ErsteDatensaetzeZeigen_AbDatum(ui.DBG_KettenKompKurbel, AL(Kurbel()), false, QString(), 0);
    ui::DialogService::information(u"Es wurden "_s + QString::number(e.Anzahl) + u" Kurbeln importiert."_s);
}

} // namespace korv
