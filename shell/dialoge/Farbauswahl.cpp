/*
 * Lets the user tick colours and writes their names into an edit. Fensterzeigen runs the whole
 * course: it prepares the ticks from the edit's text, blocks in exec(), takes over Ergebnis_,
 * deletes the dialog and only then sets the text. The ticks are passed around as a list of bools
 * whose positions follow Fahrradfarben(), so the order of that list ties the text functions and
 * the list box together.
 */
#include "shell/dialoge/Farbauswahl.h"
#include "controls/FensterRegister.h"
#include "ui_Farbauswahl.h"

#include "core/Log.h"
#include "core/TextRoutinen.h"
#include "core/TextVergleich.h"
#include "controls/binding/Eingabehilfen.h"
#include "controls/fenster/Layouts.h"
#include "shell/dialoge/DialogPlatz.h"

#include <QLineEdit>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace korv {

const QList<TFahrradfarbe>& Fahrradfarben()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const QList<TFahrradfarbe> Farben = {
        {u"rot"_s, QColor(0xFF, 0x00, 0x00), Qt::white},
        {u"gelb"_s, QColor(0xFF, 0xFF, 0x00), Qt::black},
        {u"grün"_s, QColor(0x00, 0x80, 0x00), Qt::white},
        {u"blau"_s, QColor(0x00, 0x00, 0xFF), Qt::white},
        {u"schwarz"_s, QColor(0x00, 0x00, 0x00), Qt::white},
        {u"silber"_s, QColor(0xC0, 0xC0, 0xC0), Qt::black},
        {u"grau"_s, QColor(0x80, 0x80, 0x80), Qt::black},
        {u"braun"_s, QColor(0x80, 0x00, 0x00), Qt::white},
        {u"weiß"_s, QColor(0xFF, 0xFF, 0xFF), Qt::black},
    };
    return Farben;
}

std::optional<TFahrradfarbe> FahrradfarbeZuText(const QString& Text)
{
    for (const TFahrradfarbe& f : Fahrradfarben())
        if (TextGleich(f.Name, Text))
            return f;
    return std::nullopt;
}

QList<bool> FarbenAusText(const QString& EditText)
{
    QList<bool> l;
    // The result has one entry per colour: "rot/blau" gives true at positions 0 and 3 and false
    // elsewhere.
    for (const TFahrradfarbe& f : Fahrradfarben())
        l << TextEnthaelt(f.Name, EditText);
    return l;
}

QString FarbenAlsText(const QList<bool>& Angehakt)
{
    QString t;
    const auto& Farben = Fahrradfarben();
    // Stops at the shorter list, so missing ticks count as not ticked. Ticks at 0 and 3 build
    // "rot/blau/", and the final slash is removed on return.
    for (int i = 0; i < Farben.size() && i < Angehakt.size(); ++i)
        if (Angehakt[i])
            t += Farben[i].Name + u"/"_s;
    return EndzeichenEntfernen(t, u"/"_s);
}

void FarbeintragZeichnen(QPainter& Painter, const QRect& Bereich, const QString& Text,
                         bool Angehakt, const QColor& Listenfarbe)
{
    // The three pixels at the left edge are left unpainted.
    QRect r = Bereich.adjusted(3, 0, 0, 0);
    Painter.fillRect(r, Listenfarbe);
    const std::optional<TFahrradfarbe> f = FahrradfarbeZuText(Text);
    QFont Schrift = Painter.font();
    Schrift.setBold(Angehakt);
    Painter.setFont(Schrift);
    QRect Gefuellt = r;
    // Half the width is rounded: 101 pixels give 51.
    if (!Angehakt)
        Gefuellt.setWidth(qRound(r.width() / 2.0));
    if (f)
        Painter.fillRect(Gefuellt, f->Hintergrund);
    // A text that is not in the colour list keeps the painter's current pen and gets no fill.
    // TextDontClip below lets a long name run past the half-width fill.
    Painter.setPen(f ? f->Schrift : Painter.pen().color());
    Painter.drawText(Gefuellt.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                     Text);
}

