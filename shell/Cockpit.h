// The cockpit: the program's menu window with the function tree, its search box and the list
// of recently used functions; it reopens the last used window at start and offers the version
// notes after an update.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace korv {

// Recent entries beginning with one of these texts are not reopened at start: they are system
// and settings functions, not windows to work in.
inline const QStringList CockpitNichtWiederOeffnen = {
    QStringLiteral("Einstellungen"),
    QStringLiteral("Datenbank aktualisieren"),
    QStringLiteral("Datenbank-Integrität"),
    QStringLiteral("Datenbank sichern"),
    QStringLiteral("Datenbank mit Backup wiederherstellen"),
    QStringLiteral("Miet-Termine senden"),
    QStringLiteral("Globale Einstellungen"),
    QStringLiteral("Benutzer-Einstellungen"),
    QStringLiteral("Vergleich_FDQ_FeldRec"),
    QStringLiteral("Cockpit"),
    QStringLiteral("Version"),
    QStringLiteral("Log-Datei an Support"),
    QStringLiteral("Log-Datei ansehen Strg+L"),
};

inline const QString SchluesselCockpitAnzahlZuletzt = QStringLiteral("User_Cockpit_Anzahl_zuletzt_verwendet");
inline const QString SchluesselVersionsAenderungenGezeigt = QStringLiteral("User_VersionsAenderungenGezeigt_Version");
inline const QString SchluesselHinweistexteAusblenden = QStringLiteral("User_HinweistexteAusblenden_CC");

class TFcockpit : public QWidget {
    Q_OBJECT
public:
    // Creates the cockpit (not shown); it is found among the open windows until it closes.
    TFcockpit();
    ~TFcockpit() override;

    // The cockpit, created when it does not exist.
    static TFcockpit* ErzeugenWennNoetig();

    void InTVzuletztEintragen(const QString& NodeText, const QString& Kapitel);
    void ZuletztGewaehltesFensterZeigen(bool VersionsaenderungenZeigen);
    void Verlauf_Sichern();
    // Runs the selected leaf of the tree, or the selected entry of the recent list.
    void TVDblClick();
    void TVzuletztDblClick();
    // The recent list's texts, top first.
    QStringList ZuletztListe() const;
    // Size of the recent list from its setting; with the upper limit 12 at creation.
    static int ZuletztAnzahl(bool MitObergrenze);
    // Shows the stored layout of a document kind ("Vermietung", "Debitoren-Rechnung", "Auftrag",
    // "Tagesgeschäft") in the report preview, on sample content; where the program has the
    // document's window, that window previews its own document (LayoutVorschau, and
    // DSmitLayoutZeigen for daily business).
    static void LayoutVorschauZeigen(const QString& Bereich);

    QTreeWidget* TV = nullptr;
    QTreeWidget* TVzuletzt = nullptr;
    QLineEdit* ETVSuche = nullptr;
    QPushButton* BtvStart = nullptr;
    QWidget* Psizer = nullptr;
    QLabel* Lzuletzt = nullptr;
    QPushButton* BzuletztZu = nullptr;
    QPushButton* Bzuletzt = nullptr;
    QPushButton* Bhintsweg = nullptr;
    bool HinweiseZeigen = true;
    // Top of the divider Psizer in the cockpit: the tree above, the recent list below it.
    int Teiler = 0;
    QWidget* ControlZuletztFocused = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ControlsAnpassen();
    void ZuletztNachObenSchieben(QTreeWidgetItem* Eintrag);
    void ETVSucheChange(const QString& Text);
    void Start();
    void GezeigteVersionSpeichern();
    bool erstesZeigen_ = true;
};

// Whether the cockpit exists and is shown.
bool CockpitSichtbar();

// Shows (when hidden) or sets the cockpit's visibility, and docks or undocks it.
void CockpitSichtbarSetzen(bool Value);
// Puts the cockpit at its screen edge, the frame at its top, and fits overlapped windows beside it.
void CockpitAndocken();
// Lets the frame and the windows that overlapped the former cockpit area grow into it.
void CockpitAbdocken(int AlterLeft, int AlteBreite);

// The help context of a topic or chapter for F1 in the cockpit (10 for any other text).
int CockpitHilfeKontext(const QString& Thema);

// "Das Programm muss deshalb nun beendet werden. …" for a database newer than the program.
QString ProgrammZuAltMeldung();

} // namespace korv
