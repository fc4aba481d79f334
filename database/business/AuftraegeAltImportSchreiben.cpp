#include "database/business/AuftraegeAltImportSchreiben.h"

#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "database/business/UStPreise.h"
#include "database/datenfenster/Datensatzschreiben.h"
#include "database/datenfenster/NeueSchluessel.h"
#include "database/sql/AuftraegeAltImportSQL.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/Gleichzeitigkeit.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/Connection.h"
#include "platform/data/DbError.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"

#include <climits>
#include <cmath>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString MeldungOhneStandardUSt =
    u"Die  @@  können erst importiert werden, wenn Sie einen Umsatzsteuersatz (Cockpit -> Stammdaten -> "
    u"Umsatzsteuer) als \"Standard\" markiert haben."_s;

template <typename T>
QVariant WertAuftraegeAltImportSchreiben(const std::optional<T>& w)
{
    return w ? QVariant(*w) : QVariant();
}

// The columns of one insert with what the value rule needs of each: text fields are cut to
// their length from the dictionary. With a key field, the key comes from the table's sequence
// inside the insert: the first from the key routine, which makes the sequence on its first use
// and sets it beyond the largest stored key (a sequence cannot be made inside the record's
// transaction), the others from the sequence itself.
class TEinfuegen {
public:
    TEinfuegen(data::Connection& c, const QString& Tabelle, std::initializer_list<const char16_t*> Felder,
               const QString& Schluessel = {})
    {
        QStringList Namen;
        for (const char16_t* f : Felder) {
            const QString n = QString::fromUtf16(f);
            Namen << n;
            const Tdatentyp t = DatentypZuFeld(n);
            Laengen_ << ((t == Tdatentyp::s || t == Tdatentyp::m) ? qMax(0, FeldlaengeZuFeld(n)) : -1);
        }
        if (Schluessel.isEmpty()) {
            S_ = std::make_unique<data::Statement>(c, AuftraegeAltImportSQL::Einfuegen(Tabelle, Namen));
            return;
        }
        Vorrat_ = NeuenSchluesselZiehen(Tabelle, Schluessel);
        S_ = std::make_unique<data::Statement>(
            c, AuftraegeAltImportSQL::EinfuegenMitSchluessel(Tabelle, Schluessel, SchluesselSequenzName(Tabelle), Namen));
        Versatz_ = 1;
    }

    // Binds the values in the order of the fields (without the key) and runs the insert; the
    // new key, 0 without one.
    qint64 Ausfuehren(std::initializer_list<QVariant> Werte)
    {
        if (Versatz_ > 0) {
            S_->setValue(0, Vorrat_ ? QVariant(*Vorrat_) : QVariant());
            Vorrat_.reset();
        }
        int i = 0;
        for (const QVariant& w : Werte) {
            S_->setValue(Versatz_ + i, Laengen_[i] >= 0 ? TextWert(w.toString(), Laengen_[i]) : w);
            ++i;
        }
        S_->run();
        return Versatz_ > 0 ? S_->value(0).toLongLong() : 0;
    }

    // The stored form of a text: trimmed, cut to the field's length and trimmed again; empty
    // (not stored) when nothing is left.
    static QVariant TextWert(const QString& Text, int Laenge)
    {
        QString v = TextTrimmen(Text);
        if (Laenge > 0 && v.size() > Laenge)
            v = TextTrimmen(v.left(Laenge));
        return v.isEmpty() ? QVariant() : QVariant(v);
    }

private:
    std::unique_ptr<data::Statement> S_;
    QList<int> Laengen_;
    int Versatz_ = 0;
    std::optional<qint64> Vorrat_;
};

// A key of the duplicate tests as the insert stores it; its length read once per import.
class TGespeicherterText {
public:
    explicit TGespeicherterText(const QString& Feld) : Laenge_(FeldlaengeZuFeld(Feld)) {}
    QVariant operator()(const QString& Text) const { return TEinfuegen::TextWert(Text, Laenge_); }

private:
    int Laenge_;
};

