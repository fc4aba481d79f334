// Binding real controls to fields.
#include "controls/binding/ControlBindung.h"
#include "controls/ZahlenEdits.h"

#include "controls/ControlAdapter.h"
#include "controls/binding/Feldlaengen.h"
#include "core/Log.h"
#include "database/sql/DatenfelderDatasets.h"
#include "platform/dialog/DialogService.h"
#include "core/TextVergleich.h"
#include "database/sql/Datenfeldabfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/ui/LabeledEdit.h"

#include <QApplication>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The control's part of a binding the dictionary filled: its name, its kind, and the field's
// length as a line edit's limit.
void ControlZuBindung(TDatControlRec& Rec, const QString& FeldName, QWidget* Control)
{
    // Only text fields (s, m) with a length above 0 set a limit, so a length of 0 leaves the
    // edit's own limit as it was. Control may be nullptr: the cast then gives nullptr and the name
    // and kind below are skipped.
    const TFeldRec f = FeldRecZuFeld(FeldName);
    if ((f.Datentyp == Tdatentyp::s || f.Datentyp == Tdatentyp::m) && f.Feldlaenge > 0) {
        if (auto* e = qobject_cast<QLineEdit*>(Control))
            e->setMaxLength(f.Feldlaenge);
    }
    if (Control) {
        Rec.EditCtrl = Control->objectName();
        // Showing and emptying find the control again by this stored object name, so a bound
        // control needs one. A blank name is reported to the user, but the binding is still
        // completed with the control's kind.
        if (TextLeer(Rec.EditCtrl))
            ui::DialogService::error(u"hä?"_s);
        Rec.Controltyp = ControltypVon(Control);
    }
}

} // namespace

// The overload without a control fills the dictionary part first and answers whether it could. On
// false the control's part is left out, so neither the name, the kind nor the length limit is set
// here.
void ControlRecAusFeldRec(TDatControlRec& Rec, const QString& FeldName, QWidget* Control,
                          const QString& Lookup_Tabelle, const QString& Lookup_FeldKey,
                          const QString& Lookup_FeldResult)
{
    if (ControlRecAusFeldRec(Rec, FeldName, Lookup_Tabelle, Lookup_FeldKey, Lookup_FeldResult))
        ControlZuBindung(Rec, FeldName, Control);
}

// Works on the reference that FeldBindungHinzufuegen returns, so the control's name and kind land
// in the new slot itself; a copy would lose them. The caption step needs the dictionary part
// filled before it, because it reads Rec.AnzeigeName.
void DatControlRecHinzufuegen(int& Control_Count, TDatContRecArray& FormRecArr,
                              data::Dataset* Query, QWidget* Control, const QString& FeldName,
                              const QString& Lookup_FeldKey, const QString& Lookup_FeldResult)
{
    TDatControlRec& Rec = FeldBindungHinzufuegen(Control_Count, FormRecArr, Query, FeldName,
                                                 Lookup_FeldKey, Lookup_FeldResult);
    if (!Rec.FeldName.isEmpty()) // the dictionary knows the field
        ControlZuBindung(Rec, FeldName, Control);
    // A label with tag 0 shows the dictionary's caption; another tag keeps the designed one.
    if (auto* le = qobject_cast<ui::LabeledEdit*>(Control); le && ControlTag(le->label()) == 0)
        le->setLabelText(Rec.AnzeigeName);
    // ControlZuBindung limits line edits only. This second step goes through the adapter and so
    // also reaches other kinds that accept typed text.
    const Tdatentyp t = DatentypZuFeld(FeldName);
    if ((t == Tdatentyp::s || t == Tdatentyp::m) && ControlAdapterVon(Control).TextEingabe())
        ControlMaxLaengeSetzen(Control, FeldlaengeZuFeld(FeldName));
    // Amounts and quantities show a number even when none was typed ("0,00"): typing replaces it.
    if (t == Tdatentyp::r)
        if (auto* e = qobject_cast<QLineEdit*>(Control))
            ZahlBeimBetretenWaehlen(e);
}

void Vergleich_FDQ_FeldRec()
{
    const QString Ausgenommen = u"FDBlib, FRahmen, FCockpit, FDatConn"_s;
    // The list is taken once before the first message box, so boxes opened during the loop are not
    // visited themselves. Nr is the position in this list and serves only the log.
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
        // findChildren searches the whole object tree below the window, so queries owned by nested
        // frames or panels are checked too.
        const auto Abfragen = Form->findChildren<data::Dataset*>();
        for (const data::Dataset* q : Abfragen) {
            LogZeileSchreiben(u"Vergleich_FDQ_FeldRec 2   FDQ "_s + QString::number(Nr) + u": "_s
                                  + q->objectName(),
                              true, 1);
            Bericht += q->objectName() + u"\r\n"_s;
            // Starts empty for each query, because its being empty after the field loop is what
            // decides between "ok" and the list of missing names. Fields of a kind other than Data
            // are logged but never listed as missing.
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
        // Shown after all queries of the window were checked, so one box holds the window's name
        // and a block per query. Excluded and unnamed windows get no box.
        ui::DialogService::information(Bericht);
    }
}

} // namespace korv
