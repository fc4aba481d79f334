// Writing records.
#include "database/datenfenster/Datensatzschreiben.h"

#include "core/Benutzer.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/Programmwerte.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "core/Zahlformat.h"
#include "database/sql/Datensatzwerkzeuge.h"
#include "database/sql/DatenfelderDatasets.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/datenfenster/NeueSchluessel.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/Gleichzeitigkeit.h"
#include "database/sql/SQLAnweisungen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "database/sql/WertAbfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"
#include "platform/data/Connection.h"
#include "platform/data/Statement.h"
#include "platform/data/Field.h"
#include "platform/data/Transaction.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

QString WertTextDatensatzschreiben(const QVariant& Wert)
{
    QString t;
    VarTextHolen(Wert, t);
    return t;
}

struct Versuch {
    bool Ok = false;
    bool Schluesselverletzung = false;
    QString Meldung;
};

// The integrity class of SQLSTATE: a primary or unique key taken by another row.
bool IstSchluesselverletzung(const data::DbError& e)
{
    return e.sqlState().startsWith(u"23"_s);
}

// Inserts the row of a query that is not open through a statement of its own: the values of the
// bindings for the query's fields of its table, as parameters. The query is not opened for it (a
// list read for nothing, and a query left on that reading).
void UngelesenEinfuegen(data::Dataset& Query, const QString& Tabelle, const TDatContRecArray& Recs)
{
    QStringList Felder;
    QVariantList Werte;
    for (int i = 0; i < Query.fieldCount(); ++i) {
        const data::Field* f = Query.field(i);
        if (f->kind() != data::FieldKind::Data || !TextGleich(TabelleZuFeld(f->fieldName()), Tabelle))
            continue;
        for (const TDatControlRec& r : Recs)
            if (TextGleich(r.FeldName, f->fieldName()) && !VariantLeer(r.Wert)) {
                Felder << f->fieldName();
                Werte << r.Wert;
                break;
            }
    }
    if (Felder.isEmpty())
        throw data::DbError(u"Der neue Datensatz hat keine Werte und wird nicht gespeichert."_s);
    data::Connection& c = *Query.connection();
    std::optional<data::Transaction> Eigene;
    if (!c.activeTransaction())
        Eigene.emplace(c);
    data::Statement s(c, SQL_ZeileEinfuegen(Tabelle, Felder));
    for (int i = 0; i < Werte.size(); ++i)
        s.setValue(i, Werte[i]);
    s.execute();
    if (Eigene)
        Eigene->commit();
}

// Inserts the row from the bindings. With a step, the row goes in in a transaction of its own in
// which the step first fills its values; a row not written gives the record back as it was.
Versuch Einfuegen(data::Dataset* Query, TDatContRecArray& Recs, const TNeuerDatensatzSchritt* Schritt = nullptr)
{
    Versuch v;
    if (!Query) {
        v.Meldung = u"Keine Datenmenge"_s;
        return v;
    }
    const QString OhneLesen = !Query->isOpen() && Query->fieldCount() > 0
        ? TabelleZuFeld(Query->field(0)->fieldName()) : QString();
    if (Query->sql().isEmpty() && Query->fieldCount() == 0) {
        v.Meldung = u"Keine Felder"_s;
        return v;
    }
    std::optional<TDatContRecArray> Vorher;
    bool Gepostet = false;
    try {
        if (OhneLesen.isEmpty()) {
            Query->close();
            // Opened before the transaction: inside one a query reads all its rows at once.
            Query->open();
        }
        std::optional<data::Transaction> T;
        if (Schritt && Schritt->VorDemEinfuegen) {
            T.emplace(*Query->connection());
            Vorher = Recs;
            Schritt->VorDemEinfuegen(Recs);
        }
        if (!OhneLesen.isEmpty()) {
            UngelesenEinfuegen(*Query, OhneLesen, Recs);
            if (T)
                T->commit();
            v.Ok = true;
            return v;
        }
        Query->insert();
        for (int i = 0; i < Query->fieldCount(); ++i) {
            data::Field* f = Query->field(i);
            if (f->kind() != data::FieldKind::Data)
                continue;
            for (const TDatControlRec& r : std::as_const(Recs))
                if (TextGleich(r.FeldName, f->fieldName()) && !VariantLeer(r.Wert))
                    f->setValue(r.Wert);
        }
        Query->post();
        Gepostet = true;
        if (T)
            T->commit();
        v.Ok = true;
    } catch (const data::DbError& e) {
        v.Schluesselverletzung = IstSchluesselverletzung(e);
        v.Meldung = e.message();
    } catch (const std::exception& e) {
        v.Meldung = QString::fromUtf8(e.what());
    }
    if (v.Ok)
        return v;
    if (Query->state() == data::Dataset::State::Insert)
        Query->cancel();
    if (Vorher)
        Recs = *Vorher;
    if (Gepostet) {
        // The list took the row before the commit failed: it shows what is stored again.
        try {
            Query->open();
        } catch (const std::exception&) {
            Query->close();
        }
    }
    return v;
}