// Whether a select finds a row; its cursor is closed again.
bool Gefunden(data::Statement& s)
{
    s.openCursor();
    const bool Ja = s.fetch();
    if (Ja)
        s.closeCursor();
    return Ja;
}

void TagBinden(data::Statement& s, int i, int Tag)
{
    s.setDouble(i, double(Tag));
    s.setDouble(i + 1, double(Tag) + 1.0);
}

// What a record's writer returns: new or already there, and the text of the progress.
struct TGeschrieben {
    bool Neu = false;
    QString Text;
};

void Fehlschlag(TAltImportErgebnis& e, const TAltSatz& s, const QString& Grund)
{
    ++e.Fehlerhaft;
    LogFehlerSchreiben(u"Import Datensatz %1 (Zeile %2): "_s.arg(s.Nummer).arg(s.ErsteZeile) + Grund, true);
    if (e.Fehler.size() < AltImportHoechstMeldungen)
        e.Fehler << TAltSatzFehler{s.Nummer, s.ErsteZeile, Grund};
}

struct TStandardUSt {
    QString Name;
    double Prozent = 0.0;
};

// The standard VAT rate's name and today's percent; false with the message when there is none.
bool StandardUSt(const QString& Was, TStandardUSt& USt, TAltImportErgebnis& e)
{
    try {
        UStStandardName(USt.Name);
        if (!USt.Name.isEmpty()) {
            USt.Prozent = UStSatzAktuell(USt.Name, 0) / 100.0;
            return true;
        }
    } catch (const UStFehler&) {
    }
    e.Abbruch = MeldungFuellen(MeldungOhneStandardUSt, {Was});
    return false;
}

// The cases: its statements prepared once for the whole file.
class TVorfallSchreiber {
public:
    using TSatz = TVorfallAlt;
    static constexpr char16_t Art[] = u"VORFALL";
    static constexpr int Zeilen = VorfallAltZeilen;
    static constexpr bool (*Naechster)(TAltdateiLeser&, TVorfallAlt&) = NaechsterVorfallAlt;

    TVorfallSchreiber(data::Connection& c, const TStandardUSt&)
        : MitName_(c, AuftraegeAltImportSQL::VorfallVorhanden(true)),
          OhneName_(c, AuftraegeAltImportSQL::VorfallVorhanden(false)),
          Lieferant_(c, AuftraegeAltImportSQL::LieferantZuKurzname()),
          Neu_(c, tabelle::TAGESGESCHAEFT,
               {u"TG_created_DT", u"TG_ArtText_Eigen3", u"TG_Bereich", u"TG_Zustand", u"TG_ArtText_Eigen1",
                u"TG_Menge", u"TG_ArtNr_Lieferant", u"TG_LieferantID", u"TG_ArtText_Eigen2", u"TG_Kunde_Name",
                u"TG_Anzahlung", u"TG_Anzahlungsbeleg", u"TG_VK1_Grund", u"TG_EK1_Grund", u"TG_Ansprechpartner",
                u"TG_MitarbeiterZustaendig", u"TG_Kunde_Festnetz", u"TG_TextOffiziell", u"TG_Kunde_Anrede",
                u"TG_Kunde_Vorname", u"TG_Kunde_Adresse1", u"TG_Kunde_PLZ", u"TG_Kunde_Ort", u"TG_Kunde_Festnetz_Job",
                u"TG_Kunde_Mobil", u"TG_Kunde_EMail", u"TG_Kunde_Info", u"TG_TextIntern"},
               feld::TG_ID)
    {
    }

