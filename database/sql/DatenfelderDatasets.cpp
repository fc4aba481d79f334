// Dictionary, datasets and control records.
#include "database/sql/DatenfelderDatasets.h"

#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "database/sql/Datenfeldabfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/DialogService.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace korv {

void TabelleZuQuery(const data::Dataset* Query, QString& Tabelle)
{
    Tabelle.clear();
    if (!Query)
        return;
    for (int i = 0; i < Query->fieldCount() && Tabelle.isEmpty(); ++i) {
        const data::Field* f = Query->field(i);
        if (f->kind() == data::FieldKind::Data)
            Tabelle = TabelleZuFeld(f->fieldName());
    }
}

Tdatentyp DatentypZuTField(const data::Field* Feld)
{
    using data::FieldType;
    if (!Feld)
        return Tdatentyp::x;
    switch (Feld->dataType()) {
    case FieldType::SmallInt: return Tdatentyp::si;
    case FieldType::Integer: return Tdatentyp::i;
    case FieldType::Boolean: return Tdatentyp::b;
    case FieldType::Double: return Tdatentyp::r;
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime: return Tdatentyp::dt;
    case FieldType::Blob: return Tdatentyp::bl;
    case FieldType::Memo: return Tdatentyp::m;
    case FieldType::BigInt: return Tdatentyp::li;
    case FieldType::String:
    case FieldType::Unknown: break;
    }
    return Tdatentyp::s;
}

Tdatentyp DatentypZuQueryFeld(const data::Dataset* Query, const QString& FeldName)
{
    if (!Query)
        return Tdatentyp::x;
    // Aggregate fields live among the query's fields here; the first of that name counts.
    for (int i = 0; i < Query->fieldCount(); ++i)
        if (TextGleich(Query->field(i)->fieldName(), FeldName))
            return DatentypZuTField(Query->field(i));
    return Tdatentyp::x;
}

void ControlRecAusFeldRec(TDatControlRec& Rec, const QString& FeldName, QWidget* Control,
                          const QString& Lookup_Tabelle, const QString& Lookup_FeldKey,
                          const QString& Lookup_FeldResult)
{
    const TFeldRec f = FeldRecZuFeld(FeldName);
    if (TextLeer(f.Tabelle)) {
        ui::DialogService::error(
            MeldungMitWerten(u"Das Tabellenfeld @@ ist im Feldrecord-Array als Tabellenfeld "
                             "definiert, dort aber keiner Tabelle zugeordnet."_s,
                             FeldName)
            + u"\r\n"_s + u"Dies ist ein Programmfehler, bitte informieren Sie den Hersteller."_s);
        return;
    }
    if ((f.Datentyp == Tdatentyp::s || f.Datentyp == Tdatentyp::m) && f.Feldlaenge > 0) {
        if (auto* e = qobject_cast<QLineEdit*>(Control))
            e->setMaxLength(f.Feldlaenge);
    }
    Rec.Tabelle = f.Tabelle;
    Rec.FeldName = FeldName;
    Rec.Lookup_Tabelle = Lookup_Tabelle;
    Rec.Lookup_FeldKey = Lookup_FeldKey;
    Rec.Lookup_FeldResult = Lookup_FeldResult;
    Rec.PrimaryKey = f.PrimaryKey;
    Rec.AnzeigeName = f.AnzeigeName;
    Rec.ForeignKeyTo = f.ForeignKeyTo;
    Rec.Datentyp = f.Datentyp;
    Rec.BoolDisplay = f.BoolDisplay;
    Rec.AngabeNotwendig = f.AngabeNotwendig;
    Rec.NurZurAnzeige = f.NurZurAnzeige;
    Rec.SucheMoeglich = f.SucheMoeglich;
    if (Control) {
        Rec.EditCtrl = Control->objectName();
        if (TextLeer(Rec.EditCtrl))
            ui::DialogService::error(u"hä?"_s);
        Rec.Controltyp = ControltypVon(Control);
    }
    Rec.Wert = QVariant::fromValue(nullptr);
    Rec.WertGeaendert = false;
}

