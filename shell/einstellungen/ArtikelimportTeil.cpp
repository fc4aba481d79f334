/*
 * Sets up the settings for the article import: the file, its separator and the choice of which
 * file column feeds which article field. Leaving the path edit reads the first line of the file,
 * stores the column names as one comma text and refills the column boxes from it. Two settings are
 * shown through added controls, with the original edits hidden behind them as the place where the
 * value is kept. VorDemLesen builds and connects all this before the stored values arrive, and
 * NachDemLesen shows them. The functions at the top convert between name lists and comma text and
 * read the header line.
 */
#include "shell/einstellungen/ArtikelimportTeil.h"

#include "controls/Komponenten.h"
#include "controls/Listen.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "controls/binding/Eingabehilfen.h"
#include "database/settings/EinstellLib.h"
#include "platform/os/IniFile.h"
#include "platform/ui/DialogService.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString BasisArtikelimportTeil = u"Basis"_s;
const QString AlleFeldnamen = u"Basis_ArtikelImport_AlleFeldnamen"_s;

// Blanks, control characters and commas would split a name on reading, and a quote would start a
// quoted one. An empty name is quoted as well, since a list of one empty name would otherwise
// become an empty text and read back as an empty list.
bool MussQuoten(const QString& s)
{
    if (s.isEmpty())
        return true;
    for (QChar c : s)
        if (c <= u' ' || c == u',' || c == u'"')
            return true;
    return false;
}

} // namespace

// The counterpart of KommaTextAlsListe. The names Art Nr, Preis and a"b become "Art
// Nr",Preis,"a""b".
QString ListeAlsKommaText(const QStringList& Liste)
{
    QStringList Teile;
    for (const QString& s : Liste) {
        if (MussQuoten(s)) {
            QString q = s;
            q.replace(u'"', u"\"\""_s);
            Teile << u'"' + q + u'"';
        } else {
            Teile << s;
        }
    }
    return Teile.join(u',');
}