QString EinfuegeFehlerText(const QString& Grund)
{
    return u"Der Datensatz kann nicht angelegt werden.\r\n("_s + Grund + u")"_s;
}

// The required values missing in the table's record, as a refusal; nullopt when none is.
std::optional<TSpeicherErgebnis> FehlendeAngabenPruefen(const TDatContRecArray& Recs,
                                                        const QString& Tabelle, int Modus)
{
    QString Ctrl;
    QString Liste;
    FehlendeAngabenErmitteln(Recs, Tabelle, Modus, Ctrl, Liste);
    if (Liste.isEmpty())
        return std::nullopt;
    TSpeicherErgebnis e;
    e.Ergebnis = TSpeicherErgebnis::Art::AngabenFehlen;
    e.FehlendeAngaben = Liste;
    e.ErstesCtrl = Ctrl;
    e.Meldung = u"Es fehlen notwendige Angaben:\r\n@@ "_s.replace(u"@@"_s, Liste);
    e.Modus = Modus;
    const QString t = Tabelle.toLower();
    for (const TDatControlRec& r : Recs)
        if (r.Tabelle.toLower() == t && IstFehlend(r, Modus))
            e.FehlendeFelder << r.FeldName;
    if (!e.FehlendeFelder.isEmpty())
        e.ErstesFeld = e.FehlendeFelder.first();
    return e;
}

// A head table's own key comes from its sequence, so that workstations saving together do not
// draw the same one. Should the sequence fail, the largest value + 1 still gives a key, which
// the primary key guards.
int SchluesselFuerKopf(const QString& Tabelle, const QString& Feld)
{
    try {
        return static_cast<int>(NeuenSchluesselZiehen(Tabelle, Feld));
    } catch (const std::exception& e) {
        LogFehlerSchreiben(u"Neuer Schlüssel für "_s + Tabelle + u" nicht aus der Folge gezogen: "_s
                               + QString::fromUtf8(e.what()),
                           true);
    }
    return MaxWert_AusTabellenFeld(Feld, {}, {}, {}, {}) + 1;
}

} // namespace

QVariant NeuerSchluessel(const data::Dataset* q)
{
    QVariant Wert;
    if (!q || q->isEmpty())
        return Wert;
    for (int i = 0; i < q->fieldCount(); ++i)
        if (IstPrimaryKey(q->field(i)->fieldName()))
            Wert = q->field(i)->value();
    return Wert;
}

void AenderungsmarkeSetzen(const QString& Fenster)
{
    // The row is saved or deleted either way; a mark that cannot be written only delays the
    // refresh at the other workstations.
    try {
        LastChangeEintragen(Fenster, ArbeitsplatzName(0));
    } catch (const std::exception& e) {
        LogFehlerSchreiben(u"Änderungsmarke nicht geschrieben: "_s + QString::fromUtf8(e.what()), true);
    }
}

