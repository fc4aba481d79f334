/*
 * Lets the user design a printed label: one head record with page size, margins and the window it
 * is printed from, and field records placed on that page. The constructor binds both tables to
 * controls by name and wires the signals afterwards; from then on the handlers set controls by
 * code and report the change through AlsBearbeitet. The values sit in the controls and in the
 * form's FormRecArr, which also holds the colours that have no control. Sizes are checked when
 * their edit loses the focus, names and barcodes in NeuPruefen. A preview runs in the window named
 * by Kapitel and Thema, which is opened for it, and needs both records out of editing.
 */
#include "masterdata/Preisschild.h"

#include "core/Farben.h"
#include "controls/Komponenten.h"
#include "controls/Listen.h"
#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "controls/Cockpitmenue.h"
#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "controls/binding/BindungsEreignisse.h"
#include "database/business/DuplikatRegeln.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/queries/PreisschildAbfragen.h"
#include "platform/print/ReportPreview.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DialogService.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/schilder/SchildAufbau.h"
#include "shell/schilder/SchildInhalte.h"
#include "shell/schilder/Schilddruck.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QEvent>
#include <QFontDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QThread>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The constructor registers the field table under this name and Feld() looks it up by the same
// one, so both have to use this constant.
constexpr TTabellenName FeldTabelle = tabelle::PSFELD;
// Auswahlliste joins with this text and AuswahlSchluessel splits at it; a change in one place
// alone would leave chosen items without a key.
const QString Trenner = u" | "_s;

// "Bereich | Bezeichnung | Version" of every row, in that order.
QStringList Auswahlliste(const QString& Bereich, const QString& Bezeichnung, const QString& Version)
{
    QStringList l;
    // A row of "Verkauf", "Rabatt" and "2" becomes "Verkauf | Rabatt | 2". An empty version still
    // leaves the second separator at the end, so the item splits into three parts again.
    for (const QStringList& Zeile : AuswahlWerteLesen(Bereich, Bezeichnung, Version))
        l << Zeile.join(Trenner);
    return l;
}

// The key of the row named by a "Bereich | Bezeichnung | Version" item; nullopt when there is
// none or the lookup fails.
std::optional<int> AuswahlSchluessel(const QString& Eintrag, const QString& Key, const QString& Bereich,
                                     const QString& Bezeichnung, const QString& Version)
{
    const QStringList Teile = Eintrag.split(Trenner);
    // A text without separators gives one part, and a name that itself contains " | " gives more
    // than three; neither can be matched to a row.
    if (Teile.size() != 3)
        return std::nullopt;
    try {
        // An empty version is passed on as nullopt and not as 0, which keeps a row without a
        // version apart from one with version 0.
        const QString V = Teile[2].trimmed();
        return AuswahlSchluesselLesen(Key, Bereich, Bezeichnung, Version, Teile[0], Teile[1],
                                      V.isEmpty() ? std::nullopt : std::optional<int>(V.toInt()));
    } catch (const std::exception&) {
        // A failed lookup looks to the caller like a choice that names no row: the stored ID then
        // stays as it was.
        return std::nullopt;
    }
}

// The style sheet is replaced as a whole, so background, text colour and border are given together
// each time. QColor::name() yields "#rrggbb", so a colour's transparency is not carried over.
void Faerben(QPushButton* Box, const QColor& Hintergrund, const QColor& Schrift)
{
    Box->setStyleSheet(u"QPushButton { background-color: %1; color: %2; border: 1px solid black; }"_s.arg(
        Hintergrund.name(), Schrift.name()));
}

} // namespace

