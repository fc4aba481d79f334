// What the print commands of the data windows share: the printer a report name stores for
// this workstation, the check before a report command, the last-print stamp written into the
// shown head row, and the one non-modal preview of a window with its stored place.
#pragma once

#include "database/queries/Belegreports.h"
#include "platform/print/ReportPreview.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;

#include <functional>
#include <memory>
#include <optional>

namespace korv {

class TDatenfensterForm;
namespace data {
class Dataset;
}

// Prints on the printer stored for the report name and this workstation, asking first with
// MitWahl or when none is stored (the choice is stored). Within one command the choice is made
// once; a later printout of the same command on the PDF printer goes to a free name beside the
// chosen file, so that the pick-up note does not overwrite the order printed just before it.
TReportDrucker FensterDrucker(bool MitWahl);

// Now as the moment of a print (days since 1899-12-30 with the time of day).
double DruckJetzt();

// Whether a report command may run: "Bitte speichern Sie zunächst Ihre Änderungen." while a
// table holds a new or changed record, "Es werden keine Datensätze angezeigt." for an empty list
// (each only when Melden). False then.
bool ReportBefehlMoeglich(TDatenfensterForm* Fenster, bool Melden = true);

// Runs a report command; a fault of the database or the report reaches the user as an error.
void ReportBefehl(const std::function<void()>& Befehl);

// The key of the head row the window shows; none without one.
std::optional<qint64> GezeigterKopf(TDatenfensterForm* Fenster, const QString& SchluesselFeld);
// The keys of the rows the window's head list shows, in their order.
QList<qint64> AngezeigteKoepfe(TDatenfensterForm* Fenster, const QString& SchluesselFeld);
// The value of a day-number field of the shown head row; none when empty.
std::optional<double> GezeigterZeitwert(TDatenfensterForm* Fenster, const QString& Feld);

// Writes a field of the window's shown head row (the window's own write, which shows a fault).
using TKopfSchreiber = std::function<bool(const std::function<QString(data::Dataset&)>& Setzen)>;

// After a print: a moved stamp goes into the shown head row at once and the row is shown anew.
void LetztenDruckStempeln(TDatenfensterForm* Fenster, const TKopfSchreiber& Schreiben, const QString& Feld,
                          std::optional<double> Vorher, std::optional<double> Nachher);

// "Es sind noch keine Datensätze für @@ vorhanden. Bitte geben Sie sie in @@ ein." with the topic
// and the table's display name in double quotes.
void KeineDatensaetzeMelden(const QString& Thema, const QString& Tabelle);

// For a layout preview: true when the window shows a document; with an empty list the newest
// document of the table is shown first, and without any the user is told so.
bool BelegFuerLayoutZeigen(TDatenfensterForm* Fenster, const QString& Thema, const QString& Tabelle,
                           const QString& SchluesselFeld);

// The sub-menu of that caption in the menu "Report"; a bare item of that caption (a command
// still to come) is replaced by it, and a new one goes before the labels.
QMenu* ReportUntermenue(QMenu* Report, const QString& Titel);
// The item of that caption in the menu, enabled and running Befehl; made when the menu lacks it.
QAction* ReportEintrag(QMenu* Menue, const QString& Text, QObject* Ziel, std::function<void()> Befehl);

class TBelegVorschau;

// "Auswahl" of a window: the list of its shown documents prepared by Vorbereiten, in the preview
// (whose own print goes to the list's printer), or without one printed at once.
template <typename TListe, typename TVorbereiten>
void ListeAusgeben(TDatenfensterForm* Fenster, TBelegVorschau* Vorschau, const QString& DruckerName, bool MitWahl,
                   TVorbereiten Vorbereiten);

// The one preview a window shows of its document: not modal, its place and size stored under
// its name when it closes and restored when it opens; a new preview closes the open one. It
// keeps the prepared report as long as the preview shows it.
class TBelegVorschau : public QObject {
    Q_OBJECT
public:
    TBelegVorschau(QWidget* Fenster, QString Platz);
    ~TBelegVorschau() override;

    // Shows the prepared report; Drucken runs when the preview's print is pressed.
    template <typename TReport>
    void Zeigen(std::unique_ptr<TReport> Bericht, std::function<void()> Drucken)
    {
        report::Report& r = Bericht->Report();
        Anzeigen(std::shared_ptr<void>(std::move(Bericht)), r, std::move(Drucken));
    }
    void Schliessen();
    report::ReportPreview* Vorschau() const { return Vorschau_.data(); }

private:
    void Anzeigen(std::shared_ptr<void> Halter, report::Report& Bericht, std::function<void()> Drucken);

    QWidget* Fenster_;
    QString Platz_;
    QPointer<report::ReportPreview> Vorschau_;
    std::shared_ptr<void> Bericht_;
};

template <typename TListe, typename TVorbereiten>
void ListeAusgeben(TDatenfensterForm* Fenster, TBelegVorschau* Vorschau, const QString& DruckerName, bool MitWahl,
                   TVorbereiten Vorbereiten)
{
    if (!ReportBefehlMoeglich(Fenster))
        return;
    ReportBefehl([&] {
        auto r = std::make_unique<TListe>();
        Vorbereiten(*r);
        report::Report* Bericht = &r->Report();
        if (!Vorschau) {
            FensterDrucker(MitWahl)(*Bericht, DruckerName);
            return;
        }
        Vorschau->Zeigen(std::move(r), [Bericht, DruckerName] {
            ReportBefehl([&] { FensterDrucker(false)(*Bericht, DruckerName); });
        });
    });
}

} // namespace korv