// Reads one name per pass. The text "Art Nr",Preis, gives three names: Art Nr, Preis and an empty
// one for the closing comma. An empty or blank text gives an empty list.
QStringList KommaTextAlsListe(const QString& Text)
{
    QStringList Liste;
    qsizetype i = 0;
    const qsizetype n = Text.size();
    const auto Leer = [&] {
        while (i < n && Text[i] <= u' ')
            ++i;
    };
    Leer();
    // At the start of each pass i stands on a character that is not blank. The pass uses up at
    // least a quote, a letter of a name or a comma, so the loop comes to an end. A comma standing
    // there yields an empty name, so ",a" gives an empty name and a.
    while (i < n) {
        QString Name;
        if (Text[i] == u'"') {
            ++i;
            while (i < n) {
                if (Text[i] == u'"') {
                    // Two quotes in a row stand for one inside the name; a single one closes it.
                    // Without a closing quote the name takes the rest of the text.
                    if (i + 1 < n && Text[i + 1] == u'"') {
                        Name += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                Name += Text[i++];
            }
        } else {
            // A name without quotes also ends at a blank, so "a b" is read as two names even
            // without a comma.
            while (i < n && Text[i] > u' ' && Text[i] != u',')
                Name += Text[i++];
        }
        Liste << Name;
        Leer();
        if (i < n && Text[i] == u',') {
            ++i;
            Leer();
            // A comma at the very end still stands for an empty last name.
            if (i >= n)
                Liste << QString();
        }
    }
    return Liste;
}

// The numbers match the positions of the radio buttons: 0 tab, 1 semicolon, 2 pipe. Any other
// number is treated as tab.
QChar ArtikelimportTrennzeichen(int Einstellung)
{
    switch (Einstellung) {
    case 1: return u';';
    case 2: return u'|';
    default: return u'\t';
    }
}

// Only the header line is read. False means that the file could not be opened or read, and Namen
// is then untouched; an empty file counts as read.
bool ArtikelimportFeldnamenLesen(const QString& Datei, QChar Trenner, QStringList& Namen)
{
    QFile f(Datei);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // At most 1 << 20 = 1048576 bytes are taken, so a large file without line breaks is not loaded
    // whole.
    QByteArray Zeile = f.readLine(1 << 20);
    if (f.error() != QFileDevice::NoError)
        return false;
    // Takes off "\n" as well as "\r\n"; a "\r" left behind would become part of the last column
    // name.
    while (Zeile.endsWith('\n') || Zeile.endsWith('\r'))
        Zeile.chop(1);
    // The UTF-8 byte order mark would otherwise stick to the first column name, which would then
    // match no stored choice.
    if (Zeile.startsWith("\xEF\xBB\xBF"))
        Zeile.remove(0, 3);
    // Supplier files come in UTF-8 or in the Windows code page of the older programs.
    WerteAusTextInListe(os::IniFile::decode(Zeile), Trenner, Namen, true);
    return true;
}

// The boxes that Artikelimport_CobAuswahlTexteEintragen refills. The one for Bez2 is created in
// VorDemLesen, so it can be found only after that has run.
const QStringList& TArtikelimportTeil::Spaltenauswahlen()
{
    static const QStringList Namen{
        u"CoB_ArtikelimportFeld_EigeneNr"_s,     u"CoB_ArtikelimportFeld_Bez1"_s,
        u"CoB_ArtikelimportFeld_Bez2"_s,         u"CoB_ArtikelimportFeld_Bez3"_s,
        u"CoB_ArtikelimportFeld_EKkalk"_s,       u"CoB_ArtikelimportFeld_VKpro1"_s,
        u"CoB_ArtikelimportFeld_ArtGruppe"_s,    u"CoB_ArtikelimportFeld_Preistyp"_s,
        u"CoB_ArtikelimportFeld_Meldebestand"_s, u"CoB_ArtikelimportFeld_Lagerbestand"_s,
        u"CoB_ArtikelimportFeld_Bestellnummer"_s, u"Cob_ArtikelimportFeld_LieferantName"_s,
        u"CoB_ArtikelimportFeld_LieferantenEK"_s, u"CoB_ArtikelimportFeld_Streichpreis"_s,
        u"CoB_ArtikelimportFeld_HauptLieferant"_s, u"CoB_ArtikelimportFeld_Barcode"_s,
        u"CoB_ArtikelimportFeld_Hersteller"_s,   u"CoB_ArtikelimportFeld_OriginalNr"_s,
        u"CoB_ArtikelimportFeld_Einheit"_s,      u"Cob_ArtikelimportFeld_LieferantNr"_s,
        u"CoB_ArtikelimportFeld_inaktiv"_s,      u"CoB_ArtikelimportFeld_Beschaffung"_s,
    };
    return Namen;
}

QComboBox* TArtikelimportTeil::Auswahl(const QString& Name) const
{
    return qobject_cast<QComboBox*>(WinControlNachName(Name, Fenster_));
}

void TArtikelimportTeil::VorDemLesen(QWidget* Fenster)
{
    Fenster_ = Fenster;
    QLineEdit* Datei = Edit(u"E_Artikelimport_Datei"_s);
    QLineEdit* Trenner = Edit(u"E_ArtikelImport_FeldTrennzeichen"_s);
    QLineEdit* Bez2 = Edit(u"E_ArtikelImportFeld_Bez2"_s);
    // The new rows are placed relative to these three edits. If one is missing, nothing is built
    // or connected and Trennzeichen_ stays empty.
    if (!Datei || !Trenner || !Bez2)
        return;
    auto* Form = qobject_cast<QFormLayout*>(Datei->parentWidget()->layout());

    // The file with its button.
    auto* Waehlen = new QPushButton(u"Datei wählen"_s);
    Waehlen->setObjectName(u"B_DBabfrage_Textdatei"_s);
    Waehlen->setProperty("tag", 1);
    connect(Waehlen, &QPushButton::clicked, this, [this] { B_DBabfrage_TextdateiClick(); });
    BeimVerlassen(Datei, [this] { E_Artikelimport_DateiExit(); });
    if (QLabel* l = qobject_cast<QLabel*>(Form->labelForField(Datei)))
        l->setText(u"Dateipfad"_s);
    int Zeile = 0;
    QFormLayout::ItemRole Rolle{};
    Form->getWidgetPosition(Datei, &Zeile, &Rolle);
    // The button goes into the row directly below the path edit.
    Form->insertRow(Zeile + 1, QString(), Waehlen);

    // The separator is chosen from three; the bound edit behind it keeps the stored number.
    auto* RG = new QGroupBox(u"Feld-Trennzeichen"_s);
    RG->setObjectName(u"RG_ArtikelImport_FeldTrennzeichen"_s);
    RG->setProperty("tag", 1);
    auto* RGLayout = new QHBoxLayout(RG);
    for (const QString& t : {u"Tabulator"_s, u"Semikolon"_s, u"Pipe"_s}) {
        auto* r = new QRadioButton(t);
        // The list's size before the append is the button's number, so the three get 0, 1 and 2 in
        // the order of their captions.
        const int Nr = int(Trennzeichen_.size());
        // clicked is not sent by setChecked, so showing the stored separator in NachDemLesen does
        // not write it back.
        connect(r, &QRadioButton::clicked, this, [this, Nr] { TrennzeichenGewaehlt(Nr); });
        RGLayout->addWidget(r);
        Trennzeichen_ << r;
    }
    // The position is asked for anew, because the row inserted for the button may have moved this
    // edit down. The group takes the edit's row, and the edit itself slips below it and is hidden.
    Form->getWidgetPosition(Trenner, &Zeile, &Rolle);
    Form->insertRow(Zeile, RG);
    Trenner->hide();
    if (QWidget* l = Form->labelForField(Trenner))
        l->hide();

    // "Bezeichnung 2" is a column choice like the others; the bound edit behind it keeps it.
    auto* Bez2Auswahl = new QComboBox;
    Bez2Auswahl->setObjectName(u"CoB_ArtikelimportFeld_Bez2"_s);
    // Editable, so that a stored column name can be shown even when the present file does not
    // contain it.
    Bez2Auswahl->setEditable(true);
    Bez2Auswahl->setProperty("tag", 1);
    Form->getWidgetPosition(Bez2, &Zeile, &Rolle);
    Form->insertRow(Zeile, u"Bezeichnung 2"_s, Bez2Auswahl);
    Bez2->hide();
    if (QWidget* l = Form->labelForField(Bez2))
        l->hide();
    connect(Bez2Auswahl, &QComboBox::currentTextChanged, this, [this, Bez2, Bez2Auswahl](const QString& t) {
        // Only input by the user goes on to the bound edit. In an editable box the focus may lie
        // with its line edit, so both are asked.
        if (!Bez2Auswahl->hasFocus() && !Bez2Auswahl->lineEdit()->hasFocus())
            return;
        Bez2->setText(t);
    });

    for (const QString& n : {u"E_ArtikelimportPreistyp_EKkalk"_s, u"E_ArtikelimportPreistyp_VKpro1"_s,
                             u"E_ArtikelimportPreistyp_LieferantenEK"_s, u"E_ArtikelimportPreistyp_Streichpreis"_s})
        if (QLineEdit* e = Edit(n))
            connect(e, &QLineEdit::textChanged, this, [this, e] { E_ArtikelimportPreistypChange(e); });
    // A choice is checked when an item is taken from the list or a typed name is left.
    if (QComboBox* c = Auswahl(u"CoB_ArtikelimportFeld_HauptLieferant"_s)) {
        // Checked once the combo box has finished taking the item: clearing it from within its
        // own activation would pull the item from under it.
        connect(c, &QComboBox::activated, this,
                [this] { QTimer::singleShot(0, this, [this] { CoB_ArtikelimportFeld_HauptLieferantChange(); }); });
        // A box that is not editable has no typed text to check on leaving.
        if (c->isEditable())
            BeimVerlassen(c, [this] { CoB_ArtikelimportFeld_HauptLieferantChange(); });
    }
    for (const QString& n : {u"Cob_ArtikelimportFeld_LieferantName"_s, u"Cob_ArtikelimportFeld_LieferantNr"_s})
        if (QComboBox* c = Auswahl(n)) {
            connect(c, &QComboBox::activated, this, [this, c] {
                // The call is delayed as for the main supplier above. The box could be gone by
                // then, so it is held in a QPointer and checked; if this object is gone, the timer
                // does not call at all.
                QTimer::singleShot(0, this, [this, c = QPointer<QComboBox>(c)] {
                    if (c)
                        LieferantChange(c);
                });
            });
            if (c->isEditable())
                BeimVerlassen(c, [this, c] { LieferantChange(c); });
        }
    // The column lists are refilled each time the article tab comes to the front.
    if (auto* pc = Fenster->findChild<QTabWidget*>(u"PC_Stammdaten"_s))
        connect(pc, &QTabWidget::currentChanged, this, [this, pc] {
            if (pc->currentWidget() && pc->currentWidget()->objectName() == u"TS_Artikel"_s)
                Artikelimport_CobAuswahlTexteEintragen();
        });
}

void TArtikelimportTeil::NachDemLesen(QWidget*)
{
    const int Nr = EinstellungInt(u"Basis_ArtikelImport_FeldTrennzeichen"_s, false, BasisArtikelimportTeil);
    // The list is empty when VorDemLesen stopped early. A number outside 1 and 2 selects the first
    // button, in line with the default of ArtikelimportTrennzeichen.
    if (!Trennzeichen_.isEmpty())
        Trennzeichen_[Nr >= 1 && Nr <= 2 ? Nr : 0]->setChecked(true);
    // The stored choices must already be in the boxes, because the refill saves and restores their
    // present text.
    Artikelimport_CobAuswahlTexteEintragen();
}

void TArtikelimportTeil::TrennzeichenGewaehlt(int Nr)
{
    QLineEdit* Trenner = Edit(u"E_ArtikelImport_FeldTrennzeichen"_s);
    if (!Trenner)
        return;
    // The hidden edit takes the number, not the character: a click on "Semikolon" writes "1".
    Trenner->setText(QString::number(Nr));
}

// Offers the stored column names in each column box without changing what is chosen there. The
// names come from the setting, not from the file, so this also works when the file is not at hand.
void TArtikelimportTeil::Artikelimport_CobAuswahlTexteEintragen()
{
    QVariant Wert;
    EinstellungLesen(BasisArtikelimportTeil, AlleFeldnamen, Wert);
    const QString Text = Wert.toString();
    LogZeileSchreiben(u"Artikelimport Feldnamen in Datei: "_s + Text, true, 1);
    QStringList Namen = KommaTextAlsListe(Text);
    // An empty first entry lets the user choose no column. It is not added when the list is empty
    // or already begins with an empty name.
    if (!Namen.isEmpty() && !Namen.first().isEmpty())
        Namen.prepend(QString());
    for (const QString& n : Spaltenauswahlen())
        if (QComboBox* c = Auswahl(n)) {
            // clear and addItems change the current text. With the signals on, a Bez2 box that has
            // the focus would pass these interim texts to its bound edit.
            const QSignalBlocker still(c);
            // The stored choice stays what it is, also when the file no longer offers it.
            const QString Bisher = c->currentText();
            c->clear();
            c->addItems(Namen);
            // The search ignores case and gives -1 when the name is missing, which empties the
            // box. The old text is therefore set after the index; the other way round it would be
            // overwritten.
            c->setCurrentIndex(c->findText(Bisher, Qt::MatchFixedString));
            c->setEditText(Bisher);
        }
    // This box was created here and gets its first text from the hidden edit. A text it already
    // has takes precedence.
    if (QComboBox* c = Auswahl(u"CoB_ArtikelimportFeld_Bez2"_s); c && c->currentText().isEmpty())
        if (QLineEdit* Bez2 = Edit(u"E_ArtikelImportFeld_Bez2"_s))
            c->setEditText(Bez2->text());
}

// Four outcomes: an empty path clears the column names silently, a path without a file clears them
// after a message, an unreadable file leaves the former names in place, and a readable one
// replaces them.
void TArtikelimportTeil::E_Artikelimport_DateiExit()
{
    QLineEdit* Datei = Edit(u"E_Artikelimport_Datei"_s);
    if (!Datei)
        return;
    const QString Pfad = TextTrimmen(Datei->text());
    const bool Gibt = !Pfad.isEmpty() && QFileInfo(Pfad).isFile();
    if (!Pfad.isEmpty() && !Gibt)
        ui::DialogService::information(u"Datei existiert nicht"_s);
    if (!Gibt) {
        EinRecWertSetzen(BasisArtikelimportTeil, AlleFeldnamen, QString());
        LogZeileSchreiben(u"E_Artikelimport_DateiExit 1.2 Feldnamen: "_s, false, 1);
        Artikelimport_CobAuswahlTexteEintragen();
        return;
    }
    LogZeileSchreiben(u"E_Artikelimport_DateiExit 2"_s, false, 1);
    // The separator saved last, not the unsaved choice: the names must match what the import
    // will read with the stored settings.
    const QChar Trenner =
        ArtikelimportTrennzeichen(EinstellungInt(u"Basis_ArtikelImport_FeldTrennzeichen"_s, false, BasisArtikelimportTeil));
    QStringList Namen;
    if (!ArtikelimportFeldnamenLesen(Pfad, Trenner, Namen)) {
        ui::DialogService::information(
            MeldungFuellen(u"Die Datei @@ konnte nicht gelesen werden."_s, {u'"' + Pfad + u'"'}));
        return;
    }
    LogZeileSchreiben(u"E_Artikelimport_DateiExit 5 SL: "_s + Namen.join(u", "_s), false, 1);
    // The names must be stored before the refill, which reads them back from the setting and knows
    // nothing of the local list.
    EinRecWertSetzen(BasisArtikelimportTeil, AlleFeldnamen, ListeAlsKommaText(Namen));
    Artikelimport_CobAuswahlTexteEintragen();
    LogZeileSchreiben(u"E_Artikelimport_DateiExit 6"_s, false, 1);
}

void TArtikelimportTeil::B_DBabfrage_TextdateiClick()
{
    QLineEdit* Datei = Edit(u"E_Artikelimport_Datei"_s);
    if (!Datei)
        return;
    // The file choice opens in the folder of the present path.
    const QString Pfad = ui::DialogService::chooseOpenFile(u"Datei wählen"_s, QFileInfo(Datei->text()).absolutePath());
    Datei->setText(Pfad);
    // Setting the text does not count as leaving the edit, so the check is called directly. With
    // an empty path it clears the column names, and the message below follows.
    E_Artikelimport_DateiExit();
    if (TextTrimmen(Pfad).isEmpty())
        ui::DialogService::information(u"Es wurde keine Datei gewählt."_s);
}

void TArtikelimportTeil::E_ArtikelimportPreistypChange(QLineEdit* Sender)
{
    // Values set by code, such as the stored ones at the start, arrive without the focus and must
    // not trigger the check.
    if (!Sender->hasFocus())
        return;
    EintragAuswaehlenFordern(Sender, Auswahl(u"CoB_ArtikelimportFeld_Preistyp"_s), u"Spalte Preistyp"_s, nullptr);
}

void TArtikelimportTeil::CoB_ArtikelimportFeld_HauptLieferantChange()
{
    QComboBox* Haupt = Auswahl(u"CoB_ArtikelimportFeld_HauptLieferant"_s);
    if (!Haupt)
        return;
    // The main supplier column is checked together with both supplier columns, since the supplier
    // may be given by name or by number.
    EintragAuswaehlenFordern(Haupt, Auswahl(u"Cob_ArtikelimportFeld_LieferantName"_s), u"Lieferant: Name oder Lieferant Nr"_s,
                             Auswahl(u"Cob_ArtikelimportFeld_LieferantNr"_s));
}

// Serves both supplier boxes: the sender's object name decides which one is the other box and
// which caption belongs to which. A sender other than the name box is treated as the number box.
void TArtikelimportTeil::LieferantChange(QComboBox* Sender)
{
    const bool IstName = Sender->objectName() == u"Cob_ArtikelimportFeld_LieferantName"_s;
    QComboBox* Anderer = Auswahl(IstName ? u"Cob_ArtikelimportFeld_LieferantNr"_s : u"Cob_ArtikelimportFeld_LieferantName"_s);
    const QString Name1 = IstName ? u"Lieferant Name"_s : u"Lieferant Nr"_s;
    const QString Name2 = IstName ? u"Lieferant Nr"_s : u"Lieferant Name"_s;
    NurEinWertErlaubt(Sender, Name1, Anderer, Name2, nullptr, QString());
}

} // namespace korv
