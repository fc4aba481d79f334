/*
 * Keeps the shown picture in Bild_ next to the bound row and brings the two together when a row is
 * saved. A click in the list or a file chosen by the user sets Bild_, and BildSetzen redraws the
 * image each time. The new and change actions each take two calls: the first opens the input, the
 * second saves the row through the shared form and then writes the picture's bytes into it. As the
 * shared save can replace Bild_, a copy is taken before that call and restored after it.
 */
#include "shell/fenster/Bilder.h"

#include "core/Feldnamen.h"
#include "shell/datenfenster/Fenstermenue.h"

#include "ui_Bilder.h"

#include "controls/Listen.h"
#include "core/Meldungen.h"
#include "core/ProgFuncs.h"
#include "controls/binding/BindungsEreignisse.h"
#include "controls/binding/ListControlFuellen.h"
#include "database/business/Baumspeicher.h"
#include "database/settings/ProgrammInfo.h"
#include "controls/fenster/Layouts.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/queries/Fensterabfragen.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/dialoge/Suchergebnis.h"
#include "shell/fenster/BereichUndName.h"

#include <QAbstractItemView>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString DateifilterBilder = u"JPEG-, PNG- und Bitmap-Bilder (*.jpeg *.jpg *.png *.bmp)"_s;

} // namespace

TFBilder::TFBilder()
    : ui(new Ui::TFBilder)
{
    ui->setupUi(this);
    // Digits only, but an empty field is accepted too: the version is filled in once a new picture
    // is saved.
    ui->EVersion->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), ui->EVersion));

    PM_Image_ = new QMenu(this);
    PM_Image_->setObjectName(u"PM_Image"_s);
    PM_Image_->addAction(ui->BildausDateiladen1);
    PM_Image_->addAction(ui->BildinDateispeichern1);
    connect(ui->Im_Bild, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PM_Image_->popup(ui->Im_Bild->mapToGlobal(p)); });

    // The names are offered before the choice counts as an edit of the bound list.
    connect(ui->CobBereich, &QComboBox::currentTextChanged, this, [this] { CobBereichChange(); });

    BeschreibungLesen({.Tabellen = {KopfTabelle({.Tabelle = tabelle::BILDER,
                                                 .FocusControl = u"CobBezeichnung"_s,
                                                 // The picture's bytes are set from a file, not typed.
                                                 .Felder = {{.Feld = feld::BLD_Bereich, .Control = u"CobBereich"_s},
                                                            {.Feld = feld::BLD_Bezeichnung, .Control = u"CobBezeichnung"_s},
                                                            {.Feld = feld::Bilder_Version, .Control = u"EVersion"_s},
                                                            {.Feld = feld::BLD_Bild}},
                                                 .SchluesselSpaltenAusblenden = false})},
                       .Menue = DateiMenue(u"BildausDateiladen1"_s, [this] { BildausDateiladen1Click(); },
                                           u"BildinDateispeichern1"_s, [this] { BildinDateispeichern1Click(); }),
                       .HilfeKontext = 600});
    BeschreibungAbschliessen();

    // The list shows area, name and version; the picture's bytes are no column to read.
    if (data::Dataset* q = Kopf().FDQ; q && q->isOpen()) {
        // Columns are matched by field name without regard to case, so the order of the fields
        // does not matter. The grid model is refreshed after that, before the user's grid settings
        // are read.
        const QStringList spalten{feld::BLD_Bereich, feld::BLD_Bezeichnung, feld::Bilder_Version};
        for (int i = 0; i < q->fieldCount(); ++i)
            q->field(i)->setVisible(spalten.contains(q->field(i)->fieldName(), Qt::CaseInsensitive));
        ui->DBG_Bilder->Modell()->refreshColumns();
        ReadUserConfig_DBGrid(ui->DBG_Bilder);
    }
}

TFBilder::~TFBilder()
{
    delete ui;
}

TFBilder* TFBilder::Fensterzeigen()
{
    return TDatenfensterForm::Fensterzeigen<TFBilder>(false);
}

void TFBilder::ListenFuellen()
{
    BereichslisteFuellen(ui->CobBereich);
}

void TFBilder::CobBereichChange()
{
    NamenZumBereichAnbieten(ui->CobBereich, ui->CobBezeichnung, Kopf().Tabelle, feld::BLD_Bezeichnung, feld::BLD_Bereich);
}

// Checks the area before the name and stops at the first one missing, opening its list so that the
// user can choose at once.
bool TFBilder::BereichUndNamePruefen()
{
    const QString vorlage = u"Es fehlen notwendige Angaben:\r\n@@ "_s;
    if (ui->CobBereich->currentText().isEmpty()) {
        ui::DialogService::information(MeldungMitWerten(vorlage, u"Bereich"_s));
        ui->CobBereich->showPopup();
        return false;
    }
    if (ui->CobBezeichnung->currentText().isEmpty()) {
        ui::DialogService::information(MeldungMitWerten(vorlage, u"Bezeichnung"_s));
        ui->CobBezeichnung->showPopup();
        return false;
    }
    return true;
}

bool TFBilder::NeuPruefen(const TDatenfensterTabelle&)
{
    return BereichUndNamePruefen();
}

void TFBilder::KontextmenueOeffnen()
{
    PM_Image_->popup(ui->Im_Bild->mapToGlobal(QPoint(0, -50)));
}

