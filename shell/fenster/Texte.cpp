/*
 * Edits formatted texts and stores them as rich text in the row of the texts table. Area, name and
 * version are bound fields that the shared form reads and saves; the editor is not bound, so its
 * content is moved by hand: a grid click reads it from the row, and Text_InFDQSpeichern writes it
 * back. The shared save shows the row again and thereby overwrites the editor, so a new text is
 * parked in a hidden second editor during the save, while a changed text is written before it.
 * Formatting and typing first put the form into its change state unless a new entry is under way.
 */
#include "shell/fenster/Texte.h"

#include "core/Feldnamen.h"
#include "shell/datenfenster/Fenstermenue.h"

#include "ui_Texte.h"

#include "controls/Listen.h"
#include "core/Meldungen.h"
#include "core/ProgFuncs.h"
#include "core/Varianten.h"
#include "controls/binding/BindungsEreignisse.h"
#include "controls/binding/ListControlFuellen.h"
#include "database/business/Baumspeicher.h"
#include "database/settings/ProgrammInfo.h"
#include "controls/fenster/Layouts.h"
#include "database/settings/EinstellLib.h"
#include "controls/einstellungen/EinstellungsListen.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/queries/Fensterabfragen.h"
#include "platform/os/PrivateFile.h"
#include "platform/report/RtfReader.h"
#include "platform/report/RtfWriter.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/datenfenster/Tastatur.h"
#include "shell/dialoge/Suchergebnis.h"
#include "shell/fenster/BereichUndName.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStringDecoder>
#include <QTextDocumentFragment>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString DateifilterTexte = u"Rich-Text-Dateien (*.rtf);;Alle Dateien (*)"_s;
constexpr int HilfeKontextTexte = 610;

// Rich text is 7-bit; a text written by hand in the Windows code page still reads.
QString RtfAusBytes(const QByteArray& Bytes)
{
    auto utf8 = QStringDecoder(QStringDecoder::Utf8);
    // The decoder returns a lazy result, and the conversion to QString does the work. The type
    // must therefore be written out: with auto, hasError() would be asked before anything was
    // decoded.
    QString text = utf8.decode(Bytes);
    // An "ä" stored as the single byte E4 is not valid UTF-8 when plain letters follow, so the
    // whole text is read again as Latin-1, which has a character for every byte and cannot fail.
    if (utf8.hasError())
        text = QString::fromLatin1(Bytes);
    return text;
}

} // namespace

QString TextDateiname(const QString& Gewaehlt)
{
    const QFileInfo info(Gewaehlt);
    QString name = info.fileName();
    // The ending is compared without regard to case and is added, not exchanged: "Brief.RTF" stays
    // as it is, "Brief.txt" becomes "Brief.txt.rtf".
    if (!name.endsWith(u".rtf"_s, Qt::CaseInsensitive))
        name += u".rtf"_s;
    return QDir(info.path()).filePath(name);
}

TFTexte::TFTexte()
    : ui(new Ui::TFTexte)
{
    ui->setupUi(this);
    ui->EVersion->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), ui->EVersion));
    // Never shown: it only holds a copy of the text while A_NeuExecute saves a new row.
    ui->RE_Temp->hide();

    PM_Texte_ = new QMenu(this);
    PM_Texte_->setObjectName(u"PM_Texte"_s);
    PM_Texte_->addAction(ui->TextausDateiladen1);
    PM_Texte_->addAction(ui->TextInDateispeichern1);
    connect(ui->RE_Texte, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PM_Texte_->popup(ui->RE_Texte->viewport()->mapToGlobal(p)); });
    WerkzeugeVerbinden();

    // The names are offered before the choice counts as an edit of the bound list.
    connect(ui->CobBereich, &QComboBox::currentTextChanged, this, [this] { CobBereichChange(); });

    QVariant automatisch;
    // Ticked only when the setting could be read and is true; a user without the setting starts
    // with the box clear.
    ui->CB_TextAutomatischInClipboard->setChecked(
        EinstellungLesen(u"Aktueller Benutzer"_s, u"User_TexteAutomatischInClipboard"_s, automatisch)
        && WertIstWahr(automatisch));

    BeschreibungLesen({.Tabellen = {KopfTabelle({.Tabelle = tabelle::TEXTE,
                                                 .FocusControl = u"CobBezeichnung"_s,
                                                 .Felder = {{.Feld = feld::TXT_Bereich, .Control = u"CobBereich"_s},
                                                            {.Feld = feld::TXT_Bezeichnung, .Control = u"CobBezeichnung"_s},
                                                            {.Feld = feld::TXT_Version, .Control = u"EVersion"_s}},
                                                 // The rich text itself is no column to read.
                                                 .Spalten = {feld::TXT_ID, feld::TXT_Bereich, feld::TXT_Bezeichnung,
                                                             feld::TXT_Version}})},
                       .Menue = DateiMenue(u"TextausDateiladen1"_s, [this] { TextausDateiladen1Click(); },
                                           u"TextInDateispeichern1"_s, [this] { TextInDateispeichern1Click(); }),
                       .HilfeKontext = HilfeKontextTexte});
    BeschreibungAbschliessen();
}

