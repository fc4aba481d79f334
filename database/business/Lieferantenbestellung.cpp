// Supplier orders and customer mails of daily business.
#include "database/business/Lieferantenbestellung.h"

#include "core/EinstellungsZugriff.h"
#include "core/Feldnamen.h"
#include "core/MapiMail.h"
#include "core/Meldungen.h"
#include "core/Programm.h"
#include "core/TextRoutinen.h"
#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "database/business/Belegzustand.h"
#include "database/business/Kontakte.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/TagesgeschaeftSQL.h"
#include "database/sql/UmwandlungSQL.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"

#include <QFontMetrics>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Ends each table row here and each line of the mail bodies, and separates the notes that are
// appended to a record.
const QString CRLF = u"\r\n"_s;
// Fifty digits that serve as a ruler: a column of n digits is as wide as the first n of them
// measure in the given font. A column width above 50 would get no wider, since left() then returns
// the whole string.
const QString Referenz = u"12345678901234567890123456789012345678901234567890"_s;

// A setting that does not exist reads as an empty text here, so callers cannot tell missing from
// empty. Where that difference matters, as with BestellTyp, ListenEinstellung is asked directly.
QString EinstellungLieferantenbestellung(const QString& Key)
{
    return ListenEinstellung(BereichBasis, Key).value_or(QString());
}

// The setting holds the number of a stored text, not the text itself. A value that is empty or no
// whole number skips the lookup and gives an empty text.
QString TextAusEinstellung(const QString& Key)
{
    bool Ok = false;
    const int id = TextTrimmen(EinstellungLieferantenbestellung(Key)).toInt(&Ok);
    QString Text;
    if (Ok)
        TextNachTXT_ID(id, Text);
    return Text;
}

// One cell padded with "." to the width of the first n digits of the reference.
QString Zelle(const QString& Text, int n, bool Rechts, const QFontMetrics& Metrik)
{
    return TextAufBreiteAuffuellen(Text, Referenz.left(n), u"."_s, Metrik, Rechts, true);
}

// Column widths are counted in digits of Referenz, so they follow the font measured and not a
// fixed number of characters.
struct TSpalte {
    QString Kopf;
    int n;
    bool Rechts;
    // The spacer columns: header right-aligned, cells left-aligned.
    bool KopfRechts;
};

// Zellen is indexed by the column position and needs at least as many entries as Spalten, in the
// same order. Kopf only switches which alignment flag of the column applies.
QString Zeile(const QList<TSpalte>& Spalten, const QStringList& Zellen, bool Kopf, const QFontMetrics& Metrik)
{
    QString z;
    for (qsizetype i = 0; i < Spalten.size(); ++i)
        z += Zelle(Zellen[i], Spalten[i].n, Kopf ? Spalten[i].KopfRechts : Spalten[i].Rechts, Metrik);
    return z + CRLF;
}

// Takes the captions out of the columns, so a column added to a table brings its header cell
// along; only the cell lists of the data rows have to be extended by hand.
QString KopfZeile(const QList<TSpalte>& Spalten, const QFontMetrics& Metrik)
{
    QStringList k;
    for (const TSpalte& s : Spalten)
        k << s.Kopf;
    return Zeile(Spalten, k, true, Metrik);
}

// No quantity gives an empty cell, which keeps it apart from a quantity of 0.
QString MengeText(const std::optional<double>& Menge)
{
    return Menge ? FloatZuText(0, 4, *Menge) : QString();
}

// A missing amount becomes three blanks instead of a printed zero.
QString Geld(const std::optional<double>& Wert)
{
    return Wert ? FloatZuText(2, 2, *Wert) : u"   "_s;
}

// "Bezeichnung": text 1 without its line breaks, a blank, and maker and maker's number.
QString Bezeichnung(const TTGMailVorfall& v)
{
    // Line breaks would split a table row, so they are removed without a replacement: "Rad", CR
    // LF, "blau" becomes "Radblau". The outer trim drops the joining blank when maker or number is
    // empty.
    QString t = v.Text1;
    t.remove(u'\r');
    t.remove(u'\n');
    return t + u' ' + TextTrimmen(v.Hersteller + u' ' + v.ArtNrHersteller);
}

std::optional<double> ZahlLieferantenbestellung(const QVariant& v)
{
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

QString FeldwertMeldung(const QString& Feld, const QString& Soll, const QString& Ist)
{
    return MeldungFuellen(MeldungFeldwertFalsch, {Feld, Soll, Ist});
}

} // namespace

