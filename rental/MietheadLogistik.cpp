/*
 * Works out and checks the logistics part of a rental order on the window passed in, keeping no
 * state of its own. A choice in the tour, crew or trailer boxes reaches its handler through the
 * connections made in Verbinden; the handler reads the controls, asks the business functions and
 * puts accepted values back as user input. Loads, price and add-on lines go to the database
 * instead, after which the window is brought up to date from there. Exceptions from the guarded
 * database calls end in an error dialog, so they don't reach the event loop.
 */
#include "rental/MietheadLogistik.h"

#include "controls/FensterRegister.h"
#include "controls/binding/BindungsEreignisse.h"
#include "controls/binding/Datensatzanzeige.h"
#include "controls/binding/Eingabehilfen.h"
#include "core/Datum.h"
#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "database/binding/DatControlRec.h"
#include "database/business/Mietlogistik.h"
#include "database/business/Zusatzobjekte.h"
#include "database/business/Verfuegbarkeit.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/datenfenster/Feldwerte.h"
#include "database/datenfenster/Fensterbeschreibung.h"
#include "database/queries/MietlogistikAbfragen.h"
#include "database/queries/MietlogistikZusatzAbfragen.h"
#include "database/settings/EinstellLib.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/DialogService.h"
#include "rental/MietheadFenster.h"
#include "rental/MietkalenderFenster.h"
#include "rental/Zeilenwerte.h"

#include <QLineEdit>
#include <QPointer>

#include <algorithm>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// A setting that can't be read gives an invalid QVariant, so callers have to handle the empty case
// themselves, as MietkalenderZeigen does with VariantLeer.
QVariant EinstellungMietheadLogistik(const QString& Key)
{
    QVariant Wert;
    if (!EinstellungLesen(u"Basis"_s, Key, Wert))
        return {};
    return Wert;
}

// True only while an order is being entered or changed. The crew and trailer handlers stop at once
// otherwise, so a name chosen as a search term is neither checked nor emptied.
bool Eingabe(TFmiethead& F)
{
    return F.Kopfzeilen().AQ == AQ_Neu || F.Kopfzeilen().AQ == AQ_Aendern;
}

// A value the code put into a box counts as the user's.
void Uebernehmen(TFmiethead& F, QWidget* Control)
{
    AendernAnleiern(Control, F.Kern().FormRecArr, true, Control);
}

// The text of an editable box can differ from all its entries, so it is emptied besides the index.
// The empty value is then registered as a change like a chosen one.
void Leeren(TFmiethead& F, QComboBox* Box)
{
    Box->setCurrentIndex(-1);
    if (Box->isEditable())
        Box->setEditText(QString());
    Uebernehmen(F, Box);
}

} // namespace

// To be called once per window: a second call would connect each signal again and run each check
// twice. The three boxes passed to Getippt must already be editable, because lineEdit() is null
// otherwise.
void TMietheadLogistik::Verbinden(TFmiethead& F)
{
    // Only what the user chose is checked: showing an order sets these boxes too.
    QObject::connect(F.ui.Cob_Standardtour, &QComboBox::activated, &F, [&F] { OrtUndZeit_NachStandardTour(F); });
    // A typed name counts when the typing ends, not at every key; a typed name the list completes
    // comes as a choice too and is checked once.
    const auto Getippt = [&F](QComboBox* Box, const std::function<void()>& Pruefen) {
        QObject::connect(Box, &QComboBox::activated, &F, [&F, Box, Pruefen] {
            // Taking the box out of the set before the check keeps a later editingFinished from
            // checking the same name again.
            F.Getippt_.remove(Box);
            Pruefen();
        });
        // Qt emits textEdited for typing only, not for setText, so showing an order doesn't mark
        // the box.
        QObject::connect(Box->lineEdit(), &QLineEdit::textEdited, &F, [&F, Box] { F.Getippt_.insert(Box); });
        QObject::connect(Box->lineEdit(), &QLineEdit::editingFinished, &F, [&F, Box, Pruefen] {
            // remove() is true only if the box was marked, so merely passing through it with the
            // Tab key checks nothing.
            if (F.Getippt_.remove(Box))
                Pruefen();
        });
    };
    Getippt(F.ui.CobFahrer, [&F] { CrewGewaehlt(F, true); });
    Getippt(F.ui.Cob_Guide, [&F] { CrewGewaehlt(F, false); });
    Getippt(F.ui.CobFahrzeugTrailer, [&F] { TrailerGewaehlt(F); });
}

