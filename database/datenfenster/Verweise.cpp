// References to a record from other tables.
#include "database/datenfenster/Verweise.h"
#include "core/Programm.h"

#include "core/Datenfelder.h"
#include "core/Datum.h"
#include "core/TextListen.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "core/Zahlformat.h"
#include "database/sql/Datensatzwerkzeuge.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"
#include "platform/data/Field.h"

#include <QDate>

#include <exception>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

QString FeldBeschriftung(const data::Field& F) { return AnzeigeNameZuFeld(F.fieldName()); }

// Lower-casing first makes the test ignore capitals, and the marks are searched with their
// underscores, so WSA_created_DT counts as a stamp field.
bool IstStempelFeld(const QString& FeldName)
{
    const QString n = FeldName.toLower();
    return n.contains("_created_"_L1) || n.contains("_lastchange_"_L1);
}

// The condition of the entry E and, for a key of several fields, of the first other reference of
// E's table whose target value is known too.
void BedingungenSetzen(TSQL_Select& S, const TFeldRec& E, const QVariant& V,
                       const TDatContRecArray& RecArr)
{
    S.AddWhere(E.FeldName, V, u"="_s);
    for (int n = 1; n <= FeldRecAnzahl; ++n) {
        const TFeldRec& G = FeldRecs[n];
        // References with the same target as E are skipped: demanding the same value in a second
        // such column would hide rows that refer to the record through E alone.
        if (!TextGleich(G.Tabelle, E.Tabelle) || G.ForeignKeyTo.isEmpty()
            || TextGleich(G.ForeignKeyTo, E.ForeignKeyTo))
            continue;
        QVariant W;
        ControlRecWert(RecArr, G.ForeignKeyTo, false, W);
        // An unknown target value is passed over and the search goes on; the first filled one ends
        // it, so the statement gets at most two conditions here.
        if (VariantLeer(W))
            continue;
        S.AddWhere(G.FeldName, W, u"="_s);
        return;
    }
}

// The lines of one referring table: count, table, field and the first row's leading values.
QString TabellenAbschnitt(const TFeldRec& E, data::Dataset& Q, int Anzahl)
{
    QString t = QString::number(Anzahl) + u" Datensätze in "_s + u"\r\n"_s
        + TabellenAnzeigeName(E.Tabelle) + u" (Feld: "_s + E.AnzeigeName + u")"_s + u"\r\n"_s
        + u"\r\n"_s + u"1. Datensatz:"_s + u"\r\n"_s;
    Q.first();
    // Columns 0 and 1 are listed even when empty, columns 2 and 3 only when filled and not a
    // creation or change stamp. A table with fewer columns gives fewer lines.
    for (int i = 0; i < Q.fieldCount() && i < 4; ++i) {
        const data::Field& F = *Q.field(i);
        const QString Wert = VerweisFeldText(F);
        if (i == 0) {
            QString Verweis;
            VerweisText(F.fieldName(), F.value(), Verweis);
            t += FeldBeschriftung(F) + u" = "_s + Wert + Verweis + u"\r\n"_s;
        } else if (i == 1) {
            t += FeldBeschriftung(F) + u" = "_s + Wert + u"\r\n"_s;
        } else if (!IstStempelFeld(F.fieldName()) && !Wert.isEmpty()) {
            QString Verweis;
            VerweisText(F.fieldName(), F.value(), Verweis);
            t += FeldBeschriftung(F) + u" = "_s + Wert + u"\r\n"_s + Verweis;
        }
    }
    return t + u"\r\n"_s;
}

} // namespace

QString VerweisFeldText(const data::Field& Feld)
{
    if (Feld.isNull())
        return {};
    const Tdatentyp Typ = DatentypZuFeld(Feld.fieldName());
    bool AlsDatum = Typ == Tdatentyp::dt;
    // Whole-number fields can hold a day number, and only the caption tells them from ordinary
    // numbers: an integer field captioned "Rechnungsdatum" is shown as a date, one captioned
    // "Menge" as its number.
    if (!AlsDatum && (Typ == Tdatentyp::i || Typ == Tdatentyp::si || Typ == Tdatentyp::li)) {
        const QString c = AnzeigeNameZuFeld(Feld.fieldName()).toLower();
        AlsDatum = c.contains(u"gültig ab"_s) || c.contains(u"gültig bis"_s) || c.contains("datum"_L1);
    }
    if (AlsDatum) {
        bool ok = false;
        // A value that is not a number, or that gives no valid date, falls through to the plain
        // text at the end.
        const double Tag = Feld.value().toDouble(&ok);
        const QDate d = ok ? TagNummerZuDatum(Tag) : QDate();
        if (d.isValid())
            return d.toString(Programm().Formate.ProzessFormat.KurzesDatumsformat);
    }
    return Feld.asString();
}

