// Reading and writing the objects of rental-order lines.
#include "database/queries/MietlogistikZusatzAbfragen.h"

#include "core/Log.h"
#include "database/business/Verfuegbarkeit.h"
#include "database/queries/MietstammdatenObjektAbfragen.h"
#include "database/sql/MietlogistikSQL.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/Dataset.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

void Ausfuehren(const SQLAnweisung& a)
{
    std::unique_ptr<data::Dataset> q = SQLNeueAbfrage();
    SQLTextSetzen(*q, a);
    q->execute();
}

QList<TZusatzZeile> ZeilenLesen(int HeadID)
{
    QList<TZusatzZeile> Zeilen;
    for (auto q = SQLAbfrageOeffnen(MietlogistikSQL::ZeilenDesAuftrags(HeadID)); !q->eof(); q->next())
        Zeilen << TZusatzZeile{q->field(0)->asInteger(), q->field(1)->asInteger(), q->field(2)->asString(),
                               q->field(3)->asInteger()};
    return Zeilen;
}

void Schreiben(int HeadID, const QList<TZusatzAenderung>& Aenderungen)
{
    for (const TZusatzAenderung& a : Aenderungen)
        switch (a.Was) {
        case TZusatzAenderung::Art::Aendern:
            Ausfuehren(MietlogistikSQL::ZusatzZeileAendern(HeadID, a.Zeile, a.Mengen, a.Anzahl));
            break;
        case TZusatzAenderung::Art::Einfuegen:
            Ausfuehren(MietlogistikSQL::ZusatzZeileEinfuegen(HeadID, a.Zeile, a.ObjektID, a.Preislinie, a.Mengen,
                                                             a.Anzahl));
            break;
        case TZusatzAenderung::Art::Loeschen:
            Ausfuehren(MietlogistikSQL::ZeileLoeschen(HeadID, a.Zeile));
            break;
        }
}

} // namespace

QList<T_SollHinzugefuegtWerden> ZusatzobjekteLesen(int ObjektID)
{
    auto Gruppe = [](int ID) -> std::optional<int> {
        auto q = SQLAbfrageOeffnen(MietlogistikSQL::GruppeDesObjekts(ID));
        if (q->eof() || q->field(0)->isNull())
            return std::nullopt;
        return q->field(0)->asInteger();
    };
    auto Definitionen = [](int ID) {
        const QString SQL = MietlogistikSQL::ZusatzDefinitionen(ID);
        LogZeileSchreiben(u"Aktuelle_ID: "_s + QString::number(ID) + u"  SQL Zusatzobjekte: "_s + SQL, true, 0);
        QList<TZusatzDefinition> l;
        for (auto q = SQLAbfrageOeffnen(SQL); !q->eof(); q->next())
            l << TZusatzDefinition{q->field(0)->asInteger(), q->field(1)->asInteger(),
                                   !q->field(2)->isNull() && q->field(2)->asBoolean()};
        return l;
    };
    return ZusatzobjekteSammeln(ObjektID, Gruppe, Definitionen);
}

QList<TZusatzAenderung> ZusatzObjektePruefenUndSchreiben(int HeadID, int Zeile)
{
    auto z = SQLAbfrageOeffnen(MietlogistikSQL::ObjektUndAnzahl(HeadID, Zeile));
    if (z->eof())
        return {};
    const int Objekt = z->field(0)->asInteger();
    const int q = z->field(1)->asInteger();
    const QList<T_SollHinzugefuegtWerden> Soll = ZusatzobjekteLesen(Objekt);
    if (Soll.isEmpty())
        return {};
    auto g = SQLAbfrageOeffnen(MietlogistikSQL::GroessteZeile(HeadID));
    const int Groesste = g->eof() ? 0 : g->field(0)->asInteger();
    auto Preislinie = [](int ID) {
        auto p = SQLAbfrageOeffnen(MietlogistikSQL::Preislinie(ID));
        return p->eof() ? QString() : p->field(0)->asString();
    };
    const QList<TZusatzAenderung> Aenderungen =
        ZusatzObjektePruefen(Zeile, q, Soll, ZeilenLesen(HeadID), Groesste, Preislinie);
    Schreiben(HeadID, Aenderungen);
    return Aenderungen;
}

QList<TZusatzAenderung> ZusatzObjekteLoeschenUndSchreiben(int HeadID, int Zeile)
{
    const QList<TZusatzAenderung> Aenderungen = ZusatzObjekteLoeschen(Zeile, ZeilenLesen(HeadID));
    Schreiben(HeadID, Aenderungen);
    return Aenderungen;
}

TVerfuegbarkeitsAntwort ObjektVerfuegbarkeitPruefen(int MietauftragID, int ObjektID, const QString& AnzahlText,
                                                    bool ZeileWirdGeaendert, bool VerfuegbarkeitBeachten)
{
    int Belegt = 0, Gesamt = 0;
    MietobjektMengeVerfuegbar(MietauftragID, ObjektID, Belegt, Gesamt, ZeileWirdGeaendert);
    return Objekt_Verfuegbarkeit_Sicherstellen(AnzahlText, Gesamt, Belegt, VerfuegbarkeitBeachten);
}

std::optional<int> MietobjektIDNachBezeichnung(const QString& Bezeichnung)
{
    auto q = SQLAbfrageOeffnen(MietlogistikSQL::ObjektNachBezeichnung(Bezeichnung));
    if (q->eof() || q->field(0)->isNull())
        return std::nullopt;
    return q->field(0)->asInteger();
}

QString ObjektPreislinieLesen(int ObjektID, const QString& Standardtour, bool& Tour)
{
    Tour = !Standardtour.isEmpty();
    if (Tour)
        return ZusatzPLLesen(ObjektID, Standardtour).value_or(QString());
    auto q = SQLAbfrageOeffnen(MietlogistikSQL::Preislinie(ObjektID));
    return q->eof() ? QString() : q->field(0)->asString();
}

QStringList SeriennummernLesen(int ObjektID, bool NurAktiveEintragen)
{
    QList<TSeriennummer> Nummern;
    for (auto q = SQLAbfrageOeffnen(MietlogistikSQL::Seriennummern(ObjektID)); !q->eof(); q->next())
        Nummern << TSeriennummer{q->field(0)->asString(), !q->field(1)->isNull() && q->field(1)->asBoolean(),
                                 !q->field(2)->isNull() && q->field(2)->asBoolean()};
    return MoeglicheSeriennummernEintragen(Nummern, NurAktiveEintragen);
}

QStringList ObjektVerfuegbarkeit_inFDQ_eintragen(const QList<TGelisteterAuftrag>& Auftraege)
{
    QHash<int, QString> JeTag;
    QStringList Texte;
    for (const TGelisteterAuftrag& a : Auftraege) {
        auto it = JeTag.find(a.StartTag);
        if (it == JeTag.end()) {
            QString Text;
            VerfuegbareVerleihObjekte_Text(a.StartTag, Text, false, {});
            it = JeTag.insert(a.StartTag, Text);
        }
        Texte << VerfuegbarkeitKurzText(a.StartDatumText, *it);
    }
    return Texte;
}

} // namespace korv