// Only the two kinds named here cover all displayed records. Any other kind counts as a mail about
// the single current record, so a new selection kind has to be added here.
bool TGMailAuswahl(TTGMailArt Art)
{
    return Art == TTGMailArt::BestellungAuswahl || Art == TTGMailArt::KundeAuswahl;
}

// Any kind not named here is handled as a supplier order in settings, checks, table and text.
bool TGKundenmail(TTGMailArt Art)
{
    return Art == TTGMailArt::KundeAktuell || Art == TTGMailArt::KundeAuswahl;
}

// Returns the records in the order of the IDs. An ID without a row is left out silently, so the
// result can be shorter than the list, and a repeated ID gives a repeated record.
QList<TTGMailVorfall> TGMailVorfaelleLesen(const QList<qint64>& IDs)
{
    // The order of these fields fixes the positions 0 to 19 read below; inserting a field in the
    // middle shifts each later index.
    const QStringList Felder{feld::TG_ID, feld::TG_Typ, feld::TG_Zustand, feld::TG_LieferantID, feld::TG_ArtNr_Lieferant,
                             feld::TG_Art_ID, feld::TG_ArtNr_Eigen, feld::TG_Menge, feld::TG_Einheit,
                             feld::TG_ArtText_Eigen1, feld::TG_Hersteller, feld::TG_ArtNr_Hersteller, feld::TG_VK1_Grund,
                             feld::TG_Aufpreis, feld::TG_AufpreisTyp, feld::TG_Kunde_ID, feld::TG_Kunde_Anrede,
                             feld::TG_Kunde_Vorname, feld::TG_Kunde_Name, feld::TG_Kunde_EMail};
    QList<TTGMailVorfall> Liste;
    if (IDs.isEmpty())
        return Liste;
    // One statement serves all IDs: only parameter 0 changes between the runs.
    data::Statement s(SQLVerbindungOffen(), TagesgeschaeftSQL::Lesen(Felder));
    for (qint64 id : IDs) {
        s.setValue(0, id);
        s.openCursor();
        if (s.fetch()) {
            TTGMailVorfall v;
            v.ID = s.value(0).toLongLong();
            v.Typ = s.value(1).toString();
            v.Zustand = s.value(2).toString();
            v.LieferantID = s.value(3).toLongLong();
            v.ArtNrLieferant = s.value(4).toString();
            // A NULL article leaves ArtID unset, and the tables then print no number instead of 0.
            if (!s.value(5).isNull())
                v.ArtID = s.value(5).toLongLong();
            v.ArtNrEigen = s.value(6).toString();
            v.Menge = ZahlLieferantenbestellung(s.value(7));
            v.Einheit = s.value(8).toString();
            v.Text1 = s.value(9).toString();
            v.Hersteller = s.value(10).toString();
            v.ArtNrHersteller = s.value(11).toString();
            v.VK1Grund = ZahlLieferantenbestellung(s.value(12));
            v.Aufpreis = ZahlLieferantenbestellung(s.value(13));
            // The total is worked out only when there is a quantity or a unit price. Otherwise
            // VKTotal keeps its initial value and the surcharge alone does not lead to a total.
            if (v.Menge || v.VK1Grund) {
                TTGPosition p;
                p.Menge = v.Menge;
                p.Brutto1Einheit = v.VK1Grund;
                p.BruttoAufpreis = v.Aufpreis;
                p.AufpreisTyp = s.value(14).toString();
                v.VKTotal = TGBetraegeBerechnen(p).BruttoTotal;
            }
            if (!s.value(15).isNull())
                v.KundeID = s.value(15).toLongLong();
            v.KundeAnrede = s.value(16).toString();
            v.KundeVorname = s.value(17).toString();
            v.KundeName = s.value(18).toString();
            v.KundeEMail = s.value(19).toString();
            Liste << v;
            s.closeCursor();
        }
    }
    return Liste;
}

