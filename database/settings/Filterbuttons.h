// The stored definitions of the filter buttons of the document windows: ten buttons per window
// ("BB_Filter_" + window code + "01".."10"), defined by rows "FBW_<code><nr>_<caption>" of
// CONFIGALL. A button is named by its component name.
#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace korv {

// One field condition: the field's caption and the value ("[Ohne Inhalt]", "[Mit Inhalt]", a
// text ending in "##" for exactly that text, else a part of the text; a trailing "*" is ignored).
struct TFilterButtonWerte {
    QString Feld;
    QString Wert;
};
using TFilterButtonWertArr = QList<TFilterButtonWerte>;

// The hint of an unconfigured first button, which leads to the settings.
inline const QString FilterButtonStandardHinweis = QStringLiteral(
    "Mit diesem Button (und 9 weiteren) können Sie auf einen Klick\r\nalle Datensätze nach von Ihnen "
    "definierten Filtern anzeigen lassen.\r\nWeitere Hinweise finden Sie in der Hilfe (F1) unter dem Stichwort "
    "\"Filter-Buttons\".\r\n\r\nLegen Sie die Vorgaben im entsprechenden Register der \"Globalen "
    "Einstellungen\"\r\nim Bereich \"Filter-Buttons\" fest.\r\n\r\nKlicken Sie jetzt diesen Button um direkt zu den "
    "Einstellungen zu gelangen.");

// "FBW_" + the window code and number of the button's name + "_".
QString FilterButtonPraefix(const QString& ButtonName);
// The button's settings rows in stored order: the key's rest after the prefix, and the value.
QList<std::pair<QString, QString>> FilterButtonZeilen(const QString& ButtonName);
// The value of the row of that name (case-free); nothing when there is none.
std::optional<QString> FilterButtonWert(const QList<std::pair<QString, QString>>& Zeilen,
                                        const QString& Name);

// While one is alive, the buttons' set-up and definitions are answered from one reading of all
// stored button rows instead of one statement per button: a window sets up its ten buttons as
// it is created. Writing or deleting a global setting meanwhile makes the next question read
// afresh; a reading that fails leaves the questions to their own statements. Scopes nest.
class TFilterbuttonLesung {
public:
    TFilterbuttonLesung();
    ~TFilterbuttonLesung();
    TFilterbuttonLesung(const TFilterbuttonLesung&) = delete;
    TFilterbuttonLesung& operator=(const TFilterbuttonLesung&) = delete;
};
// For writers of global settings: the next question reads afresh.
void FilterbuttonLesungVergessen();

// The button's field conditions in stored order, and its sort and right-click captions.
void FilterButtonWerteLesen(const QString& ButtonName, QString& Sort1, QString& Sort2,
                            QString& UserFilter, TFilterButtonWertArr& Werte);

} // namespace korv
