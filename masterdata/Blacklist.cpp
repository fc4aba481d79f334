/*
 * The window over the table of blocked mail addresses, described as one head table with a single
 * field. MailadresseZeigen opens it through Fensterzeigen and then lets AdresseSuchen move the
 * list to a matching row. MailadressOK, which NeuPruefen calls, reads the entered value from the
 * form's records and not from the control.
 */
#include "masterdata/Blacklist.h"

#include "core/Feldnamen.h"
#include "core/Meldungen.h"
#include "controls/ShellZuordnung.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "controls/GridListen.h"
#include "database/datenfenster/Datenmenge.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/DBGrid_plus.h"

using namespace Qt::StringLiterals;

namespace korv {

namespace {
constexpr TFeldName FeldMail = feld::BLM_Mailadresse;
} // namespace

TF_Blacklist::TF_Blacklist()
{
    ui.setupUi(this);
    Beschreiben({.Tabellen = {KopfTabelle({.Tabelle = tabelle::BLACKLISTMAIL,
                                           .FocusControl = u"E_Mail"_s,
                                           .Felder = {{.Feld = FeldMail, .Control = u"E_Mail"_s}}})},
                 // The window prints no labels.
                 .Menue = {.Anlegen = true, .MitReport = false}});
    Menue = BeschriebenesMenue();
}

TF_Blacklist* TF_Blacklist::Fensterzeigen()
{
    TF_Blacklist* f = TDatenfensterForm::Fensterzeigen<TF_Blacklist>(false);
    // Clears just these two state bits, so a minimized or maximized window returns to normal size
    // and keeps its other states.
    f->setWindowState(f->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    return f;
}

TF_Blacklist* TF_Blacklist::MailadresseZeigen(const QString& Mailadresse)
{
    TF_Blacklist* f = Fensterzeigen();
    f->AdresseSuchen(Mailadresse);
    return f;
}

void TF_Blacklist::AdresseSuchen(const QString& Mailadresse)
{
    if (ZeigenVerweigert())
        return;
    data::Dataset* q = Kopf().FDQ;
    if (!q || !q->isOpen())
        return;
    const data::Field* f = q->findField(FeldMail);
    if (!f)
        return;
    // The loop below ends at recordCount, so the rows are fetched completely before it starts.
    q->fetchAll();
    for (int Zeile = 0; Zeile < q->recordCount(); ++Zeile)
        if (q->value(Zeile, f->index()).toString().startsWith(Mailadresse, Qt::CaseSensitive)) {
            // value counts rows from 0, recNo and moveTo from 1: a hit at Zeile 4 is record 5. If
            // the list already stands there, it is neither moved nor clicked.
            if (q->recNo() != Zeile + 1) {
                q->moveTo(Zeile + 1);
                DBG_CellClick(Kopf(), -1);
            }
            return;
        }
}

bool TF_Blacklist::MailadressOK()
{
    QString Adresse;
    // A null value becomes empty text and so fails the "@" test below.
    for (const TDatControlRec& r : std::as_const(Kern().FormRecArr))
        if (TextGleich(r.FeldName, FeldMail))
            Adresse = VariantLeer(r.Wert) ? QString() : r.Wert.toString();
    if (Adresse.contains(u'@'))
        return true;
    ui::DialogService::information(
        u"In einer E-Mail-Adresse muss das Zeichen \"@\" enthalten sein."_s);
    ui.E_Mail->setFocus();
    return false;
}

} // namespace korv
