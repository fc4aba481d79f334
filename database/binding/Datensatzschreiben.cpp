// Writing records.
#include "database/binding/Datensatzschreiben.h"

#include "core/Benutzer.h"
#include "core/Komponenten.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/ShellDienste.h"
#include "core/ShellZuordnung.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "core/Zahlformat.h"
#include "database/binding/Datensatzanzeige.h"
#include "database/binding/Datensatzwerkzeuge.h"
#include "database/sql/DatenfelderDatasets.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/binding/NeueSchluessel.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "database/sql/WertAbfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/DatasetModel.h"
#include "platform/data/DbError.h"
#include "platform/data/Field.h"
#include "platform/ui/DialogService.h"

#include <QCoreApplication>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Writes the bindings of a data window to the database as new or changed rows.
// NeuenDatensatzSpeichern takes over head keys, numbers empty keys, checks required values, enters
// the creation stamp and inserts, drawing new keys when one is already taken.
// GeaendertenDatensatzSpeichern checks, stamps, posts into the current row and reads it again.
// After success both clear the change marks, show the row and record the change for the other
// workstations. Until then the marks stay, so a failed save still counts as unsaved.
QString WertText(const QVariant& Wert)
{
    QString t;
    VarTextHolen(Wert, t);
    return t;
}

// The outcome of one insert. Schluesselverletzung is kept apart from other failures because only
// then can a newly drawn key help; Meldung is filled on failure alone.
struct Versuch {
    bool Ok = false;
    bool Schluesselverletzung = false;
    QString Meldung;
};

// The integrity class of SQLSTATE: a primary or unique key taken by another row.
bool IstSchluesselverletzung(const data::DbError& e)
{
    // Only the class is compared, so every subclass counts, 23505 as well as 23503.
    return e.sqlState().startsWith(u"23"_s);
}

Versuch Einfuegen(data::Dataset* Query, const TDatContRecArray& Recs)
{
    Versuch v;
    if (!Query) {
        v.Meldung = u"Keine Datenmenge"_s;
        return v;
    }
    // Waiting events are handled before the dataset's state is read, so whatever they do to the
    // dataset is already taken into account below.
    QCoreApplication::processEvents();
    if (!Query->isOpen()) {
        QString Tabelle;
        // The table is derived from the first field's name; without fields or a known table the
        // query keeps its own statement.
        if (Query->fieldCount() > 0)
            Tabelle = TabelleZuFeld(Query->field(0)->fieldName());
        if (!Tabelle.isEmpty()) {
            // Opened with the table's structure and, in practice, no rows.
            QString Feld = Query->field(Query->fieldCount() - 1)->fieldName();
            for (int i = 0; i < Query->fieldCount(); ++i) {
                const auto t = Query->field(i)->dataType();
                if (t == data::FieldType::String || t == data::FieldType::Memo) {
                    Feld = Query->field(i)->fieldName();
                    break;
                }
            }
            QuerySQLNachTabelleSetzen(Tabelle, Feld, u"x"_s, *Query);
        }
    }
    if (Query->sql().isEmpty() && Query->fieldCount() == 0) {
        v.Meldung = u"Keine Felder"_s;
        return v;
    }
    try {
        // An open query is closed and run again too, so each attempt starts from a freshly opened
        // dataset.
        Query->close();
        Query->open();
        Query->insert();
        for (int i = 0; i < Query->fieldCount(); ++i) {
            data::Field* f = Query->field(i);
            // Computed and other non-data fields have no column to be stored in.
            if (f->kind() != data::FieldKind::Data)
                continue;
            // Matching goes by field name without regard to the table, so Query decides which
            // bindings are written. Empty values are not set at all; of several filled bindings of
            // one field the last one stands.
            for (const TDatControlRec& r : Recs)
                if (TextGleich(r.FeldName, f->fieldName()) && !VariantLeer(r.Wert))
                    f->setValue(r.Wert);
        }
        Query->post();
        // Reached only when post did not throw; every earlier exception leaves Ok false.
        v.Ok = true;
    } catch (const data::DbError& e) {
        v.Schluesselverletzung = IstSchluesselverletzung(e);
        v.Meldung = e.message();
    } catch (const std::exception& e) {
        v.Meldung = QString::fromUtf8(e.what());
    }
    // An exception between insert and post leaves the half-filled row pending. It is discarded so
    // that the next attempt can close and open the dataset.
    if (!v.Ok && Query->state() == data::Dataset::State::Insert)
        Query->cancel();
    return v;
}

