// The record of a data window's bound fields: value access, missing and changed values, and the
// description of the search values.
#include "database/binding/DatControlRec.h"
#include "core/Programm.h"

#include "core/Datum.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "core/Zahlformat.h"


using namespace Qt::StringLiterals;

namespace korv {

// Keeps and queries a data window's bindings by walking the array from start to end. Routines that
// write a value also set or clear its change mark; AenderungVorhanden reads the marks in the edit
// states and GeaendertZuruecksetzen takes them off again. IstFehlend judges a single binding, and
// FehlendeAngabenErmitteln gathers its findings for one table. FilterBeschreibung turns the same
// values into text. No edit control is changed here: a binding is tied to its control by the name
// in EditCtrl.
void ControlRecWert(const TDatContRecArray& Recs, const QString& FeldName, bool LeerAlsText,
                    QVariant& Wert)
{
    Wert = QVariant();
    // The walk does not stop at a match, so the last of several bindings of the same field
    // supplies the value.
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
    // Slot 0 has an empty field name, so a blank name must be turned away before the walk.
    if (TextLeer(FeldName))
        return false;
    for (TDatControlRec& r : Recs)
        if (TextGleich(r.FeldName, FeldName)) {
            r.Wert = Wert;
            // The mark is assigned, not added: passing false also removes a mark set earlier.
            r.WertGeaendert = Geaendert;
            return true;
        }
    return false;
}

bool ControlRecWertLeeren(TDatContRecArray& Recs, const QString& FeldName)
{
    for (TDatControlRec& r : Recs)
        if (r.FeldName == FeldName) {
            // Both bounds go, since a leftover Wert_Max would still belong to a range. The mark
            // makes the emptying count as an unsaved change.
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
    // A field without a binding reads as unchanged; callers cannot tell the two apart.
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
    // Cleared first, so an unknown field gives an empty name and not the caller's old text.
    Ctrl.clear();
    for (const TDatControlRec& r : Recs)
        if (r.FeldName == FeldName) {
            Ctrl = r.EditCtrl;
            return;
        }
}

// Leaves FeldName as the caller passed it when no binding has this control; with several bindings
// on one control the last one wins.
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
            // A copy: changes to Rec do not reach the array. Without a match Rec keeps its former
            // content.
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

bool IstFehlend(const TDatControlRec& r, int Modus)
{
    const bool Leer = VariantLeer(r.Wert);
    // Modus 2 checks keys alone: an empty key is missing, while an empty required field of another
    // kind is not, because that branch needs Modus < 2.
    return r.PrimaryKey ? Leer && (Modus == 1 || Modus == 2 || r.AngabeNotwendig)
                        : r.AngabeNotwendig && Modus < 2 && Leer;
}

void FehlendeAngabenErmitteln(const TDatContRecArray& Recs, const QString& Tabelle, int Modus,
                              QString& ErstesCtrl, QString& Liste)
{
    ErstesCtrl.clear();
    Liste.clear();
    const QString t = Tabelle.toLower();
    bool Erster = true;
    for (const TDatControlRec& r : Recs) {
        // An empty table name does not mean all tables here; it selects just the bindings without
        // a table.
        if (r.Tabelle.toLower() != t)
            continue;
        if (!IstFehlend(r, Modus))
            continue;
        Liste += r.AnzeigeName + u"\r\n"_s;
        // The flag, not ErstesCtrl, tells whether a first one was found, so ErstesCtrl stays empty
        // when that binding has no control, even though Liste is filled.
        if (Erster) {
            ErstesCtrl = r.EditCtrl;
            Erster = false;
        }
    }
}

bool AenderungVorhanden(const TDatContRecArray& Recs, TActionQuelle AQ, const QString& Tabelle,
                        const QString& Ausgenommen1, const QString& Ausgenommen2)
{
    // Cleared before the state is checked, so that no caption of an earlier call stays in the
    // panel.
    StatusbarTextSetzen(QString(), 3);
    if (AQ != AQ_Neu && AQ != AQ_Aendern)
        return false;
    for (const TDatControlRec& r : Recs) {
        if (!r.WertGeaendert || TextLeer(r.FeldName))
            continue;
        if (!TextLeer(Tabelle) && !TextGleich(r.Tabelle, Tabelle))
            continue;
        // The exclusions default to empty texts; these meet no binding because blank field names
        // were skipped above.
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
    return TagNummerZuDatum(Tag).toString(Programm().Formate.ProzessFormat.KurzesDatumsformat);
}
} // namespace

TSuchFilter FilterBeschreibung(const TDatContRecArray& Recs, bool MitShift)
{
    TSuchFilter F;
    const QString NL = u"\r\n"_s;
    // Every binding that is listed adds exactly one line break to each text, which keeps captions
    // and values line for line. A new branch must do the same.
    for (const TDatControlRec& r : Recs) {
        const bool Leer = VariantLeer(r.Wert);
        const bool Zustand = TextGleich(r.AnzeigeName, u"zustand"_s);
        const bool Inaktiv = TextGleich(r.AnzeigeName, u"inaktiv"_s);
        // Recognised by caption, not by field name. These two are filters even when empty: without
        // Shift an empty "zustand" gives the line "Ohne Gebuchte", with Shift it gives none.
        if (Zustand || Inaktiv) {
            if (Leer && MitShift)
                continue;
            F.FilterFelder += r.AnzeigeName + u":"_s + NL;
            F.FilterWerte += (Leer ? (Zustand ? u"Ohne Gebuchte"_s : u"Ohne inaktive"_s)
                                   : VariantText(r.Wert))
                + NL;
            continue;
        }
        // A range with only its upper bound is left out as well, since Wert alone decides.
        if (Leer)
            continue;
        const QString n = r.FeldName.toLower();
        // The name alone is not enough: the value must also be of type i or dt to be read as a day
        // number. The caption is then the fixed "Datum:", and a filled Wert_Max adds " - " and the
        // second date.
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

void ControlRecWerteLeeren(TDatContRecArray& Recs, const QString& Tabelle, bool Kopie)
{
    const QString t = Tabelle.toLower();
    for (TDatControlRec& r : Recs) {
        if (!t.isEmpty() && r.Tabelle.toLower() != t)
            continue;
        // A key with ForeignKeyTo is kept in a copy, so a copied detail row stays with its head
        // row while its own number is emptied for new numbering.
        if (!Kopie || (r.PrimaryKey && r.ForeignKeyTo.isEmpty())) {
            r.Wert = QVariant();
            r.Wert_Max = QVariant();
            r.WertGeaendert = false;
        } else if (!VariantLeer(r.Wert)) {
            r.WertGeaendert = true;
        }
    }
}

TDatContRecArray ControlRecsKopieren(const TDatContRecArray& Recs, const QString& Tabelle)
{
    TDatContRecArray Kopie;
    // For a named table the empty slot 0 is not copied, so positions in the copy differ from those
    // in Recs.
    for (const TDatControlRec& r : Recs)
        if (TextLeer(Tabelle) || TextGleich(r.Tabelle, Tabelle))
            Kopie << r;
    return Kopie;
}

} // namespace korv