// The order matters: setupUi creates the controls, the description refers to them by their names,
// and BeschreibungAbschliessen comes before the connections so that filling and binding do not set
// off the handlers. The two calls at the end bring controls and colour boxes into their first
// state, since no signal has done so by then.
TF_Preisschild::TF_Preisschild()
{
    ui.setupUi(this);
    // The fields' controls carry "PSF_" ("E_PSF_Name"), the label's "PS_"; the lines below are
    // the controls named otherwise and the colours, which are kept without a control.
    BeschreibungLesen(
        {.Tabellen = {KopfTabelle({.Tabelle = tabelle::PREISSCHILD,
                                   .FocusControl = u"E_PS_Name"_s,
                                   .Vorsatz = u"PS_"_s,
                                   .SchluesselSpaltenAusblenden = false}),
                      ZeilenTabelle(u"A_@@_PSfeld"_s, u"B_Feld@@"_s,
                                    {.Tabelle = FeldTabelle,
                                     .FocusControl = u"E_PSF_oben"_s,
                                     .Vorsatz = u"PSF_"_s,
                                     // The alignment's radio button "RB_Links" would stand for PSF_Links too.
                                     .Felder = {{.Feld = feld::PSF_Links, .Control = u"E_PSF_Links"_s},
                                                {.Feld = feld::PSF_RahmenFarbe},
                                                {.Feld = feld::PSF_TabFelder, .Control = u"LB_PSF_TabFelder"_s},
                                                {.Feld = feld::PSF_TabFelderZeilenvorschub,
                                                 .Control = u"CB_PSF_TabFeldZeilenVorschub"_s},
                                                {.Feld = feld::PSF_HiGruFarbe},
                                                {.Feld = feld::PSF_HiGruFarbeDurchsichtig,
                                                 .Control = u"CB_PSF_HiGruDurchsichtig"_s},
                                                {.Feld = feld::PSF_SchriftStilFett, .Control = u"CB_PSF_SchriftFett"_s},
                                                {.Feld = feld::PSF_SchriftStilKursiv, .Control = u"CB_PSF_SchriftKursiv"_s},
                                                {.Feld = feld::PSF_SchriftStilUnterstrichen,
                                                 .Control = u"CB_PSF_SchriftUnterstrichen"_s},
                                                {.Feld = feld::PSF_SchriftStilDurchgestrichen,
                                                 .Control = u"CB_PSF_SchriftDurchgestrichen"_s},
                                                {.Feld = feld::PSF_FestesBildText, .Control = u"Cob_PSF_FestesBild"_s},
                                                {.Feld = feld::PSF_FesterTextText, .Control = u"Cob_PSF_FesterText"_s},
                                                {.Feld = feld::PSF_FestesBildID, .Control = u"E_PSF_ID_FestesBild"_s},
                                                {.Feld = feld::PSF_FesterTextID, .Control = u"E_PSF_ID_FesterText"_s}}})},
         // The window prints no labels of its own.
         .Menue = {.Anlegen = true,
                   .MitReport = false,
                   .HilfeKontext = 1200,
                   .Eintraege = {{.Menue = u"Ansicht"_s,
                                  .Name = u"Vorschau1"_s,
                                  .Text = u"Vorschau"_s,
                                  .Ausfuehren = [this] { Vorschau1Click(); },
                                  .Kuerzel = u"Alt+P"_s,
                                  .Untermenue = u"Ansicht1"_s}}}});

    // Hidden but in use: it holds the font colour as a number, which FarbenZeigen reads to draw
    // the text of the background box.
    ui.E_PSF_SchriftFarbe->hide();
    // Both ID edits are filled by FestenEintragWaehlen from the entry chosen in the combo box;
    // typing here could make ID and entry differ.
    ui.E_PSF_ID_FesterText->setReadOnly(true);
    ui.E_PSF_ID_FestesBild->setReadOnly(true);
    // The picture is scaled to the label's size with its proportions kept when it is loaded;
    // scaling by the label itself would stretch it to fill the area.
    ui.IM_PSF->setScaledContents(false);

    ui.E_PS_Name->setToolTip(u"Unter diesem Namen können Sie den Report im Herkunftsfenster (s.u.) drucken"_s);
    ui.CobBereich->setToolTip(u"Herkunft der Daten. In diesem Fenster können Sie das Schild/Etikett drucken"_s);
    ui.E_PS_Bereich->setToolTip(u"Feld wird automatisch gefüllt"_s);
    ui.E_PS_Thema->setToolTip(u"Feld wird automatisch gefüllt"_s);
    ui.Cob_PSF_Typ->setToolTip(u"Wählen Sie hier den Typ des Feldes aus"_s);
    ui.GBRahmen->setToolTip(
        u"Wählen Sie hier die Details für einen (vollständigen oder teilweisen) Rahmen um das Feld"_s);
    ui.E_PSF_Name->setToolTip(u"Tragen Sie hier einen Namen für das Feld ein."_s);
    ui.PaintBox->setToolTip(
        u"Hintergrundfarbe wählen (Die Schriftfarbe können Sie bei der Auswahl der Schrift wählen)"_s);
    ui.Cob_PSF_TabFelder->setToolTip(u"Wählen Sie das Tabellenfeld, dessen Inhalt eingefügt werden soll"_s);
    ui.PaintBox_Rahmen->setToolTip(u"Rahmenfarbe wählen "_s);
    ui.B_PSF_Vorschau->setToolTip(u"Zeigt Vorschau des Schildes (auch über Menü oder ALT + P)"_s);

    // The window's own reactions are wired once its lists are filled and its fields bound.
    BeschreibungAbschliessen();

    // QComboBox::activated comes from the user's choice and not from an index set by code, so a
    // handler may reset its own combo box without being called again.
    connect(ui.CobBereich, &QComboBox::activated, this, &TF_Preisschild::CobBereichChange);
    connect(ui.Cob_PS_Standardformat, &QComboBox::activated, this, &TF_Preisschild::Cob_PS_StandardformatChange);
    // Uses currentTextChanged, unlike the other combo boxes, so that a type set by code or by a
    // change of record also switches the controls.
    connect(ui.Cob_PSF_Typ, &QComboBox::currentTextChanged, this, &TF_Preisschild::ControlsNachTypEinstellen);
    connect(ui.Cob_PSF_FesterText, &QComboBox::activated, this, &TF_Preisschild::Cob_PSF_FesterTextChange);
    connect(ui.Cob_PSF_FestesBild, &QComboBox::activated, this, &TF_Preisschild::Cob_PSF_FestesBildChange);
    connect(ui.Cob_PSF_TabFelder, &QComboBox::activated, this, &TF_Preisschild::Cob_PSF_TabFelderCloseUp);
    connect(ui.B_PSF_TabFeldEntfernen, &QPushButton::clicked, this, &TF_Preisschild::B_PSF_TabFeldEntfernenClick);
    connect(ui.B_PSF_TabFeldNachOben, &QPushButton::clicked, this, [this] { TabFeldVerschieben(false); });
    connect(ui.B_PSF_TabFeldNachUnten, &QPushButton::clicked, this, [this] { TabFeldVerschieben(true); });
    connect(ui.PaintBox, &QPushButton::clicked, this, &TF_Preisschild::PaintBoxClick);
    connect(ui.PaintBox_Rahmen, &QPushButton::clicked, this, &TF_Preisschild::PaintBox_RahmenClick);
    connect(ui.B_PDF_SchriftartWaehlen, &QPushButton::clicked, this, &TF_Preisschild::B_PDF_SchriftartWaehlenClick);
    connect(ui.B_PSF_Vorschau, &QPushButton::clicked, this, &TF_Preisschild::B_PSF_VorschauClick);
    connect(ui.CB_PSF_HiGruDurchsichtig, &QCheckBox::toggled, this, &TF_Preisschild::FarbenZeigen);
    // The scroll bar appears from the eighth paragraph on: 7 leave it off, 8 switch it on. A long
    // paragraph that wraps over several lines counts as one block.
    connect(ui.M_PSF_TextStatisch, &QPlainTextEdit::textChanged, this, [this] {
        ui.M_PSF_TextStatisch->setVerticalScrollBarPolicy(
            ui.M_PSF_TextStatisch->blockCount() >= 8 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    });
    // After a save the label or field shown may be another one.
    for (QAction* a : {ui.A_Neu_PSfeld, ui.A_Aendern_PSfeld, ui.A_Abbrechen_PSfeld})
        connect(a, &QAction::triggered, this, [this] {
            ControlsNachTypEinstellen();
            FarbenZeigen();
        });
    // The same action starts a new field and, triggered again, finishes it, as B_PSF_VorschauClick
    // uses it. The state tells the two apart, so the table fields are read in only for a field
    // that is being entered.
    connect(ui.A_Neu_PSfeld, &QAction::triggered, this, [this] {
        if (Feld().AQ == AQ_Neu)
            MoeglicheTabellenFelderEintragen(ui.E_PS_Bereich->text(), ui.E_PS_Thema->text());
    });
    // A saved or deleted field shows at once in an open preview.
    for (QAction* a : {ui.A_Neu_PSfeld, ui.A_Aendern_PSfeld, ui.A_Loeschen_PSfeld})
        connect(a, &QAction::triggered, this, [this] {
            // Both records have to be out of editing, otherwise Vorschau1Click would answer the
            // click with its request to save first.
            if (Feld().AQ != AQ_Neu && Feld().AQ != AQ_Aendern && Kopf().AQ != AQ_Neu && Kopf().AQ != AQ_Aendern)
                VorschauErneuern();
        });
    // Leaving the size edits is seen by the window's filter of the application's events.
    ControlsNachTypEinstellen();
    FarbenZeigen();
}

TF_Preisschild* TF_Preisschild::Fensterzeigen()
{
    TF_Preisschild* f = TDatenfensterForm::Fensterzeigen<TF_Preisschild>(false);
    // Clears just the minimised bit, so that a window which was maximised before comes back
    // maximised.
    f->setWindowState(f->windowState() & ~Qt::WindowMinimized);
    return f;
}

// The pointer is dereferenced unchecked: it relies on the field table having been registered by
// the constructor's description and must not be called before that.
TDatenfensterTabelle& TF_Preisschild::Feld()
{
    return *Kern().Tabelle(FeldTabelle);
}

// Each list is cleared before it is filled, so a further call does not double the entries. The
// texts offered here are also what StandardWertePSF_BeiNeuanlage selects by, for example thickness
// "1", zoom "10" and rotation "0"; keep the two in step.
void TF_Preisschild::ListenFuellen()
{
    ui.Cob_PS_Standardformat->clear();
    ui.Cob_PS_Standardformat->addItems({u"A4"_s, u"A5"_s, u"A6"_s});
    // Leaves no format selected, as the page size of a label need not match one of the standard
    // formats.
    ui.Cob_PS_Standardformat->setCurrentIndex(-1);
    ui.Cob_PSF_Typ->clear();
    ui.Cob_PSF_Typ->addItems(SchildFeldTypen());
    ui.Cob_PSF_BarcodeTyp->clear();
    ui.Cob_PSF_BarcodeTyp->addItems(SchildBarcodeTypen());
    ui.Cob_PSF_BarcodeRotation->clear();
    ui.Cob_PSF_BarcodeRotation->addItems({u"0"_s, u"90"_s, u"180"_s, u"270"_s});
    ui.CoB_PSF_BarcodeZoom->clear();
    ui.CoB_PSF_BarcodeZoom->addItems({u"10"_s, u"15"_s, u"20"_s, u"25"_s, u"30"_s, u"35"_s, u"40"_s});
    ui.CoB_PSF_RahmenDicke->clear();
    for (int i = 1; i <= 8; ++i)
        ui.CoB_PSF_RahmenDicke->addItem(QString::number(i));
    ui.Cob_PSF_FesterText->clear();
    ui.Cob_PSF_FesterText->addItems(Auswahlliste(feld::TXT_Bereich, feld::TXT_Bezeichnung, feld::TXT_Version));
    // Carries no separator and names no row; FestenEintragWaehlen recognises the text itself and
    // stores -1 for it. Both places have to spell it alike.
    ui.Cob_PSF_FesterText->addItem(u"[leer]"_s);
    ui.Cob_PSF_FestesBild->clear();
    ui.Cob_PSF_FestesBild->addItems(Auswahlliste(feld::BLD_Bereich, feld::BLD_Bezeichnung, feld::Bilder_Version));
    ui.CobBereich->clear();
    CockpitMenueAufbauen(ui.CobBereich, true, true);
    // Has to follow CockpitMenueAufbauen, which fills the list from which these entries are taken
    // out.
    for (const QString& t : {u"Miet-Termine senden"_s, u"Miet-Termine der Partner"_s, u"Tacho-Maßzahl"_s, u"Kettenlänge"_s})
        ComboBoxEintragEntfernen(ui.CobBereich, t);
    DropDownAnzahlSetzen(ui.CobBereich);
}

// Gives 0 for a null pointer or a widget that is no QLineEdit, so a caller cannot tell that case
// from an entered 0.
int TF_Preisschild::ZahlAus(QWidget* Edit) const
{
    auto* e = qobject_cast<QLineEdit*>(Edit);
    return e ? TextZuInteger(e->text()) : 0;
}

// Call it after a control has been set by code, with the new value already in place: it hands the
// control and FormRecArr to AendernAnleiern, which setText or setChecked alone does not do.
void TF_Preisschild::AlsBearbeitet(QWidget* Control)
{
    AendernAnleiern(Control, Kern().FormRecArr, true, Control);
}

void TF_Preisschild::CobBereichChange()
{
    const int i = ui.CobBereich->currentIndex();
    // Covers both no selection (-1) and the first entry (0); neither stands for a window a label
    // could be assigned to.
    if (i < 1)
        return;
    // Editing of the head record is started before the two texts are written, unless it is already
    // being entered or changed.
    if (Kopf().AQ != AQ_Neu && Kopf().AQ != AQ_Aendern)
        AendernOderNeuStarten(Kopf().FDQ, AL(Kopf()), false);
    // KapitelUndThema gets the whole list with the index, because the chapter belonging to a
    // chosen entry cannot be had from that entry's text alone.
    QStringList Eintraege;
    for (int n = 0; n < ui.CobBereich->count(); ++n)
        Eintraege << ui.CobBereich->itemText(n);
    if (const auto kt = KapitelUndThema(Eintraege, i)) {
        ui.E_PS_Bereich->setText(kt->Kapitel);
        AlsBearbeitet(ui.E_PS_Bereich);
        ui.E_PS_Thema->setText(kt->Thema);
        AlsBearbeitet(ui.E_PS_Thema);
    }
}

void TF_Preisschild::Cob_PS_StandardformatChange()
{
    // A text that is no known format leaves height and breadth alone. Otherwise both are written
    // and marked, since they are the values of the label and the format is just a way to enter
    // them.
    if (const auto f = SchildStandardformat(ui.Cob_PS_Standardformat->currentText())) {
        ui.E_PS_Hoehe->setText(QString::number(f->Hoehe));
        AlsBearbeitet(ui.E_PS_Hoehe);
        ui.E_PS_Breite->setText(QString::number(f->Breite));
        AlsBearbeitet(ui.E_PS_Breite);
    }
    // Setting the edits by code moves no focus, so the check that normally follows leaving them is
    // called here. Margins that fitted A4 may be too large for A6.
    Seite_Integritaet(ui.Cob_PS_Standardformat);
}

// Checks page size and margins together, using what stands in the six edits now, and shows the one
// error SeitePruefen returns. Verlassen is the control being left and may be null; it is marked as
// edited whether or not there was an error.
void TF_Preisschild::Seite_Integritaet(QWidget* Verlassen)
{
    if (const auto Fehler = SeitePruefen(ZahlAus(ui.E_PS_Hoehe), ZahlAus(ui.E_PS_Breite), ZahlAus(ui.E_PS_RandLinks),
                                         ZahlAus(ui.E_PS_RandRechts), ZahlAus(ui.E_PS_RandOben),
                                         ZahlAus(ui.E_PS_RandUnten))) {
        ui::DialogService::information(MeldungMitWerten(SeitenMeldung, Fehler->Seite));
        // Focused once the focus change under way has ended, so that it does not leave the
        // margin edit again at once.
        if (QPointer<QWidget> w = findChild<QWidget*>(Fehler->FokusControl))
            QTimer::singleShot(0, this, [w] {
                if (w)
                    w->setFocus();
            });
    }
    // The format combo box passes itself only to start the check. Its handler has already marked
    // height and breadth, so the combo box itself is left out.
    if (Verlassen && Verlassen != ui.Cob_PS_Standardformat)
        AlsBearbeitet(Verlassen);
}

// Checks one field's position and size against the printable area and writes back a shortened
// breadth or height where FeldPruefen gives one. Page size and margins are taken from the head's
// values in FormRecArr, the field's own four values from its edits.
void TF_Preisschild::Feld_Integritaet(QWidget* Verlassen)
{
    auto Wert = [this](const QString& Feld) {
        QString t;
        ControlRecWertText(Kern().FormRecArr, Feld, t);
        return TextZuInteger(t);
    };
    // With a breadth of 210 and margins of 10 left and 10 right, 190 are left for the fields; the
    // height is worked out in the same way from the top and bottom margins.
    const int NutzbareBreite = Wert(feld::PS_Breite) - Wert(feld::PS_RandLinks) - Wert(feld::PS_RandRechts);
    const int NutzbareHoehe = Wert(feld::PS_Hoehe) - Wert(feld::PS_RandOben) - Wert(feld::PS_RandUnten);
    // FeldPruefen is told which edit was left. Oben is the starting value and therefore stands for
    // E_PSF_oben as well as for a null Verlassen.
    TFeldEdit Edit = TFeldEdit::Oben;
    if (Verlassen == ui.E_PSF_Links)
        Edit = TFeldEdit::Links;
    else if (Verlassen == ui.E_PSF_Hoehe)
        Edit = TFeldEdit::Hoehe;
    else if (Verlassen == ui.E_PSF_Breite)
        Edit = TFeldEdit::Breite;
    const TFeldPruefung p = FeldPruefen(NutzbareBreite, NutzbareHoehe, ZahlAus(ui.E_PSF_oben), ZahlAus(ui.E_PSF_Links),
                                        ZahlAus(ui.E_PSF_Hoehe), ZahlAus(ui.E_PSF_Breite), Edit);
    // Writes the shortened size, marks it as edited and points it out by blinking while the unit
    // label reads as a hint. Afterwards the label gets the fixed text "(mm)" without bold and
    // underline, not its earlier state, so a new look for L_PSF_Masse has to be repeated here.
    auto Kuerzen = [this](QLineEdit* e, int Neu) {
        e->setText(QString::number(Neu));
        AlsBearbeitet(e);
        QFont f = ui.L_PSF_Masse->font();
        ui.L_PSF_Masse->setText(u"maximal\r\nmöglich"_s);
        f.setBold(true);
        f.setUnderline(true);
        ui.L_PSF_Masse->setFont(f);
        ControlBlinken(e, 3);
        ui.L_PSF_Masse->setText(u"(mm)"_s);
        f.setBold(false);
        f.setUnderline(false);
        ui.L_PSF_Masse->setFont(f);
    };
    if (p.NeueBreite)
        Kuerzen(ui.E_PSF_Breite, *p.NeueBreite);
    if (p.NeueHoehe)
        Kuerzen(ui.E_PSF_Hoehe, *p.NeueHoehe);
    // The messages come after the corrected sizes are in the edits, so the user already sees the
    // new values behind the dialog.
    for (const QString& m : p.Meldungen)
        ui::DialogService::information(MeldungMitWerten(FeldMeldung, m));
    if (Verlassen)
        AlsBearbeitet(Verlassen);
}

// Works out every visibility afresh from the type's text, so it can be called at any time and does
// not depend on which type was shown before. It is called on a change of type as well as after a
// change of record, where the type's text may stay the same and no signal comes.
void TF_Preisschild::ControlsNachTypEinstellen()
{
    const QString Typ = ui.Cob_PSF_Typ->currentText();
    const bool Tabellenfeld = TextGleich(Typ, SchildTypTabellenfeld);
    const bool Statisch = TextGleich(Typ, SchildTypStatisch);
    const bool DBText = TextGleich(Typ, SchildTypDatenbankText);
    const bool Bild = TextGleich(Typ, SchildTypDatenbankBild);
    const bool Linie = TextGleich(Typ, SchildTypLinie);
    const bool Barcode = TextGleich(Typ, SchildTypBarcode);
    // Without a field of a known type (none yet on a new label) the controls of every type are
    // hidden, instead of all lying over one another.
    const bool Text = Tabellenfeld || Statisch || DBText;
    // A line has no four sides to choose from, so these boxes and the group's title go, while the
    // group itself is not hidden.
    for (QWidget* w : {ui.CB_PSF_RahmenOben, ui.CB_PSF_RahmenUnten, ui.CB_PSF_RahmenLinks, ui.CB_PSF_RahmenRechts})
        w->setVisible(!Linie);
    ui.GBRahmen->setTitle(Linie ? QString() : u"Rahmen"_s);
    ui.E_PSF_RahmenAbstandInhalt->setVisible(!Barcode);
    ui.L_PSF_RahmenAbstandInhalt->setVisible(!Barcode);
    // A barcode shares the font group and the list of table fields with the text types: its
    // content comes from a table field too, as WiderspruchInEingaben checks.
    ui.GB_PSF_Schrift->setVisible(Text || Barcode);
    ui.RG_PSF_Ausrichtung->setVisible(!Barcode);
    ui.GB_PSF_TabFelder->setVisible(Tabellenfeld || Barcode);
    ui.M_PSF_TextStatisch->setVisible(Statisch);
    ui.Cob_PSF_FesterText->setVisible(DBText);
    ui.E_PSF_ID_FesterText->setVisible(DBText);
    ui.Cob_PSF_FestesBild->setVisible(Bild);
    ui.E_PSF_ID_FestesBild->setVisible(Bild);
    ui.IM_PSF->setVisible(Bild);
    ui.RE->setVisible(DBText || Bild);
    // RE serves text and picture fields alike: beside a picture it starts 10 pixels right of it,
    // otherwise at the left edge of the table field group. The position is computed from the other
    // controls, so repeated calls do not make it wander.
    if (Bild)
        ui.RE->move(ui.IM_PSF->x() + ui.IM_PSF->width() + 10, ui.RE->y());
    else
        ui.RE->move(ui.GB_PSF_TabFelder->x(), ui.RE->y());
    ui.GB_PSF_Barcode->setVisible(Barcode);
    ui.L_PSF_ID_FesterTextOderBild->setText(DBText ? u"Text"_s : u"Bild"_s);
    ui.L_PSF_ID_FesterTextOderBild->setVisible(DBText || Bild);
    // A line may run up or to the left: its sizes may be negative.
    for (QLineEdit* e : {ui.E_PSF_Hoehe, ui.E_PSF_Breite})
        e->setValidator(nullptr);
    // Breadth is a required entry for all types but the barcode. The flag is kept in FormRecArr,
    // so it has to be set both ways at each change of type.
    AngabeNotwendigSetzen(Kern().FormRecArr, feld::PSF_Breite, !Barcode);
}

// Shared by the fixed text and the fixed picture. Returns the row's key, -1 for "[leer]", or
// nullopt when the entry names no row; in that last case the ID edit keeps its value. Callers have
// to tell -1 from nullopt, since -1 is written as the new ID.
std::optional<int> TF_Preisschild::FestenEintragWaehlen(QComboBox* Auswahl, QLineEdit* IdEdit, const QString& Key,
                                                       const QString& Bereich, const QString& Bezeichnung,
                                                       const QString& Version)
{
    // Read before the index is reset, because setting it to -1 also empties the current text.
    const QString Eintrag = Auswahl->currentText();
    const bool leer = Eintrag == u"[leer]"_s;
    if (leer)
        Auswahl->setCurrentIndex(-1);
    AlsBearbeitet(Auswahl);
    const std::optional<int> ID = leer ? -1 : AuswahlSchluessel(Eintrag, Key, Bereich, Bezeichnung, Version);
    if (ID) {
        IdEdit->setText(QString::number(*ID));
        AlsBearbeitet(IdEdit);
    }
    return ID;
}

void TF_Preisschild::Cob_PSF_FesterTextChange()
{
    const std::optional<int> ID = FestenEintragWaehlen(ui.Cob_PSF_FesterText, ui.E_PSF_ID_FesterText, feld::TXT_ID,
                                                       feld::TXT_Bereich, feld::TXT_Bezeichnung, feld::TXT_Version);
    // A choice that names no row leaves the text; "[leer]" empties it.
    if (!ID)
        return;
    // Emptied before the ID is looked at, so "[leer]" (-1) ends with an empty text and a real ID
    // is loaded into a cleared control.
    ui.RE->clear();
    if (*ID < 0)
        return;
    // Several types' controls share the same area of the window; raise() puts the text above
    // whatever overlaps it.
    ui.RE->show();
    ui.RE->raise();
    TextAusDBLaden(*ID, ui.RE);
}

// Choosing and recording the ID happens in FestenEintragWaehlen. Only an ID of 0 or more is
// followed by loading a picture; nullopt and negative values end here.
void TF_Preisschild::Cob_PSF_FestesBildChange()
{
    if (const std::optional<int> ID = FestenEintragWaehlen(ui.Cob_PSF_FestesBild, ui.E_PSF_ID_FestesBild, feld::BLD_ID,
                                                           feld::BLD_Bereich, feld::BLD_Bezeichnung,
                                                           feld::Bilder_Version);
        ID && *ID >= 0) {
        QImage Bild;
        BildAusDBLaden(*ID, Bild);
        if (!Bild.isNull())
            ui.IM_PSF->setPixmap(QPixmap::fromImage(Bild).scaled(ui.IM_PSF->size(), Qt::KeepAspectRatio));
        ui.IM_PSF->show();
        ui.IM_PSF->raise();
    }
}

// While a field is entered or changed, the combo box allows just a choice from its list. Otherwise
// it is made editable, which lets it show the stored text even if no list entry matches it.
void TF_Preisschild::CobAusDB_Einstellen()
{
    const bool Bearbeiten = Feld().AQ == AQ_Neu || Feld().AQ == AQ_Aendern;
    // Taken before setEditable, which creates or removes the line edit and can change the text
    // shown. It is the fallback when the record holds no text.
    const QString Gespeichert = ui.Cob_PSF_FesterText->currentText();
    ui.Cob_PSF_FesterText->setEditable(!Bearbeiten);
    if (!Bearbeiten) {
        QString t;
        ControlRecWertText(Kern().FormRecArr, feld::PSF_FesterTextText, t);
        ui.Cob_PSF_FesterText->setEditText(t.isEmpty() ? Gespeichert : t);
    }
}

// Offers the columns of the target window's main grid as table fields. To get at them that window
// is run through ProgFunc_Ausfuehren, so a call can open another window. Both lists are emptied
// first and stay empty if there is no Thema, no window or no dataset.
void TF_Preisschild::MoeglicheTabellenFelderEintragen(const QString& Kapitel, const QString& Thema)
{
    LogZeileSchreiben(u"MoeglicheTabellenFelderEintragen"_s, true, 1);
    ui.Cob_PSF_TabFelder->clear();
    SL_Cob_TabFelderTeil1.clear();
    if (Thema.trimmed().isEmpty())
        return;
    QWidget* Fenster = nullptr;
    ProgFunc_Ausfuehren(Kapitel, Thema, &Fenster, true, true);
    if (!Fenster) {
        ui::DialogService::information(MeldungMitWerten(
            u"Bitte öffnen Sie das Fenster \"@@\" und versuchen es dann noch einmal."_s, Thema));
        return;
    }
    // The pause blocks the user interface for 50 ms, then waiting events are handled before this
    // window is brought to the front again. Handlers of this window can run inside processEvents,
    // so do not rely on its state being unchanged afterwards.
    QThread::msleep(50);
    QCoreApplication::processEvents();
    raise();
    activateWindow();
    auto* Grid = qobject_cast<TDBGrid_plus*>(HauptGrid(Fenster));
    // Stays null if the window has no main grid of this kind, or the grid has no model yet; the
    // list then remains empty without a message.
    data::Dataset* Q = Grid && Grid->Modell() ? Grid->Modell()->dataset() : nullptr;
    if (!Q)
        return;
    // A column labelled "Preis" with the field name "VK" gives the item "Preis  |VK", and "preis"
    // is put into SL_Cob_TabelderTeil1. Both lists grow in the same step, so an index means the
    // same column in either.
    for (int i = 0; i < Q->fieldCount(); ++i) {
        const data::Field* f = Q->field(i);
        ui.Cob_PSF_TabFelder->addItem(f->displayLabel() + u"  |"_s + f->fieldName());
        SL_Cob_TabFelderTeil1 << f->displayLabel().trimmed().toLower();
    }
    ui.Cob_PSF_TabFelder->setCurrentIndex(-1);
}

void TF_Preisschild::Cob_PSF_TabFelderCloseUp()
{
    const QString Eintrag = ui.Cob_PSF_TabFelder->currentText();
    if (Eintrag.isEmpty())
        return;
    ui.LB_PSF_TabFelder->addItem(Eintrag);
    // The combo box serves to pick from, while the list holds the result; it goes back to no
    // selection after each pick. Nothing keeps the same field from being added twice.
    ui.Cob_PSF_TabFelder->setCurrentIndex(-1);
    AlsBearbeitet(ui.LB_PSF_TabFelder);
    // The field list is visible just for table fields and barcodes. For another type the field
    // becomes a table field, and the changed text switches the controls through
    // ControlsNachTypEinstellen.
    if (!TextGleich(ui.Cob_PSF_Typ->currentText(), SchildTypTabellenfeld)
        && !TextGleich(ui.Cob_PSF_Typ->currentText(), SchildTypBarcode)) {
        ui.Cob_PSF_Typ->setCurrentText(SchildTypTabellenfeld);
        AlsBearbeitet(ui.Cob_PSF_Typ);
    }
}

void TF_Preisschild::B_PSF_TabFeldEntfernenClick()
{
    QListWidget* l = ui.LB_PSF_TabFelder;
    // With a single entry it is clear which one is meant, so it need not be selected first.
    if (l->currentRow() < 0 && l->count() == 1)
        l->setCurrentRow(0);
    // takeItem removes the entry from the list and hands its ownership to the caller, hence the
    // delete.
    if (l->currentRow() >= 0)
        delete l->takeItem(l->currentRow());
    AlsBearbeitet(l);
}

// The list is bound to PSF_TabFelder, so its order belongs to the field's data and moving an entry
// is marked as an edit.
void TF_Preisschild::TabFeldVerschieben(bool NachUnten)
{
    ListenEintragVerschieben(ui.LB_PSF_TabFelder, ui.LB_PSF_TabFelder->currentRow(), NachUnten);
    AlsBearbeitet(ui.LB_PSF_TabFelder);
}

// For the colours kept without a control: their number is found in FormRecArr and not in an edit.
int TF_Preisschild::FarbWert(const QString& Feld) const
{
    QString t;
    ControlRecWertText(Kern().FormRecArr, Feld, t);
    return TextZuInteger(t);
}

// Redraws both colour boxes from the current values and changes no data, so it may be called
// whenever a record, a colour or the transparency box has changed.
void TF_Preisschild::FarbenZeigen()
{
    const QColor Fenster = palette().color(QPalette::Window);
    // A transparent background is shown in the window's own colour; the stored colour is kept and
    // reappears once the box is unchecked.
    const QColor Hintergrund = ui.CB_PSF_HiGruDurchsichtig->isChecked() ? Fenster : FarbeAlsQColor(FarbWert(feld::PSF_HiGruFarbe));
    const int Schrift = TextZuInteger(ui.E_PSF_SchriftFarbe->text());
    // A font colour of 0 is drawn in the palette's text colour, so the caption stays readable on a
    // dark desktop theme. An invalid background falls back to the window colour.
    Faerben(ui.PaintBox, Hintergrund.isValid() ? Hintergrund : Fenster,
            Schrift == 0 ? palette().color(QPalette::WindowText) : FarbeAlsQColor(Schrift));
    const QColor Rahmen = FarbeAlsQColor(FarbWert(feld::PSF_RahmenFarbe));
    Faerben(ui.PaintBox_Rahmen, Rahmen.isValid() ? Rahmen : QColor(Qt::black), Qt::black);
}

void TF_Preisschild::PaintBoxClick()
{
    const QColor c = QColorDialog::getColor(FarbeAlsQColor(FarbWert(feld::PSF_HiGruFarbe)), this);
    // QColorDialog returns an invalid colour when the user cancels; nothing is changed then.
    if (!c.isValid())
        return;
    ControlRecWertSetzen(Kern().FormRecArr, feld::PSF_HiGruFarbe, QColorAlsFarbe(c), true);
    // A chosen background would not show while the field is transparent, so the box is unchecked.
    // The new colour is stored before that, because the toggled signal redraws at once.
    ui.CB_PSF_HiGruDurchsichtig->setChecked(false);
    AlsBearbeitet(ui.CB_PSF_HiGruDurchsichtig);
    // Needed as well as the toggled signal, which does not come if the box was already unchecked.
    FarbenZeigen();
}

void TF_Preisschild::PaintBox_RahmenClick()
{
    const QColor c = QColorDialog::getColor(FarbeAlsQColor(FarbWert(feld::PSF_RahmenFarbe)), this);
    if (!c.isValid())
        return;
    ControlRecWertSetzen(Kern().FormRecArr, feld::PSF_RahmenFarbe, QColorAlsFarbe(c), true);
    FarbenZeigen();
}

// The dialog opens with the field's present font: family and size come from the edits where they
// are filled, otherwise from the window's font, and the four styles from their boxes. Cancelling
// leaves all of it untouched.
void TF_Preisschild::B_PDF_SchriftartWaehlenClick()
{
    QFont Vorgabe = font();
    if (!ui.E_PSF_Schriftart->text().trimmed().isEmpty())
        Vorgabe.setFamily(ui.E_PSF_Schriftart->text().trimmed());
    // QFont accepts only point sizes above 0, so an empty or zero size keeps the window's default.
    if (const int g = TextZuInteger(ui.E_PSF_SchriftGroesse->text()); g > 0)
        Vorgabe.setPointSize(g);
    Vorgabe.setBold(ui.CB_PSF_SchriftFett->isChecked());
    Vorgabe.setItalic(ui.CB_PSF_SchriftKursiv->isChecked());
    Vorgabe.setUnderline(ui.CB_PSF_SchriftUnterstrichen->isChecked());
    Vorgabe.setStrikeOut(ui.CB_PSF_SchriftDurchgestrichen->isChecked());
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, Vorgabe, this);
    if (!ok)
        return;
    // Remembered for as long as the window exists, so that the next new field starts with the same
    // family and size.
    LetzteGewaehlteSchrift = f;
    ui.E_PSF_Schriftart->setText(f.family());
    AlsBearbeitet(ui.E_PSF_Schriftart);
    ui.E_PSF_SchriftGroesse->setText(QString::number(f.pointSize()));
    AlsBearbeitet(ui.E_PSF_SchriftGroesse);
    for (auto [Box, An] : {std::pair{ui.CB_PSF_SchriftFett, f.bold()}, std::pair{ui.CB_PSF_SchriftKursiv, f.italic()},
                           std::pair{ui.CB_PSF_SchriftUnterstrichen, f.underline()},
                           std::pair{ui.CB_PSF_SchriftDurchgestrichen, f.strikeOut()}}) {
        Box->setChecked(An);
        AlsBearbeitet(Box);
    }
    FarbenZeigen();
}

