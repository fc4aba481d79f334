// Material ordering from workshop orders through daily business.
#include "database/business/Materialbestellung.h"

#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "database/business/UStPreise.h"
#include "database/business/Verfuegbarkeit.h"
#include "database/datenfenster/Datensatzschreiben.h"
#include "database/datenfenster/NeueSchluessel.h"
#include "database/sql/Gleichzeitigkeit.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/TagesgeschaeftSQL.h"
#include "database/sql/UmwandlungSQL.h"
#include "platform/data/DbError.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"

#include <QVariantList>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The reading of the settings and the report of a missing one share these two keys, so what is
// reported is exactly the setting that was read.
const QString KeyTyp = u"Basis_WSAM_VorfallTypTGbestellung"_s;
const QString KeyBereich = u"Basis_WSAM_VorfallBereichTGbestellung"_s;

TTGFehlendeEinstellung FehlendTyp()
{
    return {KeyTyp, u"CoB_WSAM_VorfallTypTGbestellung"_s, u"Typ im Tagesgeschäft bei Materialbestellung"_s,
            u"Auftrag"_s};
}

TTGFehlendeEinstellung FehlendBereich()
{
    return {KeyBereich, u"CoB_WSAM_VorfallBereichTGbestellung"_s, u"Bereich im Tagesgeschäft bei Materialbestellung"_s,
            u"Auftrag"_s};
}

// An entry that is absent and one that is blank count the same. Once a setting has passed this
// test its optional holds a value, which the later dereferences of E.Typ and E.Bereich rely on.
bool Fehlt(const std::optional<QString>& Wert)
{
    return !Wert || TextLeer(*Wert);
}

// The fields and values of the new case, in one order; an empty text is left out (Null).
struct TWerte {
    // The two lists run in parallel: the insert is built from Felder and the parameters are bound
    // from Werte by position. Adding to one list alone would shift every later value into the
    // wrong column, so entries go in through Setzen.
    QStringList Felder;
    QVariantList Werte;
    void Setzen(const QString& Feld, const QVariant& Wert)
    {
        Felder << Feld;
        Werte << Wert;
    }
    void WennNichtLeer(const QString& Feld, const QString& Text)
    {
        if (!TextLeer(Text))
            Setzen(Feld, Text);
    }
};

} // namespace

// Runs the same statement up to twice, with the area as its first parameter: "Werkstatt" is tried
// only when "Auftrag" gave no row. Only the first row fetched counts.
std::optional<qint64> TGVorfallZurMaterialzeile(qint64 AuftragID, qint64 Zeile)
{
    data::Statement s(SQLVerbindungOffen(), TagesgeschaeftSQL::NachHerkunft());
    for (const QString& Bereich : {TGHerkunftAuftrag, TGHerkunftWerkstatt}) {
        s.setValue(0, Bereich);
        s.setValue(1, AuftragID);
        s.setValue(2, Zeile);
        s.openCursor();
        if (s.fetch()) {
            const qint64 id = s.value(0).toLongLong();
            s.closeCursor();
            return id;
        }
    }
    return std::nullopt;
}

TTGMaterialEinstellungen TGMaterialEinstellungenLesen()
{
    TTGMaterialEinstellungen E;
    E.Typ = ListenEinstellung(BereichBasis, KeyTyp);
    E.Bereich = ListenEinstellung(BereichBasis, KeyBereich);
    const std::optional<QString> Zustand = ListenEinstellung(BereichBasis, u"Basis_WSAM_VorfallZustandTGbestellung"_s);
    // A missing or blank state keeps the struct's default "bestellen", so the state needs no check
    // in TGMaterialEinstellungFehlt. Area, type and priority are passed on as read.
    if (!Fehlt(Zustand))
        E.Zustand = *Zustand;
    E.Prio = ListenEinstellung(BereichBasis, u"Basis_Prioritaet_Standard"_s);
    return E;
}

// The flag matters only when both settings are missing: true then reports the area, false the
// type. With just one missing, both orders report the same one.
std::optional<TTGFehlendeEinstellung> TGMaterialEinstellungFehlt(const TTGMaterialEinstellungen& E,
                                                                 bool BereichZuerst)
{
    if (BereichZuerst && Fehlt(E.Bereich))
        return FehlendBereich();
    if (Fehlt(E.Typ))
        return FehlendTyp();
    if (Fehlt(E.Bereich))
        return FehlendBereich();
    return std::nullopt;
}

