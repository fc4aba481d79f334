// Period settings, overlapping price periods, bulk assignment of a column, order states.
#include "database/business/Zeitraeume.h"

#include "core/Feldnamen.h"
#include "database/settings/Zustandsfarben.h"

#include "core/Datum.h"
#include "core/EinstellungsZugriff.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "core/Zahlen.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"

#include <QDate>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

std::optional<QString> EinstellungZeitraeume(const QString& Bereich, const QString& Key)
{
    return EinstellungsZugriff::Instanz().Lesen(Bereich, Key);
}

// Stands in for a missing end date, so that open-ended periods can be compared like any other.
const int Tag2200 = DatumZuTagNummer(QDate(2200, 1, 1));

QString DatumTextZeitraeume(int Tag) { return TagNummerZuDatum(Tag).toString(u"dd.MM.yyyy"_s); }

} // namespace

// Reads a setting such as "2 Wochen" as a number of days, here 14, with a year as 365 days and a
// month as 30. A missing, empty or unreadable setting and a text without a known unit give -1; a
// unit without a number gives 0, which callers must tell apart from -1.
int ZeitraumTageAusEinstellung(const QString& Key)
{
    std::optional<QString> Wert;
    try {
        Wert = EinstellungZeitraeume(BereichBasis, Key);
    } catch (const std::exception&) {
        return -1;
    }
    if (!Wert || Wert->isEmpty())
        return -1;
    const QString Text = Wert->toLower();
    bool ok = false;
    int n = ZiffernFiltern(Text, false, false).toInt(&ok);
    if (!ok)
        n = 0;
    // Tested before the units, so a text with "alle" gives 10000 days whatever number or unit
    // stands beside it.
    if (Text.contains(u"alle"_s))
        return 10000;
    if (Text.contains(u"jahr"_s))
        return n * 365;
    if (Text.contains(u"tag"_s))
        return n;
    if (Text.contains(u"woche"_s))
        return n * 7;
    if (Text.contains(u"monat"_s))
        return n * 30;
    return -1;
}

// Works on whole days with both ends included: a stored period 100 to 200 conflicts with a new one
// starting on day 200, but not with one starting on 201. The answer names the first conflict found
// and stops there.
TRegelAntwort ZeitraumUeberschneidungRegel(double VonDatum, double BisDatum, int EigeneZeile,
                                           const QList<TZeitraumZeile>& Zeilen)
{
    // Dates below 1 count as empty: the start becomes day 1 and the end Tag2200. The floor drops a
    // time of day, which would otherwise split a shared day.
    const int Von = static_cast<int>(std::floor(VonDatum < 1 ? 1 : VonDatum));
    const int Bis = static_cast<int>(std::floor(BisDatum < 1 ? Tag2200 : BisDatum));
    for (const TZeitraumZeile& z : Zeilen) {
        // A row without a number cannot be recognised as the edited one and is compared like the
        // others.
        if (EigeneZeile > 0 && !VariantLeer(z.Zeile) && z.Zeile.toInt() == EigeneZeile)
            continue;
        const int ZVon = VariantLeer(z.Von) ? 0 : static_cast<int>(std::floor(z.Von.toDouble()));
        int ZBis = VariantLeer(z.Bis) ? 0 : static_cast<int>(std::floor(z.Bis.toDouble()));
        if (ZBis <= 0)
            ZBis = Tag2200;
        const bool Ueberschneidung = Bis >= ZVon && ZBis >= Von;
        LogZeileSchreiben(u"DatumsUeberschneidungVorhanden 2 Vergleich: result true wenn Tabelle-Von:"_s
                              + DatumTextZeitraeume(ZVon) + u" <= Bearbeitungs-DS-bis:"_s + DatumTextZeitraeume(Bis) + u" und "_s
                              + u"Tabelle-Bis:"_s + DatumTextZeitraeume(ZBis) + u" >= Bearbeitungs-DS-von:"_s
                              + DatumTextZeitraeume(Von) + u"  result: "_s + (Ueberschneidung ? u"-1"_s : u"0"_s),
                          true, 1);
        if (!Ueberschneidung)
            continue;
        QString Text;
        if (ZVon > 1)
            Text = u"Von "_s + DatumTextZeitraeume(ZVon);
        if (ZBis < Tag2200)
            Text += u"  Bis "_s + DatumTextZeitraeume(ZBis);
        return {false, MeldungMitWerten(u"Es gibt bereits Einträge mit Überschneidungs-Zeiträumen: \r\n@@"_s, Text)};
    }
    return {};
}

TRegelAntwort ZeitraumReihenfolgeRegel(double Ab, double Bis)
{
    // An end below 1 means open-ended and passes, as does an end equal to the start.
    if (Bis >= 1 && Bis < Ab)
        return {false, u"Das Enddatum kann nicht vor dem Startdatum liegen."_s};
    return {};
}

