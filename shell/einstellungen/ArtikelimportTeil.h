// The article import group of the global settings window: the column names are taken from the
// first line of the supplier's file (split at the saved separator) and offered in every column
// choice; choices that need another one, or exclude another one, are checked as they are made.
#pragma once

#include "shell/einstellungen/EinstellungsTeil.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace korv {

// The list as one comma text: a name with a blank, comma or double quote is quoted, a quote in
// it doubled; and back (an unquoted blank also separates).
QString ListeAlsKommaText(const QStringList& Liste);
QStringList KommaTextAlsListe(const QString& Text);

// The separator of the stored setting: 1 ";", 2 "|", anything else the tab.
QChar ArtikelimportTrennzeichen(int Einstellung);

// The column names of a file's first line, split at the separator ("0" counts as empty). False
// when the file cannot be read.
bool ArtikelimportFeldnamenLesen(const QString& Datei, QChar Trenner, QStringList& Namen);

class TArtikelimportTeil : public QObject, public TEinstellungsTeil {
    Q_OBJECT
public:
    void VorDemLesen(QWidget* Fenster) override;
    void NachDemLesen(QWidget* Fenster) override;

    // The names in memory offered in every column choice.
    void Artikelimport_CobAuswahlTexteEintragen();
    void E_Artikelimport_DateiExit();
    void B_DBabfrage_TextdateiClick();
    void E_ArtikelimportPreistypChange(QLineEdit* Sender);
    void CoB_ArtikelimportFeld_HauptLieferantChange();
    // Supplier name and number exclude each other; Sender is the one just chosen.
    void LieferantChange(QComboBox* Sender);

    static const QStringList& Spaltenauswahlen();

private:
    QComboBox* Auswahl(const QString& Name) const;
    void TrennzeichenGewaehlt(int Nr);

    QList<QRadioButton*> Trennzeichen_;
};

} // namespace korv
