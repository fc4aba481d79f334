// Control-record binding: adding bindings, value access, missing and changed values, and the
// description of the search values.
#include "database/binding/DatControlRec.h"

#include "core/Datum.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "core/Zahlformat.h"
#include "database/sql/DatenfelderDatasets.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/binding/Feldlaengen.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/ui/LabeledEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The query field's caption, Boolean display texts and (where the layer allows) its length
// follow the dictionary.
void FeldEigenschaftenSetzen(data::Dataset* Query, const TDatControlRec& Rec)
{
    data::Field* f = Query->findField(Rec.FeldName);
    if (!f)
        return;
    f->setDisplayLabel(Rec.AnzeigeName);
    if (Rec.Datentyp == Tdatentyp::b)
        f->setDisplayValues(Rec.BoolDisplay);
}

} // namespace

void DatControlRecHinzufuegen(int& Control_Count, TDatContRecArray& FormRecArr,
                              data::Dataset* Query, QWidget* Control, const QString& FeldName,
                              const QString& Lookup_FeldKey, const QString& Lookup_FeldResult)
{
    ++Control_Count;
    FormRecArr.resize(Control_Count + 1);
    const QString LookupTabelle = TextLeer(Lookup_FeldKey) ? QString() : TabelleZuFeld(Lookup_FeldKey);
    TDatControlRec& Rec = FormRecArr[Control_Count];
    ControlRecAusFeldRec(Rec, FeldName, Control, LookupTabelle, Lookup_FeldKey, Lookup_FeldResult);
    // A label with tag 0 shows the dictionary's caption; another tag keeps the designed one.
    if (auto* le = qobject_cast<ui::LabeledEdit*>(Control); le && ControlTag(le->label()) == 0)
        le->setLabelText(Rec.AnzeigeName);
    if (Query)
        FeldEigenschaftenSetzen(Query, Rec);
    const Tdatentyp t = DatentypZuFeld(FeldName);
    if ((t == Tdatentyp::s || t == Tdatentyp::m) && ControlAdapterVon(Control).TextEingabe())
        ControlMaxLaengeSetzen(Control, FeldlaengeZuFeld(FeldName));
}

void ControlRecWert(const TDatContRecArray& Recs, const QString& FeldName, bool LeerAlsText,
                    QVariant& Wert)
{
    Wert = QVariant();
    for (const TDatControlRec& r : Recs)
        if (r.FeldName == FeldName)
            Wert = r.Wert;
    if (LeerAlsText && VariantLeer(Wert))
        Wert = QString();
}

void ControlRecWertText(const TDatContRecArray& Recs, const QString& FeldName, QString& Text)
{
    QVariant w;
    ControlRecWert(Recs, FeldName, false, w);
    VarTextHolen(w, Text);
}

bool ControlRecWertSetzen(TDatContRecArray& Recs, const QString& FeldName, const QVariant& Wert,
                          bool Geaendert)
{
    if (TextLeer(FeldName))
        return false;
    for (TDatControlRec& r : Recs)
        if (TextGleich(r.FeldName, FeldName)) {
            r.Wert = Wert;
            r.WertGeaendert = Geaendert;
            return true;
        }
    return false;
}

bool ControlRecWertLeeren(TDatContRecArray& Recs, const QString& FeldName)
{
    for (TDatControlRec& r : Recs)
        if (r.FeldName == FeldName) {
            r.Wert = QVariant();
            r.Wert_Max = QVariant();
            r.WertGeaendert = true;
            return true;
        }
    return false;
}

void ControlRecGeaendertSetzen(TDatContRecArray& Recs, const QString& FeldName, bool Geaendert)
{
    for (TDatControlRec& r : Recs)
        if (r.FeldName == FeldName) {
            r.WertGeaendert = Geaendert;
            return;
        }
}

bool FeldGeaendert(const TDatContRecArray& Recs, const QString& FeldName)
{
    for (const TDatControlRec& r : Recs)
        if (TextGleich(r.FeldName, FeldName))
            return r.WertGeaendert;
    return false;
}

bool CheckBoxGeaendert(const TDatContRecArray& Recs, const QObject* CheckBox)
{
    if (!CheckBox)
        return false;
    for (const TDatControlRec& r : Recs)
        if (TextGleich(r.EditCtrl, CheckBox->objectName()))
            return r.WertGeaendert;
    return false;
}

bool FeldWertVorhanden(const TDatContRecArray& Recs, const QString& FeldName)
{
    for (const TDatControlRec& r : Recs)
        if (TextGleich(r.FeldName, FeldName))
            return !VariantLeer(r.Wert);
    return false;
}

void AngabeNotwendigSetzen(TDatContRecArray& Recs, const QString& FeldName, bool Notwendig)
{
    for (TDatControlRec& r : Recs)
        if (TextGleich(r.FeldName, FeldName)) {
            r.AngabeNotwendig = Notwendig;
            return;
        }
}

void ControlRecEditCtrl(const TDatContRecArray& Recs, const QString& FeldName, QString& Ctrl)
{
    Ctrl.clear();
    for (const TDatControlRec& r : Recs)
        if (r.FeldName == FeldName) {
            Ctrl = r.EditCtrl;
            return;
        }
}

