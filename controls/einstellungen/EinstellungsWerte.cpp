/*
 * Moves setting values between the stored tables and the controls of a settings window. The
 * window's caption gives the area, and area plus object name lead to the key, the value type and
 * whether the setting belongs to the user. On opening, the stored values go into the controls
 * through their adapters; later changes gather in a list owned by the caller, one entry per
 * control, and saving writes that list and updates GlobConfRec for the entries that were written.
 * Two further ways lead a user to the control of a missing setting and save the priority-colour
 * grid.
 */
#include "controls/einstellungen/EinstellungsWerte.h"

#include "controls/ControlAdapter.h"
#include "controls/Komponenten.h"
#include "controls/KomponentenIndex.h"
#include "controls/Listen.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "controls/FensterDienste.h"
#include "core/ShellDienste.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "database/settings/Einstellungen.h"
#include "database/settings/PrioFarben.h"
#include "database/sql/SQLWerte.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/dialog/DialogService.h"
#include "platform/ui/StringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QCoreApplication>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace korv {

namespace {

// A control without the property counts as tag 0.
int Tag(const QWidget* c)
{
    return c->property("tag").toInt();
}

QString WertTextEinstellungsWerte(const QVariant& Wert)
{
    return VariantLeer(Wert) || IstSQLNull(Wert) ? QString() : VariantText(Wert);
}

// An invalid QVariant stands for both a missing row and a stored NULL, so callers need not tell
// them apart. The user's table is read by key alone, the other one by area and key.
QVariant Gespeichert(const QString& Bereich, const QString& Key, bool User, Tdatentyp Typ)
{
    QVariant Wert;
    bool gefunden = User ? SQL_Lesen_UserConfig(Key, Wert, Typ) : SQL_Lesen_ConfigAll(Bereich, Key, Wert, Typ);
    if (!gefunden || IstSQLNull(Wert))
        return {};
    return Wert;
}

} // namespace

// Cuts the 13 letters of "einstellungen" out of the caption, whatever their case, and trims the
// rest. A caption without that word comes back trimmed, as the area itself. The result has to
// match the areas in the bindings, so changing a window title changes which settings are found.
QString BereichAusFormCaption(const QString& Caption)
{
    QString Rest = Caption;
    const qsizetype p = Caption.toLower().indexOf(QStringLiteral("einstellungen"));
    if (p >= 0)
        Rest.remove(p, 13);
    Rest = TextTrimmen(Rest);
    if (TextGleich(Rest, QStringLiteral("globale")))
        return QStringLiteral("Basis");
    return Rest;
}

void FormControlsAusEinstellungenSetzen(QWidget* Fenster)
{
    if (!Fenster)
        return;
    const QString Bereich = BereichAusFormCaption(Fenster->windowTitle());
    // A settings window shows dozens of settings: one reading of the area's rows and of the
    // user's rows answers them all.
    const TConfigAllLesung GlobaleZeilen(Bereich);
    const TUserConfigLesung Benutzerzeilen;
    // The walk passes over the inner parts of controls (the edit inside a combo box or a spin
    // box), which belong to their control.
    for (QObject* o : FensterKomponenten(Fenster)) {
        if (!o->isWidgetType() || o->objectName().isEmpty())
            continue;
        auto* c = static_cast<QWidget*>(o);
        const TControlAdapter& A = ControlAdapterVon(c);
        // An edit with tag 1 is filled by its window.
        if (!A.EinstellungsTyp(Tdatentyp::s) || (A.Typ() == TControltyp::e && Tag(c) == 1))
            continue;
        ControlAusEinstellungSetzen(c, Bereich, false);
    }
}

void ControlAusEinstellungSetzen(QWidget* c, const QString& Bereich, bool MitLeerEintrag)
{
    if (!c)
        return;
    QString Key;
    Tdatentyp Typ = Tdatentyp::s;
    // Typ is the type the binding gives; the adapter then decides from it which type this kind of
    // control reads, or that it shows no settings.
    if (!EinRecKeyZuControl(Bereich, c->objectName(), Key, Typ)) {
        if (Tag(c) != 1)
            ui::DialogService::information(MeldungMitWerten(
                QStringLiteral("Für das Fensterelement @@ im Bereich @@ konnte (im GlobConfRec) kein Key gefunden werden."),
                c->objectName(), Bereich));
        return;
    }
    const TControlAdapter& A = ControlAdapterVon(c);
    const std::optional<Tdatentyp> Gelesen = A.EinstellungsTyp(Typ);
    if (!Gelesen)
        return;
    const bool User = EinRecUserAbhaengigZuControl(Bereich, c->objectName());
    const QString StandardBereich = User ? BereichAktuellerBenutzer : QStringLiteral("Basis");
    const bool Zahl = *Gelesen == Tdatentyp::i;
    // The fallbacks are functions, so a default is looked up only if the adapter asks for it. They
    // hold references to locals of this method and must not be kept beyond the call below.
    TEinstellungsVorgaben Vorgaben;
    Vorgaben.Flag = [&Key, &Bereich] { return EinstellungBool(Key, false, Bereich); };
    Vorgaben.Zahl = [&Key, &StandardBereich] {
        QVariant w;
        EinstellungLesen(StandardBereich, Key, w);
        return w;
    };
    // The entry of the area "Basis" is read even for a user's setting. No entry gives nullopt,
    // which differs from an entry with empty text.
    Vorgaben.BasisEintrag = [&Key, Zahl]() -> std::optional<QString> {
        QVariant Basis;
        if (!EinstellungLesen(QStringLiteral("Basis"), Key, Basis))
            return std::nullopt;
        return Zahl ? QString::number(EinstellungGanzzahl(Basis)) : WertTextEinstellungsWerte(Basis);
    };
    A.EinstellungswertZeigen(c, Gespeichert(Bereich, Key, User, *Gelesen), Zahl, MitLeerEintrag, Vorgaben);
}