QString PrimKeyWerteVergeben(TDatContRecArray& Recs, const QString& Tabelle)
{
    QString Programmfehler;
    const QString t = Tabelle.toLower();
    bool Noetig = false;
    for (const TDatControlRec& r : std::as_const(Recs))
        if (r.Tabelle.toLower() == t && r.PrimaryKey && r.ForeignKeyTo.isEmpty()
            && VariantLeer(r.Wert))
            Noetig = true;
    if (!Noetig)
        return Programmfehler;
    QList<QPair<QString, QString>> Paare;
    for (const TDatControlRec& r : std::as_const(Recs))
        if (r.PrimaryKey && TextGleich(r.Tabelle, Tabelle))
            Paare << qMakePair(r.FeldName, WertTextDatensatzschreiben(r.Wert));
    for (TDatControlRec& r : Recs) {
        if (!r.PrimaryKey || !TextGleich(r.Tabelle, Tabelle) || r.AngabeNotwendig
            || !r.ForeignKeyTo.isEmpty() || !VariantLeer(r.Wert) || r.Datentyp != Tdatentyp::i)
            continue;
        QString Feld[2];
        QString Wert[2];
        int n = 0;
        for (const auto& p : std::as_const(Paare)) {
            if (TextLeer(p.first) || TextLeer(p.second))
                continue;
            if (n < 2) {
                Feld[n] = p.first;
                Wert[n] = p.second;
            } else {
                Programmfehler = u"Programmfehler: Zu viele gefüllte PrimKey-Felder"_s;
                break;
            }
            ++n;
        }
        r.Wert = n == 0 ? SchluesselFuerKopf(r.Tabelle, r.FeldName)
                        : MaxWert_AusTabellenFeld(r.FeldName, Feld[0], Wert[0], Feld[1], Wert[1]) + 1;
    }
    return Programmfehler;
}

void AenderungsStempelEintragen(TDatContRecArray& Recs, const QString& Tabelle,
                                const QString& UserFeld, const QString& DTFeld)
{
    const struct {
        QString Feld;
        Tdatentyp Typ;
    } Stempel[2] = {{UserFeld, Tdatentyp::s}, {DTFeld, Tdatentyp::dt}};
    for (const auto& s : Stempel) {
        if (TextLeer(s.Feld))
            continue;
        if (!ControlRecVorhanden(Recs, Tabelle, s.Feld)) {
            // Appended beyond Control_Count: every routine walks the whole array.
            TDatControlRec r;
            r.Tabelle = Tabelle;
            r.FeldName = s.Feld;
            r.Datentyp = s.Typ;
            Recs << r;
        }
        for (TDatControlRec& r : Recs)
            if (TextGleich(r.FeldName, s.Feld) && TextGleich(r.Tabelle, Tabelle)) {
                r.Wert = s.Typ == Tdatentyp::s
                    ? QVariant(SQLUmgebung.Benutzer ? SQLBenutzername().left(30) : WindowsUserName(30))
                    : QVariant(SQLJetzt());
                r.WertGeaendert = true;
                break;
            }
    }
}

bool ControlRecsInDatensatzSchreiben(const TDatContRecArray& Recs, data::Dataset* Daten,
                                     const QString& Tabelle, QString* Meldung)
{
    if (!Daten)
        return false;
    QString Grund;
    try {
        if (Daten->state() != data::Dataset::State::Edit
            && Daten->state() != data::Dataset::State::Insert)
            Daten->edit();
        for (const TDatControlRec& r : Recs) {
            if (TextLeer(r.FeldName) || !TextGleich(r.Tabelle, Tabelle))
                continue;
            if (data::Field* f = Daten->findField(r.FeldName))
                f->setValue(VariantLeer(r.Wert) ? QVariant() : r.Wert);
        }
        Daten->post();
        return true;
    } catch (const data::DbError& e) {
        Grund = e.message();
    } catch (const std::exception& e) {
        Grund = QString::fromUtf8(e.what());
    }
    if (Meldung)
        *Meldung = Grund;
    // The dataset goes back to what is stored; the values stay in the bindings and controls.
    if (Daten->state() == data::Dataset::State::Edit)
        Daten->cancel();
    return false;
}

