// The version notes window: what changed in recent program versions, offered once after an
// update; remembers per user and workstation up to which version the notes were shown.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace korv {
namespace ui {
class StringGrid;
}

// One note, newest first in the list.
struct TVersionsNotiz {
    QString Datum;    // "dd.MM.yyyy"
    QString Version;  // "a.b.c.d"
    QString Bereich;
    QString Stichwort;
    QString Details;  // paragraphs separated by "\r\n"
};

// The notes built into the program, newest first.
const QList<TVersionsNotiz>& VersionsNotizen();

class TF_VersionsAenderungen : public QWidget {
    Q_OBJECT
public:
    TF_VersionsAenderungen();
    ~TF_VersionsAenderungen() override;

    // Creates the window when needed and shows it; true: opened as the offer after an update.
    static void Fensterzeigen(bool AufrufNachNeuerVersion);

    // Shows the details of the grid's current row (empty for the header or no row).
    void ZeileGewaehlt();

    ui::StringGrid* SG_VersionsAenderungen = nullptr;
    QPlainTextEdit* M_VersionsAenderungen = nullptr;
    QLabel* L_WeitereVersionsAenderungen = nullptr;
    QPushButton* B_OK = nullptr;
    bool AutomatischAufgerufen = false;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void SpaltenAnpassen();
};

} // namespace korv