    TGeschrieben operator()(const TVorfallAlt& v)
    {
        // A duplicate: the same article text, made on the same day, for a customer whose name
        // holds this one's.
        const QVariant Name = KundeName_(v.KundeName);
        data::Statement& Test = Name.isNull() ? OhneName_ : MitName_;
        Test.setValue(0, ArtText_(v.ArtText));
        TagBinden(Test, 1, *v.Tag);
        if (!Name.isNull())
            Test.setValue(3, Name);
        if (Gefunden(Test))
            return TGeschrieben{false, {}};
        if (NachPruefungVorSchreibenHook)
            NachPruefungVorSchreibenHook();

        // A supplier of that short name, else the name as a text of the case. A blank line
        // names no supplier.
        QVariant LieferantID;
        QString LieferantText;
        const QString Kurzname = TextTrimmen(v.Lieferant);
        if (!Kurzname.isEmpty()) {
            Lieferant_.setString(0, Kurzname);
            Lieferant_.openCursor();
            if (Lieferant_.fetch()) {
                LieferantID = Lieferant_.value(0);
                Lieferant_.closeCursor();
            } else
                LieferantText = u"Lieferant: "_s + v.Lieferant;
        }
        const qint64 ID = Neu_.Ausfuehren({double(*v.Tag), u"Eigene Vorfall-Nr: "_s + v.EigeneNr, v.Bereich, v.Zustand, v.ArtText,
                         WertAuftraegeAltImportSchreiben(v.Menge), v.BestellNr, LieferantID, LieferantText, v.KundeName, WertAuftraegeAltImportSchreiben(v.Anzahlung),
                         v.Anzahlungsbeleg, WertAuftraegeAltImportSchreiben(v.VK), WertAuftraegeAltImportSchreiben(v.EK), v.Ansprechpartner, v.Mitarbeiter, v.Festnetz,
                         v.TextOffiziell, v.Anrede, v.Vorname, v.Adresse1, v.PLZ, v.Ort, v.FestnetzJob, v.Mobil,
                         v.EMail, v.Info, v.TextIntern});
        return TGeschrieben{true, u"Auftrag %1 / %2"_s.arg(ID).arg(v.EigeneNr)};
    }

private:
    data::Statement MitName_, OhneName_, Lieferant_;
    TEinfuegen Neu_;
    const TGespeicherterText KundeName_{feld::TG_Kunde_Name}, ArtText_{feld::TG_ArtText_Eigen1};
};

// The orders with their labour and material lines.
class TAuftragSchreiber {
public:
    using TSatz = TAuftragAlt;
    static constexpr char16_t Art[] = u"AUFTRAG";
    static constexpr int Zeilen = AuftragAltZeilen;
    static constexpr bool (*Naechster)(TAltdateiLeser&, TAuftragAlt&) = NaechsterAuftragAlt;

    TAuftragSchreiber(data::Connection& c, const TStandardUSt& USt, const TAuftragAltVorgaben& Vorgaben)
        : USt_(USt), Vorgaben_(Vorgaben),
          Vorhanden_(c, AuftraegeAltImportSQL::AuftragVorhanden()),
          Artikel_(c, AuftraegeAltImportSQL::ArtikelNameUndEigenschaften()),
          Kopf_(c, tabelle::AUFTRAG,
                {u"WSA_EigeneAuftragsNr", u"WSA_MitarbeiterZustaendig", u"WSA_ErledigenBis_DT",
                 u"WSA_ErledigenBis_Zeit", u"WSA_Objekt_Bauart1", u"WSA_Objekt_Marke", u"WSA_Objekt_Farbe",
                 u"WSA_Zustand", u"WSA_Prio", u"WSA_Kunde_Anrede", u"WSA_Kunde_Name", u"WSA_Kunde_Festnetz",
                 u"WSA_Kunde_Vorname", u"WSA_Kunde_Festnetz_Job", u"WSA_Kunde_Mobil", u"WSA_Kunde_EMail",
                 u"WSA_Kunde_Adresse1", u"WSA_Kunde_Ort", u"WSA_Kunde_PLZ", u"WSA_Kunde_Info", u"WSA_Berechner",
                 u"WSA_TerminNichtFestVereinbart", u"WSA_TextAnnahme", u"WSA_created_DT", u"WSA_Annehmer",
                 u"WSA_LastChange_DT", u"WSA_TextVerlauf", u"WSA_Arbeiten_UStBezeichnung", u"WSA_Arbeiten_UStProzent",
                 u"WSA_Bereich", u"WSA_BasisStundenlohnBrutto"},
                feld::WSA_ID),
          Arbeit_(c, tabelle::AUFTRAGARBEITEN, {u"WSAA_AuftragID", u"WSAA_Zeile", u"WSAA_Ebene1", u"WSAA_Text", u"WSAA_Sekunden"}),
          Material_(c, tabelle::AUFTRAGMATERIAL,
                    {u"WSAM_AuftragID", u"WSAM_Zeile", u"WSAM_Verfuegbarkeit", u"WSAM_Text1", u"WSAM_Brutto_1Einheit",
                     u"WSAM_Menge", u"WSAM_USt_Bezeichnung", u"WSAM_USt_USt_ProzentZahl", u"WSAM_ArtikelID"})
    {
    }