void LastChangeEintragen(const QString& Fenster, const QString& Arbeitsplatz)
{
    // One row per window, which every workstation saving through that window writes: written
    // whole in one statement of its own transaction (no read before it), the row is held only for
    // that moment. A workstation that meets another one's write waits for its commit and is then
    // told of the conflict (or, at the window's first mark, of the key taken): it writes again,
    // and its own mark, now the newest, stands.
    const QString SQL = SQL_AenderungsmarkeSchreiben();
    LogZeileSchreiben(u"LastChangeEintragen: "_s + SQL + u" ("_s + Fenster + u", "_s + Arbeitsplatz + u")"_s, false, 1);
    data::Statement s(SQLVerbindungOffen(), SQL);
    const double Jetzt = SQLJetzt();
    BeiGleichzeitigkeitWiederholen(
        [&] {
            s.setString(0, Fenster);
            s.setString(1, Arbeitsplatz);
            s.setDouble(2, Jetzt);
            s.execute();
        },
        true);
}

TSpeicherErgebnis NeuSpeichern(TDatContRecArray& Recs, const QString& Tabelle,
                               data::Dataset* Query, const QString& KopfTabelle,
                               const QString& Fenster, const TNeuerDatensatzSchritt& Schritt)
{
    TSpeicherErgebnis Ergebnis;
    if (!TextLeer(KopfTabelle))
        for (TDatControlRec& r : Recs) {
            if (!r.PrimaryKey || !TextGleich(r.Tabelle, Tabelle) || r.ForeignKeyTo.isEmpty()
                || !TextGleich(TabelleZuFeld(r.ForeignKeyTo), KopfTabelle))
                continue;
            for (const TDatControlRec& k : std::as_const(Recs))
                if (TextGleich(k.FeldName, r.ForeignKeyTo) && TextGleich(k.Tabelle, KopfTabelle)) {
                    r.Wert = k.Wert;
                    break;
                }
        }

    // Keys numbered here are emptied again when the row is not written, so that a later try
    // draws anew.
    QList<int> Leer;
    for (int i = 0; i < Recs.size(); ++i)
        if (Recs[i].PrimaryKey && TextGleich(Recs[i].Tabelle, Tabelle) && VariantLeer(Recs[i].Wert))
            Leer << i;
    auto SchluesselLeeren = [&] {
        for (int i : std::as_const(Leer))
            Recs[i].Wert = QVariant();
    };
    QStringList Hinweise;
    auto Vergeben = [&] {
        if (const QString h = PrimKeyWerteVergeben(Recs, Tabelle); !h.isEmpty())
            Hinweise << h;
    };
    Vergeben();

    if (std::optional<TSpeicherErgebnis> f = FehlendeAngabenPruefen(Recs, Tabelle, 0)) {
        SchluesselLeeren();
        f->Hinweise = Hinweise;
        return *f;
    }
    AenderungsStempelEintragen(Recs, Tabelle, FeldnameCreatedUser(Tabelle),
                               FeldnameCreatedDT(Tabelle));

    Versuch v;
    bool Vorbereitet = true;
    if (Schritt.Vorbereiten) {
        try {
            Schritt.Vorbereiten();
        } catch (const data::DbError& e) {
            v.Meldung = e.message();
            Vorbereitet = false;
        } catch (const std::exception& e) {
            v.Meldung = QString::fromUtf8(e.what());
            Vorbereitet = false;
        }
    }
    for (int Nr = 0; Vorbereitet && Nr < 3; ++Nr) {
        if (NachSchluesselVergabeHook)
            NachSchluesselVergabeHook();
        v = Einfuegen(Query, Recs, &Schritt);
        if (v.Ok || !v.Schluesselverletzung || Leer.isEmpty())
            break;
        LogZeileSchreiben(u"Schlüssel vergeben: vergebener Schlüssel inzwischen belegt, neuer Versuch"_s,
                          true, 1);
        SchluesselLeeren();
        Vergeben();
    }
    Ergebnis.Hinweise = Hinweise;
    if (!v.Ok) {
        SchluesselLeeren();
        Ergebnis.Ergebnis = TSpeicherErgebnis::Art::Abgelehnt;
        Ergebnis.Meldung = EinfuegeFehlerText(v.Meldung);
        Ergebnis.Statuszeile = u"Insert des Datensatzes fehlgeschlagen "_s;
        return Ergebnis;
    }
    Ergebnis.Ergebnis = TSpeicherErgebnis::Art::Gespeichert;
    Ergebnis.Schluessel = NeuerSchluessel(Query);
    // A row written past a query that is not open: its key is the one the record was given.
    if (!Ergebnis.Schluessel.isValid() && Query && !Query->isOpen())
        for (const TDatControlRec& r : std::as_const(Recs))
            if (r.PrimaryKey && TextGleich(r.Tabelle, Tabelle) && !VariantLeer(r.Wert))
                Ergebnis.Schluessel = r.Wert;
    GeaendertZuruecksetzen(Recs, QString());
    // Only a saved row answers a window that asked for this record.
    if (TransferAntwort.Sender && TextGleich(TransferAntwort.Tabelle, Tabelle))
        TransferAntwort.Wert = Ergebnis.Schluessel;
    AenderungsmarkeSetzen(Fenster);
    return Ergebnis;
}