TTGMailEinstellungen TGMailEinstellungenLesen(bool Kundenmail)
{
    // The two mails keep the same settings under their own key prefixes.
    const QString Mail = Kundenmail ? u"Basis_TG_MailAnKunde"_s : u"Basis_TG_MailBestellung"_s;
    const QString Text = Kundenmail ? u"Basis_TG_MailTextAnKunde_"_s : u"Basis_TG_MailTextBest_"_s;
    TTGMailEinstellungen E;
    // Stays an optional so that TGMailPruefen can tell a setting that does not exist from one that
    // does. The customer mail has no such setting and leaves it unset.
    if (!Kundenmail)
        E.BestellTyp = ListenEinstellung(BereichBasis, Mail + u"Typ"_s);
    E.Zustand = EinstellungLieferantenbestellung(Mail + u"Zustand"_s);
    E.ZustandNachSenden = EinstellungLieferantenbestellung(Mail + u"ZustandNachSenden"_s);
    E.SendeNotiz = EinstellungLieferantenbestellung(Mail + u"SendeNotiz"_s);
    E.Betreff = EinstellungLieferantenbestellung(Mail + u"Betreff"_s);
    // Both texts go through TextAusEinstellung, so these settings hold text numbers, whereas the
    // subject and the note above are stored directly.
    E.TextVorArtikeln = TextAusEinstellung(Text + u"VorArtikeln"_s);
    E.TextNachArtikeln = TextAusEinstellung(Text + u"NachArtikeln"_s);
    return E;
}

// Decides from its arguments alone and stops at the first obstacle, so the order of the checks
// decides which message the user sees. The result carries either Erlaubt, a message, or in Fehlend
// the setting that has to be created first.
TTGMailPruefung TGMailPruefen(TTGMailArt Art, bool Bearbeitet, int AnzahlAngezeigt, const TTGMailVorfall* Aktuell,
                              const TTGMailEinstellungen& E)
{
    TTGMailPruefung p;
    if (Bearbeitet) {
        p.Meldung = MeldungErstSpeichern;
        return p;
    }
    // Aktuell may be null, and everything below dereferences it, so this check must stay ahead of
    // the others.
    if (AnzahlAngezeigt <= 0 || !Aktuell) {
        p.Meldung = MeldungKeineDatensaetze;
        return p;
    }
    // The checks on the record's own values apply to single mails only. For a selection, the table
    // builders find out whether the records share one supplier or customer.
    const bool Einzeln = !TGMailAuswahl(Art);
    if (TGKundenmail(Art)) {
        // An empty state setting means that a record in any state may be mailed.
        if (Einzeln && !TextLeer(E.Zustand) && !TextGleich(E.Zustand, Aktuell->Zustand)) {
            p.Meldung = FeldwertMeldung(u"Zustand"_s, E.Zustand, Aktuell->Zustand);
            return p;
        }
        // One of the two names is enough; TGKundenAnrede falls back to the first name when the
        // last name is empty.
        if (Einzeln && TextLeer(Aktuell->KundeVorname + Aktuell->KundeName)) {
            p.Meldung = MeldungFuellen(MeldungWertEingeben, {u"Kunden-Name"_s});
            return p;
        }
        p.Erlaubt = true;
        return p;
    }
    // Applies to single orders and selections alike, and has to precede the dereference of
    // BestellTyp further down. The key must match the one TGMailEinstellungenLesen puts together.
    if (!E.BestellTyp) {
        p.Fehlend = TTGFehlendeEinstellung{u"Basis_TG_MailBestellungTyp"_s, u"Cob_TGMailBestellung_Typ"_s, u"Typ"_s,
                                           u"Tagesgeschäft"_s};
        return p;
    }
    if (Einzeln) {
        if (!TextLeer(E.Zustand) && !TextGleich(E.Zustand, Aktuell->Zustand)) {
            p.Meldung = FeldwertMeldung(u"Zustand"_s, E.Zustand, Aktuell->Zustand);
            return p;
        }
        // A NULL supplier was read as 0, so it is caught here as well.
        if (Aktuell->LieferantID <= 0) {
            p.Meldung = MeldungFuellen(MeldungWertEingeben, {u"Lieferant"_s});
            return p;
        }
        if (!TextGleich(*E.BestellTyp, Aktuell->Typ)) {
            p.Meldung = FeldwertMeldung(u"Typ"_s, *E.BestellTyp, Aktuell->Typ);
            return p;
        }
    }
    p.Erlaubt = true;
    return p;
}