void VerweisText(const QString& Feld, const QVariant& Wert, QString& Text)
{
    Text.clear();
    const QString Ziel = ForeignKeyZuFeld(Feld);
    if (Ziel.isEmpty())
        return;
    const QString T = TabelleZuFeld(Ziel);
    QString F[5];
    ErsteFuenfFelderDerTabelle(T, F[0], F[1], F[2], F[3], F[4]);
    if (F[0].isEmpty())
        return;
    TSQL_Select S;
    S.AddTable(T);
    for (const QString& f : F)
        if (!f.isEmpty())
            S.AddFeld(f);
    S.AddWhere(Ziel, Wert, u"="_s);
    data::Dataset& Q = FDQs1();
    // A database error in open() skips the close at the end, so the dataset is closed here before
    // it gets a new statement. VerweisendeDatensaetze walks its rows in a dataset of its own,
    // which this lookup leaves alone.
    Q.close();
    if (S.SQLausgeben(&Q).isEmpty())
        return;
    Q.open();
    Text = u" [verweist auf: "_s + TabellenAnzeigeName(T);
    for (int i = 0; i < 5; ++i) {
        if (F[i].isEmpty())
            continue;
        const data::Field* Wf = Q.findField(F[i]);
        // Without a matching row the captions still appear, each with nothing after the equals
        // sign, so a reference that leads nowhere can be seen.
        const QString w = Wf && !Q.isEmpty() ? VerweisFeldText(*Wf) : QString();
        Text += u", "_s + AnzeigeNameZuFeld(F[i]) + u"="_s + w;
    }
    Text += u"]"_s;
    Q.close();
}

bool VerweisendeDatensaetze(const TDatContRecArray& RecArr, const QStringList& Felder,
                            const QString& Ausschluss1, const QString& Ausschluss2,
                            const QString& Ausschluss3, const QString& Ausschluss4, QString& Text)
{
    Text.clear();
    QStringList Ausschluesse;
    for (const QString& a : {Ausschluss1, Ausschluss2, Ausschluss3, Ausschluss4})
        if (!TextLeer(a))
            Ausschluesse << a;
    try {
        // The dictionary counts from 1 to FeldRecAnzahl. A table with two matching foreign keys
        // gets a section for each, so one row can be counted in both.
        for (int n = 1; n <= FeldRecAnzahl; ++n) {
            const TFeldRec& E = FeldRecs[n];
            if (E.ForeignKeyTo.isEmpty() || TextGleichInListe(E.Tabelle, Ausschluesse)
                || !TextGleichInListe(E.ForeignKeyTo, Felder))
                continue;
            QVariant V;
            ControlRecWert(RecArr, E.ForeignKeyTo, false, V);
            if (VariantLeer(V))
                continue;
            TSQL_Select S;
            S.AddTable(E.Tabelle);
            BedingungenSetzen(S, E, V, RecArr);
            std::unique_ptr<data::Dataset> Q = FDQueryErzeugen();
            if (S.SQLausgeben(Q.get()).isEmpty()) {
                // The builder showed why; without the check the record stays.
                Text = S.SQL;
                return false;
            }
            Q->open();
            // The count is printed as the number of referring rows, so all rows are fetched before
            // recordCount() is read.
            Q->fetchAll();
            if (const int Anzahl = Q->recordCount(); Anzahl > 0)
                Text += TabellenAbschnitt(E, *Q, Anzahl);
        }
    } catch (const data::DbError& e) {
        // The reason replaces the sections already collected, so that a failed check does not
        // leave a partial listing.
        Text = e.message();
        return false;
    } catch (const std::exception& e) {
        Text = QString::fromUtf8(e.what());
        return false;
    }
    // True only says that the checks ran through; the caller sees from an empty Text that nothing
    // refers to the record.
    return true;
}

} // namespace korv
