/*
 * Runs one scheduler command for the order window and either enters a proposed completion into its
 * controls or only shows a message or report. Control goes from the command and the window's
 * controls into a TPlanerAufruf, through TWerkstattplaner, and back as a TPlanerErgebnis. The
 * situation report is padded into columns and shown; a proposal needs an order in change mode and
 * a confirmation before Eintragen writes it. No state is kept between calls.
 */
#include "documents/Fertigstellungstermin.h"

#include "controls/Komponenten.h"
#include "core/Datum.h"
#include "core/TextRoutinen.h"
#include "core/TextVergleich.h"
#include "database/business/Werkstattplaner.h"
#include "database/queries/PlanerAbfragen.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/DialogService.h"
#include "shell/EntwicklerInfo.h"

#include <QComboBox>
#include <QDateTime>
#include <QFontMetrics>
#include <QLineEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The customer column is as wide as a name of 16 lower-case letters.
const QString KundenMuster = u"abcdefghijklmnop"_s;

// The report's columns filled up to the widths of their samples in the order window's font.
QList<TLageZeile> Gepolstert(QList<TLageZeile> Zeilen, const QString& IDMuster, const QFontMetrics& fm)
{
    for (TLageZeile& z : Zeilen) {
        // Padding is measured with the font's metrics, because equal character counts do not line
        // up in a proportional font.
        z.Auftrag = TextAufBreiteAuffuellen(z.Auftrag, IDMuster, u" "_s, fm, true, false);
        z.Kunde = TextAufBreiteAuffuellen(z.Kunde, KundenMuster, u" "_s, fm, false, false);
        z.Minuten = TextAufBreiteAuffuellen(z.Minuten, u"000"_s, u" "_s, fm, true, false);
    }
    return Zeilen;
}

// The controls' adapters report the values set here to the window's record, as they report a
// user's entry.
void Eintragen(const TAuftragsfensterTermin& a, const TPlanerErgebnis& e)
{
    if (a.Datum) {
        // Date and time share one number: 45000.75 puts day 45000 into the date box and 18:00 into
        // the time box.
        a.Datum->setValue(std::floor(e.Termin));
        DatumsPickerFormatSetzen(a.Datum, true);
    }
    if (a.Uhrzeit) {
        const QString Zeit = ZeitwertZuUhrzeit(e.Termin).toString(u"hh:mm"_s);
        // A listed time is selected by its index. One that is not in the list, say 16:07, is
        // entered as text only when the box is editable; otherwise the box keeps its value.
        if (const int i = a.Uhrzeit->findText(Zeit); i >= 0)
            a.Uhrzeit->setCurrentIndex(i);
        else if (a.Uhrzeit->isEditable())
            a.Uhrzeit->setEditText(Zeit);
    }
    if (a.Zustaendig) {
        // A name the box does not list leaves the selection as it is.
        if (const int i = a.Zustaendig->findText(e.Monteur, Qt::MatchExactly); i >= 0)
            a.Zustaendig->setCurrentIndex(i);
    }
}

} // namespace

QString TerminBefehlText(TTerminBefehl Befehl)
{
    switch (Befehl) {
    case TTerminBefehl::FruehesterTermin:
        return u"Frühester Fertig-Termin (nach Erledigung aller Aufträge)"_s;
    case TTerminBefehl::FruehesterTerminAndereSpaet:
        return u"Frühester Fertig-Termin (Erledigung anderer Aufträge spätest-möglich)"_s;
    case TTerminBefehl::AuftragsLage:
        break;
    }
    return u"Auftrags-Lage"_s;
}

bool Fertigstellungsterminberechnen(const TAuftragsfensterTermin& a, TTerminBefehl Befehl)
{
    const bool Lage = Befehl == TTerminBefehl::AuftragsLage;
    if (!Lage && a.AQ == AQ_Neu) {
        // The new order is not stored yet: the first command says so, the second stays silent.
        if (Befehl == TTerminBefehl::FruehesterTermin)
            ui::DialogService::information(u"Bitte speichern Sie zunächst Ihre Änderungen."_s);
        return false;
    }
    TPlanerAufruf Aufruf;
    Aufruf.Jetzt = a.Jetzt > 0 ? a.Jetzt : DatumZeitZuZeitwert(QDateTime::currentDateTime());
    Aufruf.ArbeitsbeginnMoeglichstSpaet = Befehl == TTerminBefehl::FruehesterTerminAndereSpaet;
    if (a.Zustaendig)
        for (int i = 0; i < a.Zustaendig->count(); ++i)
            if (!TextLeer(a.Zustaendig->itemText(i)))
                Aufruf.AngeboteneMonteure << a.Zustaendig->itemText(i);
    // The situation report concerns no single order, so these three fields keep their defaults for
    // it.
    if (!Lage) {
        Aufruf.AuftragsID = a.AuftragsID;
        Aufruf.AuftragsMitarbeiter = a.Zustaendig ? a.Zustaendig->currentText() : QString();
        // Empty or non-numeric text gives 0 minutes, and so does "1,5", since toInt takes whole
        // numbers only.
        Aufruf.MinutenAktuellerAuftrag = a.DauerMin ? a.DauerMin->text().trimmed().toInt() : 0;
    }
    PlanerEinstellungenLesen(Aufruf);

    TPlanerDatenbankQuelle Quelle;
    TWerkstattplaner Planer(Quelle);
    TPlanerErgebnis e = Planer.Berechnen(Aufruf);
    if (!e.Berechnet) {
        ui::DialogService::information(e.Meldung);
        return false;
    }
    if (Lage) {
        // Without a window the application's default font measures the columns.
        const QFontMetrics fm(a.Fenster ? a.Fenster->font() : QFont());
        e.ListeA = Gepolstert(e.ListeA, u"22222"_s, fm);
        e.ListeB = Gepolstert(e.ListeB, u"22222"_s, fm);
        e.ListeC = Gepolstert(e.ListeC, u"2222"_s, fm);
        const QString Text = LageText(e);
        if (Text.isEmpty())
            ui::DialogService::information(u"Nach aktuellem Stand sind keine Probleme zu erwarten."_s);
        else
            TF_info::Fensterzeigen(Text, u"Info zu Aufträgen"_s, 0, 0, nullptr);
        // False even though the report was shown: true is kept for values entered into the
        // controls.
        return false;
    }
    // Without a moment there is nothing to enter: the answer only says why.
    if (!e.TerminGefunden || a.AQ != AQ_Aendern) {
        // Also reached with a moment found when the order is not in change mode; the message then
        // tells the result without offering entry.
        ui::DialogService::information(e.Meldung);
        return false;
    }
    // Declining leaves the controls untouched.
    if (!ui::DialogService::confirm(e.Meldung + u"\r\nMöchten Sie diese Werte in den Auftrag eintragen?"_s))
        return false;
    Eintragen(a, e);
    return true;
}

} // namespace korv
