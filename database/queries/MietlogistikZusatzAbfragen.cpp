// Reading and writing the objects of rental-order lines.
#include "database/queries/MietlogistikZusatzAbfragen.h"

#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "database/business/Verfuegbarkeit.h"
#include "database/queries/MietstammdatenObjektAbfragen.h"
#include "database/sql/Gleichzeitigkeit.h"
#include "database/sql/MietlogistikSQL.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/VerfuegbarkeitSQL.h"
#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"
#include "platform/data/Statement.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Each statement gets a dataset of its own, so neither text nor parameters of an earlier write
// carry over into the next one.
void Ausfuehren(const SQLAnweisung& a)
{
    std::unique_ptr<data::Dataset> q = SQLNeueAbfrage();
    SQLTextSetzen(*q, a);
    q->execute();
}

// The columns are read by position, so their order in ZeilenDesAuftrags has to match the members
// of TZusatzZeile.
QList<TZusatzZeile> ZeilenLesen(int HeadID)
{
    QList<TZusatzZeile> Zeilen;
    for (auto q = SQLAbfrageOeffnen(MietlogistikSQL::ZeilenDesAuftrags(HeadID)); !q->eof(); q->next())
        Zeilen << TZusatzZeile{q->field(0)->asInteger(), q->field(1)->asInteger(), q->field(2)->asString(),
                               q->field(3)->asInteger()};
    return Zeilen;
}

// Runs the changes strictly in list order, one statement each. It begins no transaction of its
// own, so whether the earlier writes survive a failure of a later one depends on the caller.
void Schreiben(int HeadID, const QList<TZusatzAenderung>& Aenderungen)
{
    for (const TZusatzAenderung& a : Aenderungen)
        switch (a.Was) {
        case TZusatzAenderung::Art::Aendern:
            Ausfuehren(MietlogistikSQL::ZusatzZeileAendern(HeadID, a.Zeile, a.Mengen, a.Anzahl));
            break;
        case TZusatzAenderung::Art::Einfuegen:
            // A new line also needs its object and price line; the update above leaves both as
            // stored and passes only the quantities.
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
    // A missing object and an object without a group both give nullopt, so the collecting code
    // sees no difference between them.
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
        // The third column is a flag that may be null, and null counts as false.
        for (auto q = SQLAbfrageOeffnen(SQL); !q->eof(); q->next())
            l << TZusatzDefinition{q->field(0)->asInteger(), q->field(1)->asInteger(),
                                   !q->field(2)->isNull() && q->field(2)->asBoolean()};
        return l;
    };
    // The collecting itself touches no database: it asks for each group and each set of
    // definitions through these two functions.
    return ZusatzobjekteSammeln(ObjektID, Gruppe, Definitionen);
}

// Reads the saved line's object and quantity, collects the add-ons due for that object, compares
// them with the lines the order has now and writes the differences. The result is empty when the
// line does not exist or its object has no add-ons due; the order's other lines are then not even
// read.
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
    // An order without any row here counts as having 0 as its highest line number.
    auto g = SQLAbfrageOeffnen(MietlogistikSQL::GroessteZeile(HeadID));
    const int Groesste = g->eof() ? 0 : g->field(0)->asInteger();
    auto Preislinie = [](int ID) {
        auto p = SQLAbfrageOeffnen(MietlogistikSQL::Preislinie(ID));
        return p->eof() ? QString() : p->field(0)->asString();
    };
    // The complete list of changes is worked out from the lines as they stand before the first
    // write, so no change is decided on a half-updated order.
    const QList<TZusatzAenderung> Aenderungen =
        ZusatzObjektePruefen(Zeile, q, Soll, ZeilenLesen(HeadID), Groesste, Preislinie);
    Schreiben(HeadID, Aenderungen);
    return Aenderungen;
}