TFTexte::~TFTexte()
{
    // The form structure is no QObject and has no parent to release it. The widgets it points to
    // are children of the window and go with it.
    delete ui;
}

TFTexte* TFTexte::Fensterzeigen(bool FormImHintergrund)
{
    return TDatenfensterForm::Fensterzeigen<TFTexte>(FormImHintergrund);
}

void TFTexte::WerkzeugeVerbinden()
{
    QTextEdit* re = ui->RE_Texte;
    // Every formatting step belongs to a change of the shown text.
    auto mitAenderung = [this](std::function<void()> Schritt) {
        // The step is captured by value because the returned handler outlives this method. The
        // change is started first, so the step works on a form that is already in its change or
        // new state.
        return [this, Schritt] {
            AendernVorgangEinleiten_WennNoetig();
            Schritt();
        };
    };
    // Any weight from bold upwards counts as bold, so a heavier font goes to normal on the first
    // click. Without a selection the format applies to what is typed next.
    connect(ui->TB_Fett, &QToolButton::clicked, this,
            mitAenderung([re] { re->setFontWeight(re->fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold); }));
    connect(ui->TB_Kursiv, &QToolButton::clicked, this,
            mitAenderung([re] { re->setFontItalic(!re->fontItalic()); }));
    connect(ui->TB_Unterstrichen, &QToolButton::clicked, this,
            mitAenderung([re] { re->setFontUnderline(!re->fontUnderline()); }));
    connect(ui->TB_Links, &QToolButton::clicked, this, mitAenderung([re] { re->setAlignment(Qt::AlignLeft); }));
    connect(ui->TB_Mitte, &QToolButton::clicked, this, mitAenderung([re] { re->setAlignment(Qt::AlignHCenter); }));
    connect(ui->TB_Rechts, &QToolButton::clicked, this, mitAenderung([re] { re->setAlignment(Qt::AlignRight); }));
    // The change has begun before the dialog opens; cancelling the dialog only leaves the font
    // untouched.
    connect(ui->B_Schrift, &QPushButton::clicked, this, mitAenderung([this, re] {
        bool ok = false;
        const QFont schrift = QFontDialog::getFont(&ok, re->currentFont(), this, u"Schrift"_s);
        if (ok)
            re->setCurrentFont(schrift);
    }));
}

void TFTexte::ListenFuellen()
{
    // This list is never shown. It serves as a container, because the settings reader fills a
    // combo box; its entries are then passed on as plain lines below a heading.
    QComboBox zusatz;
    ListeAusEinstellungFuellen(&zusatz, u"Basis"_s, u"Basis_Text_Zusatz"_s, false, false, false);
    QStringList zeilen{u"----- Zusätzliche"_s};
    for (int i = 0; i < zusatz.count(); ++i)
        zeilen << zusatz.itemText(i);
    BereichslisteFuellen(ui->CobBereich, zeilen);
}

void TFTexte::CobBereichChange()
{
    NamenZumBereichAnbieten(ui->CobBereich, ui->CobBezeichnung, Kopf().Tabelle, feld::TXT_Bezeichnung, feld::TXT_Bereich);
}