TF_Farbauswahl::TF_Farbauswahl(QWidget* Parent)
    : QDialog(Parent)
    , ui(new Ui::TF_Farbauswahl)
{
    ui->setupUi(this);
    setModal(true);
    // Added in the order of Fahrradfarben(), so a list index is also the index of the colour.
    for (const TFahrradfarbe& f : Fahrradfarben())
        ui->CLB_Farbe->addCheckItem(f.Name);
    ui->CLB_Farbe->setItemPainter([this](QPainter& p, int Index, const QRect& r, QStyle::State) {
        QListWidgetItem* it = ui->CLB_Farbe->item(Index);
        // Without the focus the list's own colour stands in for the selection's.
        const QColor Listenfarbe = ui->CLB_Farbe->palette().color(QPalette::Base);
        FarbeintragZeichnen(p, r, it ? it->text() : QString(), ui->CLB_Farbe->isChecked(Index),
                            Listenfarbe);
    });
    connect(ui->B_OK, &QPushButton::clicked, this, &TF_Farbauswahl::B_OKClick);
    connect(ui->B_Leer, &QPushButton::clicked, this, &TF_Farbauswahl::B_LeerClick);
    connect(ui->B_Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    FensterMonitorSetzen(this);
    ReadUserConfig(this);
    DialogImArbeitsbereichHalten(this);
}

TF_Farbauswahl::~TF_Farbauswahl() { delete ui; }

void TF_Farbauswahl::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    DialogImArbeitsbereichNachAnzeige(this);
}

QList<bool> TF_Farbauswahl::Angehakt() const
{
    QList<bool> l;
    for (int i = 0; i < ui->CLB_Farbe->count(); ++i)
        l << ui->CLB_Farbe->isChecked(i);
    return l;
}

void TF_Farbauswahl::Vorbereiten()
{
    // Without an edit there is no text to read, and the ticks stay as they are.
    if (!ExternesEdit)
        return;
    const QList<bool> Haken = FarbenAusText(ExternesEdit->text());
    for (int i = 0; i < ui->CLB_Farbe->count(); ++i) {
        QListWidgetItem* it = ui->CLB_Farbe->item(i);
        // Trimming before the two blanks are put in front keeps them from piling up when this runs
        // again. The blanks do not reach the edit, because FarbenAlsText takes the names from
        // Fahrradfarben().
        it->setText(u"  "_s + TextTrimmen(it->text()));
        ui->CLB_Farbe->setChecked(i, i < Haken.size() && Haken[i]);
    }
}

void TF_Farbauswahl::B_OKClick()
{
    // With nothing ticked this is an empty string, which clears the edit, unlike the missing value
    // after a cancel.
    Ergebnis_ = FarbenAlsText(Angehakt());
    accept();
}

void TF_Farbauswahl::B_LeerClick()
{
    Ergebnis_ = QString();
    accept();
}

void TF_Farbauswahl::Fensterzeigen(QLineEdit* ZielEdit)
{
    // With a null edit, the control that has the focus at this moment is remembered instead.
    const FokusMerker Fokus(ZielEdit);
    TF_Farbauswahl* d = FensterRegister::OffenOderNeu<TF_Farbauswahl>();
    d->setWindowState(Qt::WindowNoState);
    d->ExternesEdit = ZielEdit;
    // Reads ExternesEdit, so it has to follow the assignment.
    d->Vorbereiten();
    d->ui->CLB_Farbe->setFocus();
    d->exec();
    // Both values are copied out because the dialog is deleted before they are used. Ziel stays a
    // QPointer, as the edit itself may be destroyed while the dialog is open.
    const std::optional<QString> Ergebnis = d->Ergebnis_;
    const QPointer<QLineEdit> Ziel = d->ExternesEdit;
    WriteUserConfig(d, {}, {}, {}, 0);
    LogZeileSchreiben(d->objectName() + u".close 1"_s, false, 1);
    delete d;
    // The focus goes back first, so the edit takes the new text as its user's input.
    Fokus.Zurueckgeben();
    // An empty result is written too; a cancel leaves the edit's text untouched.
    if (Ergebnis && Ziel)
        Ziel->setText(*Ergebnis);
}

} // namespace korv