namespace {

TTGMaterialBestellung SchonBestellt(qint64 VorfallID)
{
    TTGMaterialBestellung r;
    r.Ergebnis = TTGMaterialBestellung::Ausgang::Vorhanden;
    r.VorfallID = VorfallID;
    r.Meldung = MeldungFuellen(MeldungTGBestellungVorhanden, {QString::number(VorfallID)});
    return r;
}

// Holds the material line in the caller's transaction, after another workstation's hold ended.
void MaterialzeileSperren(qint64 AuftragID, qint64 Zeile)
{
    ZeileSperren(TagesgeschaeftSQL::MaterialzeileSperren(), {AuftragID, Zeile});
}

// The order itself, inside the transaction that holds the line.
TTGMaterialBestellung BestellenGesperrt(const TTGMaterialzeile& Zeile, const TTGMaterialEinstellungen& E, double Heute)
{
    using A = TTGMaterialBestellung::Ausgang;
    TTGMaterialBestellung r;
    // Asked before the article and the settings are checked, so a line that already has a case
    // leads to that case even if the article may no longer be ordered or a setting has since been
    // emptied.
    if (const std::optional<qint64> Vorhanden = TGVorfallZurMaterialzeile(Zeile.AuftragID, Zeile.Zeile))
        return SchonBestellt(*Vorhanden);
    if (NachPruefungVorSchreibenHook)
        NachPruefungVorSchreibenHook();
    const bool MitArtikel = Zeile.ArtikelID > 0;
    if (MitArtikel && ArtikelHatEigenschaften(EigenschaftNichtBeschaffen, static_cast<int>(Zeile.ArtikelID))) {
        r.Ergebnis = A::NichtBestellbar;
        r.Meldung = MeldungFuellen(MeldungNichtMehrBestellbar, {u"\""_s + EigenschaftNichtBeschaffen + u"\""_s});
        return r;
    }
    // The assignment inside the condition is intended: it stores the missing setting in the result
    // and tests it at once. Past this point area and type hold text and can be dereferenced below.
    if ((r.Fehlend = TGMaterialEinstellungFehlt(E, false))) {
        r.Ergebnis = A::EinstellungFehlt;
        return r;
    }

    // A line without quantity counts as 0 when the supplier and the sale price are looked up,
    // while the case itself gets Null as its quantity further down.
    const double Menge = Zeile.Menge.value_or(0);
    TWerte w;
    // The key is drawn only after the refusals above, so a refused order does not use one up.
    r.VorfallID = NeuenSchluesselZiehen(tabelle::TAGESGESCHAEFT, feld::TG_ID);
    w.Setzen(feld::TG_ID, r.VorfallID);
    w.Setzen(feld::TG_Kunde_Vorname, TGHerkunftAuftrag);
    w.Setzen(feld::TG_Kunde_Name, Zeile.KundeName);
    w.Setzen(feld::TG_Bereich, *E.Bereich);
    w.Setzen(feld::TG_Typ, *E.Typ);
    w.Setzen(feld::TG_Zustand, E.Zustand);
    if (E.Prio)
        w.Setzen(feld::TG_Prio, *E.Prio);
    // These three fields are the link that TGVorfallZurMaterialzeile searches by. Without them,
    // ordering the line again would not find this case and would write a second one.
    w.Setzen(feld::TG_HerkunftBereich, TGHerkunftAuftrag);
    w.Setzen(feld::TG_HerkunftID, Zeile.AuftragID);
    w.Setzen(feld::TG_HerkunftZeile, Zeile.Zeile);
    w.Setzen(feld::TG_USt, Zeile.USt);
    w.Setzen(feld::TG_Menge, Zeile.Menge ? QVariant(*Zeile.Menge) : QVariant());
    w.Setzen(feld::TG_ArtText_Eigen1, Zeile.Text1);
    w.WennNichtLeer(feld::TG_Einheit, Zeile.Einheit);
    w.WennNichtLeer(feld::TG_ArtNr_Eigen, Zeile.ArtNrEigen);
    w.WennNichtLeer(feld::TG_Hersteller, Zeile.Hersteller);
    w.WennNichtLeer(feld::TG_ArtNr_Hersteller, Zeile.ArtNrHersteller);
    if (MitArtikel)
        w.Setzen(feld::TG_Art_ID, Zeile.ArtikelID);
    w.WennNichtLeer(feld::TG_ArtText_Eigen2, Zeile.Text2);
    w.WennNichtLeer(feld::TG_ArtText_Eigen3, Zeile.Text3);
    w.WennNichtLeer(feld::TG_TextIntern, Zeile.InfoIntern);
    if (MitArtikel) {
        int Lieferant = 0;
        QString Name, BestellNr;
        double EK = 0;
        // Number, order number and purchase price are filled by the call and used only when it
        // reports a supplier. Otherwise the three columns stay out of the insert, and the case is
        // still written, with its sale price.
        if (GuenstigsterLieferant(static_cast<int>(Zeile.ArtikelID), Lieferant, Name, Menge, Heute, BestellNr, EK)) {
            w.Setzen(feld::TG_LieferantID, Lieferant);
            w.Setzen(feld::TG_ArtNr_Lieferant, BestellNr);
            w.Setzen(feld::TG_EK1_Grund, EK);
        }
        w.Setzen(feld::TG_VK1_Grund, ArtikelVKPreis(static_cast<int>(Zeile.ArtikelID), u'1', Menge, Heute));
    } else
        w.Setzen(feld::TG_VK1_Grund, Zeile.Brutto1Einheit ? QVariant(*Zeile.Brutto1Einheit) : QVariant());

    // The statement is built from the field names alone, so the log line shows the columns but
    // none of the values, which are bound below.
    const QString SQL = TagesgeschaeftSQL::Einfuegen(w.Felder);
    LogZeileSchreiben(u"Material im TG eintragen  SQL: "_s + SQL, true, 1);
    data::Statement s(SQLVerbindungOffen(), SQL);
    s.setCutStrings(true);
    // Parameter i belongs to the field at position i in w.Felder, the list the insert was built
    // from.
    for (int i = 0; i < w.Werte.size(); ++i)
        s.setValue(i, w.Werte[i]);
    s.execute();
    return r;
}

} // namespace

