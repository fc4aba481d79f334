// The four builders through which the program writes its own SQL text: searches, lookups,
// counts, settings rows and direct writes. A builder is created, filled, rendered and freed
// within one routine; the order of the Add calls fixes the order of the text.
#pragma once

#include "core/ShellDienste.h"
#include "database/binding/DatControlRec.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace korv::data {
class Dataset;
}

namespace korv {

class SQLWertSchreiber;

// One condition group: a plain condition (one field, value and operator), a same-value group
// (one value and operator compared with up to four fields) or an OR group (up to four triples).
struct TFeldWertRec {
    QString Feld;
    QString Feld2;
    QString Feld3;
    QString Feld4;
    QVariant Wert;
    QVariant Wert2;
    QVariant Wert3;
    QVariant Wert4;
    QString FeldWertOperator;
    QString FeldWertOperator2;
    QString FeldWertOperator3;
    QString FeldWertOperator4;
    bool KlammerAmEnde = false;
};
using TFeldWertRecArr = QList<TFeldWertRec>;

// The texts of the builders' checks.
inline const QString SQLMeldungTabelleFehlt = QStringLiteral(
    "Ein Datensatz soll geändert oder eingetragen werden, es fehlt aber die eindeutige Angabe der "
    "Tabelle. (@@ Angaben)");

class TSQL_Select {
public:
    TSQL_Select() = default;
    static std::unique_ptr<TSQL_Select> Erzeugen() { return std::make_unique<TSQL_Select>(); }

    void clear();
    void DistinctSetzen() { Distinct = true; }
    bool IstJoin() const;
    void AddTable(const QString& Eingabe);
    void AddFeld(const QString& Feld);
    void AddSort(const QString& Feld1, const QString& Feld2 = {});
    void AddJoin(const QString& Feld1, const QString& Feld2);
    void AddFeldGleichFeld(const QString& Feld1, const QString& Feld2);
    void AddWhere(const QString& Feld, const QVariant& Wert, const QString& Bedingung);
    // The conditions of a data window's search over its control records; finished and inactive
    // rows are left out unless that window's search runs with Shift (MitShift).
    void AddWhere_RecArr(const TDatContRecArray& RecArr, const QString& Tabelle, bool MitShift);
    void AddWhereOder(const QString& Feld1, const QVariant& Wert1, const QString& Bedingung1,
                      const QString& Feld2, const QVariant& Wert2, const QString& Bedingung2);
    void AddWhereOder3Felder(const QString& Feld1, const QVariant& Wert1, const QString& Bedingung1,
                             const QString& Feld2, const QVariant& Wert2, const QString& Bedingung2,
                             const QString& Feld3, const QVariant& Wert3, const QString& Bedingung3);
    void AddWhereOder4Felder(const QString& Feld1, const QVariant& Wert1, const QString& Bedingung1,
                             const QString& Feld2, const QVariant& Wert2, const QString& Bedingung2,
                             const QString& Feld3, const QVariant& Wert3, const QString& Bedingung3,
                             const QString& Feld4, const QVariant& Wert4, const QString& Bedingung4);
    void AddWhere_InSpalte1Oder2(const QVariant& Wert, const QString& Feld1, const QString& Feld2,
                                 const QString& Bedingung);
    void AddWhere_InSpalte1Oder2Oder3(const QVariant& Wert, const QString& Feld1,
                                      const QString& Feld2, const QString& Feld3,
                                      const QString& Bedingung);
    void AddWhere_InSpalte1Oder2Oder3Oder4(const QVariant& Wert, const QString& Feld1,
                                           const QString& Feld2, const QString& Feld3,
                                           const QString& Feld4, const QString& Bedingung);
    void Aufgabe_MaxWertErmitteln() { MaxWertErmitteln = true; }
    void Aufgabe_MinWertErmitteln() { MinWertErmitteln = true; }
    void Aufgabe_Summieren() { Summieren = true; }
    void Aufgabe_SelectCountFeld(const QString& Feld) { SelectCount_RueckgabeFeld = Feld; }