// The entry keeps the pointer F and dereferences it when the command runs, so the window must
// still exist then.
void TMietheadLogistik::MenueEintraege(TFensterBeschreibung& D, TFmiethead* F)
{
    D.Menue.Eintraege.append({.Menue = u"Ansicht"_s, .Name = u"MI_Mietkalender"_s, .Text = u"Mietkalender"_s,
                              .Ausfuehren = [F] { MietkalenderZeigen(*F); }, .Kuerzel = u"F12"_s});
}

// --- Loads and logistics price ------------------------------------------------------------------

void TMietheadLogistik::MietHead_LogistikBerechnen(TFmiethead& F, bool AlleFelderBerechnen)
{
    const int ID = F.AktuelleID();
    if (ID <= 0)
        return;
    data::Dataset* q = F.Kopfzeilen().FDQ;
    // Null counts as 0. An order with null loads and price is therefore left unwritten when the
    // result is 0 loads at price 0, but written when it is 2 loads at price 0, since 2 differs
    // from 0.
    const auto Zahl = [q](const QString& Feld) {
        const data::Field* f = q->fieldByName(Feld);
        return f->isNull() ? 0.0 : f->asFloat();
    };
    const double PreisVorher = Zahl(feld::MIH_Preis_Logistik);
    if (!AlleFelderBerechnen) {
        // A stored price stays until the order is saved again; a booked order keeps what it was
        // booked with.
        if (std::abs(PreisVorher) > 0.0 || TextGleich(TextTrimmen(q->fieldByName(feld::MIH_Zustand)->asString()),
                                                      u"GEBUCHT"_s))
            return;
    }
    try {
        const TLogistikErgebnis e = LogistikBerechnenLesen(
            ID, PlatzProFuhreAusEinstellung(EinstellungMietheadLogistik(u"Basis_Verleih_PlatzProFuhre"_s)),
            EinstellungMietheadLogistik(u"Basis_Verleih_LogistikpreisUnbekannteEinsSt"_s));
        if (!e.Gefunden)
            return;
        // Empty and 0 are alike: showing an order writes only what differs.
        if (!AlleFelderBerechnen && e.Fuhren.Fuhren == static_cast<int>(Zahl(feld::MIH_Anzahl_Fuhren))
            && e.PreisLogistik == PreisVorher)
            return;
        LogistikInAuftragSchreiben(ID, e.Fuhren.Fuhren, e.PreisLogistik);
        // The write went past the open dataset, so the record is read again before the load count
        // and the sums are shown.
        q->refreshRecord();
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
        return;
    }
    FeldInControlAnzeigen(&F, F.Kern().FormRecArr, feld::MIH_Anzahl_Fuhren);
    F.SummenAnzeigen();
}

// --- Add-on lines -------------------------------------------------------------------------------

int TMietheadLogistik::AktuelleZeile(TFmiethead& F)
{
    return ZeilenWert(F.Zeilen().FDQ, feld::MIL_Zeile).toInt();
}

// Geloescht chooses between the two add-on updates; a non-empty result means the order has to be
// shown again. After an exception Zusatz stays false, yet NachZeileGespeichert still runs, as it
// also does without a valid order or line number.
void TMietheadLogistik::NachZeile(TFmiethead& F, int Zeile, bool Geloescht)
{
    const int ID = F.AktuelleID();
    bool Zusatz = false;
    if (ID > 0 && Zeile > 0) {
        try {
            Zusatz = !(Geloescht ? ZusatzObjekteLoeschenUndSchreiben(ID, Zeile)
                                 : ZusatzObjektePruefenUndSchreiben(ID, Zeile))
                          .isEmpty();
        } catch (const std::exception& e) {
            ui::DialogService::error(QString::fromUtf8(e.what()));
        }
    }
    F.NachZeileGespeichert();
    // The order shown again with its add-on lines.
    if (Zusatz) {
        F.ui.DBG_Miethead->setFocus();
        F.DBG_CellClick(F.Kopfzeilen(), 0);
    }
}

