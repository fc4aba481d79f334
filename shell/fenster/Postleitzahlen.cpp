#include "shell/fenster/Postleitzahlen.h"

#include "core/Bundeslaender.h"
#include "controls/Listen.h"
#include "core/Feldnamen.h"
#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "controls/binding/BindungsEreignisse.h"
#include "controls/GridListen.h"
#include "database/datenfenster/Datenmenge.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSignalBlocker>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString PLZFeld = feld::PLZ_PLz;
constexpr int PLZStellen = 5;

// The five digits of a stored code; anything else as it is.
QString PLZText(const QVariant& Wert)
{
    bool ok = false;
    const qint64 n = Wert.toLongLong(&ok);
    return ok && n >= 0 ? ZahlMitFuehrendenNullen(n, PLZStellen) : Wert.toString();
}

bool NurZiffern(const QString& Text)
{
    if (Text.isEmpty())
        return false;
    for (const QChar c : Text)
        if (!c.isDigit())
            return false;
    return true;
}

} // namespace

void TZuklappListe::hidePopup()
{
    QComboBox::hidePopup();
    // The drop-down closes before the clicked entry becomes the current one.
    QTimer::singleShot(0, this, [this] { emit Zugeklappt(); });
}

TF_Postleitzahlen::TF_Postleitzahlen()
{
    ui.setupUi(this);

    CobBundesland = new TZuklappListe(ui.P_PLZ);
    CobBundesland->setObjectName(u"CobBundesland"_s);
    CobBundesland->setEditable(false);
    CobBundesland->setMaxVisibleItems(20);
    CobBundesland->addItems(BundeslandNamen());
    CobBundesland->setCurrentIndex(-1);
    CobBundesland->setGeometry(ui.E_Bundesland->geometry());
    CobBundesland->hide();
    connect(CobBundesland, &TZuklappListe::Zugeklappt, this, &TF_Postleitzahlen::CobBundeslandCloseUp);
    connect(ui.E_Bundesland, &QLineEdit::textChanged, this, &TF_Postleitzahlen::E_BundeslandChange);

    // Runs before the shared search, which the action starts once the table is registered.
    connect(ui.A_Suchen, &QAction::triggered, this, &TF_Postleitzahlen::SchnellsucheVorbereiten);

    BeschreibungLesen({.Tabellen = {KopfTabelle({.Tabelle = tabelle::POSTLEITZAHLEN, .FocusControl = u"E_PLZ"_s})},
                       .Menue = {.Anlegen = true}});
    Menue = BeschriebenesMenue();

    data::Dataset* q = Kopf().FDQ;
    connect(q, &data::Dataset::afterOpen, this, [q] {
        if (data::Field* f = q->findField(PLZFeld))
            f->setDisplayFormatter(PLZText);
    });
    // After every action the shown record may be another one, shown without its zeros.
    for (QAction* a : {ui.A_Aendern, ui.A_Neu, ui.A_Loeschen, ui.A_Suchen, ui.A_Abbrechen})
        connect(a, &QAction::triggered, this, &TF_Postleitzahlen::PLZAnzeigen);
    BeschreibungAbschliessen();
    // After the binding's own handler: a typed code counts as an edit before it is looked at.
    connect(ui.E_PLZ, &QLineEdit::textChanged, this, &TF_Postleitzahlen::PLZAnzeigen);
    PLZAnzeigen();
}

TF_Postleitzahlen* TF_Postleitzahlen::Fensterzeigen(bool FormImHintergrund)
{
    return TDatenfensterForm::Fensterzeigen<TF_Postleitzahlen>(FormImHintergrund);
}

void TF_Postleitzahlen::NachGridKlick(const TDatenfensterTabelle&)
{
    PLZAnzeigen();
}

void TF_Postleitzahlen::PLZAnzeigen()
{
    for (TDatControlRec& r : Kern().FormRecArr) {
        if (!TextGleich(r.FeldName, PLZFeld))
            continue;
        const QString Text = ui.E_PLZ->text().trimmed();
        if (!NurZiffern(Text))
            return;
        if (r.WertGeaendert) {
            // Typed digits are the number they stand for, so that the saved row is found again
            // by its key.
            r.Wert = Text.toLongLong();
            return;
        }
        if (Text.size() < PLZStellen) {
            const QSignalBlocker Stumm(ui.E_PLZ);
            ui.E_PLZ->setText(PLZText(Text));
        }
        return;
    }
}

void TF_Postleitzahlen::SchnellsucheVorbereiten()
{
    // The code is stored as a number: "01067" is found as 1067.
    const QString Text = ui.Eschnellsuche->text().trimmed();
    if (!NurZiffern(Text) || !Text.startsWith(u'0'))
        return;
    QString ohneNullen = Text;
    while (ohneNullen.size() > 1 && ohneNullen.startsWith(u'0'))
        ohneNullen.remove(0, 1);
    ui.Eschnellsuche->setText(ohneNullen);
}

bool TF_Postleitzahlen::eventFilter(QObject* Objekt, QEvent* Event)
{
    if (Objekt == ui.E_Bundesland && Event->type() == QEvent::FocusIn && !ListeSchliesst_)
        QTimer::singleShot(0, this, [this] {
            if (ui.E_Bundesland->hasFocus())
                E_BundeslandEnter();
        });
    return TDatenfensterForm::eventFilter(Objekt, Event);
}

void TF_Postleitzahlen::E_BundeslandEnter()
{
    CobBundesland->setGeometry(ui.E_Bundesland->geometry());
    QString Name;
    KuerzelZuBundesland(ui.E_Bundesland->text(), Name);
    CobBundesland->setCurrentIndex(-1);
    ComboBoxEintragWaehlen(CobBundesland, Name, true);
    CobBundesland->show();
    CobBundesland->raise();
    CobBundesland->setFocus();
    QGuiApplication::restoreOverrideCursor();
    CobBundesland->showPopup();
}

void TF_Postleitzahlen::CobBundeslandCloseUp()
{
    if (!CobBundesland->isVisible())
        return;
    ListeSchliesst_ = true;
    if (CobBundesland->currentIndex() >= 0) {
        QString Kuerzel;
        BundeslandZuKuerzel(CobBundesland->currentText(), Kuerzel);
        if (Kuerzel != ui.E_Bundesland->text()) {
            ui.E_Bundesland->setText(Kuerzel);
            // Chosen in the list, not typed: the choice counts as the user's edit all the same.
            AendernAnleiern(ui.E_Bundesland, Kern().FormRecArr, true, ui.E_Bundesland);
        }
    }
    CobBundesland->hide();
    ui.E_Bundesland->setFocus();
    ListeSchliesst_ = false;
}

void TF_Postleitzahlen::E_BundeslandChange()
{
    QString Name;
    KuerzelZuBundesland(ui.E_Bundesland->text(), Name);
    CobBundesland->setCurrentIndex(-1);
    ComboBoxEintragWaehlen(CobBundesland, Name, true);
}

} // namespace korv
