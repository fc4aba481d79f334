/*
 * Adds the controls of the document layout pages that need more than a bound edit, and keeps
 * dependent values in step. VorDemLesen creates the preview, the import group and the labels,
 * fills the choices and connects the handlers; NachDemLesen then works out the right text widths
 * from the values read. Picking a text or picture goes through WahlUebernehmen, which looks the
 * entry up, shows it and writes its ID into the bound edit. Aendert_ is the shared flag that keeps
 * the size handlers quiet while code writes into the edits.
 */
#include "shell/einstellungen/LayoutTeil.h"

#include "controls/ControlAdapter.h"
#include "controls/Komponenten.h"
#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/TextRoutinen.h"
#include "core/TextVergleich.h"
#include "controls/binding/ListControlFuellen.h"
#include "database/queries/Einstellungsabfragen.h"
#include "platform/report/RtfReader.h"
#include "platform/ui/DialogService.h"
#include "platform/report/PictureReader.h"
#include "shell/Cockpit.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The entry that clears a choice; WahlUebernehmen stores the ID "-1" for it.
const QString LeerLayoutTeil = u"[leer]"_s;
// Bereiche, Worte and Blaetter belong together by index and must keep the same order and length.
// Index 2, for example, is the area "Auftrag", the name part "Werkstatt" and the page
// "TS_Layout_Auftrag".
const QStringList Bereiche{u"Vermietung"_s, u"Debitoren-Rechnung"_s, u"Auftrag"_s, u"Tagesgeschäft"_s};
const QStringList Worte{u"Verleih"_s, u"DebRech"_s, u"Werkstatt"_s, u"TG"_s};
const QStringList Blaetter{u"TS_Layout_Vermietung"_s, u"TS_Layout_DebRech"_s, u"TS_Layout_Auftrag"_s,
                           u"TS_Layout_Tagesgeschaeft"_s};
// These choices are looked up by name in addition to those found below the document tabs, and are
// filled with the same text names.
const QStringList MailTexte{u"Cob_TG_MailTextBest_VorArtikeln"_s,    u"Cob_TG_MailTextBest_NachArtikeln"_s,
                            u"Cob_TG_MailTextAnKunde_VorArtikeln"_s, u"Cob_TG_MailTextAnKunde_NachArtikeln"_s,
                            u"Cob_WSA_MailTextAnKundeVorPreis"_s,    u"Cob_WSA_MailTextAnKundeNachPreis"_s,
                            u"Cob_Angebot_MailTextAnKundeVorPreis"_s, u"Cob_Angebot_MailTextAnKundeNachPreis"_s};

// The prefix and the part of the name of each setting a layout import copies, in this order.
constexpr std::pair<const char16_t*, const char16_t*> ImportPaare[] = {
    {u"E_", u"_Schriftart"},   {u"E_", u"_Schriftgroesse"},     {u"EID_Layout_Bild", u"_Kopf"},
    {u"Cob_Layout_Bild", u"_Kopf"}, {u"E_", u"_Logo_Breite"},   {u"E_", u"_Kopf_oben_Hoehe"},
    {u"EID_", u"_Kopf_links"}, {u"Cob", u"_Kopf_links"},        {u"E_", u"_Kopf_Text_links_Breite"},
    {u"EID_", u"_Kopf_rechts"}, {u"Cob", u"_Kopf_rechts"},      {u"EID_", u"_Kopf_unten"},
    {u"Cob", u"_Kopf_unten"},  {u"E_", u"_Kopf_unten_Hoehe"},   {u"EID_", u"_ueberDaten"},
    {u"Cob", u"_ueberDaten"},  {u"EID_", u"_unterSumme"},       {u"Cob", u"_unterSumme"},
    {u"EID_", u"_unterDaten"}, {u"Cob", u"_unterDaten"},        {u"EID_", u"_Unterzeile"},
    {u"Cob", u"_Unterzeile"},  {u"E_", u"_Unterzeile_Hoehe"},
};

// The left width of "TG" has no "_Text" in its control name, unlike that of the other areas, so
// the name must be taken from here and not put together by hand.
QString LinkeBreite(const QString& Wort)
{
    return Wort == u"TG"_s ? u"E_Layout_TG_Kopf_links_Breite"_s : u"E_Layout_%1_Kopf_Text_links_Breite"_s.arg(Wort);
}