// Fills a new field with starting values and marks each one as edited, as if the user had entered
// it. The type comes first, since it decides which controls are visible.
void TF_Preisschild::StandardWertePSF_BeiNeuanlage()
{
    // Sets combo boxes by text and line edits directly. A combo box that is not editable takes
    // just a text found in its list, so the lists have to be filled before.
    auto Setzen = [this](QWidget* w, const QString& Text) {
        if (auto* c = qobject_cast<QComboBox*>(w))
            c->setCurrentText(Text);
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(Text);
        AlsBearbeitet(w);
    };
    Setzen(ui.Cob_PSF_Typ, SchildTypTabellenfeld);
    // Called directly because setCurrentText sends no signal when the combo box already shows this
    // type.
    ControlsNachTypEinstellen();
    // Takes over family and size of the font last chosen in this window; bold, italic and the
    // other styles are not preset.
    if (LetzteGewaehlteSchrift && !LetzteGewaehlteSchrift->family().isEmpty()) {
        Setzen(ui.E_PSF_Schriftart, LetzteGewaehlteSchrift->family());
        Setzen(ui.E_PSF_SchriftGroesse, QString::number(LetzteGewaehlteSchrift->pointSize()));
    }
    ui.CB_PSF_HiGruDurchsichtig->setChecked(true);
    AlsBearbeitet(ui.CB_PSF_HiGruDurchsichtig);
    Setzen(ui.CoB_PSF_RahmenDicke, u"1"_s);
    Setzen(ui.CoB_PSF_BarcodeZoom, u"10"_s);
    Setzen(ui.Cob_PSF_BarcodeTyp, u"EAN-13"_s);
    Setzen(ui.Cob_PSF_BarcodeRotation, u"0"_s);
}