// The mode in T.AQ tells the two calls apart: outside AQ_Neu the call starts a new row with an
// empty image, in AQ_Neu it saves the row and then adds version and picture.
void TFBilder::A_NeuExecute(TDatenfensterTabelle& T)
{
    if (T.AQ != AQ_Neu) {
        BildSetzen({});
        ui->Im_Bild->setEnabled(true);
        TDatenfensterForm::A_NeuExecute(T);
        // The picture comes first: its menu, not the dropped-down name list, is what the user
        // sees.
        if (T.AQ == AQ_Neu) {
            ui->CobBezeichnung->hidePopup();
            KontextmenueOeffnen();
        }
        return;
    }
    // The shared save shows the new row again, which would empty the image.
    const TBildDaten beiseite = Bild_;
    TDatenfensterForm::A_NeuExecute(T);
    if (T.AQ == AQ_Neu)
        return; // refused or failed: the input stays for another try
    BildSetzen(beiseite);
    if (Bild_.leer()) {
        ui::DialogService::information(u"Bitte laden Sie ein Bild."_s);
        KontextmenueOeffnen();
        return;
    }
    // The version is worked out for the pair of area and name. It goes into the field shown and,
    // with the bytes, into the row just saved.
    const int version = NaechsteBildVersion(ui->CobBereich->currentText(), ui->CobBezeichnung->currentText());
    ui->EVersion->setText(QString::number(version));
    Bild_InFDQSpeichern(version);
}

void TFBilder::A_AendernExecute(TDatenfensterTabelle& T)
{
    if (T.AQ != AQ_Aendern) {
        ui->Im_Bild->setEnabled(true);
        TDatenfensterForm::A_AendernExecute(T);
        return;
    }
    // Tested before the save, so that a change without a picture is turned down while the row is
    // still in edit.
    if (Bild_.leer()) {
        ui::DialogService::information(u"Bitte laden Sie ein Bild."_s);
        return;
    }
    const TBildDaten beiseite = Bild_;
    TDatenfensterForm::A_AendernExecute(T);
    if (T.AQ == AQ_Aendern)
        return;
    BildSetzen(beiseite);
    // A changed picture keeps its version: 0 leaves that field alone.
    Bild_InFDQSpeichern(0);
}

// Adds the picture to the head row that the shared save has already stored, so it must run after
// that save and with Bild_ restored. A version above 0 is written along with the bytes.
void TFBilder::Bild_InFDQSpeichern(int NrNeueVersion)
{
    if (Bild_.leer())
        return;
    KopfZeileErgaenzen([this, NrNeueVersion](data::Dataset& q) {
        q.fieldByName(feld::BLD_Bild)->setAsBytes(Bild_.Bytes);
        if (NrNeueVersion > 0)
            q.fieldByName(feld::Bilder_Version)->setValue(NrNeueVersion);
        // The field is read back: bytes that did not arrive are reported as a text, and an empty
        // text means success.
        return q.fieldByName(feld::BLD_Bild)->isNull() ? u"Kein Bild in FDQ"_s : QString();
    });
}

void TFBilder::BildausDateiladen1Click()
{
    const QString datei = ui::DialogService::chooseOpenFile(u"Bild aus Datei laden"_s, QString(), DateifilterBilder);
    if (datei.isEmpty())
        return;
    // A file that holds no usable picture changes nothing, not even the edit state.
    TBildDaten bild;
    QString meldung;
    if (!BildAusDateiLesen(datei, bild, meldung)) {
        ui::DialogService::warning(meldung);
        return;
    }
    // A new row is in input already; otherwise loading a picture has to start the change itself,
    // since the bytes are bound to no control whose edit would do so.
    if (Kopf().AQ != AQ_Neu) {
        ui->CobBezeichnung->setFocus();
        AendernAnleiern(ui->CobBezeichnung, Kern().FormRecArr, true);
    }
    BildSetzen(bild);
}

void TFBilder::BildinDateispeichern1Click()
{
    if (Bild_.leer()) {
        ui::DialogService::information(u"Bitte laden Sie ein Bild."_s);
        return;
    }
    const QString vorschlag = BildDateiname(u"Bildname"_s, Bild_.Format);
    const QString gewaehlt = ui::DialogService::chooseSaveFile(u"Bild in Datei speichern"_s, vorschlag, DateifilterBilder);
    if (gewaehlt.isEmpty())
        return;
    QString meldung;
    if (!BildInDateiSchreiben(Bild_, BildDateiname(gewaehlt, Bild_.Format), meldung))
        ui::DialogService::error(meldung);
}

// A closed or empty list, a null field and bytes that cannot be decoded all end in an empty
// picture, so the image of the row before does not stay.
void TFBilder::NachGridKlick(const TDatenfensterTabelle& T)
{
    TBildDaten bild;
    if (data::Dataset* q = T.FDQ; q && q->isOpen() && !q->isEmpty()) {
        const data::Field* f = q->fieldByName(feld::BLD_Bild);
        if (!f->isNull())
            bild = BildAusBytes(f->asBytes());
    }
    BildSetzen(bild);
}

void TFBilder::BildSetzen(const TBildDaten& Bild)
{
    Bild_ = Bild;
    BildAnzeigen();
}

void TFBilder::BildAnzeigen()
{
    if (Bild_.leer()) {
        ui->Im_Bild->clear();
        return;
    }
    // While the image has no room of its own yet, the picture's size is used. Otherwise the
    // picture is fitted in whole: 800 x 400 in a space of 200 x 200 is drawn as 200 x 100.
    QSize platz = ui->Im_Bild->contentsRect().size();
    if (platz.isEmpty())
        platz = Bild_.Bild.size();
    ui->Im_Bild->setPixmap(
        QPixmap::fromImage(Bild_.Bild.scaled(platz, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TFBilder::resizeEvent(QResizeEvent* Event)
{
    TDatenfensterForm::resizeEvent(Event);
    // Scaled anew from the full image in Bild_, so repeated resizing does not add up to a loss of
    // quality.
    BildAnzeigen();
}

} // namespace korv