// Empty text and text that is not a whole number count as 0.
int Zahl(const QLineEdit* e)
{
    bool ok = false;
    const int n = TextTrimmen(e->text()).toInt(&ok);
    return ok ? n : 0;
}

// The word of the area a control's name carries, empty when none.
QString WortVon(const QString& Name)
{
    for (const QString& w : Worte)
        if (Name.contains(u'_' + w + u'_'))
            return w;
    return {};
}

} // namespace

// Splits the usable width into the changed width, its partner and the rest on the right, and the
// three add up to the usable width. The changed value wins: if both do not fit, the partner drops
// to 0 and is not merely shortened. With a usable width of 180, a change to 150 beside a partner
// of 40 makes 190, so the partner becomes 0 and 30 remain on the right.
TKopfBreiten KopfBreitenRegel(int Geaendert, int Partner)
{
    TKopfBreiten k{std::clamp(Geaendert, 0, LayoutNutzbareBreite), std::min(Partner, LayoutNutzbareBreite), 0};
    if (k.Geaendert + k.Partner > LayoutNutzbareBreite)
        k.Partner = 0;
    k.Rechts = LayoutNutzbareBreite - k.Geaendert - k.Partner;
    return k;
}

int KopfObenHoeheRegel(int Hoehe)
{
    return std::clamp(Hoehe, 0, LayoutKopfHoeheMax);
}

// An area name that is not in the list gives an empty word.
QString LayoutBereichWort(const QString& Bereich)
{
    const qsizetype i = Bereiche.indexOf(Bereich);
    return i >= 0 ? Worte[i] : QString();
}

