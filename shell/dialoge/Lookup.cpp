#include "shell/dialoge/Lookup.h"
#include "controls/FensterRegister.h"

#include "core/Log.h"
#include "core/Meldungen.h"
#include "controls/ControlTexte.h"
#include "core/TextVergleich.h"
#include "controls/binding/Eingabehilfen.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/queries/Datenbankzugriff.h"
#include "platform/ui/DialogService.h"
#include "shell/dialoge/DialogPlatz.h"
#include "shell/dialoge/Suchergebnis.h"

#include <QComboBox>
#include <QLineEdit>

#include <functional>

namespace korv {

namespace {

const QString ProgrammfehlerVorlage = QStringLiteral(
    "Programmfehler. Diese Meldung sollten Sie nie sehen. Bitte informieren Sie den Entwickler.\r\n"
    "Interne Meldung: @@");

QString ControlText(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    return {};
}

// Opens the query and shows the dialog; a database error is shown and ends the lookup as a
// cancel, with the dialog gone.
int OeffnenUndZeigen(TFsuchergebnis* D, QWidget* Sender, bool AufErsteZeile = false)
{
    FokusMerker Fokus(Sender);
    if (!D->AbfrageOeffnenOderAufgeben())
        return LookupAbgebrochen;
    if (AufErsteZeile)
        D->FDQsuchergebnis->first();
    D->Set_OptimaleFensterposition(Sender);
    const int Ergebnis = D->Zeigen();
    Fokus.Zurueckgeben();
    return Ergebnis;
}

QString LayoutNameZu(const QString& LookupFeld)
{
    return QStringLiteral("Lookup_") + TextTrimmen(LookupFeld);
}

} // namespace

namespace {

// The dialog of a several-field lookup with its statement: what the user typed travels as
// parameters, never inside the statement's text.
int xFelderLookupZeigen(QWidget* Sender, QLineEdit* ZielEdit, const QString& LookupFeld,
                        const QString& Titel, const QString& LogText,
                        const std::function<QString(data::Dataset&)>& SQLSetzen, bool AufErsteZeile)
{
    if (!Sender)
        return LookupAbgebrochen;
    TFsuchergebnis* D = TFsuchergebnis::Erzeugen(false);
    D->Lookup_Edit = Sender;
    D->Ziel_Edit = ZielEdit ? ZielEdit : qobject_cast<QLineEdit*>(Sender);
    D->Lookup_Feld = LookupFeld;
    D->LookupLayoutName = LayoutNameZu(LookupFeld);
    D->setWindowTitle(Titel);

    const QString SQL = SQLSetzen(*D->FDQsuchergebnis);
    LogZeileSchreiben(LogText + SQL, true, 1);
    return OeffnenUndZeigen(D, Sender, AufErsteZeile);
}

} // namespace

int xFelderLookup(QWidget* Sender, QLineEdit* ZielEdit, const TxFelderLookupParameter& P)
{
    return xFelderLookupZeigen(
        Sender, ZielEdit, P.LookupFeld, xFelderLookupTitel(P), QStringLiteral("xFelder Lookup: "),
        [&](data::Dataset& q) { return xFelderLookupAbfrage(q, P, ControlText(Sender)); }, false);
}

int xFelderLookupOder(QWidget* Sender, QLineEdit* ZielEdit, const TxFelderLookupOderParameter& P)
{
    return xFelderLookupZeigen(Sender, ZielEdit, P.LookupFeld, xFelderLookupOderTitel(P),
                               QStringLiteral("xFelder Lookup (Oder): "),
                               [&](data::Dataset& q) { return xFelderLookupOderAbfrage(q, P); }, true);
}

bool EditLookupMitFilter(QWidget* Edit, const QString& Feld, const QString& FilterFeld,
                         const QVariant& FilterWert, bool AlleWerteZeigen, const QString& SortFeld1,
                         const QString& SortFeld2)
{
    auto* E = qobject_cast<QLineEdit*>(Edit);
    if (!E)
        return false;
    TxFelderLookupParameter P;
    P.LookupFeld = Feld;
    P.Anzeigefelder = {Feld};
    P.AlleWerteZeigen = AlleWerteZeigen;
    P.SortFeld1 = SortFeld1;
    P.SortFeld2 = SortFeld2;
    if (!FilterFeld.isEmpty())
        P.Filter.append({FilterFeld, FilterWert.toString(), {}});
    const int Ergebnis = xFelderLookup(E, nullptr, P);
    EditFokusAmEnde(E);
    return Ergebnis == LookupGeleertCode || Ergebnis == LookupUebernommenCode;
}

bool EditLookup(QWidget* Edit, const QString& Feld, bool AlleWerteZeigen, const QString& SortFeld1,
                const QString& SortFeld2)
{
    return EditLookupMitFilter(Edit, Feld, {}, {}, AlleWerteZeigen, SortFeld1, SortFeld2);
}

void LookupDialogZeigen(QWidget* Sender, const TLookupDialogParameter& Vorgabe, QVariant& Ergebnis)
{
    TFsuchergebnis* D = TFsuchergebnis::Erzeugen(false);
    D->Lookup_Feld = Vorgabe.LookupFeld;
    D->LookupLayoutName = LayoutNameZu(Vorgabe.LookupFeld);
    D->ErsteSpalteVerbergen = Vorgabe.ErsteSpalteVerbergen;

    TLookupDialogParameter P = Vorgabe;
    if (auto* E = qobject_cast<QLineEdit*>(Sender); E && E->isModified())
        P.FilterWert1 = E->text();

    const QString SQL = LookupDialogAbfrage(*D->FDQsuchergebnis, P);
    LogZeileSchreiben(QStringLiteral("Lookup FSuchergebnis.FDQsuchergebnis.SQL: ") + SQL, false, 1);
    OeffnenUndZeigen(D, Sender);
    Ergebnis = LookupStand.LookupErgebnis;
}

int LookupMitSQLZeigen(QLineEdit* Edit, const QString& LookupFeld, const QString& SQLText)
{
    return LookupMitSQLZeigen(Edit, LookupFeld, SQLAnweisung{SQLText, {}});
}

int LookupMitSQLZeigen(QLineEdit* Edit, const QString& LookupFeld, const SQLAnweisung& Anweisung)
{
    if (!Edit || Anweisung.SQL.trimmed().isEmpty())
        return LookupAbgebrochen;
    TFsuchergebnis* D = TFsuchergebnis::Erzeugen(false);
    D->Lookup_Edit = Edit;
    D->Ziel_Edit = Edit;
    D->Lookup_Feld = LookupFeld;
    D->LookupLayoutName = LayoutNameZu(LookupFeld);
    LookupAnweisungSetzen(*D->FDQsuchergebnis, Anweisung);
    return OeffnenUndZeigen(D, Edit);
}

bool LookupZuControl(QWidget* Control, TDatContRecArray& RecArr)
{
    if (!Control)
        return false;
    TDatControlRec R;
    ControlRecZuCtrl(RecArr, Control->objectName(), R);
    const bool KeyLeer = TextTrimmen(R.Lookup_FeldKey).isEmpty();
    const bool ResultLeer = TextTrimmen(R.Lookup_FeldResult).isEmpty();
    auto* Edit = qobject_cast<QLineEdit*>(Control);
    if (KeyLeer != ResultLeer) {
        ui::DialogService::information(MeldungMitWerten(
            ProgrammfehlerVorlage, QStringLiteral("Bei Control ") + Control->objectName() +
                                       QStringLiteral(" fehlt die Definition eines Lookupfeldes.")));
        return false;
    }
    if (KeyLeer && Edit)
        return EditLookup(Edit, R.FeldName, false);

    const QVariant Alt = R.Wert;
    TLookupDialogParameter P;
    P.LookupFeld = R.Lookup_FeldKey;
    // The key beside the text the control shows: an employee is chosen by the short name, not
    // by a number the user never sees.
    P.Anzeigefelder = {R.Lookup_FeldKey, R.Lookup_FeldResult};
    P.FilterFeld1 = R.Lookup_FeldResult;
    QVariant Neu;
    LookupDialogZeigen(Control, P, Neu);
    // A cancel leaves the control as it was.
    if (IstDatenbankNull(Neu) || Neu.toString() == Alt.toString())
        return false;
    QString Text;
    if (!Neu.toString().isEmpty()) {
        Text = LookupAnzeigeLesen(R.Lookup_FeldResult, R.Lookup_FeldKey, Neu);
    } else if (!Edit) {
        return true;
    }
    if (Edit)
        Edit->setText(Text);
    else if (auto* c = qobject_cast<QComboBox*>(Control))
        c->setCurrentText(Text);
    return true;
}

} // namespace korv