// Needs only the number of the line, not its row: the object is not looked up, so this also works
// once the line itself has been deleted.
QList<TZusatzAenderung> ZusatzObjekteLoeschenUndSchreiben(int HeadID, int Zeile)
{
    const QList<TZusatzAenderung> Aenderungen = ZusatzObjekteLoeschen(Zeile, ZeilenLesen(HeadID));
    Schreiben(HeadID, Aenderungen);
    return Aenderungen;
}

// Passes the two counts in different orders: MietobjektMengeVerfuegbar fills Belegt before Gesamt,
// while Objekt_Verfuegbarkeit_Sicherstellen takes Gesamt before Belegt. Both are int, so the
// compiler would not notice them swapped.
TVerfuegbarkeitsAntwort ObjektVerfuegbarkeitPruefen(int MietauftragID, int ObjektID, const QString& AnzahlText,
                                                    bool ZeileWirdGeaendert, bool VerfuegbarkeitBeachten)
{
    int Belegt = 0, Gesamt = 0;
    MietobjektMengeVerfuegbar(MietauftragID, ObjektID, Belegt, Gesamt, ZeileWirdGeaendert);
    return Objekt_Verfuegbarkeit_Sicherstellen(AnzahlText, Gesamt, Belegt, VerfuegbarkeitBeachten);
}

namespace {

// The top group of the object's tree (the object itself when it has no group); a loop in the
// groups ends at the object met twice.
int ObersteGruppe(int ObjektID)
{
    // One statement serves the whole climb; its cursor is closed after each level, before the next
    // key is set.
    data::Statement s(SQLVerbindungOffen(), VerfuegbarkeitSQL::ObjektGruppe());
    // The object itself counts as met from the start, so a group that leads straight back to it
    // ends the climb as well.
    QList<int> Gesehen{ObjektID};
    int Oben = ObjektID;
    while (true) {
        s.setInt(0, Oben);
        s.openCursor();
        const QVariant Gruppe = s.fetch() ? s.value(0) : QVariant();
        s.closeCursor();
        // No row, a null group and a group of 0 all mean that the top is reached. With object 5 in
        // group 8, group 8 in group 12 and 12 without a group, the result is 12.
        const int g = Gruppe.isNull() ? 0 : Gruppe.toInt();
        if (g <= 0 || Gesehen.contains(g))
            return Oben;
        Gesehen << g;
        Oben = g;
    }
}

// A field that is absent, empty or not a whole number gives 0, which the guard below treats as not
// set. The text " 12 " gives 12, "3,5" gives 0.
int GanzzahlDerZeile(const TDatContRecArray& Recs, const QString& Feld)
{
    QVariant w;
    ControlRecWert(Recs, Feld, false, w);
    bool Ok = false;
    const int Zahl = w.toString().trimmed().toInt(&Ok);
    return Ok ? Zahl : 0;
}

// Whether the line books more of the object than it has stored: another object, or more of it.
bool NeuGebucht(int Auftrag, int Zeile, int Objekt, const QString& AnzahlText)
{
    data::Statement s(SQLVerbindungOffen(), VerfuegbarkeitSQL::MietzeileObjektUndAnzahl());
    s.setInt(0, Auftrag);
    s.setInt(1, Zeile);
    s.openCursor();
    // Without a stored line there is nothing to compare with, so the whole quantity counts as
    // newly booked.
    if (!s.fetch())
        return true;
    const int VorherObjekt = s.value(0).toInt();
    const int VorherAnzahl = s.value(1).toInt();
    s.closeCursor();
    // With 4 of object 7 stored, 6 of object 7 is new and 3 is not, while a single piece of object
    // 9 is new because the object changed.
    return VorherObjekt != Objekt || AnzahlText.trimmed().toInt() > VorherAnzahl;
}

} // namespace