TTGMaterialBestellung TGMaterialBestellen(const TTGMaterialzeile& Zeile, const TTGMaterialEinstellungen& E,
                                          double Heute)
{
    // Two workstations ordering the same line at once would each find no case and each write one:
    // the line stays locked from the look-up to the new case's commit, so the second waits and then
    // finds the first one's case.
    try {
        data::Transaction t(SQLVerbindungOffen());
        MaterialzeileSperren(Zeile.AuftragID, Zeile.Zeile);
        TTGMaterialBestellung r = BestellenGesperrt(Zeile, E, Heute);
        // Reached for refusals and for an existing case too; nothing was inserted then, and the
        // commit merely ends the transaction that holds the line.
        t.commit();
        return r;
    } catch (const data::DbError&) {
        // The engine may end the wait with a conflict once the first workstation committed.
        if (const std::optional<qint64> Vorhanden = TGVorfallZurMaterialzeile(Zeile.AuftragID, Zeile.Zeile))
            return SchonBestellt(*Vorhanden);
        // No case exists for the line, so the error was not a lost race with another workstation,
        // and the original exception goes on to the caller. The transaction has already been
        // destroyed when this handler runs.
        throw;
    }
}

TTGZuordnung TGZuordnungPruefen(const TTGZuordnungsVorfall& V, const TTGMaterialEinstellungen& E)
{
    TTGZuordnung r;
    if (!V.FensterOffen) {
        r.Meldung = MeldungFuellen(MeldungFensterOeffnen, {u"Tagesgeschäft"_s});
        return r;
    }
    if (!TextLeer(V.HerkunftBereich)) {
        r.Meldung = MeldungZuordnungVorhanden;
        return r;
    }
    // Must come before the two comparisons, which dereference E.Bereich and E.Typ.
    if ((r.Fehlend = TGMaterialEinstellungFehlt(E, true)))
        return r;
    if (!TextGleich(V.Bereich, *E.Bereich)) {
        r.Meldung = MeldungFuellen(MeldungFeldwertFalsch, {u"Bereich"_s, *E.Bereich, V.Bereich});
        return r;
    }
    if (!TextGleich(V.Typ, *E.Typ)) {
        r.Meldung = MeldungFuellen(MeldungFeldwertFalsch, {u"Typ"_s, *E.Typ, V.Typ});
        return r;
    }
    r.Erlaubt = true;
    r.NurInControls = V.Bearbeitet;
    return r;
}