// Tables are told apart by address, so T has to be the registered object and not a copy. The
// function returned captures this window and must not outlive it; for the head table it is empty,
// which a caller has to test before calling it.
std::function<void()> TF_Preisschild::StandardWerte(const TDatenfensterTabelle& T)
{
    if (&T == &Feld())
        return [this] { StandardWertePSF_BeiNeuanlage(); };
    return {};
}

// True means the name is taken and the user has been told. An empty name returns false: this
// method looks for duplicates and does not demand an entry.
bool TF_Preisschild::NameVergeben()
{
    const QString Name = ui.E_PS_Name->text().trimmed();
    if (Name.isEmpty())
        return false;
    QString ID;
    ControlRecWertText(Kern().FormRecArr, feld::PS_ID, ID);
    // When a label is changed its own ID is passed along: label 7 saved under its old name is then
    // not reported as a duplicate of itself. For a new label there is no ID to leave out.
    const bool Eigener = Kopf().AQ == AQ_Aendern && !ID.isEmpty();
    const TRegelAntwort Antwort = PreisschildNameEindeutigRegel(
        Name, PreisschildNameVorhanden(Name, Eigener ? std::optional<int>(ID.toInt()) : std::nullopt));
    if (Antwort.Erlaubt)
        return false;
    ui::DialogService::information(Antwort.Meldung);
    return true;
}