void ControlRecFelderDerTabelle(const TDatContRecArray& Recs, const QString& Tabelle,
                                QStringList& Liste)
{
    Liste.clear();
    for (const TDatControlRec& r : Recs)
        if (TextGleich(r.Tabelle, Tabelle))
            Liste << r.FeldName;
}

bool ControlRecVorhanden(const TDatContRecArray& Recs, const QString& Tabelle,
                         const QString& FeldName)
{
    for (const TDatControlRec& r : Recs)
        if (TextGleich(r.FeldName, FeldName) && TextGleich(r.Tabelle, Tabelle))
            return true;
    return false;
}

bool PrimKeyNurFremdschluessel(const QString& Tabelle, const TDatContRecArray& Recs)
{
    int Schluessel = 0;
    int Fremd = 0;
    QString Feld;
    for (const TFeldRec& f : FeldRecs) {
        if (!f.PrimaryKey || !TextGleich(f.Tabelle, Tabelle))
            continue;
        ++Schluessel;
        if (!f.ForeignKeyTo.isEmpty()) {
            ++Fremd;
            Feld = f.FeldName;
        }
    }
    if (Schluessel != 1 || Fremd != 1)
        return false;
    QString Ctrl;
    ControlRecEditCtrl(Recs, Feld, Ctrl);
    return TextLeer(Ctrl);
}

bool IntCalcRecZuFeld(const TIntCalcRecArr& Register, const QString& FeldName, TIntCalcRec& Rec)
{
    for (const TIntCalcRec& r : Register)
        if (TextGleich(r.FeldName, FeldName)) {
            Rec = r;
            return true;
        }
    return false;
}

void Vergleich_FDQ_FeldRec()
{
    const QString Ausgenommen = u"FDBlib, FRahmen, FCockpit, FDatConn"_s;
    const QWidgetList Fenster = QApplication::topLevelWidgets();
    for (int Nr = 0; Nr < Fenster.size(); ++Nr) {
        const QWidget* Form = Fenster[Nr];
        const QString Name = Form->objectName();
        if (TextLeer(Name) || Ausgenommen.contains(Name.trimmed(), Qt::CaseInsensitive))
            continue;
        LogZeileSchreiben(u"Vergleich_FDQ_FeldRec 1   Form "_s + QString::number(Nr) + u": "_s
                              + Name,
                          true, 1);
        QString Bericht = Name + u"\r\n"_s;
        const auto Abfragen = Form->findChildren<data::Dataset*>();
        for (const data::Dataset* q : Abfragen) {
            LogZeileSchreiben(u"Vergleich_FDQ_FeldRec 2   FDQ "_s + QString::number(Nr) + u": "_s
                                  + q->objectName(),
                              true, 1);
            Bericht += q->objectName() + u"\r\n"_s;
            QString Fehlend;
            for (int i = 0; i < q->fieldCount(); ++i) {
                const data::Field* f = q->field(i);
                LogZeileSchreiben(u"Vergleich_FDQ_FeldRec 3   FDQ-Feld: "_s + QString::number(Nr)
                                      + u": "_s + f->fieldName(),
                                  true, 1);
                // Defined means: the entry found carries exactly this name, case counting.
                if (f->kind() == data::FieldKind::Data
                    && FeldRecZuFeld(f->fieldName()).FeldName != f->fieldName())
                    Fehlend += f->fieldName() + u"\r\n"_s;
            }
            if (Fehlend.isEmpty())
                Bericht += u"ok   (Alle FDQ-Felder auch im Feldrec-Array definiert.)"_s + u"\r\n"_s;
            else
                Bericht += u"!!!  ----- Nicht gefundene Felder -----: "_s + u"\r\n"_s + Fehlend
                    + u"\r\n"_s;
            Bericht += u"\r\n"_s;
        }
        if (Abfragen.isEmpty())
            Bericht += u"Keine FDQs gefunden"_s + u"\r\n"_s;
        ui::DialogService::information(Bericht);
    }
}

} // namespace korv