void MietzeileVerfuegbarkeitSichern(const TDatContRecArray& Recs, bool ZeileWirdGeaendert,
                                    std::optional<std::pair<int, int>> BewusstUeberbucht)
{
    const int Auftrag = GanzzahlDerZeile(Recs, feld::MIL_Head_ID);
    const int Objekt = GanzzahlDerZeile(Recs, feld::MIL_Objekt_ID);
    QString Anzahl;
    ControlRecWertText(Recs, feld::MIL_Anzahl, Anzahl);
    // A line without an order or an object books nothing yet, so it is let through before any lock
    // is taken.
    if (Auftrag <= 0 || Objekt <= 0)
        return;
    // The lock has to come before the stored line and the free quantity are read. Read earlier,
    // both could be out of date by the time the lock is granted, and two saves could each count
    // the same free pieces.
    ZeileSperren(VerfuegbarkeitSQL::ObjektSperren(), {ObersteGruppe(Objekt)});
    // A changed line that books no more of its object than it did takes nothing from anyone.
    if (ZeileWirdGeaendert && !NeuGebucht(Auftrag, GanzzahlDerZeile(Recs, feld::MIL_Zeile), Objekt, Anzahl))
        return;
    // The last argument is fixed to true because this guard is only meant to run while the
    // availability setting is on.
    const TVerfuegbarkeitsAntwort a = ObjektVerfuegbarkeitPruefen(Auftrag, Objekt, Anzahl, ZeileWirdGeaendert, true);
    // An empty BewusstUeberbucht equals no pair, so it excuses nothing. Object and quantity must
    // both match: if the user agreed to 5 pieces and the line now asks for 6, the save is refused.
    if (!a.Fragen || BewusstUeberbucht == std::pair{Objekt, a.Angefragt})
        return;
    // An object that is already overbooked can have a negative free quantity; the message then
    // shows 0 instead of, say, -2.
    throw data::DbError(MeldungFuellen(MeldungInzwischenGebucht, {QString::number(a.Angefragt),
                                                                  QString::number(std::max(a.Frei, 0))}));
}

// When several rows carry the name, the first one the statement returns decides.
std::optional<int> MietobjektIDNachBezeichnung(const QString& Bezeichnung)
{
    auto q = SQLAbfrageOeffnen(MietlogistikSQL::ObjektNachBezeichnung(Bezeichnung));
    if (q->eof() || q->field(0)->isNull())
        return std::nullopt;
    return q->field(0)->asInteger();
}

// Tour depends only on whether a standard tour was passed in, not on whether a price line was
// found for it.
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
    // Both flags may be null in the database and then count as false; which numbers are offered is
    // decided afterwards, by MoeglicheSeriennummernEintragen.
    for (auto q = SQLAbfrageOeffnen(MietlogistikSQL::Seriennummern(ObjektID)); !q->eof(); q->next())
        Nummern << TSeriennummer{q->field(0)->asString(), !q->field(1)->isNull() && q->field(1)->asBoolean(),
                                 !q->field(2)->isNull() && q->field(2)->asBoolean()};
    return MoeglicheSeriennummernEintragen(Nummern, NurAktiveEintragen);
}

// The result has one text per order at the same index as in the list. Start days 100, 100 and 101
// lead to two availability reads but three texts, since each text also contains the order's own
// date text.
QStringList ObjektVerfuegbarkeit_inFDQ_eintragen(const QList<TGelisteterAuftrag>& Auftraege)
{
    QHash<int, QString> JeTag;
    QStringList Texte;
    for (const TGelisteterAuftrag& a : Auftraege) {
        auto it = JeTag.find(a.StartTag);
        if (it == JeTag.end()) {
            QString Text;
            VerfuegbareVerleihObjekte_Text(a.StartTag, Text, false, {});
            // The iterator is replaced by the one from the insert, so the line below finds the
            // entry whether it was already there or has just been added.
            it = JeTag.insert(a.StartTag, Text);
        }
        Texte << VerfuegbarkeitKurzText(a.StartDatumText, *it);
    }
    return Texte;
}

} // namespace korv