void EinfuegeFehlerZeigen(const QString& Meldung)
{
    ui::DialogService::error(u"Der Datensatz kann nicht angelegt werden.\r\n("_s + Meldung
                             + u")"_s);
}

void FehlendeZeigen(QWidget* Fenster, const QString& Liste, const QString& Ctrl, int Modus)
{
    ui::DialogService::warning(u"Es fehlen notwendige Angaben:\r\n@@ "_s.replace(u"@@"_s, Liste));
    // The log counts differently from Modus: a new record (0) is written as 2, a changed one (1)
    // as 1.
    LogZeileSchreiben(QString::number(Modus == 0 ? 2 : 1) + u" ControlName_AngabeFehlt:"_s + Ctrl,
                      false, 1);
    // The page that holds the field comes to the front.
    ControlFokussieren(Ctrl, Fenster, true);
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
    // No conditions are passed, so the maximum is taken over the whole table: a largest value of
    // 41 gives 42.
    return MaxWert_AusTabellenFeld(Feld, {}, {}, {}, {}) + 1;
}

} // namespace

void AenderungsmarkeSetzen(const QWidget* Fenster)
{
    // The row is saved or deleted either way; a mark that cannot be written only delays the
    // refresh at the other workstations.
    try {
        // Without a window the mark is entered under an empty window name.
        LastChangeEintragen(Fenster ? Fenster->objectName() : QString(), ArbeitsplatzName(0));
    } catch (const std::exception& e) {
        LogFehlerSchreiben(u"Änderungsmarke nicht geschrieben: "_s + QString::fromUtf8(e.what()), true);
    }
}

// Numbers the table's own empty integer keys. When no key part is filled the number comes from
// SchluesselFuerKopf; otherwise it is the largest value among the rows sharing the filled parts,
// plus 1. Keys that already have a value are never replaced, so callers empty a key to have it
// drawn anew.
void PrimKeyWerteVergeben(TDatContRecArray& Recs, const QString& Tabelle)
{
    const QString t = Tabelle.toLower();
    bool Noetig = false;
    for (const TDatControlRec& r : std::as_const(Recs))
        if (r.Tabelle.toLower() == t && r.PrimaryKey && r.ForeignKeyTo.isEmpty()
            && VariantLeer(r.Wert))
            Noetig = true;
    if (!Noetig)
        return;
    // Taken once before numbering starts, so a key numbered in the loop below is no condition for
    // the next one.
    QList<QPair<QString, QString>> Paare;
    for (const TDatControlRec& r : std::as_const(Recs))
        if (r.PrimaryKey && TextGleich(r.Tabelle, Tabelle))
            Paare << qMakePair(r.FeldName, WertText(r.Wert));
    for (TDatControlRec& r : Recs) {
        // A required key is left for the user to enter, and FehlendeAngabenErmitteln reports it
        // when it stays empty. A key with ForeignKeyTo has to come from its head row.
        if (!r.PrimaryKey || !TextGleich(r.Tabelle, Tabelle) || r.AngabeNotwendig
            || !r.ForeignKeyTo.isEmpty() || !VariantLeer(r.Wert) || r.Datentyp != Tdatentyp::i)
            continue;
        QString Feld[2];
        QString Wert[2];
        int n = 0;
        for (const auto& p : std::as_const(Paare)) {
            if (TextLeer(p.first) || TextLeer(p.second))
                continue;
            // The query for the maximum takes two conditions. A third filled part brings the
            // message, and numbering goes on with the first two.
            if (n < 2) {
                Feld[n] = p.first;
                Wert[n] = p.second;
            } else {
                ui::DialogService::error(u"Programmfehler: Zu viele gefüllte PrimKey-Felder"_s);
                break;
            }
            ++n;
        }
        // Example: a detail row whose head key is filled with 500 has n = 1. If the largest number
        // under 500 is 3, the row gets 4; under a head without such a conflict of numbers the
        // count runs separately.
        r.Wert = n == 0 ? SchluesselFuerKopf(r.Tabelle, r.FeldName)
                        : MaxWert_AusTabellenFeld(r.FeldName, Feld[0], Wert[0], Feld[1], Wert[1]) + 1;
    }
}

