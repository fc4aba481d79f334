// The developer information window: a small always-on-top window that shows a longer text with
// a title, lists the data dictionary (fields, primary keys, foreign keys) and a window's hints.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace korv {

class TF_info : public QWidget {
    Q_OBJECT
public:
    TF_info();
    ~TF_info() override;

    // Creates the window when needed (reusing an open one), sizes above 100 are taken, then the
    // text is shown; Form is the window whose hints "Form-Hints" lists.
    static void Fensterzeigen(const QString& Ausgabe, const QString& Titel, int Hoehe, int Breite,
                              QWidget* Form);
    // Shows the text ("Tabellenstruktur" shows the three dictionary buttons instead) and grows the
    // window to fit it, within the screen's work area and 1000 pixels of line width.
    void MeldungAusgeben(const QString& Ausgabe, const QString& Titel);

    // The texts of the three dictionary buttons and of "Form-Hints".
    static QString FeldRecordsText();
    static QString PrimaryKeysText();
    static QString ForeignKeysText();
    static QString FormHintsText(const QWidget* Form);

    QPlainTextEdit* Minfo = nullptr;
    QPushButton* B_FKs = nullptr;
    QPushButton* B_PK = nullptr;
    QPushButton* Bfeldrec = nullptr;
    QPushButton* B_Hints = nullptr;
    QPushButton* Babbrechen = nullptr;
    QPointer<QWidget> TestForm;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace korv