void TMietheadLogistik::ZusatzAnzeigen(TFmiethead& F, const QString& Mengen)
{
    F.ui.GB_ZusatzObjekte->setVisible(!TextLeer(Mengen));
    if (TextLeer(Mengen)) {
        F.ui.M_Zusatzobjekte->clear();
        return;
    }
    // The contributing lines are lines of the same order, all in the line list.
    data::Dataset* q = F.Zeilen().FDQ;
    // The loop below searches the loaded rows only; a contributing line not yet fetched would
    // appear as "?".
    q->fetchAll();
    const int ZeileSpalte = q->fieldByName(feld::MIL_Zeile)->index();
    const int ObjektSpalte = q->fieldByName(feld::MIL_Objekt_ID)->index();
    QStringList Text{u"Automatisch hinzugefügt:"_s};
    for (const TZusatzEintrag& e : ZusatzMengenLesen(Mengen)) {
        QString Name = u"?"_s;
        for (int r = 0; r < q->recordCount(); ++r)
            if (q->value(r, ZeileSpalte).toInt() == e.Zeile) {
                const int i = F.ui.CobObjekt->findData(q->value(r, ObjektSpalte).toInt());
                if (i >= 0)
                    Name = F.ui.CobObjekt->itemText(i);
            }
        Text << u"Menge: "_s + QString::number(e.Menge) + u"  durch: "_s + Name + u"  in Zeile: "_s
                    + QString::number(e.Zeile);
    }
    F.ui.M_Zusatzobjekte->setPlainText(Text.join(u'\n'));
}

// --- Standard tour ------------------------------------------------------------------------------

void TMietheadLogistik::OrtUndZeit_NachStandardTour(TFmiethead& F)
{
    const QString Tour = F.ui.Cob_Standardtour->currentText();
    if (TextLeer(Tour) || F.Kopfzeilen().AQ == AQ_Suchen)
        return;
    const TTourAnzeige Angezeigt{F.ui.CoBstartort->currentText(), F.ui.CoBstartzeit->currentText(),
                                 F.ui.CoBzielort->currentText(), F.ui.CoBzielzeit->currentText()};
    TTourErgebnis e;
    try {
        // The namespace is needed: inside this method the plain name would find the member of the
        // same name, not the business function.
        e = korv::OrtUndZeit_NachStandardTour(Tour, StandardtourZeilenLesen(), Angezeigt);
    } catch (const std::exception& x) {
        ui::DialogService::error(QString::fromUtf8(x.what()));
        return;
    }
    if (!e.Gefunden)
        return;
    if (!e.BereicheAnhaken.isEmpty()) {
        // Areas are only ticked, never unticked, and an area missing from the list is skipped
        // because indexOf gives -1.
        const QStringList Bereiche = F.ui.CLBBereich->items();
        for (const QString& b : e.BereicheAnhaken)
            if (const int i = Bereiche.indexOf(b); i >= 0)
                F.ui.CLBBereich->setChecked(i, true);
        Uebernehmen(F, F.ui.CLBBereich);
        // Has to stay ahead of the loop below, which decides by the box texts as they stand after
        // this call.
        F.OrteEintragen();
    }
    const std::pair<QComboBox*, QString> Werte[] = {{F.ui.CoBstartort, e.Setzen.StartOrt},
                                                     {F.ui.CoBstartzeit, e.Setzen.StartZeit},
                                                     {F.ui.CoBzielort, e.Setzen.ZielOrt},
                                                     {F.ui.CoBzielzeit, e.Setzen.ZielZeit}};
    for (const auto& [Box, Wert] : Werte) {
        // The tour fills gaps only: a start place already entered stays, while an empty start time
        // beside it takes the tour's time.
        if (Wert.isEmpty() || !Box->currentText().isEmpty())
            continue;
        Box->setCurrentText(Wert);
        // Setting the text from code doesn't emit activated, so the change has to be registered
        // here.
        Uebernehmen(F, Box);
    }
}

// --- Crew ---------------------------------------------------------------------------------------