void TLayoutTeil::VorDemLesen(QWidget* Fenster)
{
    Fenster_ = Fenster;
    auto* Seite = Fenster->findChild<QWidget*>(u"TS_Layout"_s);
    auto* Dok = Fenster->findChild<QTabWidget*>(u"PC_Dokumente"_s);
    // Without the layout page or the document tabs nothing is built or connected.
    if (!Seite || !Dok)
        return;

    // The preview of the chosen picture or text, and the group for the layout import.
    RE_Layout = new QTextEdit;
    RE_Layout->setObjectName(u"RE_Layout"_s);
    RE_Layout->setReadOnly(true);
    RE_Layout->setProperty("tag", 1);
    RE_Layout->setMaximumHeight(160);
    IM_Layout = new QLabel;
    IM_Layout->setObjectName(u"IM_Layout"_s);
    IM_Layout->setMaximumHeight(160);
    IM_Layout->hide();
    Seite->layout()->addWidget(RE_Layout);
    Seite->layout()->addWidget(IM_Layout);
    if (auto* Gruppe = Fenster->findChild<QGroupBox*>(u"GB_LayoutImport"_s)) {
        auto* Form = qobject_cast<QFormLayout*>(Gruppe->layout());
        LB_LayoutImport = new QListWidget;
        LB_LayoutImport->setObjectName(u"LB_LayoutImport"_s);
        LB_LayoutImport->setProperty("tag", 1);
        auto* Starten = new QPushButton(u"Starten"_s);
        Starten->setObjectName(u"B_Layout_ImportStarten"_s);
        auto* Abbrechen = new QPushButton(u"Abbrechen"_s);
        Abbrechen->setObjectName(u"B_Layout_ImportAbbrechen"_s);
        Form->addRow(LB_LayoutImport);
        Form->addRow(Starten);
        Form->addRow(Abbrechen);
        connect(Starten, &QPushButton::clicked, this, [this] { B_Layout_ImportStartenClick(); });
        connect(Abbrechen, &QPushButton::clicked, Gruppe, &QWidget::hide);
        Gruppe->hide();
    }

    // An area without its group of measures is passed over, the others are still set up.
    for (int i = 0; i < Worte.size(); ++i) {
        const QString& w = Worte[i];
        auto* Masse = Fenster->findChild<QGroupBox*>(u"GB_Layout_%1_Masse"_s.arg(w));
        if (!Masse)
            continue;
        auto* Form = qobject_cast<QFormLayout*>(Masse->layout());
        auto* Rechts = new QLabel;
        // In this label's name the area "Werkstatt" is called "Auftrag". RechtsBreiteZeigen makes
        // the same swap, so both places have to change together.
        Rechts->setObjectName(u"L_Layout_%1_Kopf_Text_rechts_Breite"_s.arg(w == u"Werkstatt"_s ? u"Auftrag"_s : w));
        Form->addRow(u"Breite Text rechts"_s, Rechts);
        auto* Import = new QPushButton(u"Layout importieren"_s);
        Import->setObjectName(u"B_LayoutImport_"_s + QString(Blaetter[i]).remove(u"TS_Layout_"_s));
        Form->addRow(Import);
        // The index is captured by value, so each button keeps its own area after the loop has
        // moved on.
        connect(Import, &QPushButton::clicked, this, [this, i] { LayoutImportStart(Bereiche[i]); });
        for (const QString& n : {LinkeBreite(w), u"E_Layout_%1_Kopf_Logo_Breite"_s.arg(w), u"E_Layout_%1_Kopf_unten_Hoehe"_s.arg(w)})
            if (QLineEdit* e = Edit(n))
                connect(e, &QLineEdit::textChanged, this, [this, e] { Doku_Kopf_Breite_Hoehe_Change(e); });
        if (QLineEdit* e = Edit(u"E_Layout_%1_Kopf_oben_Hoehe"_s.arg(w)))
            connect(e, &QLineEdit::textChanged, this, [this, e] { Doku_Kopf_ObenUntenHoehe_Change(e); });
        // Both font edits are watched, so entering either of them leads to the font dialog in
        // eventFilter.
        for (const QString& n : {u"E_Layout_%1_Schriftart"_s.arg(w), u"E_Layout_%1_Schriftgroesse"_s.arg(w)})
            if (QLineEdit* e = Edit(n))
                e->installEventFilter(this);
    }

    // The picture and text choices of the pages and the mail texts take the stored names.
    QStringList Texte, Bilder;
    {
        // A combo box that is never shown serves only to collect the names, first of the texts,
        // then of the pictures. Its entries join three fields with " | ", and WahlUebernehmen
        // splits them at the same separator, so the two must agree.
        auto* c = new QComboBox;
        ComboBoxFuellen_3Felder(c, feld::TXT_Bereich, feld::TXT_Bezeichnung, feld::TXT_Version, u" | "_s, {}, {}, {});
        for (int i = 0; i < c->count(); ++i)
            Texte << c->itemText(i);
        ComboBoxFuellen_3Felder(c, feld::BLD_Bereich, feld::BLD_Bezeichnung, feld::Bilder_Version, u" | "_s, {}, {}, {});
        for (int i = 0; i < c->count(); ++i)
            Bilder << c->itemText(i);
        delete c;
    }
    Texte.removeAll(QString());
    Bilder.removeAll(QString());
    QList<QComboBox*> Auswahlen = Dok->findChildren<QComboBox*>();
    for (const QString& n : MailTexte)
        if (auto* c = qobject_cast<QComboBox*>(Control(n)))
            Auswahlen << c;
    for (QComboBox* c : Auswahlen) {
        // The name is compared in lower case, so the case used in a control's name does not
        // matter. Choices that are neither for a picture nor for a text are left alone.
        const QString n = c->objectName().toLower();
        const bool Bild = n.contains(u"cob_layout_bild"_s);
        if (!Bild && !n.contains(u"cob_layout_text"_s) && !n.contains(u"mailtext"_s))
            continue;
        // Clearing and filling would change the current index several times; with the signals
        // blocked no listener takes that for a choice.
        const QSignalBlocker still(c);
        c->clear();
        c->addItems(Bild ? Bilder : Texte);
        c->addItem(LeerLayoutTeil);
        // The first entry added becomes the current one, so the selection is taken back to none.
        c->setCurrentIndex(-1);
        // This signal comes only when the user picks an entry. Setting a choice from code, as
        // reading or an import does, neither looks up the entry nor changes the preview.
        connect(c, &QComboBox::activated, this, [this, c, Bild] { Bild ? Cob_Logo_Change(c) : Cob_Text_Change(c); });
    }

    if (auto* b = Control(u"B_LayoutVorschau"_s); auto* Vorschau = qobject_cast<QPushButton*>(b))
        connect(Vorschau, &QPushButton::clicked, this, [this] { B_LayoutVorschauClick(); });
    connect(Dok, &QTabWidget::currentChanged, this, [this] { PC_DokumenteChange(); });
}