void AenderungsStempelEintragen(TDatContRecArray& Recs, const QString& Tabelle,
                                const QString& UserFeld, const QString& DTFeld)
{
    const struct {
        QString Feld;
        Tdatentyp Typ;
    } Stempel[2] = {{UserFeld, Tdatentyp::s}, {DTFeld, Tdatentyp::dt}};
    for (const auto& s : Stempel) {
        // A blank name means that this stamp is not wanted for the table.
        if (TextLeer(s.Feld))
            continue;
        if (!ControlRecVorhanden(Recs, Tabelle, s.Feld)) {
            // Appended beyond Control_Count: every routine walks the whole array.
            TDatControlRec r;
            r.Tabelle = Tabelle;
            r.FeldName = s.Feld;
            r.Datentyp = s.Typ;
            // Appending can move the array, so references into Recs do not outlive this call;
            // positions such as those kept by NeuenDatensatzSpeichern stay valid.
            Recs << r;
        }
        for (TDatControlRec& r : Recs)
            if (TextGleich(r.FeldName, s.Feld) && TextGleich(r.Tabelle, Tabelle)) {
                // The user name is cut to 30 characters from either source: the database user when
                // the hook is set, otherwise the Windows user.
                r.Wert = s.Typ == Tdatentyp::s
                    ? QVariant(SQLBenutzerHook ? SQLBenutzername().left(30) : WindowsUserName(30))
                    : QVariant(SQLJetzt());
                r.WertGeaendert = true;
                break;
            }
    }
}

// The bare insert with its error message: no numbering, no check for required values, no stamps
// and no change to the marks. A missing query, or one with neither fields nor statement, gives
// false without a message.
bool DatensatzEinfuegen(data::Dataset* Query, const TDatContRecArray& Recs)
{
    if (!Query || (Query->fieldCount() == 0 && Query->sql().isEmpty()))
        return false;
    const Versuch v = Einfuegen(Query, Recs);
    if (!v.Ok)
        EinfuegeFehlerZeigen(v.Meldung);
    return v.Ok;
}

bool ControlRecsInDatensatzSchreiben(const TDatContRecArray& Recs, data::Dataset* Daten,
                                     const QString& Tabelle)
{
    if (!Daten)
        return false;
    try {
        // A dataset already being edited or inserted into goes on as it is; calling edit is needed
        // only from the other states.
        if (Daten->state() != data::Dataset::State::Edit
            && Daten->state() != data::Dataset::State::Insert)
            Daten->edit();
        for (const TDatControlRec& r : Recs) {
            if (TextLeer(r.FeldName) || !TextGleich(r.Tabelle, Tabelle))
                continue;
            // Unlike in Einfuegen, empty values are written as well, as an unassigned value,
            // because a field the user emptied must lose its stored content. Bindings without a
            // field in the dataset are passed over.
            if (data::Field* f = Daten->findField(r.FeldName))
                f->setValue(VariantLeer(r.Wert) ? QVariant() : r.Wert);
        }
        Daten->post();
        return true;
    } catch (const data::DbError& e) {
        ui::DialogService::error(e.message());
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
    }
    // The dataset goes back to what is stored; the values stay in the bindings and controls.
    if (Daten->state() == data::Dataset::State::Edit)
        Daten->cancel();
    return false;
}

// Keeps one entry per window name with the workstation and time of the last change: updated when
// found, inserted otherwise. Errors are not caught here; AenderungsmarkeSetzen does that.
void LastChangeEintragen(const QString& Fenster, const QString& Arbeitsplatz)
{
    QVariant Vorhanden;
    WertAusTabelleLesen(u"CLC_Arbeitsplatz"_s, u"CLC_Fenster"_s, Fenster, {}, {}, {}, {},
                        Vorhanden);
    const double Jetzt = SQLJetzt();
    // The workstation read for this window serves as the sign that its entry exists.
    if (!VariantLeer(Vorhanden)) {
        SQL_update_1Wert_1Key(u"CLC_Arbeitsplatz"_s, Arbeitsplatz, u"CLC_Fenster"_s, Fenster);
        SQL_update_1Wert_1Key(u"CLC_TimeStamp"_s, Jetzt, u"CLC_Fenster"_s, Fenster);
        return;
    }
    TSQL_Insert i;
    i.AddTable(u"CONFIGLASTCHANGE"_s);
    i.AddSet(u"CLC_Fenster"_s, Fenster);
    i.AddSet(u"CLC_Arbeitsplatz"_s, Arbeitsplatz);
    i.AddSet(u"CLC_TimeStamp"_s, Jetzt);
    const QString SQL = i.SQLausgeben();
    LogZeileSchreiben(u"LastChangeEintragen: "_s + SQL, false, 1);
    std::unique_ptr<data::Dataset> q = FDQueryErzeugen();
    q->setSql(SQL);
    q->execute();
}

