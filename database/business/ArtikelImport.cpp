/*
 * Reads article lists from text files into plain values, in two forms, and writes nothing to the
 * database. For files with columns, the settings become import records, the header line gives each
 * record its column position, and each data line is then split and checked against that header.
 * ImportKopfLesen therefore has to succeed before ArtikelImportZeileLesen is called with the same
 * header data. The older form has no header: an article is a block of lines with fixed positions
 * and tagged values, read by ArtikelAltBlockLesen. Faulty input comes back as a message or a
 * result code, not as an exception.
 */
#include "database/business/ArtikelImport.h"

#include "core/Datum.h"
#include "core/FahrradAltdateien.h"
#include "core/Feldnamen.h"
#include "core/TextVergleich.h"
#include "platform/os/IniFile.h"

#include <QDate>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Key, target field, text length (0: number), whole number, lookup key field.
struct TSpaltenArt {
    const char16_t* Schluessel;
    const char16_t* Feld;
    // 0 turns the length check off, also for the two property columns, which are not numbers;
    // parsing as a number depends on Zahl alone.
    int Laenge;
    bool Zahl;
    bool Ganzzahl;
};

// The text lengths are those of the tables' fields; a value longer than its field is refused
// rather than cut, so that no article is stored with half a name.
const TSpaltenArt SpaltenArten[] = {
    {u"EigeneNr", u"ART_EigeneNr", 25, false, false},
    {u"ArtGruppe", u"ART_ArtikelgruppeID", 80, false, false},
    {u"Bez1", u"ART_Bezeichnung1", 50, false, false},
    {u"Bez2", u"ART_Bezeichnung2", 50, false, false},
    {u"Bez3", u"ART_Bezeichnung3", 50, false, false},
    {u"Hersteller", u"ART_Hersteller", 25, false, false},
    {u"OriginalNr", u"ART_OriginalNr", 40, false, false},
    {u"Meldebestand", u"ART_Meldebestand", 0, true, false},
    {u"Lagerbestand", u"ART_Lagerbestand", 0, true, false},
    {u"Einheit", u"ART_Einheit", 20, false, false},
    {u"Barcode", u"ART_BarcodeEAN13", 0, true, true},
    {u"inaktiv", u"ART_Eigenschaften", 0, false, false},
    {u"Beschaffung", u"ART_Eigenschaften", 0, false, false},
    {u"VKpro1", u"ARTVK_Preis", 0, true, false},
    {u"Streichpreis", u"ARTVK_StreichPreis", 0, true, false},
    {u"LieferantenEK", u"ARTEK_Preis", 0, true, false},
    {u"LieferantName", u"ARTEK_Lieferant", 30, false, false},
    {u"LieferantNr", u"ARTEK_Lieferant", 30, false, false},
    {u"BestellNummer", u"ARTEK_LieferantBestNr", 50, false, false},
    {u"Hauptlieferant", u"ART_HauptlieferantID", 30, false, false},
};

enum class JaNein { Leer, Ja, Nein };

// Any other text, an empty one included, gives Leer, which EigenschaftAnhaengen takes as no
// statement at all.
JaNein JaNeinLesen(const QString& t)
{
    const QString s = t.trimmed().toLower();
    if (s == u"-1"_s || s == u"1"_s || s == u"ja"_s)
        return JaNein::Ja;
    if (s == u"0"_s || s == u"nein"_s)
        return JaNein::Nein;
    return JaNein::Leer;
}

// The entry when the column's value means it: yes for a column of another name, no for the
// column of that name (a column "aktiv" says the opposite of "inaktiv").
void EigenschaftAnhaengen(QString& Text, const QString& Wert, const QString& Spaltenname, const QString& Gegenname,
                          const QString& Eintrag)
{
    const JaNein j = JaNeinLesen(Wert);
    if (j == JaNein::Leer)
        return;
    // With the entry "Inaktiv" and the opposite name "aktiv", "ja" in a column "inaktiv" and
    // "nein" in a column "aktiv" both append "Inaktiv,". The trailing comma is removed once the
    // line has been read.
    const bool Gegen = TextGleich(Spaltenname, Gegenname);
    if ((j == JaNein::Ja && !Gegen) || (j == JaNein::Nein && Gegen))
        Text += Eintrag + u',';
}