    // Renders the statement into SQL and returns it; with a query, also sets its SQL text (and
    // the parameters). A failed check shows its message and gives the empty text.
    QString SQLausgeben(data::Dataset* FDQ = nullptr);

    // Set before rendering a statement that carries typed input (a window's search): the values
    // of the conditions then travel as parameters, in Parameter, instead of inside the text.
    bool WerteBinden = false;
    QVariantList Parameter;

    QString SQL;
    QStringList SL_Select_tabellen;
    QStringList SL_Select_felder;
    QStringList SL_Select_FeldGleichFeld;
    TFeldWertRecArr FeldWertRecArr_Where;
    TFeldWertRecArr FeldWertRecArr_WhereInFeld1Oder2;
    TFeldWertRecArr FeldWertRecArr_WhereInFeld1Oder2Oder3;
    TFeldWertRecArr FeldWertRecArr_WhereInFeld1Oder2Oder3Oder4;
    TFeldWertRecArr FeldWertRecArr_WhereOder;
    bool MaxWertErmitteln = false;
    bool MinWertErmitteln = false;
    bool Summieren = false;
    bool Distinct = false;
    QString Tabelle1;
    QString Tabelle2;
    QString JoinKey_Tab1;
    QString JoinKey_Tab2;
    QString SelectCount_RueckgabeFeld;
    QString SortFeld1;
    QString SortFeld2;

private:
    void TabelleOhneJoinTest(const QString& Tabelle);
    void TabelleWennNichtLeer(const QString& Tabelle);
    QString BedingungText(TFeldWertRec& Rec, SQLWertSchreiber& W) const;
};

class TSQL_Insert {
public:
    static std::unique_ptr<TSQL_Insert> Erzeugen() { return std::make_unique<TSQL_Insert>(); }
    void clear();
    void AddTable(const QString& Eingabe);
    // A text value is cut to the field's length; a Null value then becomes the empty text.
    void AddSet(const QString& Feld, const QVariant& Wert);
    QString SQLausgeben(data::Dataset* FDQ = nullptr);

    QString SQL;
    QStringList SL_Insert_tabellen;
    TFeldWertRecArr FeldWertRecArr_Where;
    TFeldWertRecArr FeldWertRecArr_Set;
};

class TSQL_Update {
public:
    static std::unique_ptr<TSQL_Update> Erzeugen() { return std::make_unique<TSQL_Update>(); }
    void clear();
    void AddTable(const QString& Eingabe);
    void AddSet(const QString& Feld, const QVariant& Wert);
    void AddWhere(const QString& Feld, const QVariant& Wert, const QString& Bedingung);
    QString SQLausgeben(data::Dataset* FDQ = nullptr);

    QString SQL;
    QStringList SL_Update_tabellen;
    TFeldWertRecArr FeldWertRecArr_Where;
    TFeldWertRecArr FeldWertRecArr_Set;
};

class TSQL_Delete {
public:
    static std::unique_ptr<TSQL_Delete> Erzeugen() { return std::make_unique<TSQL_Delete>(); }
    void clear();
    void AddTable(const QString& Eingabe);
    void AddWhere(const QString& Feld, const QVariant& Wert, const QString& Bedingung);
    // Renders and executes on the scratch query; a database error reaches the caller.
    void ausfuehren();
    QString SQLausgeben(data::Dataset* FDQ = nullptr);

    QString SQL;
    QStringList SL_Delete_tabellen;
    TFeldWertRecArr FeldWertRecArr_Where;
};

// Audit stamps of an insert (created) or an update (last change) in the SET list of a builder;
// false when the table has no date-time stamp field of that kind.
enum class AuditModus { Created, LastChange };
bool AuditFelderSetzen(AuditModus Modus, const QString& Tabelle, TFeldWertRecArr& SetListe);

} // namespace korv