namespace {

// The row written with the step's check first, both in one transaction; false with the reason
// when the check refuses or the row is not written (the dataset then shows what is stored).
bool GeprueftSchreiben(TDatContRecArray& Recs, data::Dataset* Query, const QString& Tabelle,
                       const TAenderungsSchritt& Schritt, QString& Grund)
{
    if (!Query || !Query->connection())
        return ControlRecsInDatensatzSchreiben(Recs, Query, Tabelle, &Grund);
    bool Geschrieben = false;
    try {
        data::Transaction T(*Query->connection());
        Schritt(Recs);
        Geschrieben = ControlRecsInDatensatzSchreiben(Recs, Query, Tabelle, &Grund);
        if (!Geschrieben)
            return false;
        T.commit();
        return true;
    } catch (const data::DbError& e) {
        Grund = e.message();
    } catch (const std::exception& e) {
        Grund = QString::fromUtf8(e.what());
    }
    if (Geschrieben) {
        // The list took the row before the commit failed.
        try {
            Query->refreshRecord();
        } catch (const std::exception&) {
        }
    }
    return false;
}

} // namespace

TSpeicherErgebnis AenderungSpeichern(TDatContRecArray& Recs, const QString& Tabelle,
                                     data::Dataset* Query, const QString& Fenster,
                                     const TAenderungsSchritt& Schritt)
{
    if (std::optional<TSpeicherErgebnis> f = FehlendeAngabenPruefen(Recs, Tabelle, 1))
        return *f;
    TSpeicherErgebnis Ergebnis;
    AenderungsStempelEintragen(Recs, Tabelle, FeldnameLastChangeUser(Tabelle),
                               FeldnameLastChangeDT(Tabelle));
    QString Grund;
    if (!(Schritt ? GeprueftSchreiben(Recs, Query, Tabelle, Schritt, Grund)
                  : ControlRecsInDatensatzSchreiben(Recs, Query, Tabelle, &Grund))) {
        Ergebnis.Ergebnis = TSpeicherErgebnis::Art::Abgelehnt;
        Ergebnis.Meldung = Grund;
        Ergebnis.Statuszeile = u"Update des Datensatzes fehlgeschlagen "_s;
        return Ergebnis;
    }
    Ergebnis.Ergebnis = TSpeicherErgebnis::Art::Gespeichert;
    GeaendertZuruecksetzen(Recs, QString());
    try {
        Query->refreshRecord();
    } catch (const data::DbError& e) {
        LogFehlerSchreiben(u"Datensatz nach dem Speichern nicht neu gelesen: "_s + e.message(), true);
    }
    Ergebnis.Schluessel = NeuerSchluessel(Query);
    AenderungsmarkeSetzen(Fenster);
    return Ergebnis;
}

} // namespace korv