bool NeuenDatensatzSpeichern(QWidget* Fenster, TDatContRecArray& Recs, const QString& Tabelle,
                             data::Dataset* Query, const QString& KopfTabelle)
{
    // Head keys must be in place before numbering, since PrimKeyWerteVergeben counts detail rows
    // under the filled key parts. A key is taken over only when ForeignKeyTo belongs to
    // KopfTabelle.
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
    // Collected after the head keys were taken over, so those count as filled and SchluesselLeeren
    // leaves them alone.
    for (int i = 0; i < Recs.size(); ++i)
        if (Recs[i].PrimaryKey && TextGleich(Recs[i].Tabelle, Tabelle) && VariantLeer(Recs[i].Wert))
            Leer << i;
    auto SchluesselLeeren = [&] {
        for (int i : std::as_const(Leer))
            Recs[i].Wert = QVariant();
    };
    PrimKeyWerteVergeben(Recs, Tabelle);

    QString Ctrl;
    QString Liste;
    // Checked after numbering. In mode 0 an empty key is reported only when it is required, which
    // is just the kind that numbering leaves out.
    FehlendeAngabenErmitteln(Recs, Tabelle, 0, Ctrl, Liste);
    if (!Liste.isEmpty()) {
        SchluesselLeeren();
        FehlendeZeigen(Fenster, Liste, Ctrl, 0);
        return false;
    }
    StatusbarTextSetzen(QString(), 3);
    // Stamped only after the check has passed, so a refused save leaves no stamp in the bindings.
    AenderungsStempelEintragen(Recs, Tabelle, FeldnameCreatedUser(Tabelle),
                               FeldnameCreatedDT(Tabelle));

    Versuch v;
    // At most three inserts. Another try needs a key violation and at least one key numbered here;
    // with keys that were all given, the same values would only collide again.
    for (int Nr = 0; Nr < 3; ++Nr) {
        // Called before each insert, thus also after a renewed numbering, so that it finds the
        // keys about to be written.
        if (NachSchluesselVergabeHook)
            NachSchluesselVergabeHook();
        v = Einfuegen(Query, Recs);
        if (v.Ok || !v.Schluesselverletzung || Leer.isEmpty())
            break;
        LogZeileSchreiben(u"Schlüssel vergeben: vergebener Schlüssel inzwischen belegt, neuer Versuch"_s,
                          true, 1);
        // Emptied first because numbering passes over filled keys. If 42 was taken meanwhile, the
        // key is cleared and drawn again.
        SchluesselLeeren();
        PrimKeyWerteVergeben(Recs, Tabelle);
    }
    if (!v.Ok) {
        SchluesselLeeren();
        EinfuegeFehlerZeigen(v.Meldung);
        StatusbarTextSetzen(u"Insert des Datensatzes fehlgeschlagen "_s, 3);
        return false;
    }
    // The empty name clears the marks of all tables, not just of the one saved.
    GeaendertZuruecksetzen(Recs, QString());
    DatensatzInFormAnzeigen(Fenster, Recs, Query, Tabelle);
    AenderungsmarkeSetzen(Fenster);
    return true;
}

bool GeaendertenDatensatzSpeichern(QWidget* Fenster, TDatContRecArray& Recs,
                                   const QString& Tabelle, data::Dataset* Query)
{
    QString Ctrl;
    QString Liste;
    // In mode 1 an empty key is always reported, since the stored row must already have one.
    FehlendeAngabenErmitteln(Recs, Tabelle, 1, Ctrl, Liste);
    if (!Liste.isEmpty()) {
        FehlendeZeigen(Fenster, Liste, Ctrl, 1);
        return false;
    }
    StatusbarTextSetzen(QString(), 3);
    AenderungsStempelEintragen(Recs, Tabelle, FeldnameLastChangeUser(Tabelle),
                               FeldnameLastChangeDT(Tabelle));
    // The cause has been shown by the called routine unless Query is null, so only the status text
    // is added. Past this point Query is not null.
    if (!ControlRecsInDatensatzSchreiben(Recs, Query, Tabelle)) {
        StatusbarTextSetzen(u"Update des Datensatzes fehlgeschlagen "_s, 3);
        return false;
    }
    GeaendertZuruecksetzen(Recs, QString());
    try {
        Query->refreshRecord();
    } catch (const data::DbError& e) {
        // The row is already stored, so a failed rereading is only logged and the save still
        // counts as successful.
        LogFehlerSchreiben(u"Datensatz nach dem Speichern nicht neu gelesen: "_s + e.message(), true);
    }
    DatensatzInFormAnzeigen(Fenster, Recs, Query, Tabelle);
    AenderungsmarkeSetzen(Fenster);
    return true;
}

} // namespace korv