void TLayoutTeil::NachDemLesen(QWidget*)
{
    for (const QString& w : Worte)
        RechtsBreiteZeigen(w);
}

// The right width has no edit of its own: it is what the left text and the logo leave over, and is
// worked out again whenever one of them changes.
void TLayoutTeil::RechtsBreiteZeigen(const QString& w)
{
    QLineEdit* Links = Edit(LinkeBreite(w));
    QLineEdit* Logo = Edit(u"E_Layout_%1_Kopf_Logo_Breite"_s.arg(w));
    if (Links && Logo)
        ControlTextSetzen(Fenster_, u"L_Layout_%1_Kopf_Text_rechts_Breite"_s.arg(w == u"Werkstatt"_s ? u"Auftrag"_s : w),
                          QString::number(KopfBreitenRegel(Zahl(Links), Zahl(Logo)).Rechts));
}

// Returns true when a real entry was chosen, and only then do the callers go on to the sizes. That
// includes an entry that was not found or could not be read. Zeigen is called only with an entry
// that was found.
bool TLayoutTeil::WahlUebernehmen(QComboBox* Sender, TLayoutSuche Suche,
                                  const std::function<void(const TLayoutEintrag&)>& Zeigen, const QString& Routine)
{
    if (Sender->currentIndex() < 0)
        return false;
    if (Sender->currentText() == LeerLayoutTeil) {
        // The marker entry itself does not stay selected: the choice goes back to showing nothing.
        AlsBearbeitungSchreiben([Sender] { Sender->setCurrentIndex(-1); });
        ID_eintragen(Sender->objectName(), u"-1"_s);
        return false;
    }
    QString Bereich, Bezeichnung, Version;
    TextDreiteilen(Sender->currentText(), u" | "_s, Bereich, Bezeichnung, Version);
    QString ID;
    try {
        if (const std::optional<TLayoutEintrag> t = Suche(Bereich, Bezeichnung, Version)) {
            // The ID is taken before the entry is shown, so an error while showing it does not
            // lose the ID. If the search itself fails or finds nothing, the ID stays empty and
            // that is what gets written.
            ID = t->ID;
            Zeigen(*t);
        }
    } catch (const std::exception& e) {
        // A text or picture that cannot be read is not shown; the choice is still taken.
        LogFehlerSchreiben(Routine + u": "_s + QString::fromUtf8(e.what()), true);
    }
    ID_eintragen(Sender->objectName(), ID);
    return true;
}

// Takes over a chosen text for a layout page or a mail. Only the choices whose name starts with
// "Cob_Layout" show the text in the preview; for the mail texts just the ID is stored.
void TLayoutTeil::Cob_Text_Change(QComboBox* Sender)
{
    const bool Vorschau = Sender->objectName().startsWith(u"Cob_Layout"_s);
    const auto Zeigen = [this, Vorschau](const TLayoutEintrag& t) {
        if (!Vorschau || !t.Inhalt.isValid())
            return;
        QTextDocument Dokument;
        report::readRtf(t.Inhalt.toString(), Dokument);
        // The text is read into a local document that ends with this lambda. The preview therefore
        // gets a copy that it owns as parent.
        RE_Layout->setDocument(Dokument.clone(RE_Layout));
        RE_Layout->show();
        RE_Layout->raise();
        IM_Layout->hide();
    };
    if (!WahlUebernehmen(Sender, LayoutTextSuchen, Zeigen, u"Cob_Text_Change"_s))
        return;
    const QString n = Sender->objectName();
    // A text for the left header, the lower header or the bottom line goes with a size edit of the
    // same area, and the value 12 is handed to that edit. This holds for "Verleih" and "Werkstatt"
    // only.
    for (const QString& w : {u"Verleih"_s, u"Werkstatt"_s}) {
        if (n == u"Cob_Layout_Text_%1_Kopf_links"_s.arg(w))
            MinimumIntegerWert_InEdit_WennLeer(Edit(LinkeBreite(w)), 12);
        if (TextGleich(n, u"Cob_Layout_Text_%1_Kopf_unten"_s.arg(w)))
            MinimumIntegerWert_InEdit_WennLeer(Edit(u"E_Layout_%1_Kopf_unten_Hoehe"_s.arg(w)), 12);
        if (n == u"Cob_Layout_Text_%1_Unterzeile"_s.arg(w))
            MinimumIntegerWert_InEdit_WennLeer(Edit(u"E_Layout_%1_Unterzeile_Hoehe"_s.arg(w)), 12);
    }
}