void TFTexte::AendernVorgangEinleiten_WennNoetig()
{
    // A new entry is already open for input, and its text is saved by A_NeuExecute.
    if (Kopf().AQ == AQ_Neu)
        return;
    // The editor is not among the bound fields, so the change is started in the name of the bound
    // name field. The focus goes there for that and then returns, so that the user can go on
    // typing in the text.
    ui->CobBezeichnung->setFocus();
    AendernAnleiern(ui->CobBezeichnung, Kern().FormRecArr, true);
    ui->RE_Texte->setFocus();
}

bool TFTexte::EditorLeer() const
{
    // Only a document with no content at all is empty; a single space or an extra blank paragraph
    // already counts as text.
    return ui->RE_Texte->document()->isEmpty();
}

// Serves both clicks of a new entry: the first clears the editor and starts the entry, the second
// saves it. The shared save works on the bound fields, after which the parked text is put back,
// given its version number and written into the new row.
void TFTexte::A_NeuExecute(TDatenfensterTabelle& T)
{
    // Must be read before the shared routine runs, since that routine changes the state. The same
    // value is compared again afterwards: if it is still AQ_Neu after a save, the save was
    // refused.
    const bool speichern = T.AQ == AQ_Neu;
    if (!speichern) {
        ui->RE_Texte->clear();
    } else if (EditorLeer()) {
        ui::DialogService::information(u"Bitte geben Sie einen Text ein oder laden einen Text."_s);
        return;
    }
    // The shared save shows the new row again, which would empty the editor.
    if (speichern) {
        // Copied as a document fragment, so that the formatting survives along with the
        // characters.
        ui->RE_Temp->clear();
        QTextCursor(ui->RE_Temp->document()).insertFragment(QTextDocumentFragment(ui->RE_Texte->document()));
    }
    TDatenfensterForm::A_NeuExecute(T);
    if (!speichern || T.AQ == AQ_Neu)
        return; // the entry starts, or the save was refused and the input stays
    ui->RE_Texte->clear();
    QTextCursor(ui->RE_Texte->document()).insertFragment(QTextDocumentFragment(ui->RE_Temp->document()));
    if (EditorLeer()) {
        ui::DialogService::information(u"Kein Text vorhanden"_s);
        return;
    }
    const int version = NaechsteTextVersion(ui->CobBereich->currentText(), ui->CobBezeichnung->currentText());
    ui->EVersion->setText(QString::number(version));
    // The number is at least meant to be 1 here; a value below 1 would make the method keep the
    // row's own version instead.
    Text_InFDQSpeichern(version);
}

void TFTexte::A_AendernExecute(TDatenfensterTabelle& T)
{
    // In the change state this click saves; in any other state it is left to the shared routine
    // alone. An empty editor returns before the shared save, so the change stays open and the
    // stored text is kept.
    if (T.AQ == AQ_Aendern) {
        if (EditorLeer()) {
            ui::DialogService::information(u"Bitte laden Sie einen Text oder geben ihn ein."_s);
            return;
        }
        // The text first: the shared save shows the row again from the query.
        Text_InFDQSpeichern(0);
    }
    TDatenfensterForm::A_AendernExecute(T);
}

// Writes the editor's text and the version into the current row. A number of 1 or more is stored
// as given; 0 keeps the stored version, and a missing one or one below 1 becomes 1. So 0 on a row
// with version 3 leaves 3, and 0 on a row without a version gives 1.
void TFTexte::Text_InFDQSpeichern(int NrNeueVersion)
{
    if (EditorLeer())
        return;
    QString version;
    const bool geschrieben = KopfZeileErgaenzen([this, NrNeueVersion, &version](data::Dataset& q) {
        data::Field* text = q.fieldByName(feld::TXT_Text);
        text->setAsBytes(report::writeRtf(*ui->RE_Texte->document()).toLatin1());
        data::Field* v = q.fieldByName(feld::TXT_Version);
        if (NrNeueVersion < 1) {
            if (v->isNull() || v->value().toInt() < 1)
                v->setValue(1);
        } else {
            v->setValue(NrNeueVersion);
        }
        version = v->value().toString();
        // The callback answers with a message when the field holds no text after the assignment,
        // and with an empty string when all went well.
        return text->isNull() || text->asBytes().isEmpty() ? u"Kein Text in FDQ"_s : QString();
    });
    // The callback has filled this through its reference; it is shown only when the row was
    // written, so the field does not display a number that was not stored.
    if (geschrieben)
        ui->EVersion->setText(version);
}