// True means a contradiction was found and its message shown. The rule gets type, chosen fields
// and barcode type together, since it depends on their combination.
bool TF_Preisschild::WiderspruchInEingaben()
{
    QStringList Felder;
    for (int i = 0; i < ui.LB_PSF_TabFelder->count(); ++i)
        Felder << ui.LB_PSF_TabFelder->item(i)->text();
    const QString Meldung = BarcodeWiderspruch(ui.Cob_PSF_Typ->currentText(), Felder, ui.Cob_PSF_BarcodeTyp->currentText());
    if (Meldung.isEmpty())
        return false;
    ui::DialogService::information(Meldung);
    // The focus goes to where the entry can be put right: to the field choice if none is chosen,
    // to the barcode type if there is exactly one. With two or more fields it is not moved.
    if (Felder.isEmpty())
        ui.Cob_PSF_TabFelder->setFocus();
    else if (Felder.size() == 1)
        ui.Cob_PSF_BarcodeTyp->setFocus();
    return true;
}

// True lets the record through. Both helpers answer the opposite question and return true on a
// problem, hence the negation; they show their message themselves, so the caller need not add one.
bool TF_Preisschild::NeuPruefen(const TDatenfensterTabelle& T)
{
    if (&T == &Kopf())
        return !NameVergeben();
    return !WiderspruchInEingaben();
}