// Builds the order table and checks along the way that the records belong to one supplier. On
// Fehler the text and IDs are incomplete, and TGMailBauen discards them.
TTGMailTabelle TGBestellTabelle(const QList<TTGMailVorfall>& Vorfaelle, const QFontMetrics& Metrik)
{
    const QList<TSpalte> Spalten{{u"Bestell-Nr"_s, 20, false, false}, {u"Unsere Nr"_s, 25, false, false},
                                 {u"Anzahl"_s, 8, true, true},        {u"Einheit"_s, 12, false, false},
                                 {u"Bezeichnung"_s, 1, false, false}};
    TTGMailTabelle t;
    t.Text = KopfZeile(Spalten, Metrik);
    const TTGMailVorfall* Vorher = nullptr;
    for (const TTGMailVorfall& v : Vorfaelle) {
        // Comparing with the previous record is enough, since the loop ends at the first mismatch.
        // With suppliers 7, 7, 9 the third record sets Fehler; its row is still added before the
        // loop breaks.
        if (v.LieferantID <= 0 || (Vorher && v.LieferantID != Vorher->LieferantID))
            t.Fehler = true;
        // Article 12 with own number "A7" prints as "12 / A7"; with no own number it is just "12".
        QString Nr = v.ArtID ? QString::number(*v.ArtID) : QString();
        if (!TextLeer(v.ArtNrEigen))
            Nr += u" / "_s + v.ArtNrEigen;
        t.Text += Zeile(Spalten, {v.ArtNrLieferant, Nr, MengeText(v.Menge), v.Einheit, Bezeichnung(v)}, false, Metrik);
        t.IDs << v.ID;
        if (t.Fehler)
            break;
        Vorher = &v;
    }
    return t;
}

// Like the order table, but with prices and a running total, and with the customer as the value
// that must stay the same. Here a mismatch stops before the differing row is added.
TTGMailTabelle TGKundenTabelle(const QList<TTGMailVorfall>& Vorfaelle, const QFontMetrics& Metrik)
{
    const QList<TSpalte> Spalten{{u"Artikel"_s, 10, true, true},   {QString(), 2, false, true},
                                 {u"Anzahl"_s, 8, true, true},     {u"Einheit"_s, 12, false, false},
                                 {u"Preis/1"_s, 8, true, true},    {u"Aufpreis"_s, 8, true, true},
                                 {u"Gesamt"_s, 8, true, true},     {QString(), 2, false, true},
                                 {u"Bezeichnung"_s, 1, false, false}};
    TTGMailTabelle t;
    t.Text = KopfZeile(Spalten, Metrik);
    const TTGMailVorfall* Vorher = nullptr;
    for (const TTGMailVorfall& v : Vorfaelle) {
        // The customer number is compared only if the previous record has one; name and mail
        // address must match in each case. Number 5 followed by none is a mismatch, while none
        // followed by 5 passes if name and address are equal.
        if (Vorher && ((Vorher->KundeID && v.KundeID != Vorher->KundeID) || v.KundeName != Vorher->KundeName
                       || v.KundeEMail != Vorher->KundeEMail)) {
            t.Fehler = true;
            break;
        }
        // The cells must follow the order of Spalten; the two "." entries fill the spacer columns
        // without a caption.
        t.Text += Zeile(Spalten,
                        {v.ArtID ? QString::number(*v.ArtID) : QString(), u"."_s, MengeText(v.Menge), v.Einheit,
                         Geld(v.VK1Grund), Geld(v.Aufpreis), Geld(v.VKTotal), u"."_s, Bezeichnung(v)},
                        false, Metrik);
        t.IDs << v.ID;
        // A record without a total adds 0, so it appears in the table with a blank amount and
        // leaves the sum unchanged.
        t.PreisTotal += v.VKTotal.value_or(0);
        Vorher = &v;
    }
    return t;
}

// Only "Frau" takes the form without "r": "Frau" and "Meier" give "Sehr geehrte Frau Meier, ",
// while "Herr" with the first name "Jan" and no last name gives "Sehr geehrter Herr Jan, ".
QString TGKundenAnrede(const QString& Anrede, const QString& Vorname, const QString& Name)
{
    return u"Sehr geehrte"_s + (TextGleich(Anrede, u"Frau"_s) ? u" "_s : u"r "_s) + Anrede + u' '
           + (TextLeer(Name) ? Vorname : Name) + u", "_s;
}

