// Filter buttons of the document windows: ten buttons per window ("BB_Filter_" + window code +
// "01".."10") that show the rows matching a filter the shop defines in the global settings
// (rows "FBW_<code><nr>_<caption>" of CONFIGALL), with a sort order and, on a right click, a
// choice of one value of a column.
#pragma once

#include <QList>
#include <QString>

class QAbstractButton;
class QLabel;

namespace korv::data {
class Dataset;
}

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

// Visibility, hint and picture of the button from the settings. The picture number is kept in the
// button's dynamic property "Bildindex" for the main frame's image list.
void FilterButton_Einstellen(QAbstractButton* BB, bool ShowHint);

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
void FilterButtonWerteLesen(const QAbstractButton* BB, QString& Sort1, QString& Sort2, QString& UserFilter,
                            TFilterButtonWertArr& Werte);

// Applies the button's filter to the window's main query and shows the number of rows found.
// A condition on a caption that names no field of the table is reported (German message) and
// the query is left as it was.
void FilterButtonAusfuehren(QAbstractButton* BB, data::Dataset* FDQ, bool RechtsKlick, QLabel* Treffer);

} // namespace korv