// Brings the controls in line with the record now shown. For a field the first three calls are
// enough; for a label the first register is opened and the table fields are read from its target
// window, which may open that window.
void TF_Preisschild::NachGridKlick(const TDatenfensterTabelle& T)
{
    ControlsNachTypEinstellen();
    CobAusDB_Einstellen();
    FarbenZeigen();
    if (&T != &Kopf())
        return;
    ui.PC->setCurrentWidget(ui.TS_Basis);
    MoeglicheTabellenFelderEintragen(ui.E_PS_Bereich->text(), ui.E_PS_Thema->text());
    if (SchildVorschau() && SchildVorschau()->isVisible())
        VorschauErneuern();
}

// Renews a preview that is already on screen and does nothing otherwise, so saving a field does
// not open one unasked.
void TF_Preisschild::VorschauErneuern()
{
    if (SchildVorschau() && SchildVorschau()->isVisible())
        Vorschau1Click();
}

// Opens the window the label is meant for and triggers the preview action there, because that
// window has the data to be printed. Each condition that is not met ends with a message telling
// the user what to do.
void TF_Preisschild::Vorschau1Click()
{
    for (TDatenfensterTabelle* T : {&Kopf(), &Feld()})
        if (T->AQ == AQ_Neu || T->AQ == AQ_Aendern) {
            ui::DialogService::information(u"Bitte speichern Sie zunächst Ihre Änderungen."_s);
            return;
        }
    const QString Kapitel = ui.E_PS_Bereich->text();
    const QString Thema = ui.E_PS_Thema->text();
    if (Thema.trimmed().isEmpty()) {
        ui::DialogService::information(
            u"Es ist (Register \"Basis\") kein Fenster gewählt, in dem dieses Schild gedruckt werden soll."_s);
        return;
    }
    QWidget* Fenster = nullptr;
    ProgFunc_Ausfuehren(Kapitel, Thema, &Fenster, true, true);
    if (!Fenster) {
        ui::DialogService::information(
            MeldungMitWerten(u"Programmfunktion  @@  wurde nicht gefunden"_s, Kapitel + u"/"_s + Thema));
        return;
    }
    // The action is found by its object name in the target window. A window without it leads to
    // the hint on how to reach the preview by its menu.
    auto* Punkt = Fenster->findChild<QAction*>(u"MI_Vorschau_Schild"_s);
    if (!Punkt) {
        ui::DialogService::information(MeldungMitWerten(
            u"Sie können im Fenster \"@@\" eine Vorschau des Schildes sehen, wenn Sie dort im Menü den Punkt "
            u"\"Report / Schild/Etikett / Vorschau\" wählen."_s,
            Thema));
        return;
    }
    // The name is set just while the action runs. trigger() calls directly connected slots before
    // it returns, so they can read the name, and afterwards it is empty again.
    VorschauSchildName = ui.E_PS_Name->text();
    Punkt->trigger();
    VorschauSchildName.clear();
    raise();
}