// Names the columns whose contents decide whether a row may be changed. A column name left empty
// switches off the check that needs it, as with the task column of the trips. FeldName matters
// only for tables without a rule of their own.
TZuweisungsRegel ZuweisungsRegel(const QString& Tabelle, const QString& FeldName)
{
    if (TextGleich(Tabelle, tabelle::MIETHEAD))
        return {u"Mietauftrag"_s, feld::MIH_ID, feld::MIH_Zustand, feld::MIH_Start_Datum_Zahl, feld::MIH_Start_Zeit,
                feld::MIH_Aufgabe};
    if (TextGleich(Tabelle, tabelle::FAHRT))
        return {u"Betriebsfahrten"_s, feld::FRT_ID, feld::FRT_Zustand, feld::FRT_StartDatum_Zahl, feld::FRT_StartZeit, {}};
    TZuweisungsRegel r;
    // A state column of any other table keeps the state rules too: a booked or cancelled row
    // must not leave its state through a bulk assignment.
    if (FeldName.trimmed().endsWith(u"_Zustand"_s, Qt::CaseInsensitive))
        r.ZustandFeld = FeldName.trimmed();
    return r;
}

namespace {

// These target states close a record, which is why ZuweisungPruefen then looks at the start moment
// and the open task.
bool IstAbschluss(const QVariant& Wert)
{
    return VariantGleich(Wert, u"ERLEDIGT"_s) || VariantGleich(Wert, u"GEBUCHT"_s);
}

// Current states that a bulk assignment may not replace. "ERLEDIGT" is not among them, so a
// finished row can be given another state.
bool IstGesperrt(const QString& Zustand)
{
    return TextGleich(Zustand, u"Zahlung offen"_s) || TextGleich(Zustand, u"GEBUCHT"_s)
        || TextGleich(Zustand, u"STORNIERT"_s);
}

} // namespace

// Judges one row without touching the dataset. Zukunft, Aufgabe and Gesperrt may be set together,
// so one row can be counted under several reasons; Vorhanden and Zuweisen exclude each other and
// need all three to be unset.
TZuweisungsErgebnis ZuweisungPruefen(const QVariant& Wert, bool IstZustandFeld, bool AuchGefuellte,
                                     const TZuweisungsZeile& Zeile, double Jetzt)
{
    TZuweisungsErgebnis e;
    // A filled field that is to be kept returns with no flag set, so the row appears in none of
    // the counts.
    if (!AuchGefuellte && !VariantLeer(Zeile.Bisher))
        return e;
    // For other columns only "GEBUCHT" blocks the change; a cancelled row or one with payment open
    // can still receive the value.
    if (!IstZustandFeld && TextGleich(Zeile.Zustand, u"GEBUCHT"_s)) {
        e.Gesperrt = true;
        return e;
    }
    if (IstZustandFeld && IstAbschluss(Wert)) {
        e.Zukunft = Zeile.Start > Jetzt;
        e.Aufgabe = Zeile.HatAufgabe;
    }
    // The assigned column is the state itself here, so its present text decides, not
    // Zeile.Zustand.
    e.Gesperrt = IstZustandFeld && IstGesperrt(Zeile.BisherText);
    if (e.Zukunft || e.Aufgabe || e.Gesperrt)
        return e;
    if (VariantGleich(Zeile.Bisher, Wert))
        e.Vorhanden = true;
    else
        e.Zuweisen = true;
    return e;
}

// Refuses the value before any row is visited. WertZuweisen does not repeat this check, so the
// caller has to ask here first.
TRegelAntwort ZuweisungswertPruefen(const QString& FeldName, const QVariant& Wert)
{
    const TZuweisungsRegel Regel = ZuweisungsRegel(TabelleZuFeld(FeldName), FeldName);
    if (!Regel.ZustandFeld.isEmpty() && TextGleich(FeldName, Regel.ZustandFeld) && VariantGleich(Wert, u"GEBUCHT"_s))
        return {false, u"Gebucht wird jeder Datensatz einzeln mit seinen Prüfungen; eine Zuweisung an alle "
                       "angezeigten Datensätze setzt den Zustand \"GEBUCHT\" nicht."_s};
    return {};
}

void TZuweisungsZaehler::Zaehlen(const TZuweisungsErgebnis& e)
{
    Zukunft += e.Zukunft;
    Aufgabe += e.Aufgabe;
    Gesperrt += e.Gesperrt;
    Vorhanden += e.Vorhanden;
    Zugewiesen += e.Zuweisen;
}