void ControlWertLesen(QWidget* c, QVariant& Wert, bool NichtText)
{
    Wert = c ? ControlAdapterVon(c).Einstellungswert(c, NichtText) : QVariant();
}

// Keeps one entry per control: the first change creates it with its binding, and a later change of
// the same control replaces only the value. Changing a field from "5" to "7" and then "8"
// therefore leaves one entry with "8".
void Aenderung_In_EinRec_Eintragen(TEinRecArr& Liste, QWidget* Fenster, QWidget* c, bool AuchOhneFokus)
{
    if (!c || !Fenster)
        return;
    const TControlAdapter& A = ControlAdapterVon(c);
    // Runs before the focus check, so it also takes effect for an input that is then not recorded.
    A.EinzelauswahlWahren(c);
    if (!A.EingabeBeachten(c, AuchOhneFokus))
        return;

    const QString Bereich = BereichAusFormCaption(Fenster->windowTitle());
    TEinRec* Eintrag = nullptr;
    // A list whose first entry has no area holds nothing yet and is replaced by one fresh entry.
    if (Liste.isEmpty() || TextTrimmen(Liste.first().Bereich).isEmpty()) {
        Liste = {TEinRec{}};
        Eintrag = &Liste.first();
    } else {
        for (TEinRec& r : Liste)
            if (TextGleich(r.Bereich, Bereich) && TextGleich(r.Control, c->objectName())) {
                Eintrag = &r;
                break;
            }
        if (!Eintrag) {
            Liste.append(TEinRec{});
            // The pointer is taken after the append, which may move the elements; nothing may be
            // appended while it is in use.
            Eintrag = &Liste.last();
        }
    }
    // Only a fresh entry has an empty area, so the binding is looked up once per control.
    if (Eintrag->Bereich.isEmpty()) {
        Eintrag->Bereich = Bereich;
        Eintrag->Control = c->objectName();
        EinRecKeyUndUserZuControl(Bereich, c->objectName(), Eintrag->Key, Eintrag->UserAbhaengig);
        Eintrag->WertTyp = EinRecWertTypZuControl(Bereich, c->objectName());
    }
    QVariant Wert;
    // Values of types other than text are asked for as non-text, which makes a combo box give a
    // whole number.
    ControlWertLesen(c, Wert, Eintrag->WertTyp != Tdatentyp::s);
    LogZeileSchreiben(QStringLiteral("Aenderung_In_EinRec_Eintragen 1 Control: ") + c->objectName()
                          + QStringLiteral("  Wert: ") + VariantText(Wert),
                      true, 1);
    Eintrag->Wert = Wert;
    LogZeileSchreiben(QStringLiteral("Aenderung_In_EinRec_Eintragen 2 Control: ") + c->objectName()
                          + QStringLiteral("  Wert: ") + VariantText(Wert),
                      true, 1);
}

// Writes entry by entry and goes on after a failure, so one refused setting does not hold back the
// others. The list is not emptied here. The result tells whether it held entries and not whether
// they were saved; failures are found in NichtGespeichert.
bool GeaenderteEinstellungenSpeichern(TEinRecArr& Liste, bool MitPrioFarben,
                                      QStringList* NichtGespeichert)
{
    QStringList Fehlgeschlagen;
    for (TEinRec& r : Liste) {
        QString Key;
        Tdatentyp Typ = Tdatentyp::s;
        // An entry whose control has no binding is passed over without counting as failed.
        if (!EinRecKeyZuControl(r.Bereich, r.Control, Key, Typ))
            continue;
        r.Key = Key;
        bool ok = false;
        QString Grund;
        if (VariantNichtLeer(r.Wert)) {
            // Only the write to CONFIGALL can give a reason; the other failures are listed with
            // the key alone.
            ok = r.UserAbhaengig ? SQL_update_UserConfig(Key, r.Wert, r.WertTyp)
                                 : SQL_update_ConfigAll(r.Bereich, Key, r.Wert, r.WertTyp, false, &Grund);
        } else {
            ok = r.UserAbhaengig ? SQL_Delete_UserConfig(Key) : SQL_Delete_ConfigAll(r.Bereich, Key);
        }
        // The binding follows the table: a value that was not written does not stand in for the stored one.
        if (const int i = EinRecIndex(r.Bereich, Key); ok && i >= 0)
            GlobConfRec[i].Wert = r.Wert;
        if (!ok)
            Fehlgeschlagen << (Grund.isEmpty() ? Key : Key + QStringLiteral(": ") + Grund);
    }
    // The colour rules do not come from the change list, so they are saved even when it is empty;
    // the result is then still false.
    if (MitPrioFarben) {
        if (ui::StringGrid* Grid = Fensterdienste().EinBasisPrioFarbenGrid())
            Fehlgeschlagen << PrioFarbenAusGridSpeichern(*Grid);
    }
    if (NichtGespeichert)
        *NichtGespeichert = Fehlgeschlagen;
    if (!Fehlgeschlagen.isEmpty())
        ui::DialogService::error(QStringLiteral("Diese Einstellungen konnten nicht gespeichert werden; gespeichert "
                                                "bleibt für sie der bisherige Wert:\r\n")
                                 + Fehlgeschlagen.join(QStringLiteral("\r\n")));
    return !Liste.isEmpty();
}