// Accepts the ASCII digits only, so a sign, a blank or a decimal comma makes the text fail, as
// does an empty one.
bool IstGanzzahlText(const QString& t)
{
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

const QStringList& ArtikelImportSpaltenSchluessel()
{
    static const QStringList Liste = [] {
        QStringList l;
        for (const TSpaltenArt& a : SpaltenArten)
            l << QString::fromUtf16(a.Schluessel);
        return l;
    }();
    return Liste;
}

// An unknown setting gives an empty separator, which ImportKopfLesen reports as TrennzeichenFehlt.
QString ArtikelImportTrennzeichen(int Einstellung)
{
    switch (Einstellung) {
    case 0:
        return u"\t"_s;
    case 1:
        return u";"_s;
    case 2:
        return u"|"_s;
    default:
        return {};
    }
}

// Keys without a column in the settings get no record, so they are neither searched for nor
// reported missing. The records keep the order of SpaltenArten, whatever the order in the file.
QList<TImportRec> ImportRecArrayFuellen(const TArtikelImportEinstellungen& E)
{
    QList<TImportRec> Recs;
    for (const TSpaltenArt& a : SpaltenArten) {
        const QString Schluessel = QString::fromUtf16(a.Schluessel);
        const QString Spalte = E.Spalte(Schluessel);
        if (Spalte.isEmpty())
            continue;
        TImportRec r;
        r.Schluessel = Schluessel;
        r.KorvFeld = QString::fromUtf16(a.Feld);
        r.DateiFeld = Spalte;
        r.Feldlaenge = a.Laenge;
        r.IstZahl = a.Zahl;
        r.IstGanzzahl = a.Ganzzahl;
        if (Schluessel == u"VKpro1"_s || Schluessel == u"Streichpreis"_s || Schluessel == u"LieferantenEK"_s)
            r.Preisliste = E.Preistypen.value(Schluessel).trimmed();
        if (Schluessel == u"LieferantName"_s) {
            r.Korv_Lookup_KeyFeld = feld::LFT_Kurzname;
            r.Korv_Lookup_RueckgabeFeld = feld::LFT_Kontakt_ID;
        } else if (Schluessel == u"LieferantNr"_s
                   || (Schluessel == u"Hauptlieferant"_s && !E.Spalte(u"LieferantNr"_s).isEmpty())) {
            // The main supplier is looked up by number only when a supplier number column is
            // configured too. Otherwise its lookup key stays empty, which ImportKopfLesen turns
            // into HauptlieferantUeberNr = false.
            r.Korv_Lookup_KeyFeld = feld::LFT_LieferantenNr;
            r.Korv_Lookup_RueckgabeFeld = feld::LFT_Kontakt_ID;
        }
        Recs << r;
    }
    return Recs;
}

TKopfFehler ImportKopfLesen(const QString& Zeile, const TArtikelImportEinstellungen& E, TImportKopf& Kopf,
                            QStringList& Fehlend)
{
    Kopf = TImportKopf();
    Fehlend.clear();
    Kopf.Trennzeichen = ArtikelImportTrennzeichen(E.Trennzeichen);
    if (Kopf.Trennzeichen.isEmpty() || !Zeile.contains(Kopf.Trennzeichen))
        return TKopfFehler::TrennzeichenFehlt;
    Kopf.Recs = ImportRecArrayFuellen(E);
    const QString PreistypSpalte = E.Spalte(u"Preistyp"_s);

    const QStringList Namen = Zeile.split(Kopf.Trennzeichen);
    Kopf.Spaltenzahl = int(Namen.size());
    // Positions count from 1, so that 0 can mean "not found" both here and in the reading of the
    // lines.
    for (int p = 1; p <= Kopf.Spaltenzahl; ++p) {
        const QString& n = Namen[p - 1];
        if (!PreistypSpalte.isEmpty() && TextGleich(n, PreistypSpalte)) {
            Kopf.PreistypPos = p;
            continue;
        }
        // The loop goes on after a hit, because one file column may be configured for several
        // keys. The price type column never gets here.
        for (TImportRec& r : Kopf.Recs) {
            // The first column of a name counts; a second of the same name is not read.
            if (r.SpaltenPositionDatei != 0 || !TextGleich(r.DateiFeld, n))
                continue;
            r.SpaltenPositionDatei = p;
            if (r.KorvFeld == feld::ART_EigeneNr)
                Kopf.EigeneNrPos = p;
            else if (r.KorvFeld == feld::ART_ArtikelgruppeID)
                Kopf.GruppePos = p;
        }
    }
    if (!PreistypSpalte.isEmpty() && Kopf.PreistypPos == 0)
        Fehlend << PreistypSpalte;
    // Every missing column is collected before the result is returned, so the caller can name them
    // together; a column shared by several keys is listed once. Fields with a flag or a value of
    // their own are sorted out before the general "ART_" test. What remains forms ArtikelFelder,
    // whose order is also that of ArtikelWerte in each line.
    for (const TImportRec& r : Kopf.Recs) {
        if (r.SpaltenPositionDatei == 0 && !Fehlend.contains(r.DateiFeld))
            Fehlend << r.DateiFeld;
        if (r.KorvFeld == feld::ART_Eigenschaften) {
            Kopf.MitEigenschaften = true;
            (r.Schluessel == u"inaktiv"_s ? Kopf.MitInaktiv : Kopf.MitBeschaffung) = true;
        }
        else if (r.KorvFeld == feld::ART_ArtikelgruppeID)
            Kopf.MitGruppe = true;
        else if (r.KorvFeld == feld::ART_HauptlieferantID) {
            Kopf.MitHauptlieferant = true;
            Kopf.HauptlieferantUeberNr = !r.Korv_Lookup_KeyFeld.isEmpty();
        } else if (r.KorvFeld == feld::ARTEK_Lieferant) {
            (r.Korv_Lookup_KeyFeld == feld::LFT_Kurzname ? Kopf.MitLieferantName : Kopf.MitLieferantNr) = true;
        } else if (r.KorvFeld.startsWith(u"ARTEK_"_s))
            Kopf.MitEK = true;
        else if (r.KorvFeld.startsWith(u"ART_"_s) && r.KorvFeld != feld::ART_EigeneNr
                 && !Kopf.ArtikelFelder.contains(r.KorvFeld))
            Kopf.ArtikelFelder << r.KorvFeld;
    }
    if (!Fehlend.isEmpty())
        return TKopfFehler::SpaltenFehlen;
    return TKopfFehler::Keiner;
}

QString ArtikelImportZeileLesen(const QString& Zeile, const TImportKopf& Kopf, TArtikelImportZeile& Z)
{
    Z = TArtikelImportZeile();
    const QStringList Werte = Zeile.split(Kopf.Trennzeichen);
    // Quotes have no special meaning to the split, so a separator inside a value adds a column.
    // Refusing the line keeps its values from landing in the wrong fields; the check also makes
    // the index in Wert valid.
    if (Werte.size() != Kopf.Spaltenzahl)
        return u"%1 Spalten statt %2"_s.arg(Werte.size()).arg(Kopf.Spaltenzahl);
    auto Wert = [&](int p) { return p >= 1 ? Werte[p - 1].trimmed() : QString(); };
    Z.Preistyp = Wert(Kopf.PreistypPos);
    Z.EigeneNr = Wert(Kopf.EigeneNrPos);
    if (Z.EigeneNr.isEmpty())
        return u"keine Eigene Nr"_s;
    Z.Gruppe = Wert(Kopf.GruppePos);

    Z.ArtikelWerte = QVariantList(Kopf.ArtikelFelder.size());
    for (const TImportRec& r : Kopf.Recs) {
        const QString w = Wert(r.SpaltenPositionDatei);
        // A price column bound to a price list is read only from lines of that price type: with
        // the list "Laden", a line of type "Online" leaves the price unset. A line without a type
        // fills every price column. The skip comes before the checks, so a price that does not
        // apply cannot refuse the line.
        if (!r.Preisliste.isEmpty() && !Z.Preistyp.isEmpty() && !TextGleich(r.Preisliste, Z.Preistyp))
            continue;
        if (r.Feldlaenge > 0 && w.size() > r.Feldlaenge)
            return u"\"%1\" ist länger als %2 Zeichen"_s.arg(r.DateiFeld).arg(r.Feldlaenge);
        std::optional<double> Zahl;
        if (r.IstZahl && !w.isEmpty()) {
            if (r.IstGanzzahl) {
                // Any 18 digits fit a 64-bit integer, whereas 19 may overflow it.
                if (!IstGanzzahlText(w) || w.size() > 18)
                    return u"\"%1\" ist keine ganze Zahl: %2"_s.arg(r.DateiFeld, w);
                Zahl = w.toDouble();
            } else {
                Zahl = AltdateiZahl(w);
                if (!Zahl)
                    return u"\"%1\" ist keine Zahl: %2"_s.arg(r.DateiFeld, w);
            }
        }
        if (r.KorvFeld == feld::ART_Eigenschaften) {
            if (r.Schluessel == u"inaktiv"_s)
                EigenschaftAnhaengen(Z.Eigenschaften, w, r.DateiFeld, u"aktiv"_s, u"Inaktiv"_s);
            else
                EigenschaftAnhaengen(Z.Eigenschaften, w, r.DateiFeld, u"beschaffung"_s, u"nicht beschaffen"_s);
        } else if (r.KorvFeld == feld::ARTVK_Preis)
            Z.VK = Zahl;
        else if (r.KorvFeld == feld::ARTVK_StreichPreis)
            Z.Streichpreis = Zahl;
        else if (r.KorvFeld == feld::ARTEK_Preis) {
            Z.EK = Zahl;
            // Tells a purchase price column that applied to this line but was empty from one
            // skipped for its price type; EK has no value in either case.
            Z.EKAusZeile = true;
        }
        else if (r.KorvFeld == feld::ARTEK_Lieferant)
            (r.Korv_Lookup_KeyFeld == feld::LFT_Kurzname ? Z.LieferantName : Z.LieferantNr) = w;
        else if (r.KorvFeld == feld::ARTEK_LieferantBestNr)
            Z.BestellNr = w;
        else if (r.KorvFeld == feld::ART_HauptlieferantID)
            Z.Hauptlieferant = w;
        else {
            const qsizetype i = Kopf.ArtikelFelder.indexOf(r.KorvFeld);
            if (i < 0)
                continue;
            // An empty cell gives an invalid QVariant. Whole numbers are converted from the text
            // again, since a double is exact only up to 2^53 and would round long digit strings.
            if (w.isEmpty())
                Z.ArtikelWerte[i] = QVariant();
            else if (r.IstGanzzahl)
                Z.ArtikelWerte[i] = w.toLongLong();
            else if (Zahl)
                Z.ArtikelWerte[i] = *Zahl;
            else
                Z.ArtikelWerte[i] = w;
        }
    }
    if (Z.Eigenschaften.endsWith(u','))
        Z.Eigenschaften.chop(1);
    return {};
}

QString EigenschaftenZusammenfuehren(const QString& Bisher, const QString& Neu, bool MitInaktiv, bool MitBeschaffung)
{
    // Entries the import governs are dropped first and come back only through Neu, which is how a
    // property gets cleared. From "Inaktiv,Sonderposten" with both flags set and Neu "nicht
    // beschaffen" comes "Sonderposten,nicht beschaffen".
    QStringList Eintraege;
    for (const QString& e : Bisher.split(u',', Qt::SkipEmptyParts)) {
        if ((MitInaktiv && TextGleich(e, u"Inaktiv"_s)) || (MitBeschaffung && TextGleich(e, u"nicht beschaffen"_s)))
            continue;
        if (!e.trimmed().isEmpty())
            Eintraege << e.trimmed();
    }
    for (const QString& e : Neu.split(u',', Qt::SkipEmptyParts))
        Eintraege << e;
    return Eintraege.join(u',');
}

QString ImportZeileDekodieren(QByteArray Bytes)
{
    // The line feed has to go first, or the carriage return before it would not be at the end. A
    // UTF-8 byte order mark left in place would become part of the first column name, which then
    // matches no setting.
    if (Bytes.endsWith('\n'))
        Bytes.chop(1);
    if (Bytes.endsWith('\r'))
        Bytes.chop(1);
    if (Bytes.startsWith("\xEF\xBB\xBF"))
        Bytes.remove(0, 3);
    return os::IniFile::decode(Bytes);
}

// ---------------------------------------------------------------------------------------------

QString AltTagWert(const QString& Zeile, QChar Tag)
{
    // The tag letter stands inside both brackets: for the tag v, "[-v12,50v-]" gives "12,50". A
    // missing start or end gives an empty text.
    const QString Anfang = u"[-"_s + Tag;
    const QString Ende = QString(Tag) + u"-]"_s;
    const qsizetype a = Zeile.indexOf(Anfang);
    if (a < 0)
        return {};
    const qsizetype Start = a + Anfang.size();
    const qsizetype e = Zeile.indexOf(Ende, Start);
    if (e < 0)
        return {};
    return Zeile.mid(Start, e - Start).trimmed();
}

TArtikelAlt ArtikelAltBlockLesen(const QStringList& Zeilen, int Heute)
{
    // Lines are numbered from 1, and a line beyond the end of the block reads as empty. Texts are
    // cut to the field lengths here, whereas the import by columns refuses them.
    auto Z = [&](int n) { return n - 1 < Zeilen.size() ? Zeilen[n - 1] : QString(); };
    TArtikelAlt a;
    a.EigeneNr = Z(1).trimmed().left(25);
    a.Gruppe = Z(2).trimmed().left(80);
    a.Bez1 = Z(3).trimmed().left(50);
    a.Bez2 = Z(4).trimmed().left(50);
    a.Bez3 = Z(5).trimmed().left(50);

    a.PreisZeile = Z(7);
    a.NichtImportieren = !a.PreisZeile.mid(10).trimmed().isEmpty();
    a.VK = AltdateiZahl(a.PreisZeile.left(10)).value_or(0.0);
    const QString v = AltTagWert(Z(13), u'v');
    const double Streich = AltdateiZahl(v).value_or(0.0);
    // A strike price counts only above the selling price: 120 is kept beside 100, 80 is not.
    if (a.VK < Streich)
        a.Streichpreis = Streich;

    const QString EKZeile = Z(8);
    bool ok = false;
    const int n = EKZeile.left(3).trimmed().toInt(&ok);
    if (ok && n > 0) {
        for (int i = 0; i < n; ++i) {
            // Entries are 65 characters wide and start at 23, so the second begins at 88. Within
            // an entry the name is at 0, the date at 20, the price at 35 and the order number at
            // 45. The first missing entry or unreadable price ends the loop; the entries before it
            // are kept, and EKFehler tells the reason.
            const QString e = EKZeile.mid(23 + i * 65, 65);
            if (e.isEmpty()) {
                a.EKFehler = u"Eintrag %1 von %2 fehlt"_s.arg(i + 1).arg(n);
                break;
            }
            const std::optional<double> Preis = AltdateiZahl(e.mid(35, 10));
            if (!Preis) {
                a.EKFehler = u"Preis von Eintrag %1 ist keine Zahl: %2"_s.arg(i + 1).arg(e.mid(35, 10).trimmed());
                break;
            }
            TArtikelAltEK ek;
            // The name is a field of 20 characters filled with blanks.
            ek.Lieferant = e.left(20).trimmed();
            const QDate d = QDate::fromString(e.mid(20, 10).trimmed(), u"dd.MM.yyyy"_s);
            // A missing or invalid date becomes the day 365 days before Heute, so the price
            // already applies.
            ek.AbDatum = d.isValid() ? DatumZuTagNummer(d) : Heute - 365;
            ek.Preis = *Preis;
            ek.BestellNr = e.mid(45, 20).trimmed().left(50);
            a.EKs << ek;
        }
    }

    const QString EAN = Z(11).trimmed();
    if (IstGanzzahlText(EAN) && EAN.size() <= 18)
        a.EAN = EAN.toLongLong();

    a.Hersteller = AltTagWert(Z(13), u'x').left(25);
    if (const QString m = AltTagWert(Z(13), u'm'); !m.isEmpty())
        a.Meldebestand = AltdateiZahl(m);
    a.Hauptlieferant = AltTagWert(Z(13), u'h').left(30);
    return a;
}

} // namespace korv