// Finishes a field being entered or changed by triggering the same action the user would. If the
// checks refuse it, the field stays in editing and Vorschau1Click asks to save. An unsaved head
// record is not saved here and leads to the same request.
void TF_Preisschild::B_PSF_VorschauClick()
{
    if (Feld().AQ == AQ_Neu)
        ui.A_Neu_PSfeld->trigger();
    else if (Feld().AQ == AQ_Aendern)
        ui.A_Aendern_PSfeld->trigger();
    Vorschau1Click();
}

// Runs the size checks when one of these edits is left. The event is passed on to the base class
// in every case, so focus handling goes on as usual.
bool TF_Preisschild::eventFilter(QObject* Objekt, QEvent* Event)
{
    if (Event->type() == QEvent::FocusOut) {
        // Null for objects that are no widgets; it then equals none of the edits compared below.
        auto* w = qobject_cast<QWidget*>(Objekt);
        if (w == ui.E_PS_Hoehe || w == ui.E_PS_Breite || w == ui.E_PS_RandLinks || w == ui.E_PS_RandRechts
            || w == ui.E_PS_RandOben || w == ui.E_PS_RandUnten) {
            // Both checks end by marking the edit as changed. Without this condition, merely
            // tabbing through the edits of a stored record would do so too.
            if (Kopf().AQ == AQ_Neu || Kopf().AQ == AQ_Aendern)
                Seite_Integritaet(w);
        } else if (w == ui.E_PSF_oben || w == ui.E_PSF_Links || w == ui.E_PSF_Hoehe || w == ui.E_PSF_Breite) {
            if (Feld().AQ == AQ_Neu || Feld().AQ == AQ_Aendern)
                Feld_Integritaet(w);
        }
    }
    return TDatenfensterForm::eventFilter(Objekt, Event);
}

} // namespace korv