bool FehlendeEinstellungAbfragen(const QString& ControlName, const QString& Titel, const QString& FensterName,
                                 bool MitFensterHinweis, bool MitErneutHinweis, bool MitNachfrage)
{
    if (MitNachfrage) {
        const QString Frage =
            MeldungMitWerten(QStringLiteral("Um diese Programm-Funktion nutzen zu können muss in \"Globale "
                                            "Einstellungen\" ein Wert für \"@@\"  eintragen werden."),
                             Titel)
            + QStringLiteral("\r\nMöchten Sie diesen Wert jetzt eintragen?");
        if (ui::DialogService::ask(Frage, ui::DialogButton::Yes | ui::DialogButton::No, ui::DialogKind::Information)
            != ui::DialogButton::Yes)
            return false;
    }
    // The window has to be shown first, because the next line fetches it.
    Shell().EinBasisFensterZeigen();
    QWidget* Fenster = Fensterdienste().EinBasisFenster();
    if (!Fenster)
        return false;
    QWidget* c = WinControlNachName(ControlName, Fenster);
    if (!c) {
        ui::DialogService::information(QStringLiteral("Das Control \"") + ControlName
                                       + QStringLiteral("\" konnte leider nicht gefunden werden."));
        return false;
    }
    // Every page that holds the control, from the control outwards, becomes the shown page.
    for (QWidget* w = c; w && w != Fenster; w = w->parentWidget()) {
        QWidget* Eltern = w->parentWidget();
        // A QTabWidget keeps its pages in an inner stack, so the tab widget is the page's
        // grandparent. Walking on up to the window also switches the outer tabs when tab widgets
        // are nested.
        if (Eltern && qobject_cast<QTabWidget*>(Eltern->parentWidget())) {
            auto* Tabs = static_cast<QTabWidget*>(Eltern->parentWidget());
            const int i = Tabs->indexOf(w);
            if (i >= 0)
                Tabs->setCurrentIndex(i);
        }
    }
    // A page wider or taller than the window shows the control: every scrolled area around it
    // scrolls to it once the page just shown is laid out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QWidget* w = c->parentWidget(); w && w != Fenster; w = w->parentWidget())
        if (auto* Rollen = qobject_cast<QScrollArea*>(w))
            Rollen->ensureWidgetVisible(c, 20, 20);
    c->setFocus();
    ControlBlinken(c, 5);
    // The hint that names the window takes precedence when both flags are set.
    if (MitFensterHinweis)
        ui::DialogService::information(MeldungMitWertenInAnfuehrungszeichen(
            QStringLiteral("Öffnen Sie nach dem Speichern Ihrer Eingaben wieder das Fenster @@ und führen die Funktion erneut aus"),
            FensterName));
    else if (MitErneutHinweis)
        ui::DialogService::information(QStringLiteral("Führen Sie nach dem Speichern Ihrer Eingaben die Funktion erneut aus"));
    return true;
}

// Six columns make up a rule. Row 0 is read along, so that an index in Regeln equals the grid row,
// but it is left out when the rules are written back.
QStringList PrioFarbenAusGridSpeichern(ui::StringGrid& Grid)
{
    QList<QStringList> Regeln;
    for (int Zeile = 0; Zeile < Grid.rowCount(); ++Zeile) {
        QStringList c;
        for (int i = 0; i < 6; ++i)
            c << Grid.cell(Zeile, i);
        Regeln << c;
    }
    const QStringList Fehlgeschlagen = PrioFarbenSpeichern(Regeln);
    // Skipped rows come back as they were; completed ones with their defaults.
    for (int Zeile = 1; Zeile < Regeln.size(); ++Zeile)
        for (int i = 0; i < 6; ++i)
            Grid.setCell(Zeile, i, Regeln[Zeile][i]);
    return Fehlgeschlagen;
}

} // namespace korv