    TGeschrieben operator()(const TAuftragAlt& a)
    {
        Vorhanden_.setValue(0, EigeneNr_(a.EigeneNr));
        TagBinden(Vorhanden_, 1, *a.Tag);
        if (Gefunden(Vorhanden_))
            return TGeschrieben{false, {}};
        if (NachPruefungVorSchreibenHook)
            NachPruefungVorSchreibenHook();
        const qint64 ID = Kopf_.Ausfuehren({a.EigeneNr, a.Mitarbeiter, WertAuftraegeAltImportSchreiben(a.ErledigenBis), a.ErledigenBisZeit, a.Bauart, a.Marke,
                          a.Farbe, a.Zustand, a.Prio, a.Anrede, a.Name, a.Festnetz, a.Vorname, a.FestnetzJob, a.Mobil,
                          a.EMail, a.Adresse1, a.Ort, a.PLZ, a.Info, a.Berechner,
                          a.TerminNichtFest ? QVariant(true) : QVariant(), a.TextAnnahme, double(*a.Tag), a.Annehmer,
                          WertAuftraegeAltImportSchreiben(a.LastChange), a.TextVerlauf, Vorgaben_.ArbeitenUSt, Vorgaben_.ArbeitenProzent,
                          u"Kunden-Auftrag"_s, Vorgaben_.StundensatzBrutto});
        int Zeile = 0;
        for (const TArbeitAlt& w : a.Arbeiten)
            Arbeit_.Ausfuehren({ID, ++Zeile, w.Gruppe, w.Text, w.Sekunden});
        Zeile = 0;
        for (const TMaterialAlt& m : a.Material)
            Material_.Ausfuehren({ID, ++Zeile, m.Verfuegbarkeit, m.Text, WertAuftraegeAltImportSchreiben(m.Brutto), WertAuftraegeAltImportSchreiben(m.Menge), USt_.Name,
                                  USt_.Prozent, ArtikelDerZeile(m)});
        return TGeschrieben{true, u"Auftrag %1 / %2"_s.arg(ID).arg(a.EigeneNr)};
    }

private:
    // The article of a material line: only when it bears the line's text as its name, or is a
    // collective article that stands for any text.
    QVariant ArtikelDerZeile(const TMaterialAlt& m)
    {
        if (!m.ArtikelID || *m.ArtikelID < 0 || *m.ArtikelID > INT_MAX)
            return {};
        Artikel_.setInt64(0, *m.ArtikelID);
        Artikel_.openCursor();
        if (!Artikel_.fetch())
            return {};
        const bool Passt = TextGleich(Artikel_.value(0).toString(), m.Text)
                           || EigenschaftenPassen(u"Sammelartikel"_s, Artikel_.value(1).toString());
        Artikel_.closeCursor();
        return Passt ? QVariant(*m.ArtikelID) : QVariant();
    }