void TFTexte::TextausDateiladen1Click()
{
    const QString datei = ui::DialogService::chooseOpenFile(u"Textdatei laden"_s, QString(), DateifilterTexte);
    if (datei.isEmpty())
        return;
    const QString meldung = MeldungMitWerten(u"Die Datei @@ konnte nicht gelesen werden."_s, datei);
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        ui::DialogService::warning(meldung);
        return;
    }
    const QByteArray bytes = f.readAll();
    // A text file holds no zero bytes; such a file is something else and is left alone.
    if (f.error() != QFileDevice::NoError || bytes.contains('\0')) {
        ui::DialogService::warning(meldung);
        return;
    }
    const QString rtf = RtfAusBytes(bytes);
    // The text is parsed into a throwaway document first. If the reader refuses it, the editor
    // still holds what the user had before.
    QTextDocument probe;
    if (!report::readRtf(rtf, probe)) {
        ui::DialogService::warning(meldung);
        return;
    }
    report::readRtf(rtf, *ui->RE_Texte->document());
}

void TFTexte::TextInDateispeichern1Click()
{
    const QString gewaehlt = ui::DialogService::chooseSaveFile(u"Textdatei speichern"_s, QString(), DateifilterTexte);
    if (gewaehlt.isEmpty())
        return;
    const QString datei = TextDateiname(gewaehlt);
    const QByteArray rtf = report::writeRtf(*ui->RE_Texte->document()).toLatin1();
    QString fehler;
    if (!os::writePrivateFile(datei, rtf, &fehler))
        ui::DialogService::error(fehler);
}

void TFTexte::NachGridKlick(const TDatenfensterTabelle& T)
{
    data::Dataset* q = T.FDQ;
    if (!q || !q->isOpen() || q->isEmpty())
        return;
    const data::Field* f = q->fieldByName(feld::TXT_Text);
    const QByteArray bytes = f->isNull() ? QByteArray() : f->asBytes();
    // A row without text shows an empty editor, not the text of the row shown before.
    if (bytes.isEmpty())
        ui->RE_Texte->clear();
    else
        report::readRtf(RtfAusBytes(bytes), *ui->RE_Texte->document());
    // Only the plain characters go to the clipboard, without formatting. A row without text passes
    // here too and puts an empty text there.
    if (ui->CB_TextAutomatischInClipboard->isChecked())
        QGuiApplication::clipboard()->setText(ui->RE_Texte->toPlainText());
}

bool TFTexte::eventFilter(QObject* Objekt, QEvent* Event)
{
    // While the editor has the focus its keys are its own: the shared keys of the data windows
    // (Enter, Esc, Ctrl+I for the window's picture ...) would take them from the text. Ctrl+N
    // means nothing in a text: it starts a new text here as in every other field.
    const bool StrgN = (Event->type() == QEvent::KeyPress || Event->type() == QEvent::ShortcutOverride)
                       && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_N
                       && static_cast<QKeyEvent*>(Event)->modifiers() == Qt::ControlModifier;
    if (Objekt != ui->RE_Texte || StrgN)
        return TDatenfensterForm::eventFilter(Objekt, Event);
    if (Event->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(Event);
        // Help is asked for first, because the window's shared handling is bypassed for keys in
        // the editor.
        if (HilfeTasteAuswerten(taste, HilfeKontextTexte))
            return true;
        if (taste->modifiers().testFlag(Qt::ControlModifier)) {
            QTextEdit* re = ui->RE_Texte;
            switch (taste->key()) {
            case Qt::Key_B:
                // Returning true after the step keeps the key from reaching the editor as well.
                // The change itself is started when a key is released, further down.
                re->setFontWeight(re->fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
                return true;
            case Qt::Key_I:
                re->setFontItalic(!re->fontItalic());
                return true;
            case Qt::Key_U:
                re->setFontUnderline(!re->fontUnderline());
                return true;
            default:
                break;
            }
        }
    } else if (Event->type() == QEvent::KeyRelease && ui->RE_Texte->isEnabled()) {
        AendernVorgangEinleiten_WennNoetig();
    }
    // Deliberately not the filter of TDatenfensterForm: this one lets the event through to the
    // editor, so Enter and Esc are not taken as commands of the window.
    return QWidget::eventFilter(Objekt, Event);
}

} // namespace korv
