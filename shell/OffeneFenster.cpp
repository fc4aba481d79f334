// The list of open program windows and closing them all.
#include "shell/OffeneFenster.h"

#include "core/SupportMail.h"

#include <QApplication>
#include <exception>

namespace korv {

// Finds the program's open windows by object name among Qt's top-level widgets, gathers them in
// the order of this list and closes them one after another. Closing builds on the gathered list,
// adds the visible windows it lacks and stops at the first refusal. The order here is therefore
// the closing order: with both open, FKasse is asked before F_Auftrag. The lists hold QPointers,
// so a window destroyed on the way turns into null instead of dangling.
const QStringList KorvFormNamen = {
    QStringLiteral("F_Artikel"),        QStringLiteral("F_Artikelgruppen"),
    QStringLiteral("FBenutzerRechte"),  QStringLiteral("FBilder"),
    QStringLiteral("FDebRech"),         QStringLiteral("FEin_Basis"),
    QStringLiteral("Fein_Benutzer"),    QStringLiteral("Feinsatzstellen"),
    QStringLiteral("FFahrt"),           QStringLiteral("FFahrzeug"),
    QStringLiteral("FKasse"),           QStringLiteral("F_Kettenlaenge"),
    QStringLiteral("F_KettenKomp"),     QStringLiteral("Fkontakte"),
    QStringLiteral("F_Koop_Miet"),      QStringLiteral("Fmiethead"),
    QStringLiteral("FMietobjekt"),      QStringLiteral("Fmietpreislinien"),
    QStringLiteral("F_Mitarbeiter"),    QStringLiteral("F_Postleitzahlen"),
    QStringLiteral("F_Preisschild"),    QStringLiteral("F_Speichenlaenge"),
    QStringLiteral("F_Tachomasszahl"),  QStringLiteral("FTagesgeschaeft"),
    QStringLiteral("FTexte"),           QStringLiteral("FUST"),
    QStringLiteral("F_Auftrag"),        QStringLiteral("F_WSobjekte"),
    QStringLiteral("F_WerkstattAW"),    QStringLiteral("F_Zeitplanung"),
};

QWidget* OffenesFenster(const QString& Komponentenname)
{
    const auto fenster = QApplication::topLevelWidgets();
    for (QWidget* w : fenster) {
        // A window without this property yields an invalid QVariant, which reads as false, so it
        // counts as open.
        if (w->property("korvFreigegeben").toBool())
            continue;
        if (w->objectName() == Komponentenname)
            return w;
    }
    return nullptr;
}

void KorvFormsErmitteln(TKorvForms& KorvForms, bool AuchCockpit, bool NurGeoeffnete)
{
    (void)NurGeoeffnete;
    KorvForms.clear();
    if (AuchCockpit) {
        if (QWidget* c = OffenesFenster(QStringLiteral("Fcockpit")))
            KorvForms.append(c);
    }
    for (const QString& name : KorvFormNamen) {
        if (QWidget* w = OffenesFenster(name))
            KorvForms.append(w);
    }
}

bool OffeneFensterSchliessen(bool AuchCockpit)
{
    TKorvForms liste;
    KorvFormsErmitteln(liste, AuchCockpit, false);
    // The windows outside the fixed list follow it, so that none outlives the program; the
    // cockpit, when it goes too, goes last.
    QPointer<QWidget> Cockpit = AuchCockpit ? OffenesFenster(QStringLiteral("Fcockpit")) : nullptr;
    // The gathered list has the cockpit in front; it is taken out here and appended again after
    // the other windows.
    liste.removeAll(Cockpit);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The cockpit is skipped by name too, because the pointer is null when it is meant to stay
        // open.
        if (!w->isWindow() || !w->isVisible() || w->property("korvFreigegeben").toBool()
            || liste.contains(w) || w == Cockpit.data() || w->objectName() == QStringLiteral("Frahmen")
            || w->objectName() == QStringLiteral("Fcockpit"))
            continue;
        const Qt::WindowType Art = w->windowType();
        if (Art == Qt::Popup || Art == Qt::ToolTip || Art == Qt::SplashScreen || Art == Qt::Desktop)
            continue;
        liste.append(w);
    }
    if (Cockpit)
        liste.append(Cockpit);
    for (const QPointer<QWidget>& w : liste) {
        // Closing an earlier window may have destroyed or hidden this one.
        if (!w || !w->isVisible())
            continue;
        // Read before close(), since the window may no longer exist when the handler needs its
        // name.
        const QString name = w->objectName();
        try {
            // close() gives false when the window ignores its close event; windows closed before
            // it stay closed.
            if (!w->close())
                return false;
        } catch (const std::exception& e) {
            FehlerBerichten(QStringLiteral("OffeneFensterSchliessen Fenster: ") + name,
                            FehlerOrt::Schritt, e);
            return false;
        }
    }
    return true;
}

} // namespace korv