    TStandardUSt USt_;
    TAuftragAltVorgaben Vorgaben_;
    data::Statement Vorhanden_, Artikel_;
    TEinfuegen Kopf_, Arbeit_, Material_;
    const TGespeicherterText EigeneNr_{feld::WSA_EigeneAuftragsNr};
};

// The register of the days held, made on first use; outside any transaction, since the engine
// lets no one use a table before the transaction that made it ends.
void SperrenAnlegen(data::Connection& c)
{
    auto Vorhanden = [&] { return c.selectValue(AuftraegeAltImportSQL::SperrenZaehlen()).toInt() > 0; };
    if (Vorhanden())
        return;
    try {
        c.execute(AuftraegeAltImportSQL::SperrenAnlegen());
    } catch (const data::DbError&) {
        // Another workstation made it in the meantime.
        if (!Vorhanden())
            throw;
    }
}

// Holds the record's day in the record's transaction. Another import holding it makes this one
// wait for its commit (or, for a day new to the register, for its key), and the next try holds
// the day with the other's record committed.
void TagSperren(data::Statement& Sperre, const QString& Art, int Tag)
{
    BeiGleichzeitigkeitWiederholen(
        [&] {
            Sperre.setString(0, Art);
            Sperre.setInt(1, Tag);
            Sperre.execute();
        },
        true, 50);
}

// The run over the file: one record read, tested and written at a time, each in a transaction
// of its own that holds the record's day from the duplicate test on.
template <typename TSchreiber, typename... TArgs>
TAltImportErgebnis Importieren(QIODevice& Datei, const QString& Was, const QString& Kurz, const TAltImportRueckmeldung& R,
                               const TArgs&... Args)
{
    TAltImportErgebnis e;
    TStandardUSt USt;
    if (!StandardUSt(Was, USt, e))
        return e;
    data::Connection& c = SQLVerbindungOffen();
    try {
        SperrenAnlegen(c);
    } catch (const data::DbError& f) {
        e.Abbruch = f.message();
        return e;
    }
    data::Statement Sperre(c, AuftraegeAltImportSQL::TagSperren());
    const QString Art = QString::fromUtf16(TSchreiber::Art);
    TSchreiber Schreiben(c, USt, Args...);
    TAltdateiLeser Leser(Datei, TSchreiber::Zeilen);
    typename TSchreiber::TSatz s;
    while (true) {
        if (R.Abbrechen && R.Abbrechen()) {
            e.Abgebrochen = true;
            break;
        }
        if (!TSchreiber::Naechster(Leser, s))
            break;
        e.ProblemZahl += int(s.Probleme.size());
        for (const TAltZeilenProblem& p : std::as_const(s.Probleme))
            if (e.Probleme.size() < AltImportHoechstMeldungen)
                e.Probleme << p;
        // Every record is a step of the progress; only a new one has a text.
        TGeschrieben g;
        if (!s.Fehler.isEmpty())
            Fehlschlag(e, s, s.Fehler);
        else
            try {
                data::Transaction Tx(c);
                TagSperren(Sperre, Art, *s.Tag);
                g = Schreiben(s);
                Tx.commit();
                ++(g.Neu ? e.Importiert : e.Doppelt);
            } catch (const data::DbError& f) {
                Fehlschlag(e, s, f.message());
                if (data::isLinkBroken(f)) {
                    e.Abbruch = f.message();
                    break;
                }
            } catch (const std::exception& f) {
                Fehlschlag(e, s, data::errorMessage(f));
            }
        if (R.Fortschritt)
            R.Fortschritt(s.Nummer, g.Text);
    }
    LogZeileSchreiben(e.Zusammenfassung(Kurz), true, 1);
    return e;
}

} // namespace

