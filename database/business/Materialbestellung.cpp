// Material ordering from workshop orders through daily business.
#include "database/business/Materialbestellung.h"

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

bool Fehlt(const std::optional<QString>& Wert)
{
    return !Wert || TextLeer(*Wert);
}

// The fields and values of the new case, in one order; an empty text is left out (Null).
struct TWerte {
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
    if (!Fehlt(Zustand))
        E.Zustand = *Zustand;
    E.Prio = ListenEinstellung(BereichBasis, u"Basis_Prioritaet_Standard"_s);
    return E;
}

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
    if ((r.Fehlend = TGMaterialEinstellungFehlt(E, false))) {
        r.Ergebnis = A::EinstellungFehlt;
        return r;
    }

    const double Menge = Zeile.Menge.value_or(0);
    TWerte w;
    r.VorfallID = NeuenSchluesselZiehen(u"TAGESGESCHAEFT"_s, u"TG_ID"_s);
    w.Setzen(u"TG_ID"_s, r.VorfallID);
    w.Setzen(u"TG_Kunde_Vorname"_s, TGHerkunftAuftrag);
    w.Setzen(u"TG_Kunde_Name"_s, Zeile.KundeName);
    w.Setzen(u"TG_Bereich"_s, *E.Bereich);
    w.Setzen(u"TG_Typ"_s, *E.Typ);
    w.Setzen(u"TG_Zustand"_s, E.Zustand);
    if (E.Prio)
        w.Setzen(u"TG_Prio"_s, *E.Prio);
    w.Setzen(u"TG_HerkunftBereich"_s, TGHerkunftAuftrag);
    w.Setzen(u"TG_HerkunftID"_s, Zeile.AuftragID);
    w.Setzen(u"TG_HerkunftZeile"_s, Zeile.Zeile);
    w.Setzen(u"TG_USt"_s, Zeile.USt);
    w.Setzen(u"TG_Menge"_s, Zeile.Menge ? QVariant(*Zeile.Menge) : QVariant());
    w.Setzen(u"TG_ArtText_Eigen1"_s, Zeile.Text1);
    w.WennNichtLeer(u"TG_Einheit"_s, Zeile.Einheit);
    w.WennNichtLeer(u"TG_ArtNr_Eigen"_s, Zeile.ArtNrEigen);
    w.WennNichtLeer(u"TG_Hersteller"_s, Zeile.Hersteller);
    w.WennNichtLeer(u"TG_ArtNr_Hersteller"_s, Zeile.ArtNrHersteller);
    if (MitArtikel)
        w.Setzen(u"TG_Art_ID"_s, Zeile.ArtikelID);
    w.WennNichtLeer(u"TG_ArtText_Eigen2"_s, Zeile.Text2);
    w.WennNichtLeer(u"TG_ArtText_Eigen3"_s, Zeile.Text3);
    w.WennNichtLeer(u"TG_TextIntern"_s, Zeile.InfoIntern);
    if (MitArtikel) {
        int Lieferant = 0;
        QString Name, BestellNr;
        double EK = 0;
        if (GuenstigsterLieferant(static_cast<int>(Zeile.ArtikelID), Lieferant, Name, Menge, Heute, BestellNr, EK)) {
            w.Setzen(u"TG_LieferantID"_s, Lieferant);
            w.Setzen(u"TG_ArtNr_Lieferant"_s, BestellNr);
            w.Setzen(u"TG_EK1_Grund"_s, EK);
        }
        w.Setzen(u"TG_VK1_Grund"_s, ArtikelVKPreis(static_cast<int>(Zeile.ArtikelID), u'1', Menge, Heute));
    } else
        w.Setzen(u"TG_VK1_Grund"_s, Zeile.Brutto1Einheit ? QVariant(*Zeile.Brutto1Einheit) : QVariant());

    const QString SQL = TagesgeschaeftSQL::Einfuegen(w.Felder);
    LogZeileSchreiben(u"Material im TG eintragen  SQL: "_s + SQL, true, 1);
    data::Statement s(SQLVerbindungOffen(), SQL);
    s.setCutStrings(true);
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
        t.commit();
        return r;
    } catch (const data::DbError&) {
        // The engine may end the wait with a conflict once the first workstation committed.
        if (const std::optional<qint64> Vorhanden = TGVorfallZurMaterialzeile(Zeile.AuftragID, Zeile.Zeile))
            return SchonBestellt(*Vorhanden);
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
    const bool Zugeordnet = s.execute() > 0;
    t.commit();
    return Zugeordnet;
}

std::optional<TTGMaterialzeile> TGMaterialzeileLesen(qint64 AuftragID, qint64 Zeile)
{
    // Columns 0 to 12.
    const QStringList Felder{u"WSAM_Zeile"_s, u"WSAM_ArtikelID"_s, u"WSAM_USt_Bezeichnung"_s, u"WSAM_Einheit"_s,
                             u"WSAM_Text1"_s, u"WSAM_Text2"_s, u"WSAM_Text3"_s, u"WSAM_InfoIntern"_s,
                             u"WSAM_Menge"_s, u"WSAM_Brutto_1Einheit"_s};
    const QStringList ArtikelFelder{u"ART_EigeneNr"_s, u"ART_Hersteller"_s, u"ART_OriginalNr"_s};
    data::Statement s(SQLVerbindungOffen(), UmwandlungSQL::AuftragsMaterialMitArtikel(Felder, ArtikelFelder));
    s.setValue(0, AuftragID);
    s.openCursor();
    while (s.fetch()) {
        if (s.value(0).toLongLong() != Zeile)
            continue;
        TTGMaterialzeile z;
        z.AuftragID = AuftragID;
        z.Zeile = Zeile;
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
        data::Statement k(SQLVerbindungOffen(), UmwandlungSQL::ZeileLesen(u"AUFTRAG"_s, {u"WSA_Kunde_Name"_s}, u"WSA_ID"_s));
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
