/*
 * Maintains the VAT rates, whose percentage is stored as a whole number of hundredths but read and
 * typed as a decimal. The hidden field Eprozent_Integer is the one bound to the table; the visible
 * Eprozentsatz is kept in step by two handlers, one for each direction. The grid receives the same
 * readable forms through display formatters and two calculated fields. Before a new or changed
 * rate is saved, both check methods run the rule about the standard rate, which needs the other
 * standard rates from the database.
 */
#include "shell/fenster/Umsatzsteuer.h"

#include "core/Datum.h"
#include "core/Feldnamen.h"
#include "database/business/UStRegeln.h"
#include "database/queries/UStAbfragen.h"
#include "controls/Komponenten.h"
#include "core/Meldungen.h"
#include "core/WertFehler.h"
#include "core/Zahlen.h"
#include "controls/binding/BindungsEreignisse.h"
#include "controls/fenster/Hinweise.h"
#include "controls/GridListen.h"
#include "database/datenfenster/Datenmenge.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/DBGrid_plus.h"

#include <QMenu>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

constexpr TFeldName FeldName = feld::UST_Bezeichnung;
constexpr TFeldName FeldDatum = feld::UST_Datum_Ab;
constexpr TFeldName FeldProzent = feld::UST_Prozent;
constexpr TFeldName FeldStandard = feld::UST_Standard;
const QString DatumAnzeige = u"UST_DatumAb_Anzeige"_s;
const QString ProzentAnzeige = u"UST_Prozent_Anzeige"_s;

QString DatumAlsText(const QVariant& Tag)
{
    bool ok = false;
    // The day is stored as a whole number. A value that is no number is shown as it stands instead
    // of being turned into a wrong date.
    const qint64 t = Tag.toLongLong(&ok);
    return ok ? ZeitwertZuDatumZeit(double(t)).toString(u"dd.MM.yyyy"_s) : Tag.toString();
}

QString ProzentFeldText(const QVariant& Wert)
{
    bool ok = false;
    const qint64 n = Wert.toLongLong(&ok);
    return ok ? ProzentAlsText(n) : QString();
}

} // namespace

QString ProzentAlsText(qint64 Hundertstel)
{
    // Whole-number arithmetic: a division by 100 in floating point would cut 19,99 to 19,98.
    const qint64 Betrag = Hundertstel < 0 ? -Hundertstel : Hundertstel;
    // The sign is set separately because whole-number division would lose it: -5 gives 0 before
    // the comma, yet must read "-0,05". The padding keeps the zero in 1905, which becomes "19,05"
    // and not "19,5".
    return (Hundertstel < 0 ? u"-"_s : QString()) + QString::number(Betrag / 100) + u","_s
        + QString::number(Betrag % 100).rightJustified(2, u'0');
}

TFUST::TFUST()
{
    ui.setupUi(this);
    ui.CoB_UStName->addItems({u"D voll"_s, u"D ermäßigt"_s, QString()});
    // No entry is selected at the start, not even the empty one at the end of the list.
    ui.CoB_UStName->setCurrentIndex(-1);
    ui.L_ProzentInteger->hide();
    ui.Eprozent_Integer->hide();

    DTP_UST_GueltigAb = new ui::DateTimePicker(ui::DateTimePicker::Kind::Date, ui.PUSt);
    DTP_UST_GueltigAb->setObjectName(u"DTP_UST_GueltigAb"_s);
    DTP_UST_GueltigAb->setGeometry(100, 40, 190, 24);
    DTP_UST_GueltigAb->setFormat(u"ddd dd.MM.yyyy"_s);
    setTabOrder(ui.CoB_UStName, DTP_UST_GueltigAb);
    setTabOrder(DTP_UST_GueltigAb, ui.Eprozentsatz);
    // A chosen date replaces the "?" of an empty picker before the binding takes the value.
    connect(DTP_UST_GueltigAb, &ui::DateTimePicker::valueChanged, this,
            [this] { DatumsPickerFormatSetzen(DTP_UST_GueltigAb, true); });

    BeschreibungLesen({.Tabellen = {KopfTabelle({.Tabelle = tabelle::UMSATZSTEUER,
                                                 .FocusControl = u"CoB_UStName"_s,
                                                 .Felder = {{.Feld = FeldName, .Control = u"CoB_UStName"_s},
                                                            {.Feld = FeldDatum, .Control = u"DTP_UST_GueltigAb"_s},
                                                            {.Feld = FeldProzent, .Control = u"Eprozent_Integer"_s},
                                                            {.Feld = FeldStandard, .Control = u"CB_IstStandard"_s}},
                                                 // Name, first day, rate and the inactive mark.
                                                 .Spalten = {FeldName, FeldDatum, FeldProzent, feld::UST_inAktiv}})},
                       .Menue = {.Anlegen = true,
                                 .Eintraege = {{u"Datei"_s, u"MI_Zwischenablage"_s,
                                                u"Angezeigte UST-Datensätze in die Zwischenablage kopieren"_s,
                                                [this] { ui.DBG_Umsatzsteuer->DatenInClipboard(); }}}}});

    data::Dataset* q = Kopf().FDQ;
    q->addField(DatumAnzeige, data::FieldType::String, data::FieldKind::InternalCalc, 10)
        ->setDisplayLabel(u"gültig ab Datum"_s);
    q->addField(ProzentAnzeige, data::FieldType::String, data::FieldKind::InternalCalc, 6)
        ->setDisplayLabel(u"%"_s);
    // Runs for each row. A null day or rate gives an empty text, so a missing rate is not shown as
    // "0,00".
    q->setOnCalcFields([](data::Dataset& d) {
        const data::Field* tag = d.findField(FeldDatum);
        const data::Field* prozent = d.findField(FeldProzent);
        if (data::Field* f = d.findField(DatumAnzeige))
            f->setValue(tag && !tag->isNull() ? DatumAlsText(tag->value()) : QString());
        if (data::Field* f = d.findField(ProzentAnzeige))
            f->setValue(prozent && !prozent->isNull() ? ProzentAlsText(prozent->asLargeInt()) : QString());
    });
    // The list shows the day as a date and the rate as a decimal; it still sorts by the stored
    // numbers.
    connect(q, &data::Dataset::afterOpen, this, [q] {
        if (data::Field* f = q->findField(FeldDatum))
            f->setDisplayFormatter(DatumAlsText);
        if (data::Field* f = q->findField(FeldProzent))
            f->setDisplayFormatter(ProzentFeldText);
    });

    // The two signals differ on purpose: textChanged also fires when the program sets the hidden
    // field, while textEdited fires only for the user's typing. Writing the decimal therefore does
    // not set off the way back.
    connect(ui.Eprozent_Integer, &QLineEdit::textChanged, this, &TFUST::Eprozent_IntegerChange);
    connect(ui.Eprozentsatz, &QLineEdit::textEdited, this, &TFUST::EprozentsatzEdited);

    HinweisHinzufuegen(ui.CB_IstStandard,
                       u"Setzen Sie bei dem Steuersatz hier ein Häkchen, zu dem die meisten Ihrer "
                       u"Artikel verkauft werden."_s,
                       true, false);
    // A record shown again after an action may hold the same hundredths as before: the decimal
    // is written anew all the same, as it may still show what was typed.
    for (QAction* a : {ui.A_Aendern, ui.A_Neu, ui.A_Loeschen, ui.A_Suchen, ui.A_Abbrechen})
        connect(a, &QAction::triggered, this, &TFUST::Eprozent_IntegerChange);
    BeschreibungAbschliessen();
}