QString TAltImportErgebnis::Zusammenfassung(const QString& Was) const
{
    QStringList t;
    if (!Abbruch.isEmpty())
        t << Abbruch;
    if (Abgebrochen)
        t << u"Vorgang vom Benutzer abgebrochen"_s;
    t << u"Es wurden %1 %2 importiert."_s.arg(Importiert).arg(Was);
    if (Doppelt > 0)
        t << u"%1 waren bereits vorhanden."_s.arg(Doppelt);
    if (Fehlerhaft > 0)
        t << u"%1 konnten nicht importiert werden."_s.arg(Fehlerhaft);
    return t.join(u'\n');
}

QString TAltImportErgebnis::Bericht() const
{
    QStringList t;
    if (Fehlerhaft > 0) {
        t << u"Nicht importierte Datensätze:"_s;
        for (const TAltSatzFehler& f : Fehler)
            // A reason of the database spans lines; the list keeps one line a record.
            t << u"Datensatz %1 (ab Zeile %2): %3"_s.arg(f.Nummer).arg(f.Zeile).arg(f.Grund.simplified());
        if (Fehlerhaft > Fehler.size())
            t << u"… und %1 weitere"_s.arg(Fehlerhaft - Fehler.size());
    }
    if (ProblemZahl > 0) {
        if (!t.isEmpty())
            t << QString();
        t << u"Nicht gelesene Zeilen:"_s;
        for (const TAltZeilenProblem& p : Probleme)
            t << u"Zeile %1: %2"_s.arg(p.Zeile).arg(p.Text);
        if (ProblemZahl > Probleme.size())
            t << u"… und %1 weitere"_s.arg(ProblemZahl - Probleme.size());
    }
    return t.join(u"\r\n"_s);
}

QString AltImportOhneStandardUSt(const QString& Was)
{
    TStandardUSt USt;
    TAltImportErgebnis e;
    return StandardUSt(Was, USt, e) ? QString() : e.Abbruch;
}

TStundensatzFehlt StundensatzFehlt(const TStundensatzEinstellungen& E)
{
    if (TextTrimmen(E.USt).isEmpty())
        return TStundensatzFehlt::USt;
    if (!ZahlAusBetragsText(TextTrimmen(E.Betrag)))
        return TStundensatzFehlt::Betrag;
    return TStundensatzFehlt::Nichts;
}

double StundensatzBrutto(double Betrag, double Prozent, bool IstNetto)
{
    const double b = IstNetto ? Betrag * (1.0 + Prozent / 100.0) : Betrag;
    return std::round(b * 100.0) / 100.0;
}

TAuftragAltVorgaben AuftragAltVorgabenLesen(const TStundensatzEinstellungen& E)
{
    TAuftragAltVorgaben V;
    V.ArbeitenUSt = TextTrimmen(E.USt);
    V.ArbeitenProzent = UStSatzAktuell(V.ArbeitenUSt, 0) / 100.0;
    V.StundensatzBrutto = StundensatzBrutto(ZahlAusBetragsText(TextTrimmen(E.Betrag)).value_or(0.0), V.ArbeitenProzent,
                                            E.IstNetto);
    return V;
}

TAltImportErgebnis VorfaelleAltImportieren(QIODevice& Datei, const TAltImportRueckmeldung& Rueckmeldung)
{
    return Importieren<TVorfallSchreiber>(Datei, u"Tagesgeschäfts-Vorfälle"_s, u"Vorfälle"_s, Rueckmeldung);
}

TAltImportErgebnis AuftraegeAltImportieren(QIODevice& Datei, const TAuftragAltVorgaben& Vorgaben,
                                           const TAltImportRueckmeldung& Rueckmeldung)
{
    return Importieren<TAuftragSchreiber>(Datei, u"Aufträge"_s, u"Aufträge"_s, Rueckmeldung, Vorgaben);
}

} // namespace korv
