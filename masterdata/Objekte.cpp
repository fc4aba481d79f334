#include "masterdata/Objekte.h"

#include "controls/business/KontaktControls.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "database/business/Kontakte.h"
#include "controls/GridListen.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/dialoge/Farbauswahl.h"
#include "shell/dialoge/Lookup.h"

using namespace Qt::StringLiterals;

namespace korv {

namespace {
const QString BauartHinweis = u"@@ können Sie in \"Globale Einstellungen\"@@ bearbeiten und neu eintragen."_s;
} // namespace

TF_WSobjekte::TF_WSobjekte()
{
    ui.setupUi(this);
    BeschreibungLesen(
        {.Tabellen = {KopfTabelle({.Tabelle = u"WSOBJEKTE"_s,
                                   .FocusControl = u"Cob_Bauart1"_s,
                                   .Felder = {{.Feld = u"WSO_MietobjektID"_s, .Control = u"E_MietobjetID"_s}}})},
         .Listen = {{u"Cob_Bauart1"_s, u"Basis"_s, u"Basis_WSO_Bauart1"_s, u"Basis_WSO_Bauart1_Beliebig"_s},
                    {u"Cob_Bauart2"_s, u"Basis"_s, u"Basis_WSO_Bauart2"_s, u"Basis_WSO_Bauart2_Beliebig"_s}},
         .Menue = {.Anlegen = true, .HilfeKontext = 1500}});
    Menue = BeschriebenesMenue();
    ui.PC->setTabVisible(ui.PC->indexOf(ui.TS_Historie), false);

    for (ui::ButtonedEdit* e : {ui.E_Marke, ui.E_Modell, ui.E_Farbe, ui.E_Kennzeichen}) {
        e->setRightButtonVisible(true);
        connect(e, &ui::ButtonedEdit::rightButtonClicked, this, [this, e] { WertLookup(e); });
    }
    ui.E_Farbe->setLeftButtonVisible(true);
    connect(ui.E_Farbe, &ui::ButtonedEdit::leftButtonClicked, this, [this] { FarbeWaehlen(); });
    ui.E_KontaktID->setRightButtonVisible(true);
    connect(ui.E_KontaktID, &ui::ButtonedEdit::rightButtonClicked, this, [this] { KontaktLookup(); });
    ui.E_MietobjetID->setRightButtonVisible(true);
    connect(ui.E_MietobjetID, &ui::ButtonedEdit::rightButtonClicked, this, [this] { MietobjektLookup(); });
    connect(ui.BKundeNullen, &QAbstractButton::clicked, this, [this] { ui.E_KontaktID->clear(); });
    connect(ui.E_KontaktPLZ, &QLineEdit::editingFinished, this, [this] {
        OrtZurPLZ(this, ui.E_KontaktPLZ, ui.E_KontaktOrt, nullptr, nullptr);
    });

    BeschreibungAbschliessen();
    // After the standard hints, which the creation sets.
    const QString Hinweis = MeldungMitWerten(BauartHinweis, u"Bauarten"_s, u"/Auftragswesen/Objekte"_s);
    ui.Cob_Bauart1->setToolTip(Hinweis);
    ui.Cob_Bauart2->setToolTip(Hinweis);
}

TF_WSobjekte* TF_WSobjekte::Fensterzeigen(bool FormImHintergrund)
{
    return TDatenfensterForm::Fensterzeigen<TF_WSobjekte>(FormImHintergrund);
}

TF_WSobjekte* TF_WSobjekte::ObjektAnzeigen(const QString& IDtext)
{
    bool ok = false;
    const qint64 Id = TextTrimmen(IDtext).toLongLong(&ok);
    if (!ok || Id < 0)
        return nullptr;
    TF_WSobjekte* f = Fensterzeigen(false);
    f->DatensatzMitIdZeigen(QString::number(Id));
    return f;
}

void TF_WSobjekte::WertLookup(ui::ButtonedEdit* Edit)
{
    QString Feld;
    if (Edit == ui.E_Marke)
        Feld = u"WSO_Marke"_s;
    else if (Edit == ui.E_Modell)
        Feld = u"WSO_Modell"_s;
    else if (Edit == ui.E_Farbe)
        Feld = u"WSO_Farbe"_s;
    else
        Feld = u"WSO_Kennzeichen"_s;
    TxFelderLookupParameter P;
    P.LookupFeld = Feld;
    P.Anzeigefelder = {Feld};
    P.SortFeld1 = Feld;
    xFelderLookup(Edit, nullptr, P);
}

void TF_WSobjekte::KontaktLookup()
{
    TxFelderLookupParameter P;
    P.LookupFeld = u"KT_ID"_s;
    P.Anzeigefelder = {u"KT_Vorname"_s, u"KT_Name"_s, u"KT_Adresse1"_s, u"KT_Adresse2"_s, u"KT_PLZ"_s, u"KT_Ort"_s};
    P.SortFeld1 = u"KT_Name"_s;
    P.SortFeld2 = u"KT_Vorname"_s;
    P.Filter = {{u"KT_Vorname"_s, ui.E_KontaktVorname->text(), {}},
                {u"KT_Name"_s, ui.E_KontaktName->text(), {}},
                {u"KT_Adresse1"_s, ui.E_KontaktAdresse1->text(), {}},
                {u"KT_Adresse2"_s, ui.E_KontaktAdresse2->text(), {}},
                {u"KT_PLZ"_s, ui.E_KontaktPLZ->text(), {}},
                {u"KT_Ort"_s, ui.E_KontaktOrt->text(), {}}};
    xFelderLookup(ui.E_KontaktID, nullptr, P);
}

void TF_WSobjekte::MietobjektLookup()
{
    TxFelderLookupParameter P;
    P.LookupFeld = u"MIO_ID"_s;
    P.Anzeigefelder = {u"MIO_In_GruppeID"_s, u"MIO_Bezeichnung"_s, u"MIO_Kennzeichen"_s, u"MIO_Kurztext"_s};
    P.SortFeld1 = u"MIO_ID"_s;
    // Only rental objects themselves, no groups of them.
    P.Filter = {{u"MIO_Gruppe"_s, u"false"_s, {}}};
    xFelderLookup(ui.E_MietobjetID, nullptr, P);
}

void TF_WSobjekte::FarbeWaehlen()
{
    TF_Farbauswahl::Fensterzeigen(ui.E_Farbe);
}

} // namespace korv