void TMietheadLogistik::CrewGewaehlt(TFmiethead& F, bool Fahrer)
{
    if (!Eingabe(F))
        return;
    QComboBox* Box = Fahrer ? F.ui.CobFahrer : F.ui.Cob_Guide;
    const QString Name = TextTrimmen(Box->currentText());
    if (Name.isEmpty())
        return;
    // The period comes from the controls, not from the stored order, so dates and times not yet
    // saved count.
    const bool Verfuegbar =
        MitarbeiterVerfuegbarPruefen(Name, PickerTag(F.ui.DTPstartdatum), F.ui.CoBstartzeit->currentText(),
                                     PickerTag(F.ui.DTPzieldatum), F.ui.CoBzielzeit->currentText());
    // The availability check finds the employee by the contact; one it found has it.
    const TCrewWahl w = Fahrer ? FahrerGewaehlt(Verfuegbar, Verfuegbar) : GuideGewaehlt(Verfuegbar);
    // A refused name is removed before the trailer check, which therefore runs only for an
    // accepted driver.
    if (w.AuswahlLeeren) {
        Leeren(F, Box);
        return;
    }
    if (w.TrailerPruefen && !TextLeer(F.ui.CobFahrzeugTrailer->currentText()))
        FahrerDarfTrailerFahren(Name, TextTrimmen(F.ui.CobFahrzeugTrailer->currentText()), true);
    Uebernehmen(F, Box);
}

// Counterpart of the driver's check, run from the trailer's side. It needs both names, and the
// trailer is entered whatever the answer.
void TMietheadLogistik::TrailerGewaehlt(TFmiethead& F)
{
    if (!Eingabe(F))
        return;
    const QString Fahrer = TextTrimmen(F.ui.CobFahrer->currentText());
    const QString Trailer = TextTrimmen(F.ui.CobFahrzeugTrailer->currentText());
    if (!Fahrer.isEmpty() && !Trailer.isEmpty())
        FahrerDarfTrailerFahren(Fahrer, Trailer, true);
    Uebernehmen(F, F.ui.CobFahrzeugTrailer);
}

// --- Calendar and availability ------------------------------------------------------------------

void TMietheadLogistik::MietkalenderZeigen(TFmiethead& F)
{
    const int Start = PickerTag(F.ui.DTPstartdatum);
    // An end before the start, or none, gives a single day. With start 45000, end 0 and a margin
    // of 3, the calendar gets 44997 to 45003.
    const int Ziel = std::max(PickerTag(F.ui.DTPzieldatum), Start);
    const QVariant Rand = EinstellungMietheadLogistik(u"Basis_MiKa_TageLR"_s);
    const int LR = VariantLeer(Rand) ? 0 : std::max(0, WertAlsInteger(Rand));
    // The open calendar is gone before the new one is requested. Should close() already have
    // destroyed it, the QPointer is null and the delete does nothing.
    if (QPointer<TF_Mietkalender> Offen = FensterRegister::Offen<TF_Mietkalender>()) {
        Offen->close();
        delete Offen.data();
    }
    if (Start > 0)
        TF_Mietkalender::Fensterzeigen(Start - LR, Ziel + LR);
    else
        TF_Mietkalender::Fensterzeigen(0, 0);
}

// Builds one entry per listed order from its start day number and a label of weekday and date,
// without merging equal days. The result is empty both for a closed list and after an error, which
// has then been shown.
QStringList TMietheadLogistik::ObjektVerfuegbarkeit_inFDQ_eintragen(TFmiethead& F)
{
    data::Dataset* q = F.Kopfzeilen().FDQ;
    if (!q || !q->isOpen())
        return {};
    // All rows are needed, not just those the grid has loaded so far, or later orders would be
    // left out.
    q->fetchAll();
    const int Spalte = q->fieldByName(feld::MIH_Start_Datum_Zahl)->index();
    QList<TGelisteterAuftrag> Auftraege;
    for (int r = 0; r < q->recordCount(); ++r) {
        const int Start = q->value(r, Spalte).toInt();
        Auftraege << TGelisteterAuftrag{Start, WochentagKurz(Start) + u" "_s
                                                   + TagNummerZuDatum(Start).toString(u"dd.MM.yyyy"_s)};
    }
    try {
        return korv::ObjektVerfuegbarkeit_inFDQ_eintragen(Auftraege);
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
        return {};
    }
}

} // namespace korv