// Prepares the question about what the records get after the mail; nothing is written yet. The new
// state is offered only if it is set and differs from the state the mail requires, and the note
// only if one is set. With nothing to ask, Frage stays empty.
TTGNachfrage TGNachfrageBauen(TTGMailArt Art, const TTGMailEinstellungen& E)
{
    TTGNachfrage n;
    n.ZustandAnbieten = !TextLeer(E.ZustandNachSenden) && !TextGleich(E.ZustandNachSenden, E.Zustand);
    n.NotizAnbieten = !TextLeer(E.SendeNotiz);
    n.NeuerZustand = E.ZustandNachSenden;
    n.Notiz = E.SendeNotiz;
    if (!n.Fragen())
        return n;
    n.Frage = TGMailAuswahl(Art) ? u"Sollen nun alle angezeigten Datensätze "_s : u"Soll nun der Datensatz "_s;
    if (n.ZustandAnbieten)
        n.Frage += CRLF + (TGKundenmail(Art) ? u"- den neuen Zustand "_s : u" - den neuen Zustand "_s) + u'"'
                   + E.ZustandNachSenden + u"\" "_s;
    if (n.NotizAnbieten)
        n.Frage += CRLF + u"- die Sendenotiz \""_s + E.SendeNotiz + u"\" (+ Datum/Zeit) "_s;
    n.Frage += CRLF + u"erhalten?"_s;
    return n;
}

// Writes the agreed note and state to the records in one transaction, committed once after the
// loop. Each ID ends up in exactly one of the three counts: changed, missing, or left alone
// because it is booked.
TZustandswechselErgebnis TGNachfrageAusfuehren(const QList<qint64>& IDs, const TTGNachfrage& N,
                                               const QString& Zeitstempel)
{
    TZustandswechselErgebnis r;
    if (!N.Fragen() || IDs.isEmpty())
        return r;
    data::Connection& c = SQLVerbindungOffen();
    data::Transaction T(c);
    // Position 0 is the state and position 1 the internal text, as read in the loop.
    data::Statement Lesen(c, TagesgeschaeftSQL::Lesen({feld::TG_Zustand, feld::TG_TextIntern}));
    data::Statement Text(c, TagesgeschaeftSQL::TextInternSetzen());
    Text.setCutStrings(true);
    data::Statement Zustand(c, UmwandlungSQL::ZustandSetzen(tabelle::TAGESGESCHAEFT, feld::TG_Zustand, feld::TG_ID));
    Zustand.setCutStrings(true);
    for (qint64 id : IDs) {
        Lesen.setValue(0, id);
        Lesen.openCursor();
        if (!Lesen.fetch()) {
            ++r.Fehlend;
            continue;
        }
        // Both values are taken before the cursor is closed, and the booked state is judged on the
        // row as it is now, not as it was when the mail was built.
        const QString Alt = Lesen.value(1).toString();
        const bool Gebucht = BelegGebucht(Lesen.value(0).toString());
        Lesen.closeCursor();
        // A booked record gets neither the note nor the new state.
        if (Gebucht) {
            ++r.GebuchtBelassen;
            continue;
        }
        if (N.NotizAnbieten) {
            const QString Notiz = N.Notiz + u' ' + Zeitstempel;
            // The note is appended, never put in place of the old text: "Anfrage" becomes
            // "Anfrage", a line break, then the note with its time stamp. An empty text gets the
            // note without a leading break.
            Text.setValue(0, Alt.isEmpty() ? Notiz : Alt + CRLF + Notiz);
            Text.setValue(1, id);
            Text.execute();
        }
        // The state write itself leaves a case that was booked meanwhile.
        if (N.ZustandAnbieten && !BelegGebucht(N.NeuerZustand)) {
            // Reached only if the new state does not itself count as booked, so this way a record
            // cannot be booked as a side effect of a mail.
            Zustand.setValue(0, N.NeuerZustand);
            Zustand.setValue(1, id);
            Zustand.execute();
        }
        ++r.Geaendert;
    }
    T.commit();
    return r;
}

