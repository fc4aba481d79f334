/*
 * Gives the parts of the settings window their access to controls by name and the helpers they
 * share. Reads and writes go through the adapter that ControlAdapterVon picks for the control, so
 * callers need not know its kind. Until Fenster_ is set, every lookup yields null and the helpers
 * built on it do nothing.
 */
#include "shell/einstellungen/EinstellungsTeil.h"

#include "controls/ControlAdapter.h"
#include "controls/Komponenten.h"
#include "core/Farben.h"
#include "core/TextVergleich.h"
#include "platform/ui/DialogService.h"
#include "shell/einstellungen/OrdnerPruefung.h"

#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionViewItem>

namespace korv {

QString ControlTextLesen(const QWidget* Fenster, const QString& Name)
{
    const QWidget* c = Fenster ? WinControlNachName(Name, Fenster) : nullptr;
    return c ? ControlAdapterVon(c).Text(c) : QString();
}

bool ControlTextSetzen(QWidget* Fenster, const QString& Name, const QString& Text)
{
    QWidget* c = Fenster ? WinControlNachName(Name, Fenster) : nullptr;
    if (!c)
        return false;
    ControlAdapterVon(c).TextSetzen(c, Text);
    return true;
}

// " 12 " gives 12 and "0" gives 0, while "", "12a" and numbers beyond int give nullopt, so a real
// zero stays distinct from no number.
std::optional<int> GetrimmteGanzzahl(const QString& Text)
{
    bool ok = false;
    const int n = TextTrimmen(Text).toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

void FarbZelleBeginnen(QPainter* P, const QStyleOptionViewItem& Option, std::optional<int> Schrift,
                       std::optional<int> Hintergrund)
{
    QColor Hg = Hintergrund ? FarbeAlsQColor(*Hintergrund, Option.palette) : QColor();
    QColor Vg = Schrift ? FarbeAlsQColor(*Schrift, Option.palette) : QColor();
    // A missing colour and a stored one that yields no valid QColor both end here, with the
    // palette's colour.
    if (!Hg.isValid())
        Hg = Option.palette.color(QPalette::Base);
    if (!Vg.isValid())
        Vg = Option.palette.color(QPalette::Text);
    // Each call needs a matching restore() by the caller, or the pen leaks into the next cell.
    P->save();
    P->fillRect(Option.rect, Hg);
    P->setPen(Vg);
}

QWidget* TEinstellungsTeil::Control(const QString& Name) const
{
    return Fenster_ ? WinControlNachName(Name, Fenster_) : nullptr;
}

QLineEdit* TEinstellungsTeil::Edit(const QString& Name) const
{
    return qobject_cast<QLineEdit*>(Control(Name));
}

void TEinstellungsTeil::AlsBearbeitungSchreiben(const std::function<void()>& Schreiben) const
{
    if (AlsBearbeitung)
        AlsBearbeitung(Schreiben);
    else
        Schreiben();
}

void TEinstellungsTeil::BeimVerlassen(QWidget* Control, std::function<void()> Reaktion)
{
    // Verlassen_ holds the registration, which ties the reports to the life of this part.
    if (Control && Fenster_)
        Verlassen_.Hinzufuegen(ControlAdapterVon(Control).VerlassenMelden(Control, Fenster_, std::move(Reaktion)));
}

void TEinstellungsTeil::OrdnerWaehlenUndEintragen(QWidget* Edit, const QString& Titel, const QString& Start) const
{
    if (!Edit)
        return;
    const QString Ordner = ui::DialogService::chooseFolder(Titel, Start);
    // A cancelled dialog returns an empty path, and the test order keeps the folder check from
    // running on it.
    if (Ordner.isEmpty() || !OrdnerPruefenOderAnlegen(Ordner))
        return;
    ControlAdapterVon(Edit).TextSetzen(Edit, QDir::cleanPath(Ordner));
}

void TEinstellungsTeil::MinimumIntegerWert_InEdit_WennLeer(QLineEdit* Edit, int Wert) const
{
    // Only blank text is replaced: with Wert 5, "  " becomes "5", but an entered "0" stays.
    if (!Edit || !TextTrimmen(Edit->text()).isEmpty())
        return;
    Edit->setText(QString::number(Wert));
}

} // namespace korv