void TLayoutTeil::Cob_Logo_Change(QComboBox* Sender)
{
    const auto Zeigen = [this](const TLayoutEintrag& b) {
        QImage Bild;
        // An entry without content, or a picture that cannot be decoded, leaves the preview as it
        // is.
        if (!b.Inhalt.isValid() || report::readPicture(b.Inhalt.toByteArray(), Bild) != report::PictureRead::Ok)
            return;
        // The picture is limited to a height of 150 and keeps its proportions: 600 x 300 is shown
        // as 300 x 150, while one 100 high keeps its size.
        IM_Layout->setPixmap(QPixmap::fromImage(Bild.scaledToHeight(std::min(Bild.height(), 150))));
        IM_Layout->show();
        IM_Layout->raise();
        RE_Layout->hide();
    };
    if (!WahlUebernehmen(Sender, LayoutBildSuchen, Zeigen, u"Cob_Logo_Change"_s))
        return;
    // Only the header picture of these two areas brings a logo width and an upper header height
    // with it.
    for (const QString& w : {u"Verleih"_s, u"DebRech"_s})
        if (Sender->objectName() == u"Cob_Layout_Bild_%1_Kopf"_s.arg(w)) {
            MinimumIntegerWert_InEdit_WennLeer(Edit(u"E_Layout_%1_Kopf_Logo_Breite"_s.arg(w)), 80);
            MinimumIntegerWert_InEdit_WennLeer(Edit(u"E_Layout_%1_Kopf_oben_Hoehe"_s.arg(w)), 20);
        }
}

// The edit's name is the choice's name with "Cob" replaced by "EID":
// "Cob_Layout_Bild_Verleih_Kopf" leads to "EID_Layout_Bild_Verleih_Kopf". A choice without such an
// edit stores no ID.
void TLayoutTeil::ID_eintragen(const QString& Cobname, const QString& ID)
{
    if (QLineEdit* e = Edit(u"EID"_s + Cobname.mid(3)))
        e->setText(ID);
}

// Keeps left text, logo and right text within the usable width while the user types. The focus
// test leaves out changes made by code, such as reading the settings, and Aendert_ stops the
// handler from answering its own writes.
void TLayoutTeil::Doku_Kopf_Breite_Hoehe_Change(QLineEdit* Sender)
{
    if (Aendert_ || !Sender->hasFocus())
        return;
    const QString w = WortVon(Sender->objectName());
    QLineEdit* Links = Edit(LinkeBreite(w));
    QLineEdit* Logo = Edit(u"E_Layout_%1_Kopf_Logo_Breite"_s.arg(w));
    if ((Sender == Links || Sender == Logo) && Links && Logo) {
        // The edit being typed in is the one that keeps its value, the other one gives way in
        // KopfBreitenRegel.
        QLineEdit* Partner = Sender == Links ? Logo : Links;
        const TKopfBreiten k = KopfBreitenRegel(Zahl(Sender), Zahl(Partner));
        Aendert_ = true;
        if (k.Geaendert != Zahl(Sender) && !Sender->text().isEmpty())
            Sender->setText(QString::number(k.Geaendert));
        // An empty partner already counts as 0, so it is tested separately to make the 0 visible
        // in the edit.
        if (k.Partner != Zahl(Partner) || Partner->text().isEmpty()) {
            Partner->setText(QString::number(k.Partner));
        }
        Aendert_ = false;
        RechtsBreiteZeigen(w);
    }
}