// Puts the mail together without sending it or changing a record: settings, current record,
// checks, table, then text. Senden is set only at the end; before that, each early return leaves a
// message or the missing setting for the caller. For a selection AktuelleID should be among the
// displayed records, because address and salutation come from that record while the table comes
// from the list.
TTGMail TGMailBauen(TTGMailArt Art, bool Bearbeitet, const QList<qint64>& Angezeigt, qint64 AktuelleID,
                    const QFontMetrics& Metrik)
{
    TTGMail m;
    const bool Kunde = TGKundenmail(Art);
    const TTGMailEinstellungen E = TGMailEinstellungenLesen(Kunde);
    // With nothing displayed the query is skipped; Aktuell is then null, which TGMailPruefen
    // reports as no records. The same happens when the current ID has no row any more.
    const QList<TTGMailVorfall> Aktuelle = Angezeigt.isEmpty() ? QList<TTGMailVorfall>{}
                                                                : TGMailVorfaelleLesen({AktuelleID});
    // Points into Aktuelle, so that list has to stay alive and unchanged until the text is built.
    const TTGMailVorfall* Aktuell = Aktuelle.isEmpty() ? nullptr : &Aktuelle.first();
    const TTGMailPruefung p = TGMailPruefen(Art, Bearbeitet, static_cast<int>(Angezeigt.size()), Aktuell, E);
    if (!p.Erlaubt) {
        m.Meldung = p.Meldung;
        m.Fehlend = p.Fehlend;
        return m;
    }
    // A single mail reuses the record already read; only a selection goes back to the database for
    // the displayed IDs.
    const QList<TTGMailVorfall> Vorfaelle = TGMailAuswahl(Art) ? TGMailVorfaelleLesen(Angezeigt) : Aktuelle;
    const TTGMailTabelle t = Kunde ? TGKundenTabelle(Vorfaelle, Metrik) : TGBestellTabelle(Vorfaelle, Metrik);
    // The only cause of Fehler is records that do not fit one recipient, so the message just names
    // what has to be the same.
    if (t.Fehler) {
        m.Meldung = MeldungFuellen(MeldungGleicherEintrag, {Kunde ? u"Kunde (inkl Mailadresse)"_s : u"Lieferant"_s});
        return m;
    }
    QString An, Betreff, Text;
    if (Kunde) {
        An = Aktuell->KundeEMail;
        Betreff = E.Betreff;
        Text = TGKundenAnrede(Aktuell->KundeAnrede, Aktuell->KundeVorname, Aktuell->KundeName) + CRLF + CRLF
               + E.TextVorArtikeln + CRLF + t.Text + CRLF + u"Gesamtbetrag: "_s + FloatZuText(2, 2, t.PreisTotal)
               + CRLF + CRLF + CRLF + E.TextNachArtikeln;
    } else {
        QString Adresskopf, Firma, KundenNr, TextBeiLieferant;
        if (Aktuell->LieferantID > 0) {
            // Fills the address and is given m.Hinweis to write to; the hint does not stop the
            // mail and goes back with it.
            KontaktEMail(static_cast<int>(Aktuell->LieferantID), An, m.Hinweis);
            KontaktAnschrift(static_cast<int>(Aktuell->LieferantID), Adresskopf);
            data::Statement l(SQLVerbindungOffen(), TagesgeschaeftSQL::LieferantLesen());
            l.setValue(0, Aktuell->LieferantID);
            l.openCursor();
            if (l.fetch()) {
                KundenNr = l.value(0).toString();
                TextBeiLieferant = l.value(1).toString();
                l.closeCursor();
            }
        }
        FirmenAnschrift(Firma);
        Adresskopf += CRLF + CRLF + Firma;
        Betreff = E.Betreff + u"   "_s + Programm().FirmenDaten.Firma_Name1;
        // The customer number goes into both the address block and the subject, and is left out of
        // both when the supplier record holds none.
        if (!TextLeer(KundenNr)) {
            Adresskopf += CRLF + u"Kunden-Nr: "_s + KundenNr;
            Betreff += u"   Kunden-Nr "_s + KundenNr;
        }
        // The body repeats the plain subject from the settings, without the firm name and customer
        // number added above. The supplier's own text brings its two line breaks along, so an
        // empty one leaves no gap.
        Text = Adresskopf + CRLF + CRLF + E.Betreff + CRLF + CRLF + CRLF + E.TextVorArtikeln + CRLF + CRLF + t.Text
               + CRLF + CRLF + (TextLeer(TextBeiLieferant) ? QString() : TextBeiLieferant + CRLF + CRLF)
               + E.TextNachArtikeln;
    }
    m.Senden = true;
    m.Beschreibung = {u"to1="_s + An, u"subject="_s + Betreff, u"body="_s + Text};
    // Exactly the records listed in the table, which are the ones the question in Nachfrage refers
    // to.
    m.IDs = t.IDs;
    m.Nachfrage = TGNachfrageBauen(Art, E);
    return m;
}

// Hands the finished mail to MAPI and returns the text that MapiFehlertext sets for the outcome.
// Expects a mail with Senden set, since otherwise Beschreibung has not been filled by TGMailBauen.
QString TGMailUebergeben(const TTGMail& Mail)
{
    QString Fehler;
    MapiFehlertext(MailPerMapiSenden(nullptr, Mail.Beschreibung), Fehler);
    return Fehler;
}

} // namespace korv