TFUST* TFUST::Fensterzeigen(bool FormImHintergrund)
{
    return TDatenfensterForm::Fensterzeigen<TFUST>(FormImHintergrund);
}

bool TFUST::NeuPruefen(const TDatenfensterTabelle&)
{
    return StandardRegelnPruefen(false);
}

bool TFUST::AendernPruefen(const TDatenfensterTabelle&)
{
    return StandardRegelnPruefen(true);
}

bool TFUST::StandardRegelnPruefen(bool Aenderung)
{
    // The rate being changed may keep its mark; it is told by its stored key.
    std::optional<TUStSatzSchluessel> Eigener;
    data::Dataset* q = Kopf().FDQ;
    // For a new rate the key stays unset, as the row shown in the grid is then not the one being
    // saved.
    if (Aenderung && q && q->isOpen() && !q->isEmpty())
        Eigener = TUStSatzSchluessel{q->fieldByName(FeldName)->asString(),
                                     q->fieldByName(FeldDatum)->value().toLongLong()};
    const bool Standard = ui.CB_IstStandard->isChecked();
    QList<TUStSatzSchluessel> Standardsaetze;
    // The database is asked only when the rate is both standard and active; otherwise the rule is
    // judged with an empty list.
    if (Standard && !ui.CB_Inaktiv->isChecked()) {
        try {
            Standardsaetze = UStStandardSaetze();
        } catch (const std::exception& e) {
            // Unchecked is not allowed: a second standard rate would go unnoticed.
            ui::DialogService::error(QString::fromUtf8(e.what()));
            return false;
        }
    }
    const TRegelAntwort Antwort = UStStandardRegel(Standard, ui.CB_Inaktiv->isChecked(), Eigener,
                                                   Standardsaetze);
    if (!Antwort.Erlaubt)
        ui::DialogService::information(Antwort.Meldung);
    return Antwort.Erlaubt;
}

void TFUST::Eprozent_IntegerChange()
{
    // While the user types, the decimal must not be rewritten: after a "7" it would at once read
    // "7,00" and disturb the input.
    if (ui.Eprozentsatz->hasFocus())
        return;
    bool ok = false;
    const qint64 n = ui.Eprozent_Integer->text().trimmed().toLongLong(&ok);
    // An empty or unreadable hidden field is shown as "0,00".
    ui.Eprozentsatz->setText(ProzentAlsText(ok ? n : 0));
}

void TFUST::EprozentsatzEdited(const QString& Text)
{
    // The rate is typed as a decimal and stored in hundredths behind it.
    QString Hundertstel;
    if (!Text.trimmed().isEmpty()) {
        try {
            // Rounded, not cut: 19.99 * 100 comes out just below 1999 in floating point, and
            // cutting would store 1998.
            Hundertstel = QString::number(std::llround(TextZuFloat(Text) * 100.0));
        } catch (const KonvertierungsFehler&) {
        }
    }
    // Empty or unreadable input arrives here as an empty text, not as 0. Setting the field also
    // calls Eprozent_IntegerChange, which leaves the decimal alone because the user is still in
    // it.
    ui.Eprozent_Integer->setText(Hundertstel);
    AendernAnleiern(ui.Eprozent_Integer, Kern().FormRecArr, true, ui.Eprozent_Integer);
    // Starting the change shows the stored record again; the typed rate goes in once more.
    if (ui.Eprozent_Integer->text() != Hundertstel) {
        // Example: the stored rate is 1900 and the user types 7. The field is set to 700, starting
        // the change brings back 1900, and the comparison notices the difference and sets 700
        // again. By then the change is under way.
        ui.Eprozent_Integer->setText(Hundertstel);
        AendernAnleiern(ui.Eprozent_Integer, Kern().FormRecArr, true, ui.Eprozent_Integer);
    }
}

} // namespace korv