void ControlRecFeldZuCtrl(const TDatContRecArray& Recs, const QString& Ctrl, QString& FeldName)
{
    for (const TDatControlRec& r : Recs)
        if (TextGleich(r.EditCtrl, Ctrl))
            FeldName = r.FeldName;
}

void ControlRecZuFeld(const TDatContRecArray& Recs, const QString& FeldName, TDatControlRec& Rec)
{
    for (const TDatControlRec& r : Recs)
        if (TextGleich(r.FeldName, FeldName)) {
            Rec = r;
            return;
        }
}

void ControlRecZuCtrl(const TDatContRecArray& Recs, const QString& Ctrl, TDatControlRec& Rec)
{
    for (const TDatControlRec& r : Recs)
        if (TextGleich(r.EditCtrl, Ctrl)) {
            Rec = r;
            return;
        }
}

void GeaendertZuruecksetzen(TDatContRecArray& Recs, const QString& Tabelle)
{
    const QString t = Tabelle.toLower();
    for (TDatControlRec& r : Recs)
        if (t.isEmpty() || r.Tabelle.toLower() == t)
            r.WertGeaendert = false;
}

void FehlendeAngabenErmitteln(const TDatContRecArray& Recs, const QString& Tabelle, int Modus,
                              QString& ErstesCtrl, QString& Liste)
{
    ErstesCtrl.clear();
    Liste.clear();
    const QString t = Tabelle.toLower();
    bool Erster = true;
    for (const TDatControlRec& r : Recs) {
        if (r.Tabelle.toLower() != t)
            continue;
        const bool Leer = VariantLeer(r.Wert);
        const bool Fehlt = r.PrimaryKey ? Leer && (Modus == 1 || Modus == 2 || r.AngabeNotwendig)
                                        : r.AngabeNotwendig && Modus < 2 && Leer;
        if (!Fehlt)
            continue;
        Liste += r.AnzeigeName + u"\r\n"_s;
        if (Erster) {
            ErstesCtrl = r.EditCtrl;
            Erster = false;
        }
    }
}

bool AenderungVorhanden(const TDatContRecArray& Recs, TActionQuelle AQ, const QString& Tabelle,
                        const QString& Ausgenommen1, const QString& Ausgenommen2)
{
    StatusbarTextSetzen(QString(), 3);
    if (AQ != AQ_Neu && AQ != AQ_Aendern)
        return false;
    for (const TDatControlRec& r : Recs) {
        if (!r.WertGeaendert || TextLeer(r.FeldName))
            continue;
        if (!TextLeer(Tabelle) && !TextGleich(r.Tabelle, Tabelle))
            continue;
        if (TextGleich(r.FeldName, Ausgenommen1) || TextGleich(r.FeldName, Ausgenommen2))
            continue;
        StatusbarTextSetzen(u"Geändert: "_s + r.AnzeigeName, 3);
        return true;
    }
    return false;
}

namespace {
QString DatumAusTag(int Tag)
{
    return TagNummerZuDatum(Tag).toString(ProzessFormat.KurzesDatumsformat);
}
} // namespace

TSuchFilter FilterBeschreibung(const TDatContRecArray& Recs, bool MitShift)
{
    TSuchFilter F;
    const QString NL = u"\r\n"_s;
    for (const TDatControlRec& r : Recs) {
        const bool Leer = VariantLeer(r.Wert);
        const bool Zustand = TextGleich(r.AnzeigeName, u"zustand"_s);
        const bool Inaktiv = TextGleich(r.AnzeigeName, u"inaktiv"_s);
        if (Zustand || Inaktiv) {
            if (Leer && MitShift)
                continue;
            F.FilterFelder += r.AnzeigeName + u":"_s + NL;
            F.FilterWerte += (Leer ? (Zustand ? u"Ohne Gebuchte"_s : u"Ohne inaktive"_s)
                                   : VariantText(r.Wert))
                + NL;
            continue;
        }
        if (Leer)
            continue;
        const QString n = r.FeldName.toLower();
        if ((n.contains(u"datum"_s) || n.contains(u"erledigenbis"_s))
            && (r.Datentyp == Tdatentyp::i || r.Datentyp == Tdatentyp::dt)) {
            F.FilterFelder += u"Datum:"_s + NL;
            F.FilterWerte += DatumAusTag(WertAlsInteger(r.Wert));
            if (!VariantLeer(r.Wert_Max))
                F.FilterWerte += u" - "_s + DatumAusTag(WertAlsInteger(r.Wert_Max));
            F.FilterWerte += NL;
            continue;
        }
        F.FilterFelder += (r.AnzeigeName.isEmpty() ? r.FeldName : r.AnzeigeName) + u":"_s + NL;
        F.FilterWerte += VariantText(r.Wert);
        if (!VariantLeer(r.Wert_Max))
            F.FilterWerte += u" - "_s + VariantText(r.Wert_Max);
        F.FilterWerte += NL;
    }
    return F;
}

} // namespace korv