QString ZuweisungsZusammenfassung(const TZuweisungsZaehler& Z)
{
    QString Text;
    if (Z.NichtAlle())
        Text = u"Nicht alle Datensätze konnten geändert werden:\r\n"_s;
    // Reasons that hit no row are left out; the closing line with the assigned rows is written
    // even for 0.
    auto Zeile = [&](int n, const QString& Vorlage) {
        if (n > 0)
            Text += MeldungMitWerten(Vorlage, QString::number(n)).trimmed() + u"\r\n\r\n"_s;
    };
    Zeile(Z.Zukunft, u"Bei @@ Datensätzen liegt der Startzeitpunkt in der Zukunft."_s);
    Zeile(Z.Aufgabe, u"@@ Datensätze enthalten noch eine Aufgabe."_s);
    Zeile(Z.Gesperrt, u"Der Zustand von @@ Datensätzen ist \"GEBUCHT\" oder \"STORNIERT\" oder \"Zahlung offen\"."_s);
    if (Z.Vorhanden > 0)
        Text += u"\r\n"_s + MeldungMitWerten(u"Bei @@ Datensätzen war der Wert bereits vorhanden."_s,
                                              QString::number(Z.Vorhanden)).trimmed();
    Text += u"\r\n"_s + MeldungMitWerten(u"Bei @@ Datensätzen wurde der neue Wert eingetragen."_s,
                                         QString::number(Z.Zugewiesen)).trimmed();
    return Text;
}

// Walks the whole dataset from the first row, gathers what ZuweisungPruefen needs, and writes only
// the rows it releases. Each row ends with post or cancel, so none is left in edit state when the
// cursor moves on.
TZuweisungsZaehler WertZuweisen(data::Dataset& Abfrage, const QString& FeldName, const QVariant& Wert,
                                bool AuchGefuellte, const std::function<void()>& NachZeile)
{
    const TZuweisungsRegel Regel = ZuweisungsRegel(TabelleZuFeld(FeldName), FeldName);
    const bool IstZustandFeld = !Regel.ZustandFeld.isEmpty() && TextGleich(FeldName, Regel.ZustandFeld);
    TZuweisungsZaehler Z;
    // Taken once, so that all rows are measured against the same moment however long the run
    // lasts.
    const double Jetzt = SQLJetzt();
    for (Abfrage.first(); !Abfrage.eof(); Abfrage.next()) {
        // Called at the start of each row, before it is examined; there is no further call after
        // the last one.
        if (NachZeile)
            NachZeile();
        if (Abfrage.state() != data::Dataset::State::Edit && Abfrage.state() != data::Dataset::State::Insert)
            Abfrage.edit();
        data::Field* Feld = Abfrage.fieldByName(FeldName);
        TZuweisungsZeile Zeile;
        Zeile.Bisher = Feld->value();
        Zeile.BisherText = Feld->asString();
        if (!Regel.StartTagFeld.isEmpty()) {
            // The day is cut to a whole number before the time is added, so a time part in the day
            // column is not counted as well.
            Zeile.Start = std::floor(VariantZuFloat(Abfrage.fieldByName(Regel.StartTagFeld)->value()));
            if (!Regel.StartZeitFeld.isEmpty())
                Zeile.Start += MinutenAlsZeit(
                    ZeitTextZuMinuten(Abfrage.fieldByName(Regel.StartZeitFeld)->asString(), false));
        }
        Zeile.HatAufgabe = !Regel.AufgabeFeld.isEmpty()
            && !VariantLeer(Abfrage.fieldByName(Regel.AufgabeFeld)->value());
        // The state column may be absent from the query; Zustand then keeps its initial value
        // instead of the lookup failing.
        if (const data::Field* Zustand = Regel.ZustandFeld.isEmpty() ? nullptr : Abfrage.findField(Regel.ZustandFeld))
            Zeile.Zustand = Zustand->asString();
        const TZuweisungsErgebnis e = ZuweisungPruefen(Wert, IstZustandFeld, AuchGefuellte, Zeile, Jetzt);
        Z.Zaehlen(e);
        if (e.Zuweisen) {
            Feld->setValue(Wert);
            Abfrage.post();
        } else {
            Abfrage.cancel();
        }
    }
    return Z;
}

// Loads the three order states into the shared Zustandsfarben object, replacing a missing or empty
// setting by its default. Exceptions from reading are not caught here, so a failure leaves the
// states after it unchanged.
void WSAMBestellZustaendeLesen()
{
    auto Lesen = [](const QString& Key, const QString& Standard) {
        const auto Wert = EinstellungZeitraeume(BereichBasis, Key);
        return Wert && !Wert->isEmpty() ? *Wert : Standard;
    };
    Zustandsfarben().WSAM_ZustandBestellen = Lesen(u"Basis_WSAM_VorfallZustandTGbestellung"_s, u"bestellen"_s);
    Zustandsfarben().WSAM_ZustandBestellt = Lesen(u"Basis_WSAM_VorfallZustandTGbestellungAusgefuehrt"_s, u"Bestellt"_s);
    Zustandsfarben().WSAM_ZustandLiegtBereit = Lesen(u"Basis_WSAM_VorfallZustandTGbestellungErhalten"_s, u"Liegt bereit"_s);
}

} // namespace korv