bool TGVorfallZuordnen(qint64 VorfallID, qint64 AuftragID, qint64 Zeile)
{
    // The line is held as for an order: a tie and an order (or two ties) at the same moment give
    // the line one case.
    data::Transaction t(SQLVerbindungOffen());
    MaterialzeileSperren(AuftragID, Zeile);
    // A line already tied to this same case passes here, and the update below decides. With the
    // line tied to case 17, a call for 17 goes on, while a call for 18 returns false before
    // anything is written.
    if (const std::optional<qint64> Vorhanden = TGVorfallZurMaterialzeile(AuftragID, Zeile);
        Vorhanden && *Vorhanden != VorfallID)
        return false;
    if (NachPruefungVorSchreibenHook)
        NachPruefungVorSchreibenHook();
    data::Statement s(SQLVerbindungOffen(), TagesgeschaeftSQL::HerkunftSetzen());
    s.setValue(0, TGHerkunftAuftrag);
    s.setValue(1, AuftragID);
    s.setValue(2, Zeile);
    s.setValue(3, VorfallID);
    // The number of changed rows is the answer: 0 means the update found no case it could tie, and
    // the commit then has nothing to store.
    const bool Zugeordnet = s.execute() > 0;
    t.commit();
    return Zugeordnet;
}

std::optional<TTGMaterialzeile> TGMaterialzeileLesen(qint64 AuftragID, qint64 Zeile)
{
    // Columns 0 to 12.
    const QStringList Felder{feld::WSAM_Zeile, feld::WSAM_ArtikelID, feld::WSAM_USt_Bezeichnung, feld::WSAM_Einheit,
                             feld::WSAM_Text1, feld::WSAM_Text2, feld::WSAM_Text3, feld::WSAM_InfoIntern,
                             feld::WSAM_Menge, feld::WSAM_Brutto_1Einheit};
    // These follow the ten fields above, so they are read as columns 10 to 12. A field added to or
    // removed from either list shifts the indexes used below.
    const QStringList ArtikelFelder{feld::ART_EigeneNr, feld::ART_Hersteller, feld::ART_OriginalNr};
    data::Statement s(SQLVerbindungOffen(), UmwandlungSQL::AuftragsMaterialMitArtikel(Felder, ArtikelFelder));
    s.setValue(0, AuftragID);
    s.openCursor();
    while (s.fetch()) {
        // The query is bound to the order alone and returns its material lines, so the wanted one
        // is picked out here.
        if (s.value(0).toLongLong() != Zeile)
            continue;
        TTGMaterialzeile z;
        z.AuftragID = AuftragID;
        z.Zeile = Zeile;
        // A Null article becomes 0, which stands for a line without article.
        z.ArtikelID = s.value(1).toLongLong();
        z.USt = s.value(2).toString();
        z.Einheit = s.value(3).toString();
        z.Text1 = s.value(4).toString();
        z.Text2 = s.value(5).toString();
        z.Text3 = s.value(6).toString();
        z.InfoIntern = s.value(7).toString();
        if (!s.value(8).isNull())
            z.Menge = s.value(8).toDouble();
        if (!s.value(9).isNull())
            z.Brutto1Einheit = s.value(9).toDouble();
        z.ArtNrEigen = s.value(10).toString();
        z.Hersteller = s.value(11).toString();
        z.ArtNrHersteller = s.value(12).toString();
        s.closeCursor();
        // The customer name is on the order, not on the line, so it takes a second query, run only
        // once the line is found. Without an order row the name stays empty and the line is still
        // returned.
        data::Statement k(SQLVerbindungOffen(), UmwandlungSQL::ZeileLesen(tabelle::AUFTRAG, {feld::WSA_Kunde_Name}, feld::WSA_ID));
        k.setValue(0, AuftragID);
        k.openCursor();
        if (k.fetch())
            z.KundeName = k.value(0).toString();
        k.closeCursor();
        return z;
    }
    return std::nullopt;
}

} // namespace korv