// The upper and lower header share one maximum height: what the upper part takes, the lower part
// loses. With a maximum of 100, typing 30 above sets 70 below, and typing 120 is cut to 100 and
// sets 0.
void TLayoutTeil::Doku_Kopf_ObenUntenHoehe_Change(QLineEdit* Sender)
{
    if (Aendert_ || !Sender->hasFocus())
        return;
    const QString w = WortVon(Sender->objectName());
    const int Hoehe = KopfObenHoeheRegel(Zahl(Sender));
    Aendert_ = true;
    if (Hoehe != Zahl(Sender))
        Sender->setText(QString::number(Hoehe));
    // The "TG" area is left out of this coupling, its lower height is not touched.
    if (w != u"TG"_s)
        if (QLineEdit* Unten = Edit(u"E_Layout_%1_Kopf_unten_Hoehe"_s.arg(w)))
            Unten->setText(QString::number(LayoutKopfHoeheMax - Hoehe));
    Aendert_ = false;
}

// Starts from the dialog's own font and replaces family and size by those already entered, as far
// as there are any. Cancelling leaves both edits unchanged, and the size edit may be null.
void TLayoutTeil::SchriftartWaehlen(QLineEdit* E_Schriftart, QLineEdit* E_SchriftGroesse)
{
    QFontDialog FD(Fenster_);
    FD.setObjectName(u"FD"_s);
    FD.setOption(QFontDialog::DontUseNativeDialog);
    QFont Start = FD.currentFont();
    if (!E_Schriftart->text().isEmpty())
        Start.setFamily(E_Schriftart->text());
    if (E_SchriftGroesse && Zahl(E_SchriftGroesse) > 0)
        Start.setPointSize(Zahl(E_SchriftGroesse));
    FD.setCurrentFont(Start);
    if (FD.exec() != QDialog::Accepted)
        return;
    E_Schriftart->setText(FD.selectedFont().family());
    if (E_SchriftGroesse)
        E_SchriftGroesse->setText(QString::number(FD.selectedFont().pointSize()));
}

void TLayoutTeil::B_LayoutVorschauClick()
{
    auto* Dok = Fenster_ ? Fenster_->findChild<QTabWidget*>(u"PC_Dokumente"_s) : nullptr;
    // The window has saved (its own handler ran first); a refused save shows no preview of
    // settings that are not stored.
    if (!Ungespeichert || !Dok || Ungespeichert())
        return;
    // The report follows from the name of the open document page. A page that matches none of the
    // four, such as "TS_Layout_Diverses", opens no preview.
    const QString Seite = Dok->currentWidget() ? Dok->currentWidget()->objectName() : QString();
    QString Bericht;
    if (Seite.contains(u"Vermietung"_s))
        Bericht = u"Vermietung"_s;
    else if (Seite.contains(u"Auftrag"_s))
        Bericht = u"Auftrag"_s;
    else if (Seite.contains(u"DebRech"_s))
        Bericht = u"Debitoren-Rechnung"_s;
    else if (Seite.contains(u"Tagesgeschaeft"_s))
        Bericht = u"Tagesgeschäft"_s;
    if (!Bericht.isEmpty())
        TFcockpit::LayoutVorschauZeigen(Bericht);
}

void TLayoutTeil::PC_DokumenteChange()
{
    auto* Dok = Fenster_ ? Fenster_->findChild<QTabWidget*>(u"PC_Dokumente"_s) : nullptr;
    // The page "TS_Layout_Diverses" belongs to no report, so the preview button is hidden while it
    // is open.
    if (QWidget* b = Control(u"B_LayoutVorschau"_s); b && Dok && Dok->currentWidget())
        b->setVisible(Dok->currentWidget()->objectName() != u"TS_Layout_Diverses"_s);
}

// Opens the import group for one target area. The list offers the other areas only, so an area
// cannot be imported into itself.
void TLayoutTeil::LayoutImportStart(const QString& Ziel)
{
    LayoutImportZiel = Ziel;
    if (!LB_LayoutImport)
        return;
    LB_LayoutImport->clear();
    for (const QString& b : Bereiche)
        if (b != Ziel)
            LB_LayoutImport->addItem(b);
    if (QWidget* g = Control(u"GB_LayoutImport"_s))
        g->show();
}

// Copies the layout settings of the selected area to the one remembered by LayoutImportStart.
// Starting without a selection closes the group, while declining the question leaves it open for
// another choice.
void TLayoutTeil::B_Layout_ImportStartenClick()
{
    QWidget* Gruppe = Control(u"GB_LayoutImport"_s);
    if (!LB_LayoutImport || !LB_LayoutImport->currentItem()) {
        ui::DialogService::information(u"Nichts ausgewählt"_s);
        if (Gruppe)
            Gruppe->hide();
        return;
    }
    LayoutImportQuelle = LB_LayoutImport->currentItem()->text();
    if (ui::DialogService::ask(u"Möchten Sie den Import der Layout-Einstellungen von "_s + LayoutImportQuelle + u" nach "_s
                                   + LayoutImportZiel + u" jetzt starten?"_s,
                               ui::DialogButton::Yes | ui::DialogButton::Cancel, ui::DialogKind::Confirmation, {},
                               ui::DialogButton::Cancel)
        != ui::DialogButton::Yes)
        return;
    const qsizetype q = Bereiche.indexOf(LayoutImportQuelle), z = Bereiche.indexOf(LayoutImportZiel);
    // An area that is not in the list gives a null page and ends in one of the messages below.
    // Past those checks q and z are valid indexes, which the use of Worte[z] at the end relies on.
    QWidget* Quelle = q >= 0 ? Control(Blaetter[q]) : nullptr;
    QWidget* Ziel = z >= 0 ? Control(Blaetter[z]) : nullptr;
    if (!Quelle) {
        ui::DialogService::information(u"Keine Quelle gewählt"_s);
        return;
    }
    if (!Ziel) {
        ui::DialogService::information(u"Kein Ziel gewählt"_s);
        return;
    }
    if (Gruppe)
        Gruppe->hide();
    // Controls of different areas are paired by the start and a part of their names, because the
    // word in between differs. "E_" with "_Schriftart" finds "E_Layout_Verleih_Schriftart" on one
    // page and "E_Layout_DebRech_Schriftart" on the other. The first match is taken, so the part
    // has to be specific enough for the page.
    const auto Finden = [](QWidget* Blatt, const QString& Anfang, const QString& Teil) -> QWidget* {
        for (QWidget* c : Blatt->findChildren<QWidget*>())
            if (c->objectName().startsWith(Anfang, Qt::CaseInsensitive)
                && c->objectName().contains(Teil, Qt::CaseInsensitive))
                return c;
        return nullptr;
    };
    // While the flag is set, the width and height handlers do not react, so a value just copied is
    // not changed by the rule for its partner.
    Aendert_ = true;
    for (const auto& [Anfang, Teil] : ImportPaare) {
        QWidget* Von = Finden(Quelle, QString::fromUtf16(Anfang), QString::fromUtf16(Teil));
        QWidget* Nach = Finden(Ziel, QString::fromUtf16(Anfang), QString::fromUtf16(Teil));
        // A setting that only one of the two pages has is skipped, and the target keeps its own
        // value.
        if (!Von || !Nach)
            continue;
        // An edit takes the other edit's text, a choice the same entry of its own list.
        const TControlAdapter& Adapter = ControlAdapterVon(Von);
        if (ControltypVon(Nach) != Adapter.Typ()
            || (Adapter.Typ() != TControltyp::e && Adapter.Typ() != TControltyp::cob))
            continue;
        AlsBearbeitungSchreiben([&] { Adapter.TextSetzen(Nach, Adapter.Text(Von)); });
    }
    Aendert_ = false;
    // The handlers were held back during the copying, so the right width of the target has to be
    // worked out here.
    RechtsBreiteZeigen(Worte[z]);
}

bool TLayoutTeil::eventFilter(QObject* Objekt, QEvent* Event)
{
    if (Event->type() == QEvent::FocusIn) {
        const auto Grund = static_cast<QFocusEvent*>(Event)->reason();
        // Entering a font edit (the filter watches them only) opens the font dialog; coming back
        // from the dialog does not.
        if (Grund == Qt::MouseFocusReason || Grund == Qt::TabFocusReason || Grund == Qt::BacktabFocusReason) {
            // The area word comes from the name of the edit that was entered, so both edits of the
            // pair are found from either one.
            const QString w = WortVon(Objekt->objectName());
            QLineEdit* Schrift = Edit(u"E_Layout_%1_Schriftart"_s.arg(w));
            QLineEdit* Groesse = Edit(u"E_Layout_%1_Schriftgroesse"_s.arg(w));
            if (Schrift)
                SchriftartWaehlen(Schrift, Groesse);
        }
    }
    // The event is passed on, so the edit gets its focus in the usual way.
    return QObject::eventFilter(Objekt, Event);
}

} // namespace korv
